#pragma once
// A FreeType face at one pixel size, with bold and italic synthesised where the face lacks them.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/graphics/text/freetype_library.h"
#include "platform/graphics/text/scaled_font.h"

namespace vcl::text {

struct Synthesis {
  bool Bold = false;
  bool Italic = false;
};

class FreeTypeFont final : public ScaledFont {
 public:
  // fontHeight as TFont::Height (non-zero). The face must outlive this font.
  FreeTypeFont(FT_Face face, int fontHeight, Synthesis synthesis);
  ~FreeTypeFont() override;
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  const TTextMetric& Metrics() const override { return metrics_; }
  LineBand Underline() const override { return underline_; }
  LineBand StrikeOut() const override { return strikeOut_; }
  int Advance(char32_t ch) override;
  GlyphBitmap Render(char32_t ch, const Rotation& rotation, bool antialiased) override;
  // Whether the face has a glyph of its own for the character.
  bool HasGlyph(char32_t ch) const;
  double EmPixels() const { return emPixels_; }
  // The face stands in for a bitmap face: its metrics report no outline.
  void MarkAsRasterFace() { metrics_.Outline = false; }
  // The font that draws the characters this face lacks, at the same em size.
  void SetFallback(std::unique_ptr<FreeTypeFont> fallback) { fallback_ = std::move(fallback); }

 private:
  int Pixels(double fontUnits) const;
  FreeTypeFont* FallbackFor(char32_t ch) const;
  int MeasureAdvance(char32_t ch);
  static constexpr std::array<int, 256> MakeUnknownAdvances() {
    std::array<int, 256> unknown{};
    unknown.fill(kUnknownAdvance);
    return unknown;
  }
  void ComputeMetrics(int fontHeight);

  FT_Face face_;
  FT_Size size_ = nullptr;
  Synthesis synthesis_;
  double emPixels_ = 0;
  double scale_ = 0;  // pixels per font unit
  FT_Pos boldStrength_ = 0;
  int boldExtraAdvance_ = 0;
  TTextMetric metrics_{};
  LineBand underline_, strikeOut_;
  static constexpr int kUnknownAdvance = INT32_MIN;
  std::array<int, 256> latin1Advances_ = MakeUnknownAdvances();  // the common case, unhashed
  std::unordered_map<char32_t, int> advances_;
  std::unique_ptr<FreeTypeFont> fallback_;
};

}  // namespace vcl::text
