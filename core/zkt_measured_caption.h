#pragma once
// A caption laid out while it is measured, handed on to its drawing so that the text is laid
// out once per paint.

#include "core/zkt_caption.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "platform/graphics/text/draw_text.h"

namespace vcl {
class TCanvas;
class TFont;
}  // namespace vcl

namespace zkt {

struct TZKTMeasuredCaption {
  // Laid out at Layout.Bounds' top-left with Format; Text views the caller's text.
  vcl::DrawTextLayout Layout{};
  vcl::StringView Text;
  unsigned Format = 0;
  bool Valid = false;
};

// Calc3DTextRect that keeps its layout in measured (Valid only where the text went through
// DrawText's layout).
void Calc3DTextRect(vcl::StringView text, TZKT3DCaption* caption, vcl::TRect& rect, unsigned format,
                    int margin, bool processAccel, bool wordWrap, const vcl::TFont& font,
                    TZKTMeasuredCaption& measured);
// Draw3DText with the canvas font that measured text: the measured layout is drawn when the
// lines cannot depend on the rectangle's size (no alignment, breaking, ellipsis or edit-control
// bits) and text and format match; otherwise the text is laid out anew.
void Draw3DText(vcl::TCanvas& canvas, vcl::StringView text, const TZKT3DCaption* caption,
                const vcl::TRect* clipRect, unsigned flags, unsigned format,
                const vcl::TRect& textRect, const TZKTMeasuredCaption& measured);

}  // namespace zkt
