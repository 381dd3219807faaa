/*
 * Builds the memo demo page: four showcase memos with different text and options, and one live
 * memo of notes whose scroll bars, alignment, wrapping, ruling, line numbers, read-only state and
 * tab handling are switched by the page's controls. Report writes the caret's row and column and
 * the line, word and character counts, and runs on cursor, row-count and text changes. Line
 * numbers come from a margin painter that NumberLines installs and numbersChange removes by
 * clearing the handler and the margin width.
 */
#include "demos/edit/memo_demo.h"

#include "controls/zkt_memo.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_fill.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"

using panoshow::Find;
using vcl::String;

namespace {

const char16_t kNotes[] =
    u"Monday: call the printer about the spring catalogue.\r\n"
    u"Order paper for the office (A4, 80 g, five boxes).\r\n"
    u"Book the meeting room for Thursday afternoon.\r\n"
    u"\r\n"
    u"Ideas for the newsletter\r\n"
    u"- a page on the new warehouse\r\n"
    u"- interview with the delivery team\r\n"
    u"- readers' photographs of the harbour\r\n"
    u"\r\n"
    u"Remember: the invoices for March go out on Friday, and the accountant wants the "
    u"figures for the first quarter by the end of next week.";

const char16_t kShopping[] =
    u"Bread\r\nTomatoes\r\nOlive oil\r\nCoffee beans\r\nLemons\r\nRice\r\nSoap\r\nMatches";

const char16_t kCommit[] =
    u"Keep the draft when the upload fails\r\n"
    u"\r\n"
    u"The editor cleared the page as soon as the save began, so a lost connection threw the "
    u"text away. It now waits for the server's answer and keeps the draft on any error.";

const char16_t kSettings[] =
    u"[connection]\r\n"
    u"server=mail.example.org\r\n"
    u"port=993\r\n"
    u"timeout_seconds=30\r\n"
    u"[folders]\r\n"
    u"archive=Archive/2026\r\n"
    u"sent=Sent items\r\n"
    u"[signature]\r\n"
    u"text=With kind regards from the whole team";

const char16_t kInvitation[] =
    u"You are invited\r\n"
    u"to the opening of\r\n"
    u"the new library\r\n"
    u"\r\n"
    u"Saturday, 12 May\r\n"
    u"at eleven o'clock";

// The line a row begins, counted from 1, or 0 when the row continues a wrapped line.
int LineOfRow(zkt::TZKTMemo& memo, int firstChar) {
  const int lines = memo.Lines()->Count();
  for (int i = 0; i < lines; ++i) {
    int start = 0, count = 0;
    memo.GetLineParas(i, start, count);
    if (start == firstChar) return i + 1;
    // Line starts only grow, so no later line can match once one has passed the row.
    if (start > firstChar) break;
  }
  return 0;
}

// A margin of the memo's width that numbers its lines in grey, on a pale strip.
void NumberLines(zkt::TZKTMemo& memo, int width) {
  memo.Margin()->SetWidth(width);
  memo.Margin()->FillObject()->SetStyle(zkt::sfBrush);
  memo.Margin()->FillObject()->Brush()->SetColor(vcl::TColor(0x00E8F4FF));
  // Each margin row is painted separately; the painter finds the row's line from the row's first
  // character.
  memo.OnMarginRowPaint = [&memo](vcl::TObject*, vcl::TCanvas* canvas, const vcl::TRect& r,
                                  int firstChar, int) {
    const int line = LineOfRow(memo, firstChar);
    // Continuation rows of a wrapped line get no number.
    if (line == 0) return;
    canvas->Font()->Assign(memo.Font());
    canvas->Font()->SetColor(vcl::clGray);
    canvas->Brush()->SetStyle(vcl::bsClear);
    const String number = vcl::IntToStr(line);
    // The number is drawn right-aligned, 2 pixels in from the margin's right edge, on a clear
    // brush so the pale fill shows through.
    canvas->TextOut(r.Right - canvas->TextWidth(number) - 2, r.Top, number);
  };
}

zkt::TZKTMemo* Sample(panoshow::TShowcase& showcase, int x, const char16_t* heading,
                      const char16_t* text) {
  showcase.Heading(x, 6, 168, heading);
  // Each sample memo is 168 by 128 at the same top, 176 pixels apart across.
  auto* memo = showcase.Add<zkt::TZKTMemo>(x, 22, 168, 128);
  memo->SetText(text);
  memo->SetTabStop(false);
  return memo;
}

void ShowMemoLooks(panoshow::TShowcase& showcase) {
  auto* lined = Sample(showcase, 10, u"ruled, numbered lines", kShopping);
  lined->SetLined(true);
  lined->LineStyle()->SetColor(vcl::TColor(0x00E6C896));
  // A 22-pixel margin fits the one-digit line numbers of the eight-line list.
  NumberLines(*lined, 22);
  Sample(showcase, 186, u"wrapped, vertical bar", kCommit)
      ->SetScrollBars(zkt::TZKTMemoScrollBarKind::skVertical);
  auto* unwrapped = Sample(showcase, 362, u"unwrapped, both bars", kSettings);
  // With wrapping off, the long lines of the settings need the horizontal bar as well.
  unwrapped->SetWordWrap(false);
  unwrapped->SetScrollBars(zkt::TZKTMemoScrollBarKind::skBoth);
  auto* centred = Sample(showcase, 538, u"read-only, centred", kInvitation);
  centred->SetReadOnly(true);
  centred->SetAlignment(vcl::taCenter);
  centred->SetColor(vcl::TColor(0x00F0FAFF));
}

// In the order of the scroll bar picker's items; skAuto is first and is the live memo's starting
// value.
constexpr zkt::TZKTMemoScrollBarKind kBars[] = {
    zkt::TZKTMemoScrollBarKind::skAuto, zkt::TZKTMemoScrollBarKind::skVertical,
    zkt::TZKTMemoScrollBarKind::skHorizontal, zkt::TZKTMemoScrollBarKind::skBoth,
    zkt::TZKTMemoScrollBarKind::skNone};
constexpr vcl::TAlignment kAlignments[] = {vcl::taLeftJustify, vcl::taCenter, vcl::taRightJustify};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTMemo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMemo, p) {
  p.Method(u"demoChange", &TfrmTZKTMemo::demoChange);
  p.Method(u"barsChange", &TfrmTZKTMemo::barsChange);
  p.Method(u"alignmentChange", &TfrmTZKTMemo::alignmentChange);
  p.Method(u"wrapChange", &TfrmTZKTMemo::wrapChange);
  p.Method(u"linedChange", &TfrmTZKTMemo::linedChange);
  p.Method(u"numbersChange", &TfrmTZKTMemo::numbersChange);
  p.Method(u"readOnlyChange", &TfrmTZKTMemo::readOnlyChange);
  p.Method(u"tabsChange", &TfrmTZKTMemo::tabsChange);
}

void TfrmTZKTMemo::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowMemoLooks(showcase);
  demo = Find<zkt::TZKTMemo>(*this, u"demo");
  if (demo) {
    demo->SetText(kNotes);
    // The live memo starts on the first bar setting so it matches the picker's first item.
    demo->SetScrollBars(kBars[0]);
    // The ruling colour is set now so it is ready when the lined box is ticked.
    demo->LineStyle()->SetColor(vcl::TColor(0x00E6C896));
    demo->OnCursorPosChanged = [this](vcl::TObject*) { Report(); };
    demo->OnRowCountChanged = [this](vcl::TObject*) { Report(); };
  }
  Report();
}

void TfrmTZKTMemo::Report() {
  if (demo == nullptr) return;
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"position"))
    label->SetCaption(u"Row " + vcl::IntToStr(demo->Row() + 1) + u" of " +
                      vcl::IntToStr(demo->Rows()) + u", column " + vcl::IntToStr(demo->Column()));
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"counts"))
    label->SetCaption(vcl::IntToStr(demo->Lines()->Count()) + u" lines, " +
                      vcl::IntToStr(demo->CountWords()) + u" words, " +
                      vcl::IntToStr(demo->GetLength()) + u" characters" +
                      (demo->Modified() ? u", modified" : u""));
}

void TfrmTZKTMemo::demoChange(vcl::TObject*) {
  Report();
}

void TfrmTZKTMemo::barsChange(vcl::TObject*, int index) {
  if (demo) demo->SetScrollBars(panoshow::Pick(kBars, index));
}

void TfrmTZKTMemo::alignmentChange(vcl::TObject*, int index) {
  if (demo) demo->SetAlignment(panoshow::Pick(kAlignments, index));
}

void TfrmTZKTMemo::wrapChange(vcl::TObject* sender) {
  if (demo) demo->SetWordWrap(panoshow::CheckedBox(sender));
  // Rewrapping changes the row count, so the position is reported again.
  Report();
}

void TfrmTZKTMemo::linedChange(vcl::TObject* sender) {
  if (demo) demo->SetLined(panoshow::CheckedBox(sender));
}

void TfrmTZKTMemo::numbersChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  if (panoshow::CheckedBox(sender)) {
    // A 28-pixel margin leaves room for two-digit line numbers; calling NumberLines again replaces
    // any earlier painter.
    NumberLines(*demo, 28);
  } else {
    // Clearing the painter and the width together removes both the numbers and the pale strip.
    demo->OnMarginRowPaint = nullptr;
    demo->Margin()->SetWidth(0);
  }
}

void TfrmTZKTMemo::readOnlyChange(vcl::TObject* sender) {
  if (demo) demo->SetReadOnly(panoshow::CheckedBox(sender));
}

void TfrmTZKTMemo::tabsChange(vcl::TObject* sender) {
  if (demo) demo->SetWantTabs(panoshow::CheckedBox(sender));
}
