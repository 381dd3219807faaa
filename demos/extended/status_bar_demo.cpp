/*
 * Builds the status bar page: three fixed sample bars in the showcase, and a live bar whose panes
 * follow a memo's caret, the program's edit mode and a set of option boxes. Loaded finds demo and
 * editor, draws the samples, loads a letter into the memo and builds the panes. BuildPanes runs
 * again on every pane or lock option. It ends by writing the caret and insert panes, so the
 * freshly added panes get their text. The insert flag lives in ZKTApplication's edit mode. The
 * key-up path reads it into the bar and the overwrite box, and the box writes it into the mode and
 * the bar.
 */
#include "demos/extended/status_bar_demo.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pen.h"

using namespace zkt;

namespace panoshow {

// Add gives the bar its place, but the bar starts aligned to the bottom, so after alignment is
// turned off the same bounds are set again to put it back. The size grip is turned off for every
// sample.
static TZKTStatusBar* ShowcaseBar(TShowcase& showcase, int y) {
  auto* bar = showcase.Add<TZKTStatusBar>(10, y, 696, 22);
  // A bar aligns to the bottom of its parent unless told otherwise.
  bar->SetAlign(vcl::alNone);
  bar->SetBounds(10, y, 696, 22);
  bar->SetSizeGrip(false);
  return bar;
}

// Appends a pane and sets its size, style and text in that order. The pane is returned so callers
// can reach the StyleProps object that belongs to its style.
static TZKTStatusPanel* AddPane(TZKTStatusBar* bar, TZKTStatusPanelStyle style, int size,
                                const char16_t* text = u"") {
  TZKTStatusPanel* pane = bar->Panels()->Add();
  pane->SetSize(size);
  pane->SetStyle(style);
  pane->SetText(text);
  return pane;
}

// Only the panes present at the call get the single-line frame, so callers run it after their last
// pane is added.
static void Flat(TZKTStatusBar* bar) {
  for (int i = 0; i < bar->Panels()->Count(); ++i)
    bar->Panels()->Items(i)->Bevel()->SetStandardStyle(lsSingle);
}

// An editor's insert pane shows the short texts.
static void ShortInsertTexts(TZKTStatusPanel* pane) {
  // The cast holds only for a pane of style spInsert; both callers pass a pane that was just added
  // with that style.
  auto* mode = static_cast<TZKTInsertMode*>(pane->StyleProps());
  mode->SetOnText(u"INS");
  mode->SetOffText(u"OVR");
}

void ShowStatusBarLooks(TShowcase& showcase) {
  // A text editor: the caret's place, the insert mode, the lock keys as the keyboard has them,
  // the date and time, and the text's encoding.
  showcase.Heading(10, 8, 500, u"A text editor: the lock panes light up with the keys");
  TZKTStatusBar* editor = ShowcaseBar(showcase, 24);
  AddPane(editor, spText, 100, u"Ln 12, Col 4");
  ShortInsertTexts(AddPane(editor, spInsert, 40));
  AddPane(editor, spCapsLock, 44);
  AddPane(editor, spNumLock, 40);
  // StyleProps is cast to the object that matches the style just set: TZKTOnOff for the scroll
  // lock pane and TZKTCurrentDateTime for the clock pane.
  static_cast<TZKTOnOff*>(AddPane(editor, spScrollLock, 40)->StyleProps())->SetOnText(u"SCRL");
  static_cast<TZKTCurrentDateTime*>(AddPane(editor, spDateTime, 150)->StyleProps())
      ->SetFormat(u"ddd d mmm yyyy hh:nn");
  AddPane(editor, spText, 60, u"UTF-8");

  // A download: a small progress meter in a container pane between its texts, in flat frames.
  showcase.Heading(10, 56, 500, u"A download: a meter in a pane, flat frames in the classic look");
  TZKTStatusBar* download = ShowcaseBar(showcase, 72);
  AddPane(download, spText, 220, u"Saving quarterly-report.pdf");
  // An spPanel pane holds a container, reached through Control, and the meter below is placed
  // inside it.
  TZKTStatusPanel* holder = AddPane(download, spPanel, 170);
  AddPane(download, spText, 50, u"64 %")->SetAlignment(agCenter);
  AddPane(download, spText, 100, u"2.1 MB/s");
  Flat(download);
  // The meter belongs to the page, like every sample, and sits in the pane's container.
  auto* meter = new TZKTProgress(showcase.Panel().Owner());
  meter->SetParent(holder->Control());
  meter->SetAlign(vcl::alClient);
  meter->SetStyle(pgSmallBar);
  meter->SetPosition(64);

  // A drawing program: the brush colour drawn by the program itself, on a raised bar.
  showcase.Heading(10, 104, 500,
                   u"A drawing program: a colour pane it draws, a raised bar in the classic look");
  TZKTStatusBar* paint = ShowcaseBar(showcase, 120);
  paint->Bevel()->SetStyleOuter(bvRaised);
  AddPane(paint, spText, 110, u"Brush 12 px");
  AddPane(paint, spOwnerDraw, 70);
  AddPane(paint, spText, 90, u"Zoom 100 %");
  AddPane(paint, spText, 110, u"1920 x 1080");
  // The callback ignores the pane number, so it draws in every owner-draw pane, and this bar has
  // one. The swatch is inset 4 pixels at the sides and 3 at top and bottom, so a rectangle 70 by
  // 20 gives a swatch 62 by 14.
  paint->OnOwnerDrawPanel = [](vcl::TObject*, int, const vcl::TRect& r, vcl::TCanvas* canvas) {
    canvas->Brush()->SetStyle(vcl::bsSolid);
    canvas->Pen()->SetColor(vcl::clBlack);
    canvas->Brush()->SetColor(vcl::RGB(40, 120, 200));
    canvas->Rectangle(r.Left + 4, r.Top + 3, r.Right - 4, r.Bottom - 3);
  };
}

}  // namespace panoshow

VCL_IMPLEMENT_CLASS(TfrmTZKTStatusBar, vcl::TForm)
VCL_PUBLISH(TfrmTZKTStatusBar, p) {
  using F = TfrmTZKTStatusBar;
  p.Method(u"editorCursorPosChanged", &F::editorCursorPosChanged);
  p.Method(u"editorKeyUp", &F::editorKeyUp);
  p.Method(u"demoPanelClick", &F::demoPanelClick);
  p.Method(u"bevelChange", &F::bevelChange);
  p.Method(u"panesChange", &F::panesChange);
  p.Method(u"locksChange", &F::locksChange);
  p.Method(u"simpleChange", &F::simpleChange);
  p.Method(u"gripChange", &F::gripChange);
  p.Method(u"overwriteChange", &F::overwriteChange);
}

namespace {

const char16_t kLetter[] =
    u"Dear Ms Alder,\r\n"
    u"\r\n"
    u"thank you for the samples of the new paper. The heavier one\r\n"
    u"suits the spring catalogue best; please send us prices for\r\n"
    u"five and for ten thousand sheets.\r\n"
    u"\r\n"
    u"Kind regards,\r\n"
    u"Tom Reeve";

}  // namespace

void TfrmTZKTStatusBar::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<TZKTStatusBar*>(FindComponent(u"demo"));
  editor = dynamic_cast<TZKTMemo*>(FindComponent(u"editor"));
  panoshow::TShowcase showcase(*this);
  panoshow::ShowStatusBarLooks(showcase);
  if (editor != nullptr) editor->SetText(kLetter);
  // The simple text is set once here; simpleChange only switches the simple mode on and off.
  demo->SetSimpleText(u"Saved to letters/alder.txt");
  BuildPanes();
}

// True only when a check box of that name exists and is ticked; a missing component, or one that
// is not a check box, counts as unticked.
bool TfrmTZKTStatusBar::Ticked(const char16_t* name) const {
  auto* box = dynamic_cast<TZKTCheckBox*>(FindComponent(name));
  return box != nullptr && box->Checked();
}

void TfrmTZKTStatusBar::BuildPanes() {
  TZKTStatusPanels& panes = *demo->Panels();
  // The whole rebuild sits between BeginUpdate and EndUpdate, so the bar takes the finished set of
  // panes at once rather than after each Clear and Add.
  panes.BeginUpdate();
  panes.Clear();
  auto add = [&](TZKTStatusPanelStyle style, int size) {
    TZKTStatusPanel* pane = panes.Add();
    pane->SetSize(size);
    pane->SetStyle(style);
    return pane;
  };
  // Pane 0 is always the caret pane, and ShowCaret writes into Items(0) on that basis. With only
  // caps and num ticked, the panes are caret, insert, caps, num and time, numbered 0 to 4 for
  // demoPanelClick.
  add(spText, 110);
  panoshow::ShortInsertTexts(add(spInsert, 40));
  if (Ticked(u"caps")) add(spCapsLock, 44);
  if (Ticked(u"num")) add(spNumLock, 40);
  if (Ticked(u"scroll"))
    static_cast<TZKTOnOff*>(add(spScrollLock, 40)->StyleProps())->SetOnText(u"SCRL");
  static_cast<TZKTCurrentDateTime*>(add(spDateTime, 70)->StyleProps())->SetFormat(u"hh:nn:ss");
  auto* frames = dynamic_cast<TZKTRadioGroup*>(FindComponent(u"panes"));
  // Item 1 of the panes group means flat frames. It runs after the last pane is added, so every
  // pane gets the frame.
  if (frames != nullptr && frames->ItemIndex() == 1) panoshow::Flat(demo);
  panes.EndUpdate();
  ShowCaret();
  ShowInsertMode();
}

void TfrmTZKTStatusBar::ShowCaret() {
  if (editor == nullptr || demo->Panels()->Count() == 0) return;
  // Row counts from zero and is shown from one, while Column is shown as it comes: row 11 and
  // column 4 read "Ln 12, Col 4".
  demo->Panels()->Items(0)->SetText(u"Ln " + vcl::IntToStr(editor->Row() + 1) + u", Col " +
                                    vcl::IntToStr(editor->Column()));
}

void TfrmTZKTStatusBar::ShowInsertMode() {
  // With no application object, the mode counts as insert.
  const bool insert = ZKTApplication == nullptr || ZKTApplication->EditMode().Contains(emInsert);
  TZKTInsertMode::SetTo(demo, insert);
  // If setting the box raises overwriteChange, that handler finds the mode already matching and
  // returns without changing anything.
  if (auto* box = dynamic_cast<TZKTCheckBox*>(FindComponent(u"overwrite")))
    box->SetChecked(!insert);
}

void TfrmTZKTStatusBar::editorCursorPosChanged(vcl::TObject*) {
  ShowCaret();
}

void TfrmTZKTStatusBar::editorKeyUp(vcl::TObject*, uint16_t&, vcl::TShiftState) {
  // Insert switches the program's edit mode; the bar shows it once the key is up.
  ShowInsertMode();
  ShowCaret();
}

void TfrmTZKTStatusBar::demoPanelClick(vcl::TObject*, int nr) {
  auto* report = dynamic_cast<TZKTSimpleLabel*>(FindComponent(u"report"));
  // An out-of-range nr, or a page without a report label, leaves everything as it was.
  if (report == nullptr || nr < 0 || nr >= demo->Panels()->Count()) return;
  // A key, mode or clock pane shows what its style object says, a text pane its own text.
  const TZKTStatusPanel* pane = demo->Panels()->Items(nr);
  const vcl::String text = pane->StyleProps() ? pane->StyleProps()->Text() : pane->Text();
  report->SetCaption(u"Pane " + vcl::IntToStr(nr) + u" clicked: \"" + text + u"\"");
}

void TfrmTZKTStatusBar::bevelChange(vcl::TObject*, int index) {
  // Indices 0, 1 and 2 of the bevel choice map to none, lowered and raised; any other index leaves
  // the bevel alone.
  static constexpr TZKTBevelStyle kStyles[] = {bvNone, bvLowered, bvRaised};
  if (index >= 0 && index < 3) demo->Bevel()->SetStyleOuter(kStyles[index]);
}

void TfrmTZKTStatusBar::panesChange(vcl::TObject*, int) {
  BuildPanes();
}

void TfrmTZKTStatusBar::locksChange(vcl::TObject*) {
  BuildPanes();
}

void TfrmTZKTStatusBar::simpleChange(vcl::TObject*) {
  demo->SetSimplePanel(Ticked(u"simple"));
}

void TfrmTZKTStatusBar::gripChange(vcl::TObject*) {
  demo->SetSizeGrip(Ticked(u"grip"));
}

void TfrmTZKTStatusBar::overwriteChange(vcl::TObject*) {
  if (ZKTApplication == nullptr) return;
  // The edit mode is a set: the insert flag is added or removed, and the whole set is written
  // back. The early return keeps a box just set by ShowInsertMode from writing the same mode
  // again.
  TZKTEditModes mode = ZKTApplication->EditMode();
  const bool insert = !Ticked(u"overwrite");
  if (insert == mode.Contains(emInsert)) return;
  if (insert)
    mode << emInsert;
  else
    mode >> emInsert;
  ZKTApplication->SetEditMode(mode);
  // The bar is updated here directly, because a click on the box brings no key-up to run
  // ShowInsertMode.
  TZKTInsertMode::SetTo(demo, insert);
}
