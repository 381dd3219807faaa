// The clock's drawing: the cached face (background, bevel, dial and ticks), then the hands, the
// second circle and the LED digits over a copy of it.

#include <algorithm>
#include <cmath>

#include "controls/zkt_clock.h"
#include "controls/zkt_led.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using enum TZKTClockStyle;

namespace {

// Stands for "nothing here" in a transparent clock's drawing; what shows through is the parent.
constexpr vcl::TColor kTransparentKey = 0x00010203;

// Uses the current rounding mode, which by default sends halves to the even neighbour: Round(2.5)
// is 2 and Round(3.5) is 4.
int Round(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// Blends each of the low three bytes on its own, so t = 0 gives from and t = 1 gives to, and the
// top byte is dropped. For a channel going from 0 to 200 with t = 0.25, the result is 50.
vcl::TColor Mix(vcl::TColor from, vcl::TColor to, double t) {
  const auto channel = [&](int shift) {
    const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    return static_cast<vcl::TColor>(Round(a + (b - a) * t)) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

// A radius of zero or less draws nothing. The +1 on the right and bottom gives a disc 2r+1 pixels
// across, centred on (cx, cy). The pen is left clear, so callers that outline afterwards set the
// pen style again.
void FillCircle(vcl::TCanvas& canvas, int cx, int cy, int r, vcl::TColor color) {
  if (r <= 0) return;
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
}

// Rings shaded from one colour at radius outer to another at radius inner.
void GradientRing(vcl::TCanvas& canvas, int cx, int cy, int outer, int inner, vcl::TColor from,
                  vcl::TColor to) {
  // The span is at least 1, so outer == inner divides by one. Each disc is drawn inside the last,
  // so radius r ends up with Mix at (outer - r) / span. With outer 10 and inner 5, radius 10 gets
  // t = 0 and radius 6 gets t = 0.8. Radius inner itself is not painted, and outer <= inner paints
  // nothing.
  const int span = std::max(1, outer - inner);
  for (int r = outer; r > inner; --r)
    FillCircle(canvas, cx, cy, r, Mix(from, to, double(outer - r) / span));
}

// A line that covers both its ends.
void Line(vcl::TCanvas& canvas, vcl::TPoint a, vcl::TPoint b) {
  // LineTo stops short of its end point, so a pen one pixel wide gets that pixel set by hand.
  canvas.MoveTo(a.X, a.Y);
  canvas.LineTo(b.X, b.Y);
  if (canvas.Pen()->Width() <= 1) canvas.SetPixel(b.X, b.Y, canvas.Pen()->Color());
}

}  // namespace

// The bevel's extent is used when it is above 1, otherwise 4 pixels. When the second circle shows,
// its pen width is added so the face shrinks to make room for the arc drawn outside the face
// radius.
int TZKTClock::Margin() const {
  const int extent = Bevel()->BevelExtend();
  int m = extent > 1 ? extent : 4;
  if (options_.Contains(coShowSecCircle)) m += circle_->Width();
  return m;
}

// A transparent clock is filled only with the key colour and gets no fill object, so Paint's
// TransparentBlt later lets the parent show through. In fmControl mode the fill covers the whole
// control; fmClock fills are drawn by DrawFace inside the face circle.
void TZKTClock::DrawBackground(vcl::TCanvas& canvas, int w, int h) {
  const vcl::TRect all = vcl::Rect(0, 0, w, h);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  if (Transparent()) {
    canvas.Brush()->SetColor(kTransparentKey);
    canvas.FillRect(all);
    return;
  }
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(all);
  if (fill_mode_ == fmControl && fill_->Style() != sfNone) fill_->FillCanvas(canvas, all, Color());
}

// Draws into the cached bitmap that Paint copies on each repaint. Background and bevel always come
// first. Without coShowAnalog, or when the radius after the margin is not positive, nothing else
// is drawn.
void TZKTClock::DrawFace(vcl::TBitmap& face, int w, int h) {
  vcl::TCanvas& canvas = *face.Canvas();
  DrawBackground(canvas, w, h);
  Bevel()->PaintBevel(canvas, vcl::Rect(0, 0, w, h), Transparent());
  if (!options_.Contains(coShowAnalog)) return;
  const int cx = w / 2, cy = h / 2, r = std::min(cx, cy) - Margin();
  if (r <= 0) return;
  if (style_ == csWindows7) {
    DrawWindows7Face(canvas, cx, cy, r);
  } else {
    if (fill_mode_ == fmClock && fill_->Style() != sfNone) {
      // The fill, clipped to the face circle.
      const int side = 2 * r + 1;
      vcl::TBitmap disc(side, side);
      disc.Canvas()->Brush()->SetColor(Color());
      disc.Canvas()->FillRect(vcl::Rect(0, 0, side, side));
      fill_->FillCanvas(*disc.Canvas(), vcl::Rect(0, 0, side, side), Color());
      for (int y = 0; y < side; ++y) {
        const int ty = cy - r + y;
        if (ty < 0 || ty >= h) continue;
        const vcl::TPixel* from = disc.ScanLine(y);
        vcl::TPixel* to = face.ScanLine(ty);
        for (int x = 0; x < side; ++x) {
          const int tx = cx - r + x, dx = x - r, dy = y - r;
          if (tx >= 0 && tx < w && dx * dx + dy * dy <= r * r) to[tx] = from[x];
        }
      }
    }
    // Both rings are centred at r - width/2, so their outer edges meet the face's edge. The
    // 4-pixel ring in face_[2] lies over the outer part of the 7-pixel ring in face_[3]. The pen
    // is set back to width 1 and the brush to solid for the ticks.
    if (style_ == csVista) {
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Pen()->SetStyle(vcl::psSolid);
      const auto ring = [&](int width, vcl::TColor color) {
        canvas.Pen()->SetWidth(width);
        canvas.Pen()->SetColor(color);
        const int rr = r - width / 2;
        canvas.Ellipse(cx - rr, cy - rr, cx + rr + 1, cy + rr + 1);
      };
      ring(7, face_[3]);
      ring(4, face_[2]);
      canvas.Pen()->SetWidth(1);
      canvas.Brush()->SetStyle(vcl::bsSolid);
    }
  }
  DrawTicks(canvas, cx, cy, r);
}

void TZKTClock::DrawWindows7Face(vcl::TCanvas& canvas, int cx, int cy, int r) {
  // Integer maths: r = 100 gives a border of 4 and a gap of 3. Below r = 25 the border is 0, so
  // its rings and outline are skipped.
  const int border = 4 * r / 100, gap = 4 * r / 133;
  int outer = r;
  GradientRing(canvas, cx, cy, outer, outer - border, 0xFAF8F8, 0xC8C1BE);
  if (border > 0) {
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Pen()->SetStyle(vcl::psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(0xCBC5C2);
    canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
  }
  outer -= border;
  GradientRing(canvas, cx, cy, outer, outer - gap, 0xD9D2C8, 0xFEFEFE);
  outer -= gap;
  GradientRing(canvas, cx, cy, outer, outer - border, 0xDAD3C7, 0xF5F4F3);
  outer -= border;
  // A transparent clock gets a white face rather than the key colour, so the face itself does not
  // turn see-through.
  FillCircle(canvas, cx, cy, outer, Transparent() ? vcl::clWhite : Color());
  // The dial: shaded from the centre out over four fifths of the face.
  const int dial = std::min(outer, Round(0.8 * r));
  GradientRing(canvas, cx, cy, dial, 0, 0xDCD9CF, 0xFDFCFA);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

// The loop covers 60 positions 6 degrees apart, and every fifth one (angle % 30 == 0) is an hour
// tick. Radii depend on the style. For Vista at r = 100, minute ticks run from 90 to 91 and hour
// ticks from 84 to 90. For Windows 7 the outer radii are smaller than the inner ones.
void TZKTClock::DrawTicks(vcl::TCanvas& canvas, int cx, int cy, int r) {
  const double hourInner = style_ == csVista ? 0.84 : style_ == csWindows7 ? 0.88 : 0.8;
  const int minuteIn = Round(0.9 * r), hourIn = Round(hourInner * r);
  const int minuteOut = style_ == csVista      ? Round(0.91 * r)
                        : style_ == csWindows7 ? Round(0.85 * r)
                                               : r;
  const int hourOut = style_ == csVista      ? Round(0.9 * r)
                      : style_ == csWindows7 ? Round(0.75 * r)
                                             : r;
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetWidth(1);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  for (int angle = 0; angle < 360; angle += 6) {
    const bool hour = angle % 30 == 0;
    const vcl::TPoint in = PointAt(cx, cy, angle, hour ? hourIn : minuteIn);
    const vcl::TPoint out = PointAt(cx, cy, angle, hour ? hourOut : minuteOut);
    if (style_ == csSimple) {
      canvas.Pen()->SetColor(face_[2]);
      Line(canvas, in, out);
    } else if (!hour) {
      // Win95 minute ticks are one pixel in face_[0] with a shade pixel in face_[1] one step down
      // and to the right. Vista and Windows 7 draw a 2×2 square instead. Both use only the outer
      // point.
      if (style_ == csWin95) {
        canvas.SetPixel(out.X, out.Y, face_[0]);
        canvas.SetPixel(out.X + 1, out.Y + 1, face_[1]);
      } else {
        canvas.Brush()->SetColor(face_[0]);
        canvas.FillRect(vcl::Rect(out.X, out.Y, out.X + 2, out.Y + 2));
      }
    } else if (style_ == csWin95) {
      // A 5×5 square filled with face_[2] and framed in face_[3]. Its bottom and right edges are
      // then redrawn in face_[4]; LineTo's end-pixel rule keeps the right edge from y+2 to y-2.
      canvas.Brush()->SetColor(face_[2]);
      canvas.Pen()->SetColor(face_[3]);
      canvas.Rectangle(out.X - 2, out.Y - 2, out.X + 3, out.Y + 3);
      canvas.Pen()->SetColor(face_[4]);
      canvas.MoveTo(out.X - 2, out.Y + 2);
      canvas.LineTo(out.X + 2, out.Y + 2);
      canvas.LineTo(out.X + 2, out.Y - 3);
    } else {
      canvas.Pen()->SetColor(face_[2]);
      canvas.Pen()->SetWidth(2);
      Line(canvas, in, out);
      canvas.Pen()->SetWidth(1);
    }
  }
  if (style_ == csVista) {
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Font()->SetName(u"Arial Narrow");
    canvas.Font()->SetSize(10);
    canvas.Font()->SetStyle({vcl::fsBold});
    canvas.Font()->SetColor(face_[2]);
    // Number 12 sits at 360 degrees, which is the top. Each number is centred by its text size at
    // 0.85 of the hour tick radius: for r = 100 that is 0.85 × 84, or 71.4.
    for (int number = 1; number <= 12; ++number) {
      const String text = vcl::IntToStr(number);
      const vcl::TPoint at = PointAt(cx, cy, number * 30, 0.85 * hourIn);
      canvas.TextOut(at.X - canvas.TextWidth(text) / 2, at.Y - canvas.TextHeight(text) / 2, text);
    }
    canvas.Brush()->SetStyle(vcl::bsSolid);
  }
}

void TZKTClock::DrawHands(vcl::TCanvas& canvas, int cx, int cy, int r) {
  int hour = 0, minute = 0, second = 0;
  // A disabled clock shows its hands at 0:00:00.
  if (Enabled()) {
    int ms = 0;
    vcl::DecodeTime(ClockTime(), hour, minute, second, ms);
  }
  const bool vista = style_ == csVista, seven = style_ == csWindows7;
  // Lengths are for the hour, minute and second hands. At r = 100 in csSimple they are 50, 60 and
  // 70 pixels.
  const int lengths[3] = {Round((vista || seven ? 0.6 : 0.5) * r),
                          Round((vista   ? 0.85
                                 : seven ? 0.72
                                         : 0.6) *
                                r),
                          Round((vista   ? 0.85
                                 : seven ? 0.8
                                         : 0.7) *
                                r)};
  // HourAngle takes the hour as decoded. At 15:30 it gives 450 + 15 = 465 degrees, a full turn
  // past 105.
  const double angles[3] = {HourAngle(hour, minute), MinuteAngle(minute), SecondAngle(second)};
  // Each hand also reaches past the centre by the tail length, on the opposite side (a + 180).
  const int tail = Round((vista ? 0.05 : 0.1) * r);
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  for (int i = 0; i < 3; ++i) {
    const TZKTClockHand& hand = *hands_[i];
    if (!hand.Visible()) continue;
    const double a = angles[i];
    const vcl::TPoint tip = PointAt(cx, cy, a, lengths[i]);
    canvas.Pen()->SetColor(hand.Color());
    // Vista hour and minute hands are filled triangles. The tip is one corner, and the two base
    // corners lie 40 degrees either side of the opposite direction, at tail distance.
    if (vista && i < 2) {
      canvas.Pen()->SetWidth(1);
      canvas.Brush()->SetColor(hand.Color());
      const vcl::TPoint points[3] = {PointAt(cx, cy, a + 180 - 40, tail), tip,
                                     PointAt(cx, cy, a + 180 + 40, tail)};
      canvas.Polygon(points);
    } else {
      canvas.Pen()->SetWidth(std::max<int>(1, hand.Thickness()));
      // The Vista second hand reaches 15 pixels further behind the centre than the others.
      const int t = vista && i == 2 ? tail + 15 : tail;
      Line(canvas, PointAt(cx, cy, a + 180, t), tip);
    }
  }
  canvas.Pen()->SetWidth(1);
  // A 5×5 dot in the second hand's colour covers the centre for Vista and Windows 7.
  if (vista || seven) {
    canvas.Pen()->SetColor(hands_[2]->Color());
    canvas.Brush()->SetColor(hands_[2]->Color());
    canvas.Ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
  }
  if (options_.Contains(coShowSecCircle)) {
    // The arc changes side at every new minute.
    if (last_second_ >= 0 && second < last_second_) circle_phase_ = !circle_phase_;
    last_second_ = second;
    // At second 0 no arc is drawn.
    if (second != 0) {
      // The arc runs width + 2 pixels outside the face radius.
      const int rr = r + circle_->Width() + 2;
      const vcl::TPoint top = PointAt(cx, cy, 0, rr), at = PointAt(cx, cy, angles[2], rr);
      canvas.Pen()->Assign(circle_.get());
      canvas.Brush()->SetStyle(vcl::bsClear);
      // Arcs run counter-clockwise on the screen: from the second back round to 12 covers the
      // part of the minute already gone.
      if (!circle_phase_)
        canvas.Arc(cx - rr, cy - rr, cx + rr + 1, cy + rr + 1, at.X, at.Y, top.X, top.Y);
      else
        canvas.Arc(cx - rr, cy - rr, cx + rr + 1, cy + rr + 1, top.X, top.Y, at.X, at.Y);
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Pen()->SetWidth(1);
    }
  }
}

// PaintLED runs first with no canvas and an empty rect. The size is then Columns × LED width by
// Rows × LED height.
vcl::TRect TZKTClock::DigitsRect(const String& text) {
  led_->PaintLED(nullptr, vcl::Rect(0, 0, 0, 0), false, true, text);
  const int tw = led_->Columns() * led_->GetLEDWidth(), th = led_->Rows() * led_->GetLEDHeight();
  const int extent = Bevel()->BevelExtend();
  const int cx = Width() / 2, cy = Height() / 2;
  int left = extent, top = extent;
  // Digital-only digits start at the bevel's extent. Otherwise -1 centres them across and puts
  // their top at min(cx, cy). In a 100×100 control with digits 40 wide, that gives left 30 and top
  // 50. Any other value is an offset from the bevel's extent.
  if (!digital_only_) {
    left = pos_x_ == -1 ? cx - tw / 2 : extent + pos_x_;
    top = pos_y_ == -1 ? std::min(cx, cy) : extent + pos_y_;
  }
  return vcl::Rect(left, top, left + tw, top + th);
}

void TZKTClock::DrawDigits(vcl::TCanvas& canvas) {
  const String text = DisplayText();
  const vcl::TRect r = DigitsRect(text);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  // The digits' rectangle is filled with digital_color_ first, and PaintLED draws over it. It is
  // told whether the clock is enabled.
  canvas.Brush()->SetColor(digital_color_);
  canvas.FillRect(r);
  led_->PaintLED(&canvas, r, true, Enabled(), text);
}

bool TZKTClock::FitDigitalOnly() {
  const vcl::TRect r = DigitsRect(DisplayText());
  const int extent = Bevel()->BevelExtend();
  // The wanted size is the digits plus the bevel on both sides.
  const vcl::TPoint wanted{r.Width() + 2 * extent, r.Height() + 2 * extent};
  if (wanted.X == Width() && wanted.Y == Height()) return false;
  // A size the layout refused is not asked for again.
  if (wanted == fit_request_) return false;
  fit_request_ = wanted;
  SetBounds(Left(), Top(), wanted.X, wanted.Y);
  // The result is true only when the new size took. Paint then returns without drawing at the old
  // size.
  return Width() == wanted.X && Height() == wanted.Y;
}

void TZKTClock::Paint() {
  // in_paint_ stops a paint that starts inside another paint.
  if (!Visible() || Loading() || in_paint_ || Width() <= 0 || Height() <= 0) return;
  in_paint_ = true;
  // The flag is cleared on every way out of Paint, including early returns and exceptions.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{in_paint_};
  try {
    if (digital_only_ && FitDigitalOnly()) return;
    const int w = Width(), h = Height();
    const vcl::TRect all = vcl::Rect(0, 0, w, h);
    // Drawing goes to an off-screen buffer that is copied to the control in one step at the end.
    vcl::TBitmap buffer(w, h);
    vcl::TCanvas& canvas = *buffer.Canvas();
    const bool analog = options_.Contains(coShowAnalog) && !digital_only_;
    if (analog) {
      // The face is redrawn only when it was marked stale or the control's size changed. The hands
      // are drawn fresh over a copy on each paint.
      if (redraw_face_ || face_cache_ == nullptr || face_cache_->Width() != w ||
          face_cache_->Height() != h) {
        face_cache_ = std::make_unique<vcl::TBitmap>(w, h);
        DrawFace(*face_cache_, w, h);
        redraw_face_ = false;
      }
      canvas.Draw(0, 0, *face_cache_);
      const int cx = w / 2, cy = h / 2, r = std::min(cx, cy) - Margin();
      if (r > 0) DrawHands(canvas, cx, cy, r);
    } else {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(Transparent() ? kTransparentKey : Color());
      canvas.FillRect(all);
      Bevel()->PaintBevel(canvas, all, Transparent());
    }
    if (digital_only_ || options_.Contains(coShowDigital)) DrawDigits(canvas);
    // In a transparent clock, every pixel in the key colour is left out of the copy.
    if (Transparent())
      Canvas()->TransparentBlt(all, buffer, all, kTransparentKey);
    else
      Canvas()->Draw(0, 0, buffer);
  } catch (const std::exception&) {
    // A failing paint leaves the clock partly drawn; it never reaches the application.
  }
}

}  // namespace zkt
