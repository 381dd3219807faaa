/*
 * Lays out a glyph and its caption inside a destination rectangle, paints them, and reports the
 * rectangle extFlags ask for. DrawGlyphAndText measures the caption with Calc3DTextRect and keeps
 * the layout for Draw3DText to reuse. Arrange places the two boxes, AlignBitmapRect aligns the
 * block, and the layout's offsets move both. Painting runs caption, then glyph through
 * TransferGlyph, then any arrow a button layout asks for; with dtCalculate nothing is painted.
 */
#include "core/zkt_graph_glyphs.h"

#include <algorithm>
#include <cstdlib>

#include "core/zkt_graph_fills.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_measured_caption.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

using vcl::TBitmap;
using vcl::TCanvas;
using vcl::TRect;

namespace {

// The DrawText alignment flags of a word-wrapped caption.
unsigned AlignmentFormat(TZKTAlignment alignment) {
  // The alignment is read as a 3 × 3 grid index, value % 3 picking the column and value / 3 the
  // row: 5 gives DT_RIGHT | DT_VCENTER, 0 gives no flags.
  static constexpr unsigned kHorizontal[] = {0, vcl::DT_CENTER, vcl::DT_RIGHT};
  static constexpr unsigned kVertical[] = {0, vcl::DT_VCENTER, vcl::DT_BOTTOM};
  return kHorizontal[alignment % 3] | kVertical[alignment / 3];
}

// Puts the caption (t) and the glyph (g), both at (0, 0), side by side; returns the block.
vcl::TSize Arrange(TZKTTextArrange arrange, int spacing, TRect& t, TRect& g) {
  // Both boxes come in at the origin, and the caption is always centred across the block. For
  // taLeft with a 40 × 12 caption, a 16 × 16 glyph and spacing 4: h = 16, the caption moves down
  // 2, the glyph moves right to 44, and the block is 60 × 16.
  const int tw = t.Width(), th = t.Height(), gw = g.Width(), gh = g.Height();
  switch (arrange) {
    case taLeft:
    case taLeftTop:
    case taRight:
    case taRightTop: {
      const int h = std::max(th, gh);
      const int t_down = (h - th) / 2, g_down = (h - gh) / 2;
      if (arrange == taLeft || arrange == taLeftTop) {
        g = vcl::OffsetRect(g, tw + spacing, arrange == taLeft ? g_down : 0);
        t = vcl::OffsetRect(t, 0, t_down);
      } else {
        t = vcl::OffsetRect(t, gw + spacing, t_down);
        g = vcl::OffsetRect(g, 0, arrange == taRight ? g_down : 1);
      }
      return {tw + spacing + gw, h};
    }
    case taTop:
    case taTopLeft:
    case taBottom:
    case taBottomLeft: {
      const int w = std::max(tw, gw);
      const int t_right = (w - tw) / 2, g_right = (w - gw) / 2;
      if (arrange == taTop || arrange == taTopLeft) {
        g = vcl::OffsetRect(g, arrange == taTop ? g_right : 0, th + spacing);
        t = vcl::OffsetRect(t, t_right, 0);
      } else {
        t = vcl::OffsetRect(t, t_right, gh + spacing);
        if (arrange == taBottom) g = vcl::OffsetRect(g, g_right, 0);
      }
      return {w, th + spacing + gh};
    }
  }
  return {};
}

void TransferGlyph(TCanvas& canvas, const TRect& g, const TCanvas& glyphCanvas,
                   const TRect& glyphRect, const TZKTGlyphTransparency& transparency) {
  const TBitmap& source = glyphCanvas.Target();
  // from is the glyph's area in the target bitmap, so the canvas origin is added. to keeps the
  // glyph's own size, so room added to g for an arrow does not stretch the copy.
  const TRect from = vcl::OffsetRect(glyphRect, glyphCanvas.Origin().X, glyphCanvas.Origin().Y);
  const TRect to = vcl::Bounds(g.Left, g.Top, glyphRect.Width(), glyphRect.Height());
  switch (transparency.Kind) {
    case gtCopy:
      canvas.StretchBlt(to, source, from, vcl::SRCCOPY);
      break;
    case gtMask:
      if (transparency.Mask != nullptr)
        canvas.MaskBlt(to, source, from, *transparency.Mask);
      else
        canvas.StretchBlt(to, source, from, vcl::SRCCOPY);
      break;
    case gtColorKey:
      canvas.TransparentBlt(to, source, from, transparency.Color);
      break;
    case gtPerPixelAlpha:
      // Only this mode draws into g itself, so here the image is stretched over any arrow room
      // added to g.
      canvas.AlphaBlend(g, source, from, {255, true});
      break;
  }
}

}  // namespace

bool HasPartialTransparency(const TBitmap& image) {
  // Returns true at the first alpha strictly between 0 and 255. Otherwise it needs both a fully
  // clear and a fully opaque pixel, so pixels that are all 255 or all 0 give false.
  if (image.PixelFormat() != vcl::pf32bit || image.Empty()) return false;
  bool clear = false, opaque = false;
  const vcl::TPixel* p = image.Bits();
  const size_t n = static_cast<size_t>(image.Width()) * image.Height();
  for (size_t i = 0; i < n; ++i) {
    const int a = vcl::PixelAlpha(p[i]);
    if (a != 0 && a != 255) return true;
    (a == 0 ? clear : opaque) = true;
  }
  return clear && opaque;
}

TZKTGlyphTransparency TransparencyOf(const TBitmap& image) {
  if (HasPartialTransparency(image)) return {gtPerPixelAlpha, nullptr, vcl::clNone};
  const TColor key = image.TransparentColor();
  if (key != vcl::clNone && key != vcl::clDefault) return {gtColorKey, nullptr, key};
  return {};
}

void DrawGlyphAndText(TCanvas& canvas, vcl::StringView text, TZKT3DCaption* caption,
                      TZKTGlyphTextRects& rects, unsigned format, TZKTDrawTextStyles extFlags,
                      const TZKTGlyphTransparency& transparency, bool processAccel, bool wordWrap,
                      const TZKTGlyphTextLayout& layout, TRect& glyphRect,
                      const TCanvas* glyphCanvas, const TRect& destRect) {
  rects = {};
  // dtGhostGlyph reserves the glyph's room without a canvas to paint from, so paint_glyph stays
  // false and only the layout makes room for it.
  const bool has_glyph =
      (glyphCanvas != nullptr || extFlags.Contains(dtGhostGlyph)) && !glyphRect.IsEmpty();
  const bool paint_glyph = has_glyph && glyphCanvas != nullptr;
  const bool has_text = !text.empty();
  const int spacing = has_text && has_glyph ? layout.Spacing() : 0;
  TRect g = has_glyph ? TRect{0, 0, glyphRect.Width(), glyphRect.Height()} : TRect{};
  TRect t{};
  TZKTMeasuredCaption measured;
  if (has_text) {
    // The caption gets the width beside the glyph: a destRect 100 wide, spacing 4 and a 16-pixel
    // glyph leave 80. A narrower destRect gives the difference's absolute value. Draw3DText below
    // may reuse measured.
    t.Right = std::abs(destRect.Width() - spacing - g.Width());
    Calc3DTextRect(text, caption, t, format, 0, processAccel, wordWrap, *canvas.Font(), measured);
  }

  const auto* button = dynamic_cast<const TZKTButtonLayout*>(&layout);
  const bool arrow = button != nullptr && button->Arrow();
  const int a = arrow ? button->ArrowWidth() : 0;
  const int indent = arrow ? button->ArrowIndent() : 0;
  const TZKTArrowPosition arrow_at = arrow ? button->ArrowPosition() : apRightText;
  const bool glyph_side = arrow_at == apRightGlyph || arrow_at == apLeftGlyph;
  // The box next to the arrow is widened by the arrow's width of 2·size − 1 plus the indent:
  // ArrowSize 4 and indent 2 add 9 pixels.
  if (arrow) (glyph_side ? g : t).Right += 2 * button->ArrowSize() + indent - 1;

  const bool measuring = extFlags.Contains(dtCalculate);
  if (measuring) extFlags << dtRectGlyphText;

  const vcl::TSize block = Arrange(layout.AlignText2Glyph(), spacing, t, g);
  if (!extFlags.Contains(dtAutoSize)) {
    // Without dtAutoSize the block is aligned in destRect, and the caption goes one pixel further
    // right and down than the glyph. With it, the block stays at (0, 0).
    const TRect p = AlignBitmapRect(layout.Alignment(), {0, 0, block.cx, block.cy}, destRect);
    t = vcl::OffsetRect(t, p.Left + 1, p.Top + 1);
    g = vcl::OffsetRect(g, p.Left, p.Top);
  }
  // The arrow's room lies at the left of the widened box: only painting moves the caption or
  // the glyph past it, so a measured box keeps it.
  if (arrow && arrow_at == apLeftText && !measuring) t = vcl::OffsetRect(t, indent + a, 0);

  format |= vcl::DT_EXPANDTABS;
  // Alignment flags are added only with word wrap, to place the wrapped lines inside t.
  // DT_WORDBREAK makes the format size dependent, so Draw3DText then lays the text out again
  // instead of reusing the measurement.
  if (wordWrap) format |= vcl::DT_WORDBREAK | AlignmentFormat(layout.Alignment());
  if (!processAccel) format |= vcl::DT_NOPREFIX;
  t = vcl::OffsetRect(t, layout.OffsetX(), layout.OffsetY());
  g = vcl::OffsetRect(g, layout.OffsetX(), layout.OffsetY());
  if (extFlags.Contains(dtRectClip)) {
    t.Right = std::min(t.Right, destRect.Right);
    t.Bottom = std::min(t.Bottom, destRect.Bottom);
  }

  const auto arrow_at_y = [&](const TRect& r, int x) {
    DrawDropDownArrow(canvas, x, r.Top + r.Height() / 2 - button->ArrowSize() / 2,
                      extFlags.Contains(dtEnabled), true, button->ArrowColor(),
                      button->ArrowSize());
  };
  if (!measuring) {
    if (has_text) {
      canvas.SaveState();
      canvas.Brush()->SetStyle(vcl::bsClear);
      Draw3DText(canvas, text, caption, nullptr, static_cast<unsigned>(extFlags.Bits()), format, t,
                 measured);
      canvas.RestoreState();
    }
    if (arrow && arrow_at == apRightText)
      arrow_at_y(t, wordWrap ? t.Right - button->ArrowSize() - 1 : t.Right - a - 1);
    if (arrow && arrow_at == apLeftText) arrow_at_y(t, t.Left - indent - a);
  }
  if (!measuring) {
    if (arrow && arrow_at == apLeftGlyph) g = vcl::OffsetRect(g, indent + a, 0);
    if (paint_glyph) TransferGlyph(canvas, g, *glyphCanvas, glyphRect, transparency);
    if (arrow && arrow_at == apRightGlyph) arrow_at_y(g, g.Right - a);
    if (arrow && arrow_at == apLeftGlyph) arrow_at_y(g, g.Left - indent - a);
  }

  rects.Text = t;
  rects.Glyph = g;
  rects.Union = vcl::UnionRect(t, g);
  TRect result = destRect;
  bool chosen = false;
  // Later tests override earlier ones: dtRectGlyphText wins over dtRectGlyph, which wins over
  // dtRectText, and dtRectGlyph counts only when a glyph took room. With none chosen, destRect
  // comes back shrunk by 1 on each side.
  if (extFlags.Contains(dtRectText)) result = vcl::InflateRect(t, 1, 1), chosen = true;
  if (extFlags.Contains(dtRectGlyph) && has_glyph) result = g, chosen = true;
  if (extFlags.Contains(dtRectGlyphText))
    result = vcl::InflateRect(rects.Union, 1, 1), chosen = true;
  if (!chosen) result = vcl::InflateRect(result, -1, -1);
  // A measured box is the union grown twice, once by the rectangle rule and once for the
  // measure, so it is 2 pixels larger on each side (docs/design-choices.md).
  if (measuring) result = vcl::InflateRect(result, 1, 1);
  glyphRect = result;
}

TRect DrawGlyphAndTextBitmap(TCanvas& canvas, vcl::StringView text, TZKT3DCaption* caption,
                             unsigned format, TZKTDrawTextStyles extFlags,
                             const TZKTGlyphTransparency& transparency, bool processAccel,
                             bool wordWrap, const TZKTGlyphTextLayout& layout, TBitmap* bitmap,
                             const TRect& destRect) {
  const bool has_glyph = bitmap != nullptr && !bitmap->Empty();
  TRect glyph = has_glyph ? TRect{0, 0, bitmap->Width(), bitmap->Height()} : TRect{};
  TZKTGlyphTextRects rects;
  DrawGlyphAndText(canvas, text, caption, rects, format, extFlags, transparency, processAccel,
                   wordWrap, layout, glyph, has_glyph ? bitmap->Canvas() : nullptr, destRect);
  return glyph;
}

void DrawDropDownArrow(TCanvas& canvas, int x, int y, bool enabled, bool pointDown, TColor color,
                       int size) {
  if (size < 2 || size > 15) return;
  if (!enabled) {
    DrawDropDownArrow(canvas, x + 1, y + 1, true, pointDown, vcl::clHighlightText, size);
    color = vcl::clGrayText;
  }
  canvas.SaveState();
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetMode(vcl::pmCopy);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(color);
  const auto row = [&](int from, int to, int at) {
    canvas.MoveTo(from, at);
    canvas.LineTo(to, at);
  };
  if (pointDown) {
    // Each row is one pixel shorter at both ends than the one above. For size 4 the rows run
    // x..x+7, x+1..x+6 and x+2..x+5, then a last row x+3..x+4 at y+3 closes the tip.
    for (int k = 0; k <= size - 2; ++k) row(x + k, x + 2 * size - k - 1, y + k);
    row(x + size - 1, x + size, y + size - 1);
  } else {
    // The upward triangle grows around m = x + size / 2, so its lower rows reach left of x: size 4
    // gives rows from x+2..x+3 down to x−1..x+6.
    const int m = x + size / 2;
    for (int k = 0; k < size; ++k) row(m - k, m + k + 1, y + k);
  }
  canvas.RestoreState();
}

}  // namespace zkt
