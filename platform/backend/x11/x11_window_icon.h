#pragma once
// A window's picture as desktops read it from _NET_WM_ICON: a list of pictures, each its
// width, its height and its straight-alpha pixels 0xAARRGGBB, rows top-down, one value a pixel.
// Task bars and switchers pick the size they draw at.

#include <vector>

namespace vcl {

class TBitmap;

// The picture at its own size (unless it is very large) and scaled down to 16, 32 and 48
// pixels where it is larger, its sides in proportion. Transparency is taken as the picture is
// drawn: its transparent colour, else its alpha channel, else opaque. Empty for an empty
// picture. Longs, since Xlib takes 32-bit property items as longs.
std::vector<long> NetWmIcon(const TBitmap& picture);

}  // namespace vcl
