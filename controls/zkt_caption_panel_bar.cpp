/*
 * Draws a caption panel's bar from a TZKTCaptionBarLook: either the themed header item or a plain
 * filled bar with a raised or lowered border, then a triangular fold glyph at the right, the
 * caption to its left and a focus rectangle. The glyph and the text share one colour, taken from
 * the theme or the font, and gray text when disabled.
 */
#include "controls/zkt_caption_panel_bar.h"

#include "core/zkt_graph_bevels.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::TRect;

namespace {

vcl::TThemedState ThemedState(const TZKTCaptionBarLook& look) {
  // Disabled wins over hot and pressed.
  if (!look.Enabled) return vcl::TThemedState::Disabled;
  switch (look.State) {
    case TZKTCaptionBarState::Hot:
      return vcl::TThemedState::Hot;
    case TZKTCaptionBarState::Pressed:
      return vcl::TThemedState::Pressed;
    default:
      return vcl::TThemedState::Normal;
  }
}

}  // namespace

// Right-aligned one indent in from the bar's right edge and centred vertically.
TRect FoldGlyphRect(const TRect& bar) {
  const int left = bar.Right - kCaptionBarIndent - kFoldGlyphWidth;
  const int top = bar.Top + (bar.Height() - kFoldGlyphHeight) / 2;
  return {left, top, left + kFoldGlyphWidth, top + kFoldGlyphHeight};
}

// Each row is one pixel shorter at both ends; pointsDown puts the widest row at the top, and a
// collapsed panel passes true.
void DrawFoldGlyph(vcl::TCanvas& canvas, const TRect& glyph, bool pointsDown, vcl::TColor color) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  for (int row = 0; row < kFoldGlyphHeight; ++row) {
    const int y = pointsDown ? glyph.Top + row : glyph.Top + kFoldGlyphHeight - 1 - row;
    canvas.FillRect({glyph.Left + row, y, glyph.Right - row, y + 1});
  }
}

void DrawCaptionBar(vcl::TCanvas& canvas, const TRect& bar, const TZKTCaptionBarLook& look) {
  const vcl::TThemedElementDetails details{vcl::TThemedPart::HeaderItem, ThemedState(look),
                                           vcl::TThemedCheck::Unchecked};
  vcl::TColor textColor = look.Font->Color();
  if (look.Themed) {
    vcl::ThemeServices().DrawElement(canvas, details, bar);
    textColor = vcl::ThemeServices().TextColor(details);
  } else {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    // Without a theme, the plain bar lightens while hot and its border sinks while pressed.
    canvas.Brush()->SetColor(look.State == TZKTCaptionBarState::Hot ? vcl::cl3DLight
                                                                    : vcl::clBtnFace);
    canvas.FillRect(bar);
    TRect edge = bar;
    DrawStandardBorder(
        canvas, edge, look.State == TZKTCaptionBarState::Pressed ? lsSingleLowered : lsSingleRaised,
        0);
  }
  if (!look.Enabled) textColor = vcl::clGrayText;

  const TRect glyph = FoldGlyphRect(bar);
  DrawFoldGlyph(canvas, glyph, look.Collapsed, textColor);

  canvas.Font()->Assign(look.Font);
  canvas.Font()->SetColor(textColor);
  canvas.Brush()->SetStyle(vcl::bsClear);
  const TRect text{bar.Left + kCaptionBarIndent, bar.Top, glyph.Left - kCaptionBarIndent,
                   bar.Bottom};
  // The text runs from one indent in to one indent before the glyph, and TextRect clips it; a bar
  // too narrow to fit the text skips it.
  if (!text.IsEmpty()) {
    const int y = bar.Top + (bar.Height() - canvas.TextHeight(look.Caption)) / 2;
    canvas.TextRect(text, text.Left, y, look.Caption);
  }
  // The focus rectangle sits 2 pixels inside the bar.
  if (look.Focused) canvas.DrawFocusRect(vcl::InflateRect(bar, -2, -2));
}

}  // namespace zkt
