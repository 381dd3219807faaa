// Special buttons and the button panel through real mouse input: the grid and the panel's
// size, clicks going to the items or to the panel with an index that follows deletions, an
// item deleted from its own click, and an owner that places the buttons itself.

#include <vector>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_button_panel.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/custom_control.h"

namespace zkt::testing {
namespace {

using vcl::TRect;

// Panels are built on the shown form and driven with real mouse clicks. Item click handlers record
// the item's index in itemClicks_.
class ButtonPanelTest : public ButtonsTest {
 protected:
  // width is the inner width. The panel gets twice the bevel extent on top, so its buttons have
  // exactly width pixels to lay out in.
  TZKTButtonPanel* MakePanel(int width, int count, int bevelWidth = 0) {
    auto* panel = new TZKTButtonPanel(form_);
    panel->SetParent(form_);
    if (bevelWidth > 0) {
      panel->Bevel()->SetStyleOuter(bvRaised);
      panel->Bevel()->SetWidthOuter(static_cast<TZKTBevelWidth>(bevelWidth));
    }
    // The height of 50 is only a starting value; the cases below show the panel taking the height
    // of its button grid.
    panel->SetBounds(0, 0, width + 2 * panel->Bevel()->BevelExtend(), 50);
    for (int i = 0; i < count; ++i) {
      const int index = panel->AddButton();
      TZKTSpecialButton* item = panel->Buttons()->Items(index);
      item->SetCaption(vcl::IntToStr(i));
      // Each item reports the index its click arrives with, not the index it was created at.
      item->OnClick = [this](vcl::TObject*, int index) { itemClicks_.push_back(index); };
    }
    // Lets queued messages run, so the layout is done before the sizes are read.
    Pump();
    return panel;
  }
  TZKTSpeedButton* Button(TZKTButtonPanel* panel, int index) {
    return panel->Buttons()->Items(index)->Btn();
  }
  std::vector<int> itemClicks_;
};

// The cases imply 20 x 20 cells. In 100 pixels, five fit per row, so seven buttons take two rows,
// and the seventh sits at (20, 20). The height then comes to 41.
TEST_F(ButtonPanelTest, ButtonsFillRowsOfEqualCellsAndThePanelTakesTheGridsSize) {
  struct Case {
    const char* name;
    int innerWidth, count, bevel;
    int width, height;  // of the panel afterwards
    TRect last;         // the last button
  } cases[] = {
      {"five in one row", 100, 5, 0, 100, 21, {80, 0, 100, 20}},
      {"seven in two rows", 100, 7, 0, 100, 41, {20, 20, 40, 40}},
      {"seven inside a bevel of 2", 100, 7, 2, 104, 45, {22, 22, 42, 42}},
      {"narrower than a button", 10, 3, 0, 20, 61, {0, 40, 20, 60}},
      {"none", 100, 0, 0, 20, 21, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Tags failures with the case name, since all cases share one test.
    SCOPED_TRACE(c.name);
    TZKTButtonPanel* panel = MakePanel(c.innerWidth, c.count, c.bevel);
    EXPECT_EQ(panel->Width(), c.width);
    EXPECT_EQ(panel->Height(), c.height);
    if (c.count > 0) {
      EXPECT_EQ(Button(panel, c.count - 1)->BoundsRect(), c.last);
    }
    // Each case's panel is freed before the next case builds its own on the same form.
    delete panel;
  }
}

TEST_F(ButtonPanelTest, SizesBelowOneCountAsOne) {
  TZKTButtonPanel* panel = MakePanel(100, 3);
  panel->SetButtonWidth(0);
  panel->SetButtonHeight(-4);
  EXPECT_EQ(panel->ButtonWidth(), 1);
  EXPECT_EQ(panel->ButtonHeight(), 1);
  // With one-pixel cells, all three buttons fit in one row: the third spans x 2 to 3.
  EXPECT_EQ(Button(panel, 2)->BoundsRect(), (TRect{2, 0, 3, 1}));
}

TEST_F(ButtonPanelTest, APanelHandlerTakesTheClicksWithAnIndexThatFollowsDeletions) {
  TZKTButtonPanel* panel = MakePanel(100, 3);
  std::vector<std::pair<vcl::TObject*, int>> panelClicks;
  panel->OnButtonClick = [&](vcl::TObject*, vcl::TObject* button, int index) {
    panelClicks.push_back({button, index});
  };
  ClickOn(Button(panel, 1));
  ASSERT_EQ(panelClicks.size(), 1u);
  EXPECT_EQ(panelClicks[0], (std::pair<vcl::TObject*, int>{Button(panel, 1), 1}));
  // While the panel has a handler, the items' own OnClick handlers are not called.
  EXPECT_TRUE(itemClicks_.empty());

  panel->Buttons()->Delete(0);
  Pump();
  ClickOn(Button(panel, 1));  // the former third button, now the last one
  ASSERT_EQ(panelClicks.size(), 2u);
  // The reported index is the button's current position, 1, not the 2 it was created at.
  EXPECT_EQ(panelClicks[1].second, 1);
  panel->Buttons()->Items(1)->SetIndex(0);
  // Moving an item renumbers the buttons' Tag values to match their new positions.
  EXPECT_EQ(Button(panel, 0)->Tag(), 0);
  EXPECT_EQ(Button(panel, 1)->Tag(), 1);

  // With the panel handler cleared, clicks go back to the item handlers.
  panel->OnButtonClick = nullptr;
  ClickOn(Button(panel, 0));
  EXPECT_EQ(itemClicks_, std::vector<int>{0});
}

TEST_F(ButtonPanelTest, AnItemDeletedFromItsOwnClickTakesItsButtonAlongAfterTheClick) {
  TZKTButtonPanel* panel = MakePanel(100, 2);
  TZKTSpecialButton* item = panel->Buttons()->Items(0);
  // The handler deletes its own item while its button is still handling the click.
  item->OnClick = [panel](vcl::TObject*, int index) { panel->Buttons()->Delete(index); };
  const int before = panel->ComponentCount();
  ClickOn(Button(panel, 0));
  // The button is only freed once the queued messages have run, after its click has finished.
  Pump();
  EXPECT_EQ(panel->Buttons()->Count(), 1);
  // The deleted item's button component is gone from the panel.
  EXPECT_EQ(panel->ComponentCount(), before - 1);
  EXPECT_EQ(Button(panel, 0)->Tag(), 0);
  ClickOn(Button(panel, 0));
  // The item that was second now reports index 0.
  EXPECT_EQ(itemClicks_, std::vector<int>{0});
}

TEST_F(ButtonPanelTest, APanelFreedByItsButtonHandlerEndsTheClick) {
  TZKTButtonPanel* panel = MakePanel(100, 2);
  panel->OnButtonClick = [panel](vcl::TObject*, vcl::TObject*, int) { delete panel; };
  ClickOn(Button(panel, 1));
  Pump();
  // The panel was the form's only control, so freeing it from its own handler leaves none.
  EXPECT_EQ(form_->ControlCount(), 0);
}

// An owner that places the buttons itself, as an edit does.
class THostControl : public vcl::TCustomControl, public IZKTSpecialButtonsHost {
 public:
  explicit THostControl(vcl::TComponent* owner)
      : vcl::TCustomControl(owner), Buttons(std::make_unique<TZKTSpecialButtons>(this, true)) {}
  // The collection, with its buttons, is freed before the TCustomControl part of the host is torn
  // down.
  ~THostControl() override { Buttons.reset(); }
  // The host is told of every click, alongside the item's own handler.
  void CustomButtonClick(TZKTSpeedButton* button, int index) override {
    Clicks.push_back({button, index});
  }
  void Dispatch(vcl::TMessage& message) override {
    // Layout runs only on a restored WM_SIZE, and Layouts counts each run, so the test can tell
    // when a size message arrived.
    if (message.Msg == vcl::WM_SIZE && message.WParam == vcl::SIZE_RESTORED) {
      ++Layouts;
      // Left buttons from the left edge, right ones from the right edge.
      int left = 0, right = Width();
      for (int i = 0; i < Buttons->Count(); ++i) {
        TZKTSpeedButton* b = Buttons->Items(i)->Btn();
        if (Buttons->Items(i)->Alignment() == vcl::taLeftJustify) {
          b->SetBounds(left, 0, 20, 20);
          left += 20;
        } else {
          right -= 20;
          b->SetBounds(right, 0, 20, 20);
        }
      }
    }
    // The message always goes on to the base class, laid out or not.
    vcl::TCustomControl::Dispatch(message);
  }
  std::unique_ptr<TZKTSpecialButtons> Buttons;
  std::vector<std::pair<TZKTSpeedButton*, int>> Clicks;
  int Layouts = 0;
};

TEST_F(ButtonPanelTest, AnAlignmentChangeLaysTheOwnersButtonsOutThroughAPostedSize) {
  auto* host = new THostControl(form_);
  host->SetParent(form_);
  host->SetBounds(0, 0, 200, 20);
  Pump();
  std::vector<int> order;
  for (int i = 0; i < 3; ++i)
    host->Buttons->Add()->OnClick = [&order](vcl::TObject*, int index) { order.push_back(index); };
  Pump();
  EXPECT_EQ(host->Buttons->LeftCount(), 0);
  EXPECT_EQ(host->Buttons->RightCount(), 3);
  const int layouts = host->Layouts;
  host->Buttons->Items(2)->SetAlignment(vcl::taLeftJustify);
  // Right after the alignment change the count is unchanged: the size message was posted, and only
  // Pump delivers it.
  EXPECT_EQ(host->Layouts, layouts);  // posted, not sent
  Pump();
  EXPECT_GT(host->Layouts, layouts);
  EXPECT_EQ(host->Buttons->LeftCount(), 1);
  // The only left-aligned button is placed at the left edge.
  EXPECT_EQ(host->Buttons->Items(2)->Btn()->Left(), 0);

  ClickOn(host->Buttons->Items(2)->Btn());
  EXPECT_EQ(order, std::vector<int>{2});
  // A single click reaches both the item's handler and the host's CustomButtonClick, each with
  // index 2.
  ASSERT_EQ(host->Clicks.size(), 1u);
  EXPECT_EQ(host->Clicks[0].first, host->Buttons->Items(2)->Btn());
  EXPECT_EQ(host->Clicks[0].second, 2);
}

TEST_F(ButtonPanelTest, ItemsPassTheirSettingsOnAndReadTheOldThemeSwitch) {
  const std::string text =
      "object P: TZKTButtonPanel\n"
      "  Buttons = <\n"
      "    item\n"
      "      Caption = 'One'\n"
      "      CtlXP = True\n"
      "      GroupIndex = 3\n"
      "    end\n"
      "    item\n"
      "      Caption = 'Two'\n"
      "      Alignment = taLeftJustify\n"
      "    end>\n"
      "end\n";
  // The panel has no owner, so it is built on the stack and freed at the end of the test.
  TZKTButtonPanel panel(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &panel);
  ASSERT_EQ(panel.Buttons()->Count(), 2);
  TZKTSpecialButton* one = panel.Buttons()->Items(0);
  // CtlXP = True is read as ThemeMode ttmPlatform.
  EXPECT_EQ(one->ThemeMode(), ttmPlatform);
  EXPECT_TRUE(one->CtlXP());
  EXPECT_EQ(one->Btn()->Caption(), u"One");
  EXPECT_EQ(one->Btn()->GroupIndex(), 3);
  // The second item's Alignment = taLeftJustify makes it the one left button.
  EXPECT_EQ(panel.Buttons()->LeftCount(), 1);
  const std::string written = vcl::StringToUtf8(vcl::ComponentToText(&panel));
  // When written back, the panel stores ThemeMode and never CtlXP.
  EXPECT_EQ(written.find("CtlXP"), std::string::npos) << written;
  EXPECT_NE(written.find("ThemeMode = ttmPlatform"), std::string::npos) << written;
}

}  // namespace
}  // namespace zkt::testing
