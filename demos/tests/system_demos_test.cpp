// The system demos, driven by real clicks and mouse moves on a virtual clock: the component
// follows its controls, the showcases show what the component does (watches timing laps,
// timers ticking, settings read back, hint windows painted still), and freeing a demo while it
// is busy (timers ticking, a hint showing, a message holding the mouse) leaves nothing behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/zkt_button_control.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_registry.h"
#include "demos/system/hint_demos.h"
#include "demos/system/system_demos.h"
#include "demos/system/timer_ini_demos.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/zkt_hint_windows.h"
#include "dialogs/zkt_hints.h"
#include "dialogs/zkt_message_hint.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/os/clock.h"
#include "platform/os/registry.h"
#include "platform/os/standard_folders.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"
#include "system/tests/ini_test_support.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_version_info.h"

namespace {

using vcl::TPoint;

// What is in place before the session starts and until it ends: the virtual clock its timers
// run on and a private folder for the registry store.
class SystemSetting {
 protected:
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
  vcl::testing::TempDir config_home_;
  zkt::testing::ScopedConfigHome scoped_config_{config_home_.Path()};
};

class SystemDemosTest : protected SystemSetting, public panoshow::testing::DemoTest {
 protected:
  // Room for the demos with their hints below and beside them.
  SystemDemosTest() : DemoTest({1600, 1200}, {100, 300}) {}

  // Lets time pass in steps of the timer pool's base period.
  void Run(int ms) {
    for (int done = 0; done < ms; done += 50) {
      clock_.Advance(50);
      Pump();
    }
  }
  // Rests the mouse on the middle of a control until the application shows its tooltip.
  vcl::THintWindow* Hover(const vcl::TComponent& root, const std::u16string& name) {
    session_.Input().MouseMove(5, 5);
    Pump();
    clock_.Advance(1000);
    Pump();
    auto* control = Find<vcl::TControl>(root, name);
    const TPoint at = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    session_.Input().MouseMove(at.X, at.Y);
    Pump();
    clock_.Advance(600);
    Pump();
    return vcl::Application->HintWindow();
  }
  static bool IsShaped(vcl::TWinControl& control) {
    return vcl::TWindowSystem::Current().Find(control.Handle())->Shape().has_value();
  }
  // How many pixels of a control, as the screen shows it, have colour.
  int PixelsOf(const vcl::TControl& control, vcl::TColor colour) {
    const std::unique_ptr<vcl::TBitmap> screen = session_.Backend().CaptureScreen();
    const vcl::TPoint at = control.ClientToScreen({0, 0});
    const vcl::TColor wanted = vcl::ColorToRGB(colour);
    int found = 0;
    for (int y = 0; y < control.Height(); ++y)
      for (int x = 0; x < control.Width(); ++x)
        if (vcl::ColorToRGB(screen->Canvas()->Pixel(at.X + x, at.Y + y)) == wanted) ++found;
    return found;
  }
  // The pixels of a control as the screen shows it, row by row.
  std::vector<vcl::TColor> Picture(const vcl::TControl& control) {
    const std::unique_ptr<vcl::TBitmap> screen = session_.Backend().CaptureScreen();
    const vcl::TPoint at = control.ClientToScreen({0, 0});
    std::vector<vcl::TColor> pixels;
    for (int y = 0; y < control.Height(); ++y)
      for (int x = 0; x < control.Width(); ++x)
        pixels.push_back(screen->Canvas()->Pixel(at.X + x, at.Y + y));
    return pixels;
  }
  static int VisibleTopLevels() {
    int visible = 0;
    for (const vcl::TWindow* window : vcl::TWindowSystem::Current().TopLevels())
      if (window->Visible()) ++visible;
    return visible;
  }
};

TEST_F(SystemDemosTest, TheDemosAreRealDemos) {
  for (const char16_t* name : {u"TfrmTZKTTimerPool", u"TfrmTZKTIniCtrl", u"TfrmTZKTHint",
                               u"TfrmTZKTShapeHint", u"TfrmTZKTMessageHint"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

TEST_F(SystemDemosTest, EachPoolTimerCountsAtItsOwnInterval) {
  auto* form = Show<TfrmTZKTTimerPool>();
  ASSERT_TRUE(form->pool->Active());
  EXPECT_EQ(form->pool->MinInterval(), 50);
  Run(1000);
  EXPECT_EQ(Caption(*form, u"count1"), u"10 ticks");  // every 100 ms
  EXPECT_EQ(Caption(*form, u"count2"), u"4 ticks");   // every 250 ms
  EXPECT_EQ(Caption(*form, u"count3"), u"1 tick");    // every second

  // A stopped timer keeps its last count while the others go on.
  Tick(*form, u"running2");
  EXPECT_FALSE(form->pool->GetTimer(2)->Enabled());
  EXPECT_EQ(Caption(*form, u"poolstate"),
            u"One platform timer every 50 ms serves 3 timers; 2 are running.");
  ClickItem(*form, u"interval1", 2);
  EXPECT_EQ(form->pool->GetTimer(1)->Interval(), 500);
  Run(1000);
  EXPECT_EQ(Caption(*form, u"count1"), u"2 ticks");
  EXPECT_EQ(Caption(*form, u"count2"), u"4 ticks");
  EXPECT_EQ(Caption(*form, u"count3"), u"2 ticks");

  Tick(*form, u"running2");
  EXPECT_EQ(Caption(*form, u"count2"), u"0 ticks");
  Run(250);
  EXPECT_EQ(Caption(*form, u"count2"), u"1 tick");

  // Freed while its timers run: later ticks find nothing to deliver to.
  Free();
  Run(500);
}

TEST_F(SystemDemosTest, TheTimerShowcaseFillsEachBarAtItsOwnRate) {
  auto* form = Show<TfrmTZKTTimerPool>();
  auto* fast = Find<vcl::TControl>(*form, u"bar1");  // every 50 ms
  auto* slow = Find<vcl::TControl>(*form, u"bar2");  // every 100 ms
  ASSERT_TRUE(fast && slow);
  const int full = fast->Parent()->Width() - 4;
  EXPECT_EQ(fast->Width(), 0);
  Run(1000);
  struct Row {
    const char16_t* Count;
    const char16_t* Shown;
  };
  for (const Row& row : {Row{u"sample1", u"20"}, Row{u"sample2", u"10"}, Row{u"sample3", u"2"},
                         Row{u"sample4", u"1"}, Row{u"sample5", u"0"}})
    EXPECT_EQ(Caption(*form, row.Count), row.Shown) << vcl::StringToUtf8(row.Count);
  EXPECT_EQ(fast->Width(), full);
  EXPECT_EQ(slow->Width(), full / 2);
  // A full bar starts again with the next tick.
  Run(50);
  EXPECT_EQ(fast->Width(), 0);
  Run(50);
  EXPECT_EQ(fast->Width(), full / 20);
}

TEST_F(SystemDemosTest, TheStopWatchShowcaseTimesLapsInItsOwnFormats) {
  auto* form = Show<TfrmTZKTStopWatch>();
  // The page's loading took no time on the virtual clock.
  EXPECT_EQ(Caption(*form, u"reading1"), u"Loaded in 0.0000 s");
  Run(5000);
  EXPECT_EQ(Caption(*form, u"reading2"), u"0.500 s");
  EXPECT_EQ(Caption(*form, u"reading3"), u"Lap: 2.5 seconds");
  EXPECT_EQ(Caption(*form, u"reading4"), u"5 s");

  // The live watch lists its runs, and the last run takes each format chosen after it.
  ClickButton(*form, u"btnStart");
  EXPECT_TRUE(form->watch->Active());
  Run(1500);
  ClickButton(*form, u"btnStop");
  EXPECT_EQ(Caption(*form, u"shown"), u"Elapsed: 1.50 s");
  ClickButton(*form, u"btnStop");  // not running: no second run
  auto* runs = Find<zkt::TZKTListBox>(*form, u"runs");
  ASSERT_EQ(runs->Items()->Count(), 1);
  EXPECT_EQ(runs->Items()->Strings(0), u"1\tElapsed: 1.50 s");
  ClickItem(*form, u"format", 1);
  EXPECT_EQ(Caption(*form, u"shown"), u"Took 1.50 seconds");
  ClickItem(*form, u"digits", 2);
  EXPECT_EQ(Caption(*form, u"shown"), u"Took 1.5000 seconds");
  ClickItem(*form, u"format", 2);
  ClickItem(*form, u"digits", 0);
  EXPECT_EQ(Caption(*form, u"shown"), u"2");
  Tick(*form, u"hourglass");
  EXPECT_TRUE(form->watch->WaitCursor());
  // A task timed by the watch joins the runs; the clock stood still while it ran.
  ClickButton(*form, u"btnTask");
  EXPECT_FALSE(form->watch->Active());
  ASSERT_EQ(runs->Items()->Count(), 2);
  EXPECT_EQ(runs->Items()->Strings(0), u"2\tSorting: 0");
  EXPECT_EQ(Caption(*form, u"shown"), u"0");
  Free();
  Run(1000);
}

TEST_F(SystemDemosTest, TheVersionDemoReadsTheChosenFileAndCleansUp) {
  auto* form = Show<TfrmTZKTVersionInfo>();
  const std::string written = form->WrittenFile();
  ASSERT_FALSE(written.empty());
  ASSERT_TRUE(std::filesystem::exists(written));
  ClickItem(*form, u"file", 1);
  EXPECT_EQ(Caption(*form, u"value8"), u"folder");
  EXPECT_EQ(Caption(*form, u"value1"), u"-");
  ClickItem(*form, u"file", 2);
  EXPECT_EQ(Caption(*form, u"value8"), u"a plain file");
  EXPECT_NE(Caption(*form, u"value7"), u"-");
  EXPECT_EQ(Caption(*form, u"path"), u"Read: " + vcl::Utf8ToString(written));
  ClickItem(*form, u"file", 0);
  EXPECT_EQ(form->info->RetrieveFilename(), u"");
  Free();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(written).parent_path()));
}

TEST_F(SystemDemosTest, IniValuesGoToEachStoreAndComeBack) {
  auto* form = Show<TfrmTZKTIniCtrl>();
  const std::filesystem::path folder =
      std::filesystem::path(vcl::StringToUtf8(form->ini->GetIniName())).parent_path();
  const std::string program_folder =
      std::filesystem::path(vcl::ExecutablePath()).parent_path().string();
  ASSERT_NE(folder.string(), program_folder);
  auto* stored = Find<zkt::TZKTListBox>(*form, u"stored");
  auto stored_line = [&](const char16_t* part) {
    for (int i = 0; i < stored->Items()->Count(); ++i)
      if (stored->Items()->Strings(i).find(part) != vcl::String::npos)
        return stored->Items()->Strings(i);
    return vcl::String();
  };
  struct Case {
    int item;
    zkt::TZKTIniTarget target;
  };
  for (const Case& c : {Case{0, zkt::itIniFile}, Case{1, zkt::itMemIniFile}, Case{2, zkt::itXml},
                        Case{3, zkt::itRegistry}}) {
    SCOPED_TRACE(c.item);
    ClickItem(*form, u"target", c.item);
    EXPECT_EQ(form->ini->EffectiveTarget(), c.target);
    ClickButton(*form, u"btnWrite");
    EXPECT_NE(stored_line(u"Zoom").find(u"1.5"), vcl::String::npos);
    EXPECT_NE(stored_line(u"Colour").find(u"clTeal"), vcl::String::npos);

    // Changed controls take the stored values again on reading back.
    Tick(*form, u"sound");
    ClickItem(*form, u"zoom", 0);
    ClickItem(*form, u"colour", 2);
    ClickButton(*form, u"btnRead");
    EXPECT_TRUE(Find<zkt::TZKTCheckBox>(*form, u"sound")->Checked());
    EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"zoom")->ItemIndex(), 1);
    EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"colour")->ItemIndex(), 1);
    EXPECT_NE(Caption(*form, u"result").find(u"the note reads as written"), vcl::String::npos);

    ClickButton(*form, u"btnClear");
    EXPECT_TRUE(stored_line(u"Zoom").empty());
    ClickButton(*form, u"btnRead");
    EXPECT_EQ(Caption(*form, u"result"), u"Nothing stored yet: press Write first.");
  }
  EXPECT_FALSE(std::filesystem::exists(program_folder + "/ZKTIniCtrlDemo.ini"));
  // The showcase's settings stay in memory.
  EXPECT_FALSE(std::filesystem::exists(folder / "Notes.ini"));

  // A scrambled note is stored unreadable and reads back as written.
  ClickItem(*form, u"target", 0);
  Tick(*form, u"scrambled");
  ClickButton(*form, u"btnWrite");
  EXPECT_TRUE(stored_line(u"Settings survive").empty());
  EXPECT_FALSE(stored_line(u"Note=").empty());
  ClickButton(*form, u"btnRead");
  EXPECT_NE(Caption(*form, u"result").find(u"the note reads as written"), vcl::String::npos);

  // Going, the demo takes its files and its registry key with it.
  ClickItem(*form, u"target", 3);
  ClickButton(*form, u"btnWrite");
  EXPECT_TRUE(std::filesystem::exists(folder));
  Free();
  EXPECT_FALSE(std::filesystem::exists(folder));
  vcl::TRegistry registry;
  EXPECT_FALSE(registry.KeyExists(u"\\Software\\ZKT-Tools Demos"));
  EXPECT_TRUE(registry.KeyExists(u"\\Software"));
}

TEST_F(SystemDemosTest, TheIniShowcaseReadsBackWhatItWroteTyped) {
  auto* form = Show<TfrmTZKTIniCtrl>();
  auto* stored = Find<zkt::TZKTListBox>(*form, u"notesini");
  vcl::String text;
  for (int i = 0; i < stored->Items()->Count(); ++i) text += stored->Items()->Strings(i) + u"\n";
  for (const char16_t* line :
       {u"[Window]", u"[Editor]", u"[Recent]", u"TabWidth=4\n", u"WordWrap=1\n", u"Ideas.txt"})
    EXPECT_NE(text.find(line), vcl::String::npos) << vcl::StringToUtf8(line);
}

TEST_F(SystemDemosTest, HintShowcasesPaintTheirComponentsWindowsStill) {
  struct Page {
    const vcl::TClassInfo* Class;
    const char16_t* Sample;
    vcl::TColor Face;
  };
  for (const Page& page :
       {Page{&TfrmTZKTHint::StaticClassInfo(), u"sample1", vcl::clInfoBk},
        Page{&TfrmTZKTShapeHint::StaticClassInfo(), u"sample3", 0x00D8F5D0},
        Page{&TfrmTZKTMessageHint::StaticClassInfo(), u"sample1", vcl::clInfoBk}}) {
    SCOPED_TRACE(vcl::StringToUtf8(page.Class->Name()));
    vcl::TCustomForm* form = ShowClass(*page.Class);
    auto* sample = Find<vcl::TControl>(*form, page.Sample);
    ASSERT_NE(sample, nullptr);
    EXPECT_GT(PixelsOf(*sample, page.Face), 200);
    // No window is left from painting them, and the live hint keeps the tooltips.
    EXPECT_EQ(VisibleTopLevels(), 1);
    if (auto* live = dynamic_cast<zkt::TZKTHint*>(form->FindComponent(u"hint"))) {
      EXPECT_EQ(zkt::TZKTBaseHint::Installed(), live);
    }
    // The look switch repaints them through their component.
    const std::vector<vcl::TColor> classic = Picture(*sample);
    vcl::ThemeServices().SetEnabled(true);
    form->Invalidate();
    Pump();
    EXPECT_NE(Picture(*sample), classic);
    vcl::ThemeServices().SetEnabled(false);
    Pump();
  }
}

TEST_F(SystemDemosTest, TheHintDemoTakesOverTooltipsAndGivesThemBack) {
  auto* form = Show<TfrmTZKTHint>();
  EXPECT_EQ(zkt::TZKTBaseHint::Installed(), form->hint);
  vcl::THintWindow* tip = Hover(*form, u"target1");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Is<zkt::TZKTHintWindow>());
  EXPECT_TRUE(tip->Visible());
  EXPECT_FALSE(IsShaped(*tip));

  // Title and icon in the bevelled rectangle, then in the balloon.
  Tick(*form, u"decor");
  EXPECT_TRUE(form->hint->Options().Contains(zkt::hoShowTitle));
  EXPECT_TRUE(form->hint->Options().Contains(zkt::hoShowIcon));
  tip = Hover(*form, u"target2");
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(IsShaped(*tip));
  ASSERT_NE(static_cast<zkt::TZKTHintWindow*>(tip)->Icon(), nullptr);
  EXPECT_GE(tip->Height(), static_cast<zkt::TZKTHintWindow*>(tip)->Icon()->Height());
  Tick(*form, u"balloon");
  EXPECT_TRUE(form->hint->IsBalloon());
  ClickItem(*form, u"colour", 1);
  EXPECT_EQ(form->hint->Color(), vcl::clWhite);
  ClickItem(*form, u"bevel", 1);
  EXPECT_EQ(form->hint->Bevel()->StyleOuter(), zkt::bvRaised);
  tip = Hover(*form, u"target3");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(IsShaped(*tip));

  Tick(*form, u"balloon");
  EXPECT_TRUE(form->hint->Options().Contains(zkt::hoShowTitle));
  tip = Hover(*form, u"target2");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Visible());
  EXPECT_FALSE(IsShaped(*tip));

  // Freed while its tooltip shows.
  Free();
  EXPECT_EQ(zkt::TZKTBaseHint::Installed(), nullptr);
  EXPECT_EQ(VisibleTopLevels(), 0);
}

TEST_F(SystemDemosTest, TheShapedHintFollowsItsControls) {
  auto* form = Show<TfrmTZKTShapeHint>();
  ClickItem(*form, u"style", 2);
  EXPECT_EQ(form->hint->Style(), zkt::hsEllipse);
  ClickItem(*form, u"position", 2);
  EXPECT_EQ(form->hint->Position(), zkt::hpBelowLeft);
  Tick(*form, u"showtitle");
  Tick(*form, u"rightangled");
  EXPECT_EQ(form->hint->Options(),
            (zkt::TZKTHintOptions{zkt::hoShowTitle, zkt::hoRightAngledNose}));
  Tick(*form, u"shadow");
  EXPECT_EQ(form->hint->Shadow()->Style(), zkt::hssNone);
  Tick(*form, u"gradient");
  EXPECT_TRUE(form->hint->UseGradient());

  vcl::THintWindow* tip = Hover(*form, u"target2");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Is<zkt::TZKTShapeHintWindow>());
  EXPECT_TRUE(tip->Visible());
  Free();
  EXPECT_EQ(zkt::TZKTBaseHint::Installed(), nullptr);
  EXPECT_EQ(VisibleTopLevels(), 0);
}

TEST_F(SystemDemosTest, MessagesShowAtTheFieldsAndGoWithTheDemo) {
  auto* form = Show<TfrmTZKTMessageHint>();
  auto window = [&](size_t i) {
    return static_cast<zkt::TZKTMessageHintWindow*>(form->hint->Windows().at(i));
  };
  ClickButton(*form, u"btnCheck");
  ASSERT_EQ(form->hint->Windows().size(), 1u);
  EXPECT_EQ(window(0)->HintText(), u"Please fill in your name.");
  EXPECT_EQ(window(0)->IconType(), zkt::hitWarning);
  // The message holds the mouse: the next click anywhere only closes it.
  EXPECT_NE(vcl::TWindowSystem::Current().Capture(), vcl::HWND{});
  ClickButton(*form, u"btnHide");
  EXPECT_FALSE(window(0)->Visible());
  EXPECT_EQ(vcl::TWindowSystem::Current().Capture(), vcl::HWND{});
  ClickButton(*form, u"btnHide");
  EXPECT_FALSE(form->hint->IsDisplaying());

  ClickItem(*form, u"icon", 2);
  Tick(*form, u"several");
  EXPECT_FALSE(Find<zkt::TZKTCheckBox>(*form, u"hold")->Checked());
  ClickButton(*form, u"btnCheck");
  ASSERT_EQ(form->hint->Windows().size(), 3u);
  EXPECT_EQ(window(2)->HintText(), u"Use at least eight characters.");
  EXPECT_EQ(window(2)->DisplayOrder(), 3);
  EXPECT_EQ(window(2)->IconType(), zkt::hitError);
  ClickButton(*form, u"btnHide");
  EXPECT_FALSE(form->hint->IsDisplaying());

  // Freed while a message holds the mouse.
  Tick(*form, u"several");
  Tick(*form, u"hold");
  ClickButton(*form, u"btnCheck");
  ASSERT_TRUE(form->hint->IsDisplaying());
  EXPECT_NE(vcl::TWindowSystem::Current().Capture(), vcl::HWND{});
  Free();
  EXPECT_EQ(vcl::TWindowSystem::Current().Capture(), vcl::HWND{});
  EXPECT_EQ(VisibleTopLevels(), 0);
}

}  // namespace
