#pragma once
// The HTML label: a control without a window that shows an HTML caption inside its bevel, with
// clickable links, check boxes, radio buttons and embedded controls.

#include <functional>
#include <memory>

#include "controls/zkt_graphic_control.h"
#include "controls/zkt_html_render.h"
#include "platform/base/enum_info.h"

namespace vcl {
class TPopupMenu;
}

namespace zkt {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
VCL_ENUM_IDENTS(TAlignment, taLeftJustify, taRightJustify, taCenter)
enum TTextLayout { tlTop, tlCenter, tlBottom };
VCL_ENUM_IDENTS(TTextLayout, tlTop, tlCenter, tlBottom)

using TZKTHTMLString = String;
using TZKTHTMLLinkClickEvent = std::function<void(TObject* sender, const String& href)>;

class TZKTCustomHTMLLabel : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTCustomHTMLLabel)

  explicit TZKTCustomHTMLLabel(vcl::TComponent* owner);
  ~TZKTCustomHTMLLabel() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return text_layout_; }
  void SetLayout(TTextLayout value);
  int LineGap() const { return line_gap_; }
  void SetLineGap(int value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  // Link colour and style take effect at the next re-layout.
  TColor LinkColor() const { return link_color_; }
  void SetLinkColor(TColor value) { link_color_ = value; }
  vcl::TFontStyles LinkStyle() const { return link_style_; }
  void SetLinkStyle(vcl::TFontStyles value) { link_style_ = value; }
  vcl::TPopupMenu* LinkPopupMenu() const { return link_popup_menu_; }
  void SetLinkPopupMenu(vcl::TPopupMenu* value);

  TZKTHTMLRender& Render() const { return *render_; }
  // Parses the caption again for the current font, width and settings; with AutoSize the
  // label then takes the size of the text and its bevel.
  void ReLayout();
  // Where the text is painted (client coordinates); mouse positions are measured from its
  // top-left corner.
  vcl::TRect TextRect() const;
  // What the bevel takes on each side.
  int BevelSpace() const;

  void SetBounds(int left, int top, int width, int height) override;
  void AdjustSize() override;
  void GetChange(vcl::TObject* sender) override;
  void Dispatch(vcl::TMessage& message) override;

  TZKTHTMLLinkClickEvent OnLinkClick;
  TZKTHTMLImageNeededEvent OnImageNeeded;
  TZKTHTMLVariableNeededEvent OnVariableNeeded;
  TZKTHTMLTagFoundEvent OnTagFound;
  TZKTHTMLControlCreatedEvent OnControlCreated;
  TZKTHTMLControlPositionNeededEvent OnAdjustControlPosition;

 protected:
  void Paint() override;
  void Loaded() override;
  void Click() override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void ApplyAutoSize();
  // Embedded controls sit on the label's parent, not in the label: they hide with the label
  // (a paint shows them again) and take its enabled state.
  void FollowLabelState();
  bool LinkAt(vcl::TPoint point, String& href) const;
  // Gives the screen back the cursor it had when the mouse came in.
  void RestoreScreenCursor();
  bool ShowLinkMenu(vcl::TPoint point);

  TAlignment alignment_ = taLeftJustify;
  bool already_in_set_bounds_ = false;
  vcl::TCursor cursor_ = vcl::crDefault;  // the screen cursor saved on mouse entry
  bool cursor_saved_ = false;
  int line_gap_ = 0;
  std::unique_ptr<TZKTHTMLRender> render_;
  TTextLayout text_layout_ = tlTop;
  bool word_wrap_ = true;
  bool updating_ = false;
  vcl::TFontStyles link_style_{vcl::fsUnderline};
  vcl::TPopupMenu* link_popup_menu_ = nullptr;
  TColor link_color_ = 0xFF0000;
  vcl::TPoint last_release_{};
};

class TZKTHTMLLabel : public TZKTCustomHTMLLabel {
  VCL_DECLARE_CLASS(TZKTHTMLLabel)
  explicit TZKTHTMLLabel(vcl::TComponent* owner) : TZKTCustomHTMLLabel(owner) {}
};

}  // namespace zkt
