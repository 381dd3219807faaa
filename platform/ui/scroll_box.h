#pragma once
// TScrollBox: a container whose children can lie beyond its client area, reached through the
// window's own scroll bars. Each bar has a Range (the scrolled extent) and a Position; with
// AutoScroll the ranges follow the children, and a single border draws the sunken client edge.

#include "platform/ui/form.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_scroll_bars.h"

namespace vcl {

class TScrollBox;

class TControlScrollBar : public TPersistent {
  VCL_DECLARE_CLASS(TControlScrollBar)

  TControlScrollBar(TScrollBox* control, int bar) : control_(control), bar_(bar) {}

  int Kind() const { return bar_; }
  // The scrolled extent in pixels; the bar shows while it exceeds the client extent.
  int Range() const { return range_; }
  void SetRange(int value);
  int Position() const { return position_; }
  // Kept within 0 .. Range - client extent; moves the children.
  void SetPosition(int value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Pixels per line step.
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value > 0 ? value : 1; }
  // Whether the bar is showing now.
  bool IsScrollBarVisible() const;
  void Assign(const TPersistent* source) override;

 private:
  friend class TScrollBox;
  TScrollBox* control_;
  int bar_;
  int range_ = 0;
  int position_ = 0;
  int increment_ = 8;
  bool visible_ = true;
};

class TScrollBox : public TWinControl {
  VCL_DECLARE_CLASS(TScrollBox)

  explicit TScrollBox(TComponent* owner);
  ~TScrollBox() override;

  TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
  TControlScrollBar* VertScrollBar() const { return vert_.get(); }
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  // bsSingle: the sunken client edge (a flat line without Ctl3D); anything else: no border.
  void SetBorderStyle(TFormBorderStyle value);
  // Moves the children by (dx, dy) pixels, without touching the bars.
  void ScrollBy(int dx, int dy);
  // Shows and sizes the bars for the ranges and the client area.
  void UpdateScrollBars();

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void AdjustClientRect(TRect& rect) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Dispatch(TMessage& message) override;
  // The vertical bar moves by three increments a notch, unless OnMouseWheel handled it.
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  // One WM_HSCROLL or WM_VSCROLL: moves the bar's position by the code.
  virtual void ScrollMessage(TControlScrollBar& bar, TMessage& message);

 private:
  friend class TControlScrollBar;
  void CalcAutoRange();
  void ApplyPosition(TControlScrollBar& bar, int value);
  int ClientExtent(const TControlScrollBar& bar) const;

  std::unique_ptr<TControlScrollBar> horz_;
  std::unique_ptr<TControlScrollBar> vert_;
  bool autoScroll_ = true;
  TFormBorderStyle borderStyle_ = bsSingle;
  bool updatingBars_ = false;
};

}  // namespace vcl
