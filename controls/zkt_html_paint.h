#pragma once
// What painting an HTML text draws with, and the rules painting and hit testing share: where a
// line starts and how text colours move away from a reference colour.

#include "controls/zkt_html_items.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
class TGraphic;
class TBitmap;
}  // namespace vcl

namespace zkt {

// The drawing calls of a paint, on canvas. Text and numbers use the canvas's font as the
// painter left it; a test may record the calls and still draw.
class THTMLPaintTarget {
 public:
  explicit THTMLPaintTarget(vcl::TCanvas& canvas) : canvas_(canvas) {}
  virtual ~THTMLPaintTarget() = default;
  THTMLPaintTarget(const THTMLPaintTarget&) = delete;
  THTMLPaintTarget& operator=(const THTMLPaintTarget&) = delete;

  vcl::TCanvas& Canvas() const { return canvas_; }

  // Text with its baseline at y; bkColor clNone leaves the cells behind it as they are.
  virtual void Text(int x, int y, vcl::StringView text, TColor color, TColor bkColor);
  // A run of text: Text, unless the target draws more of the run's look.
  virtual void Run(const TZKTHTMLItem& /*item*/, int x, int y, vcl::StringView text, TColor color,
                   TColor bkColor) {
    Text(x, y, text, color, bkColor);
  }
  // A list bullet: a filled ellipse in box.
  virtual void Bullet(const vcl::TRect& box, TColor color);
  // A bitmap unscaled at (x, y), at most width by height of it, without the pixels of
  // transparentColor.
  virtual void TransparentPicture(int x, int y, int width, int height, const vcl::TBitmap& bitmap,
                                  TColor transparentColor);
  virtual void StretchPicture(const vcl::TRect& box, const vcl::TGraphic& graphic);
  // The band of a rule: a raised ring of width 1.
  virtual void Rule(const vcl::TRect& band);
  // A check box or radio button through its painter.
  virtual void Input(TZKTHTMLInputItem& item, const vcl::TRect& box);

 private:
  vcl::TCanvas& canvas_;
};

// Lightness of a colour (its RGB value) on a 0 to 252 scale.
int HTMLLightness(TColor color);
// Darkens color by half when the lightness of reference is above 160, else lightens it by half; a
// reference of clNone leaves it.
TColor AdjustHTMLColor(TColor color, TColor reference);
// The text x of a line's first item in a rectangle rectWidth wide (right minus left).
int HTMLLineStartX(const TZKTHTMLBreakItem& start, int rectWidth);

}  // namespace zkt
