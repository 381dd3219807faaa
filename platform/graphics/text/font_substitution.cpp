/*
 * Resolves a requested family name to an installed font file through fontconfig.
 * SubstituteFamilies turns the request into a ranked list of families: the two table entries for a
 * known name, otherwise the name itself followed by a last-resort family. LocateFace puts that
 * list, the wanted weight and slant, normal width and a demand for scalability into one pattern,
 * lets fontconfig add its defaults and pick a match, then reads the file, index, family and actual
 * style from the match. fontconfig is started by the first Config call and shut down when the
 * process ends.
 */
#include "platform/graphics/text/font_substitution.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>

#include "platform/base/exceptions.h"

namespace vcl::text {

namespace {

// One table row: the requested family, compared with SameText, and the two installed families to
// try for it, best first.
struct Substitution {
  const char16_t* Requested;
  std::array<const char*, 2> Installed;
};

// Debian families with the closest widths to each family the pack names.
constexpr Substitution kSubstitutions[] = {
    {u"Segoe UI", {"Liberation Sans", "DejaVu Sans"}},
    {u"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
    {u"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {u"MS Shell Dlg", {"Liberation Sans", "DejaVu Sans"}},
    {u"MS Shell Dlg 2", {"Liberation Sans", "DejaVu Sans"}},
    {u"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {u"Helvetica", {"Liberation Sans", "DejaVu Sans"}},
    {u"Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}},
    {u"Verdana", {"DejaVu Sans", "Liberation Sans"}},
    {u"Small Fonts", {"DejaVu Sans", "Liberation Sans"}},
    {u"System", {"DejaVu Sans", "Liberation Sans"}},
    {u"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    {u"Courier", {"Liberation Mono", "DejaVu Sans Mono"}},
    {u"Lucida Console", {"Liberation Mono", "DejaVu Sans Mono"}},
    {u"Consolas", {"Liberation Mono", "DejaVu Sans Mono"}},
    {u"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {u"Times", {"Liberation Serif", "DejaVu Serif"}},
    {u"Georgia", {"Liberation Serif", "DejaVu Serif"}},
};

// The classic bitmap faces: drawn from outlines here, but callers that rotate text must treat
// them as faces that cannot rotate, as they were designed against.
constexpr const char16_t* kRasterFaces[] = {
    u"MS Sans Serif", u"MS Serif", u"Small Fonts", u"System", u"Courier",
    u"Terminal",      u"Fixedsys", u"Modern",      u"Roman",  u"Script"};

// Appended after any name the table does not know; for an empty request it is the only family
// tried.
constexpr const char* kLastResortFamily = "DejaVu Sans";

// Lets PatternPtr release fontconfig patterns with FcPatternDestroy, including when LocateFace
// throws with a pattern still held.
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Loaded on first use, released when the process ends.
class FontConfiguration {
 public:
  // As a function-local static in Config, a constructor that throws leaves it unconstructed, so
  // the next Config call tries FcInit again.
  FontConfiguration() {
    if (FcInit() != FcTrue) throw EOutOfResources(u"The font configuration cannot be loaded");
  }
  ~FontConfiguration() { FcFini(); }
  FontConfiguration(const FontConfiguration&) = delete;
  FontConfiguration& operator=(const FontConfiguration&) = delete;
};

// The first call constructs the static FontConfiguration and so initialises fontconfig; every call
// then returns fontconfig's current configuration.
FcConfig* Config() {
  static const FontConfiguration configuration;
  return FcConfigGetCurrent();
}

// FcPatternGetString hands back a pointer into the pattern, so the value is copied into a
// std::string before the pattern can be destroyed; empty when the property is missing.
std::string StringProperty(const FcPattern* pattern, const char* property) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

// value starts at the fallback so that the fallback is returned when the pattern has no such
// integer.
int IntProperty(const FcPattern* pattern, const char* property, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, property, 0, &value);
  return value;
}

}  // namespace

// For example, "Verdana" gives {"DejaVu Sans", "Liberation Sans"}, an unknown "Foo" gives {"Foo",
// "DejaVu Sans"}, and an empty name gives {"DejaVu Sans"} alone.
std::vector<std::string> SubstituteFamilies(StringView requested) {
  for (const Substitution& s : kSubstitutions) {
    if (SameText(requested, s.Requested)) return {s.Installed.begin(), s.Installed.end()};
  }
  std::vector<std::string> families;
  if (!requested.empty()) families.push_back(StringToUtf8(requested));
  families.push_back(kLastResortFamily);
  return families;
}

// A linear scan over ten names; a name that is also in the substitution table, such as "System",
// is drawn from its substitute yet still reported here as raster.
bool IsRasterFace(StringView requested) {
  for (const char16_t* face : kRasterFaces) {
    if (SameText(requested, face)) return true;
  }
  return false;
}

FaceLocation LocateFace(StringView requested, bool bold, bool italic) {
  FcConfig* config = Config();
  PatternPtr pattern(FcPatternCreate());
  // All families go into one pattern in order, so fontconfig ranks them as alternatives within a
  // single match.
  for (const std::string& family : SubstituteFamilies(requested)) {
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
  // Requiring scalable faces keeps bitmap-only fonts out, since every height is drawn from
  // outlines.
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Configuration rules run first, then defaults fill whatever the pattern still lacks;
  // FcFontMatch expects both steps to have been done.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  FaceLocation location;
  // A null match and a match without a file both end in the throw below.
  if (match) location.File = StringProperty(match.get(), FC_FILE);
  if (location.File.empty()) {
    throw EOutOfResources(u"No font file is installed for the family \"" + String(requested) +
                          u"\"");
  }
  // A collection file can hold several faces; the index picks one and defaults to 0.
  location.Index = IntProperty(match.get(), FC_INDEX, 0);
  location.Family = StringProperty(match.get(), FC_FAMILY);
  // The match may differ from the requested style, so Bold and Italic report the face itself and
  // let the caller synthesise the rest; any weight from demibold up counts as bold, and any slant
  // other than roman counts as italic.
  location.Bold = IntProperty(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
  location.Italic = IntProperty(match.get(), FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  return location;
}

}  // namespace vcl::text
