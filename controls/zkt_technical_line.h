#pragma once
// A dimension line as in a technical drawing: a line between two extension lines, an arrow
// of its own kind at each end and the measured value above it (beside it when vertical: to
// the left where there is room, else to the right). The value is the line's length times Scale.
// With StartControl and EndControl set (same parent) the line spans the gap between the two and
// follows them as they move.

#include "controls/zkt_base_graphic_control.h"
#include "platform/ui/window_hooks.h"

namespace zkt {

enum TZKTLineOrientation { loHorizontal, loVertical };
VCL_ENUM_IDENTS(TZKTLineOrientation, loHorizontal, loVertical)

enum TZKTArrowStyle { asNone, asOpen, asFilled, asTick, asDot };
VCL_ENUM_IDENTS(TZKTArrowStyle, asNone, asOpen, asFilled, asTick, asDot)

class TZKTTechnicalLine : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTTechnicalLine)
  explicit TZKTTechnicalLine(vcl::TComponent* owner);
  ~TZKTTechnicalLine() override;

  TZKTLineOrientation Orientation() const { return orientation_; }
  void SetOrientation(TZKTLineOrientation value);
  TZKTArrowStyle StartArrow() const { return start_arrow_; }
  void SetStartArrow(TZKTArrowStyle value);
  TZKTArrowStyle EndArrow() const { return end_arrow_; }
  void SetEndArrow(TZKTArrowStyle value);
  // The arrow's length along the line, 2 to 64 pixels; the open and filled arrows are half as
  // wide; the tick crosses the line at 45 degrees and the dot is half of it plus one pixel
  // across, both centred on the end.
  int ArrowSize() const { return arrow_size_; }
  void SetArrowSize(int value);
  bool ExtensionLines() const { return extension_lines_; }
  void SetExtensionLines(bool value);
  vcl::TColor LineColor() const { return line_color_; }
  void SetLineColor(vcl::TColor value);

  double Scale() const { return scale_; }
  void SetScale(double value);
  // Digits after the decimal point, 0 to 10.
  int Decimals() const { return decimals_; }
  void SetDecimals(int value);
  const String& Units() const { return units_; }
  void SetUnits(const String& value);
  bool ShowValue() const { return show_value_; }
  void SetShowValue(bool value);

  // The measured length in pixels: the width or the height.
  int Length() const;
  double Value() const { return Length() * scale_; }
  // The value with Decimals digits and the units after a space.
  String ValueText() const;

  vcl::TControl* StartControl() const { return start_control_; }
  void SetStartControl(vcl::TControl* value);
  vcl::TControl* EndControl() const { return end_control_; }
  void SetEndControl(vcl::TControl* value);
  // Spans the gap between the two controls now; does nothing unless both are set.
  void FollowControls();

  // Draws the line onto canvas at its top-left (0, 0) as Paint does.
  void PaintTo(vcl::TCanvas& canvas);

 protected:
  void Paint() override;
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // Draws style at tip, pointing away from the line along (dx, dy).
  void DrawArrow(vcl::TCanvas& canvas, TZKTArrowStyle style, vcl::TPoint tip, int dx, int dy) const;
  void Watch(vcl::TControl*& slot, vcl::TWindowHookId& hook, vcl::TControl* value);
  void Unwatch(vcl::TControl*& slot, vcl::TWindowHookId& hook);
  void Changed();

  TZKTLineOrientation orientation_ = loHorizontal;
  TZKTArrowStyle start_arrow_ = asFilled;
  TZKTArrowStyle end_arrow_ = asFilled;
  int arrow_size_ = 8;
  bool extension_lines_ = true;
  vcl::TColor line_color_ = vcl::clWindowText;
  double scale_ = 1.0;
  int decimals_ = 0;
  String units_;
  bool show_value_ = true;
  vcl::TControl* start_control_ = nullptr;
  vcl::TControl* end_control_ = nullptr;
  vcl::TWindowHookId start_hook_ = 0;
  vcl::TWindowHookId end_hook_ = 0;
  bool following_ = false;
};

}  // namespace zkt
