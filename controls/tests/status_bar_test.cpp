// The status bar on a headless display and the virtual clock: which pane a press reports,
// lock keys and the date polled on the shared timer with only the changed pane painted again,
// validator messages, database styles, the compatibility mode, containers kept in their panes
// across saving and loading, and the classic grip drawn pixel by pixel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_status_bar.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/lock_keys.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::TRect;

// A bar that records the clip rectangle of each paint.
class TRecordingBar : public TZKTStatusBar {
 public:
  using TZKTStatusBar::TZKTStatusBar;
  // One entry per Paint call, the canvas clip rectangle at that time, so tests can tell a full
  // repaint from one limited to a single pane.
  std::vector<TRect> Clips;

 protected:
  void Paint() override {
    // Recorded before the base paint runs, so a paint that ends early still leaves its entry.
    Clips.push_back(Canvas()->ClipRect());
    TZKTStatusBar::Paint();
  }
};

class StatusBarTest : public testing::ControlsTest {
 protected:
  // Every test gets a 400 x 100 form shown before it starts, and bars made on it take its width.
  vcl::TForm* form_ = ShowForm(vcl::Rect(0, 0, 400, 100));

  TRecordingBar* MakeBar(std::initializer_list<TZKTStatusPanelStyle> styles, int size = 100) {
    auto* bar = new TRecordingBar(form_);
    // ttmNone is set before the bar gets a parent, so its first paint already uses that mode.
    bar->SetThemeMode(ttmNone);
    bar->SetParent(form_);
    for (TZKTStatusPanelStyle style : styles) {
      TZKTStatusPanel* pane = bar->Panels()->Add();
      pane->SetSize(size);
      pane->SetStyle(style);
    }
    Pump();
    // The paints caused by creating the bar are dropped, so Clips holds only what the test itself
    // causes.
    bar->Clips.clear();
    return bar;
  }
  // Lock panes read the toggle state from the current window system's key table, which this sets
  // directly instead of sending key presses.
  void SetLock(uint16_t key, bool on) { vcl::TWindowSystem::Current().Keys().SetToggled(key, on); }
};

TEST_F(StatusBarTest, APressReportsThePanePaintedUnderTheMouse) {
  TRecordingBar* bar = MakeBar({spText, spText});
  bar->Bevel()->SetStyleOuter(bvLowered);  // one pixel all round
  ASSERT_EQ(bar->Width(), 400);
  Pump();
  std::vector<int> reported;
  bar->OnPanelClick = [&](vcl::TObject*, int nr) { reported.push_back(nr); };
  const struct {
    int x;
    int pane;  // -1: no report
  } cases[] = {{0, -1}, {100, 0}, {101, 1}, {150, 1}, {350, 1}, {398, 1}, {399, -1}};
  for (const auto& c : cases) {
    reported.clear();
    // Five pixels below the bar's top lies inside the bar for every x tested.
    Input().Click(c.x, bar->Top() + 5);
    Pump();
    if (c.pane < 0)
      EXPECT_TRUE(reported.empty()) << c.x;
    else
      EXPECT_EQ(reported, std::vector<int>{c.pane}) << c.x;
  }
  // The second pane was painted from 101 to the inner right edge.
  EXPECT_EQ(bar->Panels()->Items(1)->RenderRect().Left, 101);
  // Right is exclusive: the pane ends at pixel 398, next to the frame at 399.
  EXPECT_EQ(bar->Panels()->Items(1)->RenderRect().Right, 399);
}

TEST_F(StatusBarTest, CapsLockShowsWithinAPollAndOnlyItsPaneIsPaintedAgain) {
  // Caps lock is off before the bar exists, so the pane starts empty.
  SetLock(vcl::VK_CAPITAL, false);
  TRecordingBar* bar = MakeBar({spText, spCapsLock, spNumLock});
  TZKTStatusPanel* caps = bar->Panels()->Items(1);
  // A lock pane needs polling, so the bar's timer runs.
  EXPECT_TRUE(bar->TimerRunning());
  EXPECT_EQ(caps->StyleProps()->Text(), u"");

  SetLock(vcl::VK_CAPITAL, true);
  // One 250 ms step of the virtual clock is enough for a poll to see the change.
  clock_.Advance(250);
  Pump();
  EXPECT_EQ(caps->StyleProps()->Text(), u"CAPS");
  // Only the caps pane's rectangle is painted; the text and num lock panes are left alone.
  EXPECT_EQ(bar->Clips, std::vector<TRect>{caps->RenderRect()});

  bar->Clips.clear();
  clock_.Advance(250);
  Pump();
  EXPECT_TRUE(bar->Clips.empty()) << "nothing changed, nothing painted";

  SetLock(vcl::VK_CAPITAL, false);
  clock_.Advance(250);
  Pump();
  // Turning it off empties the text and again repaints that single rectangle.
  EXPECT_EQ(caps->StyleProps()->Text(), u"");
  EXPECT_EQ(bar->Clips, std::vector<TRect>{caps->RenderRect()});
}

TEST_F(StatusBarTest, ASecondsFormatRepaintsOnceASecond) {
  // The clock starts at zero so that after the ticks below the text reads a known time.
  clock_.SetNowMicroseconds(0);
  TRecordingBar* bar = MakeBar({spDateTime});
  auto* time = static_cast<TZKTCurrentDateTime*>(bar->Panels()->Items(0)->StyleProps());
  // nn:ss shows minutes and seconds, so the text changes once per second.
  time->SetFormat(u"nn:ss");
  Pump();
  bar->Clips.clear();
  // Eight ticks of 250 ms make two seconds: the text changes twice, each change painted once,
  // ending at 00:02.
  for (int tick = 0; tick < 8; ++tick) {
    clock_.Advance(250);
    Pump();
  }
  EXPECT_EQ(bar->Clips.size(), 2u);
  EXPECT_EQ(time->Text(), u"00:02");
}

TEST_F(StatusBarTest, DeletingPollingPanesStopsTheTimer) {
  TRecordingBar* bar = MakeBar({spCapsLock, spDateTime, spText});
  EXPECT_TRUE(bar->TimerRunning());
  // Removing the caps pane still leaves the date pane, which keeps the timer going.
  bar->Panels()->Delete(0);
  EXPECT_TRUE(bar->TimerRunning());
  // With the last polling pane turned into spInsert nothing needs polling and the timer stops.
  bar->Panels()->Items(0)->SetStyle(spInsert);
  EXPECT_FALSE(bar->TimerRunning());
  // A tick after the deletion reaches no freed style object (the sanitizers would tell).
  clock_.Advance(500);
  Pump();
}

TEST_F(StatusBarTest, ValidatorMessagesGoToTheChosenPaneOrTheSimpleText) {
  TRecordingBar* bar = MakeBar({spText, spText});
  // The bar is used through its validator interface, the way a validating control would address
  // it.
  IZKTValidatingMsgControl& target = *bar;
  // With no validation pane number set, the message goes to pane 0 and is also kept as the last
  // message.
  target.SetErrorMessage(u"Value required", 2);
  EXPECT_EQ(bar->Panels()->Items(0)->Text(), u"Value required");
  EXPECT_EQ(target.GetLastErrorMessage(), u"Value required");

  bar->SetValidationPanelNumber(5);  // no such pane: neither stored nor read
  target.SetErrorMessage(u"lost", 0);
  EXPECT_EQ(target.GetLastErrorMessage(), u"");
  EXPECT_EQ(bar->Panels()->Items(1)->Text(), u"");

  // In simple mode the message goes to the single simple text instead of any pane.
  bar->SetSimplePanel(true);
  target.SetErrorMessage(u"simple", 0);
  EXPECT_EQ(bar->SimpleText(), u"simple");
  EXPECT_EQ(target.GetLastErrorMessage(), u"simple");
}

// A DB-aware props class with a fixed text, so the test can see that the registered factory made
// it.
class TTestStateProps : public TZKTDBAwareProps {
 public:
  using TZKTDBAwareProps::TZKTDBAwareProps;
  vcl::String Text() const override { return u"Browse"; }
};

TEST_F(StatusBarTest, DatabaseStylesNeedARegisteredClass) {
  TRecordingBar* bar = MakeBar({spText});
  TZKTStatusPanel* pane = bar->Panels()->Items(0);
  // Without a registered class the style change throws and the pane keeps spText.
  try {
    pane->SetStyle(spDBState);
    FAIL() << "no class is registered";
  } catch (const EZKTDBAwareProps& e) {
    EXPECT_EQ(e.Message(), u"Data aware features are not available.");
  }
  EXPECT_EQ(pane->Style(), spText);

  // The factory builds the test class for a given pane; registration pairs it with the class info.
  const auto make = [](TZKTStatusPanel* p) -> std::unique_ptr<TZKTDBAwareProps> {
    return std::make_unique<TTestStateProps>(p);
  };
  TZKTDBAwareProps::RegisterStateProps(TZKTDBAwareProps::StaticClassInfo(), make);
  // Registering the same class info twice throws.
  EXPECT_THROW(TZKTDBAwareProps::RegisterStateProps(TZKTDBAwareProps::StaticClassInfo(), make),
               vcl::EInvalidOperation);
  pane->SetStyle(spDBState);
  EXPECT_EQ(pane->StyleProps()->Text(), u"Browse");
  // Only the state style was registered, so the field style still throws.
  EXPECT_THROW(pane->SetStyle(spDBField), EZKTDBAwareProps);
  // Back to text before unregistering, so the pane no longer holds an object made by the factory.
  pane->SetStyle(spText);
  TZKTDBAwareProps::UnregisterProps(TZKTDBAwareProps::StaticClassInfo());
  // After unregistering, the state style throws again.
  EXPECT_THROW(pane->SetStyle(spDBState), EZKTDBAwareProps);
}

TEST_F(StatusBarTest, PanePropertiesAndInsertMode) {
  TRecordingBar* bar = MakeBar({spText, spInsert, spInsert});
  TZKTStatusPanel* text = bar->Panels()->Items(0);
  // Negative sizes are clamped to 0.
  text->SetSize(-5);
  EXPECT_EQ(text->Size(), 0);
  const struct {
    TZKTStatusPanelStyle style;
    const char16_t* text;
    const char16_t* name;
  } names[] = {{spText, u"", u"Text"},
               {spText, u"it's", u"'it''s'"},
               {spScrollLock, u"x", u"Scroll Lock"},
               {spPanel, u"", u"Panel"}};
  // A text pane shows its text quoted, with apostrophes doubled, or the style name when empty;
  // lock and container styles give their own name whatever the text.
  for (const auto& n : names) {
    text->SetStyle(n.style);
    text->SetText(n.text);
    EXPECT_EQ(text->DisplayName(), n.name);
  }
  text->SetStyle(spText);

  // Insert mode starts on.
  EXPECT_TRUE(TZKTInsertMode::GetFrom(bar));
  TZKTInsertMode::SetTo(bar, false);
  EXPECT_FALSE(TZKTInsertMode::GetFrom(bar));
  // The insert panes show Overwrite once it is off.
  EXPECT_EQ(bar->Panels()->Items(2)->StyleProps()->Text(), u"Overwrite");
  // Old and new style keep separate values: old style reads on although it was just turned off,
  // and setting it there leaves the new style's off untouched.
  bar->SetOldStyle(true);
  EXPECT_TRUE(TZKTInsertMode::GetFrom(bar));
  TZKTInsertMode::SetTo(bar, true);
  bar->SetOldStyle(false);
  EXPECT_FALSE(TZKTInsertMode::GetFrom(bar));
}

TEST_F(StatusBarTest, HandlersThatChangeThePanesOrFreeTheBarEndThePaint) {
  TRecordingBar* bar = MakeBar({spOwnerDraw, spOwnerDraw, spText});
  int draws = 0;
  // The handler empties the pane list during the paint; one draw shows the paint stops instead of
  // reaching the second owner-draw pane.
  bar->OnOwnerDrawPanel = [&](vcl::TObject*, int, const TRect&, vcl::TCanvas*) {
    ++draws;
    bar->Panels()->Clear();
  };
  bar->Invalidate();
  Pump();
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(bar->Panels()->Count(), 0);

  bar->Panels()->Add()->SetText(u"a");
  bar->Panels()->Add()->SetText(u"b");
  // The handler frees the bar itself in the middle of its paint.
  bar->OnGetImageIndex = [&](vcl::TObject*, int, int&) { delete bar; };
  bar->Invalidate();
  Pump();  // the sanitizers stop any step taken on the freed bar
  // The freed bar has left the form's control list.
  EXPECT_EQ(form_->ControlCount(), 0);
}

TEST_F(StatusBarTest, DeletingAContainerPaneFreesItsContainer) {
  TRecordingBar* bar = MakeBar({spPanel, spPanel});
  auto* inside = new TZKTSimplePanel(form_);
  // A panel placed inside pane 0's container.
  inside->SetParent(bar->Panels()->Items(0)->Control());
  const int components = form_->ComponentCount();
  bar->Panels()->Delete(0);
  EXPECT_EQ(form_->ComponentCount(), components - 2) << "the container and its child";
  // The pane that was second is now first and still has its container.
  EXPECT_NE(bar->Panels()->Items(0)->Control(), nullptr);
  // Switching a container pane to text frees its container as well.
  bar->Panels()->Items(0)->SetStyle(spText);
  EXPECT_EQ(form_->ComponentCount(), components - 3);
  Pump();
}

// ---- Stored bars ----

class StoredStatusBarTest : public StatusBarTest {
 protected:
  // Turns the whole component tree into form text.
  std::string Write(vcl::TComponent* root) { return vcl::StringToUtf8(vcl::ComponentToText(root)); }
  // Returns a new ownerless form; the caller owns it.
  vcl::TForm* Read(const std::string& text) {
    auto root = std::make_unique<vcl::TForm>(nullptr);
    vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                           root.get());
    return root.release();
  }
  // The first status bar among the form's components, or null if there is none.
  static TZKTStatusBar* BarOf(vcl::TForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* bar = dynamic_cast<TZKTStatusBar*>(form.Components(i))) return bar;
    return nullptr;
  }
};

TEST_F(StoredStatusBarTest, ContainersReturnToTheirPanesAfterLoading) {
  auto* root = new vcl::TForm(nullptr);
  root->SetName(u"Sweep");
  auto* bar = new TZKTStatusBar(root);
  bar->SetName(u"Bar");
  bar->SetParent(root);
  for (int i = 0; i < 3; ++i) bar->Panels()->Add()->SetStyle(spPanel);
  TZKTStatusCustomPanel* first = bar->Panels()->Items(0)->Control();
  ASSERT_NE(first, nullptr);
  // Freeing the container from outside turns its pane back into spText with no control.
  delete first;
  EXPECT_EQ(bar->Panels()->Items(0)->Style(), spText);
  EXPECT_EQ(bar->Panels()->Items(0)->Control(), nullptr);
  TZKTStatusPanel* added = bar->Panels()->Add();
  added->SetStyle(spPanel);
  // Above every identifier in use, never the one of a container still there.
  EXPECT_EQ(added->BarPanelId(), 4);
  // Pane 0 has no container, so its name slot stays unused.
  const char16_t* names[] = {u"", u"Second", u"Third", u"Fourth"};
  for (int i = 1; i < 4; ++i) bar->Panels()->Items(i)->Control()->SetName(names[i]);

  // The tree is written out and freed before reading, so the reader can find nothing of the
  // original.
  const std::string text = Write(root);
  delete root;
  std::unique_ptr<vcl::TForm> loaded(Read(text));
  TZKTStatusBar* back = BarOf(*loaded);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Panels()->Count(), 4);
  EXPECT_EQ(back->Panels()->Items(0)->Control(), nullptr);
  for (int i = 1; i < 4; ++i) {
    TZKTStatusPanel* pane = back->Panels()->Items(i);
    ASSERT_NE(pane->Control(), nullptr) << i;
    EXPECT_EQ(pane->Control()->Name(), names[i]);
    // Each loaded container is matched to the pane with its identifier, its name intact.
    EXPECT_EQ(pane->Control()->BarPanelId(), pane->BarPanelId());
  }
  // A bar whose panes hold the containers stays in the new style.
  EXPECT_FALSE(back->OldStyle());
}

TEST_F(StoredStatusBarTest, ABarWithoutPanesHoldingOtherControlsTurnsOldStyle) {
  const std::string text =
      "object Sweep: TForm\n"
      "  object Bar: TZKTStatusBar\n"
      "    object Inner: TZKTSimplePanel\n"
      "    end\n"
      "  end\n"
      "end\n";
  (void)TZKTSimplePanel::StaticClassInfo();  // linked, so the reader knows the class
  std::unique_ptr<vcl::TForm> loaded(Read(text));
  // A child control with no panes makes the loaded bar old style.
  EXPECT_TRUE(BarOf(*loaded)->OldStyle());
}

TEST_F(StoredStatusBarTest, StyleObjectsAndLegacyNamesAreRead) {
  const std::string text =
      "object Sweep: TForm\n"
      "  object Bar: TZKTStatusBar\n"
      "    Panels = <\n"
      "      item\n"
      "        DisplayName = 'old name'\n"
      "        Style = spCapsLock\n"
      "        StyleProps.OnText = 'Caps on'\n"
      "      end\n"
      "      item\n"
      "        Style = spInsert\n"
      "        StyleProps.Value = False\n"
      "      end>\n"
      "  end\n"
      "end\n";
  std::unique_ptr<vcl::TForm> loaded(Read(text));
  TZKTStatusBar* bar = BarOf(*loaded);
  // The legacy DisplayName entry is accepted on reading, and the StyleProps entries reach the
  // pane's style object.
  auto* caps = static_cast<TZKTOnOff*>(bar->Panels()->Items(0)->StyleProps());
  EXPECT_EQ(caps->OnText(), u"Caps on");
  EXPECT_FALSE(static_cast<TZKTOnOff*>(bar->Panels()->Items(1)->StyleProps())->Value());
  // Texts equal to the defaults stay out of the file.
  caps->SetOnText(u"CAPS");
  const std::string written = Write(loaded.get());
  EXPECT_EQ(written.find("OnText"), std::string::npos) << written;
  // DisplayName is not written at all.
  EXPECT_EQ(written.find("DisplayName"), std::string::npos) << written;
}

// ---- The grip ----

TEST_F(StatusBarTest, TheClassicGripIsThreeRidgesInTheCorner) {
  TRecordingBar* bar = MakeBar({spText}, 20);
  const auto shot = Capture(*bar);
  // f face, W white, s shadow.
  const vcl::testing::Grid grip = {
      "fffffffffffWf", "ffffffffffWss", "fffffffffWssf", "ffffffffWssff", "fffffffWssfWf",
      "ffffffWssfWss", "fffffWssfWssf", "ffffWssfWssff", "fffWssfWssfWf", "ffWssfWssfWss",
      "fWssfWssfWssf", "WfffWfffWffff", "fffffffffffff"};
  const vcl::testing::Legend legend = {{'f', vcl::ColorToRGB(vcl::clBtnFace)},
                                       {'W', vcl::clWhite},
                                       {'s', vcl::ColorToRGB(vcl::clBtnShadow)}};
  // The 13 x 13 grid is matched at the bottom-right corner of the client area.
  EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, bar->ClientWidth() - 13, bar->ClientHeight() - 13,
                                        grip, legend));
}

TEST_F(StatusBarTest, TheGripSizesASizableFormUnlessItIsMaximized) {
  TRecordingBar* bar = MakeBar({spText});
  // Asks the window system for the hit code at 3 pixels in from the bar's corner.
  const auto hit = [&] {
    Pump();
    const vcl::TPoint corner =
        bar->ClientToScreen(vcl::Point(bar->ClientWidth() - 3, bar->ClientHeight() - 3));
    vcl::LRESULT answer = 0;
    vcl::TWindowSystem::Current().WindowFromPoint(corner, &answer);
    return answer;
  };
  EXPECT_EQ(hit(), vcl::HTCLIENT) << "a form without a sizing frame";
  form_->SetBorderStyle(vcl::bsSizeable);
  // With a sizing frame the corner answers bottom-right, as the frame's own corner would.
  EXPECT_EQ(hit(), vcl::HTBOTTOMRIGHT);
  // A drag from the grip sizes the form; the bar follows along the bottom.
  const vcl::TRect before = form_->BoundsRect();
  const vcl::TPoint start =
      bar->ClientToScreen(vcl::Point(bar->ClientWidth() - 3, bar->ClientHeight() - 3));
  Input().MouseMove(start.X, start.Y);
  Input().MouseDown();
  Input().MouseMove(start.X + 30, start.Y + 20);
  Input().MouseUp();
  Pump();
  // The form grows by exactly the drag.
  EXPECT_EQ(form_->Width(), before.Width() + 30);
  EXPECT_EQ(form_->Height(), before.Height() + 20);
  EXPECT_EQ(bar->Width(), form_->ClientWidth());
  form_->SetWindowState(vcl::wsMaximized);
  // A maximized form is not sized from the grip.
  EXPECT_EQ(hit(), vcl::HTCLIENT);
  form_->SetWindowState(vcl::wsNormal);
  bar->SetSizeGrip(false);
  // With SizeGrip off the corner is plain client area.
  EXPECT_EQ(hit(), vcl::HTCLIENT);
}

// A self-sizing label keeps the bar's control gap at its left: it is wider by the gap than on a
// panel, and laid out again when the gap changes.
TEST_F(StatusBarTest, LabelsOnTheBarKeepItsControlGap) {
  // A bar without panes, used only as a parent for a label.
  TRecordingBar* bar = MakeBar({});
  auto* panel = new TZKTSimplePanel(form_);
  panel->SetParent(form_);
  const auto label = [](vcl::TWinControl* parent) {
    auto* made = new TZKTLabel(parent);
    made->SetParent(parent);
    made->SetAutoSize(true);
    made->SetCaption(u"Ready");
    return made;
  };
  TZKTLabel* plain = label(panel);
  TZKTLabel* onBar = label(bar);
  Pump();
  // The default gap is 3.
  EXPECT_EQ(bar->ControlGap(), 3);
  EXPECT_EQ(onBar->Width(), plain->Width() + 3);
  bar->SetControlGap(10);
  EXPECT_EQ(onBar->Width(), plain->Width() + 10);
  bar->SetControlGap(0);
  EXPECT_EQ(onBar->Width(), plain->Width());
}

}  // namespace
}  // namespace zkt
