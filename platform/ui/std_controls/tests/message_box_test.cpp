// The message box through real input: it waits until Enter, Escape or a click on OK closes it,
// and shows its title, text and icon.

#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_system.h"

namespace vcl::testing {
namespace {

class MessageBoxTest : public UiTest {
 protected:
  // Runs the box; `press` acts on it once it is up.
  int RunBox(const std::function<void(TForm&)>& press,
             uint32_t flags = MB_OK | MB_ICONINFORMATION) {
    TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.OnTimer = [&](TObject*) {
      timer.SetEnabled(false);
      TForm* box = dynamic_cast<TForm*>(Screen->ActiveForm());
      ASSERT_NE(box, nullptr);
      seen_caption_ = box->Caption();
      press(*box);
    };
    session_.Backend().OnWait = [this](int) { clock_.Advance(10); };
    return MessageBox(u"\"Panoshow\" was already started...", u"Panoshow", flags);
  }

  // Clicks the box's button with this caption.
  void ClickButton(TForm& box, StringView caption) {
    for (int i = 0; i < box.ControlCount(); ++i) {
      const TControl* button = box.Controls(i);
      if (button->Caption() != caption) continue;
      const TPoint centre = button->ClientToScreen({button->Width() / 2, button->Height() / 2});
      Input().Click(centre.X, centre.Y);
      return;
    }
    ADD_FAILURE() << "no button " << StringToUtf8(caption);
  }

  std::vector<String> Captions(TForm& box) {
    std::vector<String> captions;
    for (int i = 0; i < box.ControlCount(); ++i) captions.push_back(box.Controls(i)->Caption());
    return captions;
  }

  String seen_caption_;
};

TEST_F(MessageBoxTest, EnterEscapeAndAClickOnOkCloseIt) {
  EXPECT_EQ(RunBox([this](TForm&) { Input().Key(VK_RETURN); }), IDOK);
  EXPECT_EQ(seen_caption_, u"Panoshow");
  EXPECT_EQ(RunBox([this](TForm&) { Input().Key(VK_ESCAPE); }), IDOK);
  EXPECT_EQ(RunBox([this](TForm& box) {
              const TControl* ok = box.Controls(0);
              const TPoint centre = ok->ClientToScreen({ok->Width() / 2, ok->Height() / 2});
              Input().Click(centre.X, centre.Y);
            }),
            IDOK);
}

TEST_F(MessageBoxTest, YesNoBoxesAnswerByClickLetterAndEscape) {
  std::vector<String> captions;
  EXPECT_EQ(RunBox(
                [&](TForm& box) {
                  captions = Captions(box);
                  ClickButton(box, u"No");
                },
                MB_YESNO | MB_ICONQUESTION),
            IDNO);
  EXPECT_EQ(captions, (std::vector<String>{u"Yes", u"No"}));
  EXPECT_EQ(RunBox([&](TForm& box) { ClickButton(box, u"Yes"); }, MB_YESNO), IDYES);
  // Enter answers with the first button, which has the focus when the box opens.
  EXPECT_EQ(RunBox([&](TForm&) { Input().Key(VK_RETURN); }, MB_YESNO), IDYES);
  EXPECT_EQ(RunBox([&](TForm&) { Input().Key('N'); }, MB_YESNO), IDNO);
  // Without a Cancel button, Escape and closing answer No.
  EXPECT_EQ(RunBox([&](TForm&) { Input().Key(VK_ESCAPE); }, MB_YESNO), IDNO);
  EXPECT_EQ(RunBox([&](TForm& box) { box.Close(); }, MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, YesNoCancelAllBoxesOfferEveryAnswer) {
  std::vector<String> captions;
  EXPECT_EQ(RunBox(
                [&](TForm& box) {
                  captions = Captions(box);
                  ClickButton(box, u"All");
                },
                MB_YESNOCANCELALL | MB_ICONQUESTION),
            IDALL);
  EXPECT_EQ(captions, (std::vector<String>{u"Yes", u"No", u"Cancel", u"All"}));
  EXPECT_EQ(RunBox([&](TForm& box) { ClickButton(box, u"Cancel"); }, MB_YESNOCANCELALL), IDCANCEL);
  EXPECT_EQ(RunBox([&](TForm&) { Input().Key('A'); }, MB_YESNOCANCELALL), IDALL);
  EXPECT_EQ(RunBox([&](TForm&) { Input().Key('Y'); }, MB_YESNOCANCEL), IDYES);
  EXPECT_EQ(RunBox([&](TForm&) { Input().Key(VK_ESCAPE); }, MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(RunBox([&](TForm& box) { box.Close(); }, MB_YESNOCANCEL), IDCANCEL);
  // A letter of a button the box does not show answers nothing.
  EXPECT_EQ(RunBox(
                [&](TForm& box) {
                  Input().Key('A');
                  ClickButton(box, u"No");
                },
                MB_YESNOCANCEL),
            IDNO);
}

}  // namespace
}  // namespace vcl::testing
