// Gradients are painted with each pixel written once; they must equal their shapes laid one over
// the other, largest first, with the canvas's own primitives.
#include <gtest/gtest.h>

#include <array>

#include "core/tests/core_test_support.h"
#include "core/zkt_gradient_shapes.h"
#include "core/zkt_graph_fills.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {
namespace {

using vcl::TCanvas;
using vcl::TRect;

// Every pixel a different colour, so a pixel taken from the wrong place shows.
void FillNoise(vcl::TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.ScanLine(y)[x] = vcl::MakePixel(x * 7 % 256, y * 13 % 256, (x ^ y) % 256);
    }
  }
}

TZKTColorList Ramp(int n) {
  TZKTColorList list;
  for (int i = 0; i < n; ++i) list.push_back(vcl::RGB(i * 37 % 256, i * 11 % 256, i % 256));
  return list;
}

bool SamePixels(const vcl::TBitmap& a, const vcl::TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
    }
  }
  return true;
}

constexpr TZKTGradientStyle kShapeStyles[] = {
    gstHorizontal, gstSquare,      gstElliptic,        gstTopLeft,         gstTopRight,
    gstBottomLeft, gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal};

// Painted with the baseline instructions and with the widest vectors the processor has.
constexpr VectorWidth kWidths[] = {VectorWidth::kBaseline, VectorWidth::kWidest};

// The top-left part, the bottom part (clear of the centre, for the ellipses), a hole, and no
// clip but a moved origin.
enum class Clip { kNone, kRect, kBottom, kHole, kOrigin };

TEST(GradientShapes, EqualTheShapesLaidOverEachOther) {
  const std::array<int, 2> sizes[] = {{1, 1},   {2, 3},  {7, 5},    {16, 16},
                                      {33, 20}, {5, 40}, {120, 45}, {37, 150}};
  for (const TZKTGradientStyle style : kShapeStyles) {
    for (const auto& [w, h] : sizes) {
      for (const int n : {1, 2, 3, 16, 64, 256}) {
        for (const Clip clip :
             {Clip::kNone, Clip::kRect, Clip::kBottom, Clip::kHole, Clip::kOrigin}) {
          const TRect rect = vcl::Bounds(3, 2, w, h);
          const auto clipped = [&](vcl::TBitmap& b) -> TCanvas& {
            FillNoise(b);
            TCanvas& canvas = *b.Canvas();
            if (clip == Clip::kRect) canvas.IntersectClipRect({4, 0, 4 + w / 2 + 1, 2 + h / 2 + 1});
            if (clip == Clip::kBottom) canvas.IntersectClipRect({5, 3 + h * 2 / 3, w + 8, h + 6});
            if (clip == Clip::kHole) canvas.ExcludeClipRect({4, 3, 5 + w / 3, 4 + h / 3});
            if (clip == Clip::kOrigin) canvas.SetOrigin({-3, 2});
            return canvas;
          };
          const TZKTColorList list = Ramp(n);
          vcl::TBitmap expected(w + 8, h + 6);
          TCanvas& layered = clipped(expected);
          layered.IntersectClipRect(rect);
          PaintRampLayers(layered, rect.TopLeft(), w, h, style, list);
          for (const VectorWidth width : kWidths) {
            vcl::TBitmap actual(w + 8, h + 6);
            TCanvas& canvas = clipped(actual);
            canvas.IntersectClipRect(rect);
            canvas.Pen()->SetStyle(vcl::psClear);
            const bool one_pass =
                PaintNestedShapes(canvas, rect.TopLeft(), w, h, style, list, width);
            EXPECT_TRUE(one_pass && SamePixels(expected, actual))
                << "style " << style << ", " << w << " x " << h << ", " << n << " colours, clip "
                << static_cast<int>(clip) << ", vectors " << static_cast<int>(width)
                << (one_pass ? "" : ", painted in layers");
          }
        }
      }
    }
  }
}

TEST(GradientShapes, LargeGradientsEqualTheShapesLaidOverEachOther) {
  // Many bands a row, each several pixels wide, as a screen-sized gradient has them; and
  // ellipses too wide for the spans found in doubles, seen through a narrow window.
  struct Case {
    TZKTGradientStyle style;
    int w, h, n;
    TRect window;  // relative to the gradient's top-left
  };
  const Case cases[] = {
      {gstElliptic, 480, 270, 256, {0, 0, 480, 270}},
      {gstTopLeftDiagonal, 480, 270, 256, {0, 0, 480, 270}},
      {gstTopRightDiagonal, 480, 270, 256, {0, 0, 480, 270}},
      {gstTopLeftDiagonal, 480, 270, 40, {130, 90, 400, 200}},
      {gstTopRightDiagonal, 480, 270, 40, {60, 150, 300, 270}},
      {gstElliptic, 7000, 9, 3, {0, 0, 90, 9}},
      {gstElliptic, 7000, 9, 3, {3440, 0, 3560, 9}},
  };
  for (const Case& c : cases) {
    const TRect rect = vcl::Bounds(3, 2, c.w, c.h);
    const TRect window = vcl::OffsetRect(c.window, rect.Left, rect.Top);
    vcl::TBitmap expected(window.Right + 4, window.Bottom + 4);
    FillNoise(expected);
    const TZKTColorList list = Ramp(c.n);
    expected.Canvas()->IntersectClipRect(window);
    PaintRampLayers(*expected.Canvas(), rect.TopLeft(), c.w, c.h, c.style, list);
    for (const VectorWidth width : kWidths) {
      vcl::TBitmap actual(window.Right + 4, window.Bottom + 4);
      FillNoise(actual);
      actual.Canvas()->IntersectClipRect(window);
      actual.Canvas()->Pen()->SetStyle(vcl::psClear);
      const bool one_pass =
          PaintNestedShapes(*actual.Canvas(), rect.TopLeft(), c.w, c.h, c.style, list, width);
      EXPECT_TRUE(one_pass && SamePixels(expected, actual))
          << "style " << c.style << ", " << c.w << " x " << c.h << ", " << c.n
          << " colours, vectors " << static_cast<int>(width)
          << (one_pass ? "" : ", painted in layers");
    }
  }
}

TEST(GradientShapes, AClipReachingPastTheRectangleShowsTheShapesBeyondIt) {
  // The shapes reach outside the gradient's rectangle; a moved clip shows those parts too.
  constexpr int w = 30, h = 18;
  for (const TZKTGradientStyle style : kShapeStyles) {
    for (const vcl::TPoint offset : {vcl::TPoint{-9, 4}, vcl::TPoint{7, -5}, vcl::TPoint{12, 9}}) {
      const TRect rect = vcl::Bounds(14, 10, w, h);
      vcl::TBitmap expected(w + 28, h + 20), actual(w + 28, h + 20);
      FillNoise(expected);
      FillNoise(actual);
      const TZKTColorList list = Ramp(40);
      expected.Canvas()->SaveState();
      expected.Canvas()->IntersectClipRect(vcl::OffsetRect(rect, offset.X, offset.Y));
      PaintRampLayers(*expected.Canvas(), rect.TopLeft(), w, h, style, list);
      expected.Canvas()->RestoreState();
      const auto packed = static_cast<int32_t>((static_cast<uint32_t>(offset.Y) << 16) |
                                               (static_cast<uint32_t>(offset.X) & 0xFFFF));
      FillGradient(*actual.Canvas(), rect, style, packed, kGradientClip, nullptr, &list);
      EXPECT_TRUE(SamePixels(expected, actual))
          << "style " << style << ", offset " << offset.X << ", " << offset.Y;
    }
  }
}

}  // namespace
}  // namespace zkt
