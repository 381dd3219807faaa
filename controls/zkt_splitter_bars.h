#pragma once
// The bars of the splitter panel: where each bar sits (in pixels and as a percentage of the
// length it can move across), its limits, lock, collapse to one side and its look.

#include "controls/zkt_control_types.h"
#include "core/zkt_bevel_types.h"
#include "platform/base/collection.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace zkt {

class TZKTSplitterPanel;

enum TZKTResizeButtonStyle {
  rbsNoButton,
  rbsGripOnly,
  rbsGripWithArrows,
  rbsFlatGripOnly,
  rbsFlatGripWithArrows
};
VCL_ENUM_IDENTS(TZKTResizeButtonStyle, rbsNoButton, rbsGripOnly, rbsGripWithArrows, rbsFlatGripOnly,
                rbsFlatGripWithArrows)
enum TZKTSplitterJump { sjUpLeft, sjDnRight };
VCL_ENUM_IDENTS(TZKTSplitterJump, sjUpLeft, sjDnRight)

class TZKTSplitterBarItem : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTSplitterBarItem)

  explicit TZKTSplitterBarItem(vcl::TCollection* collection);

  int Position() const { return position_; }
  void SetPosition(int value);
  TZKTPercent PosPercent() const { return pos_percent_; }
  void SetPosPercent(TZKTPercent value);
  int Min() const { return min_; }
  void SetMin(int value);
  int Max() const { return max_; }
  void SetMax(int value);
  bool Locked() const { return locked_; }
  void SetLocked(bool value);
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value);
  TZKTBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TZKTBorderStyle value);
  TZKTResizeButtonStyle ResizeButtonStyle() const { return button_style_; }
  void SetResizeButtonStyle(TZKTResizeButtonStyle value);
  TZKTSplitterJump ResizeDirection() const { return direction_; }
  void SetResizeDirection(TZKTSplitterJump value);
  vcl::TColor ResizeColor() const { return resize_color_; }
  void SetResizeColor(vcl::TColor value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  int Width() const { return width_; }
  void SetWidth(int value);
  // The position before collapsing; -1 while not collapsed.
  int OldPosition() const { return old_position_; }
  void SetOldPosition(int value) { old_position_ = value; }
  vcl::TNotifyEvent OnChange;

  // The length the bar moves across, less its width.
  int MaxAbs() const { return max_abs_; }
  bool Horizontal() const { return horizontal_; }
  bool Moving() const { return moving_; }
  int GhostPosition() const { return ghost_; }
  bool MouseOverButton() const { return over_button_; }
  const vcl::TRect& ButtonRect() const { return button_rect_; }

  // Fits the position and the percentage to the range (see the panel's layout notes).
  void TrimValues(bool fromPercent);
  // Collapses when not collapsed / restores when collapsed.
  void Minimize();
  void Restore();
  void ToggleCollapse();
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

 private:
  friend class TZKTSplitterPanel;
  TZKTSplitterPanel* Panel() const;
  bool Loading() const;
  void Anchor();
  int PositionFromPercent();
  void Relayout();
  void Repaint();

  int position_ = -1;
  TZKTPercent pos_percent_ = 50;
  int min_ = 0;
  int max_ = 0;
  bool locked_ = false;
  vcl::TColor color_ = vcl::clBtnFace;
  TZKTBorderStyle border_style_ = lsNone;
  TZKTResizeButtonStyle button_style_ = rbsNoButton;
  TZKTSplitterJump direction_ = sjUpLeft;
  vcl::TColor resize_color_ = vcl::clBtnFace;
  bool transparent_ = false;
  int width_ = 3;
  int old_position_ = -1;
  // The last position given in pixels and the range it was given for (0: not known yet).
  int anchor_position_ = -1;
  int anchor_range_ = 0;

  int max_abs_ = 0;
  bool horizontal_ = false;
  bool moving_ = false;
  bool moved_ = false;
  bool selected_ = false;
  bool over_button_ = false;
  int ghost_ = 0;
  vcl::TRect button_rect_;
};

class TZKTSplitterBars : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTSplitterBars)

  explicit TZKTSplitterBars(TZKTSplitterPanel* panel);
  TZKTSplitterBarItem* Add() { return static_cast<TZKTSplitterBarItem*>(TCollection::Add()); }
  TZKTSplitterBarItem* Items(int index) const { return ItemsAs<TZKTSplitterBarItem>(index); }
  TZKTSplitterPanel* Panel() const { return panel_; }

 private:
  TZKTSplitterPanel* panel_;
};

}  // namespace zkt
