#pragma once
// The font families installed on the system, and their faces as the font configuration
// describes them.

#include <vector>

#include "platform/base/ustring.h"

namespace vcl {

// Sorted, without duplicates; empty when the font configuration cannot be read.
std::vector<String> InstalledFontFamilies();

// One installed face.
struct TInstalledFontFace {
  String Family;            // the face's first family name
  bool FixedPitch = false;  // every character as wide as the next (mono or cell spacing)
  bool Scalable = true;     // an outline face; false: bitmap strikes only
  bool Latin = true;        // has the basic Latin letters (false for symbol and dingbat faces)
  std::vector<double> PixelSizes;  // a bitmap face's strikes
};

// In the font configuration's order; empty when it cannot be read.
std::vector<TInstalledFontFace> InstalledFontFaces();

// One style of a family at normal width, as the font configuration names it ("Bold Italic"),
// with its weight on the 100 to 900 scale (400 regular, 700 bold).
struct TInstalledFontStyle {
  String Name;
  int Weight = 400;
  bool Italic = false;
};

// The family's styles (the name matched as the configuration matches it), one for each weight
// and slant, lightest first and upright before slanted; empty for a family not installed or
// a configuration that cannot be read.
std::vector<TInstalledFontStyle> InstalledFontStyles(const String& family);

}  // namespace vcl
