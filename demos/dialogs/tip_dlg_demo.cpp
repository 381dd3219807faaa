/*
 * Builds the tips-dialog demo page from two parts: a drawn mock-up of the dialog's panel with a
 * text on tip ordering, and a live dialog that is set up from the page's controls. Loaded draws
 * the mock-up, fills the "tips" memo, and hooks the dialog's help and custom-button events so they
 * write to the "pressed" label. executeClick copies the memo and the ticked options into the
 * dialog and clears the old report. It then runs the dialog modally and, if the page is still
 * alive afterwards, writes what Execute answered and the ShowAtStart state.
 */
#include "demos/dialogs/tip_dlg_demo.h"

#include "controls/zkt_glyph_label.h"
#include "controls/zkt_label.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_bitmap_list.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/dialogs/dialog_demo_parts.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "shell/zkt_tip_dlg.h"

using panoshow::Find;
using vcl::String;

// Only the dialog's class is registered, so form files can create a TZKTTipDlg by its class name.
void panoshow::RegisterTipDlgDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTTipDlg::StaticClassInfo()});
}

namespace {

constexpr vcl::TColor kTipColor = vcl::TColor(0x00DFFFFF);

// The tip panel as the dialog shows it, beside the rules of the order the tips come in.
void ShowTipDlgLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  showcase.Heading(10, 6, 330, u"the panel of the dialog");
  // The mock-up panel is 330 wide, and the label widths below are worked out from that width.
  auto* panel = showcase.Add<zkt::TZKTSimplePanel>(10, 26, 330, 120);
  panel->SetColor(kTipColor);
  panel->Bevel()->SetStyleOuter(zkt::bvLowered);
  panel->Bevel()->SetWidthOuter(2);
  // The bulb image is owned by the page and placed inside the panel. Autosize lets it take the
  // size of the image from NewTipBulbList.
  auto* bulb = new zkt::TZKTLImage(&page);
  bulb->SetParent(panel);
  bulb->SetBounds(5, 7, 30, 40);
  bulb->SetTransparent(true);
  bulb->SetImageList(zkt::NewTipBulbList(&page));
  bulb->SetStyle(zkt::sbAutosize);
  // Each row gives a label's top, height, font height, boldness and text. Negative font heights
  // follow the usual convention of a character height in pixels.
  const struct {
    int top, height, font;
    bool bold;
    const char16_t* text;
  } lines[] = {{22, 22, -14, true, u"Tip..."},
               {49, 64, -12, false,
                u"Pin the section panel with the pin in its header to keep the sections beside "
                u"the demos."}};
  for (const auto& line : lines) {
    auto* label = new zkt::TZKTLabel(&page);
    label->SetParent(panel);
    label->SetAutoSize(false);
    // Labels start at x 38, to the right of the bulb. Their width is 330 - 38 - 30 = 262, which
    // leaves a 30-pixel margin at the panel's right edge.
    label->SetBounds(38, line.top, 330 - 38 - 30, line.height);
    label->SetParentFont(false);
    label->Font()->SetHeight(line.font);
    if (line.bold) label->Font()->SetStyle({vcl::fsBold});
    label->SetTransparent(true);
    label->SetMultiLine(true);
    label->SetShowAccelChar(false);
    label->SetCaption(line.text);
  }
  showcase.Heading(356, 6, 350, u"the order the tips come in");
  auto* rules = showcase.Add<zkt::TZKTSimplePanel>(356, 26, 350, 120);
  rules->SetColor(vcl::clWhite);
  rules->Bevel()->SetMode(zkt::bmStandard);
  rules->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
  auto* text = new zkt::TZKTGlyphLabel(&page);
  text->SetParent(rules);
  text->SetAutoSize(false);
  text->SetWordWrap(true);
  text->SetBounds(10, 8, 330, 104);
  text->SetCaption(
      u"List order from the third tip of five: 3, 1, 2, 4, 5, and Next is greyed. Previous "
      u"walks back 4, 2, 1, 3 and Next forward through the same tips. Random order never shows a "
      u"tip twice in one showing. In the start mode nothing shows while ShowAtStart is off.");
}

// The "position" radio group's item index selects from this table. It is listed column by column:
// left, then centre, then right, each from top to bottom.
constexpr zkt::TZKTDlgPosition kPositions[] = {
    zkt::bpTopLeft,      zkt::bpCenterLeft, zkt::bpBottomLeft,  zkt::bpTopCenter,  zkt::bpCenter,
    zkt::bpBottomCenter, zkt::bpTopRight,   zkt::bpCenterRight, zkt::bpBottomRight};
// The "first" radio group's item index selects from this table, and the value goes as it is to
// SetFirstHintNumber.
constexpr int kFirstTips[] = {-1, 0, 2, 6};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTipDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTipDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTTipDlg::executeClick);
}

void TfrmTZKTTipDlg::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowTipDlgLooks(showcase, *this);
  if (auto* tips = Find<zkt::TZKTMemo>(*this, u"tips"))
    tips->Lines()->SetText(
        u"Water the basil in the morning, not at noon.\n"
        u"Tomatoes want a stake before they want a second leaf.\n"
        u"Mint spreads: give it a pot of its own.\n"
        u"Sow lettuce every two weeks for a steady supply.\n"
        u"\n"
        u"Marigolds between the beans keep the aphids away.\n"
        u"Pick courgettes small; the plant then makes more.");
  // If the form file has no "demo" component, the hooks are skipped, and executeClick returns at
  // once as well.
  demo = Find<zkt::TZKTTipDlg>(*this, u"demo");
  if (demo == nullptr) return;
  // The context reported here is the one executeClick set before the run: 7 with "help" ticked,
  // otherwise 0.
  demo->OnHelp = [this](vcl::TObject*, int context) {
    Tell(u"pressed", u"The help button asked for the help of context " + vcl::IntToStr(context));
  };
  demo->OnCustomClick = [this](vcl::TObject*) {
    Tell(u"pressed", u"\"Print this tip\" was pressed");
  };
}

// Answers false when no check box of that name exists, so a missing option reads as unticked.
bool TfrmTZKTTipDlg::Ticked(const String& name) const {
  const auto* box = Find<zkt::TZKTCheckBox>(*this, name);
  return box != nullptr && box->Checked();
}

// Answers -1 when the group is missing; otherwise it answers the group's own ItemIndex.
int TfrmTZKTTipDlg::Chosen(const String& group) const {
  const auto* radio = Find<zkt::TZKTRadioGroup>(*this, group);
  return radio != nullptr ? radio->ItemIndex() : -1;
}

void TfrmTZKTTipDlg::Tell(const String& label, const String& line) {
  panoshow::TellLine(*this, label, line);
}

void TfrmTZKTTipDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  // The memo is copied on each run, so changes typed since the last run are used.
  if (const auto* tips = Find<zkt::TZKTMemo>(*this, u"tips"))
    demo->Tips()->SetText(tips->Lines()->Text());
  demo->SetFirstHintNumber(panoshow::Pick(kFirstTips, Chosen(u"first")));
  demo->SetShowRandom(Ticked(u"random"));
  demo->SetHideShowAtStart(Ticked(u"hide"));
  demo->SetHelpContext(Ticked(u"help") ? 7 : 0);
  // With "custom" unticked the caption is set empty.
  demo->SetCustomButton(Ticked(u"custom") ? u"Print this tip" : u"");
  demo->SetEffect(Ticked(u"explode") ? zkt::deExplode : zkt::deNone);
  demo->SetCaptionFill(Ticked(u"fill"));
  // A negative choice is caught here and falls back to the centre, instead of being passed to
  // Pick.
  demo->SetPosition(Chosen(u"position") < 0 ? zkt::bpCenter
                                            : panoshow::Pick(kPositions, Chosen(u"position")));
  // Both labels are cleared before the run, so results from an earlier run don't stay on show if
  // this run reports nothing.
  Tell(u"pressed", String());
  Tell(u"result", String());
  // The watch is taken before the modal run, and the labels below are written only while it still
  // holds after the dialog returns.
  const vcl::TLiveness::TWatch alive = Watch();
  const bool shown_ok =
      demo->ExecuteEnh(nullptr, Chosen(u"mode") == 1 ? zkt::moStart : zkt::moNormal);
  if (!alive) return;
  Tell(u"result", shown_ok
                      ? String(u"Execute answered true: closed with OK or Escape")
                      : String(u"Execute answered false: not shown, or closed by its close box"));
  // ShowAtStart is read after the run so the label shows any change made inside the dialog.
  Tell(u"startstate",
       demo->ShowAtStart() ? String(u"ShowAtStart is on") : String(u"ShowAtStart is off"));
}
