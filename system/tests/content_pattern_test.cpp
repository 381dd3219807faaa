// Finding a text in a file's bytes: as UTF-8 and as UTF-16LE at even offsets, with and without
// regard to case (one folding rule for the text and the file), across chunk boundaries at every
// chunk size, and only in regular files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/tests/temp_dir.h"
#include "system/zkt_content_pattern.h"
#include "system/zkt_file_content.h"

namespace zkt {
namespace {

using Bytes = std::string;

// Views the string's bytes as unsigned bytes without copying them.
std::span<const uint8_t> View(const Bytes& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// Writes each UTF-16 unit low byte first. A character beyond the basic plane stays a surrogate
// pair, four bytes in all; for example u"A" becomes 0x41 0x00.
Bytes Utf16Le(std::u16string_view text) {
  Bytes out;
  for (const char16_t unit : text) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  }
  return out;
}

// Reads bytes in pieces of at most `piece`.
TZKTReadBytes PieceReader(const Bytes& bytes, size_t piece) {
  // The offset lives in the mutable capture. Each call copies min(piece, room, remaining) and
  // returns 0 once the data is used up. For example, 10 bytes with piece 3 give reads of 3, 3, 3
  // and 1, then 0. The bytes are held by reference, so they must outlive the reader.
  return [&bytes, piece, at = size_t{0}](std::span<uint8_t> into) mutable -> std::ptrdiff_t {
    const size_t n = std::min({piece, into.size(), bytes.size() - at});
    std::copy_n(bytes.begin() + at, n, into.begin());
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  };
}

// One search: a label for SCOPED_TRACE, the raw file bytes, the text to find, whether case
// matters, and the expected answer.
struct TCase {
  const char* What;
  Bytes File;
  std::u16string Text;
  bool CaseSensitive;
  bool Found;
};

TEST(ContentPattern, FindsTheTextInEitherEncodingAndCaseMode) {
  // UTF-16LE text counts only at even offsets, so one leading byte hides "there". Cutting
  // Utf16Le(u"abc") to 5 bytes leaves 61 00 62 00 63, so the unit for 'c' is incomplete and "bc"
  // is found in neither encoding. Case folding follows one rule for text and file, so the long s,
  // the Kelvin sign and the final sigma match their plain letters, while a bare long s does not
  // match "s".
  const TCase cases[] = {
      {"UTF-16LE", "xx" + Utf16Le(u"Hello there"), u"there", true, true},
      {"UTF-16LE at an odd offset is no text", "x" + Utf16Le(u"Hello there"), u"there", true,
       false},
      {"UTF-16LE with an odd trailing byte", Utf16Le(u"abc") + "z", u"bc", true, true},
      {"UTF-16LE cut short by an odd size", Utf16Le(u"abc").substr(0, 5), u"bc", true, false},
      {"UTF-16LE without regard to case", Utf16Le(u"ÄPFEL und Birnen"), u"äpfel", false, true},
      {"UTF-16LE minds case when asked", Utf16Le(u"ÄPFEL"), u"äpfel", true, false},
      {"UTF-8", "Grüße aus Köln", u"Köln", true, true},
      {"UTF-8 beyond ASCII without regard to case", "GRÜSSE AUS KÖLN", u"köln", false, true},
      {"UTF-8 minds case when asked", "KÖLN", u"köln", true, false},
      {"Greek final sigma folds like sigma", "ΣΟΦΟΣ", u"σοφος", false, true},
      {"long s folds to s", "Meſſe", u"MESSE", false, true},
      {"a character beyond the basic plane, either case, UTF-8", "x\xF0\x90\x90\x80y",
       u"\U00010428", false, true},
      {"a character beyond the basic plane, UTF-16LE", Utf16Le(u"x\U00010400y"), u"\U00010428",
       false, true},
      {"after a broken UTF-8 sequence", "\xE4\xB8 Treffer", u"treffer", false, true},
      {"not inside a broken UTF-8 sequence",
       "\xC3"
       "A",
       u"\u00C3", true, false},
      {"a lone surrogate is no text", Utf16Le(u"a\xD800z"), std::u16string(u"a\xD800"), true,
       false},
      {"a run of ASCII letters found by its folded bytes", "a needle, a NEEDLE-CASE",
       u"Needle-Case", false, true},
      {"the run almost there", "needle-cas needle-cse eedle-case", u"Needle-Case", false, false},
      {"letters with cases beyond ASCII after the run", "MESSAGE FOR Meſſage-Kind",
       u"message-\u212Aind", false, true},
      {"Kelvin sign found as k", "ok: 3 kelvin", u"3 \u212Aelvin", false, true},
      {"letters beyond ASCII before the run, shorter in the file", "x Strasse-Haus",
       u"stra\u017Fse-haus", false, true},
      {"lead letters of other lengths before the run", "\u212A\u017Fk-abcdef", u"ksK-ABCDEF", false,
       true},
      {"lead of other lengths, a letter short", "\u212As-abcdef", u"kSK-ABCDEF", false, false},
      {"Greek before an ASCII run", "ΣΟΦΟΣ-words", u"σοφος-WORDS", false, true},
      {"a run sought sixteen places at a time",
       "The words before it run on and on, then NEEDLE-case, and more words after", u"needle-CASE",
       false, true},
      {"a run sixteen places at a time, almost there",
       "needle-cas NEEDLE-CSE nEEdle-casf, a needle-ca se and so on and on", u"needle-CASE", false,
       false},
      {"a text of one letter", "xyz Q", u"q", false, true},
      {"a text of two letters", "a long s: \u017F, then T", u"st", false, false},
      {"a text of two letters, one beyond ASCII", "a \u017FT", u"st", false, true},
      {"absent", "nothing to see", u"needle", false, false},
      {"empty file", "", u"a", false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TZKTContentPattern pattern(c.Text, c.CaseSensitive);
    // Searches the whole buffer at once, from offset 0.
    EXPECT_EQ(pattern.FoundIn(View(c.File), 0), c.Found);
    // Every chunk size and every read size find the same, however an occurrence is split.
    for (size_t chunk = 1; chunk <= c.File.size() + 1; ++chunk) {
      // The chunk size runs up to one past the file size, so the last pass holds the whole file in
      // one chunk. Reads of 1, 3 and a full chunk split any occurrence in every possible way.
      for (const size_t piece : {size_t{1}, size_t{3}, chunk}) {
        EXPECT_EQ(
            SearchChunks(pattern, PieceReader(c.File, piece), chunk) == TZKTContentResult::Found,
            c.Found)
            << "chunk " << chunk << ", reads of " << piece;
      }
    }
  }
}

TEST(ContentPattern, ARunOfOneLetterSoughtInARunOfItIsFoundOrNot) {
  // Every byte may begin the text: the tries give way to the linear scan, which must answer
  // the same.
  const std::u16string text = std::u16string(300, u'A') + u"b";
  for (const bool caseSensitive : {false, true}) {
    SCOPED_TRACE(caseSensitive ? "minding case" : "any case");
    const TZKTContentPattern pattern(text, caseSensitive);
    // Minding case, the run must be the text's 'A'. Without regard to case, lowercase 'a' makes
    // folding do the work.
    const char letter = caseSensitive ? 'A' : 'a';
    // The text is 301 units long and ends in 'b', so the run alone never holds it.
    const Bytes run(100000, letter);
    EXPECT_FALSE(pattern.FoundIn(View(run), 0));
    EXPECT_TRUE(pattern.FoundIn(View(run + "b"), 0));
    const Bytes wide = Utf16Le(std::u16string(50000, static_cast<char16_t>(letter)) + u"b");
    EXPECT_TRUE(pattern.FoundIn(View(wide), 0));
    // Dropping the last two bytes removes the UTF-16 unit for 'b'.
    EXPECT_FALSE(pattern.FoundIn(View(wide.substr(0, wide.size() - 2)), 0));
  }
}

TEST(ContentPattern, ReadsLargeFilesInBoundedChunks) {
  // A hit straddling the first chunk boundary, once in each encoding, in a file of several
  // chunks; a read failure midway is an unreadable file, a stop request ends without a hit.
  Bytes file(3 * kContentChunk, 'a');
  const Bytes utf8 = "Nadel";
  // "Nadel" starts two bytes before the first boundary, so two bytes fall in the first chunk and
  // three in the second.
  file.replace(kContentChunk - 2, utf8.size(), utf8);
  const Bytes utf16 = Utf16Le(u"Faden");
  // The 10 bytes of "Faden" start four bytes before the second boundary, at an even offset, so the
  // UTF-16 text is valid there.
  file.replace(2 * kContentChunk - 4, utf16.size(), utf16);
  size_t largestRead = 0;
  const TZKTReadBytes chunks = PieceReader(file, kContentChunk);
  // Wraps the reader to record the largest read size the search asks for.
  const auto reader = [&](std::span<uint8_t> into) {
    largestRead = std::max(largestRead, into.size());
    return chunks(into);
  };
  EXPECT_EQ(SearchChunks(TZKTContentPattern(u"nadel", false), PieceReader(file, kContentChunk)),
            TZKTContentResult::Found);
  EXPECT_EQ(SearchChunks(TZKTContentPattern(u"Faden", true), reader), TZKTContentResult::Found);
  // Reads never ask for more than one chunk plus 20 bytes, four for each of the text's five
  // characters.
  EXPECT_LE(largestRead, kContentChunk + 4 * 5);

  const TZKTReadBytes start = PieceReader(file, 100);
  int reads = 0;
  // The first read gives up to 100 bytes, and every later read fails with -1.
  const auto failing = [&](std::span<uint8_t> into) -> std::ptrdiff_t {
    return ++reads == 1 ? start(into) : -1;
  };
  // A read failure before the end gives Unreadable rather than NotFound.
  EXPECT_EQ(SearchChunks(TZKTContentPattern(u"zz", true), failing), TZKTContentResult::Unreadable);
  // The stop callback always says stop, so the search ends with NotFound even though "nadel" is in
  // the file.
  EXPECT_EQ(SearchChunks(TZKTContentPattern(u"nadel", false), PieceReader(file, 1000), 1000,
                         [] { return true; }),
            TZKTContentResult::NotFound);
}

TEST(ContentPattern, ReadsRegularFilesOnlyWithoutFollowingLinks) {
  vcl::testing::TempDir dir;
  std::ofstream(dir.File("plain.txt")) << "a needle here";
  // The link points at a file that holds the needle, yet SearchFile does not follow it and reports
  // NotRegular.
  std::filesystem::create_symlink(dir.File("plain.txt"), dir.File("link.txt"));
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const TZKTContentPattern needle(u"needle", true);
  EXPECT_EQ(SearchFile(dir.File("plain.txt"), needle), TZKTContentResult::Found);
  EXPECT_EQ(SearchFile(dir.File("link.txt"), needle), TZKTContentResult::NotRegular);
  // A FIFO nobody writes to: opened without waiting, recognised, never read.
  EXPECT_EQ(SearchFile(dir.File("pipe"), needle), TZKTContentResult::NotRegular);
  // A directory is not a regular file, and a missing path is Unreadable.
  EXPECT_EQ(SearchFile(dir.Path(), needle), TZKTContentResult::NotRegular);
  EXPECT_EQ(SearchFile(dir.File("missing"), needle), TZKTContentResult::Unreadable);
}

}  // namespace
}  // namespace zkt
