#pragma once
// Stacks its caption panels from the top in their order, as wide as the group, with Spacing
// pixels around each, and shows the pack's vertical scroll bar while they are taller than the
// group. With SingleExpand, opening a panel folds the others; without AllowAllCollapsed, the
// last open panel does not fold.

#include <vector>

#include "controls/zkt_custom_panel_fill.h"

namespace zkt {

class TZKTCustomCaptionPanel;
class TZKTScrollBar;

class TZKTCustomCaptionPanelGroup : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTCustomCaptionPanelGroup)
  explicit TZKTCustomCaptionPanelGroup(vcl::TComponent* owner);

  bool SingleExpand() const { return single_expand_; }
  // Switched on, the first open panel stays open and the others fold.
  void SetSingleExpand(bool value);
  bool AllowAllCollapsed() const { return allow_all_collapsed_; }
  // Switched off while every panel is folded, the first panel opens.
  void SetAllowAllCollapsed(bool value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);

  // The visible caption panels, top to bottom.
  std::vector<TZKTCustomCaptionPanel*> Panels() const;
  // The height the panels need, spacing included.
  int ContentHeight() const;
  TZKTScrollBar* ScrollBar() const { return scroll_bar_; }
  // How far the panels are scrolled up, 0 to the content's overflow.
  int ScrollOffset() const { return scroll_offset_; }
  void SetScrollOffset(int value);

  // The scroll bar belongs to the group and is never written as its child.
  void GetChildren(const std::function<void(vcl::TComponent*)>& proc,
                   vcl::TComponent* root) const override;

 protected:
  void Loaded() override;
  void PaintCaption(const vcl::TRect&, TZKTAlignment) override {}
  void AlignControls(vcl::TControl* control, vcl::TRect& rect) override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;

 private:
  friend class TZKTCustomCaptionPanel;

  // Whether panel may fold: always with AllowAllCollapsed, else while another panel is open.
  bool MayCollapse(const TZKTCustomCaptionPanel& panel) const;
  // With SingleExpand, folds the open panels but opening; false when the group went away.
  bool PanelOpening(const TZKTCustomCaptionPanel& opening);
  // Opens the first panel when none is open and AllowAllCollapsed is off; false when the
  // group went away.
  bool KeepOneOpen();
  void LayoutPanels();
  vcl::TRect PanelArea() const;

  TZKTScrollBar* scroll_bar_ = nullptr;  // owned as a component
  bool single_expand_ = false;
  bool allow_all_collapsed_ = true;
  int spacing_ = 4;
  int scroll_offset_ = 0;
};

class TZKTCaptionPanelGroup : public TZKTCustomCaptionPanelGroup {
  VCL_DECLARE_CLASS(TZKTCaptionPanelGroup)
  explicit TZKTCaptionPanelGroup(vcl::TComponent* owner);
};

}  // namespace zkt
