/*
 * Builds the colour dialog's page. Loaded draws a two-panel sketch, then builds a host form that
 * holds the dialog beside a preview card with its colour and change-count lines. The dialog's
 * OnColorChange counts each change and repaints the card through Preview while the dialog runs.
 * runClick resets the count, runs the dialog and reports its answer and colour, and ShowKept lists
 * the custom colours.
 */
#include "demos/dialogs/color_dialog_demo.h"

#include <cstdio>

#include "controls/zkt_glyph_label.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/common/zkt_color_dialog.h"
#include "dialogs/zkt_form_color_dialog.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using vcl::String;

namespace {

// Formats the colour as # followed by two uppercase hex digits per channel, red first: RGB(240,
// 200, 80) gives #F0C850, which fits the 16-char buffer.
String HexOf(vcl::TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", vcl::GetRValue(color), vcl::GetGValue(color),
                vcl::GetBValue(color));
  return vcl::AsciiToString(text);
}

// Makes a fixed 134 x 18 transparent label at left 10; owner frees it and parent shows it.
zkt::TZKTSimpleLabel* Line(vcl::TForm& owner, vcl::TWinControl& parent, int top,
                           const String& caption) {
  auto* line = new zkt::TZKTSimpleLabel(&owner);
  line->SetParent(&parent);
  line->SetAutoSize(false);
  line->SetTransparent(true);
  line->SetBounds(10, top, 134, 18);
  line->SetCaption(caption);
  return line;
}

}  // namespace

void panoshow::RegisterColorDialogDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTFormColorDialog::StaticClassInfo(),
                        &zkt::TZKTColorDialogPicker::StaticClassInfo()});
}

VCL_IMPLEMENT_CLASS(TfrmTZKTFormColorDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormColorDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormColorDialog::runClick);
}

void TfrmTZKTFormColorDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 6, 690,
                   u"one window: the colour dialog's controls at the left, the form's card beside");
  const struct {
    int x, width;
    vcl::TColor color;
    const char16_t* text;
  } parts[] = {{10, 447, vcl::clBtnFace,
                u"the dialog's controls: the basic and custom colours, the hue and saturation "
                u"field, the luminance bar, the boxes and Add to Custom Colors"},
               {463, 230, vcl::clWhite,
                u"the program's form: a card painted in the colour the user points at, while "
                u"the dialog still runs"}};
  for (const auto& part : parts) {
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(part.x, 26, part.width, 120);
    panel->SetColor(part.color);
    panel->Bevel()->SetMode(zkt::bmStandard);
    panel->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
    auto* label = new zkt::TZKTGlyphLabel(this);
    label->SetParent(panel);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(10, 10, part.width - 20, 100);
    label->SetCaption(part.text);
  }

  // The host is owned by this page and carries the dialog and the side panel; its 620 client width
  // leaves 9 pixels to the right of the panel, which ends at 455 + 156.
  host = new vcl::TForm(this);
  host->SetName(u"host");
  host->SetBorderStyle(vcl::bsSizeable);
  host->SetCaption(u"Colour of the note");
  host->SetClientWidth(620);
  host->SetClientHeight(299);
  auto* side = new zkt::TZKTSimplePanel(host);
  side->SetParent(host);
  side->SetBounds(455, 8, 156, 282);
  side->SetColor(vcl::clWhite);
  side->Bevel()->SetMode(zkt::bmStandard);
  side->Bevel()->SetStandardStyle(zkt::lsSingle);
  auto* heading = Line(*host, *side, 8, u"Preview");
  heading->Font()->SetStyle({vcl::fsBold});
  card_ = new zkt::TZKTSimplePanel(host);
  card_->SetName(u"card");
  card_->SetParent(side);
  card_->SetBounds(10, 32, 134, 110);
  card_->Bevel()->SetMode(zkt::bmStandard);
  card_->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
  hex_ = Line(*host, *side, 152, String());
  hex_->SetName(u"hex");
  changes_ = Line(*host, *side, 174, String());
  changes_->SetName(u"changes");
  Line(*host, *side, 210, u"The card follows every")->Font()->SetColor(vcl::clGray);
  Line(*host, *side, 228, u"swatch and every box.")->Font()->SetColor(vcl::clGray);

  // The dialog is made before Preview runs, and Preview returns early while card_ or demo is null.
  demo = new zkt::TZKTFormColorDialog(host);
  demo->SetParent(host);
  demo->SetColor(vcl::RGB(240, 200, 80));
  // The custom colours a settings file would hold, as name=value lines.
  demo->CustomColors()->SetText(u"ColorA=5078f0\nColorB=40b060\nColorC=not a colour");
  // Each change the dialog reports bumps changeCount_ and repaints the card, hex and count lines.
  demo->OnColorChange = [this](vcl::TObject*) {
    ++changeCount_;
    Preview();
  };
  kept_ = new zkt::TZKTGlyphLabel(this);
  kept_->SetName(u"kept");
  kept_->SetParent(this);
  kept_->SetAutoSize(false);
  kept_->SetWordWrap(true);
  kept_->SetBounds(160, 304, 554, 190);
  // The page's chosen swatch, if the form file has one, starts at the dialog's colour.
  if (auto* chosen = Find<zkt::TZKTSimplePanel>(*this, u"chosen")) chosen->SetColor(demo->Color());
  Preview();
  ShowKept();
}

void TfrmTZKTFormColorDialog::Preview() {
  if (card_ == nullptr || demo == nullptr) return;
  card_->SetColor(demo->Color());
  // With the starting colour and no change yet, this reads Colour #F0C850 and 0 change(s) told.
  hex_->SetCaption(u"Colour " + HexOf(demo->Color()));
  changes_->SetCaption(vcl::IntToStr(changeCount_) + u" change(s) told");
}

void TfrmTZKTFormColorDialog::ShowKept() {
  // Needs demo to be set; both callers reach it after demo exists. The lines in CustomColors are
  // joined with three spaces between them.
  String text;
  for (int i = 0; i < demo->CustomColors()->Count(); ++i) {
    if (!text.empty()) text += u"   ";
    text += demo->CustomColors()->Strings(i);
  }
  kept_->SetCaption(text);
}

void TfrmTZKTFormColorDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  // The count starts again on each run, so the line tells only this session's changes.
  changeCount_ = 0;
  Preview();
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  auto* result = Find<zkt::TZKTSimpleLabel>(*this, u"result");
  if (result != nullptr)
    result->SetCaption(chosen ? u"Execute answered true: Color is " + HexOf(demo->Color())
                              : String(u"Execute answered false: the colour stays ") +
                                    HexOf(demo->Color()));
  // The chosen swatch takes demo's Color whatever Execute answered.
  if (auto* panel = Find<zkt::TZKTSimplePanel>(*this, u"chosen")) panel->SetColor(demo->Color());
  ShowKept();
}
