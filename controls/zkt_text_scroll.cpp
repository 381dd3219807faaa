/*
 * Moves styled text through a graphic control on a timer. The text object lays the text out; the
 * scroller inside drive_ keeps the direction, position, extents and copy offsets; drive_ owns the
 * timer, the hover pause and the wheel steps. Measure is where layout happens: changes to the
 * text, font, bounds, direction or loop re-measure and pass the content length, view length, line
 * height and gap to the scroller, then let the drive start or stop the timer. Paint draws the text
 * once at each copy offset the scroller gives, clipped to the client area.
 */
#include "controls/zkt_text_scroll.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/messages.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextScroll, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTTextScroll, p) {
  using S = TZKTTextScroll;
  p.Bool(u"Active", &S::Active, &S::SetActive).Default(true);
  p.Color(u"Color", &S::Color, &S::SetColor).Stored(&S::IsColorStored);
  p.Reference(u"Container", &S::Container, &S::SetContainer);
  p.Enum(u"Direction", &S::Direction, &S::SetDirection).Default(tsdUp);
  p.Int(u"Interval", &S::Interval, &S::SetInterval).Default(30);
  p.Bool(u"Loop", &S::Loop, &S::SetLoop).Default(true);
  p.Int(u"PauseAtEnd", &S::PauseAtEnd, &S::SetPauseAtEnd).Default(0);
  p.Bool(u"PauseOnHover", &S::PauseOnHover, &S::SetPauseOnHover).Default(false);
  p.Enum(u"ScrollMode", &S::ScrollMode, &S::SetScrollMode).Default(smSmooth);
  p.Int(u"Speed", &S::Speed, &S::SetSpeed).Default(1);
  p.Str(u"Text", &S::Text, &S::SetText);
  p.Bool(u"Transparent", &S::Transparent, &S::SetTransparent).Default(true);
  p.template Event<vcl::TNotifyEvent>(u"OnEndOfText", &S::OnEndOfText);
}

TZKTTextScroll::TZKTTextScroll(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner),
      text_(*this,
            [this] {
              Measure();
              Invalidate();
            }),
      drive_({.may_run = [this] { return MayRun(); },
              .repaint = [this] { Invalidate(); },
              .end_of_text =
                  [this] {
                    const vcl::TLiveness::TWatch alive = Watch();
                    if (OnEndOfText) OnEndOfText(this);
                    return static_cast<bool>(alive);
                  }}),
      parent_wheel_(*this, [this](vcl::TShiftState shift, int delta, vcl::TPoint screen) {
        return DoMouseWheel(shift, delta, screen);
      }) {
  SetBounds(Left(), Top(), 160, 80);
}

TZKTTextScroll::~TZKTTextScroll() = default;

void TZKTTextScroll::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  // Measure skips loading, so it runs here once every property is read.
  Measure();
}

void TZKTTextScroll::SetScrollMode(TZKTScrollMode value) {
  // A mode change alone needs no new measure.
  drive_.Scroller().SetMode(value);
}

void TZKTTextScroll::SetDirection(TZKTScrollTextDirection value) {
  if (value == Scroller().Direction()) return;
  drive_.Scroller().SetDirection(value);
  // A new direction starts the round again and re-measures, because it changes which extent counts
  // and whether the text wraps.
  drive_.Scroller().Rewind();
  Measure();
  Invalidate();
}

void TZKTTextScroll::SetLoop(bool value) {
  drive_.Scroller().SetLoop(value);
  // Measure ends with UpdateTimer, so the timer takes up the new loop setting.
  Measure();
}

void TZKTTextScroll::SetInterval(int value) {
  // The interval is kept between 1 and 65535 milliseconds.
  drive_.SetInterval(std::clamp(value, 1, 65535));
}

void TZKTTextScroll::SetBounds(int left, int top, int width, int height) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTBaseGraphicControl::SetBounds(left, top, width, height);
  // The base may free the control; otherwise the new size changes the wrap width and the view
  // length.
  if (alive) Measure();
}

void TZKTTextScroll::SetParent(vcl::TWinControl* parent) {
  if (!Survives([&] { TZKTBaseGraphicControl::SetParent(parent); })) return;
  // The wheel hook follows the new parent only if the control survived the change.
  parent_wheel_.ParentChanged();
}

void TZKTTextScroll::Dispatch(vcl::TMessage& message) {
  if (!Survives([&] { TZKTBaseGraphicControl::Dispatch(message); })) return;
  if (message.Msg == vcl::CM_FONTCHANGED) Measure();
}

void TZKTTextScroll::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicControl::Notification(component, operation);
  text_.Notification(component, operation);
}

void TZKTTextScroll::Measure() {
  const vcl::TComponentState state = ComponentState();
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csDestroying)) return;
  TZKTTextScroller& scroller = drive_.Scroller();
  const bool vertical = scroller.Vertical();
  // Vertically the text wraps to the width and its height is the travel; across it breaks only
  // where the text breaks, so its width is the travel. An empty text gives no content, which stops
  // the timer.
  const vcl::TSize size = text_.Measure(*Font(), Width(), vertical);
  const bool empty = text_.Text().empty();
  const int content = empty ? 0 : (vertical ? size.cy : size.cx);
  const int line = text_.LineHeight();
  // A blank line (across: two line heights) parts a round from the next.
  scroller.SetGap(vertical ? line : 2 * line);
  // The view length is the height vertically and the width across; with 16-pixel lines the gap is
  // 16 vertically and 32 across.
  scroller.SetExtents(content, vertical ? Height() : Width(), line);
  drive_.UpdateTimer();
}

bool TZKTTextScroll::MayRun() const {
  // The timer never runs in the designer or while the control is loading or being destroyed.
  const vcl::TComponentState state = ComponentState();
  return !state.Contains(vcl::csDesigning) && !state.Contains(vcl::csLoading) &&
         !state.Contains(vcl::csDestroying);
}

void TZKTTextScroll::MouseEnter() {
  if (!Survives([&] { TZKTBaseGraphicControl::MouseEnter(); })) return;
  // The drive pauses on hover only when PauseOnHover is set.
  drive_.SetHovered(true);
}

void TZKTTextScroll::MouseExit() {
  if (!Survives([&] { TZKTBaseGraphicControl::MouseExit(); })) return;
  drive_.SetHovered(false);
}

bool TZKTTextScroll::DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) {
  bool handled = false;
  if (!Survives(
          [&] { handled = TZKTBaseGraphicControl::DoMouseWheel(shift, wheelDelta, mousePos); }))
    return true;
  // The drive's wheel step runs only when the base handler left the wheel alone.
  return handled || drive_.Wheel(wheelDelta);
}

void TZKTTextScroll::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  // Without transparency the client area is filled with Color before the base paints.
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  TZKTBaseGraphicControl::Paint();
  const vcl::TSize size = text_.Size();
  const bool vertical = Scroller().Vertical();
  for (const int at : Scroller().CopyOffsets()) {
    vcl::TRect target;
    if (vertical) {
      target = vcl::Rect(client.Left, client.Top + at, client.Right, client.Top + at + size.cy);
    } else {
      // Across, the text stands in the middle of the height.
      const int top = client.Top + (client.Height() - size.cy) / 2;
      target = vcl::Rect(client.Left + at, top, client.Left + at + size.cx, top + size.cy);
    }
    // Only the visible part of each copy is drawn, with scroll set to how far the copy starts
    // before the client: a vertical copy at -20 has its shown top at 0 and is drawn from text row
    // 20.
    const vcl::TRect shown = vcl::IntersectRect(target, client);
    if (shown.IsEmpty()) continue;
    text_.Draw(canvas, shown, {shown.Left - target.Left, shown.Top - target.Top}, Enabled());
  }
}

}  // namespace zkt
