/*
 * Converts colours to and from text. A fixed table pairs colour values with identifiers.
 * ColorToString writes the identifier when the value has one, otherwise '$' followed by eight hex
 * digits. StringToColor accepts an identifier, matched ignoring case and surrounding spaces, or
 * any integer text that TryStrToInt reads.
 */
#include "platform/base/color_names.h"

#include <array>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

// One table row: a colour value and the identifier read and written for it.
struct ColorName {
  TColor Color;
  const char16_t* Name;
};

// The first entry for a value is the name written.
constexpr std::array kColorNames = {
    ColorName{clBlack, u"clBlack"},
    ColorName{clMaroon, u"clMaroon"},
    ColorName{clGreen, u"clGreen"},
    ColorName{clOlive, u"clOlive"},
    ColorName{clNavy, u"clNavy"},
    ColorName{clPurple, u"clPurple"},
    ColorName{clTeal, u"clTeal"},
    ColorName{clGray, u"clGray"},
    ColorName{clSilver, u"clSilver"},
    ColorName{clRed, u"clRed"},
    ColorName{clLime, u"clLime"},
    ColorName{clYellow, u"clYellow"},
    ColorName{clBlue, u"clBlue"},
    ColorName{clFuchsia, u"clFuchsia"},
    ColorName{clAqua, u"clAqua"},
    ColorName{clWhite, u"clWhite"},
    ColorName{clMoneyGreen, u"clMoneyGreen"},
    ColorName{clSkyBlue, u"clSkyBlue"},
    ColorName{clCream, u"clCream"},
    ColorName{clMedGray, u"clMedGray"},
    ColorName{clNone, u"clNone"},
    ColorName{clDefault, u"clDefault"},
    ColorName{clScrollBar, u"clScrollBar"},
    ColorName{clBackground, u"clBackground"},
    ColorName{clActiveCaption, u"clActiveCaption"},
    ColorName{clInactiveCaption, u"clInactiveCaption"},
    ColorName{clMenu, u"clMenu"},
    ColorName{clWindow, u"clWindow"},
    ColorName{clWindowFrame, u"clWindowFrame"},
    ColorName{clMenuText, u"clMenuText"},
    ColorName{clWindowText, u"clWindowText"},
    ColorName{clCaptionText, u"clCaptionText"},
    ColorName{clActiveBorder, u"clActiveBorder"},
    ColorName{clInactiveBorder, u"clInactiveBorder"},
    ColorName{clAppWorkSpace, u"clAppWorkSpace"},
    ColorName{clHighlight, u"clHighlight"},
    ColorName{clHighlightText, u"clHighlightText"},
    ColorName{clBtnFace, u"clBtnFace"},
    ColorName{clBtnShadow, u"clBtnShadow"},
    ColorName{clGrayText, u"clGrayText"},
    ColorName{clBtnText, u"clBtnText"},
    ColorName{clInactiveCaptionText, u"clInactiveCaptionText"},
    ColorName{clBtnHighlight, u"clBtnHighlight"},
    ColorName{cl3DDkShadow, u"cl3DDkShadow"},
    ColorName{cl3DLight, u"cl3DLight"},
    ColorName{clInfoText, u"clInfoText"},
    ColorName{clInfoBk, u"clInfoBk"},
    ColorName{clHotLight, u"clHotLight"},
    ColorName{clGradientActiveCaption, u"clGradientActiveCaption"},
    ColorName{clGradientInactiveCaption, u"clGradientInactiveCaption"},
    ColorName{clMenuHighlight, u"clMenuHighlight"},
    ColorName{clMenuBar, u"clMenuBar"},
    ColorName{clLtGray, u"clLtGray"},
    ColorName{clDkGray, u"clDkGray"},
};

}  // namespace

bool ColorToIdent(TColor color, String& ident) {
  // A linear search that returns at the first row with the value, so a later row with the same
  // value can be read but is never written.
  for (const ColorName& entry : kColorNames) {
    if (entry.Color == color) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(StringView ident, TColor& color) {
  for (const ColorName& entry : kColorNames) {
    // SameText makes reading ignore case: "CLRED" gives clRed.
    if (SameText(entry.Name, ident)) {
      color = entry.Color;
      return true;
    }
  }
  return false;
}

String ColorToString(TColor color) {
  String ident;
  if (ColorToIdent(color, ident)) return ident;
  // An unnamed value is written as the eight hex digits of its 32-bit pattern; 0x00123456 gives
  // "$00123456", and a negative value writes its two's-complement bits.
  return u"$" + IntToHex(static_cast<uint32_t>(color), 8);
}

TColor StringToColor(StringView text) {
  TColor color = 0;
  // Only the identifier lookup gets trimmed text; the number is parsed from the text as given.
  if (IdentToColor(Trim(text), color)) return color;
  int64_t value = 0;
  // The accepted range covers both signed and unsigned 32-bit values, so -1 and 4294967295 both
  // become the bit pattern 0xFFFFFFFF through the cast to uint32_t.
  if (!TryStrToInt(text, value) || value < INT32_MIN || value > UINT32_MAX) {
    throw EConvertError(u"'" + String(text) + u"' is not a valid colour");
  }
  return static_cast<TColor>(static_cast<uint32_t>(value));
}

}  // namespace vcl
