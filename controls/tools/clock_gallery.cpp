// Shows the clock for people to look at: the four face styles in each colour scheme that sets
// colours, all at 10:08:42 on a patterned form so the transparent schemes show the form through,
// and a row with the digits under the face, the second circle, digits only and a disabled clock.
//   clock_gallery [output.png]

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_clock.h"
#include "controls/zkt_date_time.h"
#include "controls/zkt_led.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "platform/graphics/pen.h"

using namespace zkt;
using enum TZKTClockStyle;

namespace {

constexpr TZKTClockStyle kStyles[] = {csSimple, csWin95, csVista, csWindows7};
constexpr TZKTColorScheme kSchemes[] = {csDefaultScheme, csBlue, csMetallic, csBlack};
constexpr int kSide = 130;

TZKTClock* Clock(vcl::TForm* form, int x, int y, vcl::TDateTime time) {
  auto* clock = new TZKTClock(form);
  clock->SetParent(form);
  clock->SetBounds(x, y, kSide, kSide);
  clock->FixedTime()->SetDateTimeValue(time);
  clock->SetOptions({coShowAnalog, co24Hour, coFixed});
  return clock;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "clock_gallery.png";
  vcl::THeadlessSession session({1400, 1000});
  TZKTApplicationScope application;
  vcl::TForm* form =
      gallery::ShowHostForm(4 * (kSide + 10) + 10, 5 * (kSide + 10) + 10, vcl::RGB(200, 215, 190));
  const vcl::TDateTime time = vcl::EncodeDate(2026, 12, 13) + vcl::EncodeTime(10, 8, 42, 0);
  // One row per scheme, one column per style.
  for (int s = 0; s < 4; ++s)
    for (int st = 0; st < 4; ++st) {
      TZKTClock* clock = Clock(form, 10 + st * (kSide + 10), 10 + s * (kSide + 10), time);
      clock->SetStyle(kStyles[st]);
      clock->SetColorScheme(kSchemes[s]);
    }
  const int y = 10 + 4 * (kSide + 10);
  TZKTClock* digits = Clock(form, 10, y, time);
  digits->SetOptions({coShowAnalog, coShowDigital, co24Hour, coFixed});
  digits->Digital()->SetHorzsize(4);
  digits->Digital()->SetVertsize(4);
  digits->Digital()->SetThickness(1);
  digits->Bevel()->SetStyleOuter(bvRaised);
  TZKTClock* circle = Clock(form, 20 + kSide, y, time);
  circle->SetStyle(csVista);
  circle->SetOptions({coShowAnalog, co24Hour, coFixed, coShowSecCircle});
  circle->SecondCircle()->SetWidth(3);
  circle->SecondCircle()->SetColor(vcl::clRed);
  TZKTClock* only = Clock(form, 30 + 2 * kSide, y + kSide - 40, time);
  only->SetOptions({coShowDigital, co24Hour, coFixed});
  only->Digital()->SetHorzsize(6);
  only->SetDigitalOnly(true);
  only->Bevel()->SetStyleOuter(bvLowered);
  TZKTClock* off = Clock(form, 40 + 3 * kSide, y, time);
  off->SetOptions({coShowAnalog, coShowDigital, co24Hour, coFixed});
  off->Digital()->SetHorzsize(4);
  off->Digital()->SetVertsize(4);
  off->Digital()->SetThickness(1);
  off->SetEnabled(false);

  const auto picture = gallery::CaptureAndFree(session, form);
  gallery::WritePng(picture.get(), output);
  return 0;
}
