/*
 * Rasterises an FT_Outline straight into a GlyphSink through FreeType's direct span callback.
 * RenderOutlineSpans turns the outline if needed, clips to the sink's bounds, and starts the
 * render. FreeType then calls EmitSpans once per row with that row's spans. SpanTarget carries the
 * sink, the device origin, the quality and a reused alpha buffer from one callback to the next.
 */
#include "platform/graphics/text/outline_spans.h"

#include <vector>

#include "platform/graphics/text/freetype_library.h"

namespace vcl::text {

namespace {

struct SpanTarget {
  GlyphSink& Sink;
  int X, Y;
  bool Antialiased;
  std::vector<uint8_t> Alpha;
};

// FreeType's rows count upwards; the pixel row [row, row + 1) is device row Y - row - 1.
void EmitSpans(int row, int count, const FT_Span* spans, void* user) {
  SpanTarget& target = *static_cast<SpanTarget*>(user);
  for (int i = 0; i < count; ++i) {
    uint8_t coverage = spans[i].coverage;
    if (spans[i].len == 0) continue;
    if (!target.Antialiased) {
      // Without anti-aliasing, coverage is thresholded at half (128): spans below it are dropped
      // and the rest are painted fully.
      if (coverage < 128) continue;
      coverage = 255;
    }
    // A span has one coverage value across its length. The buffer is refilled with len copies of
    // it and reused across calls, so no allocation is made per span.
    target.Alpha.assign(spans[i].len, coverage);
    target.Sink.Coverage(target.X + spans[i].x, target.Y - row - 1, spans[i].len,
                         target.Alpha.data());
  }
}

}  // namespace

void RenderOutlineSpans(FT_Outline& outline, const Rotation& rotation, bool antialiased, int x,
                        int y, GlyphSink& sink) {
  // An empty outline returns before it is transformed or rendered.
  if (outline.n_points == 0) return;
  if (!rotation.IsIdentity()) FT_Outline_Transform(&outline, &rotation.Matrix());
  SpanTarget target{sink, x, y, antialiased, {}};
  const TRect bounds = sink.Bounds();
  FT_Raster_Params params{};
  params.source = &outline;
  // DIRECT with AA hands grey spans to EmitSpans instead of filling a bitmap. CLIP applies
  // clip_box, which is the sink rectangle moved by -x and flipped about y. For example, with
  // bounds 0..20 high and y = 15, the box covers outline rows -5 to 15.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = &EmitSpans;
  params.user = &target;
  // In whole pixels of the outline's own space.
  params.clip_box = {static_cast<FT_Pos>(bounds.Left) - x, static_cast<FT_Pos>(y) - bounds.Bottom,
                     static_cast<FT_Pos>(bounds.Right) - x, static_cast<FT_Pos>(y) - bounds.Top};
  FT_Outline_Render(FreeTypeLibrary(), &outline, &params);
}

}  // namespace vcl::text
