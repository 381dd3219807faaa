/*
 * Draws a caption in a window of its own and hands its accelerator key to a linked control. Each
 * setter stores a value only when it differs and then repaints through Changed. Paint fills the
 * client area, draws the frame chosen by BorderStyle, and then draws the caption inside that frame
 * with the flags TextFlags builds. The FocusControl link uses free notification, so a freed target
 * clears the pointer, and the destructor drops the link before the control goes.
 */
#include "controls/zkt_static_text.h"

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTStaticText, TZKTBaseCustomControl)

VCL_PUBLISH(TZKTStaticText, p) {
  using S = TZKTStaticText;
  p.Enum(u"Alignment", &S::Alignment, &S::SetAlignment).Default(vcl::taLeftJustify);
  p.Enum(u"BorderStyle", &S::BorderStyle, &S::SetBorderStyle).Default(sbsNone);
  p.Str(u"Caption", &S::Caption, &S::SetCaption);
  p.Color(u"Color", &S::Color, &S::SetColor).Stored(&S::IsColorStored);
  p.Enum(u"EllipsisPosition", &S::EllipsisPosition, &S::SetEllipsisPosition).Default(epNone);
  p.Reference(u"FocusControl", &S::FocusControl, &S::SetFocusControl);
  p.Bool(u"ShowAccelChar", &S::ShowAccelChar, &S::SetShowAccelChar).Default(true);
  p.Bool(u"WordWrap", &S::WordWrap, &S::SetWordWrap).Default(false);
}

TZKTStaticText::TZKTStaticText(vcl::TComponent* owner) : TZKTBaseCustomControl(owner) {
  // A new control keeps its place but gets a default size of 65 by 17 pixels.
  SetBounds(Left(), Top(), 65, 17);
}

TZKTStaticText::~TZKTStaticText() {
  // Unregisters from the focus control so that control keeps no notification link back to this one
  // after it is freed.
  SetFocusControl(nullptr);
}

void TZKTStaticText::Changed() {
  Invalidate();
}

void TZKTStaticText::SetAlignment(vcl::TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed();
}

void TZKTStaticText::SetBorderStyle(TZKTStaticBorderStyle value) {
  if (border_style_ == value) return;
  border_style_ = value;
  Changed();
}

void TZKTStaticText::SetWordWrap(bool value) {
  if (word_wrap_ == value) return;
  word_wrap_ = value;
  Changed();
}

void TZKTStaticText::SetEllipsisPosition(TZKTEllipsisPosition value) {
  if (ellipsis_ == value) return;
  ellipsis_ = value;
  Changed();
}

void TZKTStaticText::SetShowAccelChar(bool value) {
  if (show_accel_char_ == value) return;
  show_accel_char_ = value;
  Changed();
}

void TZKTStaticText::SetFocusControl(vcl::TWinControl* value) {
  if (focus_control_ == value) return;
  // The old target stops notifying this control and the new target starts, so Notification can
  // clear the pointer when the target is freed.
  if (focus_control_ != nullptr) focus_control_->RemoveFreeNotification(this);
  focus_control_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TZKTStaticText::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseCustomControl::Notification(component, operation);
  // A freed focus control is forgotten, so a later accelerator never reaches a window that is
  // gone.
  if (operation == vcl::opRemove && component == focus_control_) focus_control_ = nullptr;
}

unsigned TZKTStaticText::TextFlags() const {
  // Indexed by alignment_, so the entries follow the order of vcl::TAlignment.
  static constexpr unsigned kAlignments[] = {vcl::DT_LEFT, vcl::DT_RIGHT, vcl::DT_CENTER};
  // Indexed by TZKTEllipsisPosition, where epNone adds no flag.
  static constexpr unsigned kEllipses[] = {0, vcl::DT_PATH_ELLIPSIS, vcl::DT_END_ELLIPSIS,
                                           vcl::DT_WORD_ELLIPSIS};
  unsigned flags = kAlignments[alignment_] | kEllipses[ellipsis_] | vcl::DT_EXPANDTABS;
  // For example, right alignment with an end ellipsis and no wrap gives DT_RIGHT | DT_END_ELLIPSIS
  // | DT_EXPANDTABS | DT_SINGLELINE.
  flags |= word_wrap_ ? vcl::DT_WORDBREAK : vcl::DT_SINGLELINE;
  if (!show_accel_char_) flags |= vcl::DT_NOPREFIX;
  return flags;
}

void TZKTStaticText::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_DIALOGCHAR:
      // The key is taken only when accelerators are shown, a target is linked and the control is
      // enabled. Result 1 marks the key as used even when the target cannot take focus.
      if (show_accel_char_ && focus_control_ != nullptr && Enabled() &&
          vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption())) {
        if (focus_control_->CanFocus()) focus_control_->SetFocus();
        message.Result = 1;
        return;
      }
      break;
    case vcl::CM_TEXTCHANGED:
    case vcl::CM_FONTCHANGED:
      // The base handler runs first, and then the control repaints because the drawn text has
      // changed.
      TZKTBaseCustomControl::Dispatch(message);
      Invalidate();
      return;
    default:
      break;
  }
  TZKTBaseCustomControl::Dispatch(message);
}

void TZKTStaticText::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  vcl::TRect client = ClientRect();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(client);
  if (border_style_ == sbsSingle) {
    canvas.Brush()->SetColor(vcl::clWindowFrame);
    canvas.FrameRect(client);
  } else if (border_style_ == sbsSunken) {
    vcl::TRect edge = client;
    canvas.DrawEdge(edge, vcl::BDR_SUNKENOUTER, vcl::BF_RECT);
  }
  const int border = BorderWidth();
  // The text is inset by the frame width on every side and by one more pixel left and right. For
  // example, a framed 65 by 17 control draws its text in x 2..63 and y 1..16.
  vcl::TRect text = vcl::Rect(client.Left + border + 1, client.Top + border,
                              client.Right - border - 1, client.Bottom - border);
  // A clear brush lets the text draw over the fill without painting its own background.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->Assign(Font());
  if (!Enabled()) canvas.Font()->SetColor(vcl::clGrayText);
  canvas.DrawText(Caption(), text, TextFlags());
}

}  // namespace zkt
