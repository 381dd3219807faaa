/*
 * Keeps process-wide caches of fonts, faces and glyphs. FontFor maps a TFont to a ScaledFont keyed
 * by upper-cased name, clamped height, bold and italic, and remembers the last request as a
 * shortcut. CreateFreeTypeFont resolves a family to a file through LocationFor, opens each face
 * once through FaceFor and attaches a fallback face. GlyphsFor keeps up to 48 glyph sets, the most
 * recently used first. Each set caches rendered glyphs up to a 4 MiB budget.
 */
#include "platform/graphics/text/font_registry.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/graphics/text/box_test_font.h"
#include "platform/graphics/text/freetype_font.h"

namespace vcl::text {

namespace {

constexpr size_t kMaxGlyphSets = 48;
constexpr size_t kMaxGlyphBytesPerSet = size_t{4} << 20;
// A zero height asks for the default character height.
constexpr int kDefaultFontHeight = -11;
// Larger heights draw at this size, so that no height can overflow or exhaust memory.
constexpr int kMaxFontPixels = 2048;
// Draws the characters a face lacks; its coverage of symbols and scripts is wide.
constexpr char16_t kFallbackFamily[] = u"DejaVu Sans";

}  // namespace

GlyphSet::GlyphSet(ScaledFont& font, int tenthsOfDegree, bool antialiased)
    : font_(font), rotation_(tenthsOfDegree), antialiased_(antialiased) {}

const GlyphBitmap& GlyphSet::Glyph(char32_t ch) {
  // latin1_ holds pointers to entries of glyphs_ for the low code points. They are reset whenever
  // glyphs_ is cleared.
  if (ch < latin1_.size()) {
    if (latin1_[ch] == nullptr) latin1_[ch] = &Insert(ch);
    return *latin1_[ch];
  }
  if (auto it = glyphs_.find(ch); it != glyphs_.end()) return it->second;
  return Insert(ch);
}

const GlyphBitmap& GlyphSet::Insert(char32_t ch) {
  GlyphBitmap glyph = font_.Render(ch, rotation_, antialiased_);
  const size_t bytes = glyph.Alpha.size() + glyph.Rows.size() * sizeof(CoveredRun);
  // Going over the budget empties the whole set, so a reference returned by Glyph holds only until
  // a later insertion overflows. A single glyph larger than the budget is still stored.
  if (bytes_ + bytes > kMaxGlyphBytesPerSet) {
    glyphs_.clear();
    latin1_.fill(nullptr);
    bytes_ = 0;
  }
  bytes_ += bytes;
  return glyphs_.emplace(ch, std::move(glyph)).first->second;
}

FontRegistry& FontRegistry::Instance() {
  static FontRegistry registry;
  return registry;
}

// Touching the library first makes it outlive this registry and every face in it.
FontRegistry::FontRegistry() {
  FreeTypeLibrary();
}

FT_Face FontRegistry::FaceFor(const std::string& file, int index) {
  auto key = std::make_pair(file, index);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  FT_Face face = nullptr;
  // Nothing is cached on failure, so a later call tries the file again.
  if (FT_New_Face(FreeTypeLibrary(), file.c_str(), index, &face) != 0) {
    throw EOutOfResources(u"The font file \"" + Utf8ToString(file) + u"\" cannot be opened");
  }
  FacePtr owned(face);
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return faces_.emplace(std::move(key), std::move(owned)).first->second.get();
}

ScaledFont& FontRegistry::FontFor(const TFont& font) {
  // The shortcut compares the request as given, so a name differing only in case misses it but
  // still finds the same entry in fonts_.
  if (last_.Font != nullptr && font.Height() == last_.Height && font.Style() == last_.Style &&
      font.Name() == last_.Name) {
    return *last_.Font;
  }
  // Height 0 becomes -11; 5000 becomes 2048 and -5000 becomes -2048.
  const int height = font.Height() == 0
                         ? kDefaultFontHeight
                         : std::clamp(font.Height(), -kMaxFontPixels, kMaxFontPixels);
  const bool bold = font.Style().Contains(fsBold);
  const bool italic = font.Style().Contains(fsItalic);
  // The upper-cased name makes lookups ignore case, and it is the family passed on to
  // CreateFreeTypeFont.
  FontKey key{UpperCase(font.Name()), height, bold, italic};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    std::unique_ptr<ScaledFont> scaled =
        SameText(font.Name(), kBoxTestFontName)
            ? std::make_unique<BoxTestFont>(height)
            : CreateFreeTypeFont(std::get<0>(key), height, bold, italic);
    it = fonts_.emplace(std::move(key), std::move(scaled)).first;
  }
  last_ = {font.Name(), font.Height(), font.Style(), it->second.get()};
  return *it->second;
}

const FaceLocation& FontRegistry::LocationFor(const String& family, bool bold, bool italic) {
  auto key = std::make_tuple(family, bold, italic);
  if (auto it = locations_.find(key); it != locations_.end()) return it->second;
  return locations_.emplace(std::move(key), LocateFace(family, bold, italic)).first->second;
}

std::unique_ptr<ScaledFont> FontRegistry::CreateFreeTypeFont(const String& family, int height,
                                                             bool bold, bool italic) {
  const FaceLocation& location = LocationFor(family, bold, italic);
  auto font =
      std::make_unique<FreeTypeFont>(FaceFor(location.File, location.Index), height,
                                     Synthesis{bold && !location.Bold, italic && !location.Italic});
  const FaceLocation& fallback = LocationFor(kFallbackFamily, bold, italic);
  // No fallback is attached when the fallback family resolves to the same face. Otherwise it is
  // sized to the primary's em in pixels, passed as a negative height.
  if (fallback.File != location.File || fallback.Index != location.Index) {
    font->SetFallback(std::make_unique<FreeTypeFont>(
        FaceFor(fallback.File, fallback.Index), -static_cast<int>(std::lround(font->EmPixels())),
        Synthesis{bold && !fallback.Bold, italic && !fallback.Italic}));
  }
  if (IsRasterFace(family)) font->MarkAsRasterFace();
  return font;
}

GlyphSet& FontRegistry::GlyphsFor(ScaledFont& font, int tenthsOfDegree, bool antialiased) {
  tenthsOfDegree = Rotation::Normalized(tenthsOfDegree);
  const GlyphSetKey key{&font, tenthsOfDegree, antialiased};
  for (auto it = glyphSets_.begin(); it != glyphSets_.end(); ++it) {
    if (it->Key == key) {
      // A hit moves to the front, so the back always holds the least recently used set.
      glyphSets_.splice(glyphSets_.begin(), glyphSets_, it);
      return *it->Glyphs;
    }
  }
  // Dropping the back destroys that set and every glyph it cached.
  if (glyphSets_.size() >= kMaxGlyphSets) glyphSets_.pop_back();
  glyphSets_.push_front({key, std::make_unique<GlyphSet>(font, tenthsOfDegree, antialiased)});
  return *glyphSets_.front().Glyphs;
}

}  // namespace vcl::text
