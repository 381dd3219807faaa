#pragma once
// The built-in box test font; its rules are given in text_engine.h.

#include "platform/base/ustring.h"
#include "platform/graphics/text/scaled_font.h"

namespace vcl::text {

constexpr char16_t kBoxTestFontName[] = u"ZKT Box Test";

class BoxTestFont final : public ScaledFont {
 public:
  // fontHeight as TFont::Height: either sign gives the cell height.
  explicit BoxTestFont(int fontHeight);

  const TTextMetric& Metrics() const override { return metrics_; }
  LineBand Underline() const override;
  LineBand StrikeOut() const override;
  int Advance(char32_t) override { return metrics_.AveCharWidth; }
  GlyphBitmap Render(char32_t ch, const Rotation& rotation, bool antialiased) override;

 private:
  TTextMetric metrics_;
};

}  // namespace vcl::text
