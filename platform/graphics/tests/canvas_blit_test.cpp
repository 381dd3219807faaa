// Blits: raster operations, stretching, mirroring, colour keys, alpha and spill.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/pixel_gather.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using testing::Legend;
using testing::MatchesGrid;
using testing::UnchangedOutside;

const Legend kLegend = {{'.', clWhite}, {'#', clBlack},  {'R', clRed},     {'G', clLime},
                        {'B', clBlue},  {'Y', clYellow}, {'M', clFuchsia}, {'g', clGray}};

// Fills bitmap row by row from a grid of legend characters.
void Paint(TBitmap& bitmap, const testing::Grid& rows) {
  bitmap.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      bitmap.ScanLine(static_cast<int>(y))[x] = RGBToPixel(kLegend.at(rows[y][x]));
}

TEST(BlitTest, EachRasterOperationFollowsItsTruthTable) {
  // With pattern F0, source CC and destination AA in every channel the result of an operation
  // is its own code byte.
  struct Case {
    TCopyMode rop;
    int expected;
  };
  const Case cases[] = {{SRCCOPY, 0xCC},     {SRCPAINT, 0xEE},  {SRCAND, 0x88},
                        {SRCINVERT, 0x66},   {SRCERASE, 0x44},  {NOTSRCCOPY, 0x33},
                        {NOTSRCERASE, 0x11}, {MERGECOPY, 0xC0}, {MERGEPAINT, 0xBB},
                        {PATCOPY, 0xF0},     {PATPAINT, 0xFB},  {PATINVERT, 0x5A},
                        {DSTINVERT, 0x55},   {BLACKNESS, 0x00}, {WHITENESS, 0xFF}};
  TBitmap source(1, 1);
  source.Fill(RGBToPixel(RGB(0xCC, 0xCC, 0xCC)));
  TBitmap target(3, 3);
  for (const Case& c : cases) {
    target.Fill(RGBToPixel(RGB(0xAA, 0xAA, 0xAA)));
    target.Canvas()->Brush()->SetColor(RGB(0xF0, 0xF0, 0xF0));
    target.Canvas()->BitBlt(1, 1, 1, 1, source, 0, 0, c.rop);
    EXPECT_EQ(target.Canvas()->Pixel(1, 1), RGB(c.expected, c.expected, c.expected))
        << std::hex << c.rop;
    EXPECT_TRUE(UnchangedOutside(target, {1, 1, 2, 2}, RGB(0xAA, 0xAA, 0xAA))) << std::hex << c.rop;
  }
}

TEST(BlitTest, PatBltAndInvertRect) {
  TBitmap target(4, 2);
  target.Canvas()->Brush()->SetColor(clRed);
  target.Canvas()->PatBlt({0, 0, 2, 2}, PATCOPY);
  target.Canvas()->InvertRect({1, 0, 3, 1});
  // Inverted red is aqua, inverted white black.
  EXPECT_EQ(target.Canvas()->Pixel(1, 0), clAqua);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"R?#.", "RR.."}, kLegend));
}

TEST(BlitTest, StretchingSamplesThePixelUnderEachCentre) {
  TBitmap source;
  Paint(source, {"RG", "BY"});
  TBitmap target(6, 5);
  target.Canvas()->StretchBlt({1, 1, 5, 5}, source, {0, 0, 2, 2}, SRCCOPY);
  EXPECT_TRUE(
      MatchesGrid(target, 0, 0, {"......", ".RRGG.", ".RRGG.", ".BBYY.", ".BBYY."}, kLegend));
  TBitmap strip;
  Paint(strip, {"RGBY"});
  target.Fill(RGBToPixel(clWhite));
  target.Canvas()->StretchBlt({0, 0, 2, 1}, strip, {0, 0, 4, 1}, SRCCOPY);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"GY...."}, kLegend));
  // Mirrored: a destination given right to left.
  target.Canvas()->StretchBlt({4, 1, 0, 2}, strip, {0, 0, 4, 1}, SRCCOPY);
  EXPECT_TRUE(MatchesGrid(target, 0, 1, {"YBGR.."}, kLegend));
}

TEST(BlitTest, GatheringFetchesTheMappedPixelOfEveryColumn) {
  // Maps of enlargements (each run of columns within a few neighbouring pixels), mirrored or
  // not, reductions, and a scattered map, in lengths around sixteen; the source ends where its
  // last mapped pixel does, so that reading past it would be caught.
  struct Case {
    const char* name;
    int sourceLength, count;
    bool mirrored;
  };
  const Case cases[] = {
      {"doubled", 20, 40, false},  {"tripled", 6, 17, false},          {"by 1.5", 22, 33, false},
      {"mirrored", 11, 47, true},  {"by 15/16", 30, 32, false},        {"halved", 40, 20, false},
      {"one pixel", 1, 31, false}, {"reduced mirrored", 50, 16, true}, {"short", 3, 7, false}};
  for (const Case& c : cases) {
    std::vector<int> columns;
    for (int i = 0; i < c.count; ++i) {
      const int column = (2 * i + 1) * c.sourceLength / (2 * c.count);
      columns.push_back(c.mirrored ? c.sourceLength - 1 - column : column);
    }
    std::vector<TPixel> source;
    for (int x = 0; x < c.sourceLength; ++x) source.push_back(0x01000000u * x + 0x030507u * x);
    std::vector<TPixel> dest(columns.size() + 1, 0xDEADBEEFu);
    raster::GatherPixels(source.data(), columns.data(), dest.data(), c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(dest[i], source[columns[i]]) << c.name << " " << i;
    EXPECT_EQ(dest.back(), 0xDEADBEEFu) << c.name;
  }
  std::vector<TPixel> source(64);
  for (size_t x = 0; x < source.size(); ++x) source[x] = static_cast<TPixel>(x * 0x01010101u);
  std::vector<int> scattered;
  for (int i = 0; i < 37; ++i) scattered.push_back((i * 29 + 7) % 64);
  scattered[15] = scattered[0] + 1;  // sixteen columns whose ends are neighbours
  std::vector<TPixel> dest(scattered.size());
  raster::GatherPixels(source.data(), scattered.data(), dest.data(), 37);
  for (int i = 0; i < 37; ++i) EXPECT_EQ(dest[i], source[scattered[i]]) << "scattered " << i;
}

TEST(BlitTest, StretchedCopiesMatchTheSameTransferThroughAnotherOperation) {
  // A copy writes the source pixels straight to the target and copies repeated rows from the
  // row above; OR-ing the picture onto black gives the same pixels through the per-pixel path.
  // Sizes, offsets and mirrors vary, with a clip whose hole makes the runs of some rows differ
  // from the row above.
  TBitmap source(23, 9);
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x)
      source.ScanLine(y)[x] = MakePixel(x * 11, y * 27, x ^ y);
  struct Case {
    TRect dest, source;
  };
  const Case cases[] = {
      {{0, 0, 46, 18}, {0, 0, 23, 9}},       // doubled
      {{3, 1, 53, 28}, {2, 1, 22, 9}},       // odd factors, offset
      {{50, 30, -3, 2}, {0, 0, 23, 9}},      // mirrored both ways, reaching past the target
      {{-7, -5, 40, 25}, {-4, -2, 20, 12}},  // source rectangle reaching past the source
      {{5, 5, 20, 10}, {0, 0, 23, 9}},       // reduced
      {{2, 3, 25, 12}, {23, 9, 0, 0}},       // mirrored source, own size
  };
  TBitmap copied(48, 30), painted(48, 30);
  for (const Case& c : cases) {
    for (TBitmap* target : {&copied, &painted}) {
      target->Fill(RGBToPixel(clBlack));
      target->Canvas()->SelectClipRegion(nullptr);
      target->Canvas()->IntersectClipRect({1, 0, 47, 29});
      target->Canvas()->ExcludeClipRect({10, 8, 30, 11});
    }
    copied.Canvas()->StretchBlt(c.dest, source, c.source, SRCCOPY);
    painted.Canvas()->StretchBlt(c.dest, source, c.source, SRCPAINT);
    bool same = true, drawn = false;
    for (int y = 0; y < copied.Height(); ++y) {
      const TPixel* row = copied.ScanLine(y);
      same = same && std::equal(row, row + copied.Width(), painted.ScanLine(y));
      drawn = drawn || std::any_of(row, row + copied.Width(),
                                   [](TPixel p) { return p != RGBToPixel(clBlack); });
    }
    EXPECT_TRUE(same && drawn) << c.dest.Left << "," << c.dest.Top << " " << c.dest.Right << ","
                               << c.dest.Bottom;
  }
}

TEST(BlitTest, CopyRectFromItselfReadsThePixelsBeforeTheCopy) {
  TBitmap bitmap;
  Paint(bitmap, {"RGBY.."});
  bitmap.Canvas()->CopyRect({2, 0, 6, 1}, *bitmap.Canvas(), {0, 0, 4, 1});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"RGRGBY"}, kLegend));
}

TEST(BlitTest, ColourKeyedTransferSkipsTheKeyColour) {
  TBitmap source;
  Paint(source, {"MRM", "GMB"});
  TBitmap target(5, 4);
  target.Fill(RGBToPixel(clGray));
  target.Canvas()->TransparentBlt({1, 1, 4, 3}, source, {0, 0, 3, 2}, clFuchsia);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"ggggg", "ggRgg", "gGgBg", "ggggg"}, kLegend));
  // A transparent bitmap draws the same way with its bottom-left colour as the key.
  TBitmap keyed;
  Paint(keyed, {"RM", "MG"});
  keyed.SetTransparent(true);
  EXPECT_EQ(keyed.TransparentColor(), clFuchsia);
  target.Fill(RGBToPixel(clGray));
  target.Canvas()->Draw(0, 0, keyed);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"Rgggg", "gGggg"}, kLegend));
}

TEST(BlitTest, BrushCopyReplacesTheColourByTheBrush) {
  TBitmap source;
  Paint(source, {"MR"});
  TBitmap target(3, 1);
  target.Canvas()->Brush()->SetColor(clBlue);
  target.Canvas()->BrushCopy({0, 0, 2, 1}, source, {0, 0, 2, 1}, clFuchsia);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"BR."}, kLegend));
}

TEST(BlitTest, MaskedTransferAndsTheMaskThenOrsThePicture) {
  TBitmap source, mask;
  Paint(source, {"#R"});
  Paint(mask, {".#"});
  TBitmap target(2, 1);
  target.Fill(RGBToPixel(clLime));
  target.Canvas()->MaskBlt({0, 0, 2, 1}, source, {0, 0, 2, 1}, mask);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"GR"}, kLegend));
}

// Blends a row of six equal pixels (runs of four take the vector path, the rest the scalar
// one) and returns the colour all six agree on, or clNone.
TColor BlendRow(TPixel sourcePixel, TAlphaFormat format, TColor destColor, TBlendFunction blend) {
  TBitmap source(6, 1), target(6, 1);
  source.Fill(sourcePixel);
  source.SetAlphaFormat(format);
  target.Fill(RGBToPixel(destColor));
  target.Canvas()->AlphaBlend({0, 0, 6, 1}, source, {0, 0, 6, 1}, blend);
  const TColor first = target.Canvas()->Pixel(0, 0);
  for (int x = 1; x < 6; ++x)
    if (target.Canvas()->Pixel(x, 0) != first) return clNone;
  return first;
}

TEST(BlitTest, AlphaBlendFormula) {
  // Constant alpha a: each channel becomes (a s + (255 - a) d) / 255, rounded:
  // 255*64/255 = 64; (200*64 + 100*191)/255 = 125.1; 255*191/255 = 191.
  EXPECT_EQ(BlendRow(RGBToPixel(RGB(255, 200, 0)), afIgnored, RGB(0, 100, 255), {64, false}),
            RGB(64, 125, 191));
  // Per-pixel: the premultiplied source plus the destination times (255 - alpha) / 255:
  // 100 + 200*127/255 = 199.6; 0 + 99.6; 50 + 99.6.
  EXPECT_EQ(BlendRow(MakePixel(100, 0, 50, 128), afPremultiplied, RGB(200, 200, 200), {255, true}),
            RGB(200, 100, 150));
  // Both: the source scaled by 51/255 first: 20, 0, 10 at alpha 26 (25.6); keep 229.
  // 20 + 200*229/255 = 199.6; 179.6; 10 + 179.6.
  EXPECT_EQ(BlendRow(MakePixel(100, 0, 50, 128), afPremultiplied, RGB(200, 200, 200), {51, true}),
            RGB(200, 180, 190));
  // A straight-alpha source is premultiplied first: 200 at alpha 128 counts as 100.
  EXPECT_EQ(BlendRow(MakePixel(200, 0, 100, 128), afDefined, RGB(200, 200, 200), {255, true}),
            RGB(200, 100, 150));
  // Opaque and clear source pixels.
  EXPECT_EQ(BlendRow(MakePixel(1, 2, 3, 255), afPremultiplied, clWhite, {255, true}), RGB(1, 2, 3));
  EXPECT_EQ(BlendRow(MakePixel(0, 0, 0, 0), afPremultiplied, clTeal, {255, true}), clTeal);
  EXPECT_EQ(BlendRow(MakePixel(9, 9, 9, 0), afDefined, clTeal, {255, true}), clTeal);
  // A premultiplied colour without alpha adds to the destination.
  EXPECT_EQ(BlendRow(MakePixel(10, 0, 0, 0), afPremultiplied, RGB(100, 100, 100), {255, true}),
            RGB(110, 100, 100));
}

TEST(BlitTest, BlitsRespectTheClipAndTheOrigin) {
  TBitmap source(4, 4);
  source.Fill(RGBToPixel(clRed));
  TBitmap target(8, 8);
  TCanvas& canvas = *target.Canvas();
  canvas.SetOrigin({2, 2});
  canvas.IntersectClipRect({0, 0, 3, 2});
  canvas.StretchBlt({-1, -1, 6, 6}, source, {0, 0, 4, 4}, SRCCOPY);
  EXPECT_TRUE(UnchangedOutside(target, {2, 2, 5, 4}, clWhite));
  EXPECT_TRUE(MatchesGrid(target, 2, 2, {"RRR", "RRR"}, kLegend));
  // Source rectangles reaching outside the source leave those pixels alone.
  target.Fill(RGBToPixel(clWhite));
  canvas.SelectClipRegion(nullptr);
  canvas.BitBlt(0, 0, 6, 1, source, 2, 0, SRCCOPY);
  EXPECT_TRUE(MatchesGrid(target, 2, 0, {"......", "......", "RR....", "......"}, kLegend));
  // Before the source's left and top edges too, each pixel keeping its own source column.
  TBitmap stripes(4, 1);
  const TColor inks[] = {clRed, clLime, clBlue, clBlack};
  for (int x = 0; x < 4; ++x) stripes.ScanLine(0)[x] = RGBToPixel(inks[x]);
  target.Fill(RGBToPixel(clWhite));
  canvas.BitBlt(0, 0, 6, 2, stripes, -2, -1, SRCCOPY);
  EXPECT_TRUE(MatchesGrid(target, 2, 2, {"......", "..RGB#", "......"}, kLegend));
}

TEST(BlitTest, APixelRowRepeatsDownwardThroughTheClipAndOrigin) {
  TBitmap target(7, 5);
  target.Fill(RGBToPixel(clWhite));
  TCanvas& canvas = *target.Canvas();
  canvas.SetOrigin({1, 0});
  canvas.ExcludeClipRect({2, 2, 3, 3});  // logical; device column 3
  const TPixel row[] = {RGBToPixel(clRed), RGBToPixel(clLime), RGBToPixel(clBlue),
                        RGBToPixel(clBlack)};
  canvas.DrawPixelRow(0, 1, row, 3);
  canvas.DrawPixelRow(4, 0, row, 0);  // no rows: nothing
  EXPECT_TRUE(MatchesGrid(target, 0, 0,
                          {".......",  //
                           ".RGB#..",  //
                           ".RG.#..",  //
                           ".RGB#..",  //
                           "......."},
                          kLegend));
}

TEST(BlitTest, CoverageBlendsEachColourChannelAndMakesCoveredPixelsOpaque) {
  // Every run length around the four-pixel steps, with coverage 0, 255 and values between.
  const TPixel colour = RGBToPixel(RGB(200, 30, 90));
  uint32_t seed = 7;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int count = 0; count < 14; ++count) {
    std::vector<uint8_t> coverage(static_cast<size_t>(count));
    std::vector<TPixel> dest(static_cast<size_t>(count)), expected;
    for (int i = 0; i < count; ++i) {
      const uint32_t r = next() >> 8;
      coverage[i] = static_cast<uint8_t>(r % 3 == 0 ? 0 : r % 3 == 1 ? 255 : r >> 8);
      dest[i] = next();
    }
    for (int i = 0; i < count; ++i) {
      const unsigned a = coverage[i];
      TPixel p = a == 0 ? dest[i] : kAlphaMask;
      for (int shift = 0; a != 0 && shift < 24; shift += 8) {
        const unsigned mix =
            ((colour >> shift) & 0xFF) * a + ((dest[i] >> shift) & 0xFF) * (255 - a);
        p |= ((mix + 127) / 255) << shift;
      }
      expected.push_back(p);
    }
    raster::BlendCoverage(coverage.data(), colour, dest.data(), count);
    EXPECT_EQ(dest, expected) << count << " pixels";
  }
}

// Each channel of two pixels through f(source channel, destination channel, shift).
template <typename ChannelOp>
TPixel EachChannel(TPixel s, TPixel d, ChannelOp op) {
  TPixel r = 0;
  for (int shift = 0; shift < 32; shift += 8)
    r |= op((s >> shift) & 0xFF, (d >> shift) & 0xFF, shift) << shift;
  return r;
}

unsigned Rounded255(unsigned x) {
  return (x + 127) / 255;
}

// The source "over" the destination, source channels premultiplied: s + d (255 - source alpha).
TPixel Over(TPixel s, TPixel d) {
  const unsigned keep = 255 - (s >> 24);
  return EachChannel(s, d, [keep](unsigned sc, unsigned dc, int) {
    return std::min(255u, sc + Rounded255(dc * keep));
  });
}

TEST(BlitTest, BlendsFollowTheirFormulasForEveryChannelValueAndRunLength) {
  // Every source alpha with every channel value, then runs of eight clear, opaque and
  // clear-but-coloured pixels that vector paths may treat apart, then a tail of three.
  std::vector<TPixel> source;
  for (unsigned k = 0; k < 65536; ++k) {
    const unsigned alpha = k >> 8, v = k & 0xFF;
    source.push_back(alpha << 24 | v << 16 | (255 - v) << 8 | ((v * 7) & 0xFF));
  }
  for (const TPixel run : {0u, 0xFF102030u, 0x00405060u, 0xFFFFFFFFu})
    source.insert(source.end(), 8, run);
  source.insert(source.end(), {0x80402010u, 0u, 0xFF000000u});
  uint32_t seed = 11;
  std::vector<TPixel> dest;
  for (size_t i = 0; i < source.size(); ++i) dest.push_back(seed = seed * 1103515245u + 12345u);

  using Kernel = void (*)(const TPixel*, TPixel*, int, unsigned);
  const struct {
    const char* name;
    Kernel kernel;
    TPixel (*formula)(TPixel s, TPixel d, unsigned alpha);
  } kernels[] = {
      {"constant", raster::BlendConstant,
       [](TPixel s, TPixel d, unsigned a) {
         return EachChannel(s, d, [a](unsigned sc, unsigned dc, int) {
           return Rounded255(sc * a + dc * (255 - a));
         });
       }},
      {"premultiplied", raster::BlendPremultiplied,
       [](TPixel s, TPixel d, unsigned a) {
         return Over(
             EachChannel(s, 0, [a](unsigned c, unsigned, int) { return Rounded255(c * a); }), d);
       }},
      {"straight", raster::BlendStraight,
       [](TPixel s, TPixel d, unsigned a) {
         const TPixel p = EachChannel(s, 0, [sa = s >> 24](unsigned c, unsigned, int shift) {
           return shift == 24 ? c : Rounded255(c * sa);
         });
         return Over(
             EachChannel(p, 0, [a](unsigned c, unsigned, int) { return Rounded255(c * a); }), d);
       }},
  };
  for (const auto& [name, kernel, formula] : kernels) {
    for (const unsigned alpha : {0u, 1u, 128u, 254u, 255u}) {
      // Runs of every length through the eight-, four- and one-pixel paths: one call for all
      // pixels, then calls on pieces of 13 (8 + 4 + 1), 7 (4 + 3) and 1.
      for (const size_t piece : {source.size(), size_t{13}, size_t{7}, size_t{1}}) {
        std::vector<TPixel> blended = dest;
        for (size_t at = 0; at < source.size(); at += piece) {
          const auto count = static_cast<int>(std::min(piece, source.size() - at));
          kernel(source.data() + at, blended.data() + at, count, alpha);
        }
        size_t wrong = 0;
        for (size_t i = 0; i < source.size() && wrong == 0; ++i) {
          if (blended[i] != formula(source[i], dest[i], alpha)) wrong = i + 1;
        }
        EXPECT_EQ(wrong, 0u) << name << " blend at alpha " << alpha << " in pieces of " << piece
                             << ": pixel " << wrong - 1 << " source " << std::hex
                             << source[wrong - 1] << " destination " << dest[wrong - 1];
      }
    }
  }
}

}  // namespace
}  // namespace vcl
