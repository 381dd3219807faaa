// Gradients are painted with each pixel written once; they must equal their shapes laid one over
// the other, largest first, with the canvas's own primitives.
#include <gtest/gtest.h>

#include <array>

#include "core/tests/core_test_support.h"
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

enum class Clip { kNone, kRect, kHole };

TEST(GradientShapes, EqualTheShapesLaidOverEachOther) {
  const TZKTGradientStyle styles[] = {gstHorizontal,  gstSquare,          gstElliptic,
                                      gstTopLeft,     gstTopRight,        gstBottomLeft,
                                      gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal};
  const std::array<int, 2> sizes[] = {{1, 1}, {2, 3}, {7, 5}, {16, 16}, {33, 20}, {5, 40}};
  for (const TZKTGradientStyle style : styles) {
    for (const auto& [w, h] : sizes) {
      for (const int n : {1, 2, 3, 16, 64}) {
        for (const Clip clip : {Clip::kNone, Clip::kRect, Clip::kHole}) {
          const TRect rect = vcl::Bounds(3, 2, w, h);
          vcl::TBitmap expected(w + 8, h + 6), actual(w + 8, h + 6);
          FillNoise(expected);
          FillNoise(actual);
          for (vcl::TBitmap* b : {&expected, &actual}) {
            TCanvas& canvas = *b->Canvas();
            if (clip == Clip::kRect) canvas.IntersectClipRect({4, 0, 4 + w / 2 + 1, 2 + h / 2 + 1});
            if (clip == Clip::kHole) canvas.ExcludeClipRect({4, 3, 5 + w / 3, 4 + h / 3});
          }
          const TZKTColorList list = Ramp(n);
          expected.Canvas()->SaveState();
          expected.Canvas()->IntersectClipRect(rect);
          PaintRampLayers(*expected.Canvas(), rect.TopLeft(), w, h, style, list);
          expected.Canvas()->RestoreState();
          FillGradient(*actual.Canvas(), rect, style, 0, 0, nullptr, &list);
          bool same = true;
          for (int y = 0; y < expected.Height() && same; ++y) {
            for (int x = 0; x < expected.Width() && same; ++x) {
              same = expected.ScanLine(y)[x] == actual.ScanLine(y)[x];
            }
          }
          EXPECT_TRUE(same) << "style " << style << ", " << w << " x " << h << ", " << n
                            << " colours, clip " << static_cast<int>(clip);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zkt
