/*
 * Builds colour ramps and paints them as gradients, and places, tiles, stretches and alpha-blends
 * bitmaps on a canvas. BuildColorRamp fills the list that FillGradient paints, either onto a
 * clipped canvas or into an offscreen bitmap copied in afterwards; nested styles try
 * PaintNestedShapes first and fall back to painting shape over shape. DrawBitmapInRect chooses
 * where a bitmap goes and Transfer how its pixels are copied. Each routine that clips restores the
 * caller's clip with RestoreState.
 */
#include "core/zkt_graph_fills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/zkt_gradient_shapes.h"
#include "platform/base/arith.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

using vcl::MulDiv;
using vcl::TBitmap;
using vcl::TCanvas;
using vcl::TColor;
using vcl::TPoint;
using vcl::TRect;

// The low 16 bits give X and the high 16 give Y, each read as signed: 0xFFFE0003 gives (3, -2).
vcl::TPoint UnpackOffset(int32_t packed) {
  const auto bits = static_cast<uint32_t>(packed);
  return {static_cast<int16_t>(bits & 0xFFFF), static_cast<int16_t>(bits >> 16)};
}

// Appends count colours in equal steps per channel, or count - 1 without restart, which starts at
// k = 1 and skips the start colour; count 1 without restart adds nothing. Example: red 0 to 200
// with count 3 gives 0, 100, 200.
void BuildColorRamp(TColor start, TColor end, int count, bool restart, TZKTColorList* list) {
  if (list == nullptr || count <= 0) return;
  if (restart) list->clear();
  const TColor s = vcl::ColorToRGB(start);
  const TColor e = vcl::ColorToRGB(end);
  const int last = count - 1;
  const int first = restart ? 0 : 1;
  if (last < first) return;
  if (last == 0) {  // a one-colour ramp is its start colour
    list->push_back(s);
    return;
  }
  const auto channel = [&](int k, int from, int to) { return from + MulDiv(k, to - from, last); };
  for (int k = first; k <= last; ++k) {
    list->push_back(vcl::RGB(channel(k, vcl::GetRValue(s), vcl::GetRValue(e)),
                             channel(k, vcl::GetGValue(s), vcl::GetGValue(e)),
                             channel(k, vcl::GetBValue(s), vcl::GetBValue(e))));
  }
}

TZKTRampPalette CreateRampPalette(const TZKTColorList& list) {
  return TZKTRampPalette{0x300, list};
}

void PaintRampLayers(TCanvas& canvas, TPoint origin, int w, int h, TZKTGradientStyle style,
                     const TZKTColorList& list) {
  const int n = static_cast<int>(list.size());
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  // Strip i runs from MulDiv(i, w, n) to MulDiv(i + 1, w, n), so neighbours share edges with no
  // gap: w 12 and n 3 give 0, 4, 8, 12.
  if (style == gstHorizontal || style == gstVertical) {
    for (int i = 0; i < n; ++i) {
      canvas.Brush()->SetColor(list[i]);
      if (style == gstHorizontal) {
        canvas.FillRect(
            {origin.X + MulDiv(i, w, n), origin.Y, origin.X + MulDiv(i + 1, w, n), origin.Y + h});
      } else {
        canvas.FillRect(
            {origin.X, origin.Y + MulDiv(i, h, n), origin.X + w, origin.Y + MulDiv(i + 1, h, n)});
      }
    }
    return;
  }

  // Largest shape first, each smaller one over it, so a pixel ends in the colour of the smallest
  // shape holding it, painted once per shape that holds it.
  for (int i = n - 1; i >= 0; --i) {
    canvas.Brush()->SetColor(list[i]);
    const RampShape shape = NestedRampShape(origin, w, h, n, style, i);
    switch (shape.kind) {
      case RampShape::kRectangle:
        canvas.Rectangle(shape.box);
        break;
      case RampShape::kEllipse:
        canvas.Ellipse(shape.box);
        break;
      case RampShape::kPolygon:
        canvas.Polygon(shape.points);
        break;
    }
  }
}

namespace {

void PaintRamp(TCanvas& canvas, TPoint origin, int w, int h, TZKTGradientStyle style,
               const TZKTColorList& list) {
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  // The fallback runs only when PaintNestedShapes has painted nothing.
  if (!PaintNestedShapes(canvas, origin, w, h, style, list)) {
    PaintRampLayers(canvas, origin, w, h, style, list);
  }
}

}  // namespace

// The palette flag changes nothing on a true-colour canvas. Every style stays inside rect: the
// diagonal polygons reach beyond it, so they are always drawn clipped.
void FillGradient(TCanvas& canvas, const TRect& rect, TZKTGradientStyle style, int32_t clipOffset,
                  unsigned flags, const TZKTRampPalette*, const TZKTColorList* list) {
  if (list == nullptr || list->empty() || rect.IsEmpty()) return;
  const int w = rect.Width();
  const int h = rect.Height();
  // The w x h bitmap bounds every style, so this path needs no clip and reads neither clipOffset
  // nor kGradientClip.
  if (flags & kGradientOffscreen) {
    TBitmap buffer;
    buffer.SetSize(w, h);
    PaintRamp(*buffer.Canvas(), {0, 0}, w, h, style, *list);
    canvas.Draw(rect.Left, rect.Top, buffer);
    return;
  }
  TRect clip = rect;
  // Only the overlap of rect and its moved copy shows: rect {0,0,100,20} with offset (50,0) clips
  // to {50,0,150,20}, the gradient's right half.
  if (flags & kGradientClip) {
    const TPoint offset = UnpackOffset(clipOffset);
    clip = vcl::OffsetRect(rect, offset.X, offset.Y);
  }
  canvas.SaveState();
  canvas.IntersectClipRect(clip);
  PaintRamp(canvas, rect.TopLeft(), w, h, style, *list);
  canvas.RestoreState();
}

// Column is alignment % 3 and row alignment / 3, any row past 1 counting as bottom. Example:
// alignment 4, a 10 x 10 source and dest {0,0,30,20} give {10,5,20,15}; a source larger than dest
// sticks out left or up.
TRect AlignBitmapRect(TZKTAlignment alignment, const TRect& source, const TRect& dest) {
  const int w = source.Width(), h = source.Height();
  const int free_w = dest.Width() - w, free_h = dest.Height() - h;
  const int column = alignment % 3;  // left, centre, right
  const int row = alignment / 3;     // top, centre, bottom
  const int dx = column == 0 ? 0 : (column == 1 ? free_w / 2 : free_w);
  const int dy = row == 0 ? 0 : (row == 1 ? free_h / 2 : free_h);
  return vcl::Bounds(dest.Left + dx, dest.Top + dy, w, h);
}

namespace {

// Both aspect flags keep the shape at the largest truncated size that fits, anchored top-left: d
// 200 x 100 and a 50 x 50 bitmap give 100 x 100. One flag fills that side and rounds the other,
// which may overrun d; no flag fills d.
TRect StretchPlacement(const TRect& d, int bw, int bh, unsigned flags) {
  const int w = d.Width(), h = d.Height();
  const bool by_width = flags & kDrawAspectWidth;
  const bool by_height = flags & kDrawAspectHeight;
  if (by_width && by_height) {
    const double scale = std::min(static_cast<double>(w) / bw, static_cast<double>(h) / bh);
    return vcl::Bounds(d.Left, d.Top, static_cast<int>(bw * scale), static_cast<int>(bh * scale));
  }
  if (by_width) {
    return vcl::Bounds(d.Left, d.Top, w,
                       static_cast<int>(vcl::RoundHalfEven(static_cast<double>(w) / bw * bh)));
  }
  if (by_height) {
    return vcl::Bounds(d.Left, d.Top,
                       static_cast<int>(vcl::RoundHalfEven(static_cast<double>(h) / bh * bw)), h);
  }
  return d;
}

void Transfer(TCanvas& canvas, const TRect& target, const TBitmap& bitmap, unsigned flags,
              const TZKTPictureTransfer& how) {
  const TRect source{0, 0, bitmap.Width(), bitmap.Height()};
  const TColor key =
      (flags & kDrawGivenColor) && how.Color != vcl::clNone ? how.Color : bitmap.TransparentColor();
  // BrushCopy wins; kDrawMask without a mask falls to the keyed copy; with no copy flag the bitmap
  // is stretched as is.
  if (flags & kDrawBrushCopy) {
    canvas.BrushCopy(target, bitmap, source, key);
  } else if ((flags & kDrawMask) && how.Mask != nullptr) {
    canvas.MaskBlt(target, bitmap, source, *how.Mask);
  } else if (flags & (kDrawMask | kDrawTransparentColor | kDrawGivenColor)) {
    canvas.TransparentBlt(target, bitmap, source, key);
  } else {
    canvas.StretchBlt(target, bitmap, source, vcl::SRCCOPY);
  }
}

// The source pixel under the centre of destination pixel i when stretching.
int SourceOffset(int i, int sourceLength, int destLength) {
  // Works in 64 bits so the product cannot overflow; for i below destLength the result stays below
  // sourceLength. Example: 4 source pixels over 8 map i 0, 3, 7 to 0, 1, 3.
  return static_cast<int>((int64_t{2} * i + 1) * sourceLength / (int64_t{2} * destLength));
}

}  // namespace

void DrawBitmapInRect(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap, TRect& drawn,
                      int32_t clipOffset, unsigned flags, const TZKTPictureTransfer& transfer) {
  const int bw = bitmap.Width(), bh = bitmap.Height();
  // drawn stays dest unless one placed copy is painted; tiling leaves it as dest.
  drawn = dest;
  if (bw <= 0 || bh <= 0 || dest.IsEmpty()) return;
  const int w = dest.Width(), h = dest.Height();

  canvas.SaveState();
  if (flags & kDrawClip) {
    const TPoint offset = UnpackOffset(clipOffset);
    canvas.IntersectClipRect(vcl::OffsetRect(dest, offset.X, offset.Y));
  }
  if (flags & kDrawTile) {
    // Tiles never reach past the destination.
    canvas.IntersectClipRect(dest);
    // The surplus rows and columns reach past dest and the clip trims them: h 100 and bh 30 put
    // tiles at 0, 30, 60, 90, 120.
    const int rows = h / bh + 2, columns = w / bw + 2;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        Transfer(canvas, vcl::Bounds(dest.Left + column * bw, dest.Top + row * bh, bw, bh), bitmap,
                 flags, transfer);
      }
    }
  } else {
    TRect placed = vcl::Bounds(dest.Left, dest.Top, bw, bh);
    // kDrawCenter wins over kDrawStretch; a bitmap larger than dest starts above and left of it.
    if (flags & kDrawCenter) {
      placed = vcl::Bounds(dest.Left + (w - bw) / 2, dest.Top + (h - bh) / 2, bw, bh);
    } else if (flags & kDrawStretch) {
      placed = StretchPlacement(dest, bw, bh, flags);
    }
    if (!placed.IsEmpty()) {
      Transfer(canvas, placed, bitmap, flags, transfer);
      drawn = placed;
    }
  }
  canvas.RestoreState();
}

void AlphaBlendRect(TCanvas& dest, const TRect& destRect, const TBitmap& source, bool useConstant,
                    uint8_t alpha, const TRect& sourceRect) {
  const int w = destRect.Width(), h = destRect.Height();
  const int sw = sourceRect.Width(), sh = sourceRect.Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  TBitmap blended;
  blended.SetSize(w, h);
  // Blending happens on a copy of the destination area, so pixels whose sample falls outside
  // source keep their destination colour when copied back.
  blended.Canvas()->CopyRect({0, 0, w, h}, dest, destRect);
  for (int y = 0; y < h; ++y) {
    const int sy = sourceRect.Top + SourceOffset(y, sh, h);
    if (sy < 0 || sy >= source.Height()) continue;
    const vcl::TPixel* src_row = source.ScanLine(sy);
    vcl::TPixel* row = blended.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      const int sx = sourceRect.Left + SourceOffset(x, sw, w);
      if (sx < 0 || sx >= source.Width()) continue;
      const vcl::TPixel s = src_row[sx];
      const vcl::TPixel d = row[x];
      const unsigned a = useConstant ? alpha : static_cast<unsigned>(vcl::PixelAlpha(s));
      const auto mix = [&](int shift) {
        // Each channel is (a * s + (256 - a) * d) >> 8: a 128, s 200 and d 100 give 150.
        return ((a * ((s >> shift) & 0xFF) + (256 - a) * ((d >> shift) & 0xFF)) >> 8) << shift;
      };
      // The result is opaque: a zero alpha byte would make the blended area vanish wherever
      // alpha is read later (docs/design-choices.md).
      row[x] = vcl::kAlphaMask | mix(16) | mix(8) | mix(0);
    }
  }
  dest.CopyRect(destRect, *blended.Canvas(), {0, 0, w, h});
}

}  // namespace zkt
