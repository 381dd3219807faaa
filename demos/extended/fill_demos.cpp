/*
 * Three demo forms for the fill panel, the fill control and the picture control. Each form's
 * Loaded finds the control named "demo", stores it in the form's demo field and then builds a
 * showcase of looks on the same form. The published handlers take the index chosen on the page and
 * turn it into a style, a colour pair or a picture for that control. Each handler ignores an index
 * outside its table, so a cleared choice (-1) changes nothing. The handlers use demo, so they rely
 * on Loaded having run first.
 */
#include "demos/extended/fill_demos.h"

#include "controls/zkt_fill_control.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_panel_fill.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/extended/extended_showcases.h"
#include "platform/base/published.h"

// Registers each handler under the name the page uses to bind it.
VCL_IMPLEMENT_CLASS(TfrmTZKTPanelFill, vcl::TForm)
VCL_PUBLISH(TfrmTZKTPanelFill, p) {
  p.Method(u"gradientChange", &TfrmTZKTPanelFill::gradientChange);
  p.Method(u"coloursChange", &TfrmTZKTPanelFill::coloursChange);
}

void TfrmTZKTPanelFill::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTPanelFill*>(FindComponent(u"demo"));
  panoshow::TShowcase showcase(*this);
  panoshow::ShowPanelFillLooks(showcase);
}

// Picks one of five gradient styles by position: for example, index 2 gives gstElliptic. Any index
// outside 0 to 4 is ignored.
void TfrmTZKTPanelFill::gradientChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTGradientStyle kStyles[] = {zkt::gstHorizontal, zkt::gstVertical,
                                                       zkt::gstElliptic, zkt::gstSquare,
                                                       zkt::gstTopLeftDiagonal};
  if (index >= 0 && index < 5) demo->FillObject()->Gradient()->SetStyle(kStyles[index]);
}

void TfrmTZKTPanelFill::coloursChange(vcl::TObject*, int index) {
  // Each row holds the start colour and then the end colour of one pair. Index 1 applies the
  // second row to both ends of the gradient.
  static constexpr vcl::TColor kPairs[][2] = {{vcl::TColor(0x00703010), vcl::TColor(0x00E0A060)},
                                              {vcl::TColor(0x00004000), vcl::TColor(0x0080FFC0)},
                                              {vcl::TColor(0x00000080), vcl::TColor(0x0000C0FF)}};
  if (index < 0 || index >= 3) return;
  demo->FillObject()->Gradient()->SetColor(kPairs[index][0]);
  demo->FillObject()->Gradient()->SetEndColor(kPairs[index][1]);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTFill, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFill, p) {
  p.Method(u"fillChange", &TfrmTZKTFill::fillChange);
  p.Method(u"gradientChange", &TfrmTZKTFill::gradientChange);
}

void TfrmTZKTFill::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTFill*>(FindComponent(u"demo"));
  panoshow::TShowcase showcase(*this);
  panoshow::ShowFillLooks(showcase);
}

void TfrmTZKTFill::fillChange(vcl::TObject*, int index) {
  // Index 0 turns the fill off, 1 gives a brush fill and 2 a gradient.
  static constexpr zkt::TZKTFillStyle kStyles[] = {zkt::sfNone, zkt::sfBrush, zkt::sfGradient};
  if (index >= 0 && index < 3) demo->FillObject()->SetStyle(kStyles[index]);
}

void TfrmTZKTFill::gradientChange(vcl::TObject*, int index) {
  // The index is cast straight to the enum, so the page's list must follow the enum's order from
  // value 0 up to gstTopRightDiagonal. Both ends of that range are accepted.
  if (index >= 0 && index <= zkt::gstTopRightDiagonal)
    demo->FillObject()->Gradient()->SetStyle(static_cast<zkt::TZKTGradientStyle>(index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTLImage, vcl::TForm)
VCL_PUBLISH(TfrmTZKTLImage, p) {
  p.Method(u"styleChange", &TfrmTZKTLImage::styleChange);
  p.Method(u"pictureChange", &TfrmTZKTLImage::pictureChange);
}

void TfrmTZKTLImage::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTLImage*>(FindComponent(u"demo"));
  // The live picture shows the same pictures of our own as the showcase.
  demo->SetImageList(panoshow::MakeLandscapeList(this));
  // Starts on the first picture of the list, the sunrise.
  demo->SetImageIndex(0);
  panoshow::TShowcase showcase(*this);
  panoshow::ShowLImageLooks(showcase);
}

void TfrmTZKTLImage::styleChange(vcl::TObject*, int index) {
  // Index 0 centres the picture, 1 stretches it and 2 tiles it.
  static constexpr zkt::TZKTBitmapStyle kStyles[] = {zkt::sbCenter, zkt::sbStretch, zkt::sbTile};
  if (index >= 0 && index < 3) demo->SetStyle(kStyles[index]);
}

void TfrmTZKTLImage::pictureChange(vcl::TObject*, int index) {
  // The list holds three pictures, so only indexes 0 to 2 are passed on.
  if (index >= 0 && index < 3) demo->SetImageIndex(index);
}
