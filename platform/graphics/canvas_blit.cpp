// Transfers of pictures: blits with raster operations, stretching, colour keys and alpha.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/pixel_gather.h"
#include "platform/graphics/raster/rop.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

namespace {

using raster::PaintSource;

// Maps each destination column (or row) to its source column: the source pixel under the
// destination pixel's centre, offset (2i + 1) * sourceLength / (2 * destLength) rounded down,
// stepped here without a division per pixel. A mirrored side maps in reverse.
std::vector<int> AxisMap(int destLength, int sourceStart, int sourceLength, bool mirrored) {
  std::vector<int> map(static_cast<size_t>(destLength));
  const int64_t denominator = int64_t{2} * destLength;
  const int64_t stepWhole = int64_t{2} * sourceLength / denominator;
  const int64_t stepRest = int64_t{2} * sourceLength % denominator;
  int64_t whole = sourceLength / denominator, rest = sourceLength % denominator;
  for (int i = 0; i < destLength; ++i) {
    map[static_cast<size_t>(mirrored ? destLength - 1 - i : i)] =
        sourceStart + static_cast<int>(whole);
    whole += stepWhole;
    rest += stepRest;
    if (rest >= denominator) {
      rest -= denominator;
      ++whole;
    }
  }
  return map;
}

// The geometry of one transfer of a source rectangle onto a destination rectangle (logical): the
// device rectangles, the visible part whose source pixels lie inside the source bitmap, and the
// maps of stretched or mirrored sides.
class TransferPlan {
 public:
  TransferPlan(const CanvasPainter& access, const TRect& destRect, const TBitmap& source,
               const TRect& sourceRect) {
    const TRect d = access.DeviceRect(destRect);
    const bool mirrorX = (d.Right < d.Left) != (sourceRect.Right < sourceRect.Left);
    const bool mirrorY = (d.Bottom < d.Top) != (sourceRect.Bottom < sourceRect.Top);
    dest_ = {std::min(d.Left, d.Right), std::min(d.Top, d.Bottom), std::max(d.Left, d.Right),
             std::max(d.Top, d.Bottom)};
    src_ = {
        std::min(sourceRect.Left, sourceRect.Right), std::min(sourceRect.Top, sourceRect.Bottom),
        std::max(sourceRect.Left, sourceRect.Right), std::max(sourceRect.Top, sourceRect.Bottom)};
    if (dest_.IsEmpty() || src_.IsEmpty()) return;
    visible_ = IntersectRect(dest_, access.Clip().Bounds());
    if (visible_.IsEmpty()) return;
    // A copy from the target onto itself reads the pixels as they were before.
    from_ = &source;
    if (&source == &access.Target()) {
      snapshot_.Assign(&source);
      from_ = &snapshot_;
    }
    // A side copied at its own size maps each pixel to the one at the same offset; only a stretched
    // or mirrored side needs a map.
    directColumns_ = !mirrorX && dest_.Width() == src_.Width();
    directRows_ = !mirrorY && dest_.Height() == src_.Height();
    if (!directColumns_) columns_ = AxisMap(dest_.Width(), src_.Left, src_.Width(), mirrorX);
    if (!directRows_) rows_ = AxisMap(dest_.Height(), src_.Top, src_.Height(), mirrorY);
    // The columns map in order, so those inside the source form one run.
    int firstInside = 0, endInside = 0;
    if (directColumns_) {
      firstInside = std::clamp(-src_.Left, 0, dest_.Width());
      endInside = std::clamp(from_->Width() - src_.Left, firstInside, dest_.Width());
    } else {
      const auto inside = [&](int sx) { return sx >= 0 && sx < from_->Width(); };
      const auto first = std::find_if(columns_.begin(), columns_.end(), inside);
      const auto last = std::find_if(first, columns_.end(), [&](int sx) { return !inside(sx); });
      firstInside = static_cast<int>(first - columns_.begin());
      endInside = static_cast<int>(last - columns_.begin());
    }
    visible_.Left = std::max(visible_.Left, dest_.Left + firstInside);
    visible_.Right = std::min(visible_.Right, dest_.Left + endInside);
  }
  TransferPlan(const TransferPlan&) = delete;
  TransferPlan& operator=(const TransferPlan&) = delete;

  // The destination rows to visit, possibly empty.
  int Top() const { return visible_.Top; }
  int Bottom() const { return visible_.IsEmpty() ? visible_.Top : visible_.Bottom; }
  int Left() const { return visible_.Left; }
  int Right() const { return visible_.Right; }
  // The source row of destination row y, or nullptr when it lies outside the source.
  const TPixel* SourceRow(int y) const {
    const int sy = SourceRowIndex(y);
    return sy < 0 || sy >= from_->Height() ? nullptr : from_->ScanLine(sy);
  }
  // Writes the source pixels of destination columns [x0, x1) to out.
  void Fetch(const TPixel* sourceRow, int x0, int x1, TPixel* out) const {
    if (directColumns_)
      std::copy_n(Direct(sourceRow, x0), x1 - x0, out);
    else
      raster::GatherPixels(sourceRow, &columns_[static_cast<size_t>(x0 - dest_.Left)], out,
                           x1 - x0);
  }
  // The source pixels of destination columns [x0, x1): in the source row itself where the columns
  // are not stretched, else fetched into scratch.
  const TPixel* Pixels(const TPixel* sourceRow, int x0, int x1,
                       std::vector<TPixel>& scratch) const {
    if (directColumns_) return Direct(sourceRow, x0);
    scratch.resize(static_cast<size_t>(x1 - x0));
    Fetch(sourceRow, x0, x1, scratch.data());
    return scratch.data();
  }

 private:
  int SourceRowIndex(int y) const {
    return directRows_ ? src_.Top + (y - dest_.Top) : rows_[static_cast<size_t>(y - dest_.Top)];
  }
  const TPixel* Direct(const TPixel* sourceRow, int x0) const {
    return sourceRow + src_.Left + (x0 - dest_.Left);
  }

  TRect dest_, src_, visible_;
  TBitmap snapshot_;
  const TBitmap* from_ = nullptr;
  bool directColumns_ = false, directRows_ = false;
  std::vector<int> columns_, rows_;
};

// Calls op(sourcePixels, destPixels, count, x, y) for every visible run of destination pixels of
// destRect (logical) whose source pixels lie inside the source bitmap; x and y are the device
// position of the run. Stretched or mirrored runs are gathered first.
template <typename SpanOp>
void Transfer(TCanvas& canvas, const TRect& destRect, const TBitmap& source,
              const TRect& sourceRect, SpanOp op) {
  const CanvasPainter access(canvas);
  const TransferPlan plan(access, destRect, source, sourceRect);
  std::vector<TPixel> scratch;
  TBitmap& target = access.Target();
  const raster::Painter painter = access.CopyPainter();
  for (int y = plan.Top(); y < plan.Bottom(); ++y) {
    const TPixel* sourceRow = plan.SourceRow(y);
    if (sourceRow == nullptr) continue;
    TPixel* destRow = target.ScanLine(y);
    painter.ForEachVisible(y, plan.Left(), plan.Right(), [&](int x0, int x1) {
      op(plan.Pixels(sourceRow, x0, x1, scratch), destRow + x0, x1 - x0, x0, y);
    });
  }
}

// Transfer with op a plain copy: the source pixels go straight to the target, and a row that
// repeats the row above (same source row, same visible runs) is copied from it.
void CopyTransfer(TCanvas& canvas, const TRect& destRect, const TBitmap& source,
                  const TRect& sourceRect) {
  const CanvasPainter access(canvas);
  const TransferPlan plan(access, destRect, source, sourceRect);
  TBitmap& target = access.Target();
  const raster::Painter painter = access.CopyPainter();
  std::vector<std::pair<int, int>> runs, previousRuns;
  const TPixel* previousSource = nullptr;
  for (int y = plan.Top(); y < plan.Bottom(); ++y) {
    const TPixel* sourceRow = plan.SourceRow(y);
    if (sourceRow == nullptr) {
      previousSource = nullptr;
      continue;
    }
    runs.clear();
    painter.ForEachVisible(y, plan.Left(), plan.Right(),
                           [&](int x0, int x1) { runs.emplace_back(x0, x1); });
    TPixel* destRow = target.ScanLine(y);
    if (sourceRow == previousSource && runs == previousRuns) {
      const TPixel* above = target.ScanLine(y - 1);
      for (const auto& [x0, x1] : runs) std::copy(above + x0, above + x1, destRow + x0);
    } else {
      for (const auto& [x0, x1] : runs) plan.Fetch(sourceRow, x0, x1, destRow + x0);
    }
    previousSource = sourceRow;
    std::swap(runs, previousRuns);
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
    CopyTransfer(*this, destRect, source, sourceRect);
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
  raster::Painter painter(access.Target(), access.Clip(),
                          5);  // 5: invert the destination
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
