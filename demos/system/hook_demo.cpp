/*
 * Shows the hook component at work. The form file's hook named "demo" reports each message it sees
 * to Report, which keeps totals and the five newest lines in the "log" label, and sets handled
 * from the page's block flag. ShowLooks adds three hooks of its own, each on its own panel, with a
 * message filter and a private counter shown under the panel. The handlers change demo's filter,
 * activity and blocking, and clear the log. The destructor turns every owned hook off before the
 * form's components are freed.
 */
#include "demos/system/hook_demo.h"

#include "controls/zkt_hook_component.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"

using panoshow::CheckedBox;
using panoshow::Find;

void panoshow::RegisterHookDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTHookComponent::StaticClassInfo()});
}

namespace {

// Filter texts handed to demo's SetMessages, picked by the filter radio index.
constexpr const char16_t* kFilters[] = {u"", u"$0201, $0202", u"$0200"};

// Names four messages; every other message is reported as "another message".
vcl::String MessageText(vcl::UINT message) {
  switch (message) {
    case vcl::WM_MOUSEMOVE:
      return u"mouse move";
    case vcl::WM_LBUTTONDOWN:
      return u"left button down";
    case vcl::WM_LBUTTONUP:
      return u"left button up";
    case vcl::WM_MOUSEWHEEL:
      return u"wheel";
    default:
      return u"another message";
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTHookComponent, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHookComponent, p) {
  using F = TfrmTZKTHookComponent;
  p.Method(u"filterChange", &F::filterChange);
  p.Method(u"blockChange", &F::blockChange);
  p.Method(u"activeChange", &F::activeChange);
  p.Method(u"clearClick", &F::clearClick);
}

// The panels and labels the hooks report to go before the hooks do: the hooks let go first.
TfrmTZKTHookComponent::~TfrmTZKTHookComponent() {
  // Covers every owned hook, the three made in ShowLooks as well as demo, since all have this form
  // as owner.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* hook = dynamic_cast<zkt::TZKTHookComponent*>(Components(i))) hook->SetActive(false);
}

void TfrmTZKTHookComponent::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  log_ = Find<zkt::TZKTSimpleLabel>(*this, u"log");
  demo = Find<zkt::TZKTHookComponent>(*this, u"demo");
  if (demo != nullptr) {
    demo->OnBeforeMessage = [this](vcl::TObject*, vcl::TMessage& message, bool& handled) {
      Report(message);
      // block_ is read on every message, so blockChange takes effect from the next message.
      handled = block_;
    };
  }
  ShowLooks();
}

void TfrmTZKTHookComponent::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  const struct {
    const char16_t* Caption;
    const char16_t* Messages;
    bool Stop;
  } samples[] = {{u"Counts presses", u"$0201", false},
                 {u"Presses stop here", u"$0201, $0202", true},
                 {u"Counts every message", u"", false}};
  // Three columns at x 10, 244 and 478, each 220 wide.
  for (int n = 0; n < 3; ++n) {
    const int x = 10 + n * 234;
    zkt::TZKTSimpleLabel* name = showcase.Heading(x, 8, 220, samples[n].Caption);
    name->Font()->SetColor(vcl::TColor(0x00303030));
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(x, 28, 220, 76);
    panel->SetColor(n == 1 ? vcl::TColor(0x00D8E8FF) : vcl::TColor(0x00F0E8D8));
    zkt::TZKTSimpleLabel* said = showcase.Heading(x, 110, 220, u"Nothing yet");
    auto* hook = new zkt::TZKTHookComponent(this);
    hook->SetMessages(samples[n].Messages);
    hook->SetControl(panel);
    const bool stop = samples[n].Stop;
    // seen is held in each lambda on its own, so every panel counts separately from 0; clearClick
    // does not reset these counts.
    hook->OnBeforeMessage = [said, stop, seen = 0](vcl::TObject*, vcl::TMessage&,
                                                   bool& handled) mutable {
      ++seen;
      said->SetCaption(vcl::IntToStr(seen) + (stop ? u" stopped" : u" seen"));
      handled = stop;
    };
  }
  showcase.Heading(10, 136, 696,
                   u"Each panel has a hook of its own; the middle one keeps presses from its "
                   u"panel, the others only count what passes.");
}

void TfrmTZKTHookComponent::Report(const vcl::TMessage& message) {
  ++reported_;
  if (message.Msg == vcl::WM_LBUTTONDOWN) ++presses_;
  lines_.push_front(u"$" + vcl::IntToHex(message.Msg, 4) + u"  " + MessageText(message.Msg) +
                    (block_ ? u" (stopped)" : u""));
  // Keeps only the five newest lines: after seven reports the two oldest have been dropped.
  if (lines_.size() > 5) lines_.pop_back();
  vcl::String text =
      vcl::IntToStr(reported_) + u" reported, " + vcl::IntToStr(presses_) + u" presses";
  for (const vcl::String& line : lines_) text += u"\n" + line;
  if (log_ != nullptr) log_->SetCaption(text);
}

void TfrmTZKTHookComponent::filterChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetMessages(panoshow::Pick(kFilters, index));
}

void TfrmTZKTHookComponent::blockChange(vcl::TObject* sender) {
  block_ = CheckedBox(sender);
}

void TfrmTZKTHookComponent::activeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetActive(CheckedBox(sender));
}

void TfrmTZKTHookComponent::clearClick(vcl::TObject*) {
  // Resets only demo's totals and log; the showcase panels keep their own counts.
  reported_ = presses_ = 0;
  lines_.clear();
  if (log_ != nullptr) log_->SetCaption(u"Nothing reported");
}
