// Committed input-method text reaches the focused control as character messages only, and a
// committed letter of any script reaches the accelerator it underlines. The virtual screen tells
// which window it presented and where.

#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

class HeadlessInputTest : public UiTest {};

TEST_F(HeadlessInputTest, CommittedTextArrivesAsOneCharacterMessagePerUnit) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* first = new TTestButton(form, form, Bounds(10, 10, 50, 20));
  auto* second = new TTestButton(form, form, Bounds(70, 10, 50, 20));
  second->SetFocus();
  std::vector<UINT> messages;
  String typed;
  for (TTestButton* button : {first, second})
    button->AddWindowHook([&, button](TMessage& m, const TWndMethod& next) {
      if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP || m.Msg == WM_CHAR) {
        messages.push_back(m.Msg);
        if (m.Msg == WM_CHAR && button == second) typed += static_cast<char16_t>(m.WParam);
      }
      next(m);
    });
  // é and 中 are one UTF-16 unit each and the emoji is two surrogates, so four character messages
  // are due.
  Input().CommitText(u"\u00E9\U0001F600\u4E2D");
  // Empty committed text must post nothing.
  Input().CommitText(u"");
  Pump();
  EXPECT_EQ(typed, u"\u00E9\U0001F600\u4E2D");
  // Exactly four WM_CHAR and no key messages, and since all four units reached the second button,
  // none went to the unfocused first.
  EXPECT_EQ(messages, std::vector<UINT>(4, WM_CHAR));
}

TEST_F(HeadlessInputTest, ACommittedLetterOfAnyScriptReachesItsAccelerator) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 100));
  auto* file = new TTestButton(form, form, Bounds(10, 10, 60, 20));
  auto* edit = new TTestButton(form, form, Bounds(80, 10, 60, 20));
  auto* greek = new TTestButton(form, form, Bounds(150, 10, 60, 20));
  file->SetCaption(u"&\u0424\u0430\u0439\u043b");  // "&Файл"
  edit->SetCaption(u"&\u00c9dition");
  greek->SetCaption(u"&\u03a9");
  // Each committed lower-case letter must match the upper-case letter its caption underlines, in
  // Cyrillic, Latin and Greek alike.
  Input().CommitText(u"\u0444\u00e9\u03c9");  // ф, é, ω in lower case
  Pump();
  EXPECT_EQ(file->Clicks, 1);
  EXPECT_EQ(edit->Clicks, 1);
  EXPECT_EQ(greek->Clicks, 1);
}

TEST_F(HeadlessInputTest, EachPresentIsHeardWithItsWindowAndArea) {
  std::vector<std::pair<HWND, TRect>> presented;
  session_.Backend().OnPresent = [&](TWindow& topLevel, const TRect& area) {
    presented.emplace_back(topLevel.Handle(), area);
  };
  TForm* first = ShowForm(Bounds(0, 0, 200, 100));
  TForm* second = ShowForm(Bounds(300, 0, 120, 80));
  // Taken after both forms were shown, so only the repaint of the second form counts.
  const int before = session_.Backend().PresentCount();
  second->Invalidate();
  Pump();
  session_.Backend().OnPresent = nullptr;
  // One present for each form shown, then one more for the invalidated second form.
  ASSERT_EQ(presented.size(), 3u);
  EXPECT_EQ(presented[0], std::make_pair(first->Handle(), Rect(0, 0, 200, 100)));
  // The area is in the window's own coordinates: the second form at x = 300 is presented from (0,
  // 0).
  EXPECT_EQ(presented[1], std::make_pair(second->Handle(), Rect(0, 0, 120, 80)));
  EXPECT_EQ(presented[2].first, second->Handle());
  EXPECT_EQ(session_.Backend().PresentCount(), before + 1);
}

}  // namespace
}  // namespace vcl::testing
