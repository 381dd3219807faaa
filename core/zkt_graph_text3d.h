#pragma once
// Drawing and measuring captions with their 3D effect.

#include "core/zkt_caption.h"
#include "core/zkt_fill_types.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"

namespace vcl {
class TCanvas;
class TFont;
}  // namespace vcl

namespace zkt {

// Flags of Draw3DText (the same bits as dtEnabled, dt3DDisabled and dtClip).
inline constexpr unsigned k3DTextEnabled = 0x2;
inline constexpr unsigned k3DTextEmbossDisabled = 0x4;
inline constexpr unsigned k3DTextClip = 0x8;
// In a text format: the other bits are ExtTextOut options and the text is put at the
// rectangle's top-left instead of being laid out with DrawText.
inline constexpr unsigned kSimpleTextOutput = 0x80000000u;

// Paints text with caption's effect (caption may be nullptr: plain text) into textRect with
// the canvas font. The canvas's state (clip, brush, font, alignment, spacing) is kept.
void Draw3DText(vcl::TCanvas& canvas, vcl::StringView text, const TZKT3DCaption* caption,
                const vcl::TRect* clipRect, unsigned flags, unsigned format,
                const vcl::TRect& textRect);
// Draw3DText for an enabled control without clipping.
void DrawCaptionText(vcl::TCanvas& canvas, vcl::StringView text, const TZKT3DCaption* caption,
                     unsigned format, const vcl::TRect& textRect);
// rect comes in with the available width and goes out, keeping its top-left, with the size
// Draw3DText needs. A rotated caption also learns where its text starts (PosX, PosY).
void Calc3DTextRect(vcl::StringView text, TZKT3DCaption* caption, vcl::TRect& rect, unsigned format,
                    int margin, bool processAccel, bool wordWrap, const vcl::TFont& font);
// Measures text (margin 0, one pixel narrower than rect) and places the result in rect.
vcl::TRect Align3DTextRect(TZKTAlignment alignment, vcl::StringView text, TZKT3DCaption* caption,
                           unsigned format, bool processAccel, bool wordWrap,
                           const vcl::TFont& font, const vcl::TRect& rect);
// c1 + k (c2 - c1) / n per channel, truncated; c1 when n is 0.
TColor InterpolateColor(TColor c1, TColor c2, int k, int n);

}  // namespace zkt
