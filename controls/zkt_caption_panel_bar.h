#pragma once
// The caption bar of a caption panel: a strip with the caption at its left and a fold glyph at
// its right, drawn classic (a raised one-pixel edge on the button face) or as the theme's
// header item.

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"

namespace vcl {
class TCanvas;
class TFont;
}  // namespace vcl

namespace zkt {

// The fold glyph is a solid triangle this wide and half as high, pointing up while the panel is
// open (a click folds it) and down while it is folded.
constexpr int kFoldGlyphWidth = 7;
constexpr int kFoldGlyphHeight = 4;
// Between the bar's ends and the caption or the glyph.
constexpr int kCaptionBarIndent = 6;

enum class TZKTCaptionBarState { Normal, Hot, Pressed };

struct TZKTCaptionBarLook {
  vcl::StringView Caption;
  const vcl::TFont* Font = nullptr;
  bool Collapsed = false;
  bool Themed = false;
  bool Focused = false;
  bool Enabled = true;
  TZKTCaptionBarState State = TZKTCaptionBarState::Normal;
};

void DrawCaptionBar(vcl::TCanvas& canvas, const vcl::TRect& bar, const TZKTCaptionBarLook& look);
// The glyph's square inside a bar.
vcl::TRect FoldGlyphRect(const vcl::TRect& bar);
void DrawFoldGlyph(vcl::TCanvas& canvas, const vcl::TRect& glyph, bool pointsDown,
                   vcl::TColor color);

}  // namespace zkt
