/*
 * Builds the tile pictures and showcase thumbnails for two background demo pages: one drives a
 * tiled-picture component and the other a form-fill component. MakeTilePictures paints three 24 x
 * 24 tiles pixel by pixel into an image list. The thumbnails and choice handlers rely on that
 * list's indexes 0, 1 and 2. Each page's Loaded finds its live component by name, gives it the
 * tile list, and lays out four thumbnail forms, each hosting its own background component hooked
 * to that small form. The published handlers look list indexes up in small tables to set picture,
 * paint mode, fill style, colours and gradient direction.
 */
#include "demos/forms/form_background_demos.h"

#include <algorithm>

#include "controls/zkt_check_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_layout.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_display.h"
#include "forms/zkt_form_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/pixel.h"

namespace {

// Tile edge in pixels; the image list, the bitmap and PaintTile's loops all use it, so they stay
// the same size.
constexpr int kTile = 24;

// Paints every pixel of a tile with the colour the rule gives for it.
template <typename Rule>
void PaintTile(vcl::TBitmap& tile, Rule rule) {
  for (int y = 0; y < kTile; ++y) {
    // Writes a whole row at a time through ScanLine, so the bitmap must be at least kTile pixels
    // on each side.
    vcl::TPixel* row = tile.ScanLine(y);
    for (int x = 0; x < kTile; ++x) row[x] = vcl::RGBToPixel(rule(x, y));
  }
}

bool Ticked(const vcl::TComponent& root, const char16_t* name) {
  // Gives false both when no component has that name and when the component found is not a check
  // box.
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(root.FindComponent(name));
  return box != nullptr && box->Checked();
}

// The showcases' thumbnails: each is a small form of its own, filling a form display, with
// its own background component behind two lines of a program's about box.
constexpr int kThumbWidth = 170, kThumbHeight = 124, kThumbStep = 176;

vcl::TForm* ThumbnailForm(panoshow::TShowcase& showcase, int column, const vcl::String& heading,
                          const vcl::String& program) {
  // Columns sit 176 apart with 170-wide thumbnails, leaving a 6-pixel gap: column 3 starts at x =
  // 8 + 3 * 176 = 536.
  const int x = 8 + column * kThumbStep;
  showcase.Heading(x, 6, kThumbWidth, heading);
  auto* display = showcase.Add<zkt::TZKTFormDisplay>(x, 28, kThumbWidth, kThumbHeight);
  display->SetPosition(zkt::fdpClient);
  // The thumbnail form is owned by the display, and AddForm below puts it inside that display.
  vcl::TForm* form = vcl::CreateForm<vcl::TForm>(display);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::TColor(0x00F2F2F2));
  form->Font()->SetName(u"Segoe UI");
  auto* name = new zkt::TZKTSimpleLabel(form);
  name->SetParent(form);
  name->SetAutoSize(false);
  name->SetTransparent(true);
  name->SetAlignment(zkt::agCenter);
  name->SetBounds(4, 34, kThumbWidth - 8, 24);
  name->SetCaption(program);
  name->Font()->SetHeight(-15);
  name->Font()->SetStyle({vcl::fsBold});
  auto* version = new zkt::TZKTSimpleLabel(form);
  version->SetParent(form);
  version->SetAutoSize(false);
  version->SetTransparent(true);
  version->SetAlignment(zkt::agCenter);
  version->SetBounds(4, 62, kThumbWidth - 8, 18);
  version->SetCaption(u"Version 2.1");
  display->AddForm(form, true);
  return form;
}

// Declared ahead because the owner-draw thumbnail's handler in ShowBackLooks calls it before its
// definition further down.
void BackBands(vcl::TCanvas& canvas, const vcl::TRect& dest);

void ShowBackLooks(panoshow::TShowcase& showcase, vcl::TCustomImageList* tiles) {
  static constexpr const char16_t* kNames[] = {u"Bricks", u"Checks", u"Stripes"};
  static constexpr const char16_t* kPrograms[] = {u"Garden Planner", u"Recipe Box", u"Field Notes"};
  // Thumbnails 0 to 2 show tiles 0 to 2 by name. Thumbnail 3 keeps tile 0 but switches to
  // owner-draw, so BackBands paints it instead.
  for (int i = 0; i < 4; ++i) {
    vcl::TForm* form = ThumbnailForm(showcase, i, i < 3 ? kNames[i] : u"Drawn by the form",
                                     i < 3 ? kPrograms[i] : u"Reading Log");
    auto* back = new zkt::TZKTBack(form);
    back->SetImageList(tiles);
    back->SetImageIndex(i < 3 ? i : 0);
    if (i == 3) {
      back->SetPaintMode(zkt::pcOwnerDraw);
      back->OnPaint = [](vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& dest) {
        BackBands(canvas, dest);
      };
    }
    // Hooked only after image list, index and paint mode are set.
    back->HookWindow();
  }
}

struct TFillLook {
  const char16_t* Name;
  const char16_t* Program;
  zkt::TZKTFillStyle Style;
  zkt::TZKTGradientStyle Gradient;
  vcl::TColor From, To;
};

void ShowFormFillLooks(panoshow::TShowcase& showcase, vcl::TCustomImageList* tiles) {
  static constexpr TFillLook kLooks[] = {
      {u"Gradient across", u"Travel Diary", zkt::sfGradient, zkt::gstHorizontal,
       vcl::TColor(0x00D0E8FF), vcl::TColor(0x006080E0)},
      {u"Gradient downwards", u"Tide Tables", zkt::sfGradient, zkt::gstVertical,
       vcl::TColor(0x00FFF0D8), vcl::TColor(0x00E0B888)},
      {u"Elliptic gradient", u"Seed Catalogue", zkt::sfGradient, zkt::gstElliptic,
       vcl::TColor(0x00E0F8E0), vcl::TColor(0x0090C890)},
      {u"Tiled picture", u"Recipe Box", zkt::sfBitmapList, zkt::gstHorizontal,
       vcl::TColor(0x00FFF0D8), vcl::TColor(0x00FFF0D8)},
  };
  for (int i = 0; i < 4; ++i) {
    const TFillLook& look = kLooks[i];
    vcl::TForm* form = ThumbnailForm(showcase, i, look.Name, look.Program);
    auto* fill = new zkt::TZKTFormFill(form);
    fill->SetImageList(tiles);
    // Index 1 is the checks tile. Only the "Tiled picture" look uses the image-list style, so the
    // other three looks show their gradients.
    fill->SetImageIndex(1);
    zkt::TZKTFillObject& object = *fill->FillObject();
    object.SetStyle(look.Style);
    object.Gradient()->SetColor(look.From);
    object.Gradient()->SetEndColor(look.To);
    // All thumbnails use 64 colour steps for the gradient.
    object.Gradient()->SetColorCount(64);
    object.Gradient()->SetStyle(look.Gradient);
    fill->HookWindow();
  }
}

void BackBands(vcl::TCanvas& canvas, const vcl::TRect& dest) {
  const vcl::TColor bands[] = {vcl::RGB(250, 236, 214), vcl::RGB(240, 218, 190)};
  canvas.Brush()->SetStyle(vcl::bsSolid);
  // Alternating 16-pixel bands from the top; the last is clipped to dest. With Top 0 and Bottom 40
  // the bands are 0..16, 16..32 and 32..40.
  for (int i = 0, y = dest.Top; y < dest.Bottom; ++i, y += 16) {
    canvas.Brush()->SetColor(bands[i % 2]);
    canvas.FillRect(vcl::Rect(dest.Left, y, dest.Right, std::min(y + 16, dest.Bottom)));
  }
}

}  // namespace

vcl::TCustomImageList* MakeTilePictures(vcl::TComponent* owner) {
  auto* list = new vcl::TCustomImageList(owner);
  list->SetName(u"tiles");
  list->SetSize(kTile, kTile);
  // One bitmap is repainted for each tile and added after each painting, so the list holds bricks,
  // checks and stripes at indexes 0, 1 and 2.
  vcl::TBitmap tile(kTile, kTile);
  // Bricks: every other row of bricks is offset by half a brick.
  PaintTile(tile, [](int x, int y) {
    // Mortar runs along rows 0 and 12. For y in 1..11 the vertical joint is at x = 0, and for y in
    // 13..23 at x = 12, which gives the half-brick offset.
    const bool joint = y % 12 == 0 || (y < 12 ? x == 0 : x == 12);
    return joint ? vcl::RGB(246, 240, 230) : vcl::RGB(230, 196, 178);
  });
  list->Add(&tile, nullptr);
  PaintTile(tile, [](int x, int y) {
    // 12-pixel squares: (x / 12 + y / 12) is even for the top-left and bottom-right quarters, so
    // those get the lighter colour.
    return (x / 12 + y / 12) % 2 == 0 ? vcl::RGB(226, 236, 250) : vcl::RGB(196, 212, 240);
  });
  list->Add(&tile, nullptr);
  PaintTile(tile, [](int x, int y) {
    // Diagonal bands 6 pixels wide. For example, x = 3, y = 4 gives 7 / 6 = 1, which is odd, so
    // that pixel gets the darker green.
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
  // The page's own background component, streamed from its form file; it receives the tile list
  // created just after.
  back = dynamic_cast<zkt::TZKTBack*>(FindComponent(u"back"));
  tiles = MakeTilePictures(this);
  if (back != nullptr) back->SetImageList(tiles);
  panoshow::TShowcase showcase(*this);
  // The showcase thumbnails share the same tile list as the live component.
  ShowBackLooks(showcase, tiles);
}

void TfrmTZKTBack::pictureChange(vcl::TObject*, int index) {
  // Indexes outside the list are ignored, so only 0..2 change the picture.
  if (index >= 0 && index < tiles->Count()) back->SetImageIndex(index);
}

void TfrmTZKTBack::modeChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTPaintMode kModes[] = {zkt::pcControl, zkt::pcOwnerDraw, zkt::pcNone};
  // Index 0 lets the component paint, 1 calls the page's backPaint, 2 paints nothing; other
  // indexes are ignored.
  if (index >= 0 && index < 3) back->SetPaintMode(kModes[index]);
}

void TfrmTZKTBack::enabledChange(vcl::TObject*) {
  back->SetEnabled(Ticked(*this, u"enabled"));
}

void TfrmTZKTBack::backPaint(vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& dest) {
  BackBands(canvas, dest);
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
  // The thumbnails are built before the null check, so they appear even when no fill component is
  // found.
  panoshow::TShowcase showcase(*this);
  ShowFormFillLooks(showcase, tiles);
  if (fill == nullptr) return;
  fill->SetImageList(tiles);
  // Applies the first colour choice, so the live fill starts with the same colours and picture as
  // choice 0.
  coloursChange(nullptr, 0);
}

void TfrmTZKTFormFill::fillChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTFillStyle kStyles[] = {zkt::sfGradient, zkt::sfBrush, zkt::sfBitmapList,
                                                   zkt::sfNone};
  // Choice order: gradient, brush, tiled picture from the list, none.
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
  // The brush takes the gradient's start colour, so switching to the brush style keeps the same
  // base tone.
  object.Brush()->SetColor(kChoices[index].from);
  // Each colour choice also picks its tile: choice 0 bricks, 1 checks, 2 stripes.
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
