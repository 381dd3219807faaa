#pragma once
// The row of buttons at the foot of a dialog: the chosen buttons in the desktop order (Help on
// the left, the affirmative button on the far right) or the classic one, each closing the form
// with its modal result, with a default and a cancel button.

#include <array>
#include <functional>

#include "controls/zkt_custom_bevel_panel.h"
#include "platform/base/set.h"
#include "platform/ui/form.h"

namespace zkt {

class TZKTButton;

enum TZKTDlgButton { dbOK, dbCancel, dbHelp, dbYes, dbNo, dbApply, dbClose };
VCL_ENUM_IDENTS(TZKTDlgButton, dbOK, dbCancel, dbHelp, dbYes, dbNo, dbApply, dbClose)
using TZKTDlgButtons = vcl::Set<TZKTDlgButton>;
constexpr int kDlgButtonCount = dbClose + 1;

enum TZKTDlgButtonOrder { boDesktop, boClassic };
VCL_ENUM_IDENTS(TZKTDlgButtonOrder, boDesktop, boClassic)

using TZKTDlgButtonClickEvent = std::function<void(vcl::TObject* sender, TZKTDlgButton button)>;

// The caption and modal result of each button.
vcl::String DlgButtonCaption(TZKTDlgButton button);
vcl::TModalResult DlgButtonModalResult(TZKTDlgButton button);
// The buttons shown, left to right, and how many of them stand on the left.
struct TZKTDlgButtonRow {
  std::vector<TZKTDlgButton> Order;
  int LeftCount = 0;
};
TZKTDlgButtonRow DlgButtonRow(TZKTDlgButtons buttons, TZKTDlgButtonOrder order);
// The default button (Enter): OK, else Yes, else Close; the cancel button (Escape): Cancel,
// else Close, else No. -1 when there is none.
int DlgDefaultButton(TZKTDlgButtons buttons);
int DlgCancelButton(TZKTDlgButtons buttons);

class TZKTCustomDlgButtonPanel : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTCustomDlgButtonPanel)

  explicit TZKTCustomDlgButtonPanel(vcl::TComponent* owner);
  ~TZKTCustomDlgButtonPanel() override;

  TZKTDlgButtons Buttons() const { return buttons_; }
  void SetButtons(TZKTDlgButtons value);
  TZKTDlgButtonOrder ButtonOrder() const { return order_; }
  void SetButtonOrder(TZKTDlgButtonOrder value);
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value);
  int ButtonSpacing() const { return spacing_; }
  void SetButtonSpacing(int value);
  // The control of a button (nullptr when not shown).
  TZKTButton* Button(TZKTDlgButton button) const;

  TZKTDlgButtonClickEvent OnButtonClick;

 protected:
  void BoundsChanged(bool sized) override;
  void Dispatch(vcl::TMessage& message) override;

 private:
  void Arrange();
  void Clicked(TZKTDlgButton button);

  TZKTDlgButtons buttons_{dbOK, dbCancel};
  TZKTDlgButtonOrder order_ = boDesktop;
  int button_width_ = 75;
  int spacing_ = 6;
  std::array<TZKTButton*, kDlgButtonCount> controls_{};
};

class TZKTDlgButtonPanel : public TZKTCustomDlgButtonPanel {
  VCL_DECLARE_CLASS(TZKTDlgButtonPanel)
  explicit TZKTDlgButtonPanel(vcl::TComponent* owner) : TZKTCustomDlgButtonPanel(owner) {}
};

}  // namespace zkt
