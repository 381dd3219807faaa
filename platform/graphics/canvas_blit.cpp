// Transfers of pictures: blits with raster operations, stretching, colour keys and alpha.
#include <algorithm>

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/raster/rop.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

namespace {

using raster::Div255;
using raster::PaintSource;

// Maps each destination column (or row) to its source column: the source pixel under the
// destination pixel's centre. A mirrored side maps in reverse.
std::vector<int> AxisMap(int destLength, int sourceStart, int sourceLength, bool mirrored) {
  std::vector<int> map(static_cast<size_t>(destLength));
  for (int i = 0; i < destLength; ++i) {
    const int64_t offset = (int64_t{2} * i + 1) * sourceLength / (int64_t{2} * destLength);
    map[static_cast<size_t>(mirrored ? destLength - 1 - i : i)] =
        sourceStart + static_cast<int>(offset);
  }
  return map;
}

// Calls op(sourcePixel, destPixel, x, y) for every visible destination pixel of destRect
// (logical) whose source pixel lies inside the source bitmap.
template <typename Op>
void Transfer(TCanvas& canvas, const TRect& destRect, const TBitmap& source,
              const TRect& sourceRect, Op op) {
  const CanvasPainter access(canvas);
  const TRect d = access.DeviceRect(destRect);
  const bool mirrorX = (d.Right < d.Left) != (sourceRect.Right < sourceRect.Left);
  const bool mirrorY = (d.Bottom < d.Top) != (sourceRect.Bottom < sourceRect.Top);
  const TRect dest{std::min(d.Left, d.Right), std::min(d.Top, d.Bottom), std::max(d.Left, d.Right),
                   std::max(d.Top, d.Bottom)};
  const TRect src{
      std::min(sourceRect.Left, sourceRect.Right), std::min(sourceRect.Top, sourceRect.Bottom),
      std::max(sourceRect.Left, sourceRect.Right), std::max(sourceRect.Top, sourceRect.Bottom)};
  if (dest.IsEmpty() || src.IsEmpty()) return;
  const TRect visible = IntersectRect(dest, access.Clip().Bounds());
  if (visible.IsEmpty()) return;
  // A copy from the target onto itself reads the pixels as they were before.
  TBitmap snapshot;
  const TBitmap* from = &source;
  if (&source == &access.Target()) {
    snapshot.Assign(&source);
    from = &snapshot;
  }
  const std::vector<int> columns = AxisMap(dest.Width(), src.Left, src.Width(), mirrorX);
  const std::vector<int> rows = AxisMap(dest.Height(), src.Top, src.Height(), mirrorY);
  TBitmap& target = access.Target();
  const raster::Painter painter = access.CopyPainter();
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    const int sy = rows[static_cast<size_t>(y - dest.Top)];
    if (sy < 0 || sy >= from->Height()) continue;
    const TPixel* sourceRow = from->ScanLine(sy);
    TPixel* destRow = target.ScanLine(y);
    painter.ForEachVisible(y, visible.Left, visible.Right, [&](int x0, int x1) {
      for (int x = x0; x < x1; ++x) {
        const int sx = columns[static_cast<size_t>(x - dest.Left)];
        if (sx < 0 || sx >= from->Width()) continue;
        op(sourceRow[sx], destRow[x], x, y);
      }
    });
  }
}

TPixel ToPremultiplied(TPixel p) {
  const unsigned a = p >> 24;
  return (p & kAlphaMask) | Div255(((p >> 16) & 0xFF) * a) << 16 |
         Div255(((p >> 8) & 0xFF) * a) << 8 | Div255((p & 0xFF) * a);
}

}  // namespace

void TCanvas::PatBlt(const TRect& rect, TCopyMode rop) {
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  const TRect r = access.DeviceRect(rect);
  const unsigned table = (rop >> 16) & 0xFF;
  const PaintSource brush = access.BrushSource();
  const raster::Painter painter = access.CopyPainter();
  TBitmap& target = access.Target();
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, target.Height()); ++y) {
    TPixel* row = target.ScanLine(y);
    painter.ForEachVisible(y, r.Left, r.Right, [&](int x0, int x1) {
      for (int x = x0; x < x1; ++x) {
        TPixel pattern = 0;
        brush.Sample(x, y, pattern);
        row[x] = raster::Rop3(table, pattern, 0, row[x]);
      }
    });
  }
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
  graphic.Draw(*this, rect);
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
  StretchBlt(destRect, source.Target(),
             OffsetRect(sourceRect, source.Origin().X, source.Origin().Y), copyMode_);
}

void TCanvas::BitBlt(int x, int y, int width, int height, const TBitmap& source, int sx, int sy,
                     TCopyMode rop) {
  StretchBlt(Bounds(x, y, width, height), source, Bounds(sx, sy, width, height), rop);
}

void TCanvas::StretchBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                         TCopyMode rop) {
  CanvasChange change(*this);
  const unsigned table = (rop >> 16) & 0xFF;
  if (table == 0xCC) {
    Transfer(*this, destRect, source, sourceRect, [](TPixel s, TPixel& d, int, int) { d = s; });
    return;
  }
  if (table == 0x33) {
    Transfer(*this, destRect, source, sourceRect,
             [](TPixel s, TPixel& d, int, int) { d = (~s & kColorMask) | (s & kAlphaMask); });
    return;
  }
  const PaintSource brush = CanvasPainter(*this).BrushSource();
  Transfer(*this, destRect, source, sourceRect, [&](TPixel s, TPixel& d, int x, int y) {
    TPixel pattern = 0;
    brush.Sample(x, y, pattern);
    d = raster::Rop3(table, pattern, s, d);
  });
}

void TCanvas::TransparentBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                             TColor transparentColor) {
  CanvasChange change(*this);
  const TPixel key = RGBToPixel(ColorToRGB(transparentColor)) & kColorMask;
  Transfer(*this, destRect, source, sourceRect, [key](TPixel s, TPixel& d, int, int) {
    if ((s & kColorMask) != key) d = s | kAlphaMask;
  });
}

void TCanvas::MaskBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                      const TBitmap& mask) {
  StretchBlt(destRect, mask, sourceRect, SRCAND);
  StretchBlt(destRect, source, sourceRect, SRCPAINT);
}

void TCanvas::AlphaBlend(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                         TBlendFunction blend) {
  CanvasChange change(*this);
  const unsigned ca = blend.ConstantAlpha;
  if (!blend.PerPixelAlpha) {
    Transfer(*this, destRect, source, sourceRect, [ca](TPixel s, TPixel& d, int, int) {
      TPixel r = 0;
      for (int shift = 0; shift < 32; shift += 8)
        r |= Div255(((s >> shift) & 0xFF) * ca + ((d >> shift) & 0xFF) * (255 - ca)) << shift;
      d = r;
    });
    return;
  }
  const bool straight = source.AlphaFormat() == afDefined;
  Transfer(*this, destRect, source, sourceRect, [ca, straight](TPixel s, TPixel& d, int, int) {
    if (straight) s = ToPremultiplied(s);
    const unsigned keep = 255 - Div255((s >> 24) * ca);
    TPixel r = 0;
    for (int shift = 0; shift < 32; shift += 8)
      r |= std::min(255u, Div255(((s >> shift) & 0xFF) * ca) + Div255(((d >> shift) & 0xFF) * keep))
           << shift;
    d = r;
  });
}

void TCanvas::BrushCopy(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                        TColor color) {
  CanvasChange change(*this);
  const TPixel key = RGBToPixel(ColorToRGB(color)) & kColorMask;
  const PaintSource brush = CanvasPainter(*this).BrushSource();
  Transfer(*this, destRect, source, sourceRect, [&](TPixel s, TPixel& d, int x, int y) {
    if ((s & kColorMask) != key) {
      d = s | kAlphaMask;
      return;
    }
    TPixel fill;
    if (brush.Sample(x, y, fill)) d = fill | kAlphaMask;
  });
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  raster::Painter painter(access.Target(), access.Clip(), 5);  // 5: invert the destination
  const PaintSource any = PaintSource::Solid(0);
  auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) {
      const TPoint p = access.ToDevice({x, y});
      painter.Point(p.X, p.Y, any);
    }
  };
  for (int x = rect.Left; x < rect.Right; ++x) {
    dot(x, rect.Top);
    if (rect.Bottom - 1 > rect.Top) dot(x, rect.Bottom - 1);
  }
  for (int y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
    dot(rect.Left, y);
    if (rect.Right - 1 > rect.Left) dot(rect.Right - 1, y);
  }
}

}  // namespace vcl
