/*
 * Reads installed faces, from the system or from a source function installed with
 * SetFontFaceSource, and folds them into one TZKTFontFamily per name for filtering and size
 * lookup. AllFamilies reads and sorts the faces on each call, so FontFamilies, FindFontFamily and
 * FontSizes by name keep no cache. The source is one function-local static that SetFontFaceSource
 * swaps, an empty function meaning the system's faces.
 */
#include "controls/zkt_font_sources.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zkt {
namespace {

TZKTFontFaceSource& InstalledSource() {
  static TZKTFontFaceSource source;
  return source;
}

std::vector<vcl::TInstalledFontFace> ReadFaces() {
  const TZKTFontFaceSource& source = InstalledSource();
  return source ? source() : vcl::InstalledFontFaces();
}

// Options that are not filters, such as foDrawInFont, reject nothing.
bool Passes(const TZKTFontFamily& family, TZKTFontOptions options) {
  if (options.Contains(foFixedPitchOnly) && !family.FixedPitch) return false;
  if (options.Contains(foScalableOnly) && !family.Scalable) return false;
  if (options.Contains(foNoSymbolFonts) && family.Symbol) return false;
  return true;
}

// Every family once, in name order, its faces folded together.
std::vector<TZKTFontFamily> AllFamilies() {
  std::vector<vcl::TInstalledFontFace> faces = ReadFaces();
  // A stable sort on the case-insensitive name brings every spelling of a family together. The
  // folding below needs this, because it compares each face only with the last family built.
  std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) {
    return vcl::CompareText(a.Family, b.Family) < 0;
  });
  std::vector<TZKTFontFamily> families;
  for (const vcl::TInstalledFontFace& face : faces) {
    // Skipping empty names guarantees that no family has one, which FindFontFamily relies on.
    if (face.Family.empty()) continue;
    if (families.empty() || !vcl::SameText(families.back().Name, face.Family)) {
      // A new family keeps the first spelling met. FixedPitch starts true and a face can only
      // clear it; Scalable and Symbol start false and a face can only set them.
      families.push_back({face.Family, true, false, false, {}});
    }
    TZKTFontFamily& family = families.back();
    family.FixedPitch = family.FixedPitch && face.FixedPitch;
    family.Scalable = family.Scalable || face.Scalable;
    // A dingbat family's outline face may claim the Latin letters (its symbol table mapped onto
    // them) where its other faces show none: one face without them marks the family.
    family.Symbol = family.Symbol || !face.Latin;
    // Only bitmap faces add sizes, and non-positive strikes are skipped. Example: a 16-pixel
    // strike adds 12 points.
    if (!face.Scalable)
      for (double pixels : face.PixelSizes)
        if (pixels > 0) family.BitmapSizes.push_back(PixelsToPoints(pixels));
  }
  for (TZKTFontFamily& family : families) {
    std::vector<int>& sizes = family.BitmapSizes;
    // Faces of one family may share a strike, so the sizes are sorted and repeats dropped.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  }
  return families;
}

}  // namespace

TZKTFontFaceSource SetFontFaceSource(TZKTFontFaceSource source) {
  return std::exchange(InstalledSource(), std::move(source));
}

std::vector<TZKTFontFamily> FontFamilies(TZKTFontOptions options) {
  std::vector<TZKTFontFamily> families = AllFamilies();
  // Filtering happens after folding, so a family passes or fails as a whole.
  std::erase_if(families, [&](const TZKTFontFamily& f) { return !Passes(f, options); });
  return families;
}

TZKTFontFamily FindFontFamily(vcl::StringView name) {
  // No family has an empty name: a new size list need not read the configuration for it.
  if (name.empty()) return {vcl::String(), false, true, false, {}};
  for (TZKTFontFamily& family : AllFamilies())
    if (vcl::SameText(family.Name, name)) return std::move(family);
  // An unknown name is scalable, so FontSizes offers the outline steps for it.
  return {vcl::String(name), false, true, false, {}};
}

const std::vector<int>& OutlineFontSizes() {
  static const std::vector<int> sizes{6,  7,  8,  9,  10, 11, 12, 14, 16,
                                      18, 20, 22, 24, 26, 28, 36, 48, 72};
  return sizes;
}

std::vector<int> FontSizes(const TZKTFontFamily& family) {
  // Returns a copy of the static outline list, or the bitmap sizes, for example {9, 12}, for a
  // family with only bitmap faces.
  if (family.Scalable || family.BitmapSizes.empty()) return OutlineFontSizes();
  return family.BitmapSizes;
}

std::vector<int> FontSizes(vcl::StringView familyName) {
  return FontSizes(FindFontFamily(familyName));
}

int PixelsToPoints(double pixels) {
  // Converts at 72 points per inch over 96 pixels per inch. Example: 13 pixels is 9.75, rounded to
  // 10. The max keeps very small strikes at 1 point.
  return std::max(1, static_cast<int>(std::lround(pixels * 72.0 / 96.0)));
}

}  // namespace zkt
