#pragma once
// The check boxes of the font and colour pages that each stand for a font option or a colour
// style, and the set the ticked ones make.

#include <cstddef>

#include "controls/zkt_check_box.h"
#include "controls/zkt_color_sources.h"
#include "controls/zkt_font_sources.h"
#include "demos/demo_helpers.h"

namespace panoshow {

template <typename Flag>
struct TFlagBox {
  const char16_t* Box;
  Flag Value;
};

inline constexpr TFlagBox<zkt::TZKTFontOption> kFontOptionBoxes[] = {
    {u"fixedOnly", zkt::foFixedPitchOnly},
    {u"scalableOnly", zkt::foScalableOnly},
    {u"noSymbols", zkt::foNoSymbolFonts},
    {u"drawInFont", zkt::foDrawInFont}};

inline constexpr TFlagBox<zkt::TZKTColorStyle> kColorStyleBoxes[] = {
    {u"styleStandard", zkt::TZKTColorStyle::csStandard},
    {u"styleExtended", zkt::TZKTColorStyle::csExtended},
    {u"styleSystem", zkt::TZKTColorStyle::csSystem},
    {u"styleNone", zkt::TZKTColorStyle::csNone},
    {u"styleDefault", zkt::TZKTColorStyle::csDefault},
    {u"styleCustom", zkt::TZKTColorStyle::csCustom}};

// The flags whose boxes on page are there and ticked.
template <typename Flag, size_t N>
vcl::Set<Flag> TickedFlags(const vcl::TComponent& page, const TFlagBox<Flag> (&boxes)[N]) {
  vcl::Set<Flag> flags;
  for (const TFlagBox<Flag>& box : boxes)
    if (const auto* check = Find<zkt::TZKTCheckBox>(page, box.Box); check && check->Checked())
      flags << box.Value;
  return flags;
}

}  // namespace panoshow
