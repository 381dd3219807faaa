// Plain text and markup made back from parsed HTML: exact texts, escaping, and markup that reads
// back to itself.

#include "controls/tests/html_test_support.h"

namespace zkt::testing {
namespace {

using HTMLTextTest = HTMLTest;

// Each block leaves its own break: the paragraph ends in a blank line, list entries start with "-
// " and get no break between them, br gives one line break and hr a blank line. The ~~v variable
// is written as "~~" and the image as a single space.
TEST_F(HTMLTextTest, AsTextGivesLinesParagraphsAndEntries) {
  Parse(u"<p>a</p><ul><li>b<li>c</ul>d<br>e<hr><~~v><img src=x>");
  EXPECT_EQ(render_.AsText(), u"a\r\n\r\n- b- c\r\nd\r\ne\r\n\r\n~~ ");
}

// Paragraph and bold markup are dropped, while br keeps a line break after it. The radio's name is
// lowercased ("G" to "g"), checked=1 is written as "True", and values are double-quoted. A line
// break follows each input, and the variable comes out as <~~~~>.
TEST_F(HTMLTextTest, GenerateHTMLWritesTextBreaksInputsAndVariables) {
  Parse(
      u"<p>a</p><b>b</b><br>c<input type=radio name=G checked=1 value=\"v w\">"
      u"<input type=checkbox><~~x>");
  EXPECT_EQ(Data().GenerateHTML(),
            u"<html>ab<br>\r\nc<input type=\"radio\" name=\"g\" checked=\"True\" value=\"v w\" >"
            u"\r\n<input type=\"checkbox\" >\r\n<~~~~> </html>");
}

TEST_F(HTMLTextTest, GeneratedMarkupCannotAddTagsOrAttributes) {
  Parse(u"a&amp;b&lt;i>c&#13;<input type=checkbox>");
  auto* input = static_cast<TZKTHTMLInputItem*>(Data().Item(2));
  // Quotes are put into the value and the name so that the test can check they stay inside their
  // attributes.
  input->FValue = u"\" checked=\"True";
  input->FName = u"it's \"x\"";
  const String html = Data().GenerateHTML();
  // The value holds double quotes, so it is wrapped in single quotes. The name holds an
  // apostrophe, so its double quotes become single ones. The text keeps its entities escaped.
  EXPECT_EQ(html,
            u"<html>a&amp;b&lt;i>c&#13;<input type=\"checkbox\" name=\"it's 'x'\" "
            u"value='\" checked=\"True' >\r\n</html>");
  // Reading the markup back shows that no extra input, and no checked attribute, came out of the
  // injected value.
  Parse(html);
  ASSERT_EQ(Data().ItemCount(), 3);
  // The entity &#13; decodes to a carriage return.
  EXPECT_EQ(Data().Item(1)->FText, u"a&b<i>c\r");
  input = static_cast<TZKTHTMLInputItem*>(Data().Item(2));
  EXPECT_FALSE(input->Checked());
  EXPECT_EQ(input->Value(), u"\" checked=\"True");
}

TEST_F(HTMLTextTest, GenerateParseGenerateIsStable) {
  const String sources[] = {
      u"a &amp; b<br>c<input type=radio name=g checked=true value=\"v\"><input type=checkbox>\td",
      u"<b>x</b> <i>y</i><br><br>  z &lt;tag&gt;",
      u"<input type=checkbox value='say \"hi\"' checked=\"False\">&#9;&#10;",
  };
  for (const String& source : sources) {
    Parse(source);
    const String first = Data().GenerateHTML();
    Parse(first);
    // On failure, the source is printed as UTF-8 to show which case broke.
    EXPECT_EQ(Data().GenerateHTML(), first) << vcl::StringToUtf8(source);
  }
  // In the first source, the tab before "d" does not survive generation.
  Parse(sources[0]);
  EXPECT_EQ(Data().GenerateHTML(),
            u"<html>a &amp; b<br>\r\nc<input type=\"radio\" name=\"g\" checked=\"True\" "
            u"value=\"v\" >\r\n<input type=\"checkbox\" >\r\nd</html>");
}

}  // namespace
}  // namespace zkt::testing
