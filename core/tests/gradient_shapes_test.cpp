// Nested-shape gradients are painted pixel by pixel once; they must equal the shapes laid one
// over the other, largest first, with the canvas's own primitives.
#include <gtest/gtest.h>

#include <array>

#include "core/tests/core_test_support.h"
#include "core/zkt_graph_fills.h"
#include "platform/base/arith.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {
namespace {

using vcl::MulDiv;
using vcl::TCanvas;
using vcl::TPoint;
using vcl::TRect;

// The shapes of each style, drawn from the largest to the smallest (strips in any order).
void PaintLayers(TCanvas& canvas, TPoint o, int w, int h, TZKTGradientStyle style,
                 const TZKTColorList& list) {
  const int n = static_cast<int>(list.size()), cx = w / 2, cy = h / 2;
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  const auto rect = [&](int l, int t, int r, int b) {
    canvas.Rectangle(o.X + l, o.Y + t, o.X + r, o.Y + b);
  };
  for (int i = n - 1; i >= 0; --i) {
    canvas.Brush()->SetColor(list[i]);
    const int dx = MulDiv(i + 1, w, n), dy = MulDiv(i + 1, h, n);
    const int ex = 2 * dx, ey = 2 * dy;
    switch (style) {
      case gstHorizontal:
        canvas.FillRect({o.X + MulDiv(i, w, n), o.Y, o.X + MulDiv(i + 1, w, n), o.Y + h});
        break;
      case gstSquare:
        rect(cx - dx / 2, cy - dy / 2, cx + dx / 2 + 2, cy + dy / 2 + 2);
        break;
      case gstElliptic: {
        const auto rx = static_cast<int>(vcl::RoundHalfEven(MulDiv(i + 1, w + 1, n) / 1.4));
        const auto ry = static_cast<int>(vcl::RoundHalfEven(MulDiv(i + 1, h + 1, n) / 1.4));
        canvas.Ellipse(o.X + cx - rx, o.Y + cy - ry, o.X + cx + rx, o.Y + cy + ry);
        break;
      }
      case gstTopLeft:
        rect(0, 0, 1 + dx, 1 + dy);
        break;
      case gstTopRight:
        rect(w - dx, 0, w + 1, 1 + dy);
        break;
      case gstBottomLeft:
        rect(0, h - dy, 1 + dx, h + 1);
        break;
      case gstBottomRight:
        rect(w - dx, h - dy, w + 1, h + 1);
        break;
      case gstTopLeftDiagonal: {
        const std::array<TPoint, 4> shape{TPoint{o.X, o.Y}, TPoint{o.X + ex, o.Y},
                                          TPoint{o.X, o.Y + 1 + ey},
                                          TPoint{o.X - ex, o.Y + 1 + ey}};
        canvas.Polygon(shape);
        break;
      }
      default: {
        const std::array<TPoint, 4> shape{TPoint{o.X + w + 1, o.Y}, TPoint{o.X + w + 1 - ex, o.Y},
                                          TPoint{o.X + w + 1, o.Y + ey},
                                          TPoint{o.X + w + 1 + ex, o.Y + ey}};
        canvas.Polygon(shape);
        break;
      }
    }
  }
}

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
          PaintLayers(*expected.Canvas(), rect.TopLeft(), w, h, style, list);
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
