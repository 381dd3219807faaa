/*
 * Draws five small demo pictures on canvases and returns them with their names, in the order
 * sunrise, chequers, target, colour bars, house. Each starts as a filled Blank bitmap and is
 * painted with the Fill, Disc and Frame helpers. These helpers set the brush, and for Disc the
 * pen, before every shape, so none depends on a colour left by an earlier call. Sunrise, Chequers
 * and ColourBars end with Frame, so the frame colour is at their bottom-left pixel. Target and
 * House keep their fuchsia ground in that corner.
 */
#include "demos/container/demo_pictures.h"

#include <array>

#include "platform/graphics/canvas.h"

namespace panoshow {

namespace {

using vcl::TBitmap;
using vcl::TCanvas;
using vcl::TColor;

// Every picture starts here, as a bitmap of the given size filled edge to edge with the ground
// colour.
std::unique_ptr<TBitmap> Blank(int width, int height, TColor ground) {
  auto bitmap = std::make_unique<TBitmap>(width, height);
  TCanvas& canvas = *bitmap->Canvas();
  canvas.Brush()->SetColor(ground);
  canvas.FillRect(vcl::Bounds(0, 0, width, height));
  return bitmap;
}

void Fill(TCanvas& canvas, TColor color, const vcl::TRect& rect) {
  canvas.Brush()->SetColor(color);
  canvas.FillRect(rect);
}

// A one-pixel frame, the colour the picture leaves out.
void Frame(TCanvas& canvas, const TBitmap& bitmap) {
  canvas.Brush()->SetColor(vcl::RGB(1, 2, 3));
  canvas.FrameRect(vcl::Bounds(0, 0, bitmap.Width(), bitmap.Height()));
}

// Pen and brush take the same colour so the outline matches the fill. The disc spans a square 2 *
// radius across, centred on cx, cy.
void Disc(TCanvas& canvas, TColor color, int cx, int cy, int radius) {
  canvas.Pen()->SetColor(color);
  canvas.Brush()->SetColor(color);
  canvas.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
}

std::unique_ptr<TBitmap> Sunrise() {
  auto bitmap = Blank(96, 64, vcl::clNavy);
  TCanvas& canvas = *bitmap->Canvas();
  // The sky lightens from deep blue at the top to orange at the horizon.
  for (int y = 0; y < 44; ++y) {
    // k runs from 0 to 255 over the 44 rows. Row 0 gives 40, 40, 120 and row 43 gives 255, 160,
    // 40.
    const int k = y * 255 / 43;
    Fill(canvas, vcl::RGB(40 + k * 215 / 255, 40 + k * 120 / 255, 120 - k * 80 / 255),
         vcl::Bounds(0, y, 96, 1));
  }
  // The sun's centre sits on the horizon at row 44, so the green ground drawn next covers its
  // lower half.
  Disc(canvas, vcl::RGB(255, 220, 40), 48, 44, 14);
  Fill(canvas, vcl::RGB(40, 120, 50), vcl::Bounds(0, 44, 96, 20));
  Frame(canvas, *bitmap);
  return bitmap;
}

std::unique_ptr<TBitmap> Chequers() {
  auto bitmap = Blank(64, 64, vcl::clWhite);
  TCanvas& canvas = *bitmap->Canvas();
  // Even rows start at column 0 and odd rows at column 1, so red squares alternate on the white.
  // That makes 32 of the 64 eight-pixel squares red.
  for (int row = 0; row < 8; ++row)
    for (int col = row % 2; col < 8; col += 2)
      Fill(canvas, vcl::RGB(200, 30, 30), vcl::Bounds(col * 8, row * 8, 8, 8));
  Frame(canvas, *bitmap);
  return bitmap;
}

std::unique_ptr<TBitmap> Target() {
  auto bitmap = Blank(48, 48, vcl::clFuchsia);
  TCanvas& canvas = *bitmap->Canvas();
  const std::array<TColor, 5> rings = {vcl::RGB(20, 60, 160), vcl::clWhite, vcl::RGB(210, 30, 30),
                                       vcl::clWhite, vcl::RGB(210, 30, 30)};
  for (size_t i = 0; i < rings.size(); ++i)
    Disc(canvas, rings[i], 24, 24, 22 - static_cast<int>(i) * 4);
  return bitmap;
}

std::unique_ptr<TBitmap> ColourBars() {
  auto bitmap = Blank(112, 40, vcl::clBlack);
  TCanvas& canvas = *bitmap->Canvas();
  const std::array<TColor, 7> bars = {vcl::clWhite,   vcl::clYellow, vcl::clAqua, vcl::clLime,
                                      vcl::clFuchsia, vcl::clRed,    vcl::clBlue};
  for (size_t i = 0; i < bars.size(); ++i)
    Fill(canvas, bars[i], vcl::Bounds(static_cast<int>(i) * 16, 0, 16, 30));
  Frame(canvas, *bitmap);
  return bitmap;
}

std::unique_ptr<TBitmap> House() {
  auto bitmap = Blank(64, 56, vcl::clFuchsia);
  TCanvas& canvas = *bitmap->Canvas();
  Fill(canvas, vcl::RGB(230, 210, 160), vcl::Bounds(10, 24, 44, 30));
  canvas.Pen()->SetColor(vcl::RGB(150, 40, 30));
  canvas.Brush()->SetColor(vcl::RGB(180, 50, 40));
  const std::array<vcl::TPoint, 3> roof = {vcl::TPoint{4, 26}, {32, 4}, {60, 26}};
  // The roof is drawn after the wall, so it covers the wall's rows 24 to 26 where the two overlap.
  canvas.Polygon(roof);
  Fill(canvas, vcl::RGB(110, 70, 40), vcl::Bounds(27, 36, 11, 18));
  Fill(canvas, vcl::RGB(120, 180, 230), vcl::Bounds(15, 30, 8, 8));
  Fill(canvas, vcl::RGB(120, 180, 230), vcl::Bounds(42, 30, 8, 8));
  return bitmap;
}

}  // namespace

// The names are string literals, so the pointers stay valid for the program's whole run.
std::vector<TDemoPicture> MakeDemoPictures() {
  std::vector<TDemoPicture> pictures;
  pictures.push_back({u"Sunrise", Sunrise()});
  pictures.push_back({u"Chequers", Chequers()});
  pictures.push_back({u"Target", Target()});
  pictures.push_back({u"Colour bars", ColourBars()});
  pictures.push_back({u"House", House()});
  return pictures;
}

}  // namespace panoshow
