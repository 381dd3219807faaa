// Buttons in a header panel's strip: their places beside the system button on each side and in
// their order, through resizes, a hidden system button and the panel's freeing, and a click.

#include <memory>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_header_panel_button.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"

namespace zkt::testing {
namespace {

using vcl::TRect;

// SetUp gives each test a form at (100, 100) holding one 200-wide panel. e_ is the panel's bevel
// extent, used as the inset in the expected positions.
class HeaderPanelButtonTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 400, 300));
    panel_ = new TZKTHeaderPanel(form_);
    panel_->Font()->SetName(u"ZKT Box Test");
    panel_->Font()->SetHeight(8);
    panel_->SetParent(form_);
    panel_->SetBounds(10, 40, 200, 150);
    panel_->SetCaption(u"Sections");
    Pump();
    // The extent is read only after the pump, once the panel has been laid out.
    e_ = panel_->Bevel()->BevelExtend();
  }
  // The form owns the button, but linking it to the panel makes the panel its parent, as the first
  // test checks. Side and order are set before the link.
  TZKTHeaderPanelButton* Button(TZKTHeaderButtonSide side, int order, int width = 17) {
    auto* button = new TZKTHeaderPanelButton(form_);
    button->SetWidth(width);
    button->SetSide(side);
    button->SetOrder(order);
    button->SetHeaderPanel(panel_);
    Pump();
    return button;
  }
  const TZKTSpeedButton& Sys() const { return *panel_->SysButton(); }
  const TZKTSpeedButton& Header() const { return *panel_->HeaderButton(); }

  vcl::TForm* form_ = nullptr;
  TZKTHeaderPanel* panel_ = nullptr;
  int e_ = 0;
};

TEST_F(HeaderPanelButtonTest, RightButtonsEndBesideTheSysButtonInTheirOrder) {
  // The button created first gets order 2 and still lands to the right of the one created second,
  // so order, not creation, decides placement.
  TZKTHeaderPanelButton* second = Button(hbsRight, 2);
  TZKTHeaderPanelButton* first = Button(hbsRight, 1, 25);
  ASSERT_EQ(first->Parent(), panel_);
  // Left to right: first, second, the system button, one pixel between the strip's buttons.
  EXPECT_EQ(second->Left() + second->Width() + 1, Sys().Left());
  EXPECT_EQ(first->Left() + first->Width() + 1, second->Left());
  EXPECT_EQ(first->Width(), 25);
  for (const TZKTHeaderPanelButton* b : {first, second}) {
    EXPECT_EQ(b->Top(), Sys().Top());
    EXPECT_EQ(b->Height(), Sys().Height());
  }
  // No left-side buttons exist here, so the header button starts one pixel inside the bevel.
  EXPECT_EQ(Header().Left(), e_ + 1);

  // A long caption stops before the first button.
  panel_->SetCaption(vcl::String(60, u'x'));
  // With a 60-character caption, the header button is cut off exactly at the first button's left
  // edge, with no gap.
  EXPECT_EQ(Header().Left() + Header().Width(), first->Left());
  // A resize keeps them beside the system button; a hidden one takes no room.
  panel_->SetWidth(300);
  Pump();
  // The system button sits at the panel's width, minus its own 17 pixels, minus e_, minus 2.
  EXPECT_EQ(Sys().Left(), 300 - 17 - e_ - 2);
  EXPECT_EQ(second->Left() + second->Width() + 1, Sys().Left());
  second->SetVisible(false);
  // Once second is hidden, first moves up beside the system button.
  EXPECT_EQ(first->Left() + first->Width() + 1, Sys().Left());
  // Without the system button they end where it did.
  panel_->SetHeaderOptions({hoHideSysButton});
  // Once the system button is hidden, the strip's right end is where that button's right edge was.
  EXPECT_EQ(first->Left() + first->Width() + 1, Sys().Left() + Sys().Width());
}

TEST_F(HeaderPanelButtonTest, LeftButtonsStartTheStripAndTheHeaderButtonFollows) {
  TZKTHeaderPanelButton* b = Button(hbsLeft, 5);
  // Created after b but with order 1, a comes first. At 20 pixels wide, it puts b at e_ + 1 + 20 +
  // 1.
  TZKTHeaderPanelButton* a = Button(hbsLeft, 1, 20);
  EXPECT_EQ(a->Left(), e_ + 1);
  EXPECT_EQ(b->Left(), e_ + 1 + 20 + 1);
  EXPECT_EQ(Header().Left(), b->Left() + b->Width() + 1);
  EXPECT_EQ(Sys().Left(), 200 - 17 - e_ - 2) << "the system button keeps its place";
  // Changing sides and order lines them up again.
  b->SetOrder(0);
  EXPECT_EQ(b->Left(), e_ + 1);
  a->SetSide(hbsRight);
  EXPECT_EQ(a->Left() + a->Width() + 1, Sys().Left());
  // Once a moves to the right side, the header button follows b directly.
  EXPECT_EQ(Header().Left(), b->Left() + b->Width() + 1);
}

TEST_F(HeaderPanelButtonTest, AClickReachesTheButtonAndNotThePanel) {
  TZKTHeaderPanelButton* button = Button(hbsRight, 0);
  int clicks = 0, sysClicks = 0;
  button->OnClick = [&](vcl::TObject*) { ++clicks; };
  panel_->OnSystemButtonClick = [&](vcl::TObject*) { ++sysClicks; };
  const vcl::TPoint at = button->ClientToScreen({8, 8});
  // Clicking at (8, 8) inside the button must call only its handler, not the system button's, and
  // must leave the panel visible.
  Input().Click(at.X, at.Y);
  Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sysClicks, 0);
  EXPECT_TRUE(panel_->Visible());
}

TEST_F(HeaderPanelButtonTest, AClickHandlerMayFreeThePanelWithItsButton) {
  TZKTHeaderPanelButton* button = Button(hbsLeft, 0);
  button->OnClick = [this](vcl::TObject*) {
    // The panel is deleted inside its own button's click.
    delete panel_;
    panel_ = nullptr;
  };
  const vcl::TPoint at = button->ClientToScreen({8, 8});
  Input().Click(at.X, at.Y);
  Pump();
  EXPECT_EQ(panel_, nullptr);
  // A control count of zero shows that the button went with the panel.
  EXPECT_EQ(form_->ControlCount(), 0);
}

TEST_F(HeaderPanelButtonTest, FreeingEitherSideLeavesTheOtherWhole) {
  TZKTHeaderPanelButton* left = Button(hbsLeft, 0);
  delete left;
  // Deleting the left button moves the header button back to where it starts with no left buttons.
  EXPECT_EQ(Header().Left(), e_ + 1) << "the room is given back";

  // The panel takes its buttons with it; a button owned elsewhere learns of it first.
  auto* owner = new vcl::TComponent(nullptr);
  // The owner is a separate component, so the button outlives the form's cleanup unless the panel
  // frees it.
  auto* button = new TZKTHeaderPanelButton(owner);
  button->SetHeaderPanel(panel_);
  // The watch is taken before the delete and reads false once the button is gone.
  const vcl::TLiveness::TWatch buttonAlive = button->Watch();
  delete panel_;
  panel_ = nullptr;
  EXPECT_FALSE(buttonAlive);
  // The freed button has left its owner's list, so deleting the owner afterwards finds nothing
  // left to free.
  EXPECT_EQ(owner->ComponentCount(), 0);
  delete owner;
}

TEST_F(HeaderPanelButtonTest, AStoredButtonFindsItsPanelOnceLoaded) {
  const std::string text =
      "object F: TForm\n"
      "  object P: TZKTHeaderPanel\n"
      "    Width = 200\n"
      "    Height = 100\n"
      "    Caption = 'Mail'\n"
      "    object B: TZKTHeaderPanelButton\n"
      "      Width = 17\n"
      "      Height = 17\n"
      "      HeaderPanel = P\n"
      "      Side = hbsLeft\n"
      "      Order = 3\n"
      "    end\n"
      "  end\n"
      "end\n";
  // The text is read as bytes with no owner, and the unique_ptr frees the whole tree at the end of
  // the test.
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(
      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, nullptr));
  auto* panel = dynamic_cast<TZKTHeaderPanel*>(read->FindComponent(u"P"));
  auto* button = dynamic_cast<TZKTHeaderPanelButton*>(read->FindComponent(u"B"));
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(button, nullptr);
  // The HeaderPanel = P reference is resolved after loading, and the button is reparented into P.
  EXPECT_EQ(button->HeaderPanel(), panel);
  EXPECT_EQ(button->Parent(), panel);
  EXPECT_EQ(button->Side(), hbsLeft);
  EXPECT_EQ(button->Order(), 3);
  // Writing the tree back out must keep both the button and its panel reference.
  const vcl::String written = vcl::ComponentToText(read.get());
  EXPECT_NE(written.find(u"HeaderPanel = P"), vcl::String::npos);
  EXPECT_NE(written.find(u"object B: TZKTHeaderPanelButton"), vcl::String::npos);
}

}  // namespace
}  // namespace zkt::testing
