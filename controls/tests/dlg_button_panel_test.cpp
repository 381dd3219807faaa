// The dialog button panel: the order of its buttons in both orders, the default and cancel
// buttons, their modal results, clicks, Enter and Escape, and a handler that frees the panel.

#include <gtest/gtest.h>

#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_button.h"
#include "controls/zkt_dlg_button_panel.h"
#include "platform/ui/messages.h"

namespace zkt {
namespace {

// Each case gives a button set and an order, and expects the row's left-to-right sequence and its
// LeftCount. LeftCount is 1 only where Help leads a desktop row; the affirmative button (OK, Yes
// or Close) ends each desktop row.
TEST(DlgButtonRowTest, DesktopPutsHelpLeftAndTheAffirmativeButtonFarRight) {
  using B = std::vector<TZKTDlgButton>;
  const struct {
    TZKTDlgButtons Buttons;
    TZKTDlgButtonOrder Order;
    B Row;
    int Left;
  } cases[] = {
      {{dbOK, dbCancel}, boDesktop, {dbCancel, dbOK}, 0},
      {{dbOK, dbCancel, dbHelp, dbApply}, boDesktop, {dbHelp, dbApply, dbCancel, dbOK}, 1},
      {{dbYes, dbNo, dbCancel}, boDesktop, {dbNo, dbCancel, dbYes}, 0},
      {{dbClose, dbHelp}, boDesktop, {dbHelp, dbClose}, 1},
      {{dbOK, dbCancel}, boClassic, {dbOK, dbCancel}, 0},
      {{dbOK, dbCancel, dbHelp, dbApply}, boClassic, {dbOK, dbCancel, dbApply, dbHelp}, 0},
      {{dbYes, dbNo, dbCancel}, boClassic, {dbYes, dbNo, dbCancel}, 0},
      {{}, boDesktop, {}, 0},
  };
  // The last case, an empty set, must give an empty row with a LeftCount of zero.
  for (const auto& c : cases) {
    const TZKTDlgButtonRow row = DlgButtonRow(c.Buttons, c.Order);
    EXPECT_EQ(row.Order, c.Row);
    EXPECT_EQ(row.LeftCount, c.Left);
  }
  // Enter: OK, else Yes, else Close; Escape: Cancel, else Close, else No.
  EXPECT_EQ(DlgDefaultButton({dbOK, dbYes, dbCancel}), dbOK);
  EXPECT_EQ(DlgDefaultButton({dbYes, dbNo}), dbYes);
  EXPECT_EQ(DlgDefaultButton({dbHelp, dbClose}), dbClose);
  // -1 means no button in the set can take Enter; Help alone has no default.
  EXPECT_EQ(DlgDefaultButton({dbHelp}), -1);
  EXPECT_EQ(DlgCancelButton({dbOK, dbCancel, dbClose}), dbCancel);
  EXPECT_EQ(DlgCancelButton({dbYes, dbNo}), dbNo);
  EXPECT_EQ(DlgCancelButton({dbOK}), -1);
}

class DlgButtonPanelTest : public testing::ControlsTest {
 protected:
  vcl::TForm* form_ = nullptr;
  TZKTDlgButtonPanel* panel_ = nullptr;

  // The 400 by 200 form owns and parents the panel; Pump lets the panel lay out its OK, Cancel and
  // Help buttons before any test measures them.
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(0, 0, 400, 200));
    panel_ = new TZKTDlgButtonPanel(form_);
    panel_->SetParent(form_);
    panel_->SetButtons({dbOK, dbCancel, dbHelp});
    Pump();
  }

  // The click goes through injected mouse input five pixels inside the button's corner, so it
  // takes the real press-and-release path; Pump delivers it.
  void ClickButton(TZKTDlgButton kind) {
    TZKTButton* button = panel_->Button(kind);
    const vcl::TPoint origin = button->ClientOrigin();
    Input().Click(origin.X + 5, origin.Y + 5);
    Pump();
  }
};

TEST_F(DlgButtonPanelTest, ButtonsStandInOrderAlongTheFootOfTheForm) {
  EXPECT_EQ(panel_->Top() + panel_->Height(), form_->ClientHeight());
  EXPECT_EQ(panel_->Width(), form_->ClientWidth());
  TZKTButton* ok = panel_->Button(dbOK);
  TZKTButton* cancel = panel_->Button(dbCancel);
  TZKTButton* help = panel_->Button(dbHelp);
  ASSERT_TRUE(ok && cancel && help);
  EXPECT_EQ(panel_->Button(dbYes), nullptr);
  EXPECT_LT(help->Left(), cancel->Left());
  EXPECT_LT(cancel->Left(), ok->Left());
  // In the desktop order the last button's right edge sits 8 pixels in from the panel's client
  // edge.
  EXPECT_EQ(ok->Left() + ok->Width(), panel_->ClientWidth() - 8);
  EXPECT_TRUE(ok->Default());
  EXPECT_TRUE(cancel->Cancel());
  EXPECT_EQ(ok->ModalResult(), vcl::mrOk);
  EXPECT_EQ(cancel->ModalResult(), vcl::mrCancel);
  EXPECT_EQ(help->ModalResult(), vcl::mrNone);
  // The order change moves the same button objects, so the pointers taken above are still the ones
  // compared.
  panel_->SetButtonOrder(boClassic);
  EXPECT_LT(ok->Left(), cancel->Left());
  EXPECT_LT(cancel->Left(), help->Left());
  // Changing the set keeps the buttons that stay and drops the others.
  panel_->SetButtons({dbYes, dbNo});
  EXPECT_EQ(panel_->Button(dbOK), nullptr);
  EXPECT_TRUE(panel_->Button(dbYes)->Default());
  EXPECT_TRUE(panel_->Button(dbNo)->Cancel());
}

TEST_F(DlgButtonPanelTest, AClickReportsItsButtonAndSetsTheModalResult) {
  std::vector<TZKTDlgButton> clicked;
  panel_->OnButtonClick = [&](vcl::TObject* sender, TZKTDlgButton button) {
    EXPECT_EQ(sender, panel_);
    clicked.push_back(button);
  };
  ClickButton(dbHelp);
  // Help's modal result is mrNone, so its click is reported but leaves the form's result unset.
  EXPECT_EQ(form_->ModalResult(), vcl::mrNone);
  ClickButton(dbOK);
  EXPECT_EQ(clicked, (std::vector<TZKTDlgButton>{dbHelp, dbOK}));
  EXPECT_EQ(form_->ModalResult(), vcl::mrOk);
}

TEST_F(DlgButtonPanelTest, EscapeClicksTheCancelButton) {
  std::vector<TZKTDlgButton> clicked;
  panel_->OnButtonClick = [&](vcl::TObject*, TZKTDlgButton button) { clicked.push_back(button); };
  // Focus is on Help, so Escape must reach Cancel through its Cancel flag, not through the focused
  // button.
  panel_->Button(dbHelp)->SetFocus();
  Pump();
  Input().Key(vcl::VK_ESCAPE);
  Pump();
  EXPECT_EQ(clicked, (std::vector<TZKTDlgButton>{dbCancel}));
  EXPECT_EQ(form_->ModalResult(), vcl::mrCancel);
}

TEST_F(DlgButtonPanelTest, AHandlerMayFreeThePanel) {
  // The sender is the panel, so the handler frees the panel from inside its own button's click.
  // The form's component count dropping to zero shows the panel has left its owner, and the test
  // must end without a crash.
  panel_->OnButtonClick = [](vcl::TObject* sender, TZKTDlgButton) { delete sender; };
  ClickButton(dbHelp);
  EXPECT_EQ(form_->ComponentCount(), 0);
}

}  // namespace
}  // namespace zkt
