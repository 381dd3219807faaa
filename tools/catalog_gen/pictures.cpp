/*
 * Draws every picture of the catalog from code, with no image files. Each picture is built from
 * one of 22 motifs, simple shapes scaled into a square box, drawn in a colour from a ten-entry
 * palette with lighter and darker shades of it. Component icons pick their motif from words in the
 * class name and their colour from the package index; the general information, toolbar, global and
 * arrow pictures place motifs in fixed-width cells side by side on a bitmap first filled with the
 * key colour.
 */
#include "tools/catalog_gen/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pen.h"

namespace catalog_gen {

namespace {

using vcl::TCanvas;
using vcl::TColor;
using vcl::TPoint;

// Callers that index by a counter take it modulo the size, so package 12 uses entry 2.
constexpr std::array<TColor, 10> kPackageColors = {0xB06A2C, 0x3C8E3C, 0x2C7AB0, 0x8E3C8E,
                                                   0x2C9EB0, 0x3C3CB0, 0x6A6A6A, 0x2CB08E,
                                                   0x9E7A2C, 0xB02C6A};

// Moves each channel amount percent of the way to 255 in integer steps: 100 at amount 70 becomes
// 100 + 155·70/100 = 208.
TColor Lighter(TColor c, int amount) {
  auto up = [amount](int v) { return v + (255 - v) * amount / 100; };
  return vcl::RGB(up(vcl::GetRValue(c)), up(vcl::GetGValue(c)), up(vcl::GetBValue(c)));
}

// Scales each channel by the remaining percent: 200 at amount 40 becomes 120.
TColor Darker(TColor c, int amount) {
  auto down = [amount](int v) { return v * (100 - amount) / 100; };
  return vcl::RGB(down(vcl::GetRValue(c)), down(vcl::GetGValue(c)), down(vcl::GetBValue(c)));
}

// Weights red, green and blue 3:6:1 into a level of 0 to 255, then halves it onto 128 to 255 so
// the greyed frame stays pale: pure red gives level 76 and grey 166.
TColor Grey(TColor c) {
  const int level = (vcl::GetRValue(c) * 3 + vcl::GetGValue(c) * 6 + vcl::GetBValue(c)) / 10;
  const int soft = 128 + level / 2;
  return vcl::RGB(soft, soft, soft);
}

// Every motif starts with this call, so a pen width set by an earlier motif (2 for Clock and
// Sound, 3 for Check) never carries over.
void Solid(TCanvas& c, TColor fill, TColor line) {
  c.Brush()->SetStyle(vcl::bsSolid);
  c.Brush()->SetColor(fill);
  c.Pen()->SetStyle(vcl::psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(line);
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The motifs, each drawn into the box (x, y, size) in colour.
enum class Motif {
  // The order is part of the output: product, toolbar and badge pictures cast plain numbers to
  // Motif, so inserting or reordering values changes them; there are 22, matching the % 22 in
  // those casts.
  Button,
  Label,
  Panel,
  List,
  Edit,
  Combo,
  Dialog,
  Picture,
  Chart,
  Clock,
  Hint,
  Calendar,
  Check,
  Radio,
  Bar,
  Page,
  Data,
  Text,
  Shape,
  Sound,
  File,
  Gear
};

// The first rule whose word occurs in the name wins, case-sensitively, so the order of kRules
// decides overlaps: TDBEdit matches Edit before DB, and TCheckListBox matches List before Check. A
// name matching no word gets Gear.
Motif MotifOf(const std::string& name) {
  struct Rule {
    const char* word;
    Motif motif;
  };
  static const Rule kRules[] = {
      {"Hint", Motif::Hint},       {"Calendar", Motif::Calendar}, {"Clock", Motif::Clock},
      {"Timer", Motif::Clock},     {"Watch", Motif::Clock},       {"Alarm", Motif::Clock},
      {"Chart", Motif::Chart},     {"Progress", Motif::Bar},      {"Track", Motif::Bar},
      {"Scroll", Motif::Bar},      {"Combo", Motif::Combo},       {"List", Motif::List},
      {"Dlg", Motif::Dialog},      {"Dialog", Motif::Dialog},     {"Form", Motif::Dialog},
      {"Edit", Motif::Edit},       {"Memo", Motif::Edit},         {"Check", Motif::Check},
      {"Radio", Motif::Radio},     {"Image", Motif::Picture},     {"Bitmap", Motif::Picture},
      {"Graphic", Motif::Picture}, {"Fill", Motif::Picture},      {"Back", Motif::Picture},
      {"Wave", Motif::Sound},      {"Page", Motif::Page},         {"Tab", Motif::Page},
      {"Note", Motif::Page},       {"DB", Motif::Data},           {"Storage", Motif::Data},
      {"Store", Motif::Data},      {"Text", Motif::Text},         {"Label", Motif::Label},
      {"Shape", Motif::Shape},     {"Fx", Motif::Shape},          {"File", Motif::File},
      {"Shell", Motif::File},      {"Button", Motif::Button},     {"Panel", Motif::Panel},
      {"Bar", Motif::Bar},         {"Print", Motif::File},        {"Box", Motif::Panel},
  };
  for (const Rule& rule : kRules) {
    if (name.find(rule.word) != std::string::npos) return rule.motif;
  }
  return Motif::Gear;
}

// Positions are whole percentages of s, truncated: in a 20-pixel box at(50) is 10 and at(28) is 5.
// Shapes are painted in order, each over the last, which is how the cylinder of Data and the hub
// of Gear are built.
void DrawMotif(TCanvas& c, Motif motif, int x, int y, int s, TColor color) {
  // The light shade mostly fills frames and the dark one outlines them, both derived from the
  // motif's one colour.
  const TColor light = Lighter(color, 70);
  const TColor dark = Darker(color, 40);
  auto at = [&](int percent) { return percent * s / 100; };
  switch (motif) {
    case Motif::Button:
      Solid(c, light, dark);
      c.RoundRect(x + at(10), y + at(28), x + at(90), y + at(72), at(20), at(20));
      Solid(c, color, color);
      c.Rectangle(x + at(30), y + at(46), x + at(70), y + at(54));
      break;
    case Motif::Label:
      Solid(c, color, color);
      c.Polygon(std::array<TPoint, 3>{
          TPoint{x + at(50), y + at(12)}, {x + at(82), y + at(86)}, {x + at(18), y + at(86)}});
      Solid(c, light, light);
      c.Polygon(std::array<TPoint, 3>{
          TPoint{x + at(50), y + at(40)}, {x + at(62), y + at(70)}, {x + at(38), y + at(70)}});
      break;
    case Motif::Panel:
      Solid(c, light, dark);
      c.Rectangle(x + at(10), y + at(14), x + at(90), y + at(86));
      Solid(c, color, color);
      c.Rectangle(x + at(20), y + at(24), x + at(80), y + at(40));
      break;
    case Motif::List:
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(12), y + at(10), x + at(88), y + at(90));
      Solid(c, color, color);
      for (int row = 0; row < 4; ++row) {
        c.Rectangle(x + at(22), y + at(20 + row * 18), x + at(78), y + at(28 + row * 18));
      }
      break;
    case Motif::Edit:
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(8), y + at(30), x + at(92), y + at(70));
      Solid(c, color, color);
      c.Rectangle(x + at(18), y + at(44), x + at(54), y + at(56));
      Line(c, x + at(62), y + at(38), x + at(62), y + at(63));
      break;
    case Motif::Combo:
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(6), y + at(30), x + at(94), y + at(70));
      Solid(c, color, dark);
      c.Rectangle(x + at(64), y + at(30), x + at(94), y + at(70));
      Solid(c, light, light);
      c.Polygon(std::array<TPoint, 3>{
          TPoint{x + at(70), y + at(44)}, {x + at(88), y + at(44)}, {x + at(79), y + at(58)}});
      break;
    case Motif::Dialog:
      Solid(c, light, dark);
      c.Rectangle(x + at(8), y + at(12), x + at(92), y + at(88));
      Solid(c, color, color);
      c.Rectangle(x + at(8), y + at(12), x + at(92), y + at(30));
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(56), y + at(64), x + at(84), y + at(80));
      break;
    case Motif::Picture:
      Solid(c, Lighter(color, 85), dark);
      c.Rectangle(x + at(8), y + at(14), x + at(92), y + at(86));
      Solid(c, color, color);
      c.Polygon(std::array<TPoint, 3>{
          TPoint{x + at(14), y + at(80)}, {x + at(44), y + at(40)}, {x + at(74), y + at(80)}});
      Solid(c, 0x00C8FF, 0x00A0E0);
      c.Ellipse(x + at(64), y + at(22), x + at(82), y + at(40));
      break;
    case Motif::Chart:
      Solid(c, color, dark);
      c.Rectangle(x + at(14), y + at(50), x + at(32), y + at(88));
      c.Rectangle(x + at(40), y + at(24), x + at(58), y + at(88));
      c.Rectangle(x + at(66), y + at(38), x + at(84), y + at(88));
      break;
    case Motif::Clock:
      Solid(c, vcl::clWhite, dark);
      c.Ellipse(x + at(8), y + at(8), x + at(92), y + at(92));
      // The pen is widened only after the face is drawn, so just the hands are thick.
      c.Pen()->SetWidth(2);
      c.Pen()->SetColor(color);
      Line(c, x + at(50), y + at(50), x + at(50), y + at(22));
      Line(c, x + at(50), y + at(50), x + at(72), y + at(60));
      break;
    case Motif::Hint:
      Solid(c, 0xE1FFFF, dark);
      c.RoundRect(x + at(6), y + at(10), x + at(94), y + at(66), at(24), at(24));
      c.Polygon(std::array<TPoint, 3>{
          TPoint{x + at(26), y + at(64)}, {x + at(22), y + at(90)}, {x + at(46), y + at(64)}});
      Solid(c, color, color);
      c.Rectangle(x + at(22), y + at(30), x + at(78), y + at(38));
      c.Rectangle(x + at(22), y + at(44), x + at(62), y + at(52));
      break;
    case Motif::Calendar:
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(10), y + at(12), x + at(90), y + at(88));
      Solid(c, color, color);
      c.Rectangle(x + at(10), y + at(12), x + at(90), y + at(30));
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
          c.Rectangle(x + at(18 + col * 18), y + at(38 + row * 16), x + at(28 + col * 18),
                      y + at(46 + row * 16));
        }
      }
      break;
    case Motif::Check:
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(14), y + at(14), x + at(86), y + at(86));
      c.Pen()->SetWidth(3);
      c.Pen()->SetColor(color);
      Line(c, x + at(28), y + at(50), x + at(44), y + at(68));
      Line(c, x + at(44), y + at(68), x + at(74), y + at(30));
      break;
    case Motif::Radio:
      Solid(c, vcl::clWhite, dark);
      c.Ellipse(x + at(12), y + at(12), x + at(88), y + at(88));
      Solid(c, color, color);
      c.Ellipse(x + at(34), y + at(34), x + at(66), y + at(66));
      break;
    case Motif::Bar:
      Solid(c, vcl::clWhite, dark);
      c.Rectangle(x + at(6), y + at(36), x + at(94), y + at(64));
      Solid(c, color, color);
      c.Rectangle(x + at(10), y + at(40), x + at(62), y + at(60));
      break;
    case Motif::Page:
      Solid(c, light, dark);
      c.Rectangle(x + at(8), y + at(30), x + at(92), y + at(88));
      c.Rectangle(x + at(8), y + at(14), x + at(40), y + at(31));
      Solid(c, color, dark);
      c.Rectangle(x + at(42), y + at(18), x + at(72), y + at(31));
      break;
    case Motif::Data:
      Solid(c, color, dark);
      // The body covers the upper half of this ellipse, leaving its lower curve, and the top
      // ellipse then caps the body.
      c.Ellipse(x + at(16), y + at(60), x + at(84), y + at(86));
      c.Rectangle(x + at(16), y + at(26), x + at(84), y + at(74));
      Solid(c, light, dark);
      c.Ellipse(x + at(16), y + at(14), x + at(84), y + at(40));
      break;
    case Motif::Text:
      Solid(c, color, color);
      for (int row = 0; row < 4; ++row) {
        const int width = row % 2 == 0 ? 76 : 56;
        c.Rectangle(x + at(12), y + at(16 + row * 19), x + at(12 + width), y + at(26 + row * 19));
      }
      break;
    case Motif::Shape:
      Solid(c, color, dark);
      c.Polygon(std::array<TPoint, 5>{TPoint{x + at(50), y + at(8)},
                                      {x + at(92), y + at(40)},
                                      {x + at(76), y + at(90)},
                                      {x + at(24), y + at(90)},
                                      {x + at(8), y + at(40)}});
      break;
    case Motif::Sound:
      Solid(c, color, dark);
      c.Rectangle(x + at(12), y + at(36), x + at(30), y + at(64));
      c.Polygon(std::array<TPoint, 4>{TPoint{x + at(30), y + at(36)},
                                      {x + at(54), y + at(16)},
                                      {x + at(54), y + at(84)},
                                      {x + at(30), y + at(64)}});
      c.Pen()->SetWidth(2);
      // Drawn with the dark pen from the Solid call above, now 2 pixels wide.
      c.Arc(x + at(50), y + at(26), x + at(86), y + at(74), x + at(86), y + at(20), x + at(86),
            y + at(80));
      break;
    case Motif::File:
      Solid(c, vcl::clWhite, dark);
      c.Polygon(std::array<TPoint, 5>{TPoint{x + at(18), y + at(8)},
                                      {x + at(62), y + at(8)},
                                      {x + at(82), y + at(28)},
                                      {x + at(82), y + at(92)},
                                      {x + at(18), y + at(92)}});
      Solid(c, color, color);
      c.Rectangle(x + at(28), y + at(40), x + at(72), y + at(46));
      c.Rectangle(x + at(28), y + at(56), x + at(72), y + at(62));
      c.Rectangle(x + at(28), y + at(72), x + at(60), y + at(78));
      break;
    case Motif::Gear:
      Solid(c, color, dark);
      c.Rectangle(x + at(42), y + at(6), x + at(58), y + at(94));
      c.Rectangle(x + at(6), y + at(42), x + at(94), y + at(58));
      c.Ellipse(x + at(20), y + at(20), x + at(80), y + at(80));
      Solid(c, light, dark);
      c.Ellipse(x + at(38), y + at(38), x + at(62), y + at(62));
      break;
  }
}

// Every pixel starts as kKeyColor, so pixels no shape touches keep that colour in the icons and
// strips.
std::unique_ptr<vcl::TBitmap> Keyed(int width, int height) {
  auto bitmap = std::make_unique<vcl::TBitmap>(width, height);
  bitmap->Fill(vcl::RGBToPixel(kKeyColor));
  return bitmap;
}

// One 28-pixel cell at x on the top row: a pale rounded tile inset by 1, and the motif in a
// 20-pixel box inset by 4, leaving 4 pixels on each side (4 + 20 + 4 = 28).
void IconInto(TCanvas& c, int x, Motif motif, TColor color) {
  Solid(c, Lighter(color, 88), Lighter(color, 30));
  c.RoundRect(x + 1, 1, x + 27, 27, 8, 8);
  DrawMotif(c, motif, x + 4, 4, 20, color);
}

// The motifs of the toolbar glyphs, by glyph index; the top row uses 4, 5, 10, 11, 15, 17
// and 22.
Motif ToolbarMotif(int index) {
  switch (index) {
    case 4:
      return Motif::Dialog;  // leave
    case 5:
      return Motif::Label;  // reviews
    case 10:
      return Motif::Panel;  // welcome
    case 11:
      return Motif::Hint;  // contact
    case 15:
      return Motif::Data;  // ordering
    case 17:
      return Motif::Picture;  // demos
    case 22:
      return Motif::Radio;  // quick find
    default:
      // Other glyphs take the motif whose enum value is the index mod 22: glyph 3 gets List.
      return static_cast<Motif>(index % 22);
  }
}

}  // namespace

std::unique_ptr<vcl::TBitmap> ComponentIcon(const std::string& class_name, int package_index) {
  auto icon = Keyed(28, 28);
  IconInto(*icon->Canvas(), 0, MotifOf(class_name),
           kPackageColors[static_cast<size_t>(package_index) % kPackageColors.size()]);
  return icon;
}

std::unique_ptr<vcl::TBitmap> GeneralInfoStrip(int product_count) {
  // Two leading cells, one per product and a trailing Gear: 4 products give 7 cells, 196 pixels
  // wide.
  const int count = product_count + 3;
  auto strip = Keyed(28 * count, 28);
  TCanvas& c = *strip->Canvas();
  IconInto(c, 0, Motif::Hint, kPackageColors[2]);
  IconInto(c, 28, Motif::Picture, kPackageColors[1]);
  for (int i = 0; i < product_count; ++i) {
    // Motif values step by 5 through the 22: products 0 to 3 get List, Chart, Radio and Shape.
    IconInto(c, 28 * (2 + i), static_cast<Motif>((i * 5 + 3) % 22),
             kPackageColors[static_cast<size_t>(i) % kPackageColors.size()]);
  }
  IconInto(c, 28 * (count - 1), Motif::Gear, kPackageColors[6]);
  return strip;
}

// Glyph i fills 72 pixels as three 24-pixel frames, each motif drawn 22 pixels wide inset by 1:
// full colour, 35% lighter, and greyed.
std::unique_ptr<vcl::TBitmap> ToolbarStateStrip(int count) {
  auto strip = Keyed(72 * count, 24);
  TCanvas& c = *strip->Canvas();
  for (int i = 0; i < count; ++i) {
    const TColor color = kPackageColors[static_cast<size_t>(i) % kPackageColors.size()];
    const Motif motif = ToolbarMotif(i);
    // Glyph 3, for example, lands at x = 217, 241 and 265.
    DrawMotif(c, motif, 72 * i + 1, 1, 22, color);
    DrawMotif(c, motif, 72 * i + 24 + 1, 1, 22, Lighter(color, 35));
    DrawMotif(c, motif, 72 * i + 48 + 1, 1, 22, Grey(color));
  }
  return strip;
}

std::unique_ptr<vcl::TBitmap> ToolbarSingleStrip(int count) {
  auto strip = Keyed(24 * count, 24);
  TCanvas& c = *strip->Canvas();
  static const Motif kSingles[] = {Motif::List, Motif::Hint, Motif::Gear, Motif::File};
  for (int i = 0; i < count; ++i) {
    // Motifs cycle through the four singles and colours start at palette entry 3, so glyph 1 is
    // Hint in entry 4.
    DrawMotif(c, kSingles[i % 4], 24 * i + 1, 1, 22,
              kPackageColors[static_cast<size_t>(i + 3) % 10]);
  }
  return strip;
}

// Twenty bitmaps whose position is their ident in the global container: 4, 5 and 7 are special
// pictures and every other index gets a 32-pixel badge of motif i in palette colour i.
std::vector<std::unique_ptr<vcl::TBitmap>> GlobalBitmaps() {
  std::vector<std::unique_ptr<vcl::TBitmap>> bitmaps;
  for (int i = 0; i < 20; ++i) {
    if (i == 4) {
      // The page icon of the description pages: a sheet with a folded corner.
      auto icon = Keyed(32, 32);
      DrawMotif(*icon->Canvas(), Motif::File, 0, 0, 32, kPackageColors[2]);
      bitmaps.push_back(std::move(icon));
    } else if (i == 5) {
      // The top panel's background, tiled along the panel: a soft ramp from top to bottom
      // with one light ribbon whose wave repeats every tile, so the tiles meet without a seam.
      constexpr int kWidth = 369, kHeight = 94;
      auto back = std::make_unique<vcl::TBitmap>(kWidth, kHeight);
      for (int x = 0; x < kWidth; ++x) {
        // The ribbon's centre swings 9 rows either side of row 28 over exactly one sine period per
        // tile width, so column 0 matches the column after the tile's last.
        const double ribbon = 28.0 + 9.0 * std::sin(2.0 * std::numbers::pi * x / kWidth);
        for (int y = 0; y < kHeight; ++y) {
          const double d = (y - ribbon) / 9.0;
          // A Gaussian 9 rows wide adds up to 9 to every channel near the ribbon centre and almost
          // nothing three widths away.
          const double light = 9.0 * std::exp(-d * d);
          // The ramp goes from 0 on row 0 to 1 on row 60 and stays there, so the last 34 rows have
          // the bottom colour plus any ribbon light.
          const double ramp = std::min(y, 60) / 60.0;
          const auto channel = [&](double top, double bottom) {
            // Capped at 255 before the cast, so the added light cannot wrap a channel: at row 28
            // of column 0, red gives 244 − 24 × 28/60 + 9 ≈ 241.8, stored as 241.
            return static_cast<uint8_t>(std::min(255.0, top + (bottom - top) * ramp + light));
          };
          // Every pixel is written straight to the scan lines, so this bitmap keeps no key colour.
          back->ScanLine(y)[x] =
              vcl::MakePixel(channel(244, 220), channel(247, 231), channel(252, 246));
        }
      }
      bitmaps.push_back(std::move(back));
    } else if (i == 7) {
      // The marker of new components: a pin with a red head.
      auto pin = Keyed(16, 16);
      // The needle is a line from under the head to the bottom left, then the head is drawn over
      // its top end, with a small white square on it.
      TCanvas& c = *pin->Canvas();
      Solid(c, 0x808080, 0x606060);
      Line(c, 7, 8, 3, 15);
      Solid(c, 0x2020E0, 0x101090);
      c.Ellipse(5, 1, 15, 11);
      Solid(c, vcl::clWhite, vcl::clWhite);
      c.Rectangle(8, 3, 10, 5);
      bitmaps.push_back(std::move(pin));
    } else {
      auto badge = Keyed(32, 32);
      DrawMotif(*badge->Canvas(), static_cast<Motif>(i % 22), 0, 0, 32,
                kPackageColors[static_cast<size_t>(i) % kPackageColors.size()]);
      bitmaps.push_back(std::move(badge));
    }
  }
  return bitmaps;
}

std::unique_ptr<vcl::TBitmap> GlobalImageStrip() {
  // Four 16-pixel cells, one arrow each; the triangles are given for cell 0 and shifted right by
  // 16 per cell. By their points they face right, left, down and up.
  auto strip = Keyed(16 * 4, 16);
  TCanvas& c = *strip->Canvas();
  const std::array<std::array<TPoint, 3>, 4> arrows = {{
      {TPoint{4, 2}, {12, 8}, {4, 14}},
      {TPoint{12, 2}, {4, 8}, {12, 14}},
      {TPoint{2, 4}, {14, 4}, {8, 12}},
      {TPoint{2, 12}, {14, 12}, {8, 4}},
  }};
  for (size_t i = 0; i < arrows.size(); ++i) {
    std::array<TPoint, 3> moved = arrows[i];
    for (TPoint& p : moved) p.X += 16 * static_cast<int>(i);
    // Each arrow takes palette entry i, outlined 40% darker.
    Solid(c, kPackageColors[i], Darker(kPackageColors[i], 40));
    c.Polygon(moved);
  }
  return strip;
}

}  // namespace catalog_gen
