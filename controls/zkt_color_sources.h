#pragma once
// The colour lines the colour list boxes and combo boxes offer, by style, with their names,
// and the swatch each line shows.

#include <functional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"

namespace vcl {
class TCanvas;
struct TRect;
}  // namespace vcl

namespace zkt {

// Scoped: the caret styles and the calendar's colour schemes already name csDefault and
// csCustom in this namespace. Stored by the members' own names ("csStandard").
enum class TZKTColorStyle { csStandard, csExtended, csSystem, csNone, csDefault, csCustom };
VCL_ENUM_IDENTS(TZKTColorStyle, TZKTColorStyle::csStandard, TZKTColorStyle::csExtended,
                TZKTColorStyle::csSystem, TZKTColorStyle::csNone, TZKTColorStyle::csDefault,
                TZKTColorStyle::csCustom)
using TZKTColorStyles = vcl::Set<TZKTColorStyle>;

// The styles a new colour list starts with: the standard colours.
inline constexpr TZKTColorStyles kDefaultColorStyles{TZKTColorStyle::csStandard};

struct TZKTColorLine {
  vcl::TColor Color = vcl::clBlack;
  vcl::String Name;
  // The "Custom…" line: choosing it asks the program for a colour, which the line then holds
  // (clNone until one is picked).
  bool Custom = false;

  bool operator==(const TZKTColorLine&) const = default;
};

// The lines of styles, in this order: "Custom…" (csCustom), "Default" (csDefault), "None"
// (csNone), the 16 standard colours (csStandard), the 4 extended ones (csExtended), the
// system colours (csSystem).
std::vector<TZKTColorLine> ColorLines(TZKTColorStyles styles);
// The text of the csCustom line.
vcl::String CustomColorText();
// The name of the line that shows color in any style; "#RRGGBB" for a colour without one.
vcl::String ColorLineName(vcl::TColor color);

// The program edits the lines before a list shows them (adds, removes, renames, reorders).
using TZKTGetColorsEvent =
    std::function<void(vcl::TObject* sender, std::vector<TZKTColorLine>& lines)>;
// The "Custom…" line was chosen: color comes in as the line's colour (the chosen colour
// before one was picked); a handler that picks one sets color and accepted.
using TZKTCustomColorEvent =
    std::function<void(vcl::TObject* sender, vcl::TColor& color, bool& accepted)>;

// A colour's swatch in rect: the colour inside a one-pixel frame in frameColor; clNone leaves
// the inside empty and crosses it with a diagonal, clDefault splits it diagonally into the
// window colour and the window text colour.
void PaintColorSwatch(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TColor color,
                      vcl::TColor frameColor);

}  // namespace zkt
