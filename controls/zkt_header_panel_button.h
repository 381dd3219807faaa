#pragma once
// A speed button in the caption strip of a header panel. The panel lines its buttons up at
// the strip's ends in Order (then in their child order): the right-hand ones end beside the
// system button, the left-hand ones start where the header button did, which moves past them.
// They are as high as the system button and keep their own widths.

#include <vector>

#include "controls/zkt_speed_button.h"

namespace zkt {

class TZKTCustomHeaderPanel;

enum TZKTHeaderButtonSide { hbsRight, hbsLeft };
VCL_ENUM_IDENTS(TZKTHeaderButtonSide, hbsRight, hbsLeft)

class TZKTHeaderPanelButton : public TZKTSpeedButton {
  VCL_DECLARE_CLASS(TZKTHeaderPanelButton)
  explicit TZKTHeaderPanelButton(vcl::TComponent* owner);
  ~TZKTHeaderPanelButton() override;

  TZKTCustomHeaderPanel* HeaderPanel() const { return header_panel_; }
  // Moves the button into panel's strip (nullptr takes it out and off its parent).
  void SetHeaderPanel(TZKTCustomHeaderPanel* panel);
  TZKTHeaderButtonSide Side() const { return side_; }
  void SetSide(TZKTHeaderButtonSide value);
  int Order() const { return order_; }
  void SetOrder(int value);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void BoundsChanged(bool sized) override;
  void Loaded() override;

 private:
  // Asks the panel to line its strip up again.
  void Relayout() const;

  TZKTCustomHeaderPanel* header_panel_ = nullptr;
  TZKTHeaderButtonSide side_ = hbsRight;
  int order_ = 0;
};

// The header buttons' room in a strip from left to right: where the header button starts and
// where the room for it ends.
struct TZKTStripRoom {
  int Left = 0;
  int Right = 0;
};

// Places panel's visible strip buttons at top, height pixels high, from left and up to right.
TZKTStripRoom PlaceHeaderPanelButtons(const TZKTCustomHeaderPanel& panel, int left, int right,
                                      int top, int height);

}  // namespace zkt
