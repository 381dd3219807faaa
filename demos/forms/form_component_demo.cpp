/*
 * Runs a demo page for the form component. The page opens a separate sample window carrying one
 * such component, and the page's choices change that window's border, background, icon,
 * stay-on-top setting and size limits. A showcase of three small graphic controls draws windows in
 * fixed looks. Each look has its own fill object, set through the same SetBackground that the
 * background choice uses. The sample window and its component are made on the first open, and
 * every handler checks demo first.
 */
#include "demos/forms/form_component_demo.h"

#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/forms/title_bar_demos.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/graphic_control.h"
#include "system/zkt_form.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterFormComponentDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTForm::StaticClassInfo()});
}

namespace {

// borderChange looks the chosen index up here, so the order follows the page's border choices.
constexpr vcl::TFormBorderStyle kBorders[] = {vcl::bsSizeable, vcl::bsDialog, vcl::bsToolWindow,
                                              vcl::bsSingle};
// The values 0, 1 and 2 double as the background choice's indexes, which backgroundChange passes
// straight to SetBackground.
enum TBackground { kFormColour, kGradient, kTiles };

// A small picture of our own: a sun over a hill, 16 x 16.
void DrawIcon(vcl::TBitmap& icon) {
  icon.SetSize(16, 16);
  vcl::TCanvas& canvas = *icon.Canvas();
  canvas.Brush()->SetColor(vcl::TColor(0x00F0D8A0));
  canvas.FillRect(vcl::TRect{0, 0, 16, 16});
  canvas.Pen()->SetColor(vcl::TColor(0x0000A0F0));
  canvas.Brush()->SetColor(vcl::TColor(0x0000C8FF));
  canvas.Ellipse(8, 1, 15, 8);
  canvas.Pen()->SetColor(vcl::TColor(0x00308030));
  canvas.Brush()->SetColor(vcl::TColor(0x0040A040));
  // The hill circle runs from -6 to 22 across and 9 to 26 down, so only its top arc falls inside
  // the 16 x 16 icon.
  canvas.Ellipse(-6, 9, 22, 26);
}

// Bricks of our own, 16 x 8, for tiling.
void DrawTile(vcl::TBitmap& tile) {
  tile.SetSize(16, 8);
  vcl::TCanvas& canvas = *tile.Canvas();
  canvas.Brush()->SetColor(vcl::TColor(0x00D8E4F0));
  canvas.FillRect(vcl::TRect{0, 0, 16, 8});
  canvas.Pen()->SetColor(vcl::TColor(0x00B0C0D0));
  // Mortar lines run along rows 3 and 7, with joints at x = 4 in the top course and x = 12 in the
  // bottom one, so tiled rows of bricks are offset by half a brick.
  canvas.MoveTo(0, 7);
  canvas.LineTo(16, 7);
  canvas.MoveTo(0, 3);
  canvas.LineTo(16, 3);
  canvas.MoveTo(4, 0);
  canvas.LineTo(4, 3);
  canvas.MoveTo(12, 4);
  canvas.LineTo(12, 7);
}

void SetBackground(zkt::TZKTFillObject& fill, int background) {
  switch (background) {
    case kGradient:
      fill.Gradient()->SetColor(vcl::TColor(0x00F8E8D0));
      fill.Gradient()->SetEndColor(vcl::TColor(0x00C08850));
      fill.Gradient()->SetColorCount(64);
      fill.Gradient()->SetStyle(zkt::gstVertical);
      // The style is switched only after the colours, count and direction are in place.
      fill.SetStyle(zkt::sfGradient);
      break;
    case kTiles: {
      vcl::TBitmap tile;
      DrawTile(tile);
      fill.SetBitmap(&tile);
      fill.SetStyle(zkt::sfBitmap);
      break;
    }
    default:
      // Covers kFormColour and any other index: no fill is painted.
      fill.SetStyle(zkt::sfNone);
  }
}

// A window drawn small in one of the looks, for the showcase.
class TFormLook : public vcl::TGraphicControl {
 public:
  TFormLook(vcl::TComponent* owner, const vcl::String& caption, bool thinCaption, int background)
      : vcl::TGraphicControl(owner), caption_(caption), thin_(thinCaption) {
    SetBackground(fill_, background);
  }

 protected:
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    const vcl::TRect all{0, 0, Width(), Height()};
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clBtnFace);
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.Rectangle(all.Left, all.Top, all.Right, all.Bottom);
    // Tool-window looks get a 12-pixel caption bar, the others 18.
    const int bar = thin_ ? 12 : 18;
    canvas.Brush()->SetColor(vcl::TColor(0x00A06030));
    canvas.FillRect(vcl::TRect{3, 3, Width() - 3, 3 + bar});
    // The client area starts one pixel below the bar and keeps a 3-pixel frame on the other sides.
    const vcl::TRect client{3, 4 + bar, Width() - 3, Height() - 3};
    canvas.Brush()->SetColor(vcl::TColor(0x00F8F0E8));
    canvas.FillRect(client);
    fill_.FillCanvas(canvas, client, vcl::TColor(0x00F8F0E8));
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Font()->SetColor(vcl::clWhite);
    // Centres the caption in the bar: with bar 18 and text height 14, y = 3 + (18 - 14) / 2 = 5.
    canvas.TextOut(8, 3 + (bar - canvas.TextHeight(caption_)) / 2, caption_);
  }

 private:
  vcl::String caption_;
  bool thin_;
  zkt::TZKTFillObject fill_;
};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTForm, vcl::TForm)
VCL_PUBLISH(TfrmTZKTForm, p) {
  using F = TfrmTZKTForm;
  p.Method(u"openClick", &F::openClick);
  p.Method(u"borderChange", &F::borderChange);
  p.Method(u"backgroundChange", &F::backgroundChange);
  p.Method(u"iconChange", &F::iconChange);
  p.Method(u"topChange", &F::topChange);
  p.Method(u"limitsChange", &F::limitsChange);
}

void TfrmTZKTForm::Loaded() {
  vcl::TForm::Loaded();
  // At design time neither the showcase looks nor the sample window are made.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  if (auto* showcase = Find<vcl::TWinControl>(*this, u"showcase")) {
    const struct {
      const char16_t* caption;
      bool thin;
      int background;
    } looks[] = {{u"Sizeable, plain", false, kFormColour},
                 {u"Dialog with a gradient", false, kGradient},
                 {u"Tool window on tiles", true, kTiles}};
    for (int i = 0; i < 3; ++i) {
      auto* look = new TFormLook(this, looks[i].caption, looks[i].thin, looks[i].background);
      look->SetParent(showcase);
      // Looks are 220 wide at 232-pixel steps, placed at x = 14, 246 and 478.
      look->SetBounds(14 + i * 232, 12, 220, 136);
    }
  }
  OpenSample();
}

void TfrmTZKTForm::OpenSample() {
  // Made only on the first call: the window is owned by this page and the component by the window.
  // Later calls only show the existing window again.
  if (sample == nullptr) {
    sample = new TfrmTitleBarSample(this);
    demo = new zkt::TZKTForm(sample);
    demo->SetCaption(u"Sample window set by one component");
    demo->Loaded();
  }
  sample->Show();
}

void TfrmTZKTForm::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTForm::borderChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetBorderStyle(Pick(kBorders, index));
}

void TfrmTZKTForm::backgroundChange(vcl::TObject*, int index) {
  if (demo != nullptr) SetBackground(*demo->FillObject(), index);
}

void TfrmTZKTForm::iconChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  vcl::TBitmap icon;
  if (CheckedBox(sender)) DrawIcon(icon);
  // When the box is unticked the bitmap stays empty and is still passed to SetIcon.
  demo->SetIcon(&icon);
}

void TfrmTZKTForm::topChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetStayOnTop(CheckedBox(sender));
}

void TfrmTZKTForm::limitsChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  const bool on = CheckedBox(sender);
  // Ticked sets 240..520 by 160..360; unticked sets all four limits to 0.
  demo->SetMinWidth(on ? 240 : 0);
  demo->SetMinHeight(on ? 160 : 0);
  demo->SetMaxWidth(on ? 520 : 0);
  demo->SetMaxHeight(on ? 360 : 0);
}
