/*
 * Paints HTML items through THTMLPaintTarget, a thin layer over a canvas for text, bullets,
 * pictures, rules and input items. It also has colour helpers for reference colours and the x
 * position where a line starts within the text rectangle.
 */
#include "controls/zkt_html_paint.h"

#include <algorithm>
#include <cmath>

#include "controls/zkt_html_control_painter.h"
#include "core/zkt_graph_bevels.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

void THTMLPaintTarget::Text(int x, int y, vcl::StringView text, TColor color, TColor bkColor) {
  canvas_.Font()->SetColor(color);
  // A clNone background paints the text without filling behind it.
  if (bkColor == vcl::clNone) {
    canvas_.SetBackgroundMode(vcl::bmTransparent);
  } else {
    canvas_.SetBackgroundMode(vcl::bmOpaque);
    canvas_.SetBackgroundColor(bkColor);
  }
  canvas_.TextOut(x, y, text);
}

void THTMLPaintTarget::Bullet(const vcl::TRect& box, TColor color) {
  canvas_.Pen()->SetColor(color);
  canvas_.Pen()->SetStyle(vcl::psSolid);
  canvas_.Brush()->SetStyle(vcl::bsSolid);
  canvas_.Brush()->SetColor(color);
  canvas_.Ellipse(box);
}

void THTMLPaintTarget::TransparentPicture(int x, int y, int width, int height,
                                          const vcl::TBitmap& bitmap, TColor transparentColor) {
  // Draws the overlap of the requested size and the bitmap; nothing if either side is 0 or less.
  const int w = std::min(width, bitmap.Width());
  const int h = std::min(height, bitmap.Height());
  if (w <= 0 || h <= 0) return;
  canvas_.TransparentBlt(vcl::Bounds(x, y, w, h), bitmap, vcl::Rect(0, 0, w, h), transparentColor);
}

void THTMLPaintTarget::StretchPicture(const vcl::TRect& box, const vcl::TGraphic& graphic) {
  canvas_.StretchDraw(box, graphic);
}

void THTMLPaintTarget::Rule(const vcl::TRect& band) {
  vcl::TRect ring = band;
  DrawBevelStyle(canvas_, ring, bvRaised, 1, vcl::clBtnFace, vcl::clBtnShadow);
}

void THTMLPaintTarget::Input(TZKTHTMLInputItem& item, const vcl::TRect& box) {
  if (item.FControlPainter != nullptr) item.FControlPainter->PaintTo(canvas_, box);
}

int HTMLLightness(TColor color) {
  const TColor rgb = vcl::ColorToRGB(color);
  const int r = vcl::GetRValue(rgb), g = vcl::GetGValue(rgb), b = vcl::GetBValue(rgb);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  constexpr int kScale = 252;
  // Scales (max+min) to 0..252: white gives 252, black 0, pure red (255·252+255)/510=126.
  return ((high + low) * kScale + 255) / (2 * 255);
}

TColor AdjustHTMLColor(TColor color, TColor reference) {
  if (reference == vcl::clNone || color == vcl::clNone) return color;
  const TColor rgb = vcl::ColorToRGB(color);
  // Over 160 the channels are halved, e.g. 201−lround(100.5)=100. Otherwise they move halfway to
  // 255, e.g. 100+155·50/100=177.
  const bool darken = HTMLLightness(reference) > 160;
  auto channel = [darken](int c) {
    return darken ? c - static_cast<int>(std::lround(c * 0.5)) : c + (255 - c) * 50 / 100;
  };
  return vcl::RGB(channel(vcl::GetRValue(rgb)), channel(vcl::GetGValue(rgb)),
                  channel(vcl::GetBValue(rgb)));
}

int HTMLLineStartX(const TZKTHTMLBreakItem& start, int rectWidth) {
  const int width = start.FWidth;
  // E.g. width 60 in a 100 rectangle gives span 101: centre (101−60−1)/2=20, right 40. A line
  // wider than the rectangle gives 0 centred and −1 right.
  const int span = std::max(width, rectWidth + 1);
  switch (start.Alignment()) {
    case 1:
      return (span - width - 1) / 2;
    case 2:
      return span - width - 1;
    default:
      return start.FIndent;
  }
}

}  // namespace zkt
