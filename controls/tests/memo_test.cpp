// The memo on a shown form in the box test font (every character 4 x 8 pixels, rows 10 pixels
// high with the default gap): lines and rows, wrapping, the keys that move by rows, deleting
// line breaks, the line operations, the list of lines, scroll bars and painting.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_scroll_bar.h"
#include "core/zkt_fill.h"
#include "platform/base/encoding.h"
#include "platform/base/stream.h"
#include "platform/base/strings.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/edit_messages.h"
#include "platform/ui/form.h"

namespace zkt::testing {
namespace {

using vcl::String;

std::string U8(vcl::StringView text) {
  return vcl::StringToUtf8(text);
}

class MemoTest : public ControlsTest {
 protected:
  static constexpr int kCharWidth = 4;

  MemoTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 600, 500));
    memo_ = new TZKTMemo(form_);
    memo_->SetParent(form_);
    memo_->Font()->SetName(u"ZKT Box Test");
    memo_->Font()->SetHeight(8);
    memo_->SetBounds(10, 10, 200, 100);
    memo_->SetFocus();
    Pump();
  }

  // Makes the text rectangle px pixels wide.
  void TextWidth(int px) {
    memo_->SetWidth(px + memo_->Width() - memo_->TextRect().Width());
    ASSERT_EQ(memo_->TextRect().Width(), px);
  }
  void Start(const String& text, int pos) {
    memo_->SetText(text);
    memo_->SetSelection(pos, 0);
    memo_->ClearUndo();
    Pump();
  }
  void Key(uint16_t key, bool shift = false, bool ctrl = false) {
    if (shift) Input().KeyDown(vcl::VK_SHIFT);
    if (ctrl) Input().KeyDown(vcl::VK_CONTROL);
    Input().Key(key);
    if (ctrl) Input().KeyUp(vcl::VK_CONTROL);
    if (shift) Input().KeyUp(vcl::VK_SHIFT);
    Pump();
  }
  // The lines joined by "|".
  std::string Lines() {
    std::string out;
    for (int i = 0; i < memo_->Layout().LineCount(); ++i)
      out += (i ? "|" : "") + U8(memo_->Layout().GetLines(i));
    return out;
  }
  // The rows joined by "|".
  std::string Rows() {
    std::string out;
    for (int i = 0; i < memo_->Rows(); ++i) out += (i ? "|" : "") + U8(memo_->GetRowText(i));
    return out;
  }

  vcl::TForm* form_ = nullptr;
  TZKTMemo* memo_ = nullptr;
};

TEST_F(MemoTest, EveryBreakEndsOneLineAndTheTextHasAtLeastOne) {
  struct Case {
    const char16_t* text;
    const char* lines;
    int count;
  } cases[] = {
      {u"", "", 1},           {u"a\r\n", "a|", 2}, {u"a\rb\nc\r\nd", "a|b|c|d", 4},
      {u"\n\r", "||", 3},  // a line feed before a carriage return is two breaks
      {u"\r\n\r\n", "||", 3}, {u"ab", "ab", 1},
  };
  for (const Case& c : cases) {
    memo_->SetText(c.text);
    EXPECT_EQ(Lines(), c.lines) << U8(c.text);
    EXPECT_EQ(memo_->Layout().LineCount(), c.count) << U8(c.text);
    EXPECT_EQ(memo_->Lines()->Count(), c.count) << U8(c.text);
  }
  memo_->SetText(u"");
  EXPECT_EQ(memo_->Rows(), 1);
  EXPECT_EQ(memo_->Layout().GetRowInfo(0).CharCount, 0);
}

TEST_F(MemoTest, RowsWrapAtTheTextWidth) {
  struct Case {
    const char16_t* text;
    int width;  // pixels
    const char* rows;
  } cases[] = {
      // Narrower than one character: one character a row.
      {u"abc", 2, "a|b|c"},
      // The space after what fits stays at the row's end; the next word starts the next row.
      {u"ab cd", 3 * kCharWidth, "ab |cd"},
      // A word longer than the row is cut where the width runs out.
      {u"abcdefg", 3 * kCharWidth, "abc|def|g"},
      // A row ends after its last delimiter.
      {u"ab cdef gh", 5 * kCharWidth, "ab |cdef |gh"},
      {u"one,two", 5 * kCharWidth, "one,|two"},
      {u"a\r\n\r\nbb", 1 * kCharWidth, "a||b|b"},
  };
  for (const Case& c : cases) {
    TextWidth(c.width);
    memo_->SetText(c.text);
    EXPECT_EQ(Rows(), c.rows) << U8(c.text) << " at " << c.width;
  }
  // Without wrapping a line is one row, as wide as its text.
  memo_->SetWordWrap(false);
  memo_->SetText(u"ab cdef gh");
  EXPECT_EQ(Rows(), "ab cdef gh");
  EXPECT_EQ(memo_->Layout().Width(), 10 * kCharWidth);
}

TEST_F(MemoTest, ARowNeverSplitsACharacter) {
  TextWidth(kCharWidth + 1);
  memo_->SetText(u"a\U0001F600b");
  ASSERT_EQ(memo_->Rows(), 3);
  EXPECT_EQ(memo_->Layout().GetRowInfo(1).CharCount, 2);
}

TEST_F(MemoTest, CentredRowsSitInTheMiddleOfANarrowText) {
  TextWidth(40 * kCharWidth);
  memo_->SetAlignment(vcl::taCenter);
  memo_->SetText(u"abcd\r\nab");
  Pump();
  const int w = memo_->TextRect().Width(), t = 4 * kCharWidth;
  EXPECT_EQ(memo_->Layout().ScrollOffset(), (t - w) / 2);
  EXPECT_LT(memo_->Layout().ScrollOffset(), 0);
  // The short row is centred under the long one, which is centred in the rectangle.
  const int left = memo_->TextRect().Left;
  int x = 0, y = 0;
  memo_->SetSelection(1, 0);
  memo_->Layout().GetCaretPos(x, y);
  EXPECT_EQ(x - left, (w - t) / 2);
  memo_->SetSelection(7, 0);
  memo_->Layout().GetCaretPos(x, y);
  EXPECT_EQ(x - left, (w - 2 * kCharWidth) / 2);
}

TEST_F(MemoTest, UpAndDownKeepTheCaretsX) {
  Start(u"abcdef\r\nab\r\nabcdef", 6);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(memo_->CurrentChar(), 11);  // the end of the short line
  Key(vcl::VK_DOWN);
  EXPECT_EQ(memo_->CurrentChar(), 18);  // back under the first caret
  Key(vcl::VK_UP);
  Key(vcl::VK_UP);
  EXPECT_EQ(memo_->CurrentChar(), 6);
  // Up on the first row stays; a sideways move forgets the kept x.
  Key(vcl::VK_UP);
  EXPECT_EQ(memo_->CurrentChar(), 6);
  Key(vcl::VK_LEFT);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(memo_->CurrentChar(), 11);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(memo_->CurrentChar(), 17);
  // Shift extends the selection across rows.
  Key(vcl::VK_UP, true);
  EXPECT_EQ(memo_->SelStart(), 11);
  EXPECT_EQ(memo_->SelLength(), 6);
}

TEST_F(MemoTest, PageKeysMoveByAPage) {
  String text = u"0";
  for (int i = 1; i < 40; ++i) text += u"\r\n" + vcl::IntToStr(i);
  Start(text, 1);
  const int page = memo_->PageRows();
  ASSERT_GT(page, 2);
  ASSERT_EQ(page, memo_->Layout().VisibleRows() - 1);
  Key(vcl::VK_NEXT);
  EXPECT_EQ(memo_->Row(), page);
  EXPECT_EQ(memo_->FirstRow(), page);
  Key(vcl::VK_NEXT);
  EXPECT_EQ(memo_->Row(), 2 * page);
  Key(vcl::VK_PRIOR);
  EXPECT_EQ(memo_->Row(), page);
  EXPECT_EQ(memo_->FirstRow(), page);
  Key(vcl::VK_PRIOR);
  Key(vcl::VK_PRIOR);
  EXPECT_EQ(memo_->Row(), 0);
  EXPECT_EQ(memo_->FirstRow(), 0);
  // Ctrl+End goes to the text's end and brings it into view.
  Key(vcl::VK_END, false, true);
  EXPECT_EQ(memo_->Row(), 39);
  EXPECT_EQ(memo_->FirstRow(), 40 - memo_->Layout().VisibleRows());
}

TEST_F(MemoTest, HomeAndEndStayOnAWrappedRow) {
  TextWidth(5 * kCharWidth);
  Start(u"ab cdef gh", 6);  // in "cdef "
  Key(vcl::VK_HOME);
  EXPECT_EQ(memo_->CurrentChar(), 4);
  Key(vcl::VK_END);
  EXPECT_EQ(memo_->CurrentChar(), 8);  // before the row's closing space
  EXPECT_EQ(memo_->Row(), 1);
  EXPECT_EQ(memo_->Column(), 5);
  EXPECT_EQ(memo_->Columns(), 5);
}

TEST_F(MemoTest, BackspaceAndDeleteTakeALineBreakWhole) {
  Start(u"ab\r\ncd", 5);
  Key(vcl::VK_BACK);
  EXPECT_EQ(U8(memo_->Text()), "abcd");
  EXPECT_EQ(memo_->CurrentChar(), 3);
  Start(u"ab\r\ncd", 3);
  Key(vcl::VK_DELETE);
  EXPECT_EQ(U8(memo_->Text()), "abcd");
  // Right steps over the pair in one press.
  Start(u"ab\r\ncd", 3);
  Key(vcl::VK_RIGHT);
  EXPECT_EQ(memo_->CurrentChar(), 5);
}

TEST_F(MemoTest, EnterAndTabInsertWhenTheMemoWantsThem) {
  Start(u"ab", 2);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(U8(memo_->Text()), "a\r\nb");
  EXPECT_EQ(memo_->CurrentChar(), 4);
  Key(vcl::VK_TAB);
  EXPECT_EQ(U8(memo_->Text()), "a\r\nb");
  memo_->SetWantTabs(true);
  Key(vcl::VK_TAB);
  EXPECT_EQ(U8(memo_->Text()), "a\r\n\tb");
  memo_->SetWantReturns(false);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(U8(memo_->Text()), "a\r\n\tb");
  Key(vcl::VK_RETURN, false, true);  // Ctrl+Enter still breaks the line
  EXPECT_EQ(U8(memo_->Text()), "a\r\n\t\r\nb");
  // A pasted text keeps its breaks and tabs but no other control characters.
  Start(u"", 1);
  vcl::Clipboard()->SetAsText(u"x\r\ny\tz\x01");
  memo_->PasteFromClipboard();
  EXPECT_EQ(U8(memo_->Text()), "x\r\ny\tz");
}

TEST_F(MemoTest, EnterDoesNotOverwriteInOverwriteMode) {
  Start(u"abc", 2);
  memo_->SetForceOverwriteMode(true);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(U8(memo_->Text()), "a\r\nbc");
  Input().Char(u'x');
  Pump();
  EXPECT_EQ(U8(memo_->Text()), "a\r\nxc");  // typing still overwrites
}

TEST_F(MemoTest, AHandlerMayFreeTheMemoFromAKeyOrARowEvent) {
  Start(u"a\r\nb", 1);
  memo_->OnCursorPosChanged = [this](vcl::TObject*) {
    delete memo_;
    memo_ = nullptr;
  };
  Key(vcl::VK_DOWN);
  EXPECT_EQ(memo_, nullptr);
  memo_ = new TZKTMemo(form_);
  memo_->SetParent(form_);
  memo_->SetFocus();
  Pump();
  memo_->OnRowCountChanged = [this](vcl::TObject*) {
    delete memo_;
    memo_ = nullptr;
  };
  memo_->OnCurrentRowChanged = [](vcl::TObject*) { FAIL() << "fired after the memo went"; };
  memo_->SetText(u"a\r\nb\r\nc");
  memo_->SetSelection(5, 0);
  Pump();
  EXPECT_EQ(memo_, nullptr);
}

TEST_F(MemoTest, AnUnwrappedLongLineScrollsToShowTheCaret) {
  memo_->SetWordWrap(false);
  TextWidth(40 * kCharWidth);
  Start(String(100, u'w'), 1);
  EXPECT_EQ(memo_->Layout().ScrollOffset(), 0);
  Key(vcl::VK_END);
  EXPECT_EQ(memo_->Layout().ScrollOffset(), 60 * kCharWidth);
  // Back left past the edge: a quarter of the width inside it.
  memo_->SetSelection(41, 0);
  Pump();
  EXPECT_EQ(memo_->Layout().ScrollOffset(), 40 * kCharWidth - 10 * kCharWidth);
  Key(vcl::VK_HOME);
  EXPECT_EQ(memo_->Layout().ScrollOffset(), 0);
}

TEST_F(MemoTest, AClickPutsTheCaretOnTheRowClicked) {
  Start(u"abcd\r\nefgh\r\nij", 1);
  const vcl::TRect r = memo_->TextRect();
  const vcl::TPoint p = memo_->ClientToScreen({r.Left + 1 + 2 * kCharWidth, r.Top + 15});
  Input().Click(p.X, p.Y);
  Pump();
  EXPECT_EQ(memo_->CurrentChar(), 9);  // before "g"
  EXPECT_EQ(memo_->Row(), 1);
  EXPECT_EQ(memo_->Column(), 3);
}

TEST_F(MemoTest, SettingsKeepTheirRanges) {
  memo_->SetTabChars(0);
  memo_->SetTabChars(129);
  EXPECT_EQ(memo_->TabChars(), 8);
  memo_->SetTabChars(128);
  EXPECT_EQ(memo_->TabChars(), 128);
  memo_->Margin()->SetWidth(-5);
  EXPECT_EQ(memo_->Margin()->Width(), 0);
  // A right margin takes its strip from the text's right side.
  const int right = memo_->TextRect().Right;
  memo_->Margin()->SetAlignment(maRight);
  memo_->Margin()->SetWidth(20);
  EXPECT_EQ(memo_->TextRect().Right, right - 20);
  EXPECT_EQ(memo_->MarginRect().Right, right + 1);
}

TEST_F(MemoTest, TheEditMessagesCountLines) {
  Start(u"ab\r\ncde\nf", 6);  // the caret in "cde"
  const auto send = [this](vcl::UINT msg, intptr_t w = 0, intptr_t l = 0) {
    return memo_->Perform(msg, static_cast<vcl::WPARAM>(w), static_cast<vcl::LPARAM>(l));
  };
  EXPECT_EQ(send(vcl::EM_GETLINECOUNT), 3);
  EXPECT_EQ(send(vcl::EM_LINEINDEX, 1), 4);
  EXPECT_EQ(send(vcl::EM_LINEINDEX, -1), 4);
  EXPECT_EQ(send(vcl::EM_LINEINDEX, 3), -1);
  EXPECT_EQ(send(vcl::EM_LINEFROMCHAR, 8), 2);
  EXPECT_EQ(send(vcl::EM_LINEFROMCHAR, 99), 2);
  EXPECT_EQ(send(vcl::EM_LINEFROMCHAR, -1), 1);
  EXPECT_EQ(send(vcl::EM_LINELENGTH, 0), 2);
  EXPECT_EQ(send(vcl::EM_LINELENGTH, -1), 3);
  vcl::String line;
  EXPECT_EQ(send(vcl::EM_GETLINE, 1, reinterpret_cast<intptr_t>(&line)), 3);
  EXPECT_EQ(U8(line), "cde");
  EXPECT_EQ(send(vcl::EM_GETLINE, 7, reinterpret_cast<intptr_t>(&line)), 0);
}

TEST_F(MemoTest, RowHeightIsAtLeastOne) {
  EXPECT_EQ(memo_->RowHeight(), 10);
  memo_->SetLineGap(0);
  EXPECT_EQ(memo_->RowHeight(), 8);
  memo_->SetLineGap(-100);
  EXPECT_EQ(memo_->RowHeight(), 1);
  memo_->SetText(u"a\r\nb\r\nc");
  EXPECT_EQ(memo_->Layout().Height(), 3);
  memo_->SetLineGap(2);
  memo_->LineStyle()->SetWidth(3);
  memo_->SetLined(true);
  EXPECT_EQ(memo_->RowHeight(), 13);
  EXPECT_EQ(memo_->Layout().Height(), 39);
}

TEST_F(MemoTest, ClicksFindTheNearestPositionOnTheirRow) {
  Start(u"abcd\r\nef", 1);
  const vcl::TRect r = memo_->TextRect();
  struct Case {
    int x, y, pos;
  } cases[] = {
      {r.Left + 1, r.Top + 2, 1},       // left half of "a"
      {r.Left + 1 + 3, r.Top + 2, 2},   // right half of "a"
      {r.Left + 100, r.Top + 2, 5},     // right of the row: its end
      {r.Left + 1 + 4, r.Top + 12, 8},  // second row
      {r.Left + 1, r.Top - 5, 1},       // above the text
      {r.Left + 100, r.Bottom - 1, 9},  // below the last row: the last row
  };
  for (const Case& c : cases)
    EXPECT_EQ(memo_->Layout().GetCharNear(c.x, c.y), c.pos) << c.x << "," << c.y;
}

TEST_F(MemoTest, LineOperations) {
  struct Case {
    const char16_t* text;
    std::function<void(TZKTMemo&)> op;
    const char* after;
  } cases[] = {
      {u"a\r\nb", [](TZKTMemo& m) { m.SetLine(0, u"x"); }, "x|b"},
      {u"a\r\nb\r\nc", [](TZKTMemo& m) { m.ExchangeLines(2, 0); }, "c|b|a"},
      {u"a\r\nb\r\nc", [](TZKTMemo& m) { m.ExchangeLines(0, 3); }, "a|b|c"},
      {u"a\r\nb\r\nc", [](TZKTMemo& m) { m.MoveLine(0, 2); }, "b|c|a"},
      {u"a\r\nb\r\nc", [](TZKTMemo& m) { m.MoveLine(2, 0); }, "c|a|b"},
      {u"a\r\nb\r\nc", [](TZKTMemo& m) { m.MoveLine(0, 99); }, "b|c|a"},
      {u"", [](TZKTMemo& m) { m.AddLine(u"x"); }, "x"},
      {u"a", [](TZKTMemo& m) { m.AddLine(u"x"); }, "a|x"},
      {u"a\r\nb", [](TZKTMemo& m) { m.InsertAtLine(-5, u"x"); }, "x|a|b"},
      {u"a\r\nb", [](TZKTMemo& m) { m.InsertAtLine(1, u"x"); }, "a|x|b"},
      {u"a\r\nb", [](TZKTMemo& m) { m.InsertAtLine(9, u"x"); }, "a|b|x"},
      {u"a\r\nb\r\nc", [](TZKTMemo& m) { m.DeleteLine(1); }, "a|c"},
      // The last line goes with the break before it, so the count drops.
      {u"a\r\nb", [](TZKTMemo& m) { m.DeleteLine(1); }, "a"},
      {u"a\r\nb", [](TZKTMemo& m) { m.DeleteLine(2); }, "a|b"},
      {u"a\r\nb", [](TZKTMemo& m) { m.DeleteLine(-1); }, "a|b"},
      {u"a\rb", [](TZKTMemo& m) { m.SetLine(5, u"x"); }, "a|b"},
  };
  for (const Case& c : cases) {
    memo_->SetText(c.text);
    c.op(*memo_);
    EXPECT_EQ(Lines(), c.after) << U8(c.text);
  }
  // A lone CR stays the break it was.
  memo_->SetText(u"a\rb");
  memo_->SetLine(0, u"xy");
  EXPECT_EQ(U8(memo_->Text()), "xy\rb");
  EXPECT_EQ(U8(memo_->GetLine(1)), "b");
  EXPECT_EQ(U8(memo_->GetLine(2)), "");
}

TEST_F(MemoTest, LineParasCountTheBreak) {
  memo_->SetText(u"ab\r\nc\nd");
  struct Case {
    int index, start, count;
  } cases[] = {{0, 1, 4}, {1, 5, 2}, {2, 7, 1}, {3, 8, 0}, {9, 8, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    int start = -7, count = -7;
    memo_->GetLineParas(c.index, start, count);
    EXPECT_EQ(start, c.start) << c.index;
    EXPECT_EQ(count, c.count) << c.index;
  }
  memo_->SetText(u"");
  int start = -7, count = -7;
  memo_->GetLineParas(0, start, count);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(count, 0);
}

TEST_F(MemoTest, TheListOfLinesLoadsAndSaves) {
  TZKTMemoStrings& lines = *memo_->Lines();
  EXPECT_EQ(lines.Add(u"one"), 1);
  EXPECT_EQ(lines.Add(u"two"), 2);
  lines.Insert(1, u"half");
  lines.Exchange(0, 2);
  EXPECT_EQ(Lines(), "two|half|one");
  vcl::TStringList list;
  lines.GetAsStrings(&list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(U8(list.Get(1)), "half");

  // A mark decides the encoding; without one, valid UTF-8 is UTF-8.
  vcl::TMemoryStream utf8({0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9, '\r', '\n', 'b'});
  lines.LoadFromStream(utf8);
  EXPECT_EQ(U8(memo_->Text()), "a\xC3\xA9\r\nb");
  vcl::TMemoryStream utf16({'x', 0, '\n', 0, 'y', 0});
  lines.LoadFromStreamW(utf16);
  EXPECT_EQ(U8(memo_->Text()), "x\ny");
  lines.SetAdditiveLoadFrom(true);
  vcl::TMemoryStream more({'z'});
  lines.LoadFromStream(more);
  EXPECT_EQ(U8(memo_->Text()), "x\nyz");

  vcl::TBytesStream saved;
  lines.SaveToStreamW(saved);
  EXPECT_EQ(saved.Bytes(), (std::vector<uint8_t>{0xFF, 0xFE, 'x', 0, '\n', 0, 'y', 0, 'z', 0}));
  lines.SetAdditiveLoadFrom(false);
  memo_->SetText(u"gone");
  saved.SetPosition(0);
  lines.LoadFromStream(saved);
  EXPECT_EQ(U8(memo_->Text()), "x\nyz");
}

TEST_F(MemoTest, AutomaticBarsShowWhenTheTextNeedsThem) {
  memo_->SetWordWrap(false);
  memo_->SetScrollBars(TZKTMemoScrollBarKind::skAuto);
  Pump();
  ASSERT_NE(memo_->HScroll(), nullptr);
  ASSERT_NE(memo_->VScroll(), nullptr);
  EXPECT_FALSE(memo_->HScroll()->Visible());
  EXPECT_FALSE(memo_->VScroll()->Visible());
  const int visible = memo_->Layout().VisibleRows();
  // Taller by one row only: the vertical bar alone.
  String text = u"x";
  for (int i = 0; i < visible; ++i) text += u"\r\nx";
  memo_->SetText(text);
  Pump();
  EXPECT_TRUE(memo_->VScroll()->Visible());
  EXPECT_FALSE(memo_->HScroll()->Visible());
  EXPECT_EQ(memo_->TextRect().Right, memo_->FullTextRect().Right - 16);
  // Wider too: both.
  memo_->SetText(text + String(200, u'w'));
  Pump();
  EXPECT_TRUE(memo_->VScroll()->Visible());
  EXPECT_TRUE(memo_->HScroll()->Visible());
  EXPECT_TRUE(memo_->HScroll()->Enabled());
  // The vertical bar's range is the rows out of view, in pixels.
  EXPECT_EQ(memo_->VScroll()->Max(),
            memo_->RowHeight() * (memo_->Rows() - memo_->Layout().VisibleRows()));
  // Short again: neither.
  memo_->SetText(u"x");
  Pump();
  EXPECT_FALSE(memo_->VScroll()->Visible());
  EXPECT_FALSE(memo_->HScroll()->Visible());
  memo_->SetScrollBars(TZKTMemoScrollBarKind::skNone);
  EXPECT_EQ(memo_->HScroll(), nullptr);
  EXPECT_EQ(memo_->VScroll(), nullptr);
}

TEST_F(MemoTest, TheWheelAndTheBarScrollByRows) {
  String text = u"0";
  for (int i = 1; i < 30; ++i) text += u"\r\n" + vcl::IntToStr(i);
  Start(text, 1);
  memo_->SetScrollBars(TZKTMemoScrollBarKind::skVertical);
  Pump();
  const vcl::TPoint p = memo_->ClientToScreen({20, 20});
  Input().MouseMove(p.X, p.Y);
  Input().Wheel(-1);
  Pump();
  EXPECT_EQ(memo_->FirstRow(), 1);
  EXPECT_EQ(memo_->VScroll()->Position(), memo_->RowHeight());
  Input().Wheel(1);
  Input().Wheel(1);
  Pump();
  EXPECT_EQ(memo_->FirstRow(), 0);
  memo_->VScroll()->LineDown();
  Pump();
  EXPECT_EQ(memo_->FirstRow(), 1);
}

TEST_F(MemoTest, RowEventsFollowTheCaretAndTheCount) {
  int rowChanges = 0, countChanges = 0;
  memo_->OnCurrentRowChanged = [&](vcl::TObject*) { ++rowChanges; };
  memo_->OnRowCountChanged = [&](vcl::TObject*) { ++countChanges; };
  Start(u"a\r\nb\r\nc", 1);
  EXPECT_EQ(countChanges, 1);
  EXPECT_EQ(rowChanges, 0);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(rowChanges, 1);
  Key(vcl::VK_RIGHT);
  EXPECT_EQ(rowChanges, 1);
  EXPECT_EQ(countChanges, 1);
}

TEST_F(MemoTest, ThePaintedMemoShowsRowsLinesAndMargin) {
  memo_->SetText(u"ab\r\ncd");
  memo_->Margin()->SetWidth(12);
  memo_->Margin()->FillObject()->SetStyle(sfBrush);
  memo_->Margin()->FillObject()->Brush()->SetColor(vcl::clYellow);
  memo_->SetLined(true);
  memo_->LineStyle()->SetColor(vcl::clBlue);
  int painted = 0;
  memo_->OnMarginRowPaint = [&](vcl::TObject*, vcl::TCanvas*, const vcl::TRect& r, int first,
                                int length) {
    EXPECT_EQ(r.Height(), memo_->RowHeight());
    if (painted == 1) {
      EXPECT_EQ(first, 5);
    }
    EXPECT_EQ(length, 2);
    ++painted;
  };
  memo_->Invalidate();
  const auto picture = Capture(*memo_);
  EXPECT_GE(painted, 2);
  const vcl::TRect t = memo_->TextRect(), m = memo_->MarginRect();
  EXPECT_EQ(t.Left, m.Right + 1);
  // The margin's fill, then its gray edge.
  EXPECT_EQ(picture->Canvas()->Pixel(m.Left + 3, m.Top + 3), vcl::clYellow);
  EXPECT_EQ(picture->Canvas()->Pixel(m.Right - 1, m.Top + 3), vcl::clGray);
  // A ruled line under the first row, one pixel above the second row's top.
  const int rh = memo_->RowHeight();
  EXPECT_EQ(picture->Canvas()->Pixel(t.Right - 3, t.Top + rh - 1), vcl::clBlue);
  EXPECT_NE(picture->Canvas()->Pixel(t.Right - 3, t.Top + rh - 3), vcl::clBlue);
  // The first character of the second row is drawn in the font colour.
  bool ink = false;
  for (int y = t.Top + rh; y < t.Top + rh + 8; ++y)
    for (int x = t.Left; x < t.Left + 4; ++x)
      ink = ink || picture->Canvas()->Pixel(x, y) == vcl::clBlack;
  EXPECT_TRUE(ink);
}

TEST_F(MemoTest, ASelectedLineBreakShowsAfterItsLine) {
  memo_->SetText(u"ab\r\n\r\ncd");
  memo_->SetSelection(2, 6);  // from "b" into "cd", across an empty line
  const auto picture = Capture(*memo_);
  const vcl::TRect t = memo_->TextRect();
  const int rh = memo_->RowHeight();
  const vcl::TColor high = vcl::ColorToRGB(vcl::clHighlight);
  const auto at = [&](int x, int row) {
    return picture->Canvas()->Pixel(t.Left + x, t.Top + row * rh + 1);
  };
  EXPECT_EQ(at(2 * kCharWidth + 1, 0), high);  // the break after "ab"
  EXPECT_EQ(at(1, 1), high);                   // the empty line's break
  EXPECT_NE(at(2 * kCharWidth + 6, 2), high);  // the last line's end is no break
  EXPECT_NE(at(4 * kCharWidth + 6, 0), high);  // one space's width only
}

// The ruled lines and the margin's edges, pixel by pixel. Ruled rows are 8 + 2 + 1 pixels high:
// the text, the gap, then the line in the row's last pixel, drawn across the text rectangle only;
// the margin shows its fill, then a white and a gray edge on the text's side, and one column of
// window colour before the text.
TEST_F(MemoTest, TheRuledLinesAndTheMarginEdgesArePaintedAsDesigned) {
  const vcl::testing::Legend colours = {{'.', vcl::ColorToRGB(vcl::clWindow)},
                                        {'#', vcl::ColorToRGB(vcl::clWindowText)},
                                        {'y', vcl::clYellow},
                                        {'g', vcl::clGray},
                                        {'W', vcl::clWhite},
                                        {'b', vcl::clBlue}};
  struct Case {
    TZKTMarginAlignment side;
    vcl::testing::Grid picture;  // from the margin's left (left) or 3 pixels before it (right)
  };
  const Case cases[] = {
      {maLeft, {"yyyyWg.########..", "yyyyWg.#..##..#..", "yyyyWg.#..##..#..", "yyyyWg.#..##..#..",
                "yyyyWg.#..##..#..", "yyyyWg.#..##..#..", "yyyyWg.#..##..#..", "yyyyWg.########..",
                "yyyyWg...........", "yyyyWg...........", "yyyyWg.bbbbbbbbbb", "yyyyWg.########..",
                "yyyyWg.#..##..#..", "yyyyWg.#..##..#..", "yyyyWg.#..##..#..", "yyyyWg.#..##..#..",
                "yyyyWg.#..##..#..", "yyyyWg.#..##..#..", "yyyyWg.########..", "yyyyWg...........",
                "yyyyWg...........", "yyyyWg.bbbbbbbbbb"}},
      // The line stops at the text rectangle's right; one window column, then gray and white.
      {maRight,
       {"....gWyyyy", "....gWyyyy", "....gWyyyy", "....gWyyyy", "....gWyyyy", "....gWyyyy",
        "....gWyyyy", "....gWyyyy", "....gWyyyy", "....gWyyyy", "bbb.gWyyyy", "....gWyyyy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side == maLeft ? "left margin" : "right margin");
    memo_->SetText(u"ab\r\ncd");
    memo_->SetLined(true);
    memo_->LineStyle()->SetColor(vcl::clBlue);
    memo_->Margin()->SetAlignment(c.side);
    memo_->Margin()->SetWidth(6);
    memo_->Margin()->FillObject()->SetStyle(sfBrush);
    memo_->Margin()->FillObject()->Brush()->SetColor(vcl::clYellow);
    memo_->SetSelection(1, 0);
    Pump();
    ASSERT_EQ(memo_->RowHeight(), 11);
    vcl::HideCaret(memo_->Handle());
    const auto picture = Capture(*memo_);
    const vcl::TRect t = memo_->TextRect(), m = memo_->MarginRect();
    EXPECT_EQ(m.Width(), 6);
    const int left = c.side == maLeft ? m.Left : m.Left - 4;
    EXPECT_TRUE(vcl::testing::MatchesGrid(*picture, left, t.Top, c.picture, colours));
    vcl::ShowCaret(memo_->Handle());
  }
}

// A selection across a line break: the band fills each row's height, the selected characters
// turn to the highlight text colour, and the break shows as a space's width after "b".
TEST_F(MemoTest, ASelectionAcrossTwoRowsIsPaintedAsDesigned) {
  const vcl::testing::Legend colours = {{'.', vcl::ColorToRGB(vcl::clWindow)},
                                        {'#', vcl::ColorToRGB(vcl::clWindowText)},
                                        {'o', vcl::ColorToRGB(vcl::clHighlight)},
                                        {'w', vcl::ColorToRGB(vcl::clHighlightText)}};
  memo_->SetText(u"ab\r\ncd");
  memo_->SetSelection(2, 4);  // "b", the line break and "c"
  Pump();
  ASSERT_EQ(memo_->RowHeight(), 10);
  vcl::HideCaret(memo_->Handle());
  const auto picture = Capture(*memo_);
  const vcl::TRect t = memo_->TextRect();
  const vcl::testing::Grid expected = {
      "####wwwwoooo..", "#..#woowoooo..", "#..#woowoooo..", "#..#woowoooo..", "#..#woowoooo..",
      "#..#woowoooo..", "#..#woowoooo..", "####wwwwoooo..", "....oooooooo..", "....oooooooo..",
      "wwww####......", "woow#..#......", "woow#..#......", "woow#..#......", "woow#..#......",
      "woow#..#......", "woow#..#......", "wwww####......", "oooo..........", "oooo..........",
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*picture, t.Left, t.Top, expected, colours));
}

}  // namespace
}  // namespace zkt::testing
