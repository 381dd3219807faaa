/*
 * Draws button pictures in code and runs two live forms that use them. Media faces are round
 * bitmaps on the key colour, four per sign, painted by DrawFace, gathered into an image list by
 * MakeMediaFaces and pointed at by UseMediaFace. 3D-effect cells are cut from a black-on-white
 * shape mask by DrawCells, which lights or shades each pixel by its distance to the outline.
 * Make3DCells caches those cells by size, shape and colours. The multimedia form swaps face lists
 * and shows transport states; the 3D form moves a marker with a direction pad and redraws the
 * pad's cells after each change of look.
 */
#include "demos/forms/picture_button_demos.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "controls/zkt_3d_effect_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_image_list.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"

using panoshow::Find;
using vcl::TColor;
using vcl::TPoint;

namespace panoshow {

namespace {

// Colour a moved towards colour b by t (0..1).
TColor Mix(TColor a, TColor b, double t) {
  // Both colours go through ColorToRGB first, so system colours mix by the value they show. Each
  // channel moves by t and rounds: black towards white at t 0.3 gives 0 + 255 × 0.3 + 0.5,
  // truncated to 77.
  a = vcl::ColorToRGB(a);
  b = vcl::ColorToRGB(b);
  const auto part = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return vcl::RGB(part(vcl::GetRValue(a), vcl::GetRValue(b)),
                  part(vcl::GetGValue(a), vcl::GetGValue(b)),
                  part(vcl::GetBValue(a), vcl::GetBValue(b)));
}

// A grey of the same brightness.
TColor Grey(TColor c) {
  c = vcl::ColorToRGB(c);
  // Weights red 3, green 6 and blue 1 out of 10: red 100, green 200 and blue 50 give (300 + 1200 +
  // 50) / 10 = 155.
  const int v = (vcl::GetRValue(c) * 3 + vcl::GetGValue(c) * 6 + vcl::GetBValue(c)) / 10;
  return vcl::RGB(v, v, v);
}

// Paints the sign centred in a size-square face, shift pixels lower on a pressed face, filled in
// ink. With size 40 and no shift, c is 20 and the half-width u is 5 (never below 3), so Play is a
// triangle from (16, 14) through (26, 20) to (16, 26).
void DrawSign(vcl::TCanvas& canvas, TMediaSign sign, int size, int shift, TColor ink) {
  canvas.Pen()->SetColor(ink);
  canvas.Pen()->SetWidth(1);
  canvas.Brush()->SetColor(ink);
  const int c = size / 2 + shift, u = std::max(3, size / 8);
  const auto triangle = [&](int x, int dir) {
    const TPoint points[] = {{x, c - u - 1}, {x + dir * (2 * u), c}, {x, c + u + 1}};
    canvas.Polygon(points);
  };
  switch (sign) {
    case TMediaSign::None:
      break;
    case TMediaSign::Play:
      triangle(c - u + 1, 1);
      break;
    case TMediaSign::Pause:
      // The two Pause bars have equal width: with c 20 and u 5, u / 3 is 1, so they run from x 15
      // to 19 and from 22 to 26, three pixels apart.
      canvas.FillRect(vcl::Rect(c - u, c - u, c - u / 3, c + u + 1));
      canvas.FillRect(vcl::Rect(c + u / 3 + 1, c - u, c + u + 1, c + u + 1));
      break;
    case TMediaSign::Stop:
      canvas.FillRect(vcl::Rect(c - u, c - u, c + u + 1, c + u + 1));
      break;
    case TMediaSign::Previous:
      // Previous and Next pair a two-pixel bar with a triangle whose tip reaches the bar's inner
      // edge; the dir argument mirrors the triangle.
      canvas.FillRect(vcl::Rect(c - u - 1, c - u, c - u + 1, c + u + 1));
      triangle(c + u, -1);
      break;
    case TMediaSign::Next:
      triangle(c - u, 1);
      canvas.FillRect(vcl::Rect(c + u, c - u, c + u + 2, c + u + 1));
      break;
    case TMediaSign::Record: {
      // Red on a live face, the greyed ink on a disabled one.
      const TColor dot = ink == vcl::clWhite ? vcl::RGB(220, 30, 30) : ink;
      canvas.Pen()->SetColor(dot);
      canvas.Brush()->SetColor(dot);
      canvas.Ellipse(c - u, c - u, c + u + 1, c + u + 1);
      break;
    }
  }
}

// One round face on the key colour: a dark rim, the face, a lighter top half and the sign.
std::unique_ptr<vcl::TBitmap> DrawFace(int size, TColor base, TMediaSign sign, int picture) {
  // The whole square starts in the key colour so everything outside the round face can be keyed
  // out. The hot face is lightened, the down face darkened and moved one pixel lower, and the
  // disabled face greyed with a light grey ink.
  auto face = std::make_unique<vcl::TBitmap>(size, size);
  vcl::TCanvas& canvas = *face->Canvas();
  canvas.Brush()->SetColor(kFaceKey);
  canvas.FillRect(vcl::Rect(0, 0, size, size));
  TColor body = base, ink = vcl::clWhite;
  int shift = 0;
  if (picture == kFaceHot) body = Mix(base, vcl::clWhite, 0.3);
  if (picture == kFaceDown) body = Mix(base, vcl::clBlack, 0.3), shift = 1;
  if (picture == kFaceDisabled) body = Mix(Grey(base), vcl::clWhite, 0.2), ink = TColor(0x00E8E8E8);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(Mix(body, vcl::clBlack, 0.5));
  canvas.Brush()->SetColor(Mix(body, vcl::clBlack, 0.25));
  // The outer ellipse, darkened by a quarter and outlined at half, is overdrawn by the face two
  // pixels further in, which leaves a dark ring about two pixels wide.
  canvas.Ellipse(1, 1, size - 1, size - 1);
  canvas.Pen()->SetColor(body);
  canvas.Brush()->SetColor(body);
  canvas.Ellipse(3, 3, size - 3, size - 3);
  // The gloss spans the middle three fifths across and the upper half down. A pressed face gets a
  // weaker gloss, 0.15 instead of 0.35, moved down along with the sign.
  const TColor gloss = Mix(body, vcl::clWhite, picture == kFaceDown ? 0.15 : 0.35);
  canvas.Pen()->SetColor(gloss);
  canvas.Brush()->SetColor(gloss);
  canvas.Ellipse(size / 5, 4 + shift, size - size / 5, size / 2 + shift);
  DrawSign(canvas, sign, size, shift, ink);
  return face;
}

}  // namespace

zkt::TZKTImageList* MakeMediaFaces(vcl::TComponent* owner, std::span<const TMediaSign> signs,
                                   TColor base, int size) {
  // The list is created with owner. Each item is added to it and sized before its pictures go in.
  auto* list = new zkt::TZKTImageList(owner);
  for (const TMediaSign sign : signs) {
    auto* item = new zkt::TZKTImageListItem(nullptr);
    list->Add(item);
    item->SetWidth(size);
    item->SetHeight(size);
    // Draws the pictures in order from kFaceUp to kFaceDisabled, which PointAtFace later addresses
    // by the same numbers. Each drawn bitmap is freed by its unique_ptr once its Add statement
    // ends.
    for (int picture = kFaceUp; picture <= kFaceDisabled; ++picture)
      item->Add(DrawFace(size, base, sign, picture).get(), nullptr);
  }
  return list;
}

namespace {

// Shared by both UseMediaFace overloads, so a button and a face controller get the same states in
// the same order. Each state's index packs the list item with one of its four pictures. Both
// disabled states use the greyed picture, so a disabled button shows no pressed look. Synchronize
// gets hover after the up, hot and down indices are set and before the disabled ones. SetTransCol
// comes last, once every state has its index.
template <typename T>
void PointAtFace(T& target, int listIndex, bool hover) {
  const auto at = [listIndex](int picture) {
    return zkt::PackFaceIndex({static_cast<uint16_t>(listIndex), static_cast<uint16_t>(picture)});
  };
  target.SetButtonFaceIndex(zkt::bsUp, at(kFaceUp));
  target.SetButtonFaceIndex(zkt::bsMouseOver, at(kFaceHot));
  target.SetButtonFaceIndex(zkt::bsDown, at(kFaceDown));
  target.Synchronize(hover);
  target.SetButtonFaceIndex(zkt::bsDisabledUp, at(kFaceDisabled));
  target.SetButtonFaceIndex(zkt::bsDisabledDown, at(kFaceDisabled));
  target.SetTransCol();
}

}  // namespace

void UseMediaFace(zkt::TZKTCustomMMButton& button, int listIndex, bool hover) {
  PointAtFace(button, listIndex, hover);
}

void UseMediaFace(zkt::TZKTMMButtonFaceController& controller, int listIndex, bool hover) {
  PointAtFace(controller, listIndex, hover);
}

// ---- 3D cells

namespace {

// Black where the shape is, white around it, one pixel in from every side.
std::unique_ptr<vcl::TBitmap> ShapeMask(TKeyShape shape, int w, int h) {
  // The shape spans l = 1 to r = w - 2 and t = 1 to b = h - 2; the ellipse and rounded rectangle
  // take r + 1 and b + 1 as their exclusive right and bottom. third, a third of the shorter side,
  // is the length of each arrow's head.
  auto mask = std::make_unique<vcl::TBitmap>(w, h);
  vcl::TCanvas& canvas = *mask->Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, w, h));
  canvas.Pen()->SetColor(vcl::clBlack);
  canvas.Brush()->SetColor(vcl::clBlack);
  const int l = 1, t = 1, r = w - 2, b = h - 2, mx = w / 2, my = h / 2;
  const int third = std::min(w, h) / 3;
  switch (shape) {
    case TKeyShape::Round:
      canvas.Ellipse(l, t, r + 1, b + 1);
      break;
    case TKeyShape::Pill:
      // The corner size equals the inner height, so both ends are half circles.
      canvas.RoundRect(l, t, r + 1, b + 1, h - 2, h - 2);
      break;
    case TKeyShape::Diamond: {
      const TPoint p[] = {{mx, t}, {r, my}, {mx, b}, {l, my}};
      canvas.Polygon(p);
      break;
    }
    case TKeyShape::Hexagon: {
      // The hexagon's slanted sides each take a quarter of the width at the top and at the bottom.
      const int q = w / 4;
      const TPoint p[] = {{l + q, t}, {r - q, t}, {r, my}, {r - q, b}, {l + q, b}, {l, my}};
      canvas.Polygon(p);
      break;
    }
    case TKeyShape::ArrowUp: {
      const TPoint p[] = {{mx, t}, {r, t + third}, {r, b}, {l, b}, {l, t + third}};
      canvas.Polygon(p);
      break;
    }
    case TKeyShape::ArrowDown: {
      const TPoint p[] = {{l, t}, {r, t}, {r, b - third}, {mx, b}, {l, b - third}};
      canvas.Polygon(p);
      break;
    }
    case TKeyShape::ArrowLeft: {
      const TPoint p[] = {{l, my}, {l + third, t}, {r, t}, {r, b}, {l + third, b}};
      canvas.Polygon(p);
      break;
    }
    case TKeyShape::ArrowRight: {
      const TPoint p[] = {{l, t}, {r - third, t}, {r, my}, {r - third, b}, {l, b}};
      canvas.Polygon(p);
      break;
    }
  }
  return mask;
}

}  // namespace

namespace {

// A button's three pictures and its shape's mask.
struct TCellPictures {
  std::unique_ptr<vcl::TBitmap> Up, Down, Greyed, Mask;
};

TCellPictures DrawCells(TKeyShape shape, int w, int h, int bevel, TColor face, TColor light,
                        TColor shadow, TColor outline, TColor disabled) {
  // inside records, row by row, which mask pixels came out black. in() answers shape membership
  // from it and treats every point past the bitmap's edge as outside.
  const std::unique_ptr<vcl::TBitmap> mask = ShapeMask(shape, w, h);
  std::vector<char> inside(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      inside[static_cast<size_t>(y) * w + x] =
          vcl::PixelToRGB(mask->ScanLine(y)[x]) == vcl::clBlack;
  const auto in = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && inside[static_cast<size_t>(y) * w + x];
  };
  // picture 0: up, 1: down (light and shade change places), 2: disabled.
  const auto cell = [&](int picture) {
    auto drawn = std::make_unique<vcl::TBitmap>(w, h);
    vcl::TBitmap& bitmap = *drawn;
    bitmap.Fill(vcl::RGBToPixel(kFaceKey));
    const bool down = picture == 1, greyed = picture == 2;
    // A greyed cell moves each colour halfway from a grey of the same brightness towards the
    // disabled colour; live cells use the colours as given.
    const TColor body = greyed ? Mix(Grey(face), disabled, 0.5) : face;
    const TColor lit = greyed ? Mix(Grey(light), disabled, 0.5) : light;
    const TColor shade = greyed ? Mix(Grey(shadow), disabled, 0.5) : shadow;
    const TColor rim = greyed ? Mix(Grey(outline), disabled, 0.5) : outline;
    // The sheen goes 0.3 of the way to white at the top row (0.12 towards black when down) and
    // fades to nothing at the bottom: with h 38, row 19 moves 0.15.
    for (int y = 0; y < h; ++y) {
      vcl::TPixel* row = bitmap.ScanLine(y);
      // The face brightens (darkens when down) towards its top, the same across a row.
      const TColor sheen = Mix(body, down ? vcl::clBlack : vcl::clWhite,
                               (down ? 0.12 : 0.3) * (1.0 - static_cast<double>(y) / h));
      for (int x = 0; x < w; ++x) {
        if (!in(x, y)) continue;
        TColor c;
        // A shape pixel with any of its four neighbours outside lies on the one-pixel rim.
        if (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1)) {
          c = rim;
        } else {
          bool upperLeft = false, lowerRight = false;
          // Looks from 2 up to bevel + 1 pixels left, up and diagonally up-left for the outside,
          // and likewise right and down, stopping at the first hit. With bevel 3 this gives a band
          // three pixels wide inside the rim. Where both sides are reached at the same distance,
          // the upper-left light wins. On a down cell light and shade swap places, so the key
          // looks pressed in.
          for (int k = 2; k <= bevel + 1 && !upperLeft && !lowerRight; ++k) {
            upperLeft = !in(x - k, y - k) || !in(x, y - k) || !in(x - k, y);
            lowerRight = !in(x + k, y + k) || !in(x, y + k) || !in(x + k, y);
          }
          if (upperLeft)
            c = down ? shade : lit;
          else if (lowerRight)
            c = down ? lit : shade;
          else
            c = sheen;
        }
        // A drawn colour equal to the key colour is moved one step in red, so no face pixel is
        // taken for the key and cut out.
        if (c == kFaceKey) c = vcl::RGB(254, 0, 255);
        // ColorToRGB turns system colours such as clBtnHighlight into plain RGB before the pixel
        // is written.
        row[x] = vcl::RGBToPixel(vcl::ColorToRGB(c));
      }
    }
    return drawn;
  };
  // The cache outlives every session: it keeps bitmaps that never made a canvas.
  auto bareMask = std::make_unique<vcl::TBitmap>(w, h);
  // Copies the mask's w × h pixels into a fresh bitmap. The cells come back in the order Up, Down,
  // Greyed, then the mask.
  std::copy_n(mask->Bits(), static_cast<size_t>(w) * h, bareMask->Bits());
  return {cell(0), cell(1), cell(2), std::move(bareMask)};
}

}  // namespace

// The pictures are drawn once for each look in a run and shared by every button and opening
// that asks for the same one. System colours count by their value now, so a theme change draws
// afresh.
void Make3DCells(zkt::TZKTCustom3DButton& button, TKeyShape shape, TColor face) {
  // Sizes below 4 pixels are raised to 4 and the bevel is held between 1 and 12. The cache key
  // uses these adjusted numbers.
  const int w = std::max(4, button.Width()), h = std::max(4, button.Height());
  const int bevel = std::clamp(button.BevelWidth(), 1, 12);
  const TColor light = button.ColorLight(), shadow = button.ColorShadow(),
               outline = button.ColorBevel(), disabled = button.ColorDisabled();
  // The size and shape, then each colour as given and as it shows now.
  using TKey = std::array<TColor, 14>;
  const TColor colours[] = {face, light, shadow, outline, disabled};
  // The 14 entries are the shape, width, height and bevel, then the five colours as given, then
  // the same five through ColorToRGB. A system colour whose shown value changes therefore misses
  // the cache and is drawn afresh.
  TKey key{static_cast<TColor>(shape), w, h, bevel};
  for (size_t i = 0; i < std::size(colours); ++i) {
    key[4 + i] = colours[i];
    key[4 + std::size(colours) + i] = vcl::ColorToRGB(colours[i]);
  }
  // One static store serves the whole run, so buttons with the same look share its bitmaps; it is
  // emptied all at once when full.
  static std::map<TKey, TCellPictures> drawn;
  auto found = drawn.find(key);
  if (found == drawn.end()) {
    if (drawn.size() >= 256) drawn.clear();  // a user trying many looks keeps the store small
    found =
        drawn.emplace(key, DrawCells(shape, w, h, bevel, face, light, shadow, outline, disabled))
            .first;
  }
  const TCellPictures& cells = found->second;
  // The one mask is passed for all three mask arguments, since every cell has the same outline.
  button.Set3DPics(*cells.Up, *cells.Down, *cells.Greyed, *cells.Mask, *cells.Mask, *cells.Mask);
}

}  // namespace panoshow

// ---- The multimedia button page

namespace {

using panoshow::TMediaSign;

// Item i of each face list, the button named kTransportNames[i] and Transport(i) all refer to
// kTransport[i], so index 1 is Play, 3 is Stop and 5 is Record. The play button is named demo.
constexpr TMediaSign kTransport[] = {TMediaSign::Previous, TMediaSign::Play, TMediaSign::Pause,
                                     TMediaSign::Stop,     TMediaSign::Next, TMediaSign::Record};
constexpr const char16_t* kTransportNames[] = {u"previous", u"demo", u"pause",
                                               u"stop",     u"next", u"record"};
constexpr const char16_t* kTracks[] = {u"Morning tide",  u"Harbour lights", u"Slow river",
                                       u"Paper kites",   u"Northern road",  u"Blue hour",
                                       u"Tin roof rain", u"Last ferry"};
// Matches the eight titles in kTracks; track_ stays between 0 and 7.
constexpr int kTrackCount = 8;
// The face colours offered by coloursChange; the first is the one drawn at load.
constexpr TColor kFaceColours[] = {TColor(0x00A05020), TColor(0x00408030), TColor(0x002060B0)};
constexpr int kFaceSize = 40;

// A white showcase button showing item listIndex of faces, with its hover picture on and the face
// centred.
zkt::TZKTMMButton* MediaSample(panoshow::TShowcase& showcase, zkt::TZKTImageList* faces, int x,
                               int y, int w, int h, int listIndex) {
  auto* b = showcase.Add<zkt::TZKTMMButton>(x, y, w, h);
  b->SetColor(vcl::clWhite);
  b->SetButtonFaceImageList(faces);
  panoshow::UseMediaFace(*b, listIndex, true);
  b->SetButtonFaceStyle(zkt::sbCenter);
  return b;
}

void ShowMMButtonLooks(panoshow::TShowcase& showcase, zkt::TZKTImageList* faces) {
  constexpr int kX = 96, kColumn = 60, kRow = 42;
  int x = kX;
  for (const char16_t* column : {u"Up", u"Hot", u"Down", u"Chosen", u"Disabled"}) {
    showcase.Heading(x, 8, kColumn, column);
    x += kColumn;
  }
  const struct {
    const char16_t* Name;
    int Face;
  } rows[] = {{u"Play", 1}, {u"Stop", 3}, {u"Record", 5}};
  int tag = 0;
  for (int row = 0; row < 3; ++row) {
    showcase.Heading(10, 28 + row * kRow + 12, 80, rows[row].Name);
    for (int column = 0; column < 5; ++column) {
      auto* b = MediaSample(showcase, faces, kX + column * kColumn, 28 + row * kRow, 44, 40,
                            rows[row].Face);
      // Columns 1 and 2 force the hot and down states by hand. Column 3 gets a group index of its
      // own, 101 to 103, before it is pressed, and column 4 is disabled.
      if (column == 1) b->SetState(zkt::bsMouseOver, true);
      if (column == 2) b->SetState(zkt::bsDown, true);
      if (column == 3) {
        b->SetGroupIndex(100 + ++tag);
        b->SetPressed(true);
      }
      if (column == 4) b->SetEnabled(false);
    }
  }
  // How the picture sits in a button larger than itself, and the key colour kept.
  const struct {
    const char16_t* Name;
    zkt::TZKTBitmapStyle Style;
  } places[] = {{u"Top left", zkt::sbNone},
                {u"Centred", zkt::sbCenter},
                {u"Stretched", zkt::sbStretch},
                {u"Tiled", zkt::sbTile}};
  for (int i = 0; i < 4; ++i) {
    const int px = 420 + i * 72;
    showcase.Heading(px, 8, 68, places[i].Name);
    MediaSample(showcase, faces, px, 26, 66, 58, 1)->SetButtonFaceStyle(places[i].Style);
  }
  showcase.Heading(420, 94, 140, u"Key colour kept");
  // Faces 0, 2 and 4 (Previous, Pause, Next) with the key colour left showing; the next row shows
  // faces 1, 3 and 5 on a coloured button.
  for (int i = 0; i < 3; ++i)
    MediaSample(showcase, faces, 420 + i * 46, 112, 44, 40, i * 2)->SetForceTransparent(false);
  showcase.Heading(572, 94, 140, u"On a coloured ground");
  for (int i = 0; i < 3; ++i)
    MediaSample(showcase, faces, 572 + i * 46, 112, 44, 40, i * 2 + 1)
        ->SetColor(TColor(0x00E8D8C8));
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTMMButton, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMMButton, p) {
  p.Method(u"transportClick", &TfrmTZKTMMButton::transportClick);
  p.Method(u"faceStyleChange", &TfrmTZKTMMButton::faceStyleChange);
  p.Method(u"coloursChange", &TfrmTZKTMMButton::coloursChange);
  p.Method(u"hoverChange", &TfrmTZKTMMButton::hoverChange);
  p.Method(u"keyedChange", &TfrmTZKTMMButton::keyedChange);
  p.Method(u"recordableChange", &TfrmTZKTMMButton::recordableChange);
  p.Method(u"sizeChange", &TfrmTZKTMMButton::sizeChange);
}

void TfrmTZKTMMButton::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTMMButton>(*this, u"demo");
  // faces_ and looks_faces_ start as one list. The showcase samples stay on it, and coloursChange
  // never deletes it.
  faces_ = looks_faces_ = panoshow::MakeMediaFaces(this, kTransport, kFaceColours[0], kFaceSize);
  ApplyFaces();
  panoshow::TShowcase showcase(*this);
  ShowMMButtonLooks(showcase, looks_faces_);
  ShowStatus(u"Stopped");
}

// Finds the transport button by name on each call; every caller checks the result for null before
// using it.
zkt::TZKTMMButton* TfrmTZKTMMButton::Transport(int index) const {
  return Find<zkt::TZKTMMButton>(*this, kTransportNames[index]);
}

void TfrmTZKTMMButton::ApplyFaces() {
  auto* hover = Find<zkt::TZKTCheckBox>(*this, u"hover");
  for (int i = 0; i < 6; ++i)
    if (zkt::TZKTMMButton* b = Transport(i)) {
      b->SetButtonFaceImageList(faces_);
      // Without a hover check box, the faces keep their hover picture.
      panoshow::UseMediaFace(*b, i, hover == nullptr || hover->Checked());
    }
}

// For track_ 0, the track label reads "Track 1 of 8:  Morning tide".
void TfrmTZKTMMButton::ShowStatus(const vcl::String& status) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"status")) label->SetCaption(status);
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"track"))
    label->SetCaption(u"Track " + vcl::IntToStr(track_ + 1) + u" of " + vcl::IntToStr(kTrackCount) +
                      u":  " + kTracks[track_]);
}

// Chooses by the sender's component name, so one handler serves all six buttons. Senders that are
// not components are ignored.
void TfrmTZKTMMButton::transportClick(vcl::TObject* sender) {
  const auto* button = dynamic_cast<const vcl::TComponent*>(sender);
  if (button == nullptr) return;
  const vcl::String name = button->Name();
  if (name == u"demo") {
    ShowStatus(u"Playing");
  } else if (name == u"pause") {
    ShowStatus(u"Paused");
  } else if (name == u"stop") {
    ShowStatus(u"Stopped");
  } else if (name == u"previous") {
    // kTrackCount is added before the modulo so the index never goes negative: from 0, Previous
    // gives (0 + 8 - 1) % 8 = 7.
    track_ = (track_ + kTrackCount - 1) % kTrackCount;
    ShowStatus(u"Playing");
  } else if (name == u"next") {
    track_ = (track_ + 1) % kTrackCount;
    ShowStatus(u"Playing");
  } else if (name == u"record") {
    ShowStatus(u"Recording");
  }
}

void TfrmTZKTMMButton::faceStyleChange(vcl::TObject*, int index) {
  // Five styles, one more than the showcase row shows: the last keeps the aspect ratio.
  static constexpr zkt::TZKTBitmapStyle kStyles[] = {zkt::sbNone, zkt::sbCenter, zkt::sbStretch,
                                                     zkt::sbTile, zkt::sbKeepAspRatio};
  for (int i = 0; i < 6; ++i)
    if (zkt::TZKTMMButton* b = Transport(i)) b->SetButtonFaceStyle(panoshow::Pick(kStyles, index));
}

// Draws a fresh list in the chosen colour and moves the buttons onto it before the old list is
// deleted, so no button points at a freed list. The first list survives because the showcase
// samples still show it.
void TfrmTZKTMMButton::coloursChange(vcl::TObject*, int index) {
  zkt::TZKTImageList* old = faces_;
  faces_ =
      panoshow::MakeMediaFaces(this, kTransport, panoshow::Pick(kFaceColours, index), kFaceSize);
  ApplyFaces();
  if (old != looks_faces_) delete old;
}

void TfrmTZKTMMButton::hoverChange(vcl::TObject*) {
  ApplyFaces();
}

void TfrmTZKTMMButton::keyedChange(vcl::TObject* sender) {
  for (int i = 0; i < 6; ++i)
    if (zkt::TZKTMMButton* b = Transport(i)) b->SetForceTransparent(panoshow::CheckedBox(sender));
}

void TfrmTZKTMMButton::recordableChange(vcl::TObject* sender) {
  if (zkt::TZKTMMButton* b = Transport(5)) b->SetEnabled(panoshow::CheckedBox(sender));
}

void TfrmTZKTMMButton::sizeChange(vcl::TObject* sender) {
  const auto* bar = dynamic_cast<const zkt::TZKTTrackBar*>(sender);
  if (bar == nullptr) return;
  const int size = bar->Position();
  for (int i = 0; i < 6; ++i)
    if (zkt::TZKTMMButton* b = Transport(i)) b->SetBounds(23 + i * (size + 4), 214, size, size);
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"sizelabel"))
    label->SetCaption(u"Button size: " + vcl::IntToStr(size) + u" pixels");
}

// ---- The 3D-effect button page

namespace {

using panoshow::TKeyShape;

// Four key colours; the showcase's fifth column reuses the first.
constexpr TColor kKeyColours[] = {TColor(0x00B0A090), TColor(0x0080B070), TColor(0x005050C0),
                                  TColor(0x0080C0D8)};

struct TPadKey {
  const char16_t* Name;
  TKeyShape Shape;
  TPoint Step;
  const char16_t* Move;
};
// Each pad key's button name, outline, step and report text. The zero step of the centre key,
// named demo, marks the reset.
constexpr TPadKey kPad[] = {{u"up", TKeyShape::ArrowUp, {0, -1}, u"Moved up"},
                            {u"down", TKeyShape::ArrowDown, {0, 1}, u"Moved down"},
                            {u"left", TKeyShape::ArrowLeft, {-1, 0}, u"Moved left"},
                            {u"right", TKeyShape::ArrowRight, {1, 0}, u"Moved right"},
                            {u"demo", TKeyShape::Round, {0, 0}, u"Centred"}};

// A transparent showcase key whose cells are drawn at once for the size Add gave it.
zkt::TZKT3DEffectButton* KeySample(panoshow::TShowcase& showcase, int x, int y, int w, int h,
                                   TKeyShape shape, TColor face) {
  auto* b = showcase.Add<zkt::TZKT3DEffectButton>(x, y, w, h);
  b->SetColor(vcl::clWhite);
  b->SetTransparent(true);
  panoshow::Make3DCells(*b, shape, face);
  return b;
}

void Show3DButtonLooks(panoshow::TShowcase& showcase) {
  constexpr int kX = 96, kColumn = 100, kRow = 42;
  const struct {
    const char16_t* Name;
    TKeyShape Shape;
    int Width;
    const char16_t* Caption;
  } columns[] = {{u"Round", TKeyShape::Round, 40, u"OK"},
                 {u"Pill", TKeyShape::Pill, 84, u"Send"},
                 {u"Arrow", TKeyShape::ArrowRight, 64, u"Next"},
                 {u"Diamond", TKeyShape::Diamond, 52, u""},
                 {u"Hexagon", TKeyShape::Hexagon, 64, u"Stop"}};
  int tag = 0;
  for (int row = 0; row < 3; ++row)
    showcase.Heading(10, 28 + row * kRow + 12, 80,
                     row == 0   ? u"Up"
                     : row == 1 ? u"Down"
                                : u"Disabled");
  for (int column = 0; column < 5; ++column) {
    showcase.Heading(kX + column * kColumn, 8, kColumn, columns[column].Name);
    for (int row = 0; row < 3; ++row) {
      auto* b = KeySample(showcase, kX + column * kColumn, 28 + row * kRow, columns[column].Width,
                          38, columns[column].Shape, kKeyColours[column % 4]);
      b->SetCaption(columns[column].Caption);
      // Each column is shown up, pressed with a group index of its own from 201 to 205, and
      // disabled, one row each.
      if (row == 1) {
        b->SetGroupIndex(200 + ++tag);
        b->SetPressed(true);
      }
      if (row == 2) b->SetEnabled(false);
    }
  }
  showcase.Heading(610, 8, 100, u"Bevel 1, 3, 6");
  for (int i = 0; i < 3; ++i) {
    // The bevel is set before Make3DCells, which reads BevelWidth back from the button.
    auto* b = showcase.Add<zkt::TZKT3DEffectButton>(620, 28 + i * kRow, 40, 38);
    b->SetTransparent(true);
    b->SetBevelWidth(i == 0 ? 1 : i == 1 ? 3 : 6);
    panoshow::Make3DCells(*b, TKeyShape::Round, kKeyColours[0]);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKT3DEffectButton, vcl::TForm)
VCL_PUBLISH(TfrmTZKT3DEffectButton, p) {
  p.Method(u"padClick", &TfrmTZKT3DEffectButton::padClick);
  p.Method(u"coloursChange", &TfrmTZKT3DEffectButton::coloursChange);
  p.Method(u"lightingChange", &TfrmTZKT3DEffectButton::lightingChange);
  p.Method(u"bevelChange", &TfrmTZKT3DEffectButton::bevelChange);
  p.Method(u"enabledChange", &TfrmTZKT3DEffectButton::enabledChange);
  p.Method(u"okStaysChange", &TfrmTZKT3DEffectButton::okStaysChange);
}

void TfrmTZKT3DEffectButton::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKT3DEffectButton>(*this, u"demo");
  // The marker is coloured first; then the pad is drawn and the marker placed, before the looks
  // are added.
  if (auto* marker = Find<zkt::TZKTShapeControl>(*this, u"marker"))
    marker->Brush()->SetColor(TColor(0x000000E0));
  Redraw();
  PlaceMarker();
  panoshow::TShowcase showcase(*this);
  Show3DButtonLooks(showcase);
}

// Redraws every pad key from its present size, bevel and colours, in face_. Call it after any
// change that Make3DCells reads.
void TfrmTZKT3DEffectButton::Redraw() {
  for (const TPadKey& key : kPad)
    if (auto* b = Find<zkt::TZKT3DEffectButton>(*this, key.Name))
      panoshow::Make3DCells(*b, key.Shape, face_);
}

// Centres a 16-pixel marker on the map and moves it 12 pixels per step: a 200 × 120 map at
// position (2, -1) puts its top left at (116, 40).
void TfrmTZKT3DEffectButton::PlaceMarker() {
  auto* map = Find<vcl::TControl>(*this, u"map");
  auto* marker = Find<vcl::TControl>(*this, u"marker");
  if (map == nullptr || marker == nullptr) return;
  constexpr int kStep = 12;
  marker->SetBounds(map->Width() / 2 - 8 + position_.X * kStep,
                    map->Height() / 2 - 8 + position_.Y * kStep, 16, 16);
}

// Matches the sender's name against kPad. The centre key resets to (0, 0); the others step within
// -7..7 across and -4..4 down. The report flips Y so up reads positive: one up click from the
// middle reads 0, 1.
void TfrmTZKT3DEffectButton::padClick(vcl::TObject* sender) {
  const auto* button = dynamic_cast<const vcl::TComponent*>(sender);
  if (button == nullptr) return;
  for (const TPadKey& key : kPad) {
    if (button->Name() != key.Name) continue;
    if (key.Step == TPoint{0, 0}) {
      position_ = {};
    } else {
      position_.X = std::clamp(position_.X + key.Step.X, -7, 7);
      position_.Y = std::clamp(position_.Y + key.Step.Y, -4, 4);
    }
    PlaceMarker();
    if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"report"))
      label->SetCaption(vcl::String(key.Move) + u": the marker stands at " +
                        vcl::IntToStr(position_.X) + u", " + vcl::IntToStr(-position_.Y) + u".");
  }
}

void TfrmTZKT3DEffectButton::coloursChange(vcl::TObject*, int index) {
  face_ = panoshow::Pick(kKeyColours, index);
  Redraw();
}

void TfrmTZKT3DEffectButton::lightingChange(vcl::TObject*, int index) {
  const bool strong = index == 1;
  for (const TPadKey& key : kPad)
    if (auto* b = Find<zkt::TZKT3DEffectButton>(*this, key.Name)) {
      // Index 1 uses fixed white and dark grey; any other index uses system colours, whose shown
      // value also enters the cache key.
      b->SetColorLight(strong ? vcl::clWhite : vcl::clBtnHighlight);
      b->SetColorShadow(strong ? TColor(0x00303030) : vcl::clBtnShadow);
    }
  Redraw();
}

void TfrmTZKT3DEffectButton::bevelChange(vcl::TObject* sender) {
  const auto* bar = dynamic_cast<const zkt::TZKTTrackBar*>(sender);
  if (bar == nullptr) return;
  for (const TPadKey& key : kPad)
    if (auto* b = Find<zkt::TZKT3DEffectButton>(*this, key.Name)) b->SetBevelWidth(bar->Position());
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"bevellabel"))
    label->SetCaption(u"Bevel width: " + vcl::IntToStr(bar->Position()));
  Redraw();
}

void TfrmTZKT3DEffectButton::enabledChange(vcl::TObject* sender) {
  // No redraw is needed here, since the disabled cell is already drawn.
  for (const TPadKey& key : kPad)
    if (auto* b = Find<zkt::TZKT3DEffectButton>(*this, key.Name))
      b->SetEnabled(panoshow::CheckedBox(sender));
}

void TfrmTZKT3DEffectButton::okStaysChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  const bool stays = panoshow::CheckedBox(sender);
  demo->SetAllowAllUp(true);
  demo->SetGroupIndex(stays ? 1 : 0);
}
