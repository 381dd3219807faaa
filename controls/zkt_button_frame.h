#pragma once
// The frame of a pack button in any of its looks and states: classic edges, office colours or
// the platform's themed element. Windowed and window-less buttons share it.

#include "core/zkt_application_types.h"
#include "core/zkt_button_styles.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

// What DrawButtonFrame is asked to show besides the state.
enum TZKTButtonFrameFlag : unsigned {
  bfFrame = 0x1,         // an ordinary button frame (ubsWin31 rounds its outline's corners)
  bfActive = 0x2,        // the active button: outline and focus rectangle
  bfSpeedButton = 0x4,   // the speed button's ubsWin40 look
  bfSunkenDown = 0x8,    // ubsWin40 speed buttons show a plain sunken edge when pressed
  bfFocused = 0x20,      // keyboard focus: outline, or the default state of a themed element
  bfHover = 0x40,        // the mouse is over the button
  bfSplitMain = 0x80,    // the main part of a split button
  bfSplitArrow = 0x100,  // the arrow part of a split button
  bfThemed = 0x200,      // draw the platform's themed element when the mode allows it
};

// The button is shown pressed in these states.
bool IsPressedLook(TZKTButtonState state);
bool IsFlatFamily(TZKTUserButtonStyle style);

// Office looks: the border and the fills of a pressed, hovered and hovered-pressed button.
inline constexpr vcl::TColor kOfficeBorder = 0xC66931;
inline constexpr vcl::TColor kOfficeDown = 0xF7DFD6;
inline constexpr vcl::TColor kOfficeHover = 0xEFD3C6;
inline constexpr vcl::TColor kOfficeHoverDown = 0xE0A88D;

// Paints the frame of a button in rect and leaves rect as the rectangle for its content.
void DrawButtonFrame(vcl::TCanvas& canvas, bool mouseOver, TZKTThemeMode themeMode,
                     vcl::TColor color, unsigned flags, TZKTButtonState state,
                     TZKTUserButtonStyle style, vcl::TRect& rect);

}  // namespace zkt
