// Shows the calculator for people to look at: its pad in the three key styles it is made for,
// each part-way through a calculation, the last with a display look of its own; the classic
// look on top, the platform's theme on the keys below. Keys in the combo style take the
// integrated face, which shows their captions; the long factorial shows whole in a smaller size.
//   calculator_keys_gallery [output.png]

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_embedded_object.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"

using namespace zkt;

namespace {

constexpr int kCaptionHeight = 18, kGap = 10, kWidth = 126, kHeight = 216;

const struct {
  const char* caption;
  TZKTUserButtonStyle style;
  const char16_t* keys;
} kStyles[] = {{"ubsWin40", ubsWin40, u"12.5*4+"},
               {"ubsCombo", ubsCombo, u"1754!"},
               {"ubsExplorer", ubsExplorer, u"2^10="}};

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, bool themed) {
  const int width = std::size(kStyles) * (kWidth + kGap) + kGap;
  vcl::TForm* form = gallery::ShowHostForm(width, kCaptionHeight + kHeight + kGap, vcl::clBtnFace);
  int x = kGap;
  TZKTCalculator* calculator = nullptr;
  for (const auto& style : kStyles) {
    calculator = new TZKTCalculator(form);
    calculator->SetParent(form);
    calculator->SetLeft(x);
    calculator->SetTop(kCaptionHeight);
    calculator->SetButtonStyle(style.style);
    calculator->SetCtlXP(themed);
    for (const char16_t* key = style.keys; *key; ++key) calculator->DoKey(*key);
    x += kWidth + kGap;
  }
  // The last one with a display look of its own: a raised frame, bold white text on navy.
  TZKTEmbeddedObject display;
  display.SetColor(vcl::clNavy);
  display.Font()->SetColor(vcl::clWhite);
  display.Font()->SetStyle({vcl::fsBold});
  display.Bevel()->SetMode(bmStandard);
  calculator->SetDisplaySettings(&display);
  // Themed keys give up their opaque face on their first paint and ask for another.
  vcl::Application->ProcessMessages();
  auto picture = gallery::CaptureAndFree(session, form);
  x = kGap;
  for (const auto& style : kStyles) {
    gallery::Label(*picture->Canvas(), x, 2, style.caption);
    x += kWidth + kGap;
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "calculator_keys_gallery.png";
  vcl::THeadlessSession session({800, 700});
  TZKTApplicationScope application;
  const gallery::TLooks looks =
      gallery::RenderBothLooks([&](bool themed) { return Render(session, themed); });
  const int width = std::size(kStyles) * (kWidth + kGap) + kGap;
  gallery::WritePng(gallery::LooksSheet(looks, width, kCaptionHeight + kHeight + kGap, false).get(),
                    output);
  return 0;
}
