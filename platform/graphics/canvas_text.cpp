// Text output through the text engine: glyph coverage is clipped here and blended in the font
// colour.
#include <algorithm>

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/canvas_path.h"
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/rop.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/graphics/text/glyph_raster.h"
#include "platform/graphics/text/text_engine.h"

namespace vcl {

namespace {

// Whether one rectangle of the region holds all of box.
bool InsideOneRect(const TRegion& region, const TRect& box) {
  // Measures text and draws it on the canvas. ExtTextOut positions the text by the alignment flags
  // and the metrics. While a path is recording, it gathers glyph pixels into the path through
  // RegionSink. Otherwise it paints an optional background and blends glyph coverage in the font
  // colour through BlendingSink, narrowing the clip between SaveState and RestoreState for
  // ETO_CLIPPED. TextOut, TextRect and DrawLaidOutText call into it, and DrawText lays text out
  // before drawing or only measuring. The bounds test here rejects most boxes before the
  // rectangles are searched.
  const TRect& bounds = region.Bounds();
  if (box.Left < bounds.Left || box.Top < bounds.Top || box.Right > bounds.Right ||
      box.Bottom > bounds.Bottom) {
    return false;
  }
  const auto& rects = region.Rects();
  // A single-rectangle region is its bounds, which already hold the box.
  if (rects.size() == 1) return true;
  // This skips the rectangles that end above the box, which needs the rectangles ordered so that
  // those come first. The scan then stops at the first rectangle starting below box.Top or to the
  // right of box.Left.
  auto it = std::partition_point(rects.begin(), rects.end(),
                                 [&](const TRect& r) { return r.Bottom <= box.Top; });
  for (; it != rects.end() && it->Top <= box.Top && it->Left <= box.Left; ++it) {
    if (it->Right >= box.Right && it->Bottom >= box.Bottom) return true;
  }
  return false;
}

// Blends coverage into the bitmap: each channel becomes (c a + d (255 - a)) / 255, rounded.
class BlendingSink : public GlyphSink {
 public:
  BlendingSink(const raster::Painter& painter, TPixel color) : painter_(painter), color_(color) {}

  void Coverage(int x, int y, int count, const uint8_t* alpha) override {
    // The run is split into its visible pieces. alpha is offset by x0 - x, so that each coverage
    // value lines up with its pixel.
    painter_.ForEachVisible(y, x, x + count, [&](int x0, int x1) {
      raster::BlendCoverage(alpha + (x0 - x), color_, painter_.Target().ScanLine(y) + x0, x1 - x0);
    });
  }

  // A glyph wholly inside one clip rectangle needs no clipping row by row.
  void Glyph(const text::GlyphBitmap& bitmap, int x, int y) override {
    const int left = x + bitmap.Left, top = y + bitmap.Top;
    // An empty glyph, or one crossing clip rectangles, goes through the base class path instead.
    if (bitmap.Height == 0 ||
        !InsideOneRect(painter_.Clip(), {left, top, left + bitmap.Width, top + bitmap.Height})) {
      GlyphSink::Glyph(bitmap, x, y);
      return;
    }
    TBitmap& target = painter_.Target();
    const int stride = target.Width();
    // Each glyph row steps the target pointer by the bitmap stride and the alpha pointer by the
    // glyph width. Only the covered run [First, End) of each row is blended.
    TPixel* row = target.ScanLine(top) + left;
    const uint8_t* alpha = bitmap.Alpha.data();
    for (const text::CoveredRun& run : bitmap.Rows) {
      if (run.First < run.End)
        raster::BlendCoverage(alpha + run.First, color_, row + run.First, run.End - run.First);
      row += stride;
      alpha += bitmap.Width;
    }
  }

  TRect Bounds() const override { return painter_.Clip().Bounds(); }

 private:
  const raster::Painter& painter_;
  TPixel color_;
};

// Collects the pixels of at least half coverage into a region (text drawn into a path).
class RegionSink : public GlyphSink {
 public:
  void Coverage(int x, int y, int count, const uint8_t* alpha) override {
    for (int i = 0; i < count;) {
      // Alpha values of 128 and above count as covered. For example, alphas 10, 200, 255, 90
      // starting at x = 5 add the pixels [6, 8).
      if (alpha[i] < 128) {
        ++i;
        continue;
      }
      int end = i;
      while (end < count && alpha[end] >= 128) ++end;
      area_ = TRegion::Combine(area_, TRegion({x + i, y, x + end, y + 1}), RGN_OR);
      i = end;
    }
  }
  const TRegion& Area() const { return area_; }

 private:
  TRegion area_;
};

}  // namespace

int TCanvas::TextWidth(StringView text) const {
  return vcl::TextWidth(*font_, text, charExtra_);
}

int TCanvas::TextHeight(StringView text) const {
  return TextExtent(text).cy;
}

TSize TCanvas::TextExtent(StringView text) const {
  return vcl::TextExtent(*font_, text, charExtra_);
}

void TCanvas::TextOut(int x, int y, StringView text) {
  ExtTextOut(x, y, 0, nullptr, text);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, StringView text) {
  ExtTextOut(x, y, ETO_CLIPPED | (brush_->Style() != bsClear ? ETO_OPAQUE : 0), &rect, text);
}

void TCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* rect, StringView text,
                         const int* advances) {
  const TTextMetric& metric = GetTextMetrics(*font_);
  const unsigned horizontal = textAlign_ & TA_CENTER;
  // The text cell gets the background when the background mode is opaque, the font is not rotated,
  // and an opaque rectangle is not already being filled.
  const bool fillsCell =
      !(rect && (options & ETO_OPAQUE)) && bkMode_ == bmOpaque && font_->Orientation() == 0;
  int width = 0;
  // The width is computed only when something needs it: centring or right alignment, updating the
  // pen position, or the cell fill. With explicit advances it is their sum.
  if (advances) {
    for (size_t i = 0; i < text.size(); ++i) width += advances[i];
  } else if (horizontal != TA_LEFT || (textAlign_ & TA_UPDATECP) || fillsCell) {
    width = vcl::TextWidth(*font_, text, charExtra_);
  }
  if (textAlign_ & TA_UPDATECP) {
    x = penPos_.X;
    y = penPos_.Y;
  }
  // For example, TA_CENTER with width 50 moves x = 100 to 75.
  if (horizontal == TA_CENTER)
    x -= width / 2;
  else if (horizontal == TA_RIGHT)
    x -= width;
  const unsigned vertical = textAlign_ & TA_BASELINE;
  // A baseline y is moved up by the ascent, and a bottom y by the full height, so that y ends up
  // at the top of the text.
  if (vertical == TA_BASELINE)
    y -= metric.Ascent;
  else if (vertical == TA_BOTTOM)
    y -= metric.Height;
  // With right alignment, x has already moved left by the width, so the pen lands at the start of
  // the text. For example, x = 100 and width 40 put the text at 60 and the pen at 60.
  if (textAlign_ & TA_UPDATECP) penPos_.X = horizontal == TA_RIGHT ? x : x + width;

  TextRenderOptions render;
  render.ExtraSpacing = charExtra_;
  render.Advances = advances;
  // While recording, the glyphs are rendered at the logical x and y, merged into the path's glyph
  // region, and nothing is painted.
  if (path_ && path_->Recording) {
    RegionSink sink;
    RenderText(*font_, text, x, y, render, sink);
    path_->Glyphs = TRegion::Combine(path_->Glyphs, sink.Area(), RGN_OR);
    return;
  }

  CanvasChange change(*this);
  const bool clipped = rect && (options & ETO_CLIPPED);
  if (clipped) {
    // The clip narrowing is undone by the RestoreState at the end, so the two must stay paired.
    SaveState();
    IntersectClipRect(*rect);
  }
  const CanvasPainter access(*this);
  const raster::PaintSource background =
      raster::PaintSource::Solid(RGBToPixel(ColorToRGB(bkColor_)));
  raster::Painter copy = access.CopyPainter();
  auto fill = [&](const TRect& logical) {
    const TRect r = access.DeviceRect(logical);
    for (int row = r.Top; row < r.Bottom; ++row) copy.Span(row, r.Left, r.Right, background);
  };
  // Only one background is painted: the opaque rectangle takes precedence over the cell fill.
  if (rect && (options & ETO_OPAQUE))
    fill(*rect);
  else if (fillsCell)
    fill({x, y, x + width, y + metric.Height});
  // Only the origin goes through ToDevice; the glyphs are rendered from that device point.
  const TPoint device = access.ToDevice({x, y});
  BlendingSink sink(copy, RGBToPixel(ColorToRGB(font_->Color())));
  RenderText(*font_, text, device.X, device.Y, render, sink);
  if (clipped) RestoreState();
}

int TCanvas::DrawText(StringView text, TRect& rect, unsigned format) {
  const DrawTextLayout layout = LayoutDrawText(*font_, text, rect, format);
  // DT_CALCRECT only measures: rect receives the laid-out bounds and nothing is drawn.
  if (format & DT_CALCRECT) {
    rect = layout.Bounds;
    return layout.Height;
  }
  DrawLaidOutText(layout, {0, 0}, rect, format);
  return layout.Height;
}

void TCanvas::DrawLaidOutText(const DrawTextLayout& layout, TPoint offset, const TRect& rect,
                              unsigned format) {
  CanvasChange change(*this);
  SaveState();
  if (!(format & DT_NOCLIP)) IntersectClipRect(rect);
  // Runs carry top-left positions, so alignment is forced to left and top for them.
  textAlign_ = TA_LEFT | TA_TOP;
  const int ascent = GetTextMetrics(*font_).Ascent;
  for (const DrawTextRun& run : layout.Runs) {
    const int y = run.Y + offset.Y;
    TextOut(run.X + offset.X, y, run.Text);
    if (run.UnderlineRight > run.UnderlineLeft) {
      const CanvasPainter access(*this);
      // The underline is one pixel high at the baseline, which is the run's top plus the ascent.
      const TPoint p = access.ToDevice({run.UnderlineLeft + offset.X, y + ascent});
      access.CopyPainter().Span(p.Y, p.X, p.X + (run.UnderlineRight - run.UnderlineLeft),
                                raster::PaintSource::Solid(RGBToPixel(ColorToRGB(font_->Color()))));
    }
  }
  RestoreState();
}

}  // namespace vcl
