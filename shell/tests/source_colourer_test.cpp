// The source colourer, line by line: each case is a few lines with the kind of every character
// under them ('.' plain, 'k' keyword, 'n' property name, 's' string, 'd' number or data,
// 'c' comment, 'p' preprocessor), so what one line leaves open shows in the next.

#include "shell/source_colourer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panoshow {
namespace {

// One source line with the expected kind letter under each of its characters; Kinds must be
// exactly as long as Text, or the comparison fails.
struct TLine {
  const char16_t* Text;
  const char* Kinds;
};

// A named group of lines fed in order to one colourer, so whatever a line leaves open, such as a
// block comment or a brace of data, carries into the next line of the same case.
struct TCase {
  const char* Name;
  std::vector<TLine> Lines;
};

// The '?' after the switch covers a value outside the listed kinds; no expected string uses '?',
// so such a value always fails the check.
char Letter(TSourceKind kind) {
  switch (kind) {
    case TSourceKind::Plain:
      return '.';
    case TSourceKind::Keyword:
      return 'k';
    case TSourceKind::Name:
      return 'n';
    case TSourceKind::String:
      return 's';
    case TSourceKind::Number:
      return 'd';
    case TSourceKind::Comment:
      return 'c';
    case TSourceKind::Preprocessor:
      return 'p';
  }
  return '?';
}

// The kinds under the line's characters; runs that leave a gap, overlap, run past the line or
// follow a run of the same kind show as '?'.
std::string Kinds(const std::vector<TSourceRun>& runs, size_t length) {
  std::string kinds;
  const TSourceRun* before = nullptr;
  for (const TSourceRun& run : runs) {
    const bool joined = run.Start == static_cast<int>(kinds.size()) && run.Length > 0 &&
                        (before == nullptr || before->Kind != run.Kind);
    // A run of zero or negative length still writes one '?', so an empty run cannot pass unseen.
    kinds.append(static_cast<size_t>(std::max(run.Length, 1)), joined ? Letter(run.Kind) : '?');
    before = &run;
  }
  // One trailing '?' marks any total other than the line's length, too short or too long, so the
  // result cannot equal the expected string.
  if (kinds.size() != length) kinds += "?";
  return kinds;
}

void Check(TSourceLanguage language, const std::vector<TCase>& cases) {
  for (const TCase& c : cases) {
    // A fresh colourer for each case keeps one case's open state from leaking into the next.
    TSourceColourer colourer(language);
    for (const TLine& line : c.Lines) {
      const vcl::String text(line.Text);
      EXPECT_EQ(Kinds(colourer.Line(text), text.size()), line.Kinds)
          << c.Name << ": " << vcl::StringToUtf8(text);
    }
  }
}

// In these cases a brace opens binary data that stays 'd' over later lines, even across the word
// end, until its closing brace; a brace inside a quoted string opens nothing.
TEST(SourceColourer, FormFiles) {
  Check(TSourceLanguage::FormFile,
        {
            {"keywords open lines",
             {{u"object frmA: TfrmA", "kkkkkk............"},
              {u"  inherited b: TB", "..kkkkkkkkk......"},
              {u"  Items = <", "..nnnnn...."},
              {u"    item", "....kkkk"},
              {u"    end>", "....kkk."},
              {u"End", "kkk"}}},
            {"names, strings and numbers",
             {{u"  Caption = 'It''s'", "..nnnnnnn...sssssss"},
              {u"  Font.Height = -11", "..nnnnnnnnnnn...ddd"},
              {u"  Hint = 'a'#13#10'b'", "..nnnn...ssssssssssss"},
              {u"  Color = $00F2F2F2", "..nnnnn...ddddddddd"},
              {u"  Align = alClient", "..nnnnn..........."},
              {u"  Scale = 1.5E+3", "..nnnnn...dddddd"},
              {u"  Items.Strings = (", "..nnnnnnnnnnnnn...."},
              {u"    'first'", "....sssssss"},
              {u"    'x' + 'y')", "....sss...sss."}}},
            {"an unterminated string ends with its line",
             {{u"  Caption = 'open", "..nnnnnnn...sssss"}, {u"  Tag = 1", "..nnn...d"}}},
            {"binary data runs over lines to its brace",
             {{u"  Picture.Data = {", "..nnnnnnnnnnnn...d"},
              {u"    0A0B'x", "dddddddddd"},
              {u"    FF}", "ddddddd"},
              {u"  Caption = '{x}'", "..nnnnnnn...sssss"},
              {u"  Data = {01} 'a'", "..nnnn...dddd.sss"}}},
            {"data inside a collection item",
             {{u"  Items = <", "..nnnnn...."},
              {u"    item", "....kkkk"},
              {u"      Data = {", "......nnnn...d"},
              {u"        end}", "dddddddddddd"},
              {u"    end>", "....kkk."}}},
        });
}

// In these cases a line comment ends a preprocessor line's 'p', a trailing backslash carries the
// preprocessor onto the next line, and a raw string hides comment markers until its delimiter
// closes it.
TEST(SourceColourer, Cpp) {
  Check(TSourceLanguage::Cpp, {
                                  {"preprocessor lines, to a comment and on after a backslash",
                                   {{u"#include \"a.h\"  // why", "ppppppppppppppppcccccc"},
                                    {u"  #define A \\", "ppppppppppppp"},
                                    {u"  (1 + 2)", "ppppppppp"},
                                    {u"int", "kkk"}}},
                                  {"keywords, numbers and words that hold keywords",
                                   {{u"int x = 0x1F + 1'000;", "kkk.....dddd...ddddd."},
                                    {u"x = 1.5e-3f + .5;", "....ddddddd...dd."},
                                    {u"return nullptr;", "kkkkkk.kkkkkkk."},
                                    {u"integer if_x iff", "................"}}},
                                  {"strings, prefixed strings and characters",
                                   {{u"auto s = u8\"a\\\"b\" + 'c';", "kkkk.....ssssssss...sss."},
                                    {u"c = '\\'';", "....ssss."},
                                    {u"f(\"abc", "..ssss"},
                                    {u"int", "kkk"}}},
                                  {"a block comment over lines",
                                   {{u"x = 1; /* start", "....d..cccccccc"},
                                    {u"// not a line comment yet", "ccccccccccccccccccccccccc"},
                                    {u"still */ int", "cccccccc.kkk"},
                                    {u"a /* b */ c", "..ccccccc.."}}},
                                  {"a raw string over lines",
                                   {{u"auto r = R\"x(a)\" b(", "kkkk.....ssssssssss"},
                                    {u"/* no comment */", "ssssssssssssssss"},
                                    {u"c)x\" + 1;", "ssss...d."},
                                    {u"R\"(q)\" LR\"(w)\"", "ssssss.sssssss"}}},
                              });
}

TEST(SourceColourer, ColourSourceSplitsAtEveryLineBreak) {
  // Both "\r\n" and a bare "\n" end a line, so this text gives three lines, the middle one empty.
  const auto lines = ColourSource(TSourceLanguage::FormFile, u"object a: T\r\n\nend");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Kinds(lines[0], 11), "kkkkkk.....");
  // An empty line yields no runs at all, not a zero-length plain run.
  EXPECT_TRUE(lines[1].empty());
  // The last line is compared run by run: a single keyword run starting at 0, three characters
  // long, with no trailing plain run.
  EXPECT_EQ(lines[2], (std::vector<TSourceRun>{{0, 3, TSourceKind::Keyword}}));
}

}  // namespace
}  // namespace panoshow
