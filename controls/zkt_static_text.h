#pragma once
// The static text: a caption in a window of its own, framed or not, wrapped or shortened with
// an ellipsis, whose accelerator focuses its FocusControl.

#include "controls/zkt_base_custom_control.h"
#include "platform/ui/header_control.h"

namespace zkt {

enum TZKTStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
VCL_ENUM_IDENTS(TZKTStaticBorderStyle, sbsNone, sbsSingle, sbsSunken)
// Where a line that does not fit is shortened.
enum TZKTEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };
VCL_ENUM_IDENTS(TZKTEllipsisPosition, epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis)

class TZKTStaticText : public TZKTBaseCustomControl {
  VCL_DECLARE_CLASS(TZKTStaticText)
  explicit TZKTStaticText(vcl::TComponent* owner);
  ~TZKTStaticText() override;

  vcl::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(vcl::TAlignment value);
  TZKTStaticBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TZKTStaticBorderStyle value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  TZKTEllipsisPosition EllipsisPosition() const { return ellipsis_; }
  void SetEllipsisPosition(TZKTEllipsisPosition value);
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  vcl::TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(vcl::TWinControl* value);

  // The flags the caption is drawn with.
  unsigned TextFlags() const;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // The frame's width on each side.
  int BorderWidth() const { return border_style_ == sbsNone ? 0 : 1; }
  void Changed();

  vcl::TAlignment alignment_ = vcl::taLeftJustify;
  TZKTStaticBorderStyle border_style_ = sbsNone;
  bool word_wrap_ = false;
  TZKTEllipsisPosition ellipsis_ = epNone;
  bool show_accel_char_ = true;
  vcl::TWinControl* focus_control_ = nullptr;
};

}  // namespace zkt
