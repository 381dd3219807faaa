/*
 * Builds the colour lines that lists offer, from fixed tables of colour and name pairs, appended
 * in a set order according to the styles chosen. ColorLineName searches those same lines, with
 * every style except csCustom, and falls back to a hex text. PaintColorSwatch draws one swatch
 * inside a frame. It has special drawings for clDefault and clNone, and every other colour is a
 * plain fill.
 */
#include "controls/zkt_color_sources.h"

#include <array>

#include "platform/base/ustring.h"
#include "platform/graphics/canvas.h"

namespace zkt {
namespace {

// One table entry: a colour and the name the lists show for it.
struct NamedColor {
  vcl::TColor Color;
  const char16_t* Name;
};

// The sixteen csStandard colours, in the order the lists show them.
constexpr std::array kStandardColors{
    NamedColor{vcl::clBlack, u"Black"},   NamedColor{vcl::clMaroon, u"Maroon"},
    NamedColor{vcl::clGreen, u"Green"},   NamedColor{vcl::clOlive, u"Olive"},
    NamedColor{vcl::clNavy, u"Navy"},     NamedColor{vcl::clPurple, u"Purple"},
    NamedColor{vcl::clTeal, u"Teal"},     NamedColor{vcl::clGray, u"Gray"},
    NamedColor{vcl::clSilver, u"Silver"}, NamedColor{vcl::clRed, u"Red"},
    NamedColor{vcl::clLime, u"Lime"},     NamedColor{vcl::clYellow, u"Yellow"},
    NamedColor{vcl::clBlue, u"Blue"},     NamedColor{vcl::clFuchsia, u"Fuchsia"},
    NamedColor{vcl::clAqua, u"Aqua"},     NamedColor{vcl::clWhite, u"White"},
};

// The four csExtended colours.
constexpr std::array kExtendedColors{
    NamedColor{vcl::clMoneyGreen, u"Money green"},
    NamedColor{vcl::clSkyBlue, u"Sky blue"},
    NamedColor{vcl::clCream, u"Cream"},
    NamedColor{vcl::clMedGray, u"Medium gray"},
};

// The csSystem colours with their display names.
constexpr std::array kSystemColors{
    NamedColor{vcl::clScrollBar, u"Scroll bar"},
    NamedColor{vcl::clBackground, u"Desktop"},
    NamedColor{vcl::clActiveCaption, u"Active title"},
    NamedColor{vcl::clInactiveCaption, u"Inactive title"},
    NamedColor{vcl::clMenu, u"Menu"},
    NamedColor{vcl::clWindow, u"Window"},
    NamedColor{vcl::clWindowFrame, u"Window frame"},
    NamedColor{vcl::clMenuText, u"Menu text"},
    NamedColor{vcl::clWindowText, u"Window text"},
    NamedColor{vcl::clCaptionText, u"Title text"},
    NamedColor{vcl::clActiveBorder, u"Active border"},
    NamedColor{vcl::clInactiveBorder, u"Inactive border"},
    NamedColor{vcl::clAppWorkSpace, u"Workspace"},
    NamedColor{vcl::clHighlight, u"Highlight"},
    NamedColor{vcl::clHighlightText, u"Highlight text"},
    NamedColor{vcl::clBtnFace, u"Button face"},
    NamedColor{vcl::clBtnShadow, u"Button shadow"},
    NamedColor{vcl::clGrayText, u"Gray text"},
    NamedColor{vcl::clBtnText, u"Button text"},
    NamedColor{vcl::clInactiveCaptionText, u"Inactive title text"},
    NamedColor{vcl::clBtnHighlight, u"Button highlight"},
    NamedColor{vcl::cl3DDkShadow, u"3D dark shadow"},
    NamedColor{vcl::cl3DLight, u"3D light"},
    NamedColor{vcl::clInfoText, u"Tooltip text"},
    NamedColor{vcl::clInfoBk, u"Tooltip"},
    NamedColor{vcl::clHotLight, u"Hot link"},
    NamedColor{vcl::clGradientActiveCaption, u"Active title gradient"},
    NamedColor{vcl::clGradientInactiveCaption, u"Inactive title gradient"},
    NamedColor{vcl::clMenuHighlight, u"Menu highlight"},
    NamedColor{vcl::clMenuBar, u"Menu bar"},
};

// The single lines for csDefault and csNone. ColorLines copies their fields into a line.
constexpr NamedColor kDefaultLine{vcl::clDefault, u"Default"};
constexpr NamedColor kNoneLine{vcl::clNone, u"None"};

// N is deduced from the table, so any of the three arrays can be passed.
template <size_t N>
void Append(std::vector<TZKTColorLine>& lines, const std::array<NamedColor, N>& colors) {
  for (const NamedColor& c : colors) lines.push_back({c.Color, c.Name});
}

}  // namespace

std::vector<TZKTColorLine> ColorLines(TZKTColorStyles styles) {
  using S = TZKTColorStyle;
  std::vector<TZKTColorLine> lines;
  // The custom line holds clNone with Custom set until a colour is picked for it.
  if (styles.Contains(S::csCustom)) lines.push_back({vcl::clNone, CustomColorText(), true});
  if (styles.Contains(S::csDefault)) lines.push_back({kDefaultLine.Color, kDefaultLine.Name});
  if (styles.Contains(S::csNone)) lines.push_back({kNoneLine.Color, kNoneLine.Name});
  if (styles.Contains(S::csStandard)) Append(lines, kStandardColors);
  if (styles.Contains(S::csExtended)) Append(lines, kExtendedColors);
  if (styles.Contains(S::csSystem)) Append(lines, kSystemColors);
  return lines;
}

vcl::String CustomColorText() {
  return u"Custom\u2026";
}

vcl::String ColorLineName(vcl::TColor color) {
  using S = TZKTColorStyle;
  // The search leaves out csCustom, so the custom text never names a colour. The first match wins,
  // in the order Default, None, standard, extended, system.
  for (const TZKTColorLine& line :
       ColorLines({S::csDefault, S::csNone, S::csStandard, S::csExtended, S::csSystem}))
    if (line.Color == color) return line.Name;
  // Each channel becomes two hex digits, so RGB(255, 128, 0) gives "#FF8000".
  return u"#" + vcl::IntToHex(vcl::GetRValue(color), 2) + vcl::IntToHex(vcl::GetGValue(color), 2) +
         vcl::IntToHex(vcl::GetBValue(color), 2);
}

void PaintColorSwatch(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TColor color,
                      vcl::TColor frameColor) {
  // A rectangle smaller than 3 pixels either way leaves no inside, so nothing is drawn.
  if (rect.Right - rect.Left < 3 || rect.Bottom - rect.Top < 3) return;
  // The inside is 1 pixel in from the frame, which is drawn last over the outer ring.
  const vcl::TRect inside{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Pen()->SetStyle(vcl::psSolid);
  if (color == vcl::clDefault) {
    canvas.Brush()->SetColor(vcl::clWindow);
    canvas.FillRect(inside);
    // The triangle's corners are top-right, bottom-right and bottom-left. Filled in the window
    // text colour, it covers the lower-right half, and the upper-left half keeps the window
    // colour.
    const std::array<vcl::TPoint, 3> lower{vcl::TPoint{inside.Right - 1, inside.Top},
                                           vcl::TPoint{inside.Right - 1, inside.Bottom - 1},
                                           vcl::TPoint{inside.Left, inside.Bottom - 1}};
    canvas.Brush()->SetColor(vcl::clWindowText);
    canvas.Pen()->SetColor(vcl::clWindowText);
    canvas.Polygon(lower);
  } else if (color == vcl::clNone) {
    // clNone fills nothing. It draws one diagonal in the frame colour from the lower-left to the
    // upper-right corner.
    canvas.Pen()->SetColor(frameColor);
    canvas.MoveTo(inside.Left, inside.Bottom - 1);
    canvas.LineTo(inside.Right, inside.Top - 1);
  } else {
    canvas.Brush()->SetColor(color);
    canvas.FillRect(inside);
  }
  // FrameRect draws with the brush, so the brush is set to the frame colour before the frame is
  // drawn.
  canvas.Brush()->SetColor(frameColor);
  canvas.FrameRect(rect);
}

}  // namespace zkt
