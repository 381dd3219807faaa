/*
 * Draws command icons side by side into one bitmap strip and names them. DrawCommandStrip fills
 * the strip with the key colour. For each cell in turn it clips to that cell and makes a TIconPen
 * offset to the cell's left edge, then passes the pen to DrawIcon. DrawIcon picks shapes by icon
 * and draws them with the pen's primitives and the Sheet, Lines and Badge helpers. Every shape is
 * placed on a 16-unit design grid that the pen scales to the cell size. CommandName gives each
 * icon its label by its position in the enumeration.
 */
#include "demos/container/command_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

namespace panoshow {

namespace {

using vcl::TCanvas;
using vcl::TColor;
using vcl::TPoint;

// Shared palette of the icon drawings.
constexpr TColor kInk = vcl::RGB(60, 60, 70);
constexpr TColor kPaper = vcl::RGB(255, 255, 255);
constexpr TColor kFolder = vcl::RGB(240, 196, 70);
constexpr TColor kFolderDark = vcl::RGB(190, 140, 30);
constexpr TColor kBlue = vcl::RGB(40, 100, 190);
constexpr TColor kDarkBlue = vcl::RGB(20, 50, 120);
constexpr TColor kGrey = vcl::RGB(150, 155, 165);
constexpr TColor kRed = vcl::RGB(205, 40, 40);
constexpr TColor kGreen = vcl::RGB(40, 150, 60);
constexpr TColor kAmber = vcl::RGB(250, 200, 40);
constexpr TColor kBrown = vcl::RGB(170, 110, 60);

// Draws on a 16 x 16 design grid scaled to the icon's size.
class TIconPen {
 public:
  // s_ turns design units into pixels: a size of 32 gives 2 pixels per unit.
  TIconPen(TCanvas& canvas, int left, int size) : c_(canvas), x0_(left), s_(size / 16.0) {}

  // Only x is offset, by the cell's left edge; y starts at 0 because the strip is one row. At size
  // 32 and left 64, P(7.5, 3) is (79, 6).
  TPoint P(double x, double y) const {
    return {x0_ + static_cast<int>(std::lround(x * s_)), static_cast<int>(std::lround(y * s_))};
  }
  // Pen widths never go below 1 pixel: 0.3 units at size 16 rounds to 0 and becomes 1.
  int Width(double w) const { return std::max(1, static_cast<int>(std::lround(w * s_))); }

  // Outlined with a one-pixel pen in line and filled with fill.
  void Box(double l, double t, double r, double b, TColor fill, TColor line) {
    c_.Pen()->SetWidth(1);
    c_.Pen()->SetColor(line);
    c_.Brush()->SetColor(fill);
    const TPoint a = P(l, t), z = P(r, b);
    c_.Rectangle(a.X, a.Y, z.X, z.Y);
  }
  // A fill with no outline; the pen is left as it is.
  void Fill(double l, double t, double r, double b, TColor fill) {
    c_.Brush()->SetColor(fill);
    const TPoint a = P(l, t), z = P(r, b);
    c_.FillRect(vcl::Rect(a.X, a.Y, z.X, z.Y));
  }
  // A closed polygon, outlined with a one-pixel pen and filled.
  void Shape(std::initializer_list<std::array<double, 2>> points, TColor fill, TColor line) {
    std::vector<TPoint> at;
    for (const auto& p : points) at.push_back(P(p[0], p[1]));
    c_.Pen()->SetWidth(1);
    c_.Pen()->SetColor(line);
    c_.Brush()->SetColor(fill);
    c_.Polygon(at);
  }
  // Puts the pen width back to 1 so that later shapes are not drawn thick.
  void Line(std::initializer_list<std::array<double, 2>> points, TColor colour, double width) {
    std::vector<TPoint> at;
    for (const auto& p : points) at.push_back(P(p[0], p[1]));
    c_.Pen()->SetWidth(Width(width));
    c_.Pen()->SetColor(colour);
    c_.Polyline(at);
    c_.Pen()->SetWidth(1);
  }
  void Disc(double l, double t, double r, double b, TColor fill, TColor line) {
    c_.Pen()->SetWidth(1);
    c_.Pen()->SetColor(line);
    c_.Brush()->SetColor(fill);
    const TPoint a = P(l, t), z = P(r, b);
    c_.Ellipse(a.X, a.Y, z.X, z.Y);
  }
  // A clear brush draws only the outline; the solid brush and the one-pixel pen are put back
  // afterwards.
  void Ring(double l, double t, double r, double b, TColor colour, double width) {
    c_.Pen()->SetWidth(Width(width));
    c_.Pen()->SetColor(colour);
    c_.Brush()->SetStyle(vcl::bsClear);
    const TPoint a = P(l, t), z = P(r, b);
    c_.Ellipse(a.X, a.Y, z.X, z.Y);
    c_.Brush()->SetStyle(vcl::bsSolid);
    c_.Pen()->SetWidth(1);
  }
  // A negative font height asks for that character height in pixels, at least 6. The text is
  // centred on x, and y is its top.
  void Letter(const char16_t* text, double x, double y, double height, TColor colour,
              vcl::TFontStyles style) {
    c_.Font()->SetName(u"Segoe UI");
    c_.Font()->SetHeight(-std::max(6, static_cast<int>(std::lround(height * s_))));
    c_.Font()->SetStyle(style);
    c_.Font()->SetColor(colour);
    c_.Brush()->SetStyle(vcl::bsClear);
    const TPoint at = P(x, y);
    c_.TextOut(at.X - c_.TextWidth(text) / 2, at.Y, text);
    c_.Brush()->SetStyle(vcl::bsSolid);
  }

 private:
  TCanvas& c_;
  int x0_;
  double s_;
};

// A sheet of paper with its top-right corner folded.
void Sheet(TIconPen& p, double l, double t, double r, double b) {
  // The outline cuts 3 units off the top-right corner; the second shape fills that corner as the
  // fold.
  p.Shape({{l, t}, {r - 3, t}, {r, t + 3}, {r, b}, {l, b}}, kPaper, kInk);
  p.Shape({{r - 3, t}, {r - 3, t + 3}, {r, t + 3}}, vcl::RGB(220, 222, 228), kInk);
}

void Lines(TIconPen& p, double l, double r, double from, double to) {
  // Rows one unit tall, every 2 units: from 5 to 9 this gives rows 5, 7 and 9.
  for (double y = from; y <= to; y += 2) p.Fill(l, y, r, y + 1, kGrey);
}

// A round badge of a message box.
void Badge(TIconPen& p, TColor colour) {
  // A disc filling the grid, leaving a one-unit margin all round.
  p.Disc(1, 1, 15, 15, colour, colour);
}

void DrawIcon(TIconPen& p, TCommandIcon icon) {
  // Each case draws over the key colour of its cell; a value with no case leaves the cell empty.
  switch (icon) {
    case TCommandIcon::New:
      Sheet(p, 3, 1, 13, 15);
      p.Disc(9, 9, 15, 15, kAmber, kFolderDark);
      break;
    case TCommandIcon::Open:
      p.Shape({{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 14}, {1, 14}}, kFolderDark, kFolderDark);
      p.Shape({{3, 7}, {15, 7}, {13, 14}, {1, 14}}, kFolder, kFolderDark);
      break;
    case TCommandIcon::Save:
      p.Box(1, 1, 15, 15, kBlue, kDarkBlue);
      p.Fill(4, 2, 12, 7, kPaper);
      p.Fill(5, 10, 11, 15, kDarkBlue);
      p.Fill(8, 11, 10, 14, kGrey);
      break;
    case TCommandIcon::Print:
      p.Box(4, 1, 12, 7, kPaper, kInk);
      p.Box(1, 6, 15, 12, kGrey, kInk);
      p.Fill(12, 8, 14, 9, kGreen);
      p.Box(4, 10, 12, 15, kPaper, kInk);
      Lines(p, 5, 11, 12, 13);
      break;
    case TCommandIcon::Cut:
      p.Line({{4, 1}, {10, 10}}, kGrey, 1.6);
      p.Line({{12, 1}, {6, 10}}, kGrey, 1.6);
      p.Ring(1, 9, 7, 15, kRed, 1.4);
      p.Ring(9, 9, 15, 15, kRed, 1.4);
      break;
    case TCommandIcon::Copy:
      Sheet(p, 1, 1, 10, 12);
      Lines(p, 3, 8, 5, 9);
      Sheet(p, 6, 4, 15, 15);
      Lines(p, 8, 13, 8, 12);
      break;
    case TCommandIcon::Paste:
      p.Box(2, 2, 12, 15, kBrown, vcl::RGB(120, 70, 30));
      p.Box(5, 1, 9, 4, kGrey, kInk);
      Sheet(p, 7, 6, 15, 15);
      Lines(p, 9, 13, 10, 13);
      break;
    case TCommandIcon::Undo:
      // Redo below mirrors this icon across the middle of the grid: each x becomes 16 - x.
      p.Line({{5, 6}, {10, 6}, {13, 8}, {14, 11}, {12, 14}, {8, 14}}, kBlue, 2);
      p.Shape({{1, 6}, {6, 2}, {6, 10}}, kBlue, kBlue);
      break;
    case TCommandIcon::Redo:
      p.Line({{11, 6}, {6, 6}, {3, 8}, {2, 11}, {4, 14}, {8, 14}}, kBlue, 2);
      p.Shape({{15, 6}, {10, 2}, {10, 10}}, kBlue, kBlue);
      break;
    case TCommandIcon::Find:
      p.Disc(1, 1, 11, 11, vcl::RGB(210, 230, 250), kInk);
      p.Ring(1, 1, 11, 11, kInk, 1.5);
      p.Line({{9.5, 9.5}, {14.5, 14.5}}, kBrown, 2.5);
      break;
    case TCommandIcon::Bold:
      p.Letter(u"B", 8, 0.5, 14, kInk, {vcl::fsBold});
      break;
    case TCommandIcon::Italic:
      // The italic letter is also bold so it reads at small sizes.
      p.Letter(u"I", 8, 0.5, 14, kInk, {vcl::fsItalic, vcl::fsBold});
      break;
    case TCommandIcon::Information:
      Badge(p, kBlue);
      p.Fill(7, 3.5, 9, 5.5, kPaper);
      p.Fill(7, 7, 9, 12.5, kPaper);
      break;
    case TCommandIcon::Warning:
      p.Shape({{8, 1}, {15.5, 14.5}, {0.5, 14.5}}, kAmber, vcl::RGB(150, 110, 0));
      p.Fill(7.25, 5, 8.75, 10.5, kInk);
      p.Fill(7.25, 11.5, 8.75, 13, kInk);
      break;
    case TCommandIcon::Error:
      Badge(p, kRed);
      p.Line({{5, 5}, {11, 11}}, kPaper, 2);
      p.Line({{11, 5}, {5, 11}}, kPaper, 2);
      break;
    case TCommandIcon::Question:
      Badge(p, vcl::RGB(60, 130, 200));
      p.Letter(u"?", 8, 2, 11, kPaper, {vcl::fsBold});
      break;
    case TCommandIcon::Done:
      Badge(p, kGreen);
      p.Line({{4, 8.5}, {7, 11.5}, {12, 5}}, kPaper, 2);
      break;
    case TCommandIcon::Mail:
      p.Box(1, 3, 15, 13, kPaper, kInk);
      p.Line({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}, kInk, 1);
      p.Line({{1.5, 12.5}, {6, 8}}, kGrey, 1);
      p.Line({{14.5, 12.5}, {10, 8}}, kGrey, 1);
      break;
  }
}

}  // namespace

const char16_t* CommandName(TCommandIcon icon) {
  // Indexed by the enumeration's value, so the order must follow TCommandIcon; any other value
  // gives an empty name.
  static constexpr const char16_t* kNames[] = {
      u"New",  u"Open", u"Save",   u"Print", u"Cut",     u"Copy",  u"Paste", u"Undo", u"Redo",
      u"Find", u"Bold", u"Italic", u"Info",  u"Warning", u"Error", u"Ask",   u"Done", u"Mail"};
  const auto at = static_cast<size_t>(icon);
  return at < std::size(kNames) ? kNames[at] : u"";
}

std::unique_ptr<vcl::TBitmap> DrawCommandStrip(std::span<const TCommandIcon> icons, int size) {
  // Sizes below 8 are raised to 8.
  size = std::max(8, size);
  // An empty list still gives one cell filled with the key colour.
  const int count = std::max<int>(1, static_cast<int>(icons.size()));
  auto strip = std::make_unique<vcl::TBitmap>(size * count, size);
  TCanvas& canvas = *strip->Canvas();
  // The whole strip starts in the key colour, so any pixel an icon does not draw keeps it.
  canvas.Brush()->SetColor(kIconKeyColor);
  canvas.FillRect(vcl::Rect(0, 0, strip->Width(), size));
  for (size_t i = 0; i < icons.size(); ++i) {
    // Each icon draws only inside its own cell.
    canvas.SaveState();
    canvas.IntersectClipRect(
        vcl::Rect(static_cast<int>(i) * size, 0, static_cast<int>(i + 1) * size, size));
    // The pen's origin is this cell's left edge.
    TIconPen pen(canvas, static_cast<int>(i) * size, size);
    DrawIcon(pen, icons[i]);
    // Drops the cell's clip so the next cell gets a clip of its own.
    canvas.RestoreState();
  }
  // The bottom-left pixel names the key colour for lists that read it there.
  canvas.SetPixel(0, size - 1, kIconKeyColor);
  return strip;
}

}  // namespace panoshow
