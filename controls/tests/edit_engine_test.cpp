// The edit engine through typed keys: batches and their events, the editing primitive with its
// limit and overwrite mode, undo and redo, words, search and replace, range operations and the
// edit messages.

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/tests/edit_test_support.h"
#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_edit_completion_list.h"
#include "core/zkt_application.h"
#include "core/zkt_string_list.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/edit_messages.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/popup_menu.h"

namespace zkt::testing {
namespace {

using vcl::String;

// ChangeClosure adds every flag that a change implies, following the implications through. A text
// change brings layout, both scroll-bar flags, cursor appearance and text appearance, while
// euModified stands alone.
TEST(EditChanges, EachChangeBringsWhatItImplies) {
  struct Row {
    TZKTEditChanges in, out;
  };
  const Row rows[] = {
      {{euScrbarShowing}, {euScrbarShowing, euScrbarParams}},
      {{euCursorChanged}, {euCursorChanged, euCursorAppearance}},
      {{euTextAppearance}, {euTextAppearance, euScrbarParams}},
      {{euTextChanged},
       {euTextChanged, euTextLayout, euScrbarShowing, euScrbarParams, euCursorAppearance,
        euTextAppearance}},
      {{euSpellSettings}, {euSpellSettings, euTextAppearance, euScrbarParams}},
      {{euModified}, {euModified}},
  };
  // Each row compares the closed set with the exact expected set, so a missing or extra implied
  // flag fails.
  for (const Row& row : rows) EXPECT_EQ(ChangeClosure(row.in), row.out);
}

using EditEngineTest = EditTest;

TEST_F(EditEngineTest, OneTypedCharacterFiresItsEventsInOrder) {
  // Positions are 1-based: in "ab", caret 3 stands after the b, which is also where TextChangedAt
  // reports the insert.
  Start(u"ab", 3);
  std::vector<std::string> log;
  edit_->OnKeyPress = [&](vcl::TObject*, char16_t&) { log.push_back("KeyPress"); };
  edit_->OnTextChangedAt = [&](vcl::TObject*, int at) {
    log.push_back("TextChangedAt " + std::to_string(at));
  };
  edit_->OnChange = [&](vcl::TObject*) { log.push_back("Change"); };
  edit_->OnModified = [&](vcl::TObject*) { log.push_back("Modified"); };
  edit_->OnCursorPosChanged = [&](vcl::TObject*) { log.push_back("CursorPosChanged"); };
  Type(u"c");
  // For one typed character the order is the key press, then the change at its position, then
  // OnChange and OnModified, with the caret move last.
  EXPECT_EQ(log, (std::vector<std::string>{"KeyPress", "TextChangedAt 3", "Change", "Modified",
                                           "CursorPosChanged"}));
  log.clear();
  Type(u"d");  // modified already: no second OnModified
  EXPECT_EQ(
      log, (std::vector<std::string>{"KeyPress", "TextChangedAt 4", "Change", "CursorPosChanged"}));
}

// Typed letters take the upper case of the user's language only when the edit is told to.
TEST_F(EditEngineTest, UpperCaseTypingFollowsTheUsersLanguageWithUserLocale) {
  // LC_ALL is saved and then set to Turkish, whose upper case of "i" is the dotted capital I,
  // U+0130.
  const char* kept = std::getenv("LC_ALL");
  const std::string old = kept ? kept : "";
  setenv("LC_ALL", "tr_TR.UTF-8", 1);
  Start(u"", 1);
  edit_->SetCharCase(ecUpperCase);
  Type(u"i");
  // Without eoUserLocale, the plain upper case applies: "i" gives "I".
  EXPECT_EQ(edit_->Text(), u"I");
  edit_->SetOptions(edit_->Options() + TZKTEditOptions{eoUserLocale});
  Type(u"i");
  EXPECT_EQ(edit_->Text(), u"I\u0130");
  // LC_ALL is put back as it was, or removed if it was unset before. The checks above are EXPECTs
  // rather than ASSERTs, so this line always runs.
  kept ? setenv("LC_ALL", old.c_str(), 1) : unsetenv("LC_ALL");
}

TEST_F(EditEngineTest, AssigningTextResetsCaretAndTellsOfTheChangeWithoutModifying) {
  Start(u"abc", 3);
  int changedAt = 0;
  edit_->OnTextChangedAt = [&](vcl::TObject*, int at) { changedAt = at; };
  // Assigning text reports a change at position 1, puts the caret at 1 and leaves Modified false.
  edit_->SetText(u"hello");
  EXPECT_EQ(changedAt, 1);
  EXPECT_EQ(edit_->CurrentChar(), 1);
  EXPECT_FALSE(edit_->Modified());
  edit_->SetMaxLength(3);
  // The limit of 3 cuts assigned text down to its first three characters.
  edit_->SetText(u"abcdef");
  EXPECT_EQ(edit_->Text(), u"abc");
}

TEST_F(EditEngineTest, TheLimitDropsWholeInsertionsAndKeepsUndoExact) {
  struct Row {
    const char* name;
    int selStart, selLength;
    String clipboard;  // pasted; empty: 'x' typed
    String text;
    size_t undoSteps;
  };
  // With a limit of 3 on "abc": typing at the end drops the x and makes no undo record, and typing
  // over the selected b replaces it. Pasting "xy" over b would make four characters, so the paste
  // is dropped but the b still goes, giving "ac". Pasting "y" fits.
  const Row rows[] = {
      {"typing at the limit", 4, 0, {}, u"abc", 0},
      {"typing over a selection", 2, 1, {}, u"axc", 1},
      {"pasting more than fits over a selection", 2, 1, u"xy", u"ac", 1},
      {"pasting what fits", 2, 1, u"y", u"ayc", 1},
  };
  // Set once before the loop, the limit holds for every row.
  edit_->SetMaxLength(3);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start(u"abc", 1);
    // Cleared for each row, so Modified reflects only that row's edit.
    edit_->SetModified(false);
    edit_->SetSelection(row.selStart, row.selLength);
    if (row.clipboard.empty()) {
      Type(u"x");
    } else {
      vcl::Clipboard()->SetAsText(row.clipboard);
      // This is Ctrl+V: in this fixture the third argument holds Ctrl and the second holds Shift.
      Key('V', false, true);
    }
    EXPECT_EQ(edit_->Text(), row.text);
    EXPECT_EQ(edit_->UndoBuffer().size(), row.undoSteps);
    EXPECT_EQ(edit_->Modified(), row.undoSteps > 0);
    if (row.undoSteps > 0) {
      // The record holds what really went in, so undo gives the text back.
      EXPECT_EQ(edit_->UndoBuffer().back().newText.size(),
                static_cast<size_t>(edit_->UndoBuffer().back().newlength));
      // Ctrl+Z undoes the single record and restores "abc", even in the row where the paste was
      // dropped.
      Key('Z', false, true);
      EXPECT_EQ(edit_->Text(), u"abc");
    }
  }
}

TEST_F(EditEngineTest, OverwriteModeReplacesTheCharacterAfterTheCaretInOneUndoStep) {
  // The edit mode is application-wide. Removing emInsert puts every edit into overwrite mode until
  // Insert is pressed at the end.
  ZKTApplication->SetEditMode(ZKTApplication->EditMode() - TZKTEditModes{emInsert});
  struct Row {
    String text;
    int caret;
    String after;
  };
  // Traced: caret 2 in "abc" replaces the b, and caret 4 is past the end, so the x is appended.
  // The other rows show that a whole character is overwritten, not one code unit.
  const Row rows[] = {
      {u"abc", 2, u"axc"},        {u"abc", 4, u"abcx"},
      {u"e\u0301b", 1, u"xb"},     // the whole accented letter goes
      {u"\U0001F600b", 1, u"xb"},  // both halves of the pair go
      {u"a\r\nb", 2, u"axb"},      // CR LF is one character
  };
  for (const Row& row : rows) {
    Start(row.text, row.caret);
    Type(u"x");
    EXPECT_EQ(edit_->Text(), row.after);
    // Replacing and inserting make one undo record, so one Ctrl+Z restores the row's text.
    ASSERT_EQ(edit_->UndoBuffer().size(), 1u);
    Key('Z', false, true);
    EXPECT_EQ(edit_->Text(), row.text);
  }
  Key(vcl::VK_INSERT);  // back to inserting, for everyone
  EXPECT_TRUE(ZKTApplication->EditMode().Contains(emInsert));
}

TEST_F(EditEngineTest, ThreeTypedCharactersUndoInThreeStepsAndRedoInOrder) {
  Start(u"", 1);
  // Each typed character is its own undo record.
  Type(u"a");
  Type(u"b");
  Type(u"c");
  EXPECT_EQ(edit_->UndoBuffer().size(), 3u);
  const String undone[] = {u"ab", u"a", u""};
  for (const String& text : undone) {
    Key('Z', false, true);
    EXPECT_EQ(edit_->Text(), text);
  }
  EXPECT_FALSE(edit_->CanUndo());
  // Ctrl+Shift+Z, Ctrl+Y and Redo each redo one step, in the order the steps were undone.
  Key('Z', true, true);  // Ctrl+Shift+Z
  EXPECT_EQ(edit_->Text(), u"a");
  Key('Y', false, true);
  EXPECT_EQ(edit_->Text(), u"ab");
  edit_->Redo();
  EXPECT_EQ(edit_->Text(), u"abc");
  EXPECT_FALSE(edit_->CanRedo());
  // A new edit after undoing drops what could have been redone.
  Key('Z', false, true);
  // Undoing "abc" gives "ab", then x is typed, giving "abx", and the undone c can no longer be
  // redone.
  Type(u"x");
  EXPECT_FALSE(edit_->CanRedo());
  EXPECT_EQ(edit_->Text(), u"abx");
}

TEST_F(EditEngineTest, ReadOnlyIgnoresEveryChange) {
  Start(u"abc", 2);
  // Everything is selected, so each key below would change the text if read-only allowed it.
  edit_->SelectAll();
  edit_->SetReadOnly(true);
  vcl::Clipboard()->SetAsText(u"zz");
  Type(u"x");
  Key(vcl::VK_BACK);
  Key(vcl::VK_DELETE);
  Key('V', false, true);
  Key('X', false, true);
  edit_->Undo();
  EXPECT_EQ(edit_->Text(), u"abc");
  // Ctrl+X did not copy either, so the clipboard still holds "zz".
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"zz");
}

TEST_F(EditEngineTest, BackspaceAndDeleteAtTheEnds) {
  Start(u"abc", 1);
  // Backspace at position 1 has nothing to delete and makes no undo record.
  Key(vcl::VK_BACK);
  EXPECT_EQ(edit_->Text(), u"abc");
  EXPECT_FALSE(edit_->CanUndo());
  // Position 4 is past the end of "abc", where Delete has nothing to take.
  edit_->SetSelection(4, 0);
  Key(vcl::VK_DELETE);
  EXPECT_EQ(edit_->Text(), u"abc");
  Key(vcl::VK_BACK);
  EXPECT_EQ(edit_->Text(), u"ab");
  edit_->SetSelection(1, 0);
  // Delete at position 1 takes the a of "ab".
  Key(vcl::VK_DELETE);
  EXPECT_EQ(edit_->Text(), u"b");
}

TEST_F(EditEngineTest, ShiftArrowsGrowAndShrinkTheSelection) {
  Start(u"abcdefg", 2);
  // Three Shift+Rights from 2 select "bcd". Sel shows this as start+length, "2+3".
  for (int i = 0; i < 3; ++i) Key(vcl::VK_RIGHT, true);
  EXPECT_EQ(Sel(), "2+3");
  Key(vcl::VK_LEFT, true);
  Key(vcl::VK_LEFT, true);
  EXPECT_EQ(Sel(), "2+1");
  // Across the anchor the selection flips to the other side.
  Key(vcl::VK_LEFT, true);
  // The anchor stays at 2. With the caret at 1, the selection is "a": start 1, length 1.
  Key(vcl::VK_LEFT, true);
  EXPECT_EQ(Sel(), "1+1");
  // Shift+End from the anchor at 2 reaches 8, the end of the seven characters.
  Key(vcl::VK_END, true);
  EXPECT_EQ(Sel(), "2+6");
  // Escape drops the selection and leaves the caret at its active end, 8.
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(Sel(), "8+0");
  // Up and Down are Left and Right in one line.
  Key(vcl::VK_UP);
  EXPECT_EQ(edit_->CurrentChar(), 7);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(edit_->CurrentChar(), 8);
}

TEST_F(EditEngineTest, WordsFollowTheDelimitersAndUnicodeWhiteSpace) {
  struct Row {
    String text;
    int from;
    uint16_t key;
    int to;
  };
  // Ctrl+Right and Ctrl+Left on "hello world" both stop at 6, between "hello" and the space. The
  // ideographic space U+3000 ends "ab" at 3. The no-break space U+00A0 does not, so the jump
  // reaches the end at 6. From 4, the em space row stops at 6, before the ASCII space.
  const Row rows[] = {
      {u"hello world", 1, vcl::VK_RIGHT, 6},   {u"hello world", 6, vcl::VK_RIGHT, 12},
      {u"hello world", 12, vcl::VK_LEFT, 6},   {u"hello world", 6, vcl::VK_LEFT, 1},
      {u"ab\u3000cd", 1, vcl::VK_RIGHT, 3},    {u"ab\u00a0cd", 1, vcl::VK_RIGHT, 6},
      {u"ab\u2003cd ef", 4, vcl::VK_RIGHT, 6},
  };
  for (const Row& row : rows) {
    Start(row.text, row.from);
    Key(row.key, false, true);
    EXPECT_EQ(edit_->CurrentChar(), row.to) << vcl::StringToUtf8(row.text) << " from " << row.from;
  }
  Start(u"one two  three", 1);
  // Two spaces in a row still count as three words.
  EXPECT_EQ(edit_->CountWords(), 3);
  edit_->SetDelimiters(u" o\u20ac");  // characters above 255 are no delimiters of their own
  EXPECT_EQ(edit_->Delimiters(), u" o");
  Start(u" alpha beta", 9);
  edit_->SetDelimiters(u" ");
  // From caret 9, between the b and the e, the current word is "beta".
  edit_->SelectCurrentWord();
  EXPECT_EQ(edit_->SelText(), u"beta");
  edit_->SetSelection(4, 0);
  edit_->SelectCurrentWord();
  EXPECT_EQ(edit_->SelText(), u"alpha");  // the leading delimiter is not part of the word
}

TEST_F(EditEngineTest, CtrlBackspaceAndCtrlDeleteTakeAWord) {
  struct Row {
    int caret;
    uint16_t key;
    String text;
  };
  // Each deletion matches the word moves above. From 12, Ctrl+Left lands at 6, so " world" goes.
  // From 9 it also lands at 6, taking " wo". From 1, Ctrl+Right lands at 6, taking "hello", and
  // from 6 it reaches 12. At 1, Backspace has nothing to take.
  const Row rows[] = {
      // What Ctrl+Shift+Left or Right would select goes.
      {12, vcl::VK_BACK, u"hello"},      {9, vcl::VK_BACK, u"hellorld"},
      {1, vcl::VK_DELETE, u" world"},    {6, vcl::VK_DELETE, u"hello"},
      {1, vcl::VK_BACK, u"hello world"},
  };
  for (const Row& row : rows) {
    Start(u"hello world", row.caret);
    Key(row.key, false, true);
    EXPECT_EQ(edit_->Text(), row.text) << row.caret;
    // Only rows that changed the text are checked for one undo record and undone.
    if (row.text != u"hello world") {
      EXPECT_EQ(edit_->UndoBuffer().size(), 1u);
      Key('Z', false, true);
      EXPECT_EQ(edit_->Text(), u"hello world");
    }
  }
}

TEST_F(EditEngineTest, ClustersMoveAndDeleteWhole) {
  // The clusters span 2, 2, 4 and 8 UTF-16 units. They are a letter with a combining accent, one
  // surrogate pair, two regional indicators, and three pairs joined by two zero-width joiners.
  const String accented = u"e\u0301";
  const String emoji = u"\U0001F600";
  const String flag = u"\U0001F1EB\U0001F1F7";
  const String family = u"\U0001F469\u200D\U0001F469\u200D\U0001F467";
  for (const String& cluster : {accented, emoji, flag, family}) {
    SCOPED_TRACE(vcl::StringToUtf8(cluster));
    // n counts code units, so 2 + n is the position just after the cluster in "a" + cluster + "b".
    const int n = static_cast<int>(cluster.size());
    const String text = u"a" + cluster + u"b";
    Start(text, 2);
    Key(vcl::VK_RIGHT);
    EXPECT_EQ(edit_->CurrentChar(), 2 + n);
    Key(vcl::VK_LEFT);
    EXPECT_EQ(edit_->CurrentChar(), 2);
    // Shift+Right selects the cluster whole.
    Key(vcl::VK_RIGHT, true);
    EXPECT_EQ(edit_->SelText(), cluster);
    edit_->SetSelection(2 + n, 0);
    // Backspace after the cluster takes all n units in one record, which Ctrl+Z restores.
    Key(vcl::VK_BACK);
    EXPECT_EQ(edit_->Text(), u"ab");
    Key('Z', false, true);
    EXPECT_EQ(edit_->Text(), text);
    edit_->SetSelection(2, 0);
    Key(vcl::VK_DELETE);
    EXPECT_EQ(edit_->Text(), u"ab");
    // A click anywhere on the cluster lands on one of its edges.
    Start(text, 1);
    // XOf gives the x of a caret position, so the loop covers every pixel across the cluster.
    const int left = XOf(2), right = XOf(2 + n);
    for (int x = left; x < right; ++x) {
      ClickAt(x);
      const int caret = edit_->CurrentChar();
      EXPECT_TRUE(caret == 2 || caret == 2 + n) << "x " << x << " caret " << caret;
      vcl::testing::UiTest::clock_.Advance(1000);  // no double click
    }
  }
}

TEST_F(EditEngineTest, SurrogateHalvesWaitForEachOther) {
  Start(u"", 1);
  // The emoji is typed as two character messages, which make one insertion and one undo record.
  Type(u"\U0001F600");  // two character messages
  EXPECT_EQ(edit_->Text(), u"\U0001F600");
  EXPECT_EQ(edit_->UndoBuffer().size(), 1u);
  Input().Char(0xD83D);  // a first half that gets no second
  Input().Char(u'a');
  Input().Char(0xDE00);  // a second half on its own
  // The lone first half is dropped when 'a' comes instead of its partner, and the lone second half
  // is dropped too.
  Pump();
  EXPECT_EQ(edit_->Text(), u"\U0001F600a");
  // Control characters are no text.
  Type(String(u"\x01\x1b\x7f", 3));
  // The 0x01, Escape and Delete characters insert nothing. The String is built with an explicit
  // length of 3.
  EXPECT_EQ(edit_->Text(), u"\U0001F600a");
}

TEST_F(EditEngineTest, PastedTextIsOneLineOfCharacters) {
  struct Row {
    String clipboard, text;
  };
  // NUL, Escape and Tab are taken out; the explicit length of 7 keeps the NUL in the string. A CR,
  // LF or CR LF ends the text, so only the first line goes in, and "\rnothing" inserts nothing.
  // Lone surrogates drop out, while a full pair stays.
  const Row rows[] = {
      {String(u"a\0b\x1b"
              u"c\td",
              7),
       u"abcd"},
      {u"first\r\nsecond", u"first"},
      {u"one\ntwo", u"one"},
      {u"\rnothing", u""},
      {String(u"x\xD800y\xDC00z", 5), u"xyz"},
      {u"\U0001F600!", u"\U0001F600!"},
  };
  for (const Row& row : rows) {
    Start(u"", 1);
    vcl::Clipboard()->SetAsText(row.clipboard);
    Key('V', false, true);
    EXPECT_EQ(edit_->Text(), row.text);
  }
  // Shift+Insert pastes too, and a megabyte line goes in whole and undoes in one step.
  const String line(1 << 20, u'm');
  vcl::Clipboard()->SetAsText(line);
  Start(u"", 1);
  // Shift+Insert pastes the 1 << 20 = 1048576 characters, and the caret ends after them at
  // 1048577.
  Key(vcl::VK_INSERT, true);
  EXPECT_EQ(edit_->GetLength(), 1 << 20);
  EXPECT_EQ(edit_->CurrentChar(), (1 << 20) + 1);
  // The caret's x stays inside the text rectangle, so the view scrolled to the end of the long
  // line.
  const int caretX = vcl::GetCaretPos().X;
  EXPECT_GE(caretX, edit_->TextRect().Left);
  EXPECT_LE(caretX, edit_->TextRect().Right);
  Key('Z', false, true);
  EXPECT_EQ(edit_->Text(), u"");
}

TEST_F(EditEngineTest, ClipboardKeys) {
  Start(u"hello world", 1);
  // Positions 7 to 11 select "world".
  edit_->SetSelection(7, 5);
  Key('C', false, true);
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"world");
  Key('X', false, true);
  EXPECT_EQ(edit_->Text(), u"hello ");
  Key(vcl::VK_HOME);
  Key('V', false, true);
  // Home then Ctrl+V puts "world" in front.
  EXPECT_EQ(edit_->Text(), u"worldhello ");
  Key('A', false, true);
  // Ctrl+A selects all eleven characters.
  EXPECT_EQ(Sel(), "1+11");
  Key(vcl::VK_INSERT, false, true);  // Ctrl+Insert copies
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"worldhello ");
  Key(vcl::VK_DELETE, true);  // Shift+Delete cuts
  EXPECT_EQ(edit_->Text(), u"");
  // Without the options the keys do nothing.
  edit_->SetOptions({});
  Start(u"abc", 1);
  edit_->SelectAll();
  vcl::Clipboard()->SetAsText(u"kept");
  Key('C', false, true);
  Key('X', false, true);
  Key('V', false, true);
  // With no options, Ctrl+C, Ctrl+X and Ctrl+V change neither the clipboard nor the text.
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"kept");
  EXPECT_EQ(edit_->Text(), u"abc");
}

TEST_F(EditEngineTest, APasswordNeverLeavesItsField) {
  Start(u"secret", 1);
  edit_->SetPasswordChar(u'*');
  edit_->SelectAll();
  vcl::Clipboard()->SetAsText(u"kept");
  vcl::Clipboard()->SetPrimaryText(u"primary");
  // Every copying route is tried on the selected password: Ctrl+C, the cut key, Ctrl+Insert and
  // WM_COPY.
  Key('C', false, true);
  Key('X', false, true);
  Key(vcl::VK_INSERT, false, true);
  edit_->Perform(vcl::WM_COPY, 0, 0);
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"kept");
  // The primary selection is untouched too, even though all the text was selected.
  EXPECT_EQ(vcl::Clipboard()->PrimaryText(), u"primary");
  EXPECT_EQ(edit_->Text(), u"secret");
  // The Cut and Copy entries of the default menu are disabled; the other entries are not checked
  // here.
  vcl::TPopupMenu* menu = edit_->BuildDefaultMenu();
  for (int i = 0; i < menu->Items()->Count(); ++i) {
    const vcl::TMenuItem* item = menu->Items()->Items(i);
    if (item->Caption() == u"&Cut" || item->Caption() == u"&Copy") {
      EXPECT_FALSE(item->Enabled());
    }
  }
  // It shows and measures one password character per character.
  EXPECT_EQ(edit_->Layout().Text(), u"******");
  // The layout measures six password characters at kCharWidth each.
  EXPECT_EQ(edit_->Layout().TextWidth(), 6 * kCharWidth);
}

TEST_F(EditEngineTest, TheSelectionIsOfferedAsPrimaryAndAMiddleClickPastesIt) {
  Start(u"alpha beta", 1);
  // Selecting with Shift offers "al" as the primary selection without any explicit copy.
  Key(vcl::VK_RIGHT, true);
  Key(vcl::VK_RIGHT, true);
  EXPECT_EQ(vcl::Clipboard()->PrimaryText(), u"al");
  vcl::Clipboard()->SetPrimaryText(u"[p]");
  // A middle click at position 7, before "beta", inserts the primary text there and leaves the
  // caret after it, at 10.
  ClickAt(XOf(7), vcl::TPointerButton::Middle);
  EXPECT_EQ(edit_->Text(), u"alpha [p]beta");
  EXPECT_EQ(edit_->CurrentChar(), 10);
  edit_->SetReadOnly(true);
  // While read-only, a middle click inserts nothing.
  ClickAt(XOf(1), vcl::TPointerButton::Middle);
  EXPECT_EQ(edit_->Text(), u"alpha [p]beta");
}

TEST_F(EditEngineTest, SearchAsksBeforeGoingRound) {
  // Caret 12 stands after the second "one" in "one two one two".
  Start(u"one two one two", 12);
  std::vector<std::string> asked;
  int answer = vcl::mrNo;
  // The handler records the caption and text of each question and returns the answer the test has
  // set.
  edit_->OnAsk = [&](const String& text, const String& caption, bool) {
    asked.push_back(vcl::StringToUtf8(caption + u": " + text));
    return answer;
  };
  // With the case flag false, "ONE" matches. Searching up from 12 finds the second "one" at 9.
  EXPECT_TRUE(edit_->Search(u"ONE", stCursor, false, false, sdUp));
  EXPECT_EQ(edit_->FoundAtPos(), 9);
  // Case-sensitive and downward from the caret, there is no later "one", so the edit asks whether
  // to restart from the top. The answer No makes the search fail.
  EXPECT_FALSE(edit_->Search(u"one", stCursor, true, false, sdDown));
  EXPECT_EQ(asked, std::vector<std::string>{"Search: At bottom ... restart from top?"});
  answer = vcl::mrYes;
  // Yes goes round, finds the first "one" at 1 and selects it.
  EXPECT_TRUE(edit_->Search(u"one", stCursor, true, false, sdDown));
  EXPECT_EQ(edit_->FoundAtPos(), 1);
  EXPECT_EQ(edit_->SelText(), u"one");
  edit_->SetAskForLoop(false);
  asked.clear();
  // With AskForLoop off, a failing search asks nothing.
  EXPECT_FALSE(edit_->Search(u"zzz", stTop, false, false, sdDown));
  EXPECT_TRUE(asked.empty());
  // An empty search string finds nothing; whole words need delimiters around them.
  EXPECT_FALSE(edit_->Search(u"", stTop, false, false, sdDown));
  Start(u"stone one", 1);
  // As a whole word, "one" inside "stone" is skipped, and the match is at 7.
  EXPECT_TRUE(edit_->Search(u"one", stTop, false, true, sdDown));
  EXPECT_EQ(edit_->FoundAtPos(), 7);
}

TEST_F(EditEngineTest, ReplaceAllGoesRoundAtMostOnce) {
  std::vector<int> answers;
  // Answers are handed out in the test's order. Once they run out, each question gets Yes.
  edit_->OnAsk = [&](const String&, const String&, bool) {
    const int a = answers.empty() ? vcl::mrYes : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return a;
  };
  // From caret 3 downward, the second and third a are replaced. The search then goes round, since
  // any question gets Yes here, and the first a is replaced. The new "aa" texts are not matched
  // again, so the replacing ends.
  Start(u"a-a-a", 3);
  EXPECT_TRUE(edit_->SearchAndReplace(u"a", u"aa", true, false, stCursor, true, false, sdDown));
  EXPECT_EQ(edit_->Text(), u"aa-aa-aa");
  Start(u"a-a-a", 5);
  // Upward from 5, the same three replacements give the same text.
  EXPECT_TRUE(edit_->SearchAndReplace(u"a", u"aa", true, false, stCursor, true, false, sdUp));
  EXPECT_EQ(edit_->Text(), u"aa-aa-aa");
  // Prompting: without replace-all one question decides; All replaces this match and the rest.
  struct Row {
    bool replaceAll;
    std::vector<int> answers;
    bool result;
    String text;
  };
  // Traced on "x x x x" with prompting. Without replace-all, Yes replaces only the first x, No
  // replaces none and fails, and All replaces every x. With replace-all, each x gets its own
  // answer; after No then All, the first x stays and the rest are replaced.
  const Row rows[] = {
      {false, {vcl::mrYes}, true, u"y x x x"},
      {false, {vcl::mrNo}, false, u"x x x x"},
      {false, {vcl::mrAll}, true, u"y y y y"},
      {true, {vcl::mrYes, vcl::mrNo, vcl::mrYes, vcl::mrNo}, true, u"y x y x"},
      {true, {vcl::mrNo, vcl::mrAll}, true, u"x y y y"},
  };
  for (const Row& row : rows) {
    Start(u"x x x x", 1);
    answers = row.answers;
    EXPECT_EQ(edit_->SearchAndReplace(u"x", u"y", row.replaceAll, true, stTop, true, false, sdDown),
              row.result);
    EXPECT_EQ(edit_->Text(), row.text);
  }
  Start(u"x x", 1);
  answers = {vcl::mrCancel};
  // Cancel on the first question stops everything, and the result is false.
  EXPECT_FALSE(edit_->SearchAndReplace(u"x", u"y", true, true, stTop, true, false, sdDown));
  EXPECT_EQ(edit_->Text(), u"x x");
  // An empty search string replaces nothing.
  EXPECT_FALSE(edit_->SearchAndReplace(u"", u"y", true, false, stTop, true, false, sdDown));
}

TEST_F(EditEngineTest, RangeOperationsClampTheirPositions) {
  Start(u"hello", 2);
  // Copy takes a start and a count and clamps both. -5 becomes 1, the count stops at the end, and
  // a start past the end gives empty text.
  EXPECT_EQ(edit_->Copy(-5, 100), u"hello");
  EXPECT_EQ(edit_->Copy(4, 100), u"lo");
  EXPECT_EQ(edit_->Copy(50, 2), u"");
  // An insert past the end appends.
  edit_->Insert(100, u"!");
  EXPECT_EQ(edit_->Text(), u"hello!");
  edit_->Upper(-3, 5);  // of positions -3 to 1 only the first is in the text
  EXPECT_EQ(edit_->Text(), u"Hello!");
  // Positions 2 and 3 become upper case.
  edit_->Upper(2, 2);
  EXPECT_EQ(edit_->Text(), u"HELlo!");
  edit_->Lower(1, 1000);
  EXPECT_EQ(edit_->Text(), u"hello!");
  edit_->SetSelection(2, 2);
  // Replace leaves the selection 2+2 as it was.
  edit_->Replace(1, 1, u"J");
  EXPECT_EQ(edit_->Text(), u"Jello!");
  EXPECT_EQ(Sel(), "2+2");  // the selection is given back
  // From position 6 only the "!" exists, so Cut returns it.
  EXPECT_EQ(edit_->Cut(6, 9), u"!");
  edit_->Add(u" world");
  EXPECT_EQ(edit_->Text(), u"Jello world");
  edit_->Clear();
  EXPECT_EQ(edit_->Text(), u"");
  edit_->Undo();  // Clear is an ordinary deletion
  EXPECT_EQ(edit_->Text(), u"Jello world");
  // -4 clamps to 1, and 99 clamps to the remaining eleven characters.
  edit_->SetSelection(-4, 99);
  EXPECT_EQ(Sel(), "1+11");
}

TEST_F(EditEngineTest, EditMessagesUseZeroBasedClampedPositions) {
  Start(u"hello", 1);
  // WM_GETTEXTLENGTH gives 5 for "hello".
  EXPECT_EQ(edit_->Perform(vcl::WM_GETTEXTLENGTH, 0, 0), 5);
  // Zero-based 1 to 3 covers the e and the l, which are 1-based positions 2 and 3.
  edit_->Perform(vcl::EM_SETSEL, 1, 3);
  EXPECT_EQ(edit_->SelText(), u"el");
  int start = -1, end = -1;
  // EM_GETSEL fills both pointers and returns the start in the low 16 bits and the end in the high
  // bits: 1 | 3 << 16.
  const auto packed = edit_->Perform(vcl::EM_GETSEL, reinterpret_cast<vcl::WPARAM>(&start),
                                     reinterpret_cast<vcl::LPARAM>(&end));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  EXPECT_EQ(packed, 1 | (3 << 16));
  // Both values past the end clamp to the end, leaving the caret at 1-based 6.
  edit_->Perform(vcl::EM_SETSEL, 100, 200);
  EXPECT_EQ(Sel(), "6+0");
  // -40 clamps to 0.
  edit_->Perform(vcl::EM_SETSEL, static_cast<vcl::WPARAM>(-40), 2);
  EXPECT_EQ(Sel(), "1+2");
  // An end of -1 means the end of the text, so all five characters are selected.
  edit_->Perform(vcl::EM_SETSEL, 0, -1);
  EXPECT_EQ(Sel(), "1+5");
  // A huge start clamps to the end, leaving an empty selection.
  edit_->Perform(vcl::EM_SETSEL, 0x7FFFFFFF, 0);
  EXPECT_EQ(edit_->SelLength(), 0);
  // Replacing the selection without undo empties both stacks.
  edit_->Perform(vcl::EM_SETSEL, 0, 1);
  const String j = u"J", broken = u"!\r\nno";
  // wParam 1 makes the replacement undoable: "h" becomes "J" and EM_CANUNDO gives 1.
  edit_->Perform(vcl::EM_REPLACESEL, 1, reinterpret_cast<vcl::LPARAM>(&j));
  EXPECT_EQ(edit_->Perform(vcl::EM_CANUNDO, 0, 0), 1);
  // wParam 0 replaces without undo. Only "!", the text before the line break, goes in, at the
  // caret after the J.
  edit_->Perform(vcl::EM_REPLACESEL, 0, reinterpret_cast<vcl::LPARAM>(&broken));
  EXPECT_EQ(edit_->Text(), u"J!ello");
  EXPECT_EQ(edit_->Perform(vcl::EM_CANUNDO, 0, 0), 0);
  EXPECT_EQ(edit_->Perform(vcl::EM_GETLINECOUNT, 0, 0), 1);
  EXPECT_EQ(edit_->Perform(vcl::EM_GETMODIFY, 0, 0), 1);
  edit_->Perform(vcl::EM_SETMODIFY, 0, 0);
  EXPECT_FALSE(edit_->Modified());
  edit_->Perform(vcl::EM_LIMITTEXT, 7, 0);
  EXPECT_EQ(edit_->Perform(vcl::EM_GETLIMITTEXT, 0, 0), 7);
  // The line arrives whole in a string; a line past the first gives nothing.
  String line = u"stale";
  // EM_GETLINE writes the line into the String, replacing "stale", and returns its length, 6.
  EXPECT_EQ(edit_->Perform(vcl::EM_GETLINE, 0, reinterpret_cast<vcl::LPARAM>(&line)), 6);
  EXPECT_EQ(line, u"J!ello");
  EXPECT_EQ(edit_->Perform(vcl::EM_GETLINE, 1, reinterpret_cast<vcl::LPARAM>(&line)), 0);
  // A zero-based position past the end gives -1.
  EXPECT_EQ(edit_->Perform(vcl::EM_POSFROMCHAR, 99, 0), -1);
  const auto p = edit_->Perform(vcl::EM_POSFROMCHAR, 2, 0);
  // Zero-based 2 is 1-based 3, hence XOf(3).
  EXPECT_EQ(vcl::LParamToPoint(p).X, XOf(3));
  EXPECT_EQ(edit_->Perform(vcl::EM_CHARFROMPOS, 0, vcl::PointToLParam({XOf(3), 5})), 2);
  // EM_SETREADONLY returns 1 and sets ReadOnly.
  EXPECT_EQ(edit_->Perform(vcl::EM_SETREADONLY, 1, 0), 1);
  EXPECT_TRUE(edit_->ReadOnly());
  edit_->Perform(vcl::EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_FALSE(edit_->CanUndo());
  // WM_SETTEXT takes the text through a char16_t pointer.
  edit_->Perform(vcl::WM_SETTEXT, 0, reinterpret_cast<vcl::LPARAM>(u"new"));
  EXPECT_EQ(edit_->Text(), u"new");
}

// An edit that writes every inserted text twice.
class TDoublingEdit : public TZKTEdit {
 public:
  using TZKTEdit::TZKTEdit;

 protected:
  // Doubles every inserted text before it goes in. AdjustInsertText also receives the insert
  // position, which is unused here, and may change value.
  void AdjustInsertText(int, String& value) override { value += value; }
};

TEST_F(EditEngineTest, TheUndoRecordHoldsTheAdjustedText) {
  auto* edit = new TDoublingEdit(form_);
  edit->SetParent(form_);
  edit->SetFocus();
  Pump();
  Type(u"ab");
  EXPECT_EQ(edit->Text(), u"aabb");
  ASSERT_EQ(edit->UndoBuffer().size(), 2u);
  // The record holds the doubled "bb", with length 2.
  EXPECT_EQ(edit->UndoBuffer().back().newText, u"bb");
  EXPECT_EQ(edit->UndoBuffer().back().newlength, 2);
  edit->Undo();
  EXPECT_EQ(edit->Text(), u"aa");
  edit->Redo();  // the replay puts back what went in, not adjusted again
  EXPECT_EQ(edit->Text(), u"aabb");
  edit->Undo();
  edit->Undo();
  EXPECT_EQ(edit->Text(), u"");
}

// A layout that keeps claiming the view moved.
class TRestlessEdit : public TZKTEdit {
 public:
  using TZKTEdit::TZKTEdit;
  // Counts CaretPoint calls so the test can see how long the query loop ran.
  int Queries = 0;

 protected:
  // The base result is kept, but scrolled and redraw are always set, so the view never reports
  // itself settled.
  void CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) override {
    ++Queries;
    TZKTEdit::CaretPoint(x, y, scrolled, redraw);
    scrolled = true;
    redraw = true;
  }
};

TEST_F(EditEngineTest, TheCaretQueryEndsEvenWhenTheViewNeverSettles) {
  auto* edit = new TRestlessEdit(form_);
  edit->SetParent(form_);
  edit->SetFocus();
  Pump();
  edit->Queries = 0;
  edit->SetText(u"abc");
  EXPECT_GT(edit->Queries, 0);
  // Setting text queries the caret at least once and at most four times, however often the view
  // claims it moved.
  EXPECT_LE(edit->Queries, 4);
}

TEST_F(EditEngineTest, ARightClickOpensTheDefaultMenuWhoseEntriesWork) {
  Start(u"abc", 4);
  vcl::Clipboard()->SetAsText(u"zz");
  // The menu waits for the user: the letter of an entry picks it.
  const vcl::TPoint p = Screen(XOf(2));
  Input().Click(p.X, p.Y, vcl::TPointerButton::Right);
  Input().Type('P', u'p');
  Pump();
  EXPECT_EQ(edit_->Text(), u"abczz");
  EXPECT_EQ(edit_->CurrentChar(), 6);  // a right click leaves the caret where it was
  Input().Click(p.X, p.Y, vcl::TPointerButton::Right);
  // 'u' picks Undo, taking the paste back.
  Input().Type('U', u'u');
  Pump();
  EXPECT_EQ(edit_->Text(), u"abc");
  // With a menu of its own, or the default one suppressed, no default menu is built.
  edit_->SetOptions(kDefaultEditOptions + TZKTEditOptions{eoSuppressDefaultMenu});
  Input().Click(p.X, p.Y, vcl::TPointerButton::Right);
  Pump();
  // With eoSuppressDefaultMenu, the right click changes nothing.
  EXPECT_EQ(edit_->Text(), u"abc");
}

TEST_F(EditEngineTest, TheMenuKeyAsksForTheContextMenuAtTheCaret) {
  Start(u"abcdef", 4);
  vcl::TPoint asked{-1, -1};
  edit_->OnContextPopup = [&](vcl::TObject*, vcl::TPoint at, bool& handled) {
    asked = at;
    handled = true;
  };
  // The Menu key calls OnContextPopup at the caret's x, XOf(4). Setting handled to true keeps any
  // menu from opening.
  Key(vcl::VK_APPS);
  EXPECT_EQ(asked.X, XOf(4));
}

TEST_F(EditEngineTest, TheDefaultMenuFollowsTheState) {
  Start(u"abc", 1);
  vcl::Clipboard()->SetAsText(u"x");
  const auto states = [&] {
    // Lists each entry's caption followed by + for enabled or - for disabled, skipping "-"
    // separators.
    std::string out;
    vcl::TPopupMenu* menu = edit_->BuildDefaultMenu();
    for (int i = 0; i < menu->Items()->Count(); ++i) {
      const vcl::TMenuItem* item = menu->Items()->Items(i);
      if (item->Caption() == u"-") continue;
      out += vcl::StringToUtf8(item->Caption()) + (item->Enabled() ? "+ " : "- ");
    }
    return out;
  };
  // Nothing is selected and nothing has been typed yet, so only Paste (the clipboard holds "x")
  // and Select all are enabled.
  EXPECT_EQ(states(), "&Undo- &Cut- &Copy- &Paste+ &Delete- Select all+ ");
  edit_->SetSelection(1, 2);
  // Typing over the selection makes an undo step; selecting all then enables every entry.
  Type(u"z");
  edit_->SelectAll();
  EXPECT_EQ(states(), "&Undo+ &Cut+ &Copy+ &Paste+ &Delete+ Select all+ ");
  // With only eoAllowCopy, the Cut and Paste entries are left out of the menu.
  edit_->SetOptions({eoAllowCopy});
  EXPECT_EQ(states(), "&Undo+ &Copy+ &Delete+ Select all+ ");
}

TEST_F(EditEngineTest, CompletionProposesTheRestAndLearnsNewEntries) {
  auto* list = new TZKTStringList(form_);
  auto* item = new TZKTStringListItem(list);
  item->SetParentComponent(list);
  item->Items()->Add(u"apple");
  item->Items()->Add(u"Apricot");
  auto* complete = new TZKTEditAutoComplete(form_);
  complete->SetStringList(list);
  complete->SetCaseSensitive(false);
  // With this setting, the plain Return pressed below adds unknown text to the list.
  complete->SetAddUnknownOn({aaControlReturn});
  edit_->SetAutoComplete(complete);
  Start(u"", 1);
  // "a" matches "apple". The text becomes "apple", the proposed tail "pple" is selected from 2
  // with length 4, and the caret stays at 2, after the typed a.
  Type(u"a");
  EXPECT_EQ(edit_->Text(), u"apple");
  EXPECT_EQ(Sel(), "2+4");
  EXPECT_EQ(edit_->CurrentChar(), 2);
  Type(u"p");
  // "apr" matches "Apricot" regardless of case, and the entry's own case replaces the typed
  // letters. "icot", from position 4, is the proposed tail.
  Type(u"r");
  EXPECT_EQ(edit_->Text(), u"Apricot");
  EXPECT_EQ(Sel(), "4+4");
  // Backspace takes the proposed tail with the character before it.
  Key(vcl::VK_BACK);
  EXPECT_EQ(edit_->Text(), u"Ap");
  // "Apx" matches no entry, so Return adds it as the third string.
  Type(u"x");
  EXPECT_EQ(edit_->Text(), u"Apx");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(item->Items()->Count(), 3);
  EXPECT_EQ(item->Items()->Strings(2), u"Apx");
  // OnAdd may refuse.
  complete->OnAdd = [](vcl::TObject*, vcl::TObject*, bool&, bool& accept, String&) {
    accept = false;
  };
  // OnAdd refuses "Apxy", so the count stays 3.
  Type(u"y");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(item->Items()->Count(), 3);
}

TEST_F(EditEngineTest, TheCompletionListOffersTheMatchesAndPicksOne) {
  auto* list = new TZKTStringList(form_);
  auto* item = new TZKTStringListItem(list);
  item->SetParentComponent(list);
  for (const char16_t* name : {u"Bergen", u"Berlin", u"Bern", u"Bonn"}) item->Items()->Add(name);
  auto* complete = new TZKTEditAutoComplete(form_);
  complete->SetStringList(list);
  // amPopup shows the matches in a list instead of completing inside the text.
  complete->SetMode({amPopup});
  String selected;
  complete->OnSelect = [&](vcl::TObject*, vcl::TObject*, const String& text) { selected = text; };
  edit_->SetAutoComplete(complete);
  Start(u"", 1);
  Type(u"Ber");
  TZKTEditCompletionList* shown = edit_->CompletionList();
  ASSERT_NE(shown, nullptr);
  // "Ber" matches three of the four names, leaving out Bonn. In Text, each item ends with CR LF.
  EXPECT_EQ(shown->Items()->Text(), u"Bergen\r\nBerlin\r\nBern\r\n");
  EXPECT_EQ(edit_->Text(), u"Ber");  // the list proposes, the text stays as typed
  EXPECT_TRUE(edit_->Focused());
  // The list opens just below the edit, at its bottom edge in screen coordinates.
  EXPECT_EQ(shown->Top(), edit_->ClientToScreen({0, edit_->Height()}).Y);
  // The first Down marks Bergen and the second marks Berlin. Return takes it, fires OnSelect and
  // closes the list.
  Key(vcl::VK_DOWN);
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(edit_->Text(), u"Berlin");
  EXPECT_EQ(selected, u"Berlin");
  EXPECT_EQ(edit_->CompletionList(), nullptr);
  // Deleting narrows it again; no match or an empty text closes it.
  Key(vcl::VK_BACK);
  Key(vcl::VK_BACK);
  Key(vcl::VK_BACK);
  // Three Backspaces leave "Ber", which lists the three matches again.
  ASSERT_NE(edit_->CompletionList(), nullptr);
  EXPECT_EQ(edit_->CompletionList()->Items()->Count(), 3);
  // "Berx" matches nothing, so the list closes.
  Type(u"x");
  EXPECT_EQ(edit_->CompletionList(), nullptr);
  Start(u"", 1);
  Type(u"B");
  ASSERT_NE(edit_->CompletionList(), nullptr);
  // Escape closes the list.
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(edit_->CompletionList(), nullptr);
  // A click on an entry picks it and leaves the focus in the edit.
  Type(u"o");
  shown = edit_->CompletionList();
  ASSERT_NE(shown, nullptr);
  // The first item in the list for "Bo" is Bonn, and the click goes a few pixels inside its
  // rectangle.
  const vcl::TRect first = shown->ItemRect(0);
  const vcl::TPoint p = shown->ClientToScreen({first.Left + 5, (first.Top + first.Bottom) / 2});
  Input().Click(p.X, p.Y);
  Pump();
  EXPECT_EQ(edit_->Text(), u"Bonn");
  EXPECT_TRUE(edit_->Focused());
  EXPECT_EQ(edit_->CompletionList(), nullptr);
}

}  // namespace
}  // namespace zkt::testing
