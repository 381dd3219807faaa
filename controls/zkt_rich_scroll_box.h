#pragma once
// The rich text scroll box: the rich text label with a horizontal and a vertical scroll bar
// when the document is larger than the box. The box has no window, so the bars are siblings on
// its parent, laid over its right and bottom edges.

#include "controls/zkt_rich_label.h"
#include "platform/ui/scroll_bar.h"

namespace zkt {

class TZKTCustomRichScrollBox;

class TZKTRichScrollBar : public vcl::TScrollBar {
  VCL_DECLARE_CLASS(TZKTRichScrollBar)

  TZKTRichScrollBar(vcl::TComponent* owner, TZKTCustomRichScrollBox* box);
  explicit TZKTRichScrollBar(vcl::TComponent* owner) : TZKTRichScrollBar(owner, nullptr) {}
  // A bar destroyed first clears its box's reference to it.
  ~TZKTRichScrollBar() override;

  TZKTCustomRichScrollBox* Box() const { return box_; }
  void ForgetBox() { box_ = nullptr; }

 private:
  TZKTCustomRichScrollBox* box_;
};

class TZKTCustomRichScrollBox : public TZKTCustomRichLabel {
  VCL_DECLARE_CLASS(TZKTCustomRichScrollBox)

  explicit TZKTCustomRichScrollBox(vcl::TComponent* owner);
  ~TZKTCustomRichScrollBox() override;

  TZKTRichScrollBar* HScrollBar() const { return h_scroll_bar_; }
  TZKTRichScrollBar* VScrollBar() const { return v_scroll_bar_; }
  // The signed width kept for the vertical bar: positive while it shows.
  int VSBMode() const { return vsb_mode_; }

  void RenderDocument() override;
  // Moves the bars to x and y, which they keep within their ranges.
  void ScrollTo(int x, int y) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(vcl::TWinControl* parent) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;
  void Loaded() override;

 private:
  friend class TZKTRichScrollBar;
  void BarDestroyed(TZKTRichScrollBar* bar);
  void UpdateBarVisibility();
  void PlaceBars();

  TZKTRichScrollBar* h_scroll_bar_ = nullptr;
  TZKTRichScrollBar* v_scroll_bar_ = nullptr;
};

class TZKTRichScrollBox : public TZKTCustomRichScrollBox {
  VCL_DECLARE_CLASS(TZKTRichScrollBox)
  explicit TZKTRichScrollBox(vcl::TComponent* owner) : TZKTCustomRichScrollBox(owner) {}
};

}  // namespace zkt
