// Shows shapes and the buttons built on pictures for people to look at: every shape plain,
// bevelled inset and offset with solid and traced shadows, teeth on each side, shape buttons
// in every state of both styles, a button panel, and 3D-effect and multimedia buttons in
// their states.
//   shape_gallery [output.png]

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_3d_effect_button.h"
#include "controls/zkt_button_panel.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_shape_button.h"
#include "controls/zkt_shape_control.h"
#include "core/zkt_application.h"
#include "core/zkt_image_list.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

using namespace zkt;

namespace {

// Column i of each row of buttons shows `kStates[i]`.
constexpr TZKTButtonState kStates[] = {bsUp, bsMouseOver, bsDown, bsOptionSet, bsDisabledUp};

// A disabled state comes from disabling the button, and a set option comes from a group index plus
// a press. Every other state is set directly. Adding 100 to the unique tag gives each button a
// group of its own, for example tag 4 gives group 104, so pressing one button releases no other.
void ShowState(TZKTBaseGraphicButton* b, TZKTButtonState state) {
  if (state == bsDisabledUp) {
    b->SetEnabled(false);
  } else if (state == bsOptionSet) {
    b->SetGroupIndex(b->Tag() + 100);
    b->SetPressed(true);
  } else {
    b->SetState(state);
  }
}

// A w x h picture: a disc of colour on white, its bottom-left pixel white.
std::unique_ptr<vcl::TBitmap> Disc(int w, int h, vcl::TColor color, vcl::TColor ring) {
  // The ring is drawn 3 pixels wide inside a 2-pixel inset, so the corners stay white.
  auto b = std::make_unique<vcl::TBitmap>(w, h);
  vcl::TCanvas& c = *b->Canvas();
  c.Brush()->SetColor(vcl::clWhite);
  c.FillRect(vcl::Rect(0, 0, w, h));
  c.Pen()->SetColor(ring);
  c.Pen()->SetWidth(3);
  c.Brush()->SetColor(color);
  c.Ellipse(2, 2, w - 2, h - 2);
  return b;
}

// Uses the same ellipse as `Disc`, in black on white, so a mask matches the discs drawn at the
// same size.
std::unique_ptr<vcl::TBitmap> Mask(int w, int h) {
  auto b = std::make_unique<vcl::TBitmap>(w, h);
  vcl::TCanvas& c = *b->Canvas();
  c.Brush()->SetColor(vcl::clWhite);
  c.FillRect(vcl::Rect(0, 0, w, h));
  c.Pen()->SetColor(vcl::clBlack);
  c.Brush()->SetColor(vcl::clBlack);
  c.Ellipse(2, 2, w - 2, h - 2);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "shape_gallery.png";
  vcl::THeadlessSession session({1600, 1200});
  TZKTApplicationScope application;
  vcl::TForm* form = gallery::ShowHostForm(1000, 760, vcl::clBtnFace);

  // Every shape: plain with a solid shadow, inset with a traced shadow, offset, square.
  for (int s = stEllipse; s <= stStar; ++s)
    for (int row = 0; row < 4; ++row) {
      auto* shape = new TZKTShapeControl(form);
      shape->SetParent(form);
      // The shape type's value picks the column, 88 pixels apart, and the row, 72 pixels apart.
      shape->SetBounds(8 + s * 88, 8 + row * 72, 80, 64);
      shape->SetShape(static_cast<TZKTShapeType>(s));
      shape->Brush()->SetColor(row == 3 ? vcl::clAqua : vcl::RGB(250, 220, 120));
      // Row 0 has a solid shadow and a thin bevel, row 1 a traced shadow with an inset bevel, row
      // 2 no shadow with an offset bevel, and row 3 a square gradient fill.
      shape->Shadow()->SetDepth(row == 2 ? 0 : 5);
      shape->Shadow()->SetStyle(row == 1 ? hssTracing : row == 2 ? hssNone : hssSolid);
      shape->Bevel()->SetWidth(row == 0 ? 1 : 3);
      shape->Bevel()->SetStyle(row == 1 ? sbInset : row == 2 ? sbOffset : sbNormal);
      shape->SetSquare(row == 3);
      if (row == 3) {
        shape->SetMode(scmShapeFill);
        shape->ShapeFill()->SetStyle(sfGradient);
        shape->ShapeFill()->Gradient()->SetColor(vcl::clNavy);
        shape->ShapeFill()->Gradient()->SetEndColor(vcl::clAqua);
      }
    }
  // Teeth on each side.
  for (int d = tdRight; d <= tdUp; ++d) {
    auto* teeth = new TZKTShapeControl(form);
    teeth->SetParent(form);
    // Each direction value picks its own 110-pixel column in the row at y = 300.
    teeth->SetBounds(8 + d * 110, 300, 100, 70);
    teeth->SetMode(scmTeethFast);
    teeth->Teeth()->SetDirection(static_cast<TZKTDirection>(d));
    teeth->Teeth()->SetCount(6);
    teeth->Teeth()->SetWidth(8);
    teeth->Teeth()->SetHeight(8);
    teeth->Shadow()->SetDepth(4);
    teeth->Brush()->SetColor(vcl::RGB(200, 230, 200));
    teeth->Bevel()->SetWidth(1);
    teeth->Caption()->SetCaption(u"Teeth");
  }
  auto* grid = new TZKTRepeatedShape(form);
  grid->SetParent(form);
  grid->SetBounds(460, 300, 120, 70);
  grid->SetShape(stStar);
  grid->Shadow()->SetDepth(2);
  grid->Brush()->SetColor(vcl::clYellow);
  grid->Bevel()->SetWidth(1);

  // Shape buttons in every state of both styles.
  int tag = 0;
  for (int style = 0; style < 2; ++style)
    for (int i = 0; i < 5; ++i) {
      auto* b = new TZKTShapeButton(form);
      b->SetParent(form);
      b->SetTag(++tag);
      // Five 80-pixel columns per style, with the second style moved 410 pixels to the right. The
      // running `tag` gives all buttons in the gallery different tags.
      b->SetBounds(8 + i * 80 + style * 410, 390, 72, 56);
      b->Shape()->SetShape(style == 0 ? stEllipse : stRoundRect);
      b->Shape()->Shadow()->SetDepth(5);
      b->SetStyle(style == 0 ? sbsShadow : sbs3D);
      b->Colors()->SetUp(vcl::RGB(160, 200, 250));
      b->Colors()->SetMouseOver(vcl::RGB(200, 230, 255));
      b->Colors()->SetDown(vcl::RGB(90, 140, 220));
      b->Colors()->SetOptionSet(vcl::RGB(250, 200, 120));
      b->Colors()->SetDisabled(vcl::clSilver);
      b->SetCaption(u"Go");
      ShowState(b, kStates[i]);
    }

  // A button panel of seven buttons in two rows.
  auto* panel = new TZKTButtonPanel(form);
  panel->SetParent(form);
  // At 140 pixels wide the panel fits five 28-pixel buttons per row, so the seven buttons wrap
  // into rows of five and two.
  panel->SetBounds(8, 460, 5 * 28, 40);
  panel->SetButtonWidth(28);
  panel->SetButtonHeight(24);
  for (int i = 0; i < 7; ++i)
    panel->Buttons()->Items(panel->AddButton())->SetCaption(vcl::IntToStr(i + 1));

  // 3D-effect buttons and multimedia buttons in their states.
  const auto up = Disc(56, 56, vcl::RGB(90, 180, 90), vcl::RGB(20, 90, 20));
  const auto down = Disc(56, 56, vcl::RGB(40, 120, 40), vcl::RGB(10, 60, 10));
  const auto dis = Disc(56, 56, vcl::clSilver, vcl::clGray);
  const auto mask = Mask(56, 56);
  // The list is owned by the form. The item has no owner and is held by the list once added.
  auto* list = new TZKTImageList(form);
  auto* item = new TZKTImageListItem(nullptr);
  list->Add(item);
  item->SetWidth(56);
  item->SetHeight(56);
  for (const vcl::TColor c :
       {vcl::RGB(230, 120, 60), vcl::RGB(250, 170, 90), vcl::RGB(170, 70, 30)}) {
    const auto face = Disc(56, 56, c, vcl::RGB(120, 40, 10));
    item->Add(face.get(), nullptr);
  }
  for (int i = 0; i < 5; ++i) {
    auto* b = new TZKT3DEffectButton(form);
    b->SetParent(form);
    b->SetTag(++tag);
    b->SetBounds(200 + i * 64, 460, 56, 56);
    // The same mask is passed for all three pictures.
    b->Set3DPics(*up, *down, *dis, *mask, *mask, *mask);
    b->SetCaption(u"3D");
    ShowState(b, kStates[i]);
    auto* m = new TZKTMMButton(form);
    m->SetParent(form);
    m->SetTag(++tag);
    m->SetBounds(200 + i * 64, 530, 56, 56);
    m->SetButtonFaceImageList(list);
    m->SetButtonFaceIndex(bsUp, 0);
    m->SetButtonFaceIndex(bsMouseOver, 1u << 16);
    m->SetButtonFaceIndex(bsDown, 2u << 16);
    m->Synchronize(true);
    m->SetCaption(u"MM");
    ShowState(m, kStates[i]);
  }
  const auto picture = gallery::CaptureAndFree(session, form);
  gallery::WritePng(picture.get(), output);
  return 0;
}
