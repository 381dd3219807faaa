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

}  // namespace vcl
