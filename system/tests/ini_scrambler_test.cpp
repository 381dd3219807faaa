// The ini control's string scrambling and the reversible form of values in text stores.

#include <gtest/gtest.h>

#include "platform/base/encoding.h"
#include "system/zkt_ini_scrambler.h"
#include "system/zkt_stored_text.h"

namespace zkt {
namespace {

using vcl::String;

// Every Windows-1252 character, byte 0 to 255, as one text.
String AllAnsiText() {
  std::vector<uint8_t> bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<uint8_t>(b));
  return vcl::TEncoding::ANSI().GetString(bytes);
}

TEST(IniScramblerTest, OneValueWorkedByHand) {
  // state A5C3: 'A' ^ A5 = E4; state (A5C3 + E4) * 9E37 + 7F4A = 5F2B: 'B' ^ 5F = 1D.
  EXPECT_EQ(ScrambleBytes({0x41, 0x42}, 0xA5C3), (std::vector<uint8_t>{0xE4, 0x1D}));
  // E4 20 20 (padded with blanks) = 111001 000010 000000 100000 = 57 2 0 32.
  EXPECT_EQ(TextKeyEncode(u"A", 0xA5C3), u"1:i20P");
}

// The keys span 0, 1, the default and FFFF, and the scrambled text always differs from the input.
// Text-key output uses 64 codes starting at 0: 57, 2, 0 and 32 become i, 2, 0 and P, and 63 gives
// o.
TEST(IniScramblerTest, EveryWindows1252CharacterRoundTripsInBothModes) {
  const String text = AllAnsiText();
  for (uint16_t key : {uint16_t{0}, uint16_t{1}, kDefaultEncKey, uint16_t{0xFFFF}}) {
    const String scrambled = KeyEncode(text, key);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(KeyDecode(scrambled, key), text) << key;
    const String printable = TextKeyEncode(text, key);
    for (char16_t c : printable) ASSERT_TRUE(c >= u'0' && c <= u'o') << int(c);
    EXPECT_EQ(TextKeyDecode(printable, key), text) << key;
  }
  // Lengths 0 to 3 cover every remainder modulo 3, so the blank padding of a last short group is
  // undone exactly.
  for (const String& shortText : {String(), String(u"x"), String(u"xy"), String(u"xyz")})
    EXPECT_EQ(TextKeyDecode(TextKeyEncode(shortText, 7), 7), shortText);
}

TEST(IniScramblerTest, MalformedTextKeyValuesDecodeToNothing) {
  // These malformed values decode to nothing: a missing count, a count that isn't a number or is
  // out of range, a cut-short group, a blank, and p, which lies past o. By contrast, 0: decodes to
  // an empty text.
  for (const String& bad :
       {String(u""), String(u"abc"), String(u":i20P"), String(u"2x:i20P"), String(u"4:i20P"),
        String(u"0:i20P"), String(u"1:i20"), String(u"1:i2 P"), String(u"1:i20p"),
        String(u"9999999999:i20P"), String(u"-1:i20P")})
    EXPECT_FALSE(TextKeyDecode(bad, kDefaultEncKey).has_value()) << vcl::StringToUtf8(bad);
  EXPECT_EQ(TextKeyDecode(u"0:", 5), String());
}

TEST(StoredTextTest, OrdinaryValuesStayAsTheyAreOthersRoundTrip) {
  // Ordinary values are stored unchanged. Every other value gets the marker, contains no control
  // character, blank or quote, and unescapes exactly.
  for (const String& plain : {String(u""), String(u"C:\\Data\\a b.txt"), String(u"50%"),
                              String(u"a=b;c"), String(u"x \"y\" z")})
    EXPECT_EQ(EscapeStoredText(plain), plain);
  // The value =?zkt?literal%41 begins like an escaped value, so it is escaped as well and reads
  // back unchanged.
  const String tricky[] = {String(u"line\r\nbreak"),    String(u"nul\0x", 5),
                           String(u" blank "),          String(u"\"quoted\""),
                           String(u"=?zkt?literal%41"), String(u"\uFFFE"),
                           String(u"\xD800 lone"),      AllAnsiText()};
  for (const String& value : tricky) {
    const String stored = EscapeStoredText(value);
    EXPECT_TRUE(stored.starts_with(kStoredTextMarker));
    for (char16_t c : stored) EXPECT_FALSE(c < 0x20 || c == u' ' || c == u'"') << int(c);
    EXPECT_EQ(UnescapeStoredText(stored), value);
  }
  // After the marker, % sequences that aren't well formed are kept as literal text.
  EXPECT_EQ(UnescapeStoredText(u"=?zkt?%4%zz%u12"), u"%4%zz%u12");
}

}  // namespace
}  // namespace zkt
