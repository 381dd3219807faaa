/*
 * Draws a dimension line across the control, with an arrow style at each end, optional extension
 * lines at both edges and a label that formats Value() with fixed decimals and optional units.
 * Each setter clamps or checks its input, returns early when nothing changes, and then calls
 * Changed, which repaints only outside an update. When both StartControl and EndControl are set,
 * Watch hooks each one's window messages, so that painting or moving either control runs
 * FollowControls. FollowControls then resizes the line to span the gap between the two controls.
 * Free notifications clear a watched reference when its control is removed.
 */
#include "controls/zkt_technical_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/messages.h"

namespace zkt {

using vcl::TPoint;

VCL_IMPLEMENT_CLASS(TZKTTechnicalLine, TZKTBaseGraphicControl)
VCL_PUBLISH(TZKTTechnicalLine, p) {
  using L = TZKTTechnicalLine;
  p.Str(u"About", &L::About, &L::SetAbout);
  p.Enum(u"Orientation", &L::Orientation, &L::SetOrientation).Default(loHorizontal);
  p.Enum(u"StartArrow", &L::StartArrow, &L::SetStartArrow).Default(asFilled);
  p.Enum(u"EndArrow", &L::EndArrow, &L::SetEndArrow).Default(asFilled);
  p.Int(u"ArrowSize", &L::ArrowSize, &L::SetArrowSize).Default(8);
  p.Bool(u"ExtensionLines", &L::ExtensionLines, &L::SetExtensionLines).Default(true);
  p.Color(u"LineColor", &L::LineColor, &L::SetLineColor).Default(vcl::clWindowText);
  p.Float(u"Scale", &L::Scale, &L::SetScale).Default(1.0);
  p.Int(u"Decimals", &L::Decimals, &L::SetDecimals).Default(0);
  p.Str(u"Units", &L::Units, &L::SetUnits);
  p.Bool(u"ShowValue", &L::ShowValue, &L::SetShowValue).Default(true);
  p.Reference(u"StartControl", &L::StartControl, &L::SetStartControl);
  p.Reference(u"EndControl", &L::EndControl, &L::SetEndControl);
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(true);
}

TZKTTechnicalLine::TZKTTechnicalLine(vcl::TComponent* owner) : TZKTBaseGraphicControl(owner) {
  SetTransparent(true);
  SetBounds(Left(), Top(), 120, 40);
}

TZKTTechnicalLine::~TZKTTechnicalLine() {
  Unwatch(start_control_, start_hook_);
  Unwatch(end_control_, end_hook_);
}

void TZKTTechnicalLine::Changed() {
  if (!IsUpdating()) Invalidate();
}

void TZKTTechnicalLine::SetOrientation(TZKTLineOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  FollowControls();
  Changed();
}

void TZKTTechnicalLine::SetStartArrow(TZKTArrowStyle value) {
  if (value == start_arrow_) return;
  start_arrow_ = value;
  Changed();
}

void TZKTTechnicalLine::SetEndArrow(TZKTArrowStyle value) {
  if (value == end_arrow_) return;
  end_arrow_ = value;
  Changed();
}

void TZKTTechnicalLine::SetArrowSize(int value) {
  // Out-of-range sizes are pulled in rather than refused: 100 becomes 64 and 0 becomes 2, and the
  // clamped value is what gets compared with the current one.
  value = std::clamp(value, 2, 64);
  if (value == arrow_size_) return;
  arrow_size_ = value;
  Changed();
}

void TZKTTechnicalLine::SetExtensionLines(bool value) {
  if (value == extension_lines_) return;
  extension_lines_ = value;
  Changed();
}

void TZKTTechnicalLine::SetLineColor(vcl::TColor value) {
  if (value == line_color_) return;
  line_color_ = value;
  Changed();
}

void TZKTTechnicalLine::SetScale(double value) {
  // NaN and infinities raise EConvertError before anything is stored, so this setter never stores
  // a non-finite scale.
  if (!std::isfinite(value)) throw vcl::EConvertError(u"The scale must be a finite number");
  if (value == scale_) return;
  scale_ = value;
  Changed();
}

void TZKTTechnicalLine::SetDecimals(int value) {
  value = std::clamp(value, 0, 10);
  if (value == decimals_) return;
  decimals_ = value;
  Changed();
}

void TZKTTechnicalLine::SetUnits(const String& value) {
  if (value == units_) return;
  units_ = value;
  Changed();
}

void TZKTTechnicalLine::SetShowValue(bool value) {
  if (value == show_value_) return;
  show_value_ = value;
  Changed();
}

int TZKTTechnicalLine::Length() const {
  // The extent along the line: Width when horizontal, Height when vertical.
  return orientation_ == loHorizontal ? Width() : Height();
}

String TZKTTechnicalLine::ValueText() const {
  std::array<char, 64> digits{};
  // Fixed notation with exactly decimals_ digits after the point, so 3.14159 with 2 decimals gives
  // "3.14".
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), Value(),
                                    std::chars_format::fixed, decimals_);
  String text = vcl::AsciiToString(std::string(digits.data(), result.ptr));
  // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "-0.00",
  // which is shown as "0.00".
  if (text.starts_with(u"-") && text.find_first_not_of(u"-0.") == String::npos) text.erase(0, 1);
  // Units follow after one space, e.g. "3.14 mm"; with no units the bare number is returned.
  return units_.empty() ? text : text + u" " + units_;
}

// ---- following two controls ----

void TZKTTechnicalLine::SetStartControl(vcl::TControl* value) {
  Watch(start_control_, start_hook_, value);
}

void TZKTTechnicalLine::SetEndControl(vcl::TControl* value) {
  Watch(end_control_, end_hook_, value);
}

void TZKTTechnicalLine::Watch(vcl::TControl*& slot, vcl::TWindowHookId& hook,
                              vcl::TControl* value) {
  // A line cannot follow itself; asking for that is treated as clearing the slot, which unwatches
  // the old control.
  if (value == this) value = nullptr;
  if (value == slot) return;
  Unwatch(slot, hook);
  slot = value;
  if (slot == nullptr) return;
  // Registers for removal notice so that Notification can drop the reference before the control is
  // gone.
  slot->FreeNotification(this);
  // Nothing tells others of a control's move, but a moved control paints itself again at once.
  hook = slot->AddWindowHook([this](vcl::TMessage& message, const vcl::TWndMethod& next) {
    // The message is handled first, so the watched control's bounds are already current when
    // FollowControls reads them.
    next(message);
    if (message.Msg == vcl::WM_PAINT || message.Msg == vcl::WM_WINDOWPOSCHANGED) {
      FollowControls();
    }
  });
  FollowControls();
}

void TZKTTechnicalLine::Unwatch(vcl::TControl*& slot, vcl::TWindowHookId& hook) {
  if (slot == nullptr) return;
  slot->RemoveWindowHook(hook);
  slot->RemoveFreeNotification(this);
  slot = nullptr;
  hook = 0;
}

void TZKTTechnicalLine::FollowControls() {
  // Following needs both controls and is skipped during loading, because Loaded calls it again. It
  // also needs both controls to share this line's parent, since their BoundsRect values are then
  // in the same coordinates as SetBounds. The following_ flag blocks re-entry while SetBounds
  // runs.
  if (start_control_ == nullptr || end_control_ == nullptr || following_ ||
      ComponentState().Contains(vcl::csLoading) || start_control_->Parent() != Parent() ||
      end_control_->Parent() != Parent()) {
    return;
  }
  const vcl::TRect a = start_control_->BoundsRect();
  const vcl::TRect b = end_control_->BoundsRect();
  following_ = true;
  if (orientation_ == loHorizontal) {
    // When b lies after a, the span is a.Right to b.Left: a = [10,50], b = [80,120] gives from 50
    // and width 30. Otherwise it runs from b.Right to the larger of a.Left and b.Right: a =
    // [80,120], b = [10,50] gives 50 to 80. Overlapping controls give width 0.
    const int from = b.Left >= a.Right ? a.Right : b.Right;
    const int to = b.Left >= a.Right ? b.Left : std::max(a.Left, b.Right);
    SetBounds(from, Top(), to - from, Height());
  } else {
    const int from = b.Top >= a.Bottom ? a.Bottom : b.Bottom;
    const int to = b.Top >= a.Bottom ? b.Top : std::max(a.Top, b.Bottom);
    SetBounds(Left(), from, Width(), to - from);
  }
  following_ = false;
}

void TZKTTechnicalLine::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  // Runs the follow once streaming is done, since FollowControls skips itself while csLoading is
  // set.
  FollowControls();
}

void TZKTTechnicalLine::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicControl::Notification(component, operation);
  if (operation != vcl::opRemove || component == nullptr) return;
  // The going control takes its hooks with it.
  if (component == start_control_) start_control_ = nullptr, start_hook_ = 0;
  if (component == end_control_) end_control_ = nullptr, end_hook_ = 0;
}

// ---- painting ----

void TZKTTechnicalLine::DrawArrow(vcl::TCanvas& canvas, TZKTArrowStyle style, TPoint tip, int dx,
                                  int dy) const {
  // The arrow's base sits s pixels behind the tip, against the direction (dx, dy). Its wings stand
  // q = s/4 pixels to each side, across that direction. With s = 8 and dx = 1, the wings are at
  // (tip.X-8, tip.Y-2) and (tip.X-8, tip.Y+2).
  const int s = arrow_size_;
  const int q = s / 4;
  const TPoint back{tip.X - dx * s, tip.Y - dy * s};
  const TPoint side{dy != 0 ? q : 0, dx != 0 ? q : 0};
  const TPoint left{back.X - side.X, back.Y - side.Y};
  const TPoint right{back.X + side.X, back.Y + side.Y};
  switch (style) {
    case asNone:
      break;
    case asOpen:
      canvas.Polyline(std::array{left, tip, right});
      canvas.SetPixel(right.X, right.Y, line_color_);  // a polyline leaves its last point out
      break;
    case asFilled:
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(line_color_);
      canvas.Polygon(std::array{tip, left, right});
      break;
    case asTick:
      // The tick is the same diagonal slash for every direction. The extra pixel on the end point
      // is there because LineTo does not draw its final pixel.
      canvas.MoveTo(tip.X - q, tip.Y + q);
      canvas.LineTo(tip.X + q + 1, tip.Y - q - 1);
      break;
    case asDot:
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(line_color_);
      // The dot is 2q+1 pixels across, centred on the tip.
      canvas.Ellipse(tip.X - q, tip.Y - q, tip.X + q + 1, tip.Y + q + 1);
      break;
  }
}

void TZKTTechnicalLine::PaintTo(vcl::TCanvas& canvas) {
  const int w = Width();
  const int h = Height();
  if (w <= 0 || h <= 0) return;
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(line_color_);
  const bool horizontal = orientation_ == loHorizontal;
  // The line runs through the middle of the cross axis. Its far end is the last pixel, w-1 or h-1,
  // and LineTo below gets one pixel more so that this end pixel is drawn too.
  const TPoint start = horizontal ? TPoint{0, h / 2} : TPoint{w / 2, 0};
  const TPoint end = horizontal ? TPoint{w - 1, h / 2} : TPoint{w / 2, h - 1};
  // The extension lines mark both ends across the full cross extent of the control.
  if (extension_lines_) {
    if (horizontal) {
      canvas.MoveTo(0, 0), canvas.LineTo(0, h);
      canvas.MoveTo(w - 1, 0), canvas.LineTo(w - 1, h);
    } else {
      canvas.MoveTo(0, 0), canvas.LineTo(w, 0);
      canvas.MoveTo(0, h - 1), canvas.LineTo(w, h - 1);
    }
  }
  canvas.MoveTo(start.X, start.Y);
  canvas.LineTo(end.X + (horizontal ? 1 : 0), end.Y + (horizontal ? 0 : 1));
  DrawArrow(canvas, start_arrow_, start, horizontal ? -1 : 0, horizontal ? 0 : -1);
  DrawArrow(canvas, end_arrow_, end, horizontal ? 1 : 0, horizontal ? 0 : 1);
  if (!show_value_) return;
  const String text = ValueText();
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  const int tw = canvas.TextWidth(text);
  const int th = canvas.TextHeight(text);
  if (horizontal) {
    // The label is centred along the line, 2 pixels above it.
    canvas.TextOut((w - tw) / 2, start.Y - 2 - th, text);
  } else {
    const int left_of_line = start.X - 3 - tw;  // right of it when there is no room
    canvas.TextOut(left_of_line >= 0 ? left_of_line : start.X + 4, (h - th) / 2, text);
  }
}

void TZKTTechnicalLine::Paint() {
  // Nothing is drawn while the control is still being loaded.
  if (ComponentState().Contains(vcl::csLoading)) return;
  PaintTo(*Canvas());
}

}  // namespace zkt
