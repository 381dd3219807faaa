#pragma once
// The font families and sizes the font list boxes and combo boxes offer, read from the
// system's font configuration or from a stand-in that a test installs.

#include <functional>
#include <vector>

#include "platform/base/enum_info.h"
#include "platform/base/set.h"
#include "platform/ui/font_families.h"

namespace zkt {

// foFixedPitchOnly: only families whose faces are all fixed pitch; foScalableOnly: only
// families with an outline face; foNoSymbolFonts: no families with a face that lacks the Latin
// letters (symbols, dingbats); foDrawInFont: each family's name is drawn in its own face
// (symbol families' names in the list's font), a drawing option the filters leave alone.
enum TZKTFontOption { foFixedPitchOnly, foScalableOnly, foNoSymbolFonts, foDrawInFont };
VCL_ENUM_IDENTS(TZKTFontOption, foFixedPitchOnly, foScalableOnly, foNoSymbolFonts, foDrawInFont)
using TZKTFontOptions = vcl::Set<TZKTFontOption>;

// One family as the lists offer it, its faces folded together.
struct TZKTFontFamily {
  vcl::String Name;
  bool FixedPitch = false;       // every face is fixed pitch
  bool Scalable = false;         // some face is an outline face
  bool Symbol = false;           // some face lacks the Latin letters
  std::vector<int> BitmapSizes;  // the bitmap faces' sizes in points, ascending, each once

  bool operator==(const TZKTFontFamily&) const = default;
};

// Where the faces come from: the system's font configuration unless a test installs another.
using TZKTFontFaceSource = std::function<std::vector<vcl::TInstalledFontFace>()>;
// Installs source (empty: the system's) and answers the one installed before.
TZKTFontFaceSource SetFontFaceSource(TZKTFontFaceSource source);

// The families that pass the filters of options, sorted by name without regard to case, each
// name once (spellings that differ only in case are one family). Reads the source each call.
std::vector<TZKTFontFamily> FontFamilies(TZKTFontOptions options = {});
// The family of that name (case ignored) as FontFamilies() has it; a family of that name
// with no faces, scalable, when none is installed.
TZKTFontFamily FindFontFamily(vcl::StringView name);

// Sizes in points offered for outline faces: 6 to 72 in the usual steps.
const std::vector<int>& OutlineFontSizes();
// The sizes to offer for a family: the outline steps when it has an outline face (or no faces
// at all: the name will be substituted by one), else its bitmap faces' own sizes.
std::vector<int> FontSizes(const TZKTFontFamily& family);
std::vector<int> FontSizes(vcl::StringView familyName);

// A bitmap strike in points at the screen's 96 pixels per inch, rounded.
int PixelsToPoints(double pixels);

}  // namespace zkt
