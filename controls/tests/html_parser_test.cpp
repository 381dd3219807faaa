// The HTML parser's item lists, measured in the box test font: text runs and spaces, tags and
// attributes, lists, paragraphs, rules, pictures, inputs, fonts, scripts, spacing and tabs.

#include <stdexcept>

#include "controls/tests/html_test_support.h"
#include "controls/zkt_html_attributes.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"

namespace zkt::testing {
namespace {

struct ParseCase {
  const char16_t* Text;
  Items Expected;
};

class HTMLParserTest : public HTMLTest {
 protected:
  void ExpectCases(const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
      EXPECT_EQ(Parse(c.Text), c.Expected) << vcl::StringToUtf8(c.Text);
    }
  }
};

TEST_F(HTMLParserTest, EmptyTextHasNoItemsAndNoSize) {
  EXPECT_EQ(Parse(u""), Items{});
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{0, 0}));
  EXPECT_EQ(Data().LineCount(), 0);
}

TEST_F(HTMLParserTest, RunsAndSpaces) {
  ExpectCases({
      {u"ab", {"Para w13 h12 a0 d3", "Char \"ab\" w13 h12"}},
      // Spaces collapse inside a run, not across runs.
      {u"a  b", {"Para w19 h12 a0 d3", "Char \"a b\" w19 h12"}},
      {u"a <b> b</b>", {"Para w26 h12 a0 d3", "Char \"a \" w13 h12", "Char \" b\" +b w13 h12"}},
      // CR LF and lone CR vanish; a lone LF is a character.
      {u"a\r\nb\rc\nd", {"Para w31 h12 a0 d3", "Char \"abc\nd\" w31 h12"}},
      // Tag names in any case; an unclosed tag keeps its style to the end.
      {u"<B>a<I>b", {"Para w14 h12 a0 d3", "Char \"a\" +b w7 h12", "Char \"b\" +bi w7 h12"}},
      // Unknown tags are dropped, an unfinished tag with the rest of the text.
      {u"a<blink>b<c", {"Para w13 h12 a0 d3", "Char \"ab\" w13 h12"}},
      // Comments, and an unterminated one that swallows the rest.
      {u"a<!-- <b> -->b<!-- c", {"Para w13 h12 a0 d3", "Char \"ab\" w13 h12"}},
  });
  Parse(u"ab<br>c");
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{13, 24}));
  EXPECT_EQ(Data().LineCount(), 2);
}

TEST_F(HTMLParserTest, StyleTagsAndTheirEnds) {
  ExpectCases({
      {u"<strong>a</strong><em>b</em><var>c</var><s>d</s><u>e</u>",
       {"Para w35 h12 a0 d3", "Char \"a\" +b w7 h12", "Char \"b\" +i w7 h12",
        "Char \"c\" +bi w7 h12", "Char \"d\" +s w7 h12", "Char \"e\" +u w7 h12"}},
      {u"<big>a</big><cite>b</cite><strikeout>c</strikeout>",
       {"Para w21 h12 a0 d3", "Char \"a\" +b w7 h12", "Char \"b\" +bi w7 h12",
        "Char \"c\" +s w7 h12"}},
  });
  // A closing tag removes nothing its style shares with the default style.
  Data().SetDefaultStyle(TFontStyles{vcl::fsBold});
  EXPECT_EQ(Parse(u"a</b>b<i>c</var>d"),
            (Items{"Para +b w28 h12 a0 d3", "Char \"a\" +b w7 h12", "Char \"b\" +b w7 h12",
                   "Char \"c\" +bi w7 h12", "Char \"d\" w7 h12"}));
}

TEST_F(HTMLParserTest, LineBreakTags) {
  ExpectCases({
      // "br/" is an unknown name; with a space the slash is a bare attribute.
      {u"a<br/>b", {"Para w13 h12 a0 d3", "Char \"ab\" w13 h12"}},
      {u"a<br />b",
       {"Para w7 h12 a0 d3", "Char \"a\" w7 h12", "Break w7 h12 a0 d3", "Char \"b\" w7 h12"}},
      // A line break keeps the alignment of the line before; an empty last line has a height.
      {u"<p align=center>a<br>", {"Para w7 h12 a1 d3", "Char \"a\" w7 h12", "Break w0 h12 a1 d3"}},
  });
}

TEST_F(HTMLParserTest, Entities) {
  // The names as the table lists them; code points follow from U+00A1 on.
  static const char16_t* const kLatin1[] = {
      u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",
      u"copy",   u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",
      u"plusmn", u"sup2",   u"sup3",   u"acute",  u"micro",  u"para",   u"middot", u"cedil",
      u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12", u"frac34", u"iquest", u"Agrave",
      u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil", u"Egrave",
      u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",   u"ETH",
      u"Ntilde", u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",  u"Oslash",
      u"Ugrave", u"Uacute", u"Ucirc",  u"Uuml",   u"Yacute", u"THORN",  u"szlig",  u"agrave",
      u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",  u"aelig",  u"ccedil", u"egrave",
      u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",   u"eth",
      u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash",
      u"ugrave", u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml"};
  ASSERT_EQ(std::size(kLatin1), 95u);
  auto codeOf = [&](const String& name) -> char16_t {
    for (size_t i = 0; i < std::size(kLatin1); ++i) {
      if (name == kLatin1[i]) return static_cast<char16_t>(0xA1 + i);
    }
    return 0;
  };
  int checked = 0;
  for (const char16_t* name : kLatin1) {
    // Names are lower-cased first, so the capital rows give the small letters.
    const char16_t expected = codeOf(vcl::LowerCase(name));
    ASSERT_NE(expected, 0) << vcl::StringToUtf8(name);
    Parse(u"x&" + String(name) + u";");
    EXPECT_EQ(render_.AsText(), String(u"x") + expected) << vcl::StringToUtf8(name);
    ++checked;
  }
  const std::vector<std::pair<String, String>> others = {
      {u"quot", u"\""}, {u"amp", u"&"},        {u"lt", u"<"},        {u"gt", u">"},
      {u"nbsp", u" "},  {u"trade", u"\u2122"}, {u"euro", u"\u20AC"}, {u"AMP", u"&"}};
  for (const auto& [name, text] : others) {
    Parse(u"x&" + name + u";");
    EXPECT_EQ(render_.AsText(), u"x" + text) << vcl::StringToUtf8(name);
    ++checked;
  }
  EXPECT_EQ(checked, 95 + 8);
  // The tab entity ends the run and adds a spacer.
  EXPECT_EQ(Parse(u"x&tab;y"), (Items{"Para w27 h12 a0 d3", "Char \"x\" w7 h12", "Char w13 h12",
                                      "Char \"y\" w7 h12"}));

  const std::vector<std::pair<String, String>> texts = {
      {u"a & b", u"a & b"},         // followed by a space: literal
      {u"a&b", u"a&b"},             // no ";" anywhere: literal, text read on
      {u"x&foo;y", u"xy"},          // unknown name: nothing
      {u"a&nbsp;&nbsp;b", u"a b"},  // a typed space, collapsed
      {u"&#65;&#x42;&#X43;", u"ABC"},
      {u"&#65", u"A"},                 // the digits end it without ";"
      {u"&#1 rest", u"\x01 rest"},     // and the text goes on after them
      {u"a&#55296;b&#0;c", u"a b c"},  // no character: a space
      {u"&#128512;", u"\U0001F600"},   // beyond U+FFFF: a surrogate pair
      {u"&#9;", u""},                  // a tab
      // An "&" that starts no entity stays text, and so does all that follows it.
      {u"Q&A: see <b>docs</b>; then", u"Q&A: see docs; then"},
      {u"AT&T", u"AT&T"},
      {u"a&#-5;b&#$42;c&#x;d&#;e", u"a&#-5;b&#$42;c&#x;d&#;e"},
      {u"&ampersand; &amp", u"&ampersand; &amp"},  // longer than any name; no ";"
      {u"&#99999999999;x", u"&#99999999999;x"},    // more digits than any code takes
  };
  for (const auto& [markup, text] : texts) {
    Parse(markup);
    EXPECT_EQ(render_.AsText(), text) << vcl::StringToUtf8(markup);
  }
}

TEST_F(HTMLParserTest, AttributeLists) {
  vcl::TStringList list;
  const String text = u"A=\"1   2\" c='x\"y' bare  E = f=g \"q r\">rest";
  size_t pos = 0;
  ReadHTMLAttributes(text, pos, list);
  EXPECT_EQ(text[pos], u'>');
  std::vector<String> stored;
  for (int i = 0; i < list.Count(); ++i) stored.push_back(list.Strings(i));
  EXPECT_EQ(stored, (std::vector<String>{u"a=\"1 2\"", u"c='x\"y'", u"p3=bare", u"p4=E", u"=",
                                         u"f=g", u"p7=\"q r\""}));
  EXPECT_EQ(HTMLValue(list, u"A"), u"1 2");
  EXPECT_EQ(HTMLValue(list, u"c"), u"x\"y");
  EXPECT_EQ(UnquoteHTMLValue(u"'abc"), u"abc");
  EXPECT_EQ(UnquoteHTMLValue(u"\"abc'"), u"abc'");

  // An unterminated quote runs to the end: the tag is dropped with the text after it.
  EXPECT_EQ(Parse(u"a<font color=\"red>b"), (Items{"Para w7 h12 a0 d3", "Char \"a\" w7 h12"}));
  // A ">" inside quotes does not end the tag.
  Parse(u"<font face='x>y' color=\"red\">a");
  EXPECT_EQ(Data().Item(1)->FFontRef, u"x>y");
  EXPECT_EQ(Data().Item(1)->FontColor, vcl::clRed);
}

TEST_F(HTMLParserTest, WrappingAtTheLastSpaceAndInsideWords) {
  // 6 pixels a character plus 1 a run.
  EXPECT_EQ(Parse(u"aaa bbb", 40, true), (Items{"Para w25 h12 a0 d3", "Char \"aaa \" w25 h12",
                                                "Soft w19 h12 a0 d3", "Char \"bbb\" w19 h12"}));
  EXPECT_EQ(Parse(u"abcdefgh", 30, true), (Items{"Para w25 h12 a0 d3", "Char \"abcd\" w25 h12",
                                                 "Soft w25 h12 a0 d3", "Char \"efgh\" w25 h12"}));
  // A word that follows another run moves on whole.
  EXPECT_EQ(Parse(u"ab<b>cdef", 30, true),
            (Items{"Para w13 h12 a0 d3", "Char \"ab\" w13 h12", "Soft +b w25 h12 a0 d3",
                   "Char \"cdef\" +b w25 h12"}));
  // A character from an entity moves on like any other.
  EXPECT_EQ(Parse(u"ab&amp;", 14, true), (Items{"Para w13 h12 a0 d3", "Char \"ab\" w13 h12",
                                                "Soft w7 h12 a0 d3", "Char \"&\" w7 h12"}));
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{13, 24}));
  // Without AutoWrap nothing breaks.
  EXPECT_EQ(Parse(u"aaa bbb", 10, false),
            (Items{"Para w43 h12 a0 d3", "Char \"aaa bbb\" w43 h12"}));
}

TEST_F(HTMLParserTest, SoftBreaksCarryTheLineProperties) {
  EXPECT_EQ(Parse(u"<p align=right indent=4>aaa bbb", 44, true),
            (Items{"Para in4 w29 h12 a2 d3", "Char \"aaa \" in4 w25 h12", "Soft in4 w23 h12 a2 d3",
                   "Char \"bbb\" in4 w19 h12"}));
  EXPECT_EQ(Parse(u"<ol><li>aa bb", 34, true),
            (Items{"Para w0 h0 a0 d0", "OL in6 w12 h0 a0 d0 L1", "LI in6 w31 h12 a0 d3 L1 N1",
                   "Char \"aa \" in6 w19 h12", "Soft in6 w19 h12 a0 d3 L1 N1",
                   "Char \"bb\" in6 w13 h12"}));
}

TEST_F(HTMLParserTest, TinyWidthsPutEachCharacterOnItsOwnLine) {
  const Items expected = {"Para w7 h12 a0 d3", "Char \"a\" w7 h12", "Soft w7 h12 a0 d3",
                          "Char \"b\" w7 h12", "Soft w7 h12 a0 d3", "Char \"c\" w7 h12"};
  for (int width : {4, 0, -50}) EXPECT_EQ(Parse(u"abc", width, true), expected) << width;
  // A lone space stays on its line too.
  EXPECT_EQ(Parse(u" a", 0, true), (Items{"Para w7 h12 a0 d3", "Char \" \" w7 h12",
                                          "Soft w7 h12 a0 d3", "Char \"a\" w7 h12"}));
}

TEST_F(HTMLParserTest, Lists) {
  ExpectCases({
      {u"<ul><li>a<li>b</ul>c",
       {"Para w0 h0 a0 d0", "UL in6 w12 h0 a0 d0 L1", "LI in6 w19 h12 a0 d3 L1 N-1",
        "Char \"a\" in6 w7 h12", "LI in6 w19 h12 a0 d3 L1 N-1", "Char \"b\" in6 w7 h12",
        "Break w7 h12 a0 d3", "Char \"c\" w7 h12"}},
      // Nested numbered lists share one running number; the outer list goes on with bullets.
      {u"<ol><li>x<ol><li>y</ol><li>z</ol>",
       {"Para w0 h0 a0 d0", "OL in6 w12 h0 a0 d0 L1", "LI in6 w19 h12 a0 d3 L1 N1",
        "Char \"x\" in6 w7 h12", "OL in12 w18 h0 a0 d0 L2", "LI in12 w25 h12 a0 d3 L2 N1",
        "Char \"y\" in12 w7 h12", "LI in6 w19 h12 a0 d3 L1 N-1", "Char \"z\" in6 w7 h12",
        "Break w0 h12 a0 d3"}},
      // A line of blanks before a list gives way to it.
      {u"a<br> <ul><li>b",
       {"Para w7 h12 a0 d3", "Char \"a\" w7 h12", "UL in6 w12 h0 a0 d0 L1",
        "LI in6 w19 h12 a0 d3 L1 N-1", "Char \"b\" in6 w7 h12"}},
      // An end tag without a list changes no indent.
      {u"</ul>a", {"Para w0 h0 a0 d0", "Break w7 h12 a0 d3", "Char \"a\" w7 h12"}},
  });
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{7, 12}));
  Parse(u"<ul><li>a<li>b</ul>c");
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{19, 36}));
}

TEST_F(HTMLParserTest, ParagraphsAlignIndentAndTheCloseMark) {
  ExpectCases({
      {u"<p align=\"right\" indent=10>x</p>y<br><p>z",
       {"Para in10 w17 h12 a2 d3", "Char \"x\" in10 w7 h12", "Para close w7 h12 a0 d3",
        "Char \"y\" close w7 h12", "Break w7 h12 a0 d3", "Char \"z\" w7 h12"}},
      {u"a</p><p>b",
       {"Para w7 h12 a0 d3", "Char \"a\" w7 h12", "Para close w0 h0 a0 d0", "Para w7 h12 a0 d3",
        "Char \"b\" w7 h12"}},
      {u"<P ALIGN=CENTER>a", {"Para w7 h12 a1 d3", "Char \"a\" w7 h12"}},
  });
}

TEST_F(HTMLParserTest, IndentsAndRules) {
  ExpectCases({
      // An absolute indent sets the line's running width.
      {u"a<ind width=20>b<ind width=\"5\" pos=ABS>c<ind>d",
       {"Para w18 h12 a0 d3", "Char \"a\" w7 h12", "Indent w20 h0", "Char \"b\" w7 h12",
        "Indent abs w5 h0", "Char \"cd\" w13 h12"}},
      {u"a<hr width=30>b",
       {"Para w7 h12 a0 d3", "Char \"a\" w7 h12", "Break w30 h0 a0 d0", "HR w30 h0",
        "Break w7 h12 a0 d3", "Char \"b\" w7 h12"}},
      {u"<hr width=x>",
       {"Para w0 h0 a0 d0", "Break w0 h0 a0 d0", "HR w0 h0", "Break w0 h12 a0 d3"}},
      // Sizes beyond the 16-bit fields are clamped, negative ones are 0.
      {u"<ind width=99999999><ind width=-7>",
       {"Para w65534 h0 a0 d0", "Indent w65534 h0", "Indent w0 h0"}},
  });
}

TEST_F(HTMLParserTest, PicturesAskTheBitmapEventFirst) {
  std::vector<std::string> asked;
  vcl::TBitmap bitmap;
  bitmap.SetSize(10, 8);
  render_.OnImageNeeded = [&](TObject*, const String& src, vcl::TBitmap*& image) {
    asked.push_back("bitmap " + vcl::StringToUtf8(src));
    if (src == u"pic") image = &bitmap;
  };
  render_.OnImageNeededEx = [&](TObject*, const String& src, vcl::TPicture* picture) {
    asked.push_back("picture " + vcl::StringToUtf8(src));
    if (src == u"big") {
      vcl::TBitmap large;
      large.SetSize(30, 20);
      picture->Assign(&large);
    }
    if (src == u"bad") throw vcl::EInvalidOperation(u"no such picture");
  };
  ExpectCases({
      {u"<img src=\"pic\">", {"Para w10 h8 a0 d0", "Bitmap \"pic\" w10 h8"}},
      {u"<img src=big width=\"5\" transparent=solid>",
       {"Para w5 h20 a0 d0", "Bitmap \"big\" w5 h20"}},
      {u"<img src=none>", {"Para w0 h0 a0 d0", "Bitmap \"none\" w0 h0"}},
      {u"<img src=bad height=4>a",
       {"Para w7 h12 a0 d3", "Bitmap \"bad\" w0 h4", "Char \"a\" w7 h12"}},
      {u"<img width=4>", {}},
  });
  EXPECT_EQ(asked,
            (std::vector<std::string>{"bitmap pic", "bitmap big", "picture big", "bitmap none",
                                      "picture none", "bitmap bad", "picture bad"}));
  Parse(u"<img src=pic><img src=pic transparent=\"solid\">");
  EXPECT_TRUE(Data().Item(1)->Transparent());
  EXPECT_FALSE(Data().Item(2)->Transparent());
}

TEST_F(HTMLParserTest, InputsAndRadioGroups) {
  EXPECT_EQ(Parse(u"<input type=radio name=A><input type=\"RADIO\" name=b value='v 1'>"
                  u"<input type=radio name=\"a\" checked=\"True\"><input type=checkbox name=a "
                  u"width=20 height=x><input type=text>"),
            (Items{"Para w71 h17 a0 d0", "Input w17 h17", "Input w17 h17", "Input w17 h17",
                   "Input w20 h17"}));
  std::vector<int> groups;
  for (int i = 1; i <= 4; ++i) groups.push_back(Data().Item(i)->FTag);
  EXPECT_EQ(groups, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_EQ(Data().RadioList().Text(), u"a\r\nb\r\n");
  auto* second = static_cast<TZKTHTMLInputItem*>(Data().Item(2));
  EXPECT_EQ(second->Value(), u"v 1");
  EXPECT_TRUE(static_cast<TZKTHTMLInputItem*>(Data().Item(3))->Checked());
  EXPECT_EQ(Data().ControlsArray().size(), 4u);
  EXPECT_EQ(render_.FindInputItemByName(u"A", nullptr), Data().Item(1));
  EXPECT_EQ(render_.FindInputItemByName(u"a", Data().Item(1)), Data().Item(3));
  EXPECT_EQ(render_.FindInputItemByName(u"a", Data().Item(4)), nullptr);
  // A value "checked" cannot take reads as unchecked, like every other unreadable value.
  EXPECT_EQ(
      Parse(u"a<input type=checkbox checked=yes>b"),
      (Items{"Para w31 h17 a0 d3", "Char \"a\" w7 h12", "Input w17 h17", "Char \"b\" w7 h12"}));
  EXPECT_FALSE(static_cast<TZKTHTMLInputItem*>(Data().Item(2))->Checked());
}

TEST_F(HTMLParserTest, LinksAndTheFocusableItems) {
  EXPECT_EQ(Parse(u"a<a href=\"x\">b</a>c<a href=y color=clRed>d</a>"),
            (Items{"Para w28 h12 a0 d3", "Char \"a\" w7 h12", "Char \"b\" +u link w7 h12",
                   "Char \"c\" w7 h12", "Char \"d\" +u link w7 h12"}));
  EXPECT_EQ(Data().Item(2)->LinkRef(), u"x");
  EXPECT_EQ(Data().Item(2)->FontColor, Data().LinkColor());
  EXPECT_EQ(Data().Item(4)->FontColor, vcl::clRed);
  EXPECT_EQ(Data().Item(3)->FontColor, Data().DefaultColor());
  EXPECT_EQ(Data().ControlsArray(), (std::vector<TZKTHTMLItem*>{Data().Item(2), Data().Item(4)}));
  // An empty link leaves no focusable item behind; an unparsable colour is none.
  Parse(u"<a href=x></a>b<a href=y color=red></a>");
  EXPECT_TRUE(Data().ControlsArray().empty());
  Parse(u"<a href=y color=red>z");
  EXPECT_EQ(Data().Item(Data().ItemCount() - 1)->FontColor, vcl::clNone);
  // Link targets and face names are bounded: each run carries a copy.
  Parse(u"<a href=\"" + String(5000, u'h') + u"\">x<font face=" + String(500, u'f') + u">y");
  EXPECT_EQ(Data().Item(2)->LinkRef().size(), 2048u);
  EXPECT_EQ(Data().Item(3)->FFontRef.size(), 128u);
  // A link that wraps whole stays focusable.
  Parse(u"abc <a href=x>defgh</a>", 40, true);
  ASSERT_EQ(Data().ControlsArray().size(), 1u);
  EXPECT_EQ(Data().ControlsArray()[0]->FText, u"defgh");
}

TEST_F(HTMLParserTest, FontsPushAndPop) {
  Parse(u"<font color=red>a<font size=3>b</font>c</font>d<font bgcolor=\"#102030\">e");
  struct Run {
    String Text;
    int Height;
    TColor Color;
    TColor Background;
    int Count;
  };
  const TColor text = Data().DefaultColor();
  const std::vector<Run> expected = {{u"a", -12, vcl::clRed, vcl::clNone, 1},
                                     {u"b", -27, vcl::clRed, vcl::clNone, 1},
                                     {u"c", -12, vcl::clRed, vcl::clNone, 1},
                                     {u"d", -12, text, vcl::clNone, 0},
                                     {u"e", -12, text, vcl::RGB(0x10, 0x20, 0x30), 1}};
  ASSERT_EQ(Data().ItemCount(), 6);
  for (size_t i = 0; i < expected.size(); ++i) {
    const TZKTHTMLItem& item = *Data().Item(static_cast<int>(i) + 1);
    EXPECT_EQ(item.FText, expected[i].Text);
    EXPECT_EQ(item.FontHeight, expected[i].Height) << i;
    EXPECT_EQ(item.FontColor, expected[i].Color) << i;
    EXPECT_EQ(item.FontBgColor, expected[i].Background) << i;
    EXPECT_EQ(item.FFntCnt, expected[i].Count) << i;
  }
  EXPECT_EQ(DescribeHTMLItem(*Data().Item(2)), "Char \"b\" w14 h27");

  Parse(u"<font face=\"Arial\" name=\"\" color=\"#zz0000\">x");
  EXPECT_EQ(Data().Item(1)->FFontRef, u"Arial");
  EXPECT_EQ(Data().Item(1)->FontColor, Data().DefaultColor());
}

TEST_F(HTMLParserTest, FontSizes) {
  Data().SetDefaultHeight(-11);
  ASSERT_EQ(vcl::Screen->PixelsPerInch(), 96);
  const std::vector<std::pair<String, int>> sizes = {
      {u"3", -26}, {u"+2", -14},   {u"-2", -8},     {u"12px", 12}, {u"\"12 px\"", 12},
      {u"20", 20}, {u"-9999", -1}, {u"99999", 500}, {u"x", -11},   {u"+99999", -500},
  };
  for (const auto& [size, height] : sizes) {
    Parse(u"<font size=" + size + u">a");
    EXPECT_EQ(Data().Item(1)->FontHeight, height) << vcl::StringToUtf8(size);
  }
}

TEST_F(HTMLParserTest, SubscriptAndSuperscript) {
  // Scripts use height 10 (5 wide, descent 2): the subscript lowers the baseline by 2, the
  // superscript makes the line 16 high.
  EXPECT_EQ(Parse(u"a<sub>b</sub><sup>c</sup>d"),
            (Items{"Para w26 h16 a0 d4", "Char \"a\" w7 h12", "Char \"b\" sub w6 h10",
                   "Char \"c\" sup w6 h10", "Char \"d\" w7 h12"}));
}

TEST_F(HTMLParserTest, LineSpacingAndLineGap) {
  Data().SetLineSpacing(20);
  EXPECT_EQ(Parse(u"a<br><br>b"),
            (Items{"Para w7 h20 a0 d3", "Char \"a\" w7 h12", "Break w0 h20 a0 d3",
                   "Break w7 h20 a0 d3", "Char \"b\" w7 h12"}));
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{7, 60}));
  Data().SetLineSpacing(0);
  Data().SetLineGap(2);
  EXPECT_EQ(Parse(u"a<br>b<input type=checkbox>"),
            (Items{"Para w7 h14 a0 d3", "Char \"a\" w7 h14", "Break w24 h19 a0 d3",
                   "Char \"b\" w7 h14", "Input w17 h19"}));
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{24, 14 + 2 + 19 + 2}));
}

TEST_F(HTMLParserTest, TabsAddSpacersToTheNextStop) {
  ExpectCases({
      {u"ab\tc", {"Para w27 h12 a0 d3", "Char \"ab\" w13 h12", "Char w7 h12", "Char \"c\" w7 h12"}},
      {u"\tc", {"Para w27 h12 a0 d3", "Char w20 h12", "Char \"c\" w7 h12"}},
  });
  Data().SetHTMLTabWidth(8);
  EXPECT_EQ(Parse(u"ab\t"), (Items{"Para w16 h12 a0 d3", "Char \"ab\" w13 h12", "Char w3 h12"}));
}

TEST_F(HTMLParserTest, TagFoundRenamesAndReplacesTheAttributes) {
  std::vector<std::string> seen;
  render_.OnTagFound = [&](TObject*, String& tag, TZKTHTMLItem*&, vcl::TStringList*& params,
                           bool closing, bool supported) {
    seen.push_back(vcl::StringToUtf8(tag) + (closing ? " closing" : "") +
                   (supported ? " known" : ""));
    if (tag == u"title") tag = u"B";
    if (tag == u"/title") tag = u"/b";
    if (tag == u"big") {
      params = new vcl::TStringList();
      params->Add(u"width=9");
      tag = u"ind";
    }
  };
  EXPECT_EQ(
      Parse(u"<TITLE>a</title>b<big width=1>"),
      (Items{"Para w23 h12 a0 d3", "Char \"a\" +b w7 h12", "Char \"b\" w7 h12", "Indent w9 h0"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"title", "/title closing", "big known"}));

  // A new item of the data takes the place of the current run, which goes with its text; any
  // other item is left alone.
  TZKTHTMLItem foreign(nullptr);
  render_.OnTagFound = [&](TObject*, String& tag, TZKTHTMLItem*& item, vcl::TStringList*&, bool,
                           bool) {
    if (tag == u"new") {
      item = new TZKTHTMLItem(&Data(), hitChar);
      item->FText = u"R";
      item->FontStyle << vcl::fsItalic;
      item->FFontRef = kBoxFont;
      item->FontHeight = -12;
    }
    if (tag == u"foreign") item = &foreign;
  };
  EXPECT_EQ(Parse(u"a<new>b<foreign>c"), (Items{"Para w19 h12 a0 d3", "Char \"Rbc\" +i w19 h12"}));
}

TEST_F(HTMLParserTest, VariablesAndFailingHandlers) {
  EXPECT_EQ(Parse(u"a<~~x>b"), (Items{"Para w33 h12 a0 d3", "Char \"a\" w7 h12",
                                      "Var \"~~\" w13 h12", "Char \" b\" w13 h12"}));
  std::vector<String> names;
  render_.OnVariableNeeded = [&](TObject*, const String& name, String& value) {
    names.push_back(name);
    value = u"<" + name + u">";
  };
  Parse(u"<~~user><~~ name=\"quoted\"><~~ p>");
  EXPECT_EQ(names, (std::vector<String>{u"user", u"\"quoted\"", u"p"}));
  EXPECT_EQ(render_.AsText(), u"<user> <\"quoted\"> <p> ");

  render_.OnVariableNeeded = [](TObject*, const String&, String&) {
    throw vcl::EInvalidOperation(u"no value");
  };
  EXPECT_EQ(Parse(u"a<b>b<~~x>"), Items{});
  EXPECT_EQ(Data().TextSize(), (vcl::TSize{0, 0}));
  render_.OnVariableNeeded = nullptr;
  render_.OnTagFound = [](TObject*, String&, TZKTHTMLItem*&, vcl::TStringList*&, bool, bool) {
    throw std::runtime_error("handler failed");
  };
  EXPECT_EQ(Parse(u"a<b>b"), Items{});
}

TEST_F(HTMLParserTest, AHandlerCannotParseIntoTheDataBeingParsed) {
  TZKTHTMLData* other = render_.CreateData();
  render_.OnVariableNeeded = [&](TObject*, const String& name, String& value) {
    render_.PrepareText(u"<b>nested</b>", 100, false);
    render_.PrepareToData(u"x", 100, false, *other);
    value = name;
  };
  EXPECT_EQ(Parse(u"a<~~v>"), (Items{"Para w21 h12 a0 d3", "Char \"a\" w7 h12", "Var \"v\" w7 h12",
                                     "Char \" \" w7 h12"}));
  EXPECT_EQ(other->ItemCount(), 2);
  render_.DestroyData(other);
}

TEST_F(HTMLParserTest, DataObjectsOfTheRender) {
  TZKTHTMLData* own = render_.Data();
  TZKTHTMLData* other = render_.CreateData();
  other->SetDefaultFont(kBoxFont);
  other->SetDefaultHeight(-12);
  render_.PrepareToData(u"xy", 100, false, *other);
  EXPECT_EQ(render_.Data(), own);
  EXPECT_EQ(DescribeHTML(*other), (Items{"Para w13 h12 a0 d3", "Char \"xy\" w13 h12"}));
  render_.SetData(other);
  EXPECT_EQ(render_.AsText(), u"xy");
  render_.DestroyData(other);
  EXPECT_EQ(render_.Data(), nullptr);
  render_.PrepareText(u"ignored", 100, false);
  EXPECT_THROW(render_.DestroyData(own), vcl::EInvalidOperation);
  render_.SetData(nullptr);
  EXPECT_EQ(render_.Data(), own);
}

}  // namespace
}  // namespace zkt::testing
