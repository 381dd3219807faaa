// Shows the image and fill panels for people to look at: the control center's top panel and
// header strip, nested image panels, fill panels in every fill style with rotated and 3D
// captions, the background effect passed on or not, fill controls and the picture control in
// every style, all over a tiled form background.
//   panels_gallery [output.png]

#include <cstdio>
#include <memory>
#include <string>

#include "controls/tests/bitmap_background.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_panel_caption.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_image_list.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"
#include "tools/catalog_gen/pictures.h"

using namespace zkt;

namespace {

// `kWidth` is the form's width and the width of the top panel and header. `kCell` and `kGap` set
// the grid: a column is 100 pixels wide with 8 pixels before it.
constexpr int kWidth = 900;
constexpr int kCell = 100;
constexpr int kGap = 8;

// Paints the form background as a checkerboard of 10-pixel squares. For example, (15, 3) gives 1 +
// 0 = 1, which is odd, so that pixel is the light colour; (25, 12) gives 2 + 1 = 3, also light.
vcl::TColor TileColor(int x, int y) {
  return ((x / 10) + (y / 10)) % 2 == 0 ? vcl::RGB(60, 120, 90) : vcl::RGB(220, 210, 160);
}

// The x position of a column is 8 + column * 108. Column 7 starts at 764 and ends at 864, inside
// the 900-pixel form, so eight cells fit in a row.
vcl::TRect CellAt(int top, int column, int height) {
  return vcl::Bounds(kGap + column * (kCell + kGap), top, kCell, height);
}

// The control's owner and its parent are the same control, so deleting the form frees every
// control made here, nested ones included.
template <typename T>
T* Add(vcl::TWinControl* parent, const vcl::TRect& bounds) {
  auto* control = new T(parent);
  control->SetParent(parent);
  control->SetBoundsRect(bounds);
  return control;
}

// A picture of our own for image panels: a 24 x 24 tile of diagonal stripes with a dot.
std::unique_ptr<vcl::TBitmap> StripeTile() {
  auto tile = std::make_unique<vcl::TBitmap>(24, 24);
  // Each pixel takes a colour by which 6-pixel-wide diagonal band x + y falls in. For example, (3,
  // 2) gives 5 / 6 = 0, which is even, so it is red; (4, 3) gives 7 / 6 = 1, so it is cream.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      tile->Canvas()->SetPixel(
          x, y, ((x + y) / 6) % 2 == 0 ? vcl::RGB(200, 80, 60) : vcl::RGB(245, 225, 200));
  tile->Canvas()->Brush()->SetColor(vcl::RGB(40, 40, 120));
  tile->Canvas()->Pen()->SetColor(vcl::RGB(40, 40, 120));
  tile->Canvas()->Ellipse(8, 8, 16, 16);
  return tile;
}

// The list is sized to the picture and holds just that one picture, at index 0, with no mask.
std::unique_ptr<vcl::TCustomImageList> ListOf(const vcl::TBitmap& picture) {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(picture.Width(), picture.Height());
  list->Add(&picture, nullptr);
  return list;
}

// The height is negated, so `height` is the character height in pixels rather than the cell
// height.
void CaptionFont(vcl::TFont& font, int height, vcl::TColor color) {
  font.SetName(u"Arial");
  font.SetHeight(-height);
  font.SetColor(color);
  font.SetStyle({vcl::fsBold});
}

// These lists are owned here, not by any control. They are made before the form and outlive it,
// which is why `main` deletes the form first.
struct Lists {
  std::unique_ptr<vcl::TCustomImageList> top;
  std::unique_ptr<vcl::TCustomImageList> stripes;
  std::unique_ptr<TZKTImageList> icons;
};

// The control center's top panel (height 57, $F2F2F2, edge bevel on top and bottom, the top
// panel picture) and under it a header strip with the picture control showing an icon.
int AddControlCenterTop(vcl::TForm* form, Lists& lists, int top) {
  auto* panel = Add<TZKTBackPanel>(form, vcl::Bounds(0, top, kWidth, 57));
  panel->SetColor(0xF2F2F2);
  panel->Bevel()->SetMode(bmEdge);
  panel->Bevel()->SetBorderSides({fsTop, fsBottom});
  panel->SetImageList(lists.top.get());

  // The header sits directly under the 57-pixel top panel, with no gap.
  auto* header = Add<TZKTPanelFill>(form, vcl::Bounds(0, top + 57, kWidth, 28));
  TZKTGradient& gradient = *header->FillObject()->Gradient();
  gradient.SetColor(vcl::clGray);
  gradient.SetEndColor(vcl::clSilver);
  gradient.SetColorCount(64);
  gradient.SetStyle(gstHorizontal);
  header->FillObject()->SetStyle(sfGradient);
  header->SetCaption(u"TZKTPanelFill");
  CaptionFont(*header->Font(), 15, vcl::clWhite);
  // The icon sits in the header's last 28 pixels, from x = 872, and it is a child of the header
  // rather than of the form.
  auto* minipic = Add<TZKTLImage>(header, vcl::Bounds(kWidth - 28, 0, 28, 28));
  minipic->SetImageList(lists.icons.get());
  minipic->SetStyle(sbStretch);
  minipic->SetForceTransparent(true);
  // Each section returns the top of the next one. Here 0 + 57 + 28 + 8 gives 93.
  return top + 57 + 28 + kGap;
}

int AddNestedBackPanels(vcl::TForm* form, Lists& lists, int top) {
  // At 2 * 100 + 8 = 208 pixels wide, the outer panel covers columns 0 and 1 exactly, so the panel
  // at column 2 lines up with the grid.
  auto* outer = Add<TZKTBackPanel>(form, vcl::Bounds(kGap, top, 2 * kCell + kGap, 90));
  outer->SetImageList(lists.stripes.get());
  outer->Bevel()->SetStyleOuter(bvRaised);
  outer->Bevel()->SetWidthOuter(2);
  // The inner panel and the fill panel inside it are both transparent, so the outer panel's
  // stripes show through both.
  auto* inner = Add<TZKTBackPanel>(outer, vcl::Bounds(30, 15, 120, 60));
  inner->SetTransparent(true);
  inner->Bevel()->SetStyleOuter(bvLowered);
  auto* innermost = Add<TZKTPanelFill>(inner, vcl::Bounds(17, 13, 80, 34));
  innermost->SetTransparent(true);
  innermost->Bevel()->SetStyleOuter(bvRaised);
  innermost->SetCaption(u"nested");
  CaptionFont(*innermost->Font(), 13, vcl::clNavy);

  // A transparent image panel straight on the form shows the form's background.
  auto* onForm = Add<TZKTBackPanel>(form, CellAt(top, 2, 90));
  onForm->SetTransparent(true);
  onForm->Bevel()->SetStyleOuter(bvLowered);
  onForm->Bevel()->SetWidthOuter(2);
  // An image index the list does not hold: colour and bevel.
  auto* missing = Add<TZKTBackPanel>(form, CellAt(top, 3, 90));
  missing->SetImageList(lists.stripes.get());
  // The stripes list was made by `ListOf` and holds one picture, so index 4 is out of range.
  missing->SetImageIndex(4);
  missing->SetColor(vcl::RGB(250, 240, 180));
  missing->Bevel()->SetStyleOuter(bvRaised);
  return top + 90 + kGap;
}

int AddFillStyles(vcl::TForm* form, Lists& lists, const vcl::TBitmap& tile, int top) {
  struct Style {
    TZKTFillStyle fill;
    const char16_t* caption;
    TZKTThreeDStyle effect;
    int angle;
  };
  // There is one row of eight cells, one per entry. The effect and the angle drive the caption's
  // font effect.
  const Style styles[] = {
      {sfNone, u"sfNone", tdNone, 0},
      {sfBrushBitmap, u"Brush bmp", tdRaised, 0},
      {sfBrush, u"sfBrush", tdSunken, 90},
      {sfBitmap, u"sfBitmap", tdShadow, 0},
      {sfBitmapList, u"List", tdOutline, 45},
      {sfGradient, u"Gradient", tdExtrude, 0},
      {sfGradient, u"Rotated", tdRaisedShadow, 270},
      {sfPng, u"sfPng", tdPColorRaised, 0},
  };
  vcl::TPngImage png;
  png.Assign(&tile);
  int column = 0;
  for (const Style& s : styles) {
    auto* panel = Add<TZKTPanelFill>(form, CellAt(top, column++, 90));
    TZKTFillObject& fill = *panel->FillObject();
    fill.Brush()->SetColor(vcl::RGB(120, 160, 220));
    fill.Brush()->SetStyle(vcl::bsDiagCross);
    // Every fill is given a brush, a bitmap, a PNG and a gradient, so only `SetStyle` decides
    // which of them is drawn.
    fill.SetBitmap(&tile);
    fill.SetPng(&png);
    fill.SetTileMode(tmStretch);
    fill.Gradient()->SetColor(vcl::RGB(250, 200, 60));
    fill.Gradient()->SetEndColor(vcl::RGB(160, 40, 40));
    // `column` has already been incremented by the `Add` call above. The first panel therefore
    // sees 1 and gets a vertical gradient, the second sees 2 and gets an elliptic one, and so on
    // alternately.
    fill.Gradient()->SetStyle(column % 2 == 0 ? gstElliptic : gstVertical);
    fill.SetStyle(s.fill);
    // Only the list style draws from an image list, and that list is the stripes list.
    if (s.fill == sfBitmapList) panel->SetImageList(lists.stripes.get());
    panel->Bevel()->SetStyleOuter(bvRaised);
    panel->Bevel()->SetStyleInner(bvLowered);
    panel->SetCaption(s.caption);
    CaptionFont(*panel->Font(), 14, vcl::clWhite);
    panel->FontFX()->SetStyle(s.effect);
    panel->FontFX()->SetShadowDepth(2);
    panel->FontFX()->SetShadowColor(vcl::clBlack);
    panel->FontFX()->SetAngle(static_cast<TZKTAngle>(s.angle));
  }
  return top + 90 + kGap;
}

// The same grey effect with the buffer passing it on to a transparent child, and without.
int AddPassedOnEffect(vcl::TForm* form, int top) {
  // Two 208-pixel panels sit side by side at x = 8 and x = 224 (8 + 216). Only their `BackFXPass`
  // setting and caption differ.
  for (int column = 0; column < 2; ++column) {
    auto* panel = Add<TZKTPanelFill>(
        form, vcl::Bounds(kGap + column * (2 * kCell + 2 * kGap), top, 2 * kCell + kGap, 80));
    panel->SetTransparent(true);
    panel->BackFX()->SetGrayScale(true);
    panel->BackFX()->SetBrightness(60);
    panel->SetBackFXPass(column == 1);
    panel->Bevel()->SetStyleOuter(bvLowered);
    panel->SetAlignment(agTopCenter);
    panel->SetCaption(column == 1 ? u"BackFXPass on" : u"BackFXPass off");
    CaptionFont(*panel->Font(), 13, vcl::clBlack);
    // The transparent child sits under the top-centred caption. Whether it shows the grey effect
    // is what tells the two panels apart.
    auto* child = Add<TZKTSimplePanel>(panel, vcl::Bounds(50, 25, 110, 45));
    child->SetTransparent(true);
    child->Bevel()->SetStyleOuter(bvRaised);
  }
  return top + 80 + kGap;
}

int AddFillControls(vcl::TForm* form, int top) {
  // Three fill controls fill columns 0 to 2 of a 60-pixel row. Their captions, fonts and effects
  // are reached through `Caption()` rather than through the control itself.
  auto* plain = Add<TZKTFill>(form, CellAt(top, 0, 60));
  plain->FillObject()->SetStyle(sfNone);
  plain->Caption()->SetCaption(u"sfNone");
  CaptionFont(*plain->Caption()->Font(), 16, vcl::clMaroon);
  plain->Caption()->FontFX()->SetStyle(tdRaised);

  auto* gradient = Add<TZKTFill>(form, CellAt(top, 1, 60));
  gradient->FillObject()->Gradient()->SetColor(vcl::clNavy);
  gradient->FillObject()->Gradient()->SetEndColor(vcl::clAqua);
  gradient->FillObject()->SetStyle(sfGradient);
  gradient->Bevel()->SetStyleOuter(bvRaised);
  gradient->Caption()->SetCaption(u"two lines of caption");
  gradient->Caption()->SetMultiLine(true);
  CaptionFont(*gradient->Caption()->Font(), 13, vcl::clWhite);

  auto* hatched = Add<TZKTFill>(form, CellAt(top, 2, 60));
  hatched->FillObject()->Brush()->SetStyle(vcl::bsBDiagonal);
  hatched->FillObject()->Brush()->SetColor(vcl::clPurple);
  hatched->FillObject()->SetStyle(sfBrush);
  hatched->Bevel()->SetStyleOuter(bvLowered);
  hatched->Caption()->SetCaption(u"90");
  CaptionFont(*hatched->Caption()->Font(), 16, vcl::clBlack);
  // The caption reads "90" and is also drawn turned by 90.
  hatched->Caption()->FontFX()->SetAngle(90);
  return top + 60 + kGap;
}

int AddImageStyles(vcl::TForm* form, Lists& lists, int top) {
  int column = 0;
  for (const TZKTBitmapStyle style : {sbNone, sbAutosize, sbCenter, sbStretch, sbTile,
                                      sbKeepAspRatio, sbKeepWidth, sbKeepHeight}) {
    // Each image is 90 pixels wide, narrower than the 100-pixel column, which leaves a 10-pixel
    // gap beside each image.
    auto* image = Add<TZKTLImage>(form, vcl::Bounds(kGap + column * (kCell + kGap), top, 90, 60));
    image->SetImageList(lists.icons.get());
    image->SetStyle(style);
    // The odd columns are transparent and columns 4 to 7 force transparency, so the eight styles
    // also show the four combinations of these two flags, two styles each.
    image->SetTransparent(column % 2 == 1);
    image->SetForceTransparent(column >= 4);
    image->SetParentColor(false);
    image->SetColor(vcl::clWhite);
    image->Bevel()->SetStyleOuter(bvLowered);
    ++column;
  }
  return top + 60 + kGap;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "panels_gallery.png";
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;

  // `global[5]` is the picture the top panel shows. `tile` feeds both the stripes list and the
  // fill styles.
  const auto global = catalog_gen::GlobalBitmaps();
  const auto tile = StripeTile();
  Lists lists{ListOf(*global[5]), ListOf(*tile), std::make_unique<TZKTImageList>(nullptr)};
  // The item is added to the list before it is sized and filled. Its one picture is a 28 x 28
  // icon.
  auto* item = new TZKTImageListItem(nullptr);
  lists.icons->Add(item);
  item->SetWidth(28);
  item->SetHeight(28);
  item->Add(catalog_gen::ComponentIcon("TZKTLImage", 1).get(), nullptr);

  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  form->SetBoundsRect(vcl::Bounds(0, 0, kWidth, 600));
  // The background object is owned by the form and asks `TileColor` for each pixel of the form's
  // full starting size.
  new testing::TBitmapBackground(form, form->Width(), form->Height(), TileColor);
  int top = AddControlCenterTop(form, lists, 0);
  top = AddNestedBackPanels(form, lists, top);
  top = AddFillStyles(form, lists, *tile, top);
  top = AddPassedOnEffect(form, top);
  top = AddFillControls(form, top);
  top = AddImageStyles(form, lists, top);
  // The form starts 600 pixels high and is then cut to the bottom of the last section.
  form->SetHeight(top);
  form->Show();
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(output));
  delete form;  // before the lists it shows
  std::printf("%s\n", output.c_str());
  return 0;
}
