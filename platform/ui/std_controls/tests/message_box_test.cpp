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
  int RunBox(const std::function<void(TForm&)>& press) {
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
    return MessageBox(u"\"Panoshow\" was already started...", u"Panoshow",
                      MB_OK | MB_ICONINFORMATION);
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

}  // namespace
}  // namespace vcl::testing
