#include "platform/graphics/system_colors.h"

namespace vcl {

namespace {

TSystemColorTable& CurrentTable() {
  static TSystemColorTable table = ClassicSystemColors();
  return table;
}

}  // namespace

const TSystemColorTable& ClassicSystemColors() {
  static const TSystemColorTable classic = {
      RGB(200, 200, 200),  // scroll bar
      RGB(0, 128, 128),    // background
      RGB(10, 36, 106),    // active caption
      RGB(128, 128, 128),  // inactive caption
      RGB(212, 208, 200),  // menu
      RGB(255, 255, 255),  // window
      RGB(0, 0, 0),        // window frame
      RGB(0, 0, 0),        // menu text
      RGB(0, 0, 0),        // window text
      RGB(255, 255, 255),  // caption text
      RGB(212, 208, 200),  // active border
      RGB(212, 208, 200),  // inactive border
      RGB(128, 128, 128),  // application workspace
      RGB(10, 36, 106),    // highlight
      RGB(255, 255, 255),  // highlight text
      RGB(212, 208, 200),  // button face
      RGB(128, 128, 128),  // button shadow
      RGB(128, 128, 128),  // grey text
      RGB(0, 0, 0),        // button text
      RGB(212, 208, 200),  // inactive caption text
      RGB(255, 255, 255),  // button highlight
      RGB(64, 64, 64),     // 3D dark shadow
      RGB(212, 208, 200),  // 3D light
      RGB(0, 0, 0),        // info text
      RGB(255, 255, 225),  // info background
      RGB(181, 181, 181),  // (unused index 25)
      RGB(0, 0, 128),      // hot light
      RGB(166, 202, 240),  // gradient active caption
      RGB(192, 192, 192),  // gradient inactive caption
      RGB(49, 106, 197),   // menu highlight
      RGB(212, 208, 200),  // menu bar
  };
  return classic;
}

const TSystemColorTable& SystemColors() {
  return CurrentTable();
}

void SetSystemColors(const TSystemColorTable& table) {
  CurrentTable() = table;
}

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  const int index = SystemColorIndex(color);
  return index < kSystemColorCount ? CurrentTable()[index] : clBlack;
}

}  // namespace vcl
