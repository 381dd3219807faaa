/*
 * Lists installed fonts through fontconfig. UpToDateConfig refreshes and returns the process's
 * configuration, ListFonts runs one FcFontList query (narrowed to a family when one is given) and
 * hands each result pattern to a callback, and the public functions read the properties they asked
 * for out of each pattern. Families are sorted and deduplicated, faces are cached per
 * configuration under a mutex, and styles are kept at normal width, sorted by weight and slant and
 * reduced to one per pair.
 */
#include "platform/ui/font_families.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vcl {
namespace {

// The process's own configuration, loaded once; fonts installed meanwhile come with a new
// configuration, loaded when the rescan interval has passed. Null when it cannot be read.
FcConfig* UpToDateConfig() {
  // When the refresh fails every caller gets null and so answers an empty list.
  if (FcInitBringUptoDate() != FcTrue) return nullptr;
  return FcConfigGetCurrent();
}

// Calls visit for each font config lists that matches family (every font for an empty one),
// with the properties objects names.
void ListFonts(FcConfig* config, FcObjectSet* objects, const std::function<void(FcPattern*)>& visit,
               const String& family = String()) {
  if (!config) return;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                        FcPatternDestroy);
  // A null object set, from a failed FcObjectSetBuild, gives no query; the pattern is still freed
  // by its holder.
  if (!pattern || !objects) return;
  // An empty pattern matches every font; adding the family as FC_FAMILY narrows the list to fonts
  // of that family.
  if (!family.empty()) {
    const std::string name = StringToUtf8(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  }
  // The set and the patterns it holds are freed when this function returns, so a callback must
  // copy out what it keeps.
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(
      FcFontList(config, pattern.get(), objects), FcFontSetDestroy);
  if (!set) return;
  for (int i = 0; i < set->nfont; ++i) visit(set->fonts[i]);
}

using ObjectSetPtr = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>;

bool FamilyOf(FcPattern* font, String& family) {
  FcChar8* name = nullptr;
  // Only the first family name, index 0, is read; a font without one is skipped by every caller.
  if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch || !name) return false;
  family = Utf8ToString(reinterpret_cast<const char*>(name));
  return true;
}

std::vector<TInstalledFontFace> ListFaces(FcConfig* config) {
  std::vector<TInstalledFontFace> faces;
  const ObjectSetPtr objects(
      FcObjectSetBuild(FC_FAMILY, FC_SPACING, FC_SCALABLE, FC_CHARSET, FC_PIXEL_SIZE, nullptr),
      FcObjectSetDestroy);
  ListFonts(config, objects.get(), [&](FcPattern* font) {
    TInstalledFontFace face;
    if (!FamilyOf(font, face.Family)) return;
    // A property missing from the pattern leaves the face's default from its struct.
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(font, FC_SPACING, 0, &spacing) == FcResultMatch)
      face.FixedPitch = spacing == FC_MONO || spacing == FC_CHARCELL;
    FcBool scalable = FcTrue;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch)
      face.Scalable = scalable != FcFalse;
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset)
      face.Latin = FcCharSetHasChar(charset, 'A') && FcCharSetHasChar(charset, 'z');
    double size = 0;
    // Collects the pixel sizes in index order and stops at the first index without one; a pattern
    // with none leaves the list empty.
    for (int i = 0; FcPatternGetDouble(font, FC_PIXEL_SIZE, i, &size) == FcResultMatch; ++i)
      face.PixelSizes.push_back(size);
    faces.push_back(std::move(face));
  });
  return faces;
}

}  // namespace

std::vector<String> InstalledFontFamilies() {
  std::vector<String> families;
  const ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
  ListFonts(UpToDateConfig(), objects.get(), [&](FcPattern* font) {
    if (String family; FamilyOf(font, family)) families.push_back(std::move(family));
  });
  // A family appears once for each of its faces; sorting puts the copies side by side so
  // std::unique can drop them.
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

// A loaded configuration's fonts stay as they are, and reading every face's character set is
// slow, so the faces are listed once for each configuration. A configuration is known by its
// address and its font set's, with the set's count: holding a reference on it instead would
// keep fontconfig's caches alive past the process's FcFini.
std::vector<TInstalledFontFace> InstalledFontFaces() {
  // The cache key: configuration address, system font set address and that set's font count.
  struct TListed {
    const FcConfig* Config = nullptr;
    const FcFontSet* Fonts = nullptr;
    int Count = 0;
    bool operator==(const TListed&) const = default;
  };
  // The statics are shared by every caller; the lock covers the refresh, the comparison, the
  // relisting and the copy returned, so no thread reads faces while another replaces them.
  static std::mutex mutex;
  static TListed listed;
  static std::vector<TInstalledFontFace> faces;
  const std::lock_guard lock(mutex);
  FcConfig* const config = UpToDateConfig();
  if (!config) return {};
  const FcFontSet* const fonts = FcConfigGetFonts(config, FcSetSystem);
  // A configuration without a system font set counts as zero fonts.
  const TListed now{config, fonts, fonts ? fonts->nfont : 0};
  if (!(now == listed)) {
    faces = ListFaces(config);
    listed = now;
  }
  return faces;
}

std::vector<TInstalledFontStyle> InstalledFontStyles(const String& family) {
  std::vector<TInstalledFontStyle> styles;
  // An empty family would match every font in ListFonts, so it answers empty at once.
  if (family.empty()) return styles;
  const ObjectSetPtr objects(FcObjectSetBuild(FC_STYLE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr),
                             FcObjectSetDestroy);
  ListFonts(
      UpToDateConfig(), objects.get(),
      [&](FcPattern* font) {
        // A font whose width is given and not normal, such as a condensed one, is skipped; a font
        // with no width counts as normal.
        int width = FC_WIDTH_NORMAL;
        if (FcPatternGetInteger(font, FC_WIDTH, 0, &width) == FcResultMatch &&
            width != FC_WIDTH_NORMAL)
          return;
        TInstalledFontStyle style;
        FcChar8* name = nullptr;
        if (FcPatternGetString(font, FC_STYLE, 0, &name) == FcResultMatch && name)
          style.Name = Utf8ToString(reinterpret_cast<const char*>(name));
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch)
          style.Weight = std::clamp(FcWeightToOpenType(weight), 100, 900);
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetInteger(font, FC_SLANT, 0, &slant) == FcResultMatch)
          style.Italic = slant != FC_SLANT_ROMAN;
        if (!style.Name.empty()) styles.push_back(std::move(style));
      },
      family);
  // The sort is stable, so among styles of equal weight and slant the one the configuration listed
  // first comes first and is the one std::unique keeps.
  std::stable_sort(styles.begin(), styles.end(), [](const auto& a, const auto& b) {
    return a.Weight != b.Weight ? a.Weight < b.Weight : a.Italic < b.Italic;
  });
  styles.erase(std::unique(styles.begin(), styles.end(),
                           [](const auto& a, const auto& b) {
                             return a.Weight == b.Weight && a.Italic == b.Italic;
                           }),
               styles.end());
  return styles;
}

}  // namespace vcl
