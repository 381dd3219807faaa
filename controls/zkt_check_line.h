#pragma once
// A line with a check glyph in front of its text, as the check list box and the check list
// combo draw it. The glyph comes from the sources the pack's check box uses: the theme, the
// platform's classic frames, or a user strip of pictures.

#include "controls/zkt_check_box.h"
#include "platform/base/strings.h"

namespace vcl {
class TBitmap;
class TCanvas;
}  // namespace vcl

namespace zkt {

// Where the glyph comes from. Themed wins; else a non-empty UserStrip, which holds GlyphNumber
// states (unchecked, checked, grayed) side by side, each enabled then disabled, keyed by its
// transparent colour; else the classic frames, flat ones with Flat.
struct TZKTCheckGlyphSource {
  bool Themed = false;
  bool Flat = false;
  const vcl::TBitmap* UserStrip = nullptr;
  int GlyphNumber = 3;
};

// What one line shows.
struct TZKTCheckLineLook {
  TCheckBoxState State = cbUnchecked;
  // A disabled line (or a line of a disabled box) shows a disabled glyph and grey text.
  bool Enabled = true;
  // The text part is highlighted; the glyph keeps the line's background.
  bool Selected = false;
  vcl::String Text;
  // The background of the line; clNone leaves what the canvas holds (a transparent box).
  vcl::TColor Color = vcl::clWindow;
};

// Room left of the glyph and between the glyph and the text.
inline constexpr int kCheckLineMargin = 2;
inline constexpr int kCheckLineGap = 4;

vcl::TSize CheckGlyphSize(const TZKTCheckGlyphSource& source);

// Draws the glyph of state into rect.
void DrawCheckGlyph(vcl::TCanvas& canvas, const vcl::TRect& rect,
                    const TZKTCheckGlyphSource& source, TCheckBoxState state, bool enabled);

// Where the glyph of a line sits: kCheckLineMargin in from the left, centred in the height.
vcl::TRect CheckLineGlyphRect(const vcl::TRect& line, const TZKTCheckGlyphSource& source);

// Where the text of a line starts (the selection highlight covers from here to the right).
int CheckLineTextLeft(const vcl::TRect& line, const TZKTCheckGlyphSource& source);

// Draws a whole line in the canvas's font: background, glyph, then the text, vertically
// centred, in the highlight text colour when selected, grey when disabled, else the font's.
void DrawCheckLine(vcl::TCanvas& canvas, const vcl::TRect& line, const TZKTCheckGlyphSource& source,
                   const TZKTCheckLineLook& look);

// The state after a click: unchecked goes to grayed (with allowGrayed) or checked, grayed to
// checked, checked to unchecked, as the check box toggles.
TCheckBoxState NextCheckState(TCheckBoxState state, bool allowGrayed);

}  // namespace zkt
