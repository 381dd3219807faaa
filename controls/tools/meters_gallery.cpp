// Shows the progress meters and the LED display for people to look at: every progress style in
// every direction (the themed bar with the themes on), the percentage and the caption written
// across bars, fill meters, and the LED character table enabled and disabled.
//   meters_gallery [output.png]

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_led.h"
#include "controls/zkt_progress.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"

using namespace zkt;

namespace {

constexpr TZKTProgressStyle kStyles[] = {pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw, pgXPBar};
constexpr TZKTMeterDirection kDirections[] = {mdHorizontal, mdHorizontalReverse, mdVertical,
                                              mdVerticalReverse};

void Meter(TZKTBaseMeter* m, vcl::TForm* form, const vcl::TRect& r, TZKTMeterDirection d,
           int percent) {
  m->SetParent(form);
  m->SetBoundsRect(r);
  m->SetDirection(d);
  m->SetPosition(percent);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "meters_gallery.png";
  vcl::THeadlessSession session({1400, 1000});
  TZKTApplicationScope application;
  // The themed look is on, so the chosen themed bars draw the theme's chunks.
  vcl::ThemeServices().SetEnabled(true);
  vcl::TForm* form = gallery::ShowHostForm(1000, 720, vcl::clBtnFace);

  // One row per style; two horizontal and two vertical meters each, at 0 to 100 percent.
  for (int s = 0; s < 5; ++s)
    for (int d = 0; d < 4; ++d) {
      auto* p = new TZKTProgress(form);
      p->SmallBar()->SetAutoSize(false);
      p->SetStyle(kStyles[s]);
      p->SetBarColor(vcl::RGB(40, 90, 180));
      p->SmallBar()->SetBarColor(vcl::RGB(30, 130, 60));
      if (kStyles[s] == pgSmallBarColor)
        p->OnGetColor = [](vcl::TObject*, uint8_t nr, vcl::TColor& color) {
          color = vcl::RGB(60 + nr * 19, 200 - nr * 14, 40);
        };
      if (kStyles[s] == pgOwnerDraw)
        p->OnPaint = [](vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& dest,
                        const vcl::TRect& notDest, const vcl::TRect&) {
          canvas.Brush()->SetStyle(vcl::bsDiagCross);
          canvas.Brush()->SetColor(vcl::clMaroon);
          canvas.FillRect(dest);
          canvas.Brush()->SetStyle(vcl::bsSolid);
          canvas.Brush()->SetColor(vcl::clCream);
          canvas.FillRect(notDest);
        };
      if (kStyles[s] == pgBar) {
        p->SetBar3D(lsRaised);
        p->SetOptionsText(toPercent);
      }
      const int y = 10 + s * 110;
      const vcl::TRect r = d < 2 ? vcl::Bounds(10, y + d * 40, 220, 24)
                                 : vcl::Bounds(250 + (d - 2) * 40, y, 24, 100);
      Meter(p, form, r, kDirections[d], 20 + d * 20 + s * 3);
    }
  // The themed bar and chunks in both orientations, with the themes on.
  for (int d = 0; d < 4; ++d) {
    auto* p = new TZKTProgress(form);
    p->SetThemeMode(ttmNative);
    p->SetStyle(pgXPBar);
    const vcl::TRect r = d < 2 ? vcl::Bounds(10, 560 + d * 40, 220, 22)
                               : vcl::Bounds(250 + (d - 2) * 40, 560, 22, 100);
    Meter(p, form, r, kDirections[d], 35 + d * 15);
  }
  // Texts across bars: the caption in two colours, left and right, and in the font colour.
  for (int i = 0; i < 4; ++i) {
    auto* p = new TZKTProgress(form);
    p->SetStyle(i < 2 ? pgBar : pgSmallBar);
    p->SmallBar()->SetAutoSize(false);
    p->SetOptionsText(i == 0 ? toCaption : toPercent);
    p->SetCaption(u"Copying files");
    p->SetAlignment(i == 1 ? vcl::taLeftJustify : i == 2 ? vcl::taRightJustify : vcl::taCenter);
    p->SetUseFontColor(i == 3);
    p->Font()->SetStyle({vcl::fsBold});
    Meter(p, form, vcl::Bounds(350, 10 + i * 34, 260, 26), mdHorizontal, 30 + i * 15);
  }
  // Fill meters: a gradient, a hatched brush and a vertical solid fill.
  for (int i = 0; i < 3; ++i) {
    auto* f = new TZKTProgressFill(form);
    f->SetOptionsText(toPercent);
    f->SetBar3D(i == 0 ? lsLowered : lsNone);
    f->FillObject()->SetStyle(i == 0 ? sfGradient : sfBrush);
    f->FillObject()->Gradient()->SetColor(vcl::clNavy);
    f->FillObject()->Gradient()->SetEndColor(vcl::clAqua);
    f->FillObject()->Brush()->SetColor(i == 1 ? vcl::clGreen : vcl::clPurple);
    if (i == 1) f->FillObject()->Brush()->SetStyle(vcl::bsBDiagonal);
    if (i < 2)
      Meter(f, form, vcl::Bounds(350, 160 + i * 34, 260, 26), mdHorizontal, 45 + i * 20);
    else
      Meter(f, form, vcl::Bounds(630, 10, 30, 190), mdVerticalReverse, 70);
  }

  // The LED character table, enabled and disabled, and two integer labels.
  const char16_t* const kTable = u"\"'()*+-./0123456789:=<>\rABCDEFGHIJKLMNOPQRSTUVWXYZ\r[\\]_ ?";
  for (int i = 0; i < 2; ++i) {
    auto* led = new TZKTLEDLabel(form);
    led->SetParent(form);
    led->Bevel()->SetStyleOuter(bvLowered);
    led->LED()->SetHorzsize(7);
    led->LED()->SetVertsize(6);
    led->SetAutoSize(true);
    led->SetCaption(kTable);
    led->SetLeft(350);
    led->SetTop(260 + i * 120);
    led->SetEnabled(i == 0);
  }
  for (int i = 0; i < 2; ++i) {
    auto* led = new TZKTLEDLabel(form);
    led->SetParent(form);
    led->SetStyle(lsInteger);
    led->SetDigits(4);
    led->SetValue(i == 0 ? 42 : -7);
    led->SetColor(i == 0 ? vcl::clBlack : vcl::RGB(30, 10, 0));
    led->LED()->SetActiveColor(i == 0 ? vcl::clLime : vcl::RGB(255, 160, 0));
    led->LED()->SetInActiveColor(i == 0 ? vcl::TColor(0x008000) : vcl::RGB(90, 50, 0));
    led->SetAutoSize(true);
    led->SetLeft(350 + i * 160);
    led->SetTop(510);
  }

  const auto picture = gallery::CaptureAndFree(session, form);
  gallery::WritePng(picture.get(), output);
  return 0;
}
