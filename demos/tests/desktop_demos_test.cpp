// The desktop service pages on the virtual screen: the hot key page takes the chosen
// combination and counts its presses, the file drop page lists what passes its options, and
// the tray icon page, with no tray and no bus, says the icon waits.

#include "demos/system/desktop_demos.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "controls/zkt_check_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_panel.h"
#include "demos/tests/demo_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/menus/shortcut.h"
#include "platform/ui/messages.h"
#include "system/tests/scoped_environment.h"
#include "system/zkt_fm_drop.h"
#include "system/zkt_global_hot_key.h"
#include "system/zkt_tray_icon.h"

namespace {

using vcl::String;

// Uses the default screen of 1280 by 1024 with each demo shown at 20, 20, and adds an outright
// check box setter and an ink count taken from a screen capture.
class DesktopDemosTest : public panoshow::testing::DemoTest {
 protected:
  // Sets the box's state directly instead of clicking it, so two calls with true leave it checked,
  // where Tick would toggle it back.
  void Check(const vcl::TComponent& page, const String& box, bool checked) {
    Find<zkt::TZKTCheckBox>(page, box)->SetChecked(checked);
  }
  // How many dark (text) pixels the screen shows along a control's first line in the hundred
  // pixels right of x (client coordinates): none where the control clips its lines there.
  int InkRightOf(const vcl::TControl& control, int x) {
    // Pumping first lets pending paints reach the backend before the screen is captured.
    Pump();
    const std::unique_ptr<vcl::TBitmap> screen = session_.Backend().CaptureScreen();
    const vcl::TPoint at = control.ClientToScreen({0, 0});
    int found = 0;
    // Rows 4 to 15 of the client area, so at most 12 × 100 = 1200 pixels are counted.
    for (int y = 4; y < 16; ++y)
      for (int px = x; px < x + 100; ++px) {
        // ColorToRGB turns system colours into plain RGB before the channels are summed.
        const vcl::TColor c = vcl::ColorToRGB(screen->Canvas()->Pixel(at.X + px, at.Y + y));
        // Dark means a channel sum under 288, an average below 96: black (0, 0, 0) counts, while
        // mid grey (128, 128, 128) sums to 384 and does not.
        found += vcl::GetRValue(c) + vcl::GetGValue(c) + vcl::GetBValue(c) < 3 * 96;
      }
    return found;
  }
};

TEST_F(DesktopDemosTest, TheHotKeyPageCatchesTheChosenCombination) {
  auto* page = Show<TfrmTZKTGlobalHotKey>();
  // The page opens with Ctrl+Alt+K chosen, before Shift and F9 are added.
  EXPECT_EQ(page->ChosenText(), u"Ctrl+Alt+K");
  Check(*page, u"chkShift", true);
  // A click on the list's line names the key.
  const int row = page->keys->Items()->IndexOf(u"F9");
  const vcl::TPoint line = page->keys->ListBox()->ClientToScreen(
      {10, row * page->keys->ItemHeight() + page->keys->ItemHeight() / 2});
  session_.Input().Click(line.X, line.Y);
  Pump();
  EXPECT_EQ(Caption(*page, u"chosen"), u"Chosen: Ctrl+Shift+Alt+F9");
  // The button's handler is called directly, with no sender.
  page->btnTakeClick(nullptr);
  ASSERT_TRUE(page->hotKey->Active());

  // Function key codes run on from F1, so F1 + 8 is F9.
  constexpr uint16_t kF9 = vcl::VK_F1 + 8;
  vcl::THeadlessInput& input = session_.Input();
  for (int press = 0; press < 2; ++press) {
    // Modifiers go down in one order and come up in the reverse order, twice, so the hot key
    // should fire twice.
    for (const uint16_t key : {vcl::VK_CONTROL, vcl::VK_SHIFT, vcl::VK_MENU}) input.KeyDown(key);
    input.Key(kF9);
    for (const uint16_t key : {vcl::VK_MENU, vcl::VK_SHIFT, vcl::VK_CONTROL}) input.KeyUp(key);
    Pump();
  }
  EXPECT_EQ(Caption(*page, u"report"),
            u"Caught " + vcl::ShortCutToText(page->hotKey->HotKey()) + u": 2 times.");
  page->btnReleaseClick(nullptr);
  EXPECT_FALSE(page->hotKey->Active());
  EXPECT_EQ(Caption(*page, u"report"), u"No hot key is taken.");
}

TEST_F(DesktopDemosTest, TheDropPageListsTheFilesThatPass) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zkt-drop-page-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "album");
  // Each file gets one byte; the temporary stream closes it at the end of the statement.
  for (const char* name : {"beach.png", "notes.txt"}) std::ofstream(folder / name) << "x";
  const std::vector<std::string> dragged{(folder / "beach.png").string(),
                                         (folder / "notes.txt").string(),
                                         (folder / "album").string()};
  auto* page = Show<TfrmTZKTFMDrop>();
  auto* area = Find<zkt::TZKTSimplePanel>(*page, u"dropArea");
  const vcl::TPoint inside = area->ClientToScreen({40, 30});
  const struct {
    bool Folders, Pictures;
    int Listed;
  } cases[] = {{false, false, 2}, {true, false, 3}, {false, true, 1}};
  for (const auto& c : cases) {
    // Clearing first makes the count reflect this drop alone.
    page->files->Items()->Clear();
    Check(*page, u"chkFolders", c.Folders);
    Check(*page, u"chkPictures", c.Pictures);
    EXPECT_TRUE(page->drop->DeliverDrop(dragged, inside));
    EXPECT_EQ(page->files->Items()->Count(), c.Listed);
    EXPECT_EQ(
        Caption(*page, u"report"),
        vcl::IntToStr(c.Listed) + (c.Listed == 1 ? u" file" : u" files") + u" dropped at 40, 30.");
  }
  // After the last case only beach.png is left, listed by its full path.
  EXPECT_EQ(page->files->Items()->Strings(0), vcl::Utf8ToString(dragged[0]));
  // The whole path shows, not only its first column's worth.
  EXPECT_GT(InkRightOf(*page->files, 80), 0);
  std::filesystem::remove_all(folder);
}

TEST_F(DesktopDemosTest, TheTrayPageSaysTheIconWaitsWithoutATray) {
  // With the session bus disabled, the page can find no tray to host the icon.
  const zkt::testing::TScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  auto* page = Show<TfrmTZKTTrayIcon>();
  EXPECT_FALSE(page->tray->Visible());
  EXPECT_EQ(Caption(*page, u"host"), u"The icon is not shown.");
  Check(*page, u"chkVisible", true);
  // Visible turns true even though no tray exists; the page reports that the icon waits.
  EXPECT_TRUE(page->tray->Visible());
  EXPECT_EQ(Caption(*page, u"host"), u"No tray on this desktop: the icon waits for one.");
  Check(*page, u"chkAnimate", true);
  EXPECT_TRUE(page->tray->Animate());
  page->btnBalloonClick(nullptr);
  EXPECT_EQ(Caption(*page, u"report"), u"A balloon message was sent.");
  Check(*page, u"chkVisible", false);
  EXPECT_EQ(Caption(*page, u"host"), u"The icon is not shown.");
}

}  // namespace
