// Shows the calendar for people to look at: weeks as rows and as columns, captions before,
// after and on both sides, grid pens of width 1 and 2, marked weekdays, special dates in
// their own style, a read-only calendar and one without grid; then every preset look with each
// of its colour schemes; then every header element, pictures in the header, arrows beside the
// text and the simple scheme in the themed look's colours.
//   calendar_gallery [output.png]
#include <cstdio>
#include <string>

#include "controls/zkt_calendar.h"
#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

TZKTCalendar* Calendar(vcl::TForm* form, const vcl::TRect& r) {
  auto* c = new TZKTCalendar(form);
  c->SetParent(form);
  c->SetBoundsRect(r);
  c->SetDate(vcl::EncodeDate(2015, 1, 20));
  return c;
}

void Brush(TZKTCalendarCell* cell, vcl::TColor color) {
  cell->FillObject()->SetStyle(sfBrush);
  cell->FillObject()->Brush()->SetColor(color);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "calendar_gallery.png";
  vcl::THeadlessSession session({1000, 1170});
  TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  form->SetBoundsRect(vcl::Bounds(0, 0, 960, 1150));
  form->Show();

  // The defaults.
  Calendar(form, vcl::Bounds(10, 10, 224, 200));
  // Monday first, both caption lines, Saturday and Sunday marked, pen width 2.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(244, 10, 224, 200));
    c->SetStartDay(2);
    c->SetDayCaptions(dpBoth);
    c->SetMarkedDay(1);
    c->SetMarkedDay2(7);
    Brush(c->MarkedCellStyle(), vcl::RGB(255, 220, 220));
    Brush(c->Marked2CellStyle(), vcl::RGB(220, 230, 255));
    c->GridPen()->SetWidth(2);
    c->GridPen()->SetColor(vcl::clGray);
  }
  // Weeks as columns, captions after the days, long day names.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(478, 10, 224, 200));
    c->SetDayDirection(ddTopBottom);
    c->SetDayCaptions(dpSecond);
    c->Header()->SetElements({heMonthName, heYear});
  }
  // Special dates: December's holidays in January's leading cells, a birthday in bold.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(712, 10, 224, 200));
    c->SpecialDates()->AddGroup();
    c->SpecialDates()->AddGroup();
    c->AddSpecialDate(0, vcl::EncodeDate(2014, 12, 31), u"New Year's Eve");
    c->AddSpecialDate(0, vcl::EncodeDate(2015, 1, 1), u"New Year");
    Brush(c->SpecialDates()->Group(0)->Style(), vcl::RGB(255, 240, 180));
    c->AddSpecialDate(1, vcl::EncodeDate(2015, 1, 13), u"Anna");
    c->SpecialDates()->Group(1)->Style()->Font()->SetStyle({vcl::fsBold});
    c->SpecialDates()->Group(1)->Style()->Font()->SetColor(vcl::clMaroon);
  }
  // Without grid, fitted week lines, a mask around the day; read-only and disabled.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(10, 230, 224, 200));
    c->SetShowGrid(false);
    c->SetFixedDimens(false);
    c->CellStyle()->SetMask(u"(d)");
    c->SetDayCaptions(dpNone);
  }
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(244, 230, 224, 200));
    c->SetReadOnly(true);
    c->SetEnabled(false);
  }
  // February 2015 starts on a Sunday: no leading days, two lines of March.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(478, 230, 224, 200));
    c->SetDate(vcl::EncodeDate(2015, 2, 14));
    c->Header()->SetElements({});
  }

  // Every header button: "<<", "<", "Today" at the left, ">" and ">>" at the right.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(712, 230, 224, 200));
    c->Header()->SetElements({heMonthName, heMonthBtns, heYearBtns, heTodayBtn});
    c->Header()->SetMinHeight(22);
  }
  // The presets: the simple look, the XP look in its five schemes, the Vista look in black and
  // in its basic scheme.
  struct Look {
    TZKTCalendarStyle Style;
    TZKTColorScheme Scheme;
  };
  const Look looks[] = {{clsSimple, csDefaultScheme}, {clsWinXP, csBlue},
                        {clsWinXP, csMetallic},       {clsWinXP, csHomestead},
                        {clsWinXP, csBlack},          {clsWinXP, csVistaBasic},
                        {clsVista, csBlack},          {clsVista, csVistaBasic}};
  for (int i = 0; i < 8; ++i) {
    TZKTCalendar* c =
        Calendar(form, vcl::Bounds(10 + (i % 4) * 234, 460 + (i / 4) * 230, 224, 200));
    c->SetStyle(looks[i].Style);
    c->SetColorScheme(looks[i].Scheme);
    c->SetMarkedDay(1);
  }

  // Every header element, the lists at both ends.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(10, 920, 224, 200));
    c->Header()->SetElements(
        {heMonthName, heMonthBtns, heYear, heYearBtns, heMonthCombo, heYearCombo, heTodayBtn});
    c->Header()->YearCombo()->SetAlignment(vcl::taRightJustify);
    c->Header()->SetMinHeight(22);
  }
  // Pictures of our own in the header: a red and a green dot for the month arrows, a blue
  // square for the year list, each placed by its caption alignment.
  auto* pictures = new vcl::TCustomImageList(form);
  pictures->SetSize(8, 8);
  for (const vcl::TColor colour : {vcl::clRed, vcl::clGreen, vcl::clBlue}) {
    vcl::TBitmap picture(8, 8);
    vcl::TCanvas& canvas = *picture.Canvas();
    canvas.Brush()->SetColor(vcl::clFuchsia);
    canvas.FillRect(vcl::Rect(0, 0, 8, 8));
    canvas.Brush()->SetColor(colour);
    canvas.Pen()->SetColor(colour);
    if (colour == vcl::clBlue)
      canvas.FillRect(vcl::Rect(1, 1, 7, 7));
    else
      canvas.Ellipse(0, 0, 8, 8);
    pictures->AddMasked(&picture, vcl::clFuchsia);
  }
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(244, 920, 224, 200));
    c->SetImageList(pictures);
    TZKTCalendarHeader& h = *c->Header();
    h.SetElements({heMonthName, heMonthBtns, heYearCombo});
    h.SetMinHeight(22);
    h.SetButtonWidth(22);
    h.MonthDn()->SetImageIndex(0);
    h.MonthDn()->SetCaptionAlignment(agCenterLeft);
    h.MonthUp()->SetImageIndex(1);
    h.MonthUp()->SetCaptionAlignment(agCenterRight);
    h.YearCombo()->SetImageIndex(2);
  }
  // The Vista look with the arrows beside the text.
  {
    TZKTCalendar* c = Calendar(form, vcl::Bounds(478, 920, 224, 200));
    c->SetStyle(clsVista);
    c->Header()->SetElements({heMonthName, heMonthBtns, heYearBtns});
    c->Header()->SetButtonsToText(true);
  }
  // The simple scheme taken while the themed look was on: its panel and text colours.
  {
    vcl::ThemeServices().SetEnabled(true);
    TZKTCalendar* c = Calendar(form, vcl::Bounds(712, 920, 224, 200));
    c->SetStyle(clsVista);
    c->SetStyle(clsSimple);
    c->Header()->SetElements({heMonthName, heMonthBtns});
    vcl::ThemeServices().SetEnabled(false);
  }

  vcl::Application->ProcessMessages();
  const auto picture = session.Backend().CaptureWindow(form->Handle());
  vcl::TPngImage png;
  png.Assign(picture.get());
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
