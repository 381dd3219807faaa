#pragma once
// The text panel: a windowed panel with a bevel and a fill that shows styled text (a text
// object) inside its margins, with a scroll bar when the text is taller than the panel. Tab
// and Shift+Tab walk its links before the focus moves on, Enter opens the chosen one; the
// mouse shows a hand cursor and the hover colour over a link, and the wheel scrolls.

#include "controls/zkt_custom_panel_fill.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_text_object.h"

namespace zkt {

class TZKTScrollBar;

class TZKTTextPanel : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTTextPanel)

  explicit TZKTTextPanel(vcl::TComponent* owner);
  ~TZKTTextPanel() override;

  const vcl::String& Text() const { return text_.Text(); }
  void SetText(const vcl::String& value) override { text_.SetText(value); }
  TZKTTextContainer* Container() const { return text_.Container(); }
  void SetContainer(TZKTTextContainer* value) { text_.SetContainer(value); }
  // Pixels between the bevel and the text on every side; not negative.
  int Margins() const { return margins_; }
  void SetMargins(int value);
  vcl::TColor LinkColor() const { return text_.LinkColor(); }
  void SetLinkColor(vcl::TColor value);
  vcl::TColor HoverColor() const { return text_.HoverColor(); }
  void SetHoverColor(vcl::TColor value) { text_.SetHoverColor(value); }

  TZKTTextObject& TextObject() { return text_; }
  TZKTScrollBar* ScrollBar() const { return scroll_bar_; }
  // How far the text is scrolled up, in pixels.
  int ScrollOffset() const { return scroll_offset_; }
  void SetScrollOffset(int value);
  // Measures the text again and shows the scroll bar when it is needed.
  void ReLayout();
  // Where the text is drawn, in client coordinates.
  vcl::TRect TextRect() const;

  bool GetEmpty() const override;
  void Dispatch(vcl::TMessage& message) override;

  // May free the panel.
  TZKTHTMLLinkClickEvent OnLinkClick;

 protected:
  void Loaded() override;
  void BoundsChanged(bool sized) override;
  void PaintCaption(const vcl::TRect& rect, TZKTAlignment alignment) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void MouseExit() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // The area inside the bevel and the margins, the scroll bar left out.
  vcl::TRect TextArea(bool withBar) const;
  void ShowFocusedLink();
  void OpenLink(const vcl::String& href);
  // The hand over a link; the screen's cursor as it was elsewhere.
  void ShowCursor(bool overLink);

  TZKTTextObject text_;
  TZKTScrollBar* scroll_bar_ = nullptr;
  int margins_ = 4;
  int scroll_offset_ = 0;
  bool over_link_ = false;
  vcl::TCursor saved_cursor_ = vcl::crDefault;
};

}  // namespace zkt
