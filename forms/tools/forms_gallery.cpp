// Pictures of the form components for people to look at:
//   forms_gallery [output-folder]
// writes forms_back.png (transparent panels over a tiled form background),
// forms_display.png (a form display hosting a form in its centre), forms_caption_buttons.png
// (caption buttons in every state), forms_styler.png (styled title bars),
// forms_shapes.png (every outline with borders and shadows) and forms_shadow.png (a form with
// its shadow on the desktop, holding a shaped panel and a shaped button).
#include <cstdio>
#include <exception>
#include <string>

#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_region.h"
#include "forms/zkt_back.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_control_shape.h"
#include "forms/zkt_form_display.h"
#include "forms/zkt_form_fill.h"
#include "forms/zkt_form_shadow.h"
#include "forms/zkt_form_styler.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/screen.h"

using namespace zkt;

namespace {

// A 24 x 24 tile of sand-coloured bricks with mortar joints, offset every other row.
void DrawBrickTile(vcl::TBitmap& tile) {
  tile.SetSize(24, 24);
  vcl::TCanvas& c = *tile.Canvas();
  c.Brush()->SetColor(vcl::RGB(214, 178, 120));
  c.FillRect({0, 0, 24, 24});
  c.Pen()->SetColor(vcl::RGB(150, 118, 80));
  // Mortar runs along the top of each 12-pixel course; since the tile repeats every 24 pixels,
  // these two lines give every joint between courses.
  for (int y : {0, 12}) {
    c.MoveTo(0, y);
    c.LineTo(24, y);
  }
  // Each course has one vertical joint, at x 0 in the upper course and x 12 in the lower, which
  // shifts the lower bricks by half a 24-pixel brick.
  for (const auto& [x, top] : {std::pair{0, 0}, std::pair{12, 12}}) {
    c.MoveTo(x, top);
    c.LineTo(x, top + 12);
  }
  // A lighter line one pixel below each mortar line, from x 1 to 23, lights the top edge of each
  // course of bricks.
  c.Pen()->SetColor(vcl::RGB(236, 206, 156));
  c.MoveTo(1, 1);
  c.LineTo(23, 1);
  c.MoveTo(1, 13);
  c.LineTo(23, 13);
}

// The panel is both owned and parented by parent. The outer bevel is 2 pixels wide and every panel
// gets the same blue, so the opaque ones stand out against the tiles.
TZKTSimplePanel* AddPanel(vcl::TWinControl* parent, const vcl::TRect& bounds, TZKTBevelStyle outer,
                          TZKTBevelStyle inner, bool transparent) {
  auto* panel = new TZKTSimplePanel(parent);
  panel->SetParent(parent);
  panel->SetBoundsRect(bounds);
  panel->Bevel()->SetStyleOuter(outer);
  panel->Bevel()->SetStyleInner(inner);
  panel->Bevel()->SetWidthOuter(2);
  panel->SetColor(vcl::RGB(70, 90, 140));
  panel->SetTransparent(transparent);
  return panel;
}

// CreateForm writes the new form into the pointer passed to it. The border is fixed size unless a
// caller changes it afterwards, as the caption-button and styler pictures do.
vcl::TForm* NewForm(const vcl::String& caption, const vcl::TRect& bounds) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetCaption(caption);
  form->SetBorderStyle(vcl::bsSingle);
  form->SetBoundsRect(bounds);
  return form;
}

// The image list is sized to the 24 x 24 tile so the brick picture fills one entry, which TZKTBack
// tiles over the form's client once hooked.
void WriteBackPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* form = NewForm(u"Transparent panels over a tiled background", {40, 40, 420, 300});
  auto* tiles = new vcl::TCustomImageList(form);
  tiles->SetSize(24, 24);
  vcl::TBitmap tile;
  DrawBrickTile(tile);
  // The tile is added without a mask bitmap.
  tiles->Add(&tile, nullptr);
  auto* back = new TZKTBack(form);
  back->SetImageList(tiles);
  back->HookWindow();

  // The top row has a raised and a lowered transparent panel beside an opaque one. Below them a
  // transparent panel holds one transparent and one opaque panel, so the tiles must show through
  // two levels.
  AddPanel(form, vcl::Rect(16, 16, 120, 96), bvRaised, bvNone, true);
  AddPanel(form, vcl::Rect(136, 16, 240, 96), bvLowered, bvNone, true);
  AddPanel(form, vcl::Rect(256, 16, 360, 96), bvRaised, bvNone, false);  // opaque, for contrast
  TZKTSimplePanel* outer = AddPanel(form, vcl::Rect(16, 112, 360, 220), bvRaised, bvLowered, true);
  AddPanel(outer, vcl::Rect(20, 16, 150, 86), bvLowered, bvNone, true);
  AddPanel(outer, vcl::Rect(180, 16, 320, 86), bvRaised, bvNone, false);

  // The form is shown and the message queue run so that it is painted before the headless backend
  // writes its window to a PNG.
  form->Show();
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(folder + "forms_back.png"));
}

// The 340 x 200 display has a grey-blue colour and centres what it hosts. The hosted 200 x 120
// form gets a vertical gradient from pale yellow to orange and two panels, one of them transparent
// over the gradient.
void WriteDisplayPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* host = NewForm(u"A form display hosting a form", {60, 60, 440, 320});
  auto* display = new TZKTFormDisplay(host);
  display->SetParent(host);
  display->SetBounds(12, 12, 340, 200);
  display->SetColor(vcl::RGB(120, 130, 150));
  display->SetPosition(fdpCenter);

  vcl::TForm* hosted = nullptr;
  vcl::Application->CreateForm(hosted);
  hosted->SetBounds(0, 0, 200, 120);
  auto* fill = new TZKTFormFill(hosted);
  fill->FillObject()->Gradient()->SetColor(vcl::RGB(250, 240, 200));
  fill->FillObject()->Gradient()->SetEndColor(vcl::RGB(200, 120, 40));
  fill->FillObject()->Gradient()->SetStyle(gstVertical);
  fill->FillObject()->SetStyle(sfGradient);
  fill->HookWindow();
  AddPanel(hosted, vcl::Rect(20, 20, 180, 60), bvLowered, bvNone, true);
  AddPanel(hosted, vcl::Rect(20, 72, 180, 104), bvRaised, bvNone, false);

  host->Show();
  // The hosted form is added only after the host is shown.
  display->AddForm(hosted, true);
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(host->Handle(), vcl::Utf8ToString(folder + "forms_display.png"));
}

// There are six buttons, one per look. "Hover" is set up like "Flat" and differs only because the
// mouse is moved over it below, and "Off" is disabled.
void WriteCaptionButtonsPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* form = NewForm(u"Caption buttons", {100, 100, 560, 180});
  form->SetBorderStyle(vcl::bsSizeable);
  auto* buttons = new TZKTCaptionButtons(form);
  struct Look {
    const char16_t* caption;
    bool flat, transparent, pressed, enabled;
  } looks[] = {{u"Raised", false, false, false, true}, {u"Down", false, false, true, true},
               {u"Flat", true, false, false, true},    {u"Hover", true, false, false, true},
               {u"Clear", true, true, false, true},    {u"Off", false, false, false, false}};
  for (const Look& look : looks) {
    TZKTCaptionButton* b = buttons->Buttons()->Add();
    b->SetCaption(look.caption);
    b->SetAutoSize(true);
    // Each button keeps 3 pixels from its neighbour, and auto size fits its width to its caption.
    b->SetDistance(3);
    b->SetFlat(look.flat);
    b->SetTransparent(look.transparent);
    b->SetPressed(look.pressed);
    b->SetEnabled(look.enabled);
  }
  buttons->HookWindow();
  form->Show();
  vcl::Application->ProcessMessages();
  // The buttons are laid out by hand so that Items(3), the "Hover" button, has a current rectangle
  // before the mouse is placed on it.
  buttons->LayoutButtons();
  const vcl::TRect hover = buttons->Buttons()->Items(3)->DisplayRect();
  // The rectangle is relative to the form's top left corner, so the form's position is added to
  // get the screen point at its centre.
  session.Input().MouseMove(form->Left() + (hover.Left + hover.Right) / 2,
                            form->Top() + (hover.Top + hover.Bottom) / 2);
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(),
                                   vcl::Utf8ToString(folder + "forms_caption_buttons.png"));
  delete form;
}

// Each mode gets its own sizeable 400 x 70 form over a borderless white host, stacked 80 pixels
// apart, and is written to its own file: top / 80 numbers them forms_styler_0.png to
// forms_styler_2.png.
void WriteStylerPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* host = NewForm(u"", {0, 0, 10, 10});
  host->SetBorderStyle(vcl::bsNone);
  host->SetBounds(20, 20, 420, 250);
  host->SetColor(vcl::clWhite);
  host->Show();
  struct Mode {
    const char16_t* caption;
    uint16_t colours;
    vcl::TAlignment alignment;
    bool ownFont;
  } modes[] = {{u"Ramp of 64 colours", 64, vcl::taLeftJustify, false},
               {u"Two colours, centred", 2, vcl::taCenter, false},
               {u"Own font and colour", 16, vcl::taRightJustify, true}};
  int top = 0;
  for (const Mode& mode : modes) {
    vcl::TForm* form = NewForm(mode.caption, {0, 0, 10, 10});
    form->SetBorderStyle(vcl::bsSizeable);
    form->SetBounds(30, 30 + top, 400, 70);
    auto* styler = new TZKTFormStyler(form);
    styler->SetHideGradient(false);
    styler->SetColors(mode.colours);
    styler->SetAlignment(mode.alignment);
    // The third mode drops the default font from the options and adds the font colour, so the
    // title is drawn in yellow bold italic; the options are read, changed and written back as a
    // whole.
    if (mode.ownFont) {
      TZKTFormStyleOptions options = styler->Options();
      options >> fsUseDefaultFont;
      options << fsUseFontColor;
      styler->Font()->SetStyle({vcl::fsBold, vcl::fsItalic});
      styler->Font()->SetColor(vcl::clYellow);
      styler->Font()->SetHeight(-13);
      styler->SetOptions(options);
    }
    styler->HookWindow();
    form->Show();
    vcl::Application->ProcessMessages();
    session.Backend().WriteWindowPng(
        form->Handle(),
        vcl::Utf8ToString(folder + "forms_styler_" + std::to_string(top / 80) + ".png"));
    top += 80;
  }
  delete host;
}

// Every outline of the pack in a grid, each with a border and some with a shadow.
class TShapeSheet : public vcl::TCustomControl {
 public:
  using vcl::TCustomControl::TCustomControl;

 protected:
  // Each shape gets a 120 x 90 cell in a grid of 6 columns, spaced 130 pixels across and 110 down:
  // s 7 falls in column 1, row 1, so its cell starts at (140, 120).
  void Paint() override {
    vcl::TCanvas& c = *Canvas();
    c.Brush()->SetColor(vcl::RGB(236, 240, 246));
    c.FillRect(ClientRect());
    const TZKTRegionBorderStyle borders[] = {rbRaised,       rbLowered,   rbSingle,
                                             rbSingleRaised, rbRaisedpsb, rbLoweredpsb};
    const vcl::TRegion stored = vcl::TRegion::CreatePolygon(
        std::vector<vcl::TPoint>{{10, 5}, {100, 20}, {60, 70}, {5, 60}}, vcl::ALTERNATE);
    // The loop walks the shape enumeration from rsRect to rsPointList as consecutive ints.
    for (int s = rsRect; s <= rsPointList; ++s) {
      const int col = s % 6, row = s / 6;
      const vcl::TRect cell = vcl::Bounds(10 + col * 130, 10 + row * 110, 120, 90);
      TZKTBorderRegion region;
      region.SetShape(static_cast<TZKTRegionShape>(s));
      // The position cycles through 8 values and the border style through the 6 in borders. For
      // the shadow, s % 3 of 0 leaves it as built, 1 makes it solid and 2 tracing.
      region.SetExtPos(static_cast<TZKTExtPos>(s % 8));
      region.Border()->SetStyle(borders[s % 6]);
      region.Border()->SetSingleColor(vcl::RGB(40, 40, 90));
      if (s % 3 != 0) region.Shadow()->SetStyle(s % 3 == 1 ? hssSolid : hssTracing);
      region.Shadow()->SetDepth(5);
      // Every shape is given the same four-point polygon, both as its user region and as its mask
      // data.
      region.SetUserRgn(stored);
      region.Mask()->GetRegionData(stored);
      // The region is built in cell coordinates from (0, 0); a shape that yields no region leaves
      // its cell unpainted.
      region.CreateRegion(vcl::TRect{0, 0, cell.Width(), cell.Height()});
      if (!region.CurrentRegion()) continue;
      // Each cell is drawn on its own bitmap: the half round's upper half, above its
      // rectangle, stays out of the cell above.
      vcl::TBitmap picture(cell.Width(), cell.Height());
      vcl::TCanvas& pc = *picture.Canvas();
      pc.Brush()->SetColor(vcl::RGB(236, 240, 246));
      pc.FillRect(vcl::TRect{0, 0, cell.Width(), cell.Height()});
      pc.Brush()->SetColor(vcl::RGB(255, 250, 225));
      // The region is filled pale first, then the border and shadow are painted over it.
      pc.FillRegion(*region.CurrentRegion());
      region.PaintRegionShape(pc, vcl::TRect{0, 0, cell.Width(), cell.Height()});
      pc.Font()->SetHeight(-10);
      pc.Brush()->SetStyle(vcl::bsClear);
      // The label is the shape's enum name; a value without a name gets an empty string.
      const vcl::String* name = EnumInfoOf(static_cast<TZKTRegionShape*>(nullptr)).NameOf(s);
      pc.TextOut(2, cell.Height() - 12, name != nullptr ? *name : vcl::String());
      c.Draw(cell.Left, cell.Top, picture);
    }
  }
};

// A borderless 800 x 350 form is covered by one TShapeSheet, and its window is written once
// painted.
void WriteShapesPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* form = NewForm(u"Outlines", {0, 0, 10, 10});
  form->SetBorderStyle(vcl::bsNone);
  form->SetBounds(10, 10, 800, 350);
  auto* sheet = new TShapeSheet(form);
  sheet->SetParent(form);
  sheet->SetBounds(0, 0, 800, 350);
  form->Show();
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(folder + "forms_shapes.png"));
  delete form;
}

// The panels are shaped by separate components bound with SetControl: the first panel to an
// ellipse with a 2-pixel dark border, the orange one to a star.
void WriteShadowPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* form = NewForm(u"A form with its shadow", {520, 360, 840, 560});
  form->SetColor(vcl::RGB(255, 250, 225));
  auto* panel = AddPanel(form, vcl::Bounds(16, 16, 140, 100), bvNone, bvNone, false);
  auto* panelShape = new TZKTPanelShape(form);
  panelShape->Shape()->SetShape(stEllipse);
  panelShape->SetBorderWidth(2);
  panelShape->SetBorderColor(vcl::RGB(20, 30, 80));
  panelShape->SetControl(panel);
  auto* star = AddPanel(form, vcl::Bounds(170, 10, 130, 120), bvNone, bvNone, false);
  star->SetColor(vcl::RGB(220, 150, 40));
  auto* starShape = new TZKTWndButtonShape(form);
  starShape->Shape()->SetShape(stStar);
  starShape->SetControl(star);
  // The shadow is 12 pixels wide, with softness 10 and opacity 50, and is hooked only after the
  // form is shown.
  auto* shadow = new TZKTFormShadow(form);
  shadow->SetShadowSize(12);
  shadow->SetSoftness(10);
  shadow->SetOpacity(50);
  form->Show();
  shadow->HookWindow();
  // Three rounds of messages let the form, its shaped controls and its shadow paint before the
  // capture.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  // The whole screen is written, so the shadow around the form is captured with it.
  session.Backend().WriteScreenPng(vcl::Utf8ToString(folder + "forms_shadow.png"));
  delete form;
}

}  // namespace

int main(int argc, char** argv) {
  // The folder defaults to the current directory, and a slash is added unless one is there: "out"
  // becomes "out/" and the default becomes "./".
  std::string folder = argc > 1 ? argv[1] : ".";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  try {
    // One headless session serves every picture. Any std::exception from building or writing them
    // ends the run with its message and exit code 1.
    vcl::THeadlessSession session;
    WriteBackPicture(session, folder);
    WriteDisplayPicture(session, folder);
    WriteCaptionButtonsPicture(session, folder);
    WriteStylerPicture(session, folder);
    WriteShapesPicture(session, folder);
    WriteShadowPicture(session, folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "forms_gallery: %s\n", e.what());
    return 1;
  }
  std::printf("wrote %sforms_back.png and %sforms_display.png\n", folder.c_str(), folder.c_str());
  return 0;
}
