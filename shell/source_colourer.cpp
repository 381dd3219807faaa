/*
 * Splits source lines into runs of kinds (plain, keyword, name, string, number, comment,
 * preprocessor) for C++ or for text form files. A TSourceColourer keeps state in open_, which
 * carries a block comment, raw string, continued directive or form-file data block from one line
 * into the next, so lines must be fed in order through one colourer, as ColourSource does. Runs
 * are start offsets and lengths within the line, and Add merges touching runs of the same kind.
 */
#include "shell/source_colourer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace panoshow {

namespace {

using vcl::StringView;

// Matched case-sensitively by a linear search; form keywords are matched after lowering ASCII
// letters.
constexpr auto kCppKeywords = std::to_array<std::u16string_view>({
    u"alignas",
    u"alignof",
    u"auto",
    u"bool",
    u"break",
    u"case",
    u"catch",
    u"char",
    u"char16_t",
    u"char32_t",
    u"char8_t",
    u"class",
    u"co_await",
    u"co_return",
    u"co_yield",
    u"const",
    u"const_cast",
    u"consteval",
    u"constexpr",
    u"constinit",
    u"continue",
    u"decltype",
    u"default",
    u"delete",
    u"do",
    u"double",
    u"dynamic_cast",
    u"else",
    u"enum",
    u"explicit",
    u"export",
    u"extern",
    u"false",
    u"final",
    u"float",
    u"for",
    u"friend",
    u"goto",
    u"if",
    u"inline",
    u"int",
    u"long",
    u"mutable",
    u"namespace",
    u"new",
    u"noexcept",
    u"nullptr",
    u"operator",
    u"override",
    u"private",
    u"protected",
    u"public",
    u"reinterpret_cast",
    u"return",
    u"short",
    u"signed",
    u"sizeof",
    u"static",
    u"static_assert",
    u"static_cast",
    u"struct",
    u"switch",
    u"template",
    u"this",
    u"thread_local",
    u"throw",
    u"true",
    u"try",
    u"typedef",
    u"typeid",
    u"typename",
    u"union",
    u"unsigned",
    u"using",
    u"virtual",
    u"void",
    u"volatile",
    u"wchar_t",
    u"while",
});
constexpr auto kFormKeywords =
    std::to_array<std::u16string_view>({u"end", u"inherited", u"inline", u"item", u"object"});
constexpr auto kStringPrefixes = std::to_array<std::u16string_view>({u"L", u"U", u"u", u"u8"});

bool IsLetter(char16_t c) {
  // Any code unit at or above 0x80 counts as a letter, so non-ASCII identifiers stay whole words.
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}
bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool IsHex(char16_t c) {
  return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool IsWordChar(char16_t c) {
  return IsLetter(c) || IsDigit(c);
}
bool IsSpace(char16_t c) {
  // Only space and tab count as blanks.
  return c == u' ' || c == u'\t';
}

template <size_t N>
bool Contains(const std::array<std::u16string_view, N>& words, StringView word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsFormKeyword(StringView word) {
  vcl::String lower(word);
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return Contains(kFormKeywords, lower);
}

// Appends a run, joining it to the last one of the same kind.
void Add(std::vector<TSourceRun>& runs, size_t start, size_t end, TSourceKind kind) {
  // Empty runs are dropped, and a run joins the last one only when it starts where that one ends:
  // Plain [0,2) followed by Plain [2,5) becomes one run of length 5.
  if (end <= start) return;
  if (!runs.empty() && runs.back().Kind == kind &&
      runs.back().Start + runs.back().Length == static_cast<int>(start)) {
    runs.back().Length += static_cast<int>(end - start);
    return;
  }
  runs.push_back({static_cast<int>(start), static_cast<int>(end - start), kind});
}

size_t SkipWord(StringView line, size_t i) {
  while (i < line.size() && IsWordChar(line[i])) ++i;
  return i;
}

// The end of a quoted text starting at the quote at i: past its closing quote, or the line's
// end when it has none. C++ escapes with a backslash, a form file doubles the quote.
size_t QuotedEnd(StringView line, size_t i, bool backslashEscapes) {
  const char16_t quote = line[i];
  for (size_t j = i + 1; j < line.size(); ++j) {
    if (backslashEscapes && line[j] == u'\\') {
      ++j;
    } else if (line[j] == quote) {
      // In a form file a doubled quote is skipped, so 'it''s' ends past its last quote; with
      // backslash escapes a backslash skips the next character, so "a\"b" also runs to its last
      // quote.
      if (backslashEscapes || j + 1 >= line.size() || line[j + 1] != quote) return j + 1;
      ++j;
    }
  }
  return line.size();
}

// The end of a number starting at i: digits, letters (hex digits, suffixes), points, digit
// separators and the sign of an exponent.
size_t NumberEnd(StringView line, size_t i) {
  // OR-ing with 0x20 lowers an ASCII letter, so x and X both mark hex.
  const bool hex = i + 1 < line.size() && line[i] == u'0' && (line[i + 1] | 0x20) == u'x';
  size_t j = i;
  while (j < line.size()) {
    const char16_t c = line[j];
    const char16_t before = j > i ? static_cast<char16_t>(line[j - 1] | 0x20) : u' ';
    // In hex, e is a digit, so a sign may follow only p; in decimal it may follow e or p. "1e-5"
    // is read whole, while "0x1e-5" stops before the '-'.
    const bool sign = (c == u'+' || c == u'-') && (before == u'p' || (!hex && before == u'e'));
    if (!IsWordChar(c) && c != u'.' && c != u'\'' && !sign) break;
    ++j;
  }
  return j;
}

}  // namespace

std::vector<TSourceRun> TSourceColourer::Line(StringView line) {
  std::vector<TSourceRun> runs;
  if (language_ == TSourceLanguage::FormFile)
    FormLine(line, runs);
  else
    CppLine(line, runs);
  return runs;
}

void TSourceColourer::FormLine(StringView line, std::vector<TSourceRun>& runs) {
  const size_t n = line.size();
  size_t i = 0;
  // A data block left open goes on to the first '}' and is coloured as a number; a line with none
  // is data to its end and the block stays open.
  if (open_ == TOpen::Data) {
    const size_t close = line.find(u'}');
    if (close == StringView::npos) return Add(runs, 0, n, TSourceKind::Number);
    open_ = TOpen::Nothing;
    Add(runs, 0, close + 1, TSourceKind::Number);
    i = close + 1;
  } else {
    // A line opens with a keyword or a property's (dotted) name.
    while (i < n && IsSpace(line[i])) ++i;
    Add(runs, 0, i, TSourceKind::Plain);
    size_t end = i;
    while (end < n && (IsWordChar(line[end]) || line[end] == u'.')) ++end;
    size_t after = end;
    while (after < n && IsSpace(line[after])) ++after;
    // The leading word is a keyword in any letter case; otherwise it is a name only when '='
    // follows after blanks, so "Font.Color = clRed" gives the name run "Font.Color".
    if (end > i && IsFormKeyword(line.substr(i, end - i))) {
      Add(runs, i, end, TSourceKind::Keyword);
      i = end;
    } else if (end > i && after < n && line[after] == u'=') {
      Add(runs, i, end, TSourceKind::Name);
      i = end;
    }
  }
  while (i < n) {
    const char16_t c = line[i];
    // A sign directly before a digit starts a number, so "-12" is one number run.
    const bool signedNumber = (c == u'-' || c == u'+') && i + 1 < n && IsDigit(line[i + 1]);
    size_t end = i + 1;
    TSourceKind kind = TSourceKind::Plain;
    if (c == u'\'') {
      end = QuotedEnd(line, i, false);
      kind = TSourceKind::String;
    } else if (c == u'#' && i + 1 < n && IsDigit(line[i + 1])) {
      // '#' followed by digits is coloured as a string, and Add joins neighbours, so "#13#10"
      // becomes one string run.
      end = SkipWord(line, i + 1);
      kind = TSourceKind::String;
    } else if (c == u'{') {
      const size_t close = line.find(u'}', i + 1);
      // An unclosed '{' colours the rest of this line, and the following lines up to a '}', as
      // data.
      if (close == StringView::npos) open_ = TOpen::Data;
      end = close == StringView::npos ? n : close + 1;
      kind = TSourceKind::Number;
    } else if (IsDigit(c) || signedNumber || (c == u'$' && i + 1 < n && IsHex(line[i + 1]))) {
      // The scan starts after the sign, digit or '$', so '$' followed by a hex digit reads as one
      // number.
      end = NumberEnd(line, i + 1);
      kind = TSourceKind::Number;
    } else if (IsLetter(c)) {
      // Other words, dotted ones such as "a.b" included, stay plain.
      end = i + 1;
      while (end < n && (IsWordChar(line[end]) || line[end] == u'.')) ++end;
    }
    Add(runs, i, end, kind);
    i = end;
  }
}

void TSourceColourer::CppLine(StringView line, std::vector<TSourceRun>& runs) {
  const size_t n = line.size();
  size_t i = 0;
  // A comment or raw string left open runs to its closer; for a raw string that is raw_end_, set
  // when it opened.
  if (open_ == TOpen::Comment || open_ == TOpen::RawString) {
    const bool comment = open_ == TOpen::Comment;
    const StringView close = comment ? StringView(u"*/") : StringView(raw_end_);
    const size_t at = line.find(close);
    const TSourceKind kind = comment ? TSourceKind::Comment : TSourceKind::String;
    if (at == StringView::npos) return Add(runs, 0, n, kind);
    open_ = TOpen::Nothing;
    i = at + close.size();
    Add(runs, 0, i, kind);
  } else {
    size_t first = 0;
    while (first < n && IsSpace(line[first])) ++first;
    if (open_ == TOpen::Preprocessor || (first < n && line[first] == u'#')) {
      // The directive runs to a comment or the line's end, and on when a backslash ends it.
      size_t end = 0;
      while (end < n && line.substr(end, 2) != u"//" && line.substr(end, 2) != u"/*") ++end;
      // It goes on to the next line only when no comment cut it short and the last character is a
      // backslash.
      open_ = end == n && n > 0 && line[n - 1] == u'\\' ? TOpen::Preprocessor : TOpen::Nothing;
      Add(runs, 0, end, TSourceKind::Preprocessor);
      i = end;
    }
  }
  while (i < n) {
    const char16_t c = line[i];
    const StringView two = line.substr(i, 2);
    size_t end = i + 1;
    TSourceKind kind = TSourceKind::Plain;
    if (two == u"//") {
      end = n;
      kind = TSourceKind::Comment;
    } else if (two == u"/*") {
      const size_t close = line.find(u"*/", i + 2);
      if (close == StringView::npos) open_ = TOpen::Comment;
      end = close == StringView::npos ? n : close + 2;
      kind = TSourceKind::Comment;
    } else if (c == u'"' || c == u'\'') {
      end = QuotedEnd(line, i, true);
      kind = TSourceKind::String;
    } else if (IsDigit(c) || (c == u'.' && i + 1 < n && IsDigit(line[i + 1]))) {
      end = NumberEnd(line, i);
      kind = TSourceKind::Number;
    } else if (IsLetter(c)) {
      end = SkipWord(line, i);
      const StringView word = line.substr(i, end - i);
      // A word right before a quote may be a prefix: R alone or after L, U, u or u8 opens a raw
      // string, while L, U, u or u8 alone make the quote part of the same string run.
      const bool quoted = end < n && (line[end] == u'"' || line[end] == u'\'');
      const bool raw =
          end < n && line[end] == u'"' && word.ends_with(u'R') &&
          (word.size() == 1 || Contains(kStringPrefixes, word.substr(0, word.size() - 1)));
      const size_t open = raw ? line.find(u'(', end + 1) : StringView::npos;
      // The delimiter between the quote and '(' may be at most 16 characters, as open - end also
      // counts the quote. R"xy( gives raw_end_ ")xy\"" and the string ends past it or stays open;
      // without a '(' within reach the word falls through to the other checks.
      if (raw && open != StringView::npos && open - end <= 17) {
        // R"delimiter( … )delimiter"
        raw_end_ = u")" + vcl::String(line.substr(end + 1, open - end - 1)) + u"\"";
        const size_t close = line.find(raw_end_, open + 1);
        if (close == StringView::npos) open_ = TOpen::RawString;
        end = close == StringView::npos ? n : close + raw_end_.size();
        kind = TSourceKind::String;
      } else if (quoted && Contains(kStringPrefixes, word)) {
        end = QuotedEnd(line, end, true);
        kind = TSourceKind::String;
      } else if (Contains(kCppKeywords, word)) {
        kind = TSourceKind::Keyword;
      }
    }
    Add(runs, i, end, kind);
    i = end;
  }
}

std::vector<std::vector<TSourceRun>> ColourSource(TSourceLanguage language, StringView text) {
  TSourceColourer colourer(language);
  std::vector<std::vector<TSourceRun>> lines;
  while (true) {
    // Lines split at '\n' with one trailing '\r' dropped, so CRLF and LF text give the same lines;
    // text ending in a newline gives a last empty line, and empty text gives one empty line.
    const size_t end = text.find(u'\n');
    StringView line = text.substr(0, end);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    lines.push_back(colourer.Line(line));
    if (end == StringView::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace panoshow
