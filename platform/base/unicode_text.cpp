/*
 * Implements the text helpers on top of ICU. Grapheme stepping uses a per-thread character break
 * iterator, and the character classes call ICU's property tests. Case mapping takes one of two
 * paths: MapCase runs ICU's whole-string mappers, which may change length, while MapEachCodePoint
 * maps one code point at a time and keeps only results of the same UTF-16 length. Sizes are
 * clamped to INT32_MAX because ICU takes int32 lengths. When no break iterator can be opened or
 * set, stepping falls back to code-point steps that keep surrogate pairs together.
 */
#include "platform/base/unicode_text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace vcl {
namespace {

struct TBreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// One character break iterator per thread, opened on first use and pointed at each text anew:
// opening one costs far more than setting its text.
UBreakIterator* CharacterBreaks(StringView text) {
  // thread_local gives each thread its own iterator, since setting the text changes the iterator's
  // state; it is closed when its thread ends.
  thread_local std::unique_ptr<UBreakIterator, TBreakIteratorCloser> iterator;
  UErrorCode status = U_ZERO_ERROR;
  if (!iterator) {
    // An empty locale string asks ICU for the root rules. On failure the pointer is cleared, so
    // the next call tries to open again.
    iterator.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_FAILURE(status)) {
      iterator.reset();
      return nullptr;
    }
  }
  // Reset, because ICU calls do nothing when handed a status that already records a failure.
  status = U_ZERO_ERROR;
  // The iterator points into the caller's text, so it is valid only for this call's text; every
  // call sets it anew.
  ubrk_setText(iterator.get(), text.data(), static_cast<int32_t>(text.size()), &status);
  return U_SUCCESS(status) ? iterator.get() : nullptr;
}

int Size(StringView text) {
  // A text longer than INT32_MAX is treated as cut at that length, and callers pass the same cut
  // to ICU through substr.
  return static_cast<int>(std::min<size_t>(text.size(), INT32_MAX));
}

// Without ICU's data (which a working installation always has) code points stand alone.
int NextCodePoint(StringView text, int index) {
  const int size = Size(text);
  if (index >= size) return size;
  // A pair counts only when a lead unit is directly followed by a trail unit; any other unit is
  // one step.
  return index + 1 < size && U16_IS_LEAD(text[index]) && U16_IS_TRAIL(text[index + 1]) ? index + 2
                                                                                       : index + 1;
}

int PreviousCodePoint(StringView text, int index) {
  if (index <= 0) return 0;
  return index >= 2 && U16_IS_TRAIL(text[index - 1]) && U16_IS_LEAD(text[index - 2]) ? index - 2
                                                                                     : index - 1;
}

using TCaseMapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// ICU's name for a locale the environment names: "tr_TR.UTF-8@euro" is "tr_TR"; C and POSIX
// (and anything not shaped like a language) are the root.
std::string IcuLocaleName(std::string_view name) {
  // Cutting at the first '.' or '@' drops charset and modifier, so 'el_GR.UTF-8@euro' becomes
  // 'el_GR'.
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  // Any character other than a letter, digit, '_' or '-' rejects the whole name: 'de_DE;rm -rf'
  // gives the root rules.
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
  return std::string(name);
}

String MapCase(StringView text, TCaseMapper mapper, const char* locale) {
  const int32_t length = Size(text);
  if (length == 0) return {};
  // Most texts keep their length; a few grow (ß → SS, ŉ → ʼN), and ICU says by how much.
  String result(static_cast<size_t>(length), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  // The first pass writes into a buffer of the input's length, and ICU returns the length it needs
  // even when that does not fit. For example, 5000 ß need 10000 units, so the buffer grows to
  // 10000 and the text is mapped again.
  int32_t needed = mapper(result.data(), length, text.data(), length, locale, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    result.assign(static_cast<size_t>(needed), u'\0');
    status = U_ZERO_ERROR;
    needed = mapper(result.data(), needed, text.data(), length, locale, &status);
  }
  // On any other failure the text comes back unchanged instead of partly mapped.
  if (U_FAILURE(status)) return String(text);
  // Trims the buffer to the length ICU reports, which may differ from the input's.
  result.resize(static_cast<size_t>(needed));
  return result;
}

// Maps every code point by itself; a mapping to another UTF-16 length is not taken, so every
// position keeps its character.
template <typename Map>
String MapEachCodePoint(StringView text, Map map) {
  String mapped(text);
  const int32_t size = Size(text);
  for (int32_t i = 0; i < size;) {
    const int32_t at = i;
    UChar32 c = 0;
    // U16_NEXT moves i past one code point, reading a lone surrogate as itself, so i - at is 1 or
    // 2.
    U16_NEXT(text.data(), i, size, c);
    const UChar32 to = map(c);
    // A mapping that would change the unit count is skipped, which keeps every later position
    // where it was.
    if (to == c || U16_LENGTH(to) != i - at) continue;
    if (i - at == 1) {
      mapped[static_cast<size_t>(at)] = static_cast<char16_t>(to);
    } else {
      mapped[static_cast<size_t>(at)] = U16_LEAD(to);
      mapped[static_cast<size_t>(at) + 1] = U16_TRAIL(to);
    }
  }
  return mapped;
}

}  // namespace

int NextGraphemeBoundary(StringView text, int index) {
  const int size = Size(text);
  if (index >= size) return size;
  index = std::max(index, 0);
  // The text handed to ICU is cut at the clamped size, so its length fits in an int32.
  UBreakIterator* breaks = CharacterBreaks(text.substr(0, static_cast<size_t>(size)));
  if (!breaks) return NextCodePoint(text, index);
  const int32_t next = ubrk_following(breaks, index);
  // UBRK_DONE means no boundary follows, so the end of the text is returned.
  return next == UBRK_DONE ? size : next;
}

int PreviousGraphemeBoundary(StringView text, int index) {
  const int size = Size(text);
  if (index <= 0) return 0;
  index = std::min(index, size);
  UBreakIterator* breaks = CharacterBreaks(text.substr(0, static_cast<size_t>(size)));
  if (!breaks) return PreviousCodePoint(text, index);
  const int32_t previous = ubrk_preceding(breaks, index);
  return previous == UBRK_DONE ? 0 : previous;
}

bool IsGraphemeBoundary(StringView text, int index) {
  const int size = Size(text);
  // 0, the size and anything beyond them are boundaries without asking ICU.
  if (index <= 0 || index >= size) return true;
  UBreakIterator* breaks = CharacterBreaks(text.substr(0, static_cast<size_t>(size)));
  // In the fallback, only the middle of a surrogate pair is not a boundary.
  if (!breaks) return !(U16_IS_TRAIL(text[index]) && U16_IS_LEAD(text[index - 1]));
  return ubrk_isBoundary(breaks, index) != 0;
}

char32_t CodePointAt(StringView text, int index) {
  if (index < 0 || static_cast<size_t>(index) >= text.size()) return 0;
  const char16_t unit = text[index];
  if (U16_IS_LEAD(unit) && static_cast<size_t>(index) + 1 < text.size() &&
      U16_IS_TRAIL(text[index + 1]))
    return U16_GET_SUPPLEMENTARY(unit, text[index + 1]);
  return unit;
}

bool IsUnicodeWhiteSpace(char32_t c) {
  // Values above 0x10FFFF, the last code point, answer false before the cast to ICU's signed code
  // point type.
  return c <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool IsLetter(char32_t c) {
  return c <= 0x10FFFF && u_isalpha(static_cast<UChar32>(c));
}

bool IsDecimalDigit(char32_t c) {
  return c <= 0x10FFFF && u_isdigit(static_cast<UChar32>(c));
}

bool IsLetterOrDigit(char32_t c) {
  return c <= 0x10FFFF && u_isalnum(static_cast<UChar32>(c));
}

String UnicodeUpperCase(StringView text) {
  return MapCase(text, u_strToUpper, "");
}

String UnicodeLowerCase(StringView text) {
  return MapCase(text, u_strToLower, "");
}

String UnicodeUpperCase(StringView text, std::string_view locale) {
  // The temporary string from IcuLocaleName lives to the end of the full expression, so its c_str
  // stays valid throughout MapCase.
  return MapCase(text, u_strToUpper, IcuLocaleName(locale).c_str());
}

String UnicodeLowerCase(StringView text, std::string_view locale) {
  return MapCase(text, u_strToLower, IcuLocaleName(locale).c_str());
}

String UnicodeFoldCase(StringView text) {
  // Default folding options, without the Turkic special handling of dotted and dotless I.
  return MapEachCodePoint(text, [](UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); });
}

String UnicodeSimpleUpperCase(StringView text) {
  // u_toupper gives the simple one-character capital, so ß maps to itself here.
  return MapEachCodePoint(text, [](UChar32 c) { return u_toupper(c); });
}

std::string UserTextLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}

}  // namespace vcl
