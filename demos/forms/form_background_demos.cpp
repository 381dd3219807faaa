#include "demos/forms/form_background_demos.h"

#include <algorithm>

#include "controls/zkt_check_box.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/pixel.h"

namespace {

constexpr int kTile = 24;

// Paints every pixel of a tile with the colour the rule gives for it.
template <typename Rule>
void PaintTile(vcl::TBitmap& tile, Rule rule) {
  for (int y = 0; y < kTile; ++y) {
    vcl::TPixel* row = tile.ScanLine(y);
    for (int x = 0; x < kTile; ++x) row[x] = vcl::RGBToPixel(rule(x, y));
  }
}

bool Ticked(const vcl::TComponent& root, const char16_t* name) {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(root.FindComponent(name));
  return box != nullptr && box->Checked();
}

}  // namespace

vcl::TCustomImageList* MakeTilePictures(vcl::TComponent* owner) {
  auto* list = new vcl::TCustomImageList(owner);
  list->SetName(u"tiles");
  list->SetSize(kTile, kTile);
  vcl::TBitmap tile(kTile, kTile);
  // Bricks: every other row of bricks is offset by half a brick.
  PaintTile(tile, [](int x, int y) {
    const bool joint = y % 12 == 0 || (y < 12 ? x == 0 : x == 12);
    return joint ? vcl::RGB(246, 240, 230) : vcl::RGB(230, 196, 178);
  });
  list->Add(&tile, nullptr);
  PaintTile(tile, [](int x, int y) {
    return (x / 12 + y / 12) % 2 == 0 ? vcl::RGB(226, 236, 250) : vcl::RGB(196, 212, 240);
  });
  list->Add(&tile, nullptr);
  PaintTile(tile, [](int x, int y) {
    return (x + y) / 6 % 2 == 0 ? vcl::RGB(214, 240, 214) : vcl::RGB(176, 220, 180);
  });
  list->Add(&tile, nullptr);
  return list;
}

// ---- The tiled picture

VCL_IMPLEMENT_CLASS(TfrmTZKTBack, vcl::TForm)
VCL_PUBLISH(TfrmTZKTBack, p) {
  p.Method(u"pictureChange", &TfrmTZKTBack::pictureChange);
  p.Method(u"modeChange", &TfrmTZKTBack::modeChange);
  p.Method(u"enabledChange", &TfrmTZKTBack::enabledChange);
  p.Method(u"backPaint", &TfrmTZKTBack::backPaint);
}

void TfrmTZKTBack::Loaded() {
  vcl::TForm::Loaded();
  back = dynamic_cast<zkt::TZKTBack*>(FindComponent(u"back"));
  tiles = MakeTilePictures(this);
  if (back != nullptr) back->SetImageList(tiles);
}

void TfrmTZKTBack::pictureChange(vcl::TObject*, int index) {
  if (index >= 0 && index < tiles->Count()) back->SetImageIndex(index);
}

void TfrmTZKTBack::modeChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTPaintMode kModes[] = {zkt::pcControl, zkt::pcOwnerDraw, zkt::pcNone};
  if (index >= 0 && index < 3) back->SetPaintMode(kModes[index]);
}

void TfrmTZKTBack::enabledChange(vcl::TObject*) {
  back->SetEnabled(Ticked(*this, u"enabled"));
}

void TfrmTZKTBack::backPaint(vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& dest) {
  const vcl::TColor bands[] = {vcl::RGB(250, 236, 214), vcl::RGB(240, 218, 190)};
  canvas.Brush()->SetStyle(vcl::bsSolid);
  for (int i = 0, y = dest.Top; y < dest.Bottom; ++i, y += 16) {
    canvas.Brush()->SetColor(bands[i % 2]);
    canvas.FillRect(vcl::Rect(dest.Left, y, dest.Right, std::min(y + 16, dest.Bottom)));
  }
}

// ---- The form fill

VCL_IMPLEMENT_CLASS(TfrmTZKTFormFill, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormFill, p) {
  p.Method(u"fillChange", &TfrmTZKTFormFill::fillChange);
  p.Method(u"coloursChange", &TfrmTZKTFormFill::coloursChange);
  p.Method(u"directionChange", &TfrmTZKTFormFill::directionChange);
  p.Method(u"enabledChange", &TfrmTZKTFormFill::enabledChange);
}

void TfrmTZKTFormFill::Loaded() {
  vcl::TForm::Loaded();
  fill = dynamic_cast<zkt::TZKTFormFill*>(FindComponent(u"fill"));
  tiles = MakeTilePictures(this);
  if (fill == nullptr) return;
  fill->SetImageList(tiles);
  coloursChange(nullptr, 0);
}

void TfrmTZKTFormFill::fillChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTFillStyle kStyles[] = {zkt::sfGradient, zkt::sfBrush, zkt::sfBitmapList,
                                                   zkt::sfNone};
  if (index >= 0 && index < 4) fill->FillObject()->SetStyle(kStyles[index]);
}

void TfrmTZKTFormFill::coloursChange(vcl::TObject*, int index) {
  // Each choice names a gradient's two ends and a picture to tile.
  struct Choice {
    vcl::TColor from, to;
    int picture;
  };
  static constexpr Choice kChoices[] = {
      {vcl::TColor(0x00D0E8FF), vcl::TColor(0x006080E0), 0},
      {vcl::TColor(0x00FFF0D8), vcl::TColor(0x00E0B888), 1},
      {vcl::TColor(0x00E0F8E0), vcl::TColor(0x0090C890), 2},
  };
  if (index < 0 || index >= 3) return;
  zkt::TZKTFillObject& object = *fill->FillObject();
  object.Gradient()->SetColor(kChoices[index].from);
  object.Gradient()->SetEndColor(kChoices[index].to);
  object.Brush()->SetColor(kChoices[index].from);
  fill->SetImageIndex(kChoices[index].picture);
}

void TfrmTZKTFormFill::directionChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTGradientStyle kStyles[] = {zkt::gstHorizontal, zkt::gstVertical,
                                                       zkt::gstElliptic};
  if (index >= 0 && index < 3) fill->FillObject()->Gradient()->SetStyle(kStyles[index]);
}

void TfrmTZKTFormFill::enabledChange(vcl::TObject*) {
  fill->SetEnabled(Ticked(*this, u"enabled"));
}
