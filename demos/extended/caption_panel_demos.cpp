/*
 * Builds two forms: one around a single caption panel named "demo", with its fold events and
 * animation steps, and one around a caption panel group named "demo", with its single-expand and
 * all-folded rules. Each Loaded runs the base Loaded, finds demo, then adds sample panels through
 * a TShowcase. Event handlers change the control and then write what happened into named labels
 * through the form's Report. The group form's Report rebuilds its text from the panels' current
 * state each time, so it shows what the group really allowed.
 */
#include "demos/extended/caption_panel_demos.h"

#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;
using vcl::String;

// Publishes the handlers by name so the form's controls can be bound to them.
VCL_IMPLEMENT_CLASS(TfrmZKTCaptionPanel, vcl::TForm)
VCL_PUBLISH(TfrmZKTCaptionPanel, p) {
  p.Method(u"demoCollapsing", &TfrmZKTCaptionPanel::demoCollapsing);
  p.Method(u"demoCollapsed", &TfrmZKTCaptionPanel::demoCollapsed);
  p.Method(u"demoExpanding", &TfrmZKTCaptionPanel::demoExpanding);
  p.Method(u"demoExpanded", &TfrmZKTCaptionPanel::demoExpanded);
  p.Method(u"stepsChange", &TfrmZKTCaptionPanel::stepsChange);
  p.Method(u"toggleClick", &TfrmZKTCaptionPanel::toggleClick);
}

VCL_IMPLEMENT_CLASS(TfrmZKTCaptionPanelGroup, vcl::TForm)
VCL_PUBLISH(TfrmZKTCaptionPanelGroup, p) {
  p.Method(u"panelFolded", &TfrmZKTCaptionPanelGroup::panelFolded);
  p.Method(u"singleChange", &TfrmZKTCaptionPanelGroup::singleChange);
  p.Method(u"allowallChange", &TfrmZKTCaptionPanelGroup::allowallChange);
  p.Method(u"openallClick", &TfrmZKTCaptionPanelGroup::openallClick);
  p.Method(u"foldallClick", &TfrmZKTCaptionPanelGroup::foldallClick);
}

namespace {

// The label is owned by owner, which frees it, but its parent is the panel, so it is drawn inside.
// AutoSize is off so the bounds given are kept, and MultiLine lets the \r\n breaks show.
zkt::TZKTSimpleLabel* AddText(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y,
                              int width, int height, const String& text) {
  auto* label = new zkt::TZKTSimpleLabel(owner);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetMultiLine(true);
  label->SetTransparent(true);
  label->SetBounds(x, y, width, height);
  label->SetCaption(text);
  return label;
}

void UseGradient(zkt::TZKTFillObject& fill, vcl::TColor from, vcl::TColor to) {
  fill.SetStyle(zkt::sfGradient);
  fill.Gradient()->SetColor(from);
  fill.Gradient()->SetEndColor(to);
  // The gradient is drawn in 64 colour steps from the start colour to the end colour.
  fill.Gradient()->SetColorCount(64);
  fill.Gradient()->SetStyle(zkt::gstVertical);
}

// Panels of an order form, open and folded, plain and filled.
void ShowCaptionPanelLooks(panoshow::TShowcase& showcase) {
  struct Sample {
    const char16_t* Caption;
    const char16_t* Inside;
    bool Folded;
    bool Filled;
  };
  // An empty Inside adds no text label; folded entries are folded at once.
  static constexpr Sample kSamples[] = {
      {u"Shipping address", u"Ada Brook\r\n12 Mill Lane\r\nHarbour Town", false, false},
      {u"Payment", u"", true, false},
      {u"Order notes", u"Please ring twice;\r\nthe bell is quiet.", false, true},
      {u"Gift wrap", u"", true, true}};
  vcl::TComponent* owner = showcase.Panel().Owner();
  for (int i = 0; i < 4; ++i) {
    const Sample& s = kSamples[i];
    // Four 170-pixel panels are placed every 176 pixels from x 8.
    auto* panel = showcase.Add<zkt::TZKTCaptionPanel>(8 + i * 176, 8, 170, 144);
    panel->SetCaption(s.Caption);
    panel->SetTabStop(false);
    if (s.Filled) UseGradient(*panel->FillObject(), vcl::clWhite, vcl::TColor(0x00F0D8B0));
    if (s.Inside[0] != 0) AddText(owner, panel, 10, 34, 150, 60, s.Inside);
    if (s.Folded) {
      // Steps are set to 0 before folding, so the sample starts folded with no animation.
      panel->SetAnimationSteps(0);
      panel->SetCollapsed(true);
    }
  }
}

// Three groups of a mail program's side bar under each pair of rules.
void ShowCaptionPanelGroupLooks(panoshow::TShowcase& showcase) {
  struct Sample {
    const char16_t* Heading;
    bool Single;
    bool AllowAll;
  };
  static constexpr Sample kSamples[] = {{u"Several open", false, true},
                                        {u"One at a time", true, true},
                                        {u"Always one open", true, false}};
  static constexpr const char16_t* kParts[] = {u"Mail", u"Calendar", u"Contacts"};
  for (int i = 0; i < 3; ++i) {
    const Sample& s = kSamples[i];
    const int x = 8 + i * 236;
    showcase.Heading(x, 8, 226, s.Heading);
    auto* group = showcase.Add<zkt::TZKTCaptionPanelGroup>(x, 26, 226, 126);
    for (int part = 0; part < 3; ++part) {
      // Each panel is owned by the page's owner but parented to the group, which lays it out.
      auto* panel = new zkt::TZKTCaptionPanel(showcase.Panel().Owner());
      panel->SetParent(group);
      panel->SetTabStop(false);
      panel->SetAnimationSteps(0);
      panel->SetHeight(52);
      panel->SetCaption(kParts[part]);
      // The first two open where several may be; the last one where one must be.
      const bool open = s.Single ? part == (s.AllowAll ? 1 : 0) : part < 2;
      panel->SetCollapsed(!open);
    }
    group->SetSingleExpand(s.Single);
    group->SetAllowAllCollapsed(s.AllowAll);
  }
}

}  // namespace

// ---- The caption panel ----

void TfrmZKTCaptionPanel::Loaded() {
  // The base Loaded runs first, then demo is looked up before the samples are built.
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTCaptionPanel>(*this, u"demo");
  panoshow::TShowcase showcase(*this);
  ShowCaptionPanelLooks(showcase);
}

void TfrmZKTCaptionPanel::Report(const String& state, const String& event) {
  // An empty state leaves the state label as it was; the events label is always overwritten.
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"state"); label && !state.empty())
    label->SetCaption(state);
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"events")) label->SetCaption(event);
}

void TfrmZKTCaptionPanel::demoCollapsing(vcl::TObject*, bool& allowChange) {
  // A ticked "refuse" box sets allowChange to false, which vetoes the fold.
  allowChange = !CheckedBox(FindComponent(u"refuse"));
  Report(allowChange ? u"Delivery options is folding." : u"Delivery options stays open.",
         allowChange ? u"OnCollapsing allowed the fold." : u"OnCollapsing refused the fold.");
}

void TfrmZKTCaptionPanel::demoCollapsed(vcl::TObject*) {
  Report(u"Delivery options is folded.", u"OnCollapsed: the panel is as high as its bar.");
}

// allowChange is left as passed in, so expanding is never refused here.
void TfrmZKTCaptionPanel::demoExpanding(vcl::TObject*, bool&) {
  Report(u"Delivery options is opening.", u"OnExpanding allowed it.");
}

void TfrmZKTCaptionPanel::demoExpanded(vcl::TObject*) {
  Report(u"Delivery options is open.",
         vcl::Format(u"OnExpanded: the panel is %d pixels high again.", {demo->Height()}));
}

void TfrmZKTCaptionPanel::stepsChange(vcl::TObject*, int index) {
  static constexpr int kSteps[] = {0, 3, 6, 12};
  // Item indexes 0..3 map to 0, 3, 6 and 12 animation steps.
  demo->SetAnimationSteps(Pick(kSteps, index));
}

void TfrmZKTCaptionPanel::toggleClick(vcl::TObject*) {
  demo->Toggle();
}

// ---- The group ----

void TfrmZKTCaptionPanelGroup::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTCaptionPanelGroup>(*this, u"demo");
  panoshow::TShowcase showcase(*this);
  ShowCaptionPanelGroupLooks(showcase);
  Report();
}

// Builds the list in panel order with a comma before the second and later names, so Mail and
// Contacts open gives "Open: Mail, Contacts.".
void TfrmZKTCaptionPanelGroup::Report() {
  String open;
  for (const zkt::TZKTCustomCaptionPanel* panel : demo->Panels()) {
    if (panel->Collapsed()) continue;
    open += (open.empty() ? u"" : u", ") + panel->Caption();
  }
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"state"))
    label->SetCaption(open.empty() ? String(u"Every panel is folded.") : u"Open: " + open + u".");
  // The scroll bar's visibility picks the text; content is the height the panels need and view is
  // the group's client height.
  const int view = demo->ClientHeight();
  const int content = demo->ContentHeight();
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"scrolling"))
    label->SetCaption(
        demo->ScrollBar()->Visible()
            ? vcl::Format(u"The panels need %d of %d pixels: the group scrolls.", {content, view})
            : String(u"The panels fit in the group."));
}

void TfrmZKTCaptionPanelGroup::panelFolded(vcl::TObject*) {
  Report();
}

void TfrmZKTCaptionPanelGroup::singleChange(vcl::TObject* sender) {
  // Reads the box that fired the event.
  demo->SetSingleExpand(CheckedBox(sender));
  Report();
}

void TfrmZKTCaptionPanelGroup::allowallChange(vcl::TObject* sender) {
  demo->SetAllowAllCollapsed(CheckedBox(sender));
  Report();
}

void TfrmZKTCaptionPanelGroup::openallClick(vcl::TObject*) {
  // Panels are opened one by one, so with single expand on the group may fold others again; Report
  // then shows what stayed open.
  for (zkt::TZKTCustomCaptionPanel* panel : demo->Panels()) panel->SetCollapsed(false);
  Report();
}

void TfrmZKTCaptionPanelGroup::foldallClick(vcl::TObject*) {
  for (zkt::TZKTCustomCaptionPanel* panel : demo->Panels()) panel->SetCollapsed(true);
  Report();
}
