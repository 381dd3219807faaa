#pragma once
// A filled panel that holds speed buttons described as collection items, arranges them in a
// grid of equal cells, row by row, and sizes itself to that grid.

#include <functional>
#include <memory>

#include "controls/zkt_custom_panel_fill.h"
#include "controls/zkt_special_buttons.h"

namespace zkt {

using TZKTButtonPanelClickEvent =
    std::function<void(vcl::TObject* sender, vcl::TObject* sendBtn, int btn)>;

class TZKTButtonPanel : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTButtonPanel)
  explicit TZKTButtonPanel(vcl::TComponent* owner);
  ~TZKTButtonPanel() override;

  TZKTUserButtonStyle ButtonStyle() const { return btn_style_; }
  void SetButtonStyle(TZKTUserButtonStyle value);
  // The buttons follow the panel's theme mode.
  bool ButtonParentCtlXP() const { return custom_xp_; }
  void SetButtonParentCtlXP(bool value);
  // Sizes below 1 count as 1.
  int ButtonWidth() const { return btn_width_; }
  void SetButtonWidth(int value);
  int ButtonHeight() const { return btn_height_; }
  void SetButtonHeight(int value);
  TZKTSpecialButtons* Buttons() const { return buttons_.get(); }
  void SetButtons(const TZKTSpecialButtons* value) { buttons_->Assign(value); }

  // Adds an item at the end or at index and lays out; answers the new item's index.
  int AddButton();
  int InsertButton(int index);
  // Places the visible buttons in the grid and sizes the panel to it.
  void ArrangeButtons();

  // Replaces the items' own click events for clicks on the panel's buttons.
  TZKTButtonPanelClickEvent OnButtonClick;

  bool GetEmpty() const override;
  void GetChange(vcl::TObject* sender) override;
  void DoThemeChanged() override;
  // A width given from outside is the width the grid is laid out for; the size the panel
  // gives itself is not.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Loaded() override;
  void BoundsChanged(bool sized) override;

 private:
  void StyleButton(TZKTSpeedButton& button);
  bool RouteClick(TZKTSpeedButton* button);
  int Added(TZKTSpecialButton* item);

  TZKTUserButtonStyle btn_style_ = ubsWin40;
  bool custom_xp_ = true;
  int btn_width_ = 20;
  int btn_height_ = 20;
  std::unique_ptr<TZKTSpecialButtons> buttons_;
  bool arranging_ = false;
  int given_width_ = -1;
};

}  // namespace zkt
