/*
 * Builds one pixel size of a FreeType face and answers metrics, advances and glyph bitmaps for it.
 * The constructor creates a private FT_Size, and ComputeMetrics maps the requested height onto the
 * em square, requests that size, and derives the classic metrics, the underline and strike-out
 * bands and the synthetic bold widening. Advance caches results per character, Latin-1 in a flat
 * array and everything else in a map. MeasureAdvance and Render both hand a character the face
 * lacks to the fallback font when the fallback has it, and Render activates this font's size first
 * because other fonts may share the face.
 */
#include "platform/graphics/text/freetype_font.h"

#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"

namespace vcl::text {

namespace {

// Maps x to x plus a fraction of y with y unchanged, so points above the baseline lean right.
constexpr FT_Matrix kItalicShear = {0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees

struct VerticalDesign {
  double Ascent, Descent, LineGap;  // font units, descent positive
};

// The cell the classic metrics are measured on: the Windows ascent and descent when the face
// has them, else the typographic ones.
VerticalDesign CellOf(FT_Face face) {
  // A face with no OS/2 table, or one whose version is 0xFFFF, is measured on its typographic
  // ascent and descent.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const double typoAscent = face->ascender;
  const double typoDescent = -face->descender;
  const double lineHeight = face->height;
  // The line gap is the part of the face's line height the cell does not already fill, never
  // negative; for example, a Windows ascent of 1900 and descent of 500 with a height of 2500 give
  // a gap of 100.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    const double cell = os2->usWinAscent + os2->usWinDescent;
    return {static_cast<double>(os2->usWinAscent), static_cast<double>(os2->usWinDescent),
            std::max(0.0, lineHeight - cell)};
  }
  return {typoAscent, typoDescent, std::max(0.0, lineHeight - typoAscent - typoDescent)};
}

}  // namespace

FreeTypeFont::FreeTypeFont(FT_Face face, int fontHeight, Synthesis synthesis)
    : face_(face), synthesis_(synthesis) {
  // A size of its own lets this font's scale leave other fonts on the same face untouched; a
  // failure throws before any metrics are computed.
  if (FT_New_Size(face_, &size_) != 0) throw EOutOfResources(u"A font size cannot be created");
  ComputeMetrics(fontHeight);
}

FreeTypeFont::~FreeTypeFont() {
  // Only the size is released; the face belongs to the caller.
  FT_Done_Size(size_);
}

int FreeTypeFont::Pixels(double fontUnits) const {
  return static_cast<int>(std::lround(fontUnits * scale_));
}

// A negative height is the em size in pixels; a positive one is the whole cell. For example,
// height 16 on a 2048-unit em with a 2400-unit cell gives emPixels 16 * 2048 / 2400 ≈ 13.65, and
// Descent is then forced to 16 - Ascent so that the cell is exactly 16 pixels.
void FreeTypeFont::ComputeMetrics(int fontHeight) {
  const double unitsPerEm = face_->units_per_EM > 0 ? face_->units_per_EM : 1000;
  const VerticalDesign cell = CellOf(face_);
  // At least one unit, so a face with zero ascent and descent cannot cause a division by zero.
  const double cellUnits = std::max(1.0, cell.Ascent + cell.Descent);
  emPixels_ =
      fontHeight < 0 ? -static_cast<double>(fontHeight) : fontHeight * unitsPerEm / cellUnits;
  scale_ = emPixels_ / unitsPerEm;

  // FT_Request_Size scales the face's active size, so this font's size must be active before the
  // request.
  FT_Activate_Size(size_);
  // A nominal request in 26.6: the height carries the em, a width of 0 follows the height, and
  // zero resolutions make the values pixels.
  FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 0,
                             static_cast<FT_Long>(std::lround(emPixels_ * 64)), 0, 0};
  if (FT_Request_Size(face_, &request) != 0) throw EOutOfResources(u"A font cannot be scaled");

  metrics_.Ascent = Pixels(cell.Ascent);
  metrics_.Descent = fontHeight > 0 ? fontHeight - metrics_.Ascent : Pixels(cell.Descent);
  metrics_.Height = metrics_.Ascent + metrics_.Descent;
  metrics_.InternalLeading =
      std::max(0, metrics_.Height - static_cast<int>(std::lround(emPixels_)));
  metrics_.ExternalLeading = Pixels(cell.LineGap);
  metrics_.Outline = FT_IS_SCALABLE(face_) != 0;

  if (synthesis_.Bold) {
    // The embolden strength is a twenty-fourth of the em in 26.6, at least one pixel; an em of 48
    // px gives 128, which widens each advance by (128 + 32) / 64 = 2 pixels.
    boldStrength_ = std::max<FT_Pos>(64, std::lround(emPixels_ * 64 / 24));
    boldExtraAdvance_ = static_cast<int>((boldStrength_ + 32) / 64);
  }
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  const bool hasOs2 = os2 != nullptr && os2->version != 0xFFFF;
  // The fallback measures 'x' through Advance, which also fills its cache entry; boldExtraAdvance_
  // must already be set at this point.
  metrics_.AveCharWidth = hasOs2 && os2->xAvgCharWidth > 0
                              ? Pixels(os2->xAvgCharWidth) + boldExtraAdvance_
                              : Advance(U'x');
  metrics_.MaxCharWidth = Pixels(face_->max_advance_width) + boldExtraAdvance_;

  const int underlineThickness = std::max(1, Pixels(face_->underline_thickness));
  // underline_position is negative below the baseline, so negating it gives its depth downwards.
  const int underlineCentre = Pixels(-face_->underline_position);
  underline_.Thickness = underlineThickness;
  // The band starts at least one pixel below the baseline and is clamped to fit inside the cell;
  // for ascent 13, centre 2 and thickness 1 the top is 15, the last row of a 16-pixel cell.
  underline_.Top =
      std::clamp(metrics_.Ascent + std::max(1, underlineCentre - underlineThickness / 2), 0,
                 std::max(0, metrics_.Height - underlineThickness));
  if (hasOs2 && os2->yStrikeoutSize > 0) {
    strikeOut_.Thickness = std::max(1, Pixels(os2->yStrikeoutSize));
    // The OS/2 strike-out position is measured upwards from the baseline, so it is subtracted from
    // the ascent to get a top in y-down coordinates.
    strikeOut_.Top = metrics_.Ascent - Pixels(os2->yStrikeoutPosition);
  } else {
    strikeOut_.Thickness = underlineThickness;
    // Without OS/2 values, the strike-out sits 0.3 em above the baseline and takes the underline's
    // thickness.
    strikeOut_.Top = metrics_.Ascent - static_cast<int>(std::lround(emPixels_ * 0.3));
  }
}

bool FreeTypeFont::HasGlyph(char32_t ch) const {
  return FT_Get_Char_Index(face_, ch) != 0;
}

// The fallback is used only when this face lacks the character and the fallback has it; otherwise
// this face handles it through glyph index 0.
FreeTypeFont* FreeTypeFont::FallbackFor(char32_t ch) const {
  if (fallback_ && !HasGlyph(ch) && fallback_->HasGlyph(ch)) return fallback_.get();
  return nullptr;
}

// Latin-1 entries hold kUnknownAdvance until measured, so an advance of zero is still cached;
// other characters go through the hash map.
int FreeTypeFont::Advance(char32_t ch) {
  const bool latin1 = ch < latin1Advances_.size();
  if (latin1 && latin1Advances_[ch] != kUnknownAdvance) return latin1Advances_[ch];
  if (!latin1) {
    if (auto it = advances_.find(ch); it != advances_.end()) return it->second;
  }
  const int advance = MeasureAdvance(ch);
  (latin1 ? latin1Advances_[ch] : advances_[ch]) = advance;
  return advance;
}

int FreeTypeFont::MeasureAdvance(char32_t ch) {
  // The fallback caches the advance in its own table, and Advance then stores it in this font's
  // table too.
  if (FreeTypeFont* fallback = FallbackFor(ch)) return fallback->Advance(ch);
  FT_Fixed designAdvance = 0;
  // Design units are scaled by this font's own factor, the same one Pixels uses for every other
  // metric; if FT_Get_Advance fails, designAdvance stays 0 and only the bold widening remains.
  FT_Get_Advance(face_, FT_Get_Char_Index(face_, ch), FT_LOAD_NO_SCALE, &designAdvance);
  return Pixels(static_cast<double>(designAdvance)) + boldExtraAdvance_;
}

GlyphBitmap FreeTypeFont::Render(char32_t ch, const Rotation& rotation, bool antialiased) {
  if (FreeTypeFont* fallback = FallbackFor(ch)) return fallback->Render(ch, rotation, antialiased);
  FT_Activate_Size(size_);
  // Light hinting snaps only vertically, so glyphs keep the widths their advances are made from.
  if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, ch),
                    FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    // A glyph that fails to load, or one that is not an outline, renders as an empty bitmap;
    // FT_LOAD_NO_BITMAP keeps embedded bitmaps out so that outlines are loaded.
    return {};
  }
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  FT_Outline& outline = slot->outline;
  // Shear, then embolden, then the rotation inside RasterizeOutline, so the synthetic styles turn
  // with the text.
  if (synthesis_.Italic) FT_Outline_Transform(&outline, &kItalicShear);
  if (synthesis_.Bold) FT_Outline_EmboldenXY(&outline, boldStrength_, 0);
  return RasterizeOutline(outline, rotation, antialiased);
}

}  // namespace vcl::text
