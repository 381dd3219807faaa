/*
 * Runs the three dock demo pages. TDockDemoPage holds the handlers the form files bind by name,
 * and it finds the live control `demo`, the `report` label and the docks by name on each call.
 * Each derived page's Loaded builds its still showcase through ShowDocking, passing two callbacks
 * of its own. Showcase controls are made through Put or PutDockLabel with docking turned off.
 * LiveDocking also leaves out everything inside the `showcase` control, so the dockable and
 * float-title options reach only the live controls. Each docking event ends in one report line
 * saying where the control went.
 */
#include "demos/standard/dock_demos.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "catalog/d_global_data.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_dock_button.h"
#include "controls/zkt_dock_label.h"
#include "controls/zkt_dock_speed_button.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/docking.h"
#include "platform/ui/docking_float.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;
using vcl::String;
using vcl::TObject;

namespace {

// The strip's background, behind the docked samples.
constexpr vcl::TColor kDockColor = vcl::TColor(0x00FAF6F0);

// A control of the page in a parent of the showcase, where it is only looked at.
template <typename T>
T* Put(vcl::TForm& page, vcl::TWinControl& parent, int x, int y, int width, int height) {
  // The page owns the control and frees it; the showcase part is only its parent.
  T* control = new T(&page);
  control->SetParent(&parent);
  control->SetBounds(x, y, width, height);
  // Only types deriving from TDockClient have SetDockable, so other types compile without the
  // call. Showcase samples therefore can't be dragged off.
  if constexpr (std::is_base_of_v<vcl::TDockClient, T>) control->SetDockable(false);
  return control;
}

void SetPanelLook(zkt::TZKTSimplePanel& panel, vcl::TColor color, zkt::TZKTBorderStyle bevel) {
  panel.SetColor(color);
  panel.Bevel()->SetMode(zkt::bmStandard);
  panel.Bevel()->SetStandardStyle(bevel);
}

String WithoutAccelerator(String caption) {
  // Removes every '&', so "&Open" is reported as "Open".
  std::erase(caption, u'&');
  return caption;
}

// A dock label of the showcase at its own size, a face of the pack's label looks.
zkt::TZKTDockLabel* PutDockLabel(vcl::TForm& page, vcl::TWinControl& parent,
                                 const vcl::TRect& bounds, const String& caption,
                                 zkt::TZKTThreeDStyle effect, zkt::TZKTBorderStyle bevel) {
  auto* label = new zkt::TZKTDockLabel(&page);
  // AutoSize is off so the given bounds hold for every caption. Dockable is set off before the
  // label is parented.
  label->SetAutoSize(false);
  label->SetDockable(false);
  label->SetParent(&parent);
  label->SetBoundsRect(bounds);
  label->SetCaption(caption);
  label->SetAlignment(zkt::agCenter);
  label->SetTransparent(false);
  label->SetColor(vcl::TColor(0x00F4ECE4));
  // A negative height gives the character height in pixels, here 16.
  label->Font()->SetHeight(-16);
  label->Font()->SetStyle({vcl::fsBold});
  label->Font()->SetColor(vcl::TColor(0x00804000));
  label->FontFX()->SetStyle(effect);
  label->Bevel()->SetMode(zkt::bmStandard);
  label->Bevel()->SetStandardStyle(bevel);
  return label;
}

struct TCommand {
  const char16_t* Caption;
  // Caption and strip index of one tool command; a column of the speed button strip uses one.
  int Glyph;  // in globaldata's tool bar strip
};

void StyleDockSpeedButton(zkt::TZKTDockSpeedButton& button, const TCommand& command,
                          zkt::TZKTUserButtonStyle style) {
  // Without globaldata the button gets no image list, and its glyph index then has no strip to
  // read from.
  button.SetImageList(globaldata != nullptr ? globaldata->toolbars : nullptr);
  button.SetImageIndex(command.Glyph);
  button.SetNumGlyphs(3);
  button.SetCaption(command.Caption);
  button.SetButtonStyle(style);
}

}  // namespace

// The form files bind their events to these names, so both sides must spell them the same.
VCL_IMPLEMENT_CLASS(TDockDemoPage, vcl::TForm)
VCL_PUBLISH(TDockDemoPage, p) {
  using D = TDockDemoPage;
  p.Method(u"demoClick", &D::demoClick);
  p.Method(u"demoStartDock", &D::demoStartDock);
  p.Method(u"demoEndDock", &D::demoEndDock);
  p.Method(u"dockableChange", &D::dockableChange);
  p.Method(u"floatitClick", &D::floatitClick);
  p.Method(u"dockleftClick", &D::dockleftClick);
  p.Method(u"floattitleChange", &D::floattitleChange);
}

vcl::TControl* TDockDemoPage::Demo() const {
  return Find<vcl::TControl>(*this, u"demo");
}

vcl::TDockClient& TDockDemoPage::DemoDocking() const {
  // The cast is to a reference, so a `demo` that is not a docking control throws std::bad_cast
  // instead of returning null.
  return dynamic_cast<vcl::TDockClient&>(*Demo());
}

void TDockDemoPage::Report(const String& text) {
  Find<zkt::TZKTSimpleLabel>(*this, u"report")->SetCaption(text);
}

void TDockDemoPage::demoClick(TObject* sender) {
  // The sender's caption, without its accelerator, names what was clicked.
  if (const auto* control = dynamic_cast<const vcl::TControl*>(sender))
    Report(WithoutAccelerator(control->Caption()) + u" clicked");
}

void TDockDemoPage::demoStartDock(TObject*, vcl::TDragDockObject*) {
  Report(
      u"Dragging: let go over a dock to dock it there, anywhere else to float it; Escape "
      u"puts it back");
}

void TDockDemoPage::demoEndDock(TObject* sender, TObject* target, int x, int y) {
  const auto* control = dynamic_cast<const vcl::TControl*>(sender);
  const String what = control ? WithoutAccelerator(control->Caption()) : String();
  // The target decides the report. Null means the drag was cancelled. A float form means the
  // control floats. Any other target is a dock: `leftdock` is reported as the left one and every
  // other dock as the right one, with x and y as given.
  if (target == nullptr) {
    Report(what + u" stays where it was: the drag was cancelled");
  } else if (dynamic_cast<const vcl::TDockFloatForm*>(target)) {
    Report(what + u" floats in its own window; double-click its caption to dock it back");
  } else {
    const bool left = target == FindComponent(u"leftdock");
    Report(what + (left ? u" docked on the left dock at " : u" docked on the right dock at ") +
           vcl::IntToStr(x) + u", " + vcl::IntToStr(y));
  }
}

// Scans the components the page owns, not its children, so controls made by Put with the page as
// owner are seen too. Those inside `showcase` are then dropped. With no `showcase` control, every
// docking component counts.
std::vector<vcl::TDockClient*> TDockDemoPage::LiveDocking() const {
  const auto* showcase = Find<vcl::TWinControl>(*this, u"showcase");
  std::vector<vcl::TDockClient*> live;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* control = dynamic_cast<vcl::TControl*>(Components(i));
    auto* docking = dynamic_cast<vcl::TDockClient*>(Components(i));
    if (docking && !(showcase && showcase->ContainsControl(control))) live.push_back(docking);
  }
  return live;
}

void TDockDemoPage::dockableChange(TObject* sender) {
  const bool dockable = CheckedBox(sender);
  for (vcl::TDockClient* docking : LiveDocking()) docking->SetDockable(dockable);
}

void TDockDemoPage::floatitClick(TObject*) {
  vcl::TDockClient& docking = DemoDocking();
  // Floats only a docked control. The window opens at the control's own point 24, 24 in screen
  // terms, so it appears over where the control was.
  if (!docking.Floating()) docking.ManualFloat(Demo()->ClientToScreen({24, 24}));
}

void TDockDemoPage::dockleftClick(TObject*) {
  // Docks the live control on `leftdock`, whether it was floating or on the other dock.
  DemoDocking().ManualDock(Find<vcl::TWinControl>(*this, u"leftdock"));
}

void TDockDemoPage::floattitleChange(TObject*, int index) {
  // The third choice is an empty float title.
  static const String kTitles[] = {u"Tools", u"Palette", u""};
  for (vcl::TDockClient* docking : LiveDocking()) docking->SetFloatCaption(Pick(kTitles, index));
}

// Lays out three parts in one row: the strip at x 8, the float picture at 356 and the drag outline
// at 556.
void TDockDemoPage::ShowDocking(
    panoshow::TShowcase& showcase, const std::function<void(vcl::TWinControl& strip)>& fillStrip,
    const std::function<vcl::TControl*(vcl::TWinControl& window)>& floating) {
  showcase.Heading(8, 8, 330, u"Docked on a strip, in its looks");
  auto* strip = showcase.Add<zkt::TZKTSimplePanel>(8, 28, 330, 122);
  SetPanelLook(*strip, kDockColor, zkt::lsLowered);
  fillStrip(*strip);

  // A still picture of a float window: a frame, a tool caption and the control under it.
  showcase.Heading(356, 8, 180, u"Floating in its own window");
  auto* frame = showcase.Add<zkt::TZKTSimplePanel>(356, 28, 180, 80);
  SetPanelLook(*frame, vcl::clBtnFace, zkt::lsRaised);
  // The callback makes the sample inside the frame. The sample is then moved to 3, 21, and the
  // frame is sized around it with 3 pixels on each side and 21 above. A 120 by 44 label gives a
  // 126 by 68 frame.
  vcl::TControl* sample = floating(*frame);
  sample->SetBounds(3, 21, sample->Width(), sample->Height());
  frame->SetBounds(356, 28, sample->Width() + 6, sample->Height() + 24);
  // A 16-high navy bar in the frame's top 21 pixels stands in for the float window's tool caption.
  auto* bar = Put<zkt::TZKTSimpleLabel>(*this, *frame, 3, 3, sample->Width(), 16);
  bar->SetAutoSize(false);
  bar->SetTransparent(false);
  bar->SetColor(vcl::clNavy);
  bar->Font()->SetColor(vcl::clWhite);
  bar->Font()->SetStyle({vcl::fsBold});
  bar->SetCaption(u" Tools");

  // The outline a drag shows: thick where the control would float.
  showcase.Heading(556, 8, 150, u"Dragged: its outline");
  // A white panel inset 3 pixels in a black 140 by 40 one leaves a 3-pixel black ring, the thick
  // outline.
  auto* ring = showcase.Add<zkt::TZKTSimplePanel>(556, 40, 140, 40);
  SetPanelLook(*ring, vcl::clBlack, zkt::lsNone);
  SetPanelLook(*Put<zkt::TZKTSimplePanel>(*this, *ring, 3, 3, 134, 34), vcl::clWhite, zkt::lsNone);
  showcase.Heading(556, 90, 150, u"thin over a dock,");
  showcase.Heading(556, 106, 150, u"thick where it would float");
}

VCL_IMPLEMENT_CLASS(TfrmTZKTDockLabel, TDockDemoPage)
void TfrmTZKTDockLabel::Loaded() {
  TDockDemoPage::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowDocking(
      showcase,
      [this](vcl::TWinControl& strip) {
        struct Look {
          const char16_t* Caption;
          zkt::TZKTThreeDStyle Effect;
          zkt::TZKTBorderStyle Bevel;
        };
        static constexpr Look kLooks[] = {{u"Notes", zkt::tdRaised, zkt::lsRaised},
                                          {u"Colours", zkt::tdSunken, zkt::lsLowered},
                                          {u"Layers", zkt::tdShadow, zkt::lsFrameInset},
                                          {u"Brushes", zkt::tdNone, zkt::lsSingle},
                                          {u"History", zkt::tdOutline, zkt::lsNone},
                                          {u"Styles", zkt::tdExtrude, zkt::lsFrameOffset}};
        // Six looks in three columns and two rows, 106 by 54 apart. For i 4 that is x 8+1*106 =
        // 114 and y 10+1*54 = 64, each 98 by 44 on the 330 by 122 strip.
        for (int i = 0; i < 6; ++i)
          PutDockLabel(*this, strip, vcl::Bounds(8 + (i % 3) * 106, 10 + (i / 3) * 54, 98, 44),
                       kLooks[i].Caption, kLooks[i].Effect, kLooks[i].Bevel);
      },
      [this](vcl::TWinControl& window) {
        return PutDockLabel(*this, window, vcl::Bounds(0, 0, 120, 44), u"Notes", zkt::tdRaised,
                            zkt::lsRaised);
      });
}

VCL_IMPLEMENT_CLASS(TfrmTZKTDockSpeedButton, TDockDemoPage)
void TfrmTZKTDockSpeedButton::Loaded() {
  TDockDemoPage::Loaded();
  panoshow::TShowcase showcase(*this);
  // Each glyph number indexes the tool bar strip in globaldata. A column takes one command and a
  // row takes one button style.
  static constexpr TCommand kCommands[] = {{u"Open", 22}, {u"Save", 15}, {u"Print", 11}};
  ShowDocking(
      showcase,
      [this](vcl::TWinControl& strip) {
        static constexpr zkt::TZKTUserButtonStyle kStyles[] = {zkt::ubsWin40, zkt::ubsFlat,
                                                               zkt::ubsOffice};
        // A three by three grid, 106 by 37 apart, of 98 by 30 buttons. Row 2, column 1 is the
        // Office-style Save at 114, 82.
        for (int row = 0; row < 3; ++row)
          for (int column = 0; column < 3; ++column)
            StyleDockSpeedButton(*Put<zkt::TZKTDockSpeedButton>(*this, strip, 8 + column * 106,
                                                                8 + row * 37, 98, 30),
                                 kCommands[column], kStyles[row]);
      },
      [this](vcl::TWinControl& window) {
        auto* button = Put<zkt::TZKTDockSpeedButton>(*this, window, 0, 0, 98, 30);
        // The float picture shows Print in the Office style.
        StyleDockSpeedButton(*button, kCommands[2], zkt::ubsOffice);
        return button;
      });
}

VCL_IMPLEMENT_CLASS(TfrmTZKTDockButton, TDockDemoPage)
void TfrmTZKTDockButton::Loaded() {
  TDockDemoPage::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowDocking(
      showcase,
      [this](vcl::TWinControl& strip) {
        static constexpr zkt::TZKTUserButtonStyle kStyles[] = {zkt::ubsWin40, zkt::ubsWin31,
                                                               zkt::ubsIde};
        static constexpr const char16_t* kCaptions[] = {u"Apply", u"Cancel"};
        // Three styles by two captions, 158 by 36 apart, with 150 by 28 buttons. Row 1, column 1
        // is a Win 3.1-style Cancel at 166, 46.
        for (int row = 0; row < 3; ++row)
          for (int column = 0; column < 2; ++column) {
            auto* button =
                Put<zkt::TZKTDockButton>(*this, strip, 8 + column * 158, 10 + row * 36, 150, 28);
            button->SetCaption(kCaptions[column]);
            button->SetButtonStyle(kStyles[row]);
            button->SetTabStop(false);
          }
      },
      [this](vcl::TWinControl& window) {
        // The floating sample is wider than the strip's buttons, at 130 by 30.
        auto* button = Put<zkt::TZKTDockButton>(*this, window, 0, 0, 130, 30);
        button->SetCaption(u"Check spelling");
        button->SetTabStop(false);
        return button;
      });
}
