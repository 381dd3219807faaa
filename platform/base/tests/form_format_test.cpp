/*
 * Checks the text and binary form formats. A text form read into a tree and written again must
 * give back the same text, and the binary form must hold the same tree and convert back to the
 * same text and bytes. Both writers must raise EWriteError for values they cannot represent. Both
 * readers must raise EReadError on truncated, overlong or too deeply nested input.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/base/form_binary.h"
#include "platform/base/form_text.h"

namespace vcl {
namespace {

// Every kind of value, including the awkward ones: quotes, control characters, non-ASCII
// text, a surrogate pair and a lone surrogate, extreme integers, floats that need all their
// digits, nested lists, and more bytes than fit on one line.
constexpr const char16_t* kAllValues =
    u"object Root: TThing\n"
    u"  Int = -9223372036854775808\n"
    u"  Max = 9223372036854775807\n"
    u"  Hex = $FF00000F\n"
    u"  Tenth = 0.1\n"
    u"  Huge = 1e+300\n"
    u"  Negative = -2.5\n"
    u"  Text = 'It''s '#0#9'\u00E9\u4E2D\U0001F600'#55296'!'\n"
    u"  Empty = ''\n"
    u"  Ident = Module.Thing\n"
    u"  Yes = True\n"
    u"  No = False\n"
    u"  Nothing = nil\n"
    u"  Flags = [a, b]\n"
    u"  NoFlags = []\n"
    u"  Lines.Strings = (\n"
    u"    'one'\n"
    u"    (\n"
    u"      1\n"
    u"      nested)\n"
    u"    ())\n"
    u"  Data = {\n"
    u"    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
    u"    FF}\n"
    u"  NoData = {}\n"
    u"  Items = <\n"
    u"    item\n"
    u"      Width = 1\n"
    u"    end\n"
    u"    item\n"
    u"    end>\n"
    u"  object TNameless\n"
    u"  end\n"
    u"  object Child: TThing\n"
    u"    object Grandchild: TThing\n"
    u"    end\n"
    u"  end\n"
    u"end\n";

// Every value in kAllValues, and the layout of the text, must survive each conversion exactly.
TEST(FormFormat, TextAndBinaryConvertWithoutLoss) {
  const TFormObject tree = ReadTextForm(kAllValues);
  EXPECT_EQ(WriteTextForm(tree), kAllValues);
  const std::vector<uint8_t> binary = FormTextToBinary(kAllValues);
  EXPECT_EQ(ReadBinaryForm(binary), tree);
  EXPECT_EQ(FormBinaryToText(binary), kAllValues);
  EXPECT_EQ(FormTextToBinary(FormBinaryToText(binary)), binary);
  // Index 2 is Hex, and its $ form is kept as a value equal to 0xFF00000F.
  EXPECT_EQ(tree.Properties[2].Value.Integer, 0xFF00000F);
  // Up to the emoji, the text is 11 UTF-16 units: the embedded NUL is kept and the surrogate pair
  // counts as two. The lone surrogate and '!' follow.
  EXPECT_EQ(tree.Properties[6].Value.Text,
            String(u"It's \0\t\u00E9\u4E2D\U0001F600", 11) + u"\xD800!");
}

TEST(FormFormat, TextReaderAcceptsLooseSpellings) {
  // The reader skips a leading byte-order mark and accepts keywords in any case and CR LF breaks.
  // It also joins strings with + across lines, reads #$41 as a hex character code, and accepts a
  // float ending in a dot, a leading plus and END on the property's line.
  const TFormObject tree = ReadTextForm(
      u"\uFEFFOBJECT x: T\r\n"
      u"  s = 'a' +\r\n"
      u"      'b'#$41\r\n"
      u"  f = 3.\r\n"
      u"  i = +7 END");
  ASSERT_EQ(tree.Properties.size(), 3u);
  EXPECT_EQ(tree.Properties[0].Value.Text, u"abA");
  EXPECT_EQ(tree.Properties[1].Value.Float, 3.0);
  EXPECT_EQ(tree.Properties[2].Value.Integer, 7);
  // Lines count from 1, so the property on the fifth line reports 5.
  EXPECT_EQ(tree.Properties[2].Line, 5);
}

TEST(FormFormat, TextWriterRefusesNamesItCouldNotReadBack) {
  // Written out, each of these would read back as a keyword or a number, or not as a single
  // identifier.
  for (const char16_t* ident : {u"True", u"nil", u"1abc", u"a b", u"a..b", u""}) {
    TFormObject tree;
    tree.ClassName = u"T";
    tree.Properties.push_back({u"P", TFormValue::OfIdent(ident), 0});
    EXPECT_THROW(WriteTextForm(tree), EWriteError) << StringToUtf8(ident);
  }
  TFormObject tree;
  tree.ClassName = u"T";
  // A property named end is refused.
  tree.Properties.push_back({u"end", TFormValue::OfInteger(1), 0});
  EXPECT_THROW(WriteTextForm(tree), EWriteError);
  tree.Properties.clear();
  // An infinite float is refused by both the text writer and the binary writer.
  tree.Properties.push_back({u"P", TFormValue::OfFloat(1.0 / 0.0), 0});
  EXPECT_THROW(WriteTextForm(tree), EWriteError);
  EXPECT_THROW(WriteBinaryForm(tree), EWriteError);
}

TEST(FormFormat, BinaryReaderRejectsEveryTruncationAndLyingLength) {
  const std::vector<uint8_t> binary = FormTextToBinary(kAllValues);
  // Every proper prefix of a valid binary form must raise EReadError, so no truncation passes for
  // a complete form, and one extra byte at the end must raise too.
  for (size_t size = 0; size < binary.size(); ++size) {
    EXPECT_THROW(ReadBinaryForm(std::span(binary.data(), size)), EReadError) << size;
  }
  std::vector<uint8_t> trailing = binary;
  trailing.push_back(0);
  EXPECT_THROW(ReadBinaryForm(trailing), EReadError);

  // "ZKF1", then a class name claiming 2^62 characters.
  const std::vector<uint8_t> lying = {'Z',  'K',  'F',  '1',  0x80, 0x80, 0x80, 0x80,
                                      0x80, 0x80, 0x80, 0x80, 0x40, 'A',  0};
  // A length far beyond the bytes that follow must raise EReadError.
  EXPECT_THROW(ReadBinaryForm(lying), EReadError);
  const std::vector<uint8_t> endless_length = {'Z',  'K',  'F',  '1',  0xFF, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // A length whose bytes run on to the end of the input must also raise.
  EXPECT_THROW(ReadBinaryForm(endless_length), EReadError);
}

TEST(FormFormat, NestingIsBounded) {
  String deep = u"object A: T\n  P = ";
  // Ten thousand nested lists, a thousand unclosed nested objects and a long binary run of nested
  // lists must each raise EReadError, so both readers bound how deep they nest.
  for (int i = 0; i < 10000; ++i) deep += u"(";
  EXPECT_THROW(ReadTextForm(deep), EReadError);

  String objects;
  for (int i = 0; i < 1000; ++i) objects += u"object A: T\n";
  EXPECT_THROW(ReadTextForm(objects), EReadError);

  std::vector<uint8_t> binary = {'Z', 'K', 'F', '1', 1, 'T', 0, 0, 1, 'P', 0};
  binary.insert(binary.end(), 100000, 1);  // lists inside lists
  EXPECT_THROW(ReadBinaryForm(binary), EReadError);
}

}  // namespace
}  // namespace vcl
