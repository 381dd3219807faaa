/*
 * Draws text as sixteen-segment LED cells and shows them in a bevelled label control. TZKTLED
 * turns each character into a bit mask of segments and caches one cell bitmap with every segment
 * drawn in a checkered unlit pattern. For each character it copies that cell and fills the lit
 * segments in the active colour. Measuring runs the same loop without drawing, only to count rows
 * and columns. Each TZKTLED setter goes through Set, which drops the cached cell and raises
 * Change. The label owns one TZKTLED, resizes and repaints on its changes, gives it the label
 * colour as background, and paints it into an off-screen bitmap inside the bevel.
 */
#include "controls/zkt_led.h"

#include <algorithm>

#include "core/zkt_bevel.h"
#include "core/zkt_effects.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTLED, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTLEDCustomLabel, TZKTGraphicControl)
VCL_IMPLEMENT_CLASS(TZKTLEDLabel, TZKTLEDCustomLabel)

VCL_PUBLISH(TZKTLED, p) {
  using L = TZKTLED;
  // These defaults match the field initialisers in the header, so unchanged values are not written
  // out.
  p.Color(u"ActiveColor", &L::ActiveColor, &L::SetActiveColor).Default(vcl::clLime);
  p.Color(u"InActiveColor", &L::InActiveColor, &L::SetInActiveColor).Default(0x008000);
  p.Int(u"Horzsize", &L::Horzsize, &L::SetHorzsize).Default(9);
  p.Int(u"Vertsize", &L::Vertsize, &L::SetVertsize).Default(7);
  p.Int(u"Thickness", &L::Thickness, &L::SetThickness).Default(2);
  p.Bool(u"DisabledDigits", &L::DisabledDigits, &L::SetDisabledDigits).Default(true);
}

VCL_PUBLISH(TZKTLEDLabel, p) {
  using P = TZKTLEDLabel;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBlack).Stored(&P::IsColorStored);
  p.Int(u"Digits", &P::Digits, &P::SetDigits).Default(2);
  p.Object(u"LED", &P::LED);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(false);
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(lsString);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Int(u"Value", &P::Value, &P::SetValue).Default(0);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

namespace {

// n / 2 rounded to the nearest integer, halves to the even one, keeping the sign of n.
int HalfRoundedEven(int n) {
  // The value is halved by its magnitude, and an odd quotient is rounded up when there was a
  // remainder. For example, 3 gives 2, 5 gives 2, 7 gives 4 and -3 gives -2.
  const int m = n < 0 ? -n : n;
  int q = m / 2;
  if (m % 2 != 0 && q % 2 != 0) ++q;
  return n < 0 ? -q : q;
}

}  // namespace

uint16_t LEDCharMask(char16_t c) {
  // Lower-case letters are mapped to upper case, so case does not matter; other characters are
  // looked up unchanged.
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  switch (c) {
    case u'"':
      return 130;
    case u'\'':
      return 128;
    case u'(':
    case u'<':
      return 5120;
    case u')':
    case u'>':
      return 2560;
    case u'*':
      return 8064;
    case u'+':
      return 392;
    case u'-':
      return 8;
    case u'.':
      return 32768;
    case u'/':
      return 3072;
    case u'0':
      return 4727;
    case u'1':
    // Several characters share a mask, such as 1 and I, 5 and S, 6 and G, C and [, and ( and <.
    case u'I':
      return 384;
    case u'2':
      return 93;
    case u'3':
      return 109;
    case u'4':
      return 46;
    case u'5':
    case u'S':
      return 107;
    case u'6':
    case u'G':
      return 123;
    case u'7':
      return 37;
    case u'8':
      return 127;
    case u'9':
      return 111;
    case u':':
      return 40960;
    case u'=':
      return 72;
    case u'A':
      return 63;
    case u'B':
      return 493;
    case u'C':
    case u'[':
      return 83;
    case u'D':
      return 485;
    case u'E':
      return 91;
    case u'F':
      return 27;
    case u'H':
      return 62;
    case u'J':
      return 116;
    case u'K':
      return 5146;
    case u'L':
      return 82;
    case u'M':
      return 1590;
    case u'N':
      return 4662;
    case u'O':
      return 119;
    case u'P':
      return 31;
    case u'Q':
      return 4215;
    case u'R':
      return 4127;
    case u'T':
      return 385;
    case u'U':
      return 118;
    case u'V':
      return 3090;
    case u'W':
      return 6198;
    case u'X':
      return 7680;
    case u'Y':
      return 1792;
    case u'Z':
      return 3137;
    case u'\\':
      return 4608;
    case u']':
      return 101;
    case u'_':
      return 64;
    // Any other character, space included, lights nothing but still takes up a cell in PaintLED.
    default:
      return 0;
  }
}

// ---- TZKTLED ----

TZKTLED::TZKTLED(vcl::TPersistent* owner) : TZKTObject(owner) {}

TZKTLED::~TZKTLED() = default;

// Copies the measures, the DisabledDigits flag and both colours, but not the background colour or
// the flash state. The cell is dropped so that the next paint rebuilds it.
void TZKTLED::Assign(const vcl::TPersistent* source) {
  const auto* led = dynamic_cast<const TZKTLED*>(source);
  if (led == nullptr) return TZKTObject::Assign(source);
  horz_ = led->horz_;
  vert_ = led->vert_;
  thick_ = led->thick_;
  disabled_digits_ = led->disabled_digits_;
  active_color_ = led->active_color_;
  inactive_color_ = led->inactive_color_;
  cell_.reset();
  Change();
}

// The off phase is cleared too, so the next drawing shows the digits lit.
void TZKTLED::EndFlash() {
  flashing_ = false;
  flash_off_ = false;
  Change();
}

std::array<vcl::TPoint, 6> TZKTLED::SegmentPoints(int bit) const {
  // t is the thickness, h is half of it rounded down, and x0 is the centre column. With the
  // defaults t = 2 and hs = 9, this gives h = 1 and x0 = 4 + 4 = 8.
  const int t = thick_, hs = horz_, vs = vert_, h = t / 2, x0 = 2 * t + hs / 2;
  // A horizontal bar is a hexagon 2h high and hs + 2h long, pointed at both ends, with its
  // top-left at (x, y).
  const auto horizontal = [&](int x, int y) {
    return std::array<vcl::TPoint, 6>{{{x, y + h},
                                       {x + h, y},
                                       {x + h + hs, y},
                                       {x + hs + 2 * h, y + h},
                                       {x + h + hs, y + 2 * h},
                                       {x + h, y + 2 * h}}};
  };
  // A vertical bar is a hexagon 2h wide and vs + 2h tall, pointed at the top and bottom.
  const auto vertical = [&](int x, int y) {
    return std::array<vcl::TPoint, 6>{{{x + h, y},
                                       {x + 2 * h, y + h},
                                       {x + 2 * h, y + vs + h},
                                       {x + h, y + vs + 2 * h},
                                       {x, y + vs + h},
                                       {x, y + h}}};
  };
  // A slanted bar runs from (x, y) to (x + dx, y + dy) and is about half the thickness wide. The
  // signs of dx and dy flip the width offsets, so the bar keeps its width in any direction.
  const auto diagonal = [&](int x, int y, int dx, int dy) {
    const int half = HalfRoundedEven(t);
    const int a = dx < 0 ? -half : half, b = dy < 0 ? -half : half;
    return std::array<vcl::TPoint, 6>{{{x, y},
                                       {x + a, y},
                                       {x + dx, y + dy - b},
                                       {x + dx, y + dy},
                                       {x + dx - a, y + dy},
                                       {x, y + b}}};
  };
  // A dot is a t by t square starting one pixel above y; its last two points repeat corners so
  // that it fills the six-point array.
  const auto dot = [&](int x, int y) {
    return std::array<vcl::TPoint, 6>{{{x, y - 1},
                                       {x + t, y - 1},
                                       {x + t, y + t - 1},
                                       {x, y + t - 1},
                                       {x, y + t - 1},
                                       {x, y - 1}}};
  };
  // right is x0 plus half of 3t rounded, so with t = 2 it is 8 + 3 = 11.
  const int right = x0 + HalfRoundedEven(3 * t);
  // Bits 0 to 6 are the outer bars, 7 and 8 the centre verticals, 9 to 12 the diagonals, and 13
  // and up the dots. With the defaults, the bars sit at y = 2, 13 and 24 in a cell 28 high, and
  // any bit past 14 gets the bottom dot.
  switch (bit) {
    case 0:
      return horizontal(2 * t, t);
    case 1:
      return vertical(t, 2 * t);
    case 2:
      return vertical(hs + 3 * t, 2 * t);
    case 3:
      return horizontal(2 * t, vs + 3 * t);
    case 4:
      return vertical(t, vs + 4 * t);
    case 5:
      return vertical(hs + 3 * t, vs + 4 * t);
    case 6:
      return horizontal(2 * t, 2 * vs + 5 * t);
    case 7:
      return vertical(x0, 2 * t);
    case 8:
      return vertical(x0, vs + 4 * t);
    case 9:
      return diagonal(x0 - h, vs + 2 * t, t - hs / 2, t - vs);
    case 10:
      return diagonal(right, vs + 2 * t, hs / 2 - t, t - vs);
    case 11:
      return diagonal(x0 - h, vs + 5 * t, t - hs / 2, vs - t);
    case 12:
      return diagonal(right, vs + 5 * t, hs / 2 - t, vs - t);
    case 13:
      return dot(x0 - 1, vs + 3 * t);
    case 14:
      return dot(x0 - 1, t);
    default:
      return dot(x0 - 1, 2 * vs + 5 * t);
  }
}

// The unlit cell: the background with every segment in a checkered pattern of the unlit
// colour. The pattern is kept while its two colours stay.
void TZKTLED::BuildCell() {
  // The 8 by 8 checkerboard is rebuilt only when either colour differs from the ones it was made
  // with; starting pattern_colors_ at clNone forces the first build.
  if (pattern_ == nullptr || pattern_colors_[0] != back_color_ ||
      pattern_colors_[1] != inactive_color_) {
    pattern_ = std::make_unique<vcl::TBitmap>(8, 8);
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 8; ++i)
        pattern_->Canvas()->SetPixel(i, j, (i + j) % 2 != 0 ? back_color_ : inactive_color_);
    pattern_colors_[0] = back_color_;
    pattern_colors_[1] = inactive_color_;
  }
  // The cell is the size of one character, which is 19 by 28 with the defaults.
  cell_ = std::make_unique<vcl::TBitmap>(GetLEDWidth(), GetLEDHeight());
  vcl::TCanvas& canvas = *cell_->Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(back_color_);
  canvas.FillRect(vcl::Rect(0, 0, cell_->Width(), cell_->Height()));
  // With the pattern as the brush and no pen, each polygon is filled with the checkerboard, so all
  // 16 segments appear unlit.
  canvas.Brush()->SetBitmap(pattern_.get());
  canvas.Pen()->SetStyle(vcl::psClear);
  for (int bit = 0; bit < 16; ++bit) {
    const auto points = SegmentPoints(bit);
    canvas.Polygon(points);
  }
  // The bitmap brush is cleared so that no later drawing on this canvas uses the pattern.
  canvas.Brush()->SetBitmap(nullptr);
}

void TZKTLED::PaintLED(vcl::TCanvas* canvas, const vcl::TRect& rect, bool draw, bool enabled,
                       vcl::StringView text) {
  // Without a canvas nothing is drawn, so a null canvas turns the call into a measurement.
  draw = draw && canvas != nullptr;
  // Rows and columns are recounted on every call, whether it draws or not.
  rows_ = 1;
  columns_ = 1;
  const int w = GetLEDWidth(), h = GetLEDHeight();
  // Cells with vert_ or horz_ of 3 or less are too small for the inner segments and keep only the
  // seven outer bars.
  const bool full = vert_ > 3 && horz_ > 3;
  // A disabled control still lights its digits when DisabledDigits is false.
  const bool lit = enabled || !disabled_digits_;
  if (draw) {
    // The cell is rebuilt lazily after any change has reset it.
    if (cell_ == nullptr || cell_->Empty()) BuildCell();
    canvas->Pen()->SetStyle(vcl::psSolid);
    canvas->Pen()->SetColor(active_color_);
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetBitmap(nullptr);
    canvas->Brush()->SetStyle(vcl::bsSolid);
    canvas->Brush()->SetColor(active_color_);
  }
  int c = 0, top = rect.Top;
  for (const char16_t ch : text) {
    // A carriage return starts a new row at the left edge; a following line feed is skipped as a
    // control character below, so CR LF counts as one row.
    if (ch == u'\r') {
      ++rows_;
      top = rect.Top + (rows_ - 1) * h;
      c = 0;
      continue;
    }
    // Other control characters take no cell and do not count toward columns.
    if (ch < 32) continue;
    if (draw) {
      // Cells sit side by side without gaps, so with the defaults the third character starts at
      // rect.Left + 38.
      const int x = rect.Left + c * w;
      canvas->Draw(x, top, *cell_);
      // In the off phase of a flash, every segment of the cell stays unlit.
      uint16_t mask = lit && !(flashing_ && flash_off_) ? LEDCharMask(ch) : 0;
      if (!full) mask &= 0x7F;
      for (int bit = 0; bit < 16; ++bit) {
        if ((mask & (1u << bit)) == 0) continue;
        auto points = SegmentPoints(bit);
        // Segment points are relative to the cell and are shifted to its origin.
        for (vcl::TPoint& p : points) p = {p.X + x, p.Y + top};
        canvas->Polygon(points);
      }
    }
    ++c;
    // columns_ keeps the count of the longest row; for example, AB, CR, CDE gives 3 columns and 2
    // rows.
    columns_ = std::max(columns_, c);
  }
  // Only a drawing turns the flash phase over: measuring leaves it.
  if (draw && flashing_) flash_off_ = !flash_off_;
}

vcl::TRect TZKTLED::CalcBoundsRect(vcl::StringView text, int ext) {
  PaintLED(nullptr, vcl::Rect(0, 0, 0, 0), false, true, text);
  // The width has one pixel beyond the cells and the frame. For example, AB with the defaults and
  // ext 2 gives 2 * 19 + 4 + 1 = 43 by 28 + 4 = 32.
  return vcl::Rect(0, 0, columns_ * GetLEDWidth() + 2 * ext + 1, rows_ * GetLEDHeight() + 2 * ext);
}

// ---- TZKTLEDCustomLabel ----

TZKTLEDCustomLabel::TZKTLEDCustomLabel(vcl::TComponent* owner)
    : TZKTGraphicControl(owner), led_(std::make_unique<TZKTLED>(this)) {
  // The label starts black and opaque, and the LED background matches it until Loaded or a colour
  // message copies Color.
  SetColor(vcl::clBlack);
  SetTransparent(false);
  led_->SetBackColor(vcl::clBlack);
  // Any LED change can change the cell size, so the label resizes before it repaints.
  led_->SetOnChange([this](vcl::TObject* sender) {
    ApplyAutoSize();
    GetChange(sender);
  });
}

TZKTLEDCustomLabel::~TZKTLEDCustomLabel() {
  led_->SetOnChange(nullptr);
}

String TZKTLEDCustomLabel::DisplayText() const {
  if (style_ == lsString) return Caption();
  const int64_t v = value_;
  // The value is widened to int64_t so that negating the smallest int cannot overflow.
  const String digits = vcl::IntToStr(v < 0 ? -v : v);
  const size_t length = digits.size() + (v < 0 ? 1 : 0);
  // The sign counts toward Digits. With Digits 3, -7 gives -07, 42 gives 042 and 1234 gives ---.
  if (length > digits_) return String(digits_, u'-');
  // The zeros go between the sign and the digits.
  return String(v < 0 ? u"-" : u"") + String(digits_ - length, u'0') + digits;
}

void TZKTLEDCustomLabel::SetStyle(TZKTLEDStyle value) {
  if (style_ == value) return;
  style_ = value;
  TextChanged();
}

void TZKTLEDCustomLabel::SetDigits(uint8_t value) {
  if (digits_ == value) return;
  digits_ = value;
  // Digits matter only in the integer style, so the string style skips the relayout.
  if (style_ == lsInteger) TextChanged();
}

void TZKTLEDCustomLabel::SetAutoSize(bool value) {
  if (auto_size_ == value) return;
  auto_size_ = value;
  ApplyAutoSize();
}

void TZKTLEDCustomLabel::SetValue(int value) {
  if (value_ == value) return;
  value_ = value;
  // The value is kept in either style, but only the integer style shows it.
  if (style_ == lsInteger) TextChanged();
}

void TZKTLEDCustomLabel::TextChanged() {
  // The control resizes first, so that GetChange repaints at the new bounds.
  ApplyAutoSize();
  GetChange(this);
}

void TZKTLEDCustomLabel::ApplyAutoSize() {
  // This is skipped while loading, because Loaded calls it once every streamed property has been
  // read.
  if (!auto_size_ || ComponentState().Contains(vcl::csLoading)) return;
  // The bevel's extent is added on every side.
  const vcl::TRect r = led_->CalcBoundsRect(DisplayText(), Bevel()->BevelExtend());
  SetBounds(Left(), Top(), r.Width(), r.Height());
}

// Copies the streamed Color to the LED and sizes the control now that loading has finished.
void TZKTLEDCustomLabel::Loaded() {
  TZKTGraphicControl::Loaded();
  led_->SetBackColor(Color());
  ApplyAutoSize();
}

void TZKTLEDCustomLabel::Dispatch(vcl::TMessage& message) {
  TZKTGraphicControl::Dispatch(message);
  switch (message.Msg) {
    case vcl::CM_COLORCHANGED:
      led_->SetBackColor(Color());
      break;
    case vcl::CM_TEXTCHANGED:
      // Text changes matter only in the string style; an enabled change repaints because disabled
      // digits may go dark.
      if (style_ == lsString) TextChanged();
      break;
    case vcl::CM_ENABLEDCHANGED:
      GetChange(this);
      break;
    default:
      break;
  }
}

void TZKTLEDCustomLabel::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  try {
    // The bevel is painted first and returns the rectangle inside it; when nothing is left inside,
    // the paint stops there.
    const vcl::TRect inner = Bevel()->PaintBevel(canvas, ClientRect(), Transparent());
    if (inner.IsEmpty() || inner.Width() <= 0 || inner.Height() <= 0) return;
    // The cells are drawn into a bitmap the size of the inner area and copied in one step, so
    // cells past its edges are cut off.
    vcl::TBitmap picture(inner.Width(), inner.Height());
    vcl::TCanvas& pc = *picture.Canvas();
    pc.Brush()->SetStyle(vcl::bsSolid);
    pc.Brush()->SetColor(Color());
    const vcl::TRect area = vcl::Rect(0, 0, inner.Width(), inner.Height());
    pc.FillRect(area);
    led_->PaintLED(&pc, area, true, Enabled(), DisplayText());
    // When the label is transparent, pixels in the label colour are left out of the copy, so the
    // background around the cells shows the parent.
    if (Transparent())
      canvas.TransparentBlt(inner, picture, area, Color());
    else
      canvas.Draw(inner.Left, inner.Top, picture);
  } catch (const std::exception&) {
    // A failing paint leaves the control partly drawn; it never reaches the application.
  }
}

}  // namespace zkt
