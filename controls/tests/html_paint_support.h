#pragma once
// A paint target that writes each drawing call of an HTML paint to a log as a short line and
// still draws it, so tests can read both the calls and the pixels.

#include <string>
#include <vector>

#include "controls/tests/html_test_support.h"
#include "controls/zkt_html_paint.h"
#include "platform/base/color_names.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt::testing {

inline std::string ColorText(vcl::TColor color) {
  return color == vcl::clNone ? "none" : vcl::StringToUtf8(vcl::ColorToString(color));
}

inline std::string RectText(const vcl::TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom);
}

// "text 10,29 "ab" h-12 +u clRed/none", "bullet -6,1,0,7 clBlack", "rule 0,6,101,8",
// "input 13,0,30,17 on", "picture 3,0 4x3 key clWhite", "stretch 8,0,16,6".
class TRecordingTarget : public THTMLPaintTarget {
 public:
  using THTMLPaintTarget::THTMLPaintTarget;
  std::vector<std::string> Log;

  void Text(int x, int y, vcl::StringView text, TColor color, TColor bkColor) override {
    const vcl::TFont& font = *Canvas().Font();
    std::string styles;
    if (font.Style().Contains(vcl::fsBold)) styles += 'b';
    if (font.Style().Contains(vcl::fsItalic)) styles += 'i';
    if (font.Style().Contains(vcl::fsUnderline)) styles += 'u';
    Log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " \"" +
                  vcl::StringToUtf8(String(text)) + "\" h" + std::to_string(font.Height()) +
                  (styles.empty() ? "" : " +" + styles) + " " + ColorText(color) + "/" +
                  ColorText(bkColor));
    THTMLPaintTarget::Text(x, y, text, color, bkColor);
  }
  void Bullet(const vcl::TRect& box, TColor color) override {
    Log.push_back("bullet " + RectText(box) + " " + ColorText(color));
    THTMLPaintTarget::Bullet(box, color);
  }
  void TransparentPicture(int x, int y, int width, int height, const vcl::TBitmap& bitmap,
                          TColor key) override {
    Log.push_back("picture " + std::to_string(x) + "," + std::to_string(y) + " " +
                  std::to_string(width) + "x" + std::to_string(height) + " key " + ColorText(key));
    THTMLPaintTarget::TransparentPicture(x, y, width, height, bitmap, key);
  }
  void StretchPicture(const vcl::TRect& box, const vcl::TGraphic& graphic) override {
    Log.push_back("stretch " + RectText(box));
    THTMLPaintTarget::StretchPicture(box, graphic);
  }
  void Rule(const vcl::TRect& band) override {
    Log.push_back("rule " + RectText(band));
    THTMLPaintTarget::Rule(band);
  }
  void Input(TZKTHTMLInputItem& item, const vcl::TRect& box) override {
    Log.push_back("input " + RectText(box) + (item.Checked() ? " on" : " off"));
    THTMLPaintTarget::Input(item, box);
  }
};

// A white bitmap and a recording target on it.
class HTMLPaintTest : public HTMLTest {
 protected:
  HTMLPaintTest() {
    bitmap_.SetSize(200, 150);
    bitmap_.Canvas()->Brush()->SetColor(vcl::clWhite);
    bitmap_.Canvas()->FillRect(vcl::Rect(0, 0, 200, 150));
  }

  // Paints markup into r and answers the log.
  Items Paint(const String& markup, const vcl::TRect& r, vcl::TPoint src = {0, 0},
              const TZKTHTMLPaintColors& colors = {}) {
    Parse(markup);
    return Repaint(r, src, colors);
  }
  Items Repaint(const vcl::TRect& r, vcl::TPoint src = {0, 0},
                const TZKTHTMLPaintColors& colors = {}) {
    TRecordingTarget target(*bitmap_.Canvas());
    render_.PaintTo(target, src, r, colors);
    return target.Log;
  }
  vcl::TColor Pixel(int x, int y) { return bitmap_.Canvas()->Pixel(x, y); }

  vcl::TBitmap bitmap_;
};

}  // namespace zkt::testing
