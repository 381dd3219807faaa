#pragma once
// The text label: a control without a window that shows styled text (a text object) inside its
// bevel, with links that show a hand cursor and their hover colour under the mouse and report a
// click through OnLinkClick.

#include "controls/zkt_graphic_control.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_text_object.h"

namespace zkt {

class TZKTTextLabel : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTTextLabel)

  explicit TZKTTextLabel(vcl::TComponent* owner);
  ~TZKTTextLabel() override;

  const vcl::String& Text() const { return text_.Text(); }
  void SetText(const vcl::String& value) override { text_.SetText(value); }
  TZKTTextContainer* Container() const { return text_.Container(); }
  void SetContainer(TZKTTextContainer* value) { text_.SetContainer(value); }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  vcl::TColor LinkColor() const { return text_.LinkColor(); }
  void SetLinkColor(vcl::TColor value);
  vcl::TColor HoverColor() const { return text_.HoverColor(); }
  void SetHoverColor(vcl::TColor value) { text_.SetHoverColor(value); }

  TZKTTextObject& TextObject() { return text_; }
  // Measures the text again; with AutoSize the label takes its size.
  void ReLayout();
  // Where the text is drawn, in client coordinates.
  vcl::TRect TextRect() const;

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(vcl::TMessage& message) override;

  // May free the label.
  TZKTHTMLLinkClickEvent OnLinkClick;

 protected:
  void Loaded() override;
  void Paint() override;
  void Click() override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  int Inset() const;
  void ShowCursor(bool overLink);

  TZKTTextObject text_;
  bool word_wrap_ = true;
  TTextLayout layout_ = tlTop;
  bool sizing_ = false;
  bool over_link_ = false;
  vcl::TCursor saved_cursor_ = vcl::crDefault;
  vcl::TPoint last_release_{};
};

}  // namespace zkt
