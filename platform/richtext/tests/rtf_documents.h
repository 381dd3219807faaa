/*
 * Named RTF snippets for the tests, the gallery and the benchmark, kept as one constexpr array.
 * Callers find a sample by its Name or walk the whole array. The round-trip test reads, writes and
 * reads every entry, so each new entry must survive that trip unchanged. Sample returns the first
 * entry whose Name matches, so Names must differ from each other. Adjacent raw literals join into
 * one string, so a document can be split anywhere, even inside a hex run or a control word.
 */
#pragma once
// Documents in the shapes word processors write: code pages set by \ansicpg and by a font's
// \fcharset, tables, pictures, paragraph spacing and sub- and superscripts. The tests, the
// gallery and the benchmark read them.

#include <string_view>

namespace vcl::rich::testing {

// One sample: a lookup key and the unparsed RTF bytes. It is an aggregate, so it can be built in a
// constexpr array.
struct TSampleDocument {
  // Key that Sample compares by content with the name it is asked for; a missing key makes the
  // test fail and yields an empty view.
  const char* Name;
  // View into a string literal with static storage, so it stays valid for the whole run. Its
  // bytes, backslash escapes included, reach the reader exactly as written.
  std::string_view Rtf;
};

// The pictures are a 2 x 2 red PNG and an 8 x 8 mid-grey JPEG.
inline constexpr TSampleDocument kSampleDocuments[] = {
    {"cyrillic",
     R"({\rtf1\ansi\ansicpg1251\deff0\deflang1049{\fonttbl{\f0\fswiss\fcharset204 Arial;}})"
     R"({\*\generator Msftedit 5.41.21.2510;}\viewkind4\uc1\pard\f0\fs24 )"
     R"(\'cf\'f0\'e8\'e2\'e5\'f2, \'ec\'e8\'f0!\par})"},
    {"greek",
     R"({\rtf1\ansi\ansicpg1253\deff0{\fonttbl{\f0\froman\fprq2\fcharset161 Times New Roman;}})"
     R"(\pard\qc\b\fs32 \'c5\'eb\'eb\'e7\'ed\'e9\'ea\'dc\b0\par)"
     R"(\pard\fs24 \'e1\'e2\'e3\par})"},
    {"japanese",
     R"({\rtf1\ansi\ansicpg932\deff0{\fonttbl{\f0\fnil\fcharset128 Mincho;}{\f1\fswiss Arial;}})"
     R"(\pard\f0\fs24 \'95\'5c\'8e\'a6 \'95\\\'8e\'a6 {\uc2\u34920\'95\'5c}\f1 end\par})"},
    {"central_european",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial CE;}{\f1\fswiss\fcharset0 Arial;}})"
     R"(\pard\f0\fs24 \'a3\'f3d\'9f, P\'f8\'edli\'9a {\f1 caf\'e9}\par})"},
    {"table",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss ZKT Box Test;}}\fs9)"
     R"(\trowd\trgaph15\trleft0)"
     R"(\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx120)"
     R"(\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx240)"
     R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx360)"
     R"(\pard\intbl a\cell b c\cell d\cell\row)"
     R"(\trowd\trgaph15\trleft0)"
     R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx120)"
     R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx240)"
     R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx360)"
     R"(\pard\intbl e\cell f\cell g\cell\row)"
     R"(\pard\intbl h\cell i\cell j\cell\row)"
     R"(\pard after\par})"},
    {"nested_table",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss ZKT Box Test;}}\fs24)"
     R"(\pard\intbl\itap1 outer\par)"
     R"(\pard\intbl\itap2 in1\nestcell in2\nestcell)"
     R"({\*\nesttableprops\trowd\trgaph108\cellx1000\cellx2000\nestrow}{\nonesttables\par})"
     R"(\pard\intbl\itap1 \cell right\cell)"
     R"(\trowd\trgaph108\clbrdrt\brdrs\cellx3000\cellx6000\row)"
     R"(\pard done\par})"},
    {"pictures",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss ZKT Box Test;}}\fs9\pard )"
     R"({\*\shppict{\pict\pngblip\picw2\pich2\picwgoal30\pichgoal30\picscalex200\picscaley200 )"
     R"(89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63)"
     R"(f8cfc000440c100a001fee03fd8b5f14d40000000049454e44ae426082}})"
     R"({\nonshppict{\pict\wmetafile8\picw53\pich53\picwgoal30\pichgoal30 0100090000}})"
     R"({\pict\jpegblip\picw8\pich8\picwgoal60\pichgoal60 )"
     R"(ffd8ffdb0043000101010101010101010101010101010101010101010101010101010101010101010101010101)"
     R"(010101010101010101010101010101010101010101010101010101ffc0000b080008000801011100ffc40014)"
     R"(000100000000000000000000000000000000ffc40014100100000000000000000000000000000000ffda0008)"
     R"(010100003f003fffd9})"
     R"({\pict\wmetafile8\picw106\pich106\picwgoal60\pichgoal60 010009000003}a\par})"},
    {"spacing", R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss ZKT Box Test;}}\fs24)"
                R"(\pard\sb240\sa120\sl360\slmult0 one two three four\par)"
                R"(\pard\sl480\slmult1 five six\par)"
                R"(\pard\sl-150\slmult0 seven\par})"},
    {"scripts",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss ZKT Box Test;}}\fs24\pard H{\sub 2}O and x{\super 2}, )"
     R"({\up6 up}{\dn6 down}\nosupersub  {\caps caps} {\scaps small} )"
     R"({\uld dots} {\uldb double} {\ulwave wave} {\ulw two words} )"
     R"(a\emspace b\enspace c {\deleted gone}\page next\sect last\par})"},
    {"hyperlink",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss ZKT Box Test;}}\pard see )"
     R"({\field{\*\fldinst{HYPERLINK "https://example.org/licence"}}{\fldrslt{\ul\cf1 the licence}}})"
     R"( and {\field{\*\fldinst HYPERLINK \\l "terms"}{\fldrslt terms}}.\par})"},
};

}  // namespace vcl::rich::testing
