/*
 * Builds a form-file text for this page's sample components, passes it through
 * zkt::HideNonVisualObjects, and shows the result in the "view" label and the hidden count in the
 * "state" label. Loaded finds the hider named "demo", puts a labelled column over each sample and
 * draws the view once. The two handlers change demo's Active or Exclude and redraw the view, so it
 * always follows the current settings. SampleForm writes the hider's object only when demo was
 * found.
 */
#include "demos/system/hider_demo.h"

#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "system/zkt_hide_non_vc.h"

using panoshow::CheckedBox;
using panoshow::Find;

void panoshow::RegisterHiderDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTHideNonVC::StaticClassInfo()});
}

namespace {

// The page's samples: controls and non-visual components side by side.
constexpr const char16_t* kSamples[] = {u"btnSave",    u"chkAutoSave", u"swBuild",
                                        u"osSettings", u"wlSounds",    u"hkNotes"};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTHideNonVC, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHideNonVC, p) {
  using F = TfrmTZKTHideNonVC;
  p.Method(u"activeChange", &F::activeChange);
  p.Method(u"keepChange", &F::keepChange);
}

void TfrmTZKTHideNonVC::Loaded() {
  vcl::TForm::Loaded();
  // In the designer the page stops after the base Loaded, so no headings are added and no view is
  // computed.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  demo = Find<zkt::TZKTHideNonVC>(*this, u"demo");
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 8, 696, u"The page's sample components, as its form file lists them:");
  int x = 10;
  for (const char16_t* name : kSamples) {
    const vcl::TComponent* sample = FindComponent(name);
    // A sample missing from the form is skipped before x moves on, so the columns that remain
    // close up with no gap.
    if (sample == nullptr) continue;
    const bool visual = dynamic_cast<const vcl::TControl*>(sample) != nullptr;
    zkt::TZKTSimpleLabel* label =
        showcase.Heading(x, 30, 112,
                         vcl::String(name) + u"\n" + sample->ClassName() + u"\n" +
                             (visual ? u"a control" : u"non-visual"));
    label->SetMultiLine(true);
    // Each column is 112 wide and x steps by 116, leaving 4 pixels between columns; with all six
    // samples x runs 10, 126, 242, 358, 474, 590, and the last ends at 702.
    label->SetBounds(x, 30, 112, 60);
    label->Font()->SetColor(visual ? vcl::TColor(0x00303030) : vcl::TColor(0x00806020));
    x += 116;
  }
  showcase.Heading(10, 110, 696,
                   u"The hider keeps Active and Exclude in the form file; Panoshow's form file "
                   u"tab reads them and leaves the non-visual components out.");
  ShowView();
}

vcl::String TfrmTZKTHideNonVC::SampleForm() const {
  vcl::String text = u"object frmTZKTHideNonVC: TfrmTZKTHideNonVC\n";
  for (const char16_t* name : kSamples)
    if (const vcl::TComponent* sample = FindComponent(name))
      text += u"  object " + vcl::String(name) + u": " + sample->ClassName() + u"\n  end\n";
  // Without the hider, the text lists only the samples.
  if (demo != nullptr) {
    text += u"  object demo: TZKTHideNonVC\n";
    // Active is written only when it is false, and Exclude only when it is not empty.
    if (!demo->Active()) text += u"    Active = False\n";
    if (!demo->Exclude().empty()) text += u"    Exclude = '" + demo->Exclude() + u"'\n";
    text += u"  end\n";
  }
  return text + u"end\n";
}

void TfrmTZKTHideNonVC::ShowView() {
  // Runs after every settings change, so both labels match the hider's current Active and Exclude.
  const zkt::TZKTFormView view = zkt::HideNonVisualObjects(SampleForm());
  if (auto* shown = Find<zkt::TZKTSimpleLabel>(*this, u"view")) shown->SetCaption(view.Text);
  if (auto* state = Find<zkt::TZKTSimpleLabel>(*this, u"state"))
    state->SetCaption(view.Hidden == 0
                          ? vcl::String(u"Nothing hidden")
                          : vcl::IntToStr(view.Hidden) + u" non-visual components hidden");
}

void TfrmTZKTHideNonVC::activeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetActive(CheckedBox(sender));
  ShowView();
}

void TfrmTZKTHideNonVC::keepChange(vcl::TObject* sender) {
  // A checked box puts "osSettings", one of kSamples, into Exclude; unchecked, Exclude is cleared,
  // and SampleForm then writes no Exclude line.
  if (demo != nullptr) demo->SetExclude(CheckedBox(sender) ? u"osSettings" : u"");
  ShowView();
}
