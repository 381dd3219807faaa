#pragma once
// The process-wide store of opened faces, scaled fonts and rendered glyphs (UI thread only).

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/graphics/font.h"
#include "platform/graphics/text/font_substitution.h"
#include "platform/graphics/text/freetype_library.h"
#include "platform/graphics/text/scaled_font.h"

namespace vcl::text {

// Rendered glyphs of one scaled font at one angle and quality.
class GlyphSet {
 public:
  GlyphSet(ScaledFont& font, int tenthsOfDegree, bool antialiased);
  const GlyphBitmap& Glyph(char32_t ch);
  const Rotation& Turn() const { return rotation_; }

 private:
  const GlyphBitmap& Insert(char32_t ch);

  ScaledFont& font_;
  Rotation rotation_;
  bool antialiased_;
  std::unordered_map<char32_t, GlyphBitmap> glyphs_;
  // The glyphs of Latin-1 characters found without hashing; null where not rendered yet.
  std::array<const GlyphBitmap*, 256> latin1_{};
  size_t bytes_ = 0;  // coverage held; the set starts afresh beyond a fixed budget
};

class FontRegistry {
 public:
  static FontRegistry& Instance();

  // The scaled font for the font's name, height, bold and italic; kept for the process lifetime.
  // Heights beyond 2048 pixels either way are drawn at 2048.
  ScaledFont& FontFor(const TFont& font);
  // Valid until the next call: older glyph sets are dropped beyond a fixed number. Angles that
  // differ by whole turns share a set.
  GlyphSet& GlyphsFor(ScaledFont& font, int tenthsOfDegree, bool antialiased);

 private:
  FontRegistry();
  FT_Face FaceFor(const std::string& file, int index);
  const FaceLocation& LocationFor(const String& family, bool bold, bool italic);
  std::unique_ptr<ScaledFont> CreateFreeTypeFont(const String& family, int height, bool bold,
                                                 bool italic);

  using FontKey = std::tuple<String, int, bool, bool>;
  using GlyphSetKey = std::tuple<const ScaledFont*, int, bool>;
  struct CachedGlyphSet {
    GlyphSetKey Key;
    std::unique_ptr<GlyphSet> Glyphs;
  };

  // Destroyed bottom-up: glyph sets before the fonts they draw, fonts before their faces.
  std::map<std::tuple<String, bool, bool>, FaceLocation> locations_;
  std::map<std::pair<std::string, int>, FacePtr> faces_;
  std::map<FontKey, std::unique_ptr<ScaledFont>> fonts_;
  // The last font asked for, as the caller spelled its name: repeated draws skip the lookup.
  struct LastFont {
    String Name;
    int Height = 0;
    TFontStyles Style;
    ScaledFont* Font = nullptr;
  } last_;
  std::list<CachedGlyphSet> glyphSets_;  // most recently used first
};

}  // namespace vcl::text
