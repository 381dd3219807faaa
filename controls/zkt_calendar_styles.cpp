// The calendar's preset looks and colour schemes.
#include <initializer_list>

#include "controls/zkt_calendar.h"
#include "core/zkt_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

namespace {

using vcl::TColor;

// Every preset uses this face, and the whole style set is replaced, so a plain preset font also
// drops any bold, italic or underline left from before.
void Tahoma(vcl::TFont* font, bool bold) {
  font->SetName(u"Tahoma");
  font->SetCharset(1);
  font->SetHeight(-11);
  font->SetStyle(bold ? vcl::TFontStyles{vcl::fsBold} : vcl::TFontStyles{});
}

// Also sets the 3D text effect; left at its default, it clears any effect an earlier preset gave
// the cell.
void CellText(TZKTCalendarCell* cell, bool bold, TZKTThreeDStyle effect = tdNone) {
  Tahoma(cell->Font(), bold);
  cell->Font3D()->SetStyle(effect);
}

// Mode bmStandard with lsNone.
void NoBevel(TZKTBevel* bevel) {
  bevel->SetMode(bmStandard);
  bevel->SetStandardStyle(lsNone);
}

// Switches the fill to a solid brush before colouring it, so an earlier gradient or empty fill
// stops showing.
void FillBrush(TZKTFillObject* fill, TColor color) {
  fill->SetStyle(sfBrush);
  fill->Brush()->SetColor(color);
}

// A two-colour gradient running from `from` to `to`, blended over 16 colours.
void FillGradient(TZKTFillObject* fill, TColor from, TColor to) {
  fill->SetStyle(sfGradient);
  fill->Gradient()->SetColorCount(16);
  fill->Gradient()->SetTwoColors(true);
  fill->Gradient()->SetColor(from);
  fill->Gradient()->SetEndColor(to);
}

// The themed look names no panel colour: a scroll track is a plain stretch of it.
TColor ThemedPanelColor() {
  // Draws a themed horizontal scroll track into a 4 by 4 bitmap and returns the pixel at (2, 2),
  // inside the drawn area.
  vcl::TBitmap probe(4, 4);
  vcl::ThemeServices().DrawElement(*probe.Canvas(), {vcl::TThemedPart::ScrollTrackHorz},
                                   vcl::Rect(0, 0, 4, 4));
  return probe.Canvas()->Pixel(2, 2);
}

// The themed status pane's text colour in the given state; the simple style uses Normal for its
// ink and Disabled for faded texts.
TColor ThemedTextColor(vcl::TThemedState state) {
  return vcl::ThemeServices().TextColor({vcl::TThemedPart::StatusPane, state});
}

void CellColors(TZKTCalendarCell* cell, TColor font, TColor brush) {
  cell->Font()->SetColor(font);
  FillBrush(cell->FillObject(), brush);
}

}  // namespace

// Applies a preset look to the header, the cell styles, the grid pen and the outer bevel, then
// resets the colour scheme to the style's own: csDefaultScheme for clsSimple, csBlue for clsWinXP,
// csVistaBasic for clsVista. Setting the same style again does nothing, so a scheme chosen
// afterwards survives; while loading, only the value is stored.
void TZKTCustomCalendar::SetStyle(TZKTCalendarStyle value) {
  if (style_ == value) return;
  style_ = value;
  if (ComponentState().Contains(vcl::csLoading)) return;
  // restyling_ stays raised while the styles change one by one; it is lowered before
  // SetColorScheme, which raises it again itself.
  restyling_ = true;
  TZKTCalendarHeader& header = *header_;
  TZKTCalendarCell* headerStyle = header.Style();
  Tahoma(header.ButtonFont(), false);
  // Only the simple look keeps the current button style; the other looks switch to
  // ubsOfficeTransp.
  header.SetButtonStyle(value == clsSimple ? header.ButtonStyle() : ubsOfficeTransp);
  switch (value) {
    case clsSimple:
      header.SetElements({heMonthName});
      header.ResetObjects();
      CellText(headerStyle, false);
      headerStyle->Bevel()->SetMode(bmCustom);
      break;
    // WinXP keeps the header objects and header font as they were and puts the month and year
    // combos at opposite sides.
    case clsWinXP:
      headerStyle->FillObject()->SetStyle(sfNone);
      header.SetElements({heMonthCombo, heYearCombo});
      header.MonthCombo()->SetAlignment(vcl::taLeftJustify);
      header.MonthCombo()->SetCaptionAlignment(agCenterLeft);
      header.YearCombo()->SetAlignment(vcl::taRightJustify);
      header.SetMinHeight(22);
      break;
    case clsVista:
      CellText(headerStyle, true);
      header.SetElements({heMonthName, heMonthBtns, heYear});
      header.ResetObjects();
      // Vista centres all three header objects.
      for (TZKTHeaderObject* o : {header.MonthCombo(), header.YearCombo(), header.Today()})
        o->SetAlignment(vcl::taCenter);
      header.SetMinHeight(22);
      break;
  }
  TZKTCalendarCell* day = CellStyle();
  TZKTCalendarCell* inactive = InactiveCellStyle();
  TZKTCalendarCell* caption = DayCaptionCellStyle();
  TZKTCalendarCell* selected = SelectedCellStyle();
  // Every look removes the calendar's own outer bevel.
  NoBevel(Bevel());
  if (value == clsSimple) {
    // Only the simple look draws grid lines.
    grid_pen_->SetStyle(vcl::psSolid);
    grid_pen_->SetWidth(1);
    CellText(day, false);
    NoBevel(day->Bevel());
    Tahoma(inactive->Font(), false);
    NoBevel(inactive->Bevel());
    Tahoma(caption->Font(), false);
    caption->Bevel()->SetMode(bmStandard);
    // In the simple look the day captions sit on raised bevels.
    caption->Bevel()->SetStandardStyle(lsRaisedspb);
    for (TZKTCalendarCell* marked : {MarkedCellStyle(), Marked2CellStyle()}) {
      Tahoma(marked->Font(), false);
      NoBevel(marked->Bevel());
    }
    CellText(selected, false);
    NoBevel(selected->Bevel());
  } else {
    // The other looks hide the grid.
    grid_pen_->SetStyle(vcl::psClear);
    grid_pen_->SetWidth(0);
    if (value == clsWinXP) {
      CellText(day, false);
      NoBevel(day->Bevel());
    } else {
      // Vista days get bold sunken text and shadow bevels inside and out.
      CellText(day, true, tdSunken);
      day->Bevel()->SetMode(bmCustom);
      day->Bevel()->SetStyleInner(bvShadow);
      day->Bevel()->SetStyleOuter(bvShadow);
    }
    CellText(inactive, false);
    NoBevel(inactive->Bevel());
    Tahoma(caption->Font(), true);
    // Both looks set the lowered outer style; WinXP then turns the bevel off, and Vista draws only
    // an etched bottom edge.
    caption->Bevel()->SetStyleOuter(bvLowered);
    if (value == clsWinXP) {
      NoBevel(caption->Bevel());
    } else {
      caption->Bevel()->SetMode(bmEdge);
      caption->Bevel()->SetEdgeStyle(etEtched);
      caption->Bevel()->SetBorderSides({fsBottom});
    }
    for (TZKTCalendarCell* marked : {MarkedCellStyle(), Marked2CellStyle()}) {
      Tahoma(marked->Font(), false);
      marked->Bevel()->SetMode(bmCustom);
    }
    // The selected day in both looks: bold shadowed text inside a lowered bevel with a one-pixel
    // border.
    CellText(selected, true, tdShadow);
    selected->Bevel()->SetMode(bmCustom);
    selected->Bevel()->SetStyleInner(bvLowered);
    selected->Bevel()->SetStyleOuter(bvNormal);
    selected->Bevel()->SetBorderWidth(1);
  }
  restyling_ = false;
  SetColorScheme(value == clsSimple ? csDefaultScheme : value == clsWinXP ? csBlue : csVistaBasic);
}

// Colours the calendar by style_, not by the scheme alone: under clsSimple the value is ignored
// and colours come from the system or the theme. Under clsWinXP four schemes recolour a shared
// base; under clsVista only csBlack differs. Unlike SetStyle it applies again even when the value
// is unchanged, and it ends with a repaint. While loading, only the value is stored.
void TZKTCustomCalendar::SetColorScheme(TZKTColorScheme value) {
  color_scheme_ = value;
  if (ComponentState().Contains(vcl::csLoading)) return;
  restyling_ = true;
  TZKTCalendarCell* day = CellStyle();
  TZKTCalendarCell* inactive = InactiveCellStyle();
  TZKTCalendarCell* caption = DayCaptionCellStyle();
  TZKTCalendarCell* selected = SelectedCellStyle();
  TZKTCalendarCell* marked = MarkedCellStyle();
  TZKTCalendarCell* marked2 = Marked2CellStyle();
  TZKTCalendarCell* headerStyle = header_->Style();
  // Each style starts the header buttons at the window text colour; the simple style then gives
  // them its ink.
  header_->ButtonFont()->SetColor(vcl::clWindowText);
  if (style_ == clsSimple) {
    // Under the themed look its panel and its panel's texts give the colours.
    const bool themed = IsThemed();
    const TColor face = themed ? ThemedPanelColor() : vcl::clBtnFace;
    const TColor ink = themed ? ThemedTextColor(vcl::TThemedState::Normal) : vcl::clWindowText;
    // Read from the theme in every case, but used only when themed.
    const TColor faded = ThemedTextColor(vcl::TThemedState::Disabled);
    SetColor(face);
    grid_pen_->SetColor(vcl::clBlack);
    header_->ButtonFont()->SetColor(ink);
    CellColors(day, ink, face);
    CellColors(caption, themed ? faded : vcl::clWindowText, face);
    CellColors(headerStyle, ink, face);
    CellColors(inactive, themed ? faded : vcl::clInactiveCaption, face);
    CellColors(marked, vcl::clWindowText, vcl::clWhite);
    CellColors(marked2, vcl::clWindowText, vcl::clGray);
    // These three keep fixed colours even under the themed look.
    CellColors(selected, vcl::clNavy, vcl::clSilver);
  } else if (style_ == clsWinXP) {
    SetColor(vcl::clWhite);
    CellColors(day, TColor(0x524841), vcl::clWhite);
    day->Font3D()->SetLightColor(vcl::clSilver);
    day->Font3D()->SetShadowColor(vcl::clGradientActiveCaption);
    CellColors(caption, TColor(0xF8E4D8), TColor(0xDF967A));
    // WinXP turns off the calendar's and the header's own fills and the grid width.
    FillObject()->SetStyle(sfNone);
    grid_pen_->SetWidth(0);
    headerStyle->FillObject()->SetStyle(sfNone);
    CellColors(marked, vcl::clWhite, TColor(0xE35400));
    CellColors(marked2, vcl::clWhite, TColor(0xE35400));
    CellColors(selected, vcl::clWhite, TColor(0xE35400));
    selected->Font3D()->SetStyle(tdNone);
    NoBevel(selected->Bevel());
    // Inactive days get text and fill in the same colour, so their numbers do not show.
    CellColors(inactive, vcl::clWhite, vcl::clWhite);
    // Four schemes override the selected fill and the captions; any other, such as csBlue that
    // clsWinXP starts with, keeps the base colours above.
    switch (value) {
      case csMetallic:
        FillBrush(selected->FillObject(), TColor(0xA1A1A2));
        CellColors(caption, vcl::clSilver, vcl::clWhite);
        break;
      case csHomestead:
        FillBrush(selected->FillObject(), TColor(0x69A18B));
        CellColors(caption, TColor(0x385D3F), TColor(0xBAD6D4));
        break;
      case csBlack:
        // csBlack also recolours the background, the days and the inactive days, again with
        // matching text and fill.
        SetColor(TColor(0xDAD3CF));
        FillBrush(selected->FillObject(), TColor(0x535353));
        CellColors(caption, vcl::clWhite, TColor(0x535353));
        CellColors(day, vcl::clBlack, TColor(0xDAD3CF));
        CellColors(inactive, TColor(0xDAD3CF), TColor(0xDAD3CF));
        break;
      case csVistaBasic:
        FillBrush(selected->FillObject(), TColor(0xF5D4BB));
        CellColors(caption, vcl::clWhite, TColor(0xC29878));
        break;
      default:
        break;
    }
  } else {
    // In the Vista look every scheme other than csBlack gets the light colours.
    const bool black = value == csBlack;
    headerStyle->Font()->SetColor(black ? vcl::clWhite : vcl::clBlack);
    header_->SetArrowsColor(black ? TColor(0xDBD4D0) : vcl::clBlack);
    SetColor(black ? TColor(0x727272) : vcl::clWhite);
    day->Font()->SetColor(black ? vcl::clWhite : TColor(0x524841));
    day->Font3D()->SetLightColor(black ? TColor(0x524841) : vcl::clSilver);
    day->Font3D()->SetShadowColor(black ? TColor(0xDBD4D0) : vcl::clGradientActiveCaption);
    FillGradient(day->FillObject(), black ? TColor(0x727272) : TColor(0xF0F0F0),
                 black ? TColor(0x5C5C5C) : TColor(0xE9E9E9));
    day->Bevel()->SetLightColor(black ? TColor(0xDAD3CF) : TColor(0xFFFFFF));
    day->Bevel()->SetShadowColor(black ? TColor(0x727272) : TColor(0xDAD3CF));
    CellColors(inactive, TColor(0x524841), black ? TColor(0x727272) : vcl::clWhite);
    caption->Font()->SetColor(vcl::clGray);
    if (black) {
      FillBrush(caption->FillObject(), TColor(0xDBD4D0));
      NoBevel(caption->Bevel());
    } else {
      // The light look turns the caption fill off and sets only border colours for the caption and
      // the calendar bevel.
      caption->FillObject()->SetStyle(sfNone);
      caption->FillObject()->SetAlphaLevel(255);
      caption->Bevel()->SetBorderColor(TColor(0xE9E9E9));
      Bevel()->SetBorderColor(vcl::clGradientActiveCaption);
      FillObject()->SetAlphaLevel(0);
      FillObject()->Brush()->SetColor(vcl::clBtnFace);
      grid_pen_->SetColor(vcl::clSilver);
    }
    // Both branches turn off the calendar's and the header's fills and hide the grid.
    FillObject()->SetStyle(sfNone);
    grid_pen_->SetWidth(0);
    headerStyle->FillObject()->SetStyle(sfNone);
    CellColors(marked, vcl::clWindowText, vcl::clActiveCaption);
    marked2->Font()->SetColor(vcl::clWindowText);
    marked2->Bevel()->SetMode(bmCustom);
    selected->Font()->SetColor(vcl::clWhite);
    selected->Font3D()->SetShadowColor(vcl::clBlack);
    selected->Bevel()->SetBorderColor(TColor(0x808080));
    selected->Bevel()->SetLightColor(black ? TColor(0xDBD4D0) : TColor(0xEEC19C));
    selected->Bevel()->SetShadowColor(black ? TColor(0xDAD3CF) : TColor(0xEEC19C));
    // The selected day gets a gradient fill plus a brush colour, both chosen by scheme.
    FillGradient(selected->FillObject(), black ? TColor(0xF1F0EF) : TColor(0xFBF2E1),
                 black ? TColor(0xDBD4D0) : TColor(0xDFB972));
    selected->FillObject()->Brush()->SetColor(black ? TColor(0xDBD4D0) : vcl::clSkyBlue);
  }
  restyling_ = false;
  Invalidate();
}

}  // namespace zkt
