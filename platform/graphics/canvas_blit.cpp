// Transfers of pictures: blits with raster operations, stretching, colour keys and alpha.
#include <algorithm>

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/rop.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

namespace {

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

// Calls op(sourcePixels, destPixels, count, x, y) for every visible run of destination pixels
// of destRect (logical) whose source pixels lie inside the source bitmap; x and y are the
// device position of the run. Stretched or mirrored runs are gathered first.
template <typename SpanOp>
void Transfer(TCanvas& canvas, const TRect& destRect, const TBitmap& source,
              const TRect& sourceRect, SpanOp op) {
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
  TRect visible = IntersectRect(dest, access.Clip().Bounds());
  if (visible.IsEmpty()) return;
  // A copy from the target onto itself reads the pixels as they were before.
  TBitmap snapshot;
  const TBitmap* from = &source;
  if (&source == &access.Target()) {
    snapshot.Assign(&source);
    from = &snapshot;
  }
  // A side copied at its own size maps each pixel to the one at the same offset; only a
  // stretched or mirrored side needs a map.
  const bool direct = !mirrorX && dest.Width() == src.Width();
  const bool directRows = !mirrorY && dest.Height() == src.Height();
  const std::vector<int> columns =
      direct ? std::vector<int>{} : AxisMap(dest.Width(), src.Left, src.Width(), mirrorX);
  const std::vector<int> rows =
      directRows ? std::vector<int>{} : AxisMap(dest.Height(), src.Top, src.Height(), mirrorY);
  // The columns map in order, so those inside the source form one run.
  int firstInside = 0, endInside = 0;
  if (direct) {
    firstInside = std::clamp(-src.Left, 0, dest.Width());
    endInside = std::clamp(from->Width() - src.Left, firstInside, dest.Width());
  } else {
    const auto inside = [&](int sx) { return sx >= 0 && sx < from->Width(); };
    const auto first = std::find_if(columns.begin(), columns.end(), inside);
    const auto last = std::find_if(first, columns.end(), [&](int sx) { return !inside(sx); });
    firstInside = static_cast<int>(first - columns.begin());
    endInside = static_cast<int>(last - columns.begin());
  }
  visible.Left = std::max(visible.Left, dest.Left + firstInside);
  visible.Right = std::min(visible.Right, dest.Left + endInside);
  std::vector<TPixel> gathered;
  TBitmap& target = access.Target();
  const raster::Painter painter = access.CopyPainter();
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    const int sy = directRows ? src.Top + (y - dest.Top) : rows[static_cast<size_t>(y - dest.Top)];
    if (sy < 0 || sy >= from->Height()) continue;
    const TPixel* sourceRow = from->ScanLine(sy);
    TPixel* destRow = target.ScanLine(y);
    painter.ForEachVisible(y, visible.Left, visible.Right, [&](int x0, int x1) {
      const TPixel* run = sourceRow + src.Left + (x0 - dest.Left);
      if (!direct) {
        const int* map = &columns[static_cast<size_t>(x0 - dest.Left)];
        gathered.resize(static_cast<size_t>(x1 - x0));
        for (int i = 0; i < x1 - x0; ++i) gathered[static_cast<size_t>(i)] = sourceRow[map[i]];
        run = gathered.data();
      }
      op(run, destRow + x0, x1 - x0, x0, y);
    });
  }
}

// Adapts a per-pixel operation op(source, dest, x, y) to Transfer.
template <typename PixelOp>
auto EachPixel(PixelOp op) {
  return [op](const TPixel* s, TPixel* d, int count, int x, int y) mutable {
    for (int i = 0; i < count; ++i) op(s[i], d[i], x + i, y);
  };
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
    Transfer(*this, destRect, source, sourceRect,
             [](const TPixel* s, TPixel* d, int count, int, int) { std::copy_n(s, count, d); });
    return;
  }
  if (table == 0x33) {
    Transfer(*this, destRect, source, sourceRect, EachPixel([](TPixel s, TPixel& d, int, int) {
      d = (~s & kColorMask) | (s & kAlphaMask);
    }));
    return;
  }
  const PaintSource brush = CanvasPainter(*this).BrushSource();
  Transfer(*this, destRect, source, sourceRect, EachPixel([&](TPixel s, TPixel& d, int x, int y) {
    TPixel pattern = 0;
    brush.Sample(x, y, pattern);
    d = raster::Rop3(table, pattern, s, d);
  }));
}

void TCanvas::TransparentBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                             TColor transparentColor) {
  CanvasChange change(*this);
  const TPixel key = RGBToPixel(ColorToRGB(transparentColor)) & kColorMask;
  Transfer(*this, destRect, source, sourceRect, EachPixel([key](TPixel s, TPixel& d, int, int) {
    if ((s & kColorMask) != key) d = s | kAlphaMask;
  }));
}

void TCanvas::MaskBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                      const TBitmap& mask) {
  StretchBlt(destRect, mask, sourceRect, SRCAND);
  StretchBlt(destRect, source, sourceRect, SRCPAINT);
}

void TCanvas::AlphaBlend(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                         TBlendFunction blend) {
  CanvasChange change(*this);
  const unsigned alpha = blend.ConstantAlpha;
  auto kernel = !blend.PerPixelAlpha                ? raster::BlendConstant
                : source.AlphaFormat() == afDefined ? raster::BlendStraight
                                                    : raster::BlendPremultiplied;
  Transfer(*this, destRect, source, sourceRect,
           [kernel, alpha](const TPixel* s, TPixel* d, int count, int, int) {
             kernel(s, d, count, alpha);
           });
}

void TCanvas::BrushCopy(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                        TColor color) {
  CanvasChange change(*this);
  const TPixel key = RGBToPixel(ColorToRGB(color)) & kColorMask;
  const PaintSource brush = CanvasPainter(*this).BrushSource();
  Transfer(*this, destRect, source, sourceRect, EachPixel([&](TPixel s, TPixel& d, int x, int y) {
    if ((s & kColorMask) != key) {
      d = s | kAlphaMask;
      return;
    }
    TPixel fill;
    if (brush.Sample(x, y, fill)) d = fill | kAlphaMask;
  }));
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
