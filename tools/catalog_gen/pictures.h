#pragma once
// The catalog's pictures, drawn with the pack's canvas: component icons, the toolbar glyphs
// and the program-wide bitmaps. Icons leave their corners in the key colour, which sits in
// the bottom-left pixel where a transparent drawing looks for it.

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace catalog_gen {

constexpr vcl::TColor kKeyColor = 0xFF00FF;  // fuchsia

// A 28 x 28 icon for a component, its motif chosen from the words of the class name and its
// colour from the package.
std::unique_ptr<vcl::TBitmap> ComponentIcon(const std::string& class_name, int package_index);
// A strip of 28 x 28 icons for the "General Info" section: links and info, visual examples,
// one per product, the old components.
std::unique_ptr<vcl::TBitmap> GeneralInfoStrip(int product_count);
// Item 0 of the toolbar list: count glyphs of 24 x 24, each a 72-pixel cell of three states
// (normal, hot, disabled).
std::unique_ptr<vcl::TBitmap> ToolbarStateStrip(int count);
// Item 1: single 24 x 24 glyphs.
std::unique_ptr<vcl::TBitmap> ToolbarSingleStrip(int count);
// The program-wide bitmaps, in list order: 4 is the page icon, 5 the top panel background,
// 7 the marker.
std::vector<std::unique_ptr<vcl::TBitmap>> GlobalBitmaps();
// The global image list's one item: 16 x 16 arrows and signs.
std::unique_ptr<vcl::TBitmap> GlobalImageStrip();

}  // namespace catalog_gen
