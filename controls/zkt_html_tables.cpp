/*
 * Lookup tables the HTML parser consults: tag names give tag codes, entity names give characters,
 * input types give small codes, and control class names give registered class infos. Each table is
 * a function-local static built on its first call, so it is built once and only when asked for.
 * The control class list starts with four classes and grows only through RegisterHTMLControlClass,
 * and HTMLControlClass searches it in registration order. The screen resolution is cached once a
 * screen exists.
 */
#include "controls/zkt_html_tables.h"

#include <unordered_map>
#include <vector>

#include "platform/ui/screen.h"
#include "platform/ui/std_controls/button.h"
#include "platform/ui/std_controls/check_box.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt {

namespace {

using vcl::String;
using vcl::StringView;

// An opening name and its closing name usually share one code ("b" and "/b" both give tcBold), so
// the code alone does not say whether a tag opens or closes. A few closers, such as "/ul", "/ol",
// "/a", "/font" and "/span", have codes of their own.
const std::unordered_map<String, THTMLTagCode>& TagTable() {
  // Every key is lower case because HTMLTagCode lowers the name before the lookup. A key with a
  // capital letter could never match.
  static const std::unordered_map<String, THTMLTagCode> table = {
      {u"sub", tcSub},
      {u"/sub", tcSub},
      {u"sup", tcSup},
      {u"/sup", tcSup},
      {u"b", tcBold},
      {u"/b", tcBold},
      {u"strong", tcBold},
      {u"/strong", tcBold},
      {u"big", tcBold},
      {u"/big", tcBold},
      {u"i", tcItalic},
      {u"/i", tcItalic},
      {u"em", tcItalic},
      {u"/em", tcItalic},
      {u"var", tcVar},
      {u"/var", tcVar},
      {u"cite", tcVar},
      {u"/cite", tcVar},
      {u"strikeout", tcStrikeOut},
      {u"/strikeout", tcStrikeOut},
      {u"s", tcStrikeOut},
      {u"/s", tcStrikeOut},
      {u"u", tcUnderline},
      {u"/u", tcUnderline},
      {u"ul", tcUL},
      {u"/ul", tcEndUL},
      {u"ol", tcOL},
      {u"/ol", tcEndOL},
      {u"li", tcLI},
      {u"p", tcPara},
      {u"/p", tcPara},
      {u"br", tcBreak},
      {u"ind", tcIndent},
      {u"img", tcImage},
      {u"a", tcLink},
      {u"/a", tcEndLink},
      {u"html", tcHTML},
      {u"hr", tcRule},
      {u"/font", tcEndFont},
      {u"font", tcFont},
      {u"input", tcInput},
      {u"control", tcControl},
      {u"~~", tcVariable},
      {u"span", tcSpan},
      {u"/span", tcEndSpan},
  };
  return table;
}

// The Latin-1 names, in the order of their code points from U+00A1 on.
constexpr const char16_t* kLatin1Names[] = {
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
// The array must hold one name for each code point from 0xA1 to 0xFF, which is 95 names. A missing
// or extra name stops compilation instead of shifting every later character by one.
static_assert(std::size(kLatin1Names) == 0xFF - 0xA1 + 1);

// Lookups are case-sensitive, so "Agrave" and "agrave" give different characters.
const std::unordered_map<String, char16_t>& EntityTable() {
  static const std::unordered_map<String, char16_t> table = [] {
    std::unordered_map<String, char16_t> t = {
        {u"nbsp", u' '}, {u"quot", u'"'}, {u"amp", u'&'},     {u"lt", u'<'},
        {u"gt", u'>'},   {u"tab", u'\t'}, {u"trade", 0x2122}, {u"euro", 0x20AC},
    };
    // Codes follow the array order: "iexcl" gets 0xA1, "cent" gets 0xA2, and so on up to "yuml" at
    // 0xFF.
    char16_t code = 0xA1;
    // emplace keeps the first entry for a key, so a Latin-1 name could never replace one of the
    // eight entries above. None of the names collide with them.
    for (const char16_t* name : kLatin1Names) t.emplace(name, code++);
    return t;
  }();
  return table;
}

// Mutable and process-wide: registrations add to this one list for every parse.
std::vector<const vcl::TClassInfo*>& ControlClasses() {
  static std::vector<const vcl::TClassInfo*> classes = {
      &vcl::TEdit::StaticClassInfo(), &vcl::TButton::StaticClassInfo(),
      &vcl::TCheckBox::StaticClassInfo(), &vcl::TRadioButton::StaticClassInfo()};
  return classes;
}

}  // namespace

THTMLTagCode HTMLTagCode(StringView name) {
  const auto& table = TagTable();
  // Lowering makes "B", "Strong" and "/EM" match their lower-case keys.
  const auto found = table.find(vcl::LowerCase(name));
  return found == table.end() ? tcUnknown : found->second;
}

char16_t HTMLEntityChar(StringView name) {
  const auto& table = EntityTable();
  const auto found = table.find(String(name));
  // No table value is 0, so a result of 0 always means the name is unknown.
  return found == table.end() ? 0 : found->second;
}

int HTMLInputTypeCode(StringView type) {
  // The comparison is exact and case-sensitive, so "Checkbox" gives 0.
  if (type == u"checkbox") return 1;
  if (type == u"radio") return 2;
  return 0;
}

void RegisterHTMLControlClass(const vcl::TClassInfo& cls) {
  auto& classes = ControlClasses();
  // Classes are compared by address, so registering one class twice leaves a single entry.
  for (const vcl::TClassInfo* known : classes) {
    if (known == &cls) return;
  }
  classes.push_back(&cls);
}

const vcl::TClassInfo* HTMLControlClass(StringView name) {
  for (const vcl::TClassInfo* cls : ControlClasses()) {
    // The first match wins, so the four built-in classes come before any class a program
    // registers.
    if (vcl::SameText(cls->Name(), name)) return cls;
  }
  return nullptr;
}

int HTMLScreenPixelsPerInch() {
  // Read once a screen exists; until then a parse assumes 100.
  static int dpi = 0;
  // Only a nonzero reading is kept. Calls made before a screen exists return 100 and try again
  // next time; once the screen reports, for example, 96, every later call returns 96.
  if (dpi == 0 && vcl::Screen != nullptr) dpi = vcl::Screen->PixelsPerInch();
  return dpi != 0 ? dpi : 100;
}

}  // namespace zkt
