/*
 * Paints and measures captions with three-dimensional effects, built by drawing the text several
 * times in different colours and offsets. Calc3DTextRect measures a caption, laying lines out by
 * hand for rotated or traced text and through LayoutDrawText otherwise, and stores where rotated
 * text starts. Draw3DText can take the layout it keeps back for reuse. Paint3DText resolves
 * colours and style, applies position, angle and tracing, and hands each layer, or the outline
 * path, to a LayerPainter. Font, brush, clip and alignment changes all sit between SaveState and
 * RestoreState.
 */
#include "core/zkt_graph_text3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/zkt_graph_fills.h"
#include "core/zkt_measured_caption.h"
#include "platform/base/arith.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

using vcl::StringView;
using vcl::TCanvas;
using vcl::TRect;

namespace {

// The format bits that make the lines or their places depend on the rectangle's size.
constexpr unsigned kSizeDependent =
    vcl::DT_CENTER | vcl::DT_RIGHT | vcl::DT_VCENTER | vcl::DT_BOTTOM | vcl::DT_WORDBREAK |
    vcl::DT_EDITCONTROL | vcl::DT_END_ELLIPSIS | vcl::DT_PATH_ELLIPSIS | vcl::DT_WORD_ELLIPSIS;

// Dx and Dy move the text rectangle from the previous layer's place, not from the start, so a
// style's offsets add up.
struct Layer {
  int Dx, Dy;
  TColor Color;
};

int Round(double value) {
  return static_cast<int>(vcl::RoundHalfEven(value));
}

// Sine and cosine of a whole angle in degrees, exact at the quarter turns.
struct Turn {
  double Sin = 0, Cos = 1;
  explicit Turn(int degrees) {
    // Quarter turns get exact values. A negative angle has a negative remainder and goes through
    // std::sin and std::cos.
    switch (degrees % 360) {
      case 0:
        break;
      case 90:
        Sin = 1, Cos = 0;
        break;
      case 180:
        Sin = 0, Cos = -1;
        break;
      case 270:
        Sin = -1, Cos = 0;
        break;
      default: {
        const double radians = degrees * M_PI / 180.0;
        Sin = std::sin(radians), Cos = std::cos(radians);
      }
    }
  }
};

// The lines of text split at line feeds; a carriage return right before a line feed belongs
// to the break, any other character stays in its line.
std::vector<StringView> SplitLines(StringView text) {
  std::vector<StringView> lines;
  size_t start = 0;
  for (size_t feed = text.find(u'\n'); feed != StringView::npos;
       start = feed + 1, feed = text.find(u'\n', start)) {
    size_t end = feed;
    // end > start keeps an empty line from reading the character before it. "a\r\nb\n" gives "a",
    // "b" and a last empty line.
    if (end > start && text[end - 1] == u'\r') --end;
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

int LineWidth(const TCanvas& canvas, StringView line) {
  return canvas.TextWidth(vcl::String(line) + u" ");
}

// What the text needs when laid out line by line (rotation or tracing): for several lines the
// widest line plus a space and the sum of the line heights plus one more "W".
vcl::TSize ManualExtent(const TCanvas& canvas, StringView text) {
  // A single line is measured by TextExtent alone, without the added space and "W". Two lines,
  // with lines and "W" all 16 high, give a height of 16 + 16 + 16 = 48.
  if (text.find(u'\n') == StringView::npos) return canvas.TextExtent(text);
  vcl::TSize size{0, canvas.TextHeight(u"W")};
  for (StringView line : SplitLines(text)) {
    size.cx = std::max(size.cx, LineWidth(canvas, line));
    size.cy += canvas.TextHeight(line);
  }
  return size;
}

int ExtraSize(const TZKT3DCaption& caption) {
  const int ld = caption.LightDepth(), sd = caption.ShadowDepth();
  switch (caption.Style()) {
    case tdSunken:
    case tdRaised:
      return ld;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      return ld + sd;
    case tdShadow:
    case tdOutline:
    case tdExtrude:
    case tdExtrudeEnh:
      return sd;
    case tdNone:
      break;
  }
  return 0;
}

// How far the start of rotated text is pulled back so the effect copies stay inside.
int RotatedInset(const TZKT3DCaption& caption) {
  const int ld = caption.LightDepth(), sd = caption.ShadowDepth();
  int inset = 0;
  switch (caption.Style()) {
    case tdSunken:
    case tdRaised:
      // Half the extra size minus one, never below 0: tdSunkenShadow with depths 2 and 4 pulls
      // back 2, and tdOutline pulls back nothing.
      inset = ld / 2 - 1;
      break;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      inset = (ld + sd) / 2 - 1;
      break;
    case tdShadow:
    case tdExtrude:
    case tdExtrudeEnh:
      inset = sd / 2 - 1;
      break;
    default:
      break;
  }
  return std::max(inset, 0);
}

struct Effect {
  TZKTThreeDStyle Style;
  TColor Face, Light, Shadow;
};

Effect ResolveEffect(const TCanvas& canvas, const TZKT3DCaption& caption, unsigned flags) {
  Effect effect{caption.Style(), canvas.Font()->Color(), caption.LightColor(),
                caption.ShadowColor()};
  const TZKTDisabledStyle disabled = caption.DisabledStyle();
  if ((flags & k3DTextEnabled) || disabled == dsNone) {
    if (effect.Style == tdPColorSunken || effect.Style == tdPColorRaised)
      effect.Face = canvas.Brush()->Color();
    return effect;
  }
  // Disabled text gets a grey face. It is embossed as tdSunken for ds3d, or for dsAuto when
  // k3DTextEmbossDisabled is set, and keeps its style otherwise.
  effect.Face = vcl::clGrayText;
  if (disabled == ds3d || (disabled == dsAuto && (flags & k3DTextEmbossDisabled)))
    effect.Style = tdSunken;
  return effect;
}

// Where the right edge of the text rectangle moves in, and the layers in drawing order.
int RightReduction(const TZKT3DCaption& caption, TZKTThreeDStyle style) {
  // The right edge moves in by the width the offset copies reach, so they stay within the
  // rectangle. tdNone, outline and extrude styles keep it.
  const int ld = caption.LightDepth(), sd = caption.ShadowDepth();
  switch (style) {
    case tdSunken:
    case tdRaised:
      return ld;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      return ld + sd;
    case tdShadow:
      return sd;
    default:
      return 0;
  }
}

std::vector<Layer> Layers(const TZKT3DCaption& caption, const Effect& e, TRect& start) {
  const int ld = caption.LightDepth(), sd = caption.ShadowDepth(), both = ld + sd;
  switch (e.Style) {
    case tdNone:
    case tdOutline:
      return {{0, 0, e.Face}};
    case tdSunken:
      // Net places: tdSunken puts the light at +ld and the face back at the start. tdSunkenShadow
      // leaves the shadow at the start, the light at +ld+sd and the face at +sd.
      return {{ld, ld, e.Light}, {-ld, -ld, e.Face}};
    case tdRaised:
      return {{0, 0, e.Light}, {ld, ld, e.Face}};
    case tdSunkenShadow:
    case tdPColorSunken:
      return {{0, 0, e.Shadow}, {both, both, e.Light}, {-ld, -ld, e.Face}};
    case tdRaisedShadow:
    case tdPColorRaised:
      return {{both, both, e.Shadow}, {-both, -both, e.Light}, {ld, ld, e.Face}};
    case tdShadow:
      return {{sd, sd, e.Shadow}, {-sd, -sd, e.Face}};
    case tdExtrude:
    case tdExtrudeEnh:
      break;
  }
  // Extrude copies step one pixel at a time in the orientation's direction. On a negative axis the
  // start first moves sd + 1 the other way, so the copies cover the same places, start + 1 ..
  // start + sd, drawn in the opposite order.
  int sx = 1, sy = 1;
  switch (caption.Orientation()) {
    case toBottomLeft:
      sy = -1;
      start = vcl::OffsetRect(start, 0, sd + 1);
      break;
    case toBottomRight:
      sx = -1, sy = -1;
      start = vcl::OffsetRect(start, sd + 1, sd + 1);
      break;
    case toTopLeft:
      break;
    case toTopRight:
      sx = -1;
      start = vcl::OffsetRect(start, sd + 1, 0);
      break;
  }
  std::vector<Layer> layers;
  // tdExtrudeEnh shades from near the light colour at the first step to pure shadow at the last:
  // sd = 3 uses k = 2, 1, 0 of 3. The face takes no step of its own, so it lands where the last
  // copy was drawn.
  for (int j = sd; j >= 1; --j) {
    const TColor color =
        e.Style == tdExtrude ? e.Shadow : InterpolateColor(e.Shadow, e.Light, j - 1, sd);
    layers.push_back({sx, sy, color});
  }
  layers.push_back({0, 0, e.Face});
  return layers;
}

// The pixels within width / 2 of the outline of the recorded path, in the brush.
void StrokeWide(TCanvas& canvas, int width, TColor color) {
  // inner keeps the glyph pixels whose four neighbours are also glyph pixels, so band is the
  // one-pixel edge inside each glyph.
  const vcl::TRegion glyphs = canvas.PathToRegion();
  vcl::TRegion inner = glyphs;
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    inner = vcl::TRegion::Combine(inner, glyphs.Offsetted(dx, dy), vcl::RGN_AND);
  vcl::TRegion band = vcl::TRegion::Combine(glyphs, inner, vcl::RGN_DIFF);
  // A pen of width w covers c - w/2 .. c - w/2 + w - 1 across a line at c: widen by doubling.
  const auto widen = [&](int dx, int dy) {
    // Each pass ORs the band with itself shifted by at most what it already covers. Width 5 takes
    // steps 1, 2 and 1 and covers offsets 0..4, and the earlier shift by −width / 2 centres that
    // on the edge as −2..2.
    for (int covered = 1; covered < width;) {
      const int step = std::min(covered, width - covered);
      band = vcl::TRegion::Combine(band, band.Offsetted(dx * step, dy * step), vcl::RGN_OR);
      covered += step;
    }
  };
  band.Offset(-(width / 2), -(width / 2));
  widen(1, 0);
  widen(0, 1);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRegion(band);
}

class LayerPainter {
 public:
  // Lines laid out by hand stay inside clip. measured, when given, is text laid out with format
  // in a rectangle of any size.
  LayerPainter(TCanvas& canvas, StringView text, unsigned format, int angle, bool manual,
               const TRect& clip, const vcl::DrawTextLayout* measured)
      : canvas_(canvas),
        text_(text),
        format_(format),
        turn_(angle),
        rotated_(angle != 0),
        manual_(manual),
        clip_(clip),
        laid_out_(measured) {}

  void Paint(const TRect& rect, TColor color) {
    canvas_.Font()->SetColor(color);
    if (manual_)
      PaintLines(rect);
    else
      PaintFormatted(rect);
  }

 private:
  void PaintFormatted(TRect rect) {
    if (format_ & kSimpleTextOutput)
      canvas_.ExtTextOut(rect.Left, rect.Top, format_ & ~kSimpleTextOutput, &rect, text_);
    else if (!(format_ & vcl::DT_CALCRECT))
      PaintLaidOut(rect);
  }

  // The layers differ only in colour and offset, so the text is laid out once and its lines
  // are moved to each layer's rectangle.
  void PaintLaidOut(const TRect& rect) {
    // A layout passed in serves any rectangle, since Draw3DText passes one only for
    // size-independent formats. An own layout is redone only when the layer's size differs from
    // the one it was made for; the layers only move the rectangle, so one layout normally serves
    // them all.
    if (laid_out_ == nullptr ||
        (laid_out_ == &own_ && (own_size_.cx != rect.Width() || own_size_.cy != rect.Height()))) {
      own_ = vcl::LayoutDrawText(*canvas_.Font(), text_, rect, format_);
      own_size_ = {rect.Width(), rect.Height()};
      laid_out_ = &own_;
    }
    canvas_.DrawLaidOutText(*laid_out_,
                            {rect.Left - laid_out_->Bounds.Left, rect.Top - laid_out_->Bounds.Top},
                            rect, format_);
  }

  void PaintLines(const TRect& rect) {
    const bool multi_line =
        !(format_ & vcl::DT_SINGLELINE) && text_.find(u'\n') != StringView::npos;
    TRect w = rect;
    const unsigned saved_align = canvas_.TextAlign();
    const bool traced = canvas_.TextCharacterExtra() != 0;
    // Centred or right-aligned text laid out by hand uses the canvas alignment, so each line's x
    // is its centre or right end, and the start moves to the rectangle's middle or right. Rotated
    // text moves along the turned baseline by the larger half: a 40 × 100 centred box at 90° moves
    // (0, −50).
    if ((format_ & (vcl::DT_CENTER | vcl::DT_RIGHT)) && (multi_line || traced)) {
      const bool centre = format_ & vcl::DT_CENTER;
      canvas_.SetTextAlign(centre ? vcl::TA_CENTER : vcl::TA_RIGHT);
      const double hw = centre ? rect.Width() / 2.0 : rect.Width();
      const double hh = centre ? rect.Height() / 2.0 : rect.Height();
      if (rotated_) {
        const double m = std::max(hh, hw);
        w = vcl::OffsetRect(w, Round(turn_.Cos * m), -Round(turn_.Sin * m));
      } else {
        w = vcl::OffsetRect(w, Round(hw), 0);
      }
    }
    if (multi_line) {
      for (StringView line : SplitLines(text_)) {
        const int h = canvas_.TextHeight(line);
        w.Right = w.Left + LineWidth(canvas_, line);
        w.Bottom = w.Top + h;
        canvas_.TextRect(clip_, w.Left, w.Top, line);
        w = rotated_ ? vcl::OffsetRect(w, Round(turn_.Sin * h), Round(turn_.Cos * h))
                     : vcl::OffsetRect(w, 0, h);
      }
    } else {
      canvas_.TextRect(clip_, w.Left, w.Top, text_);
    }
    canvas_.SetTextAlign(saved_align);
  }

  TCanvas& canvas_;
  StringView text_;
  unsigned format_;
  Turn turn_;
  bool rotated_;
  bool manual_;
  TRect clip_;
  // The measured layout or own_, laid out in a rectangle of own_size_.
  const vcl::DrawTextLayout* laid_out_;
  vcl::DrawTextLayout own_{};
  vcl::TSize own_size_{};
};

void Paint3DText(TCanvas& canvas, StringView text, const TZKT3DCaption* caption,
                 const TRect* clipRect, unsigned flags, unsigned format, const TRect& textRect,
                 const vcl::DrawTextLayout* measured) {
  if (text.empty() || textRect.IsEmpty()) return;
  canvas.SaveState();
  if (caption == nullptr) {
    LayerPainter(canvas, text, format, 0, false, textRect, measured)
        .Paint(textRect, canvas.Font()->Color());
    canvas.RestoreState();
    return;
  }
  // The caller's clip stays in force: the caption clip can only narrow it.
  if (flags & k3DTextClip) canvas.IntersectClipRect(clipRect ? *clipRect : textRect);
  const Effect effect = ResolveEffect(canvas, *caption, flags);

  TRect rect = textRect;
  int angle = 0;
  if (const auto* fx = dynamic_cast<const TZKTFxCaption*>(caption)) {
    rect.Left += fx->PosX();
    rect.Top += fx->PosY();
    angle = fx->Angle();
    if (angle != 0) canvas.Font()->SetOrientation(angle * 10);
  }
  // Rotated or traced text is laid out line by line in PaintLines instead of through DrawText
  // layouts.
  const bool manual = angle != 0 || caption->Tracing() != 0;
  if (caption->Tracing() != 0) canvas.SetTextCharacterExtra(caption->Tracing());
  canvas.Brush()->SetStyle(vcl::bsClear);

  // Rotated text runs up or left from its start, so it is kept to the caller's rectangle, not
  // to the one that begins at the start.
  LayerPainter painter(canvas, text, format, angle, manual, textRect, measured);
  rect.Right -= RightReduction(*caption, effect.Style);
  if (effect.Style == tdOutline) {
    // The text, shifted in by half the shadow depth, is recorded as a path. Then only a band of
    // max(1, ShadowDepth) pixels around the glyph edges is filled, leaving the inside unpainted:
    // ShadowDepth 4 shifts by (2, 2) and fills a 4-pixel band.
    const int half = caption->ShadowDepth() / 2;
    canvas.BeginPath();
    painter.Paint(vcl::OffsetRect(rect, half, half), effect.Face);
    canvas.EndPath();
    StrokeWide(canvas, std::max<int>(1, caption->ShadowDepth()), effect.Face);
  } else {
    for (const Layer& layer : Layers(*caption, effect, rect)) {
      rect = vcl::OffsetRect(rect, layer.Dx, layer.Dy);
      painter.Paint(rect, layer.Color);
    }
  }
  canvas.RestoreState();
}

}  // namespace

TColor InterpolateColor(TColor c1, TColor c2, int k, int n) {
  const TColor a = vcl::ColorToRGB(c1), b = vcl::ColorToRGB(c2);
  if (n == 0) return a;
  const auto channel = [&](int from, int to) {
    // Each channel is trunc(k · (to − from) / n + from): from 0 to 255 with k = 1 and n = 3 gives
    // 85, and from 255 to 0 gives 170. n = 0 returns the first colour as RGB.
    return static_cast<int>(vcl::Trunc(static_cast<double>(k) * (to - from) / n + from));
  };
  return vcl::RGB(channel(vcl::GetRValue(a), vcl::GetRValue(b)),
                  channel(vcl::GetGValue(a), vcl::GetGValue(b)),
                  channel(vcl::GetBValue(a), vcl::GetBValue(b)));
}

void Draw3DText(TCanvas& canvas, StringView text, const TZKT3DCaption* caption,
                const TRect* clipRect, unsigned flags, unsigned format, const TRect& textRect) {
  Paint3DText(canvas, text, caption, clipRect, flags, format, textRect, nullptr);
}

void Draw3DText(TCanvas& canvas, StringView text, const TZKT3DCaption* caption,
                const TRect* clipRect, unsigned flags, unsigned format, const TRect& textRect,
                const TZKTMeasuredCaption& measured) {
  // The measured layout is reused only for the same text and the same format apart from
  // DT_CALCRECT, with no bit that makes lines depend on the rectangle's size. Calc3DTextRect adds
  // DT_EXPANDTABS, and DT_NOPREFIX when needed, as DrawGlyphAndText also does, so an unwrapped
  // caption matches. Empty text or a lone "&" was measured as a space and does not match.
  const bool reusable = measured.Valid && !(format & (kSizeDependent | kSimpleTextOutput)) &&
                        (measured.Format & ~vcl::DT_CALCRECT) == format && measured.Text == text;
  Paint3DText(canvas, text, caption, clipRect, flags, format, textRect,
              reusable ? &measured.Layout : nullptr);
}

void DrawCaptionText(TCanvas& canvas, StringView text, const TZKT3DCaption* caption,
                     unsigned format, const TRect& textRect) {
  Draw3DText(canvas, text, caption, nullptr, k3DTextEnabled, format, textRect);
}

void Calc3DTextRect(StringView text, TZKT3DCaption* caption, TRect& rect, unsigned format,
                    int margin, bool processAccel, bool wordWrap, const vcl::TFont& font) {
  TZKTMeasuredCaption measured;
  Calc3DTextRect(text, caption, rect, format, margin, processAccel, wordWrap, font, measured);
}

void Calc3DTextRect(StringView text, TZKT3DCaption* caption, TRect& rect, unsigned format,
                    int margin, bool processAccel, bool wordWrap, const vcl::TFont& font,
                    TZKTMeasuredCaption& measured) {
  // Valid is cleared first, so rotated or traced text, which is measured by hand, leaves no layout
  // to reuse.
  measured.Valid = false;
  const int tracing = caption ? caption->Tracing() : 0;
  const int extra = caption ? ExtraSize(*caption) : 0;
  auto* fx = dynamic_cast<TZKTFxCaption*>(caption);
  // Lines laid out by hand are measured on a canvas carrying the font and the tracing.
  const auto manual_extent = [&](StringView manual_text) {
    vcl::TBitmap probe(1, 1);
    TCanvas& canvas = *probe.Canvas();
    canvas.Font()->Assign(&font);
    if (tracing != 0) canvas.SetTextCharacterExtra(tracing);
    return ManualExtent(canvas, manual_text);
  };

  if (fx != nullptr && fx->Angle() != 0) {
    const vcl::TSize size = manual_extent(text);
    const int hw = size.cx / 2, hh = size.cy / 2;
    const int w = size.cx + extra, h = size.cy + extra;
    // The bounding box of the w x h box turned about its centre.
    const Turn turn(fx->Angle());
    // For a 100 × 20 box at 90°: cx = 50 and cy = 10, and the corners map to (40, 60), (40, −40),
    // (60, 60) and (60, −40), so the box is 20 × 100.
    const double cx = w / 2, cy = h / 2;
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
      const int px = Round(cx + (x - cx) * turn.Cos + (y - cy) * turn.Sin);
      const int py = Round(cy - (x - cx) * turn.Sin + (y - cy) * turn.Cos);
      left = std::min(left, px), right = std::max(right, px);
      top = std::min(top, py), bottom = std::max(bottom, py);
    }
    const int bw = right - left, bh = bottom - top;
    rect.Right = rect.Left + bw;
    rect.Bottom = rect.Top + bh;
    const int inset = RotatedInset(*caption);
    const double mx = bw / 2, my = bh / 2;
    // The start is the turned text's top-left corner placed about the box centre, less the inset.
    // For 100 × 20 text at 90° with no effect: hw = 50, hh = 10, mx = 10 and my = 50 give (0,
    // 100), the box's bottom-left.
    fx->SetPosXY(Round(mx - hw * turn.Cos - hh * turn.Sin) - inset,
                 Round(my + hw * turn.Sin - hh * turn.Cos) - inset);
  } else {
    if (fx != nullptr) fx->SetPosXY(0, 0);
    if (format & kSimpleTextOutput) format = vcl::DT_SINGLELINE;
    format |= vcl::DT_CALCRECT | vcl::DT_EXPANDTABS;
    if (wordWrap) format |= vcl::DT_WORDBREAK;
    if (!processAccel) format |= vcl::DT_NOPREFIX;
    // Empty text, or a lone "&" that would only mark an accelerator, is measured as a space so the
    // box keeps one line's height.
    if (text.empty() || (processAccel && text == u"&")) text = u" ";
    if (tracing != 0) {
      const vcl::TSize size = manual_extent(text);
      rect.Right = rect.Left + size.cx;
      rect.Bottom = rect.Top + size.cy;
    } else {
      measured.Layout = vcl::LayoutDrawText(font, text, rect, format);
      measured.Text = text;
      measured.Format = format;
      measured.Valid = true;
      rect = measured.Layout.Bounds;
    }
    rect.Right += extra;
    rect.Bottom += extra;
  }
  // Both branches add the margin on each side plus 2, so with margin 0 a 40 × 16 text becomes 42 ×
  // 18.
  rect.Right += 2 * margin + 2;
  rect.Bottom += 2 * margin + 2;
}

TRect Align3DTextRect(TZKTAlignment alignment, StringView text, TZKT3DCaption* caption,
                      unsigned format, bool processAccel, bool wordWrap, const vcl::TFont& font,
                      const TRect& rect) {
  // The text is measured in a rectangle one pixel narrower than rect, and the measured box is then
  // aligned inside rect.
  TRect measured{rect.Left, rect.Top, rect.Right - 1, rect.Bottom};
  Calc3DTextRect(text, caption, measured, format, 0, processAccel, wordWrap, font);
  return AlignBitmapRect(alignment, measured, rect);
}

}  // namespace zkt
