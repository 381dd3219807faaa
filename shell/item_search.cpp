/*
 * Folds text so that case and accents don't matter, then finds bar items by it. FoldForSearch
 * drops combining marks, maps Latin-1 and Latin Extended-A letters through PlainLetter, and then
 * case-folds the result. FindItems folds and trims the query once. Holds folds each candidate text
 * at every comparison, so both sides go through the same folding. ItemDescription reads an item's
 * description from the catalog lines of its section's icon entry.
 */
#include "shell/item_search.h"

#include "catalog/d_component_data.h"
#include "catalog/demo_table.h"
#include "core/zkt_string_list.h"
#include "platform/base/unicode_text.h"

namespace panoshow {

namespace {

// Latin-1's letters from U+00C0, each as its plain letter; the others stay.
constexpr char16_t kLatin1Letters[] =
    u"aaaaaa\u00e6ceeeeiiiidnooooo\u00d7ouuuuy\u00fe\u00df"
    u"aaaaaa\u00e6ceeeeiiiidnooooo\u00f7ouuuuy\u00fey";

// Latin Extended-A, by runs of one plain letter; 0 keeps the letters (ligatures).
struct TLetterRun {
  // Last code unit of the run. Runs are in ascending order, so the first run whose Last is not
  // below c is the one that holds c.
  char16_t Last;
  char16_t Plain;
};
constexpr TLetterRun kExtendedARuns[] = {
    {0x105, u'a'}, {0x10D, u'c'}, {0x111, u'd'}, {0x11B, u'e'}, {0x123, u'g'}, {0x127, u'h'},
    {0x131, u'i'}, {0x133, 0},    {0x135, u'j'}, {0x138, u'k'}, {0x142, u'l'}, {0x14B, u'n'},
    {0x151, u'o'}, {0x153, 0},    {0x159, u'r'}, {0x161, u's'}, {0x167, u't'}, {0x173, u'u'},
    {0x175, u'w'}, {0x178, u'y'}, {0x17E, u'z'}, {0x17F, u's'}};

// Example: U+0107 is above 0x105 and not above 0x10D, so it becomes 'c'. U+0132 stops at the run
// {0x133, 0} and stays as it is. Anything outside U+00C0..U+017F comes back unchanged.
char16_t PlainLetter(char16_t c) {
  if (c >= 0xC0 && c <= 0xFF) return kLatin1Letters[c - 0xC0];
  if (c >= 0x100 && c <= 0x17F)
    for (const TLetterRun& run : kExtendedARuns)
      if (c <= run.Last) return run.Plain ? run.Plain : c;
  return c;
}

bool IsCombiningMark(char16_t c) {
  return c >= 0x300 && c <= 0x36F;
}

bool Holds(vcl::StringView text, const vcl::String& folded_query) {
  return FoldForSearch(text).find(folded_query) != vcl::String::npos;
}

}  // namespace

// Marks are dropped before case folding, so a base letter followed by a combining accent folds the
// same way as the letter alone.
vcl::String FoldForSearch(vcl::StringView text) {
  vcl::String plain;
  plain.reserve(text.size());
  for (const char16_t c : text)
    if (!IsCombiningMark(c)) plain += PlainLetter(c);
  return vcl::UnicodeFoldCase(plain);
}

vcl::String ItemDescription(int section, int index) {
  const auto sections = BarSections();
  if (d_cdata == nullptr || d_cdata->ms == nullptr || section < 0 ||
      section >= static_cast<int>(sections.size()))
    return {};
  const TBarSection& bar_section = sections[section];
  if (index < 0 || index >= static_cast<int>(bar_section.Items.size())) return {};
  const TBarItem& item = bar_section.Items[index];
  if (bar_section.IconEntry < 0 || bar_section.IconEntry >= d_cdata->ms->Count()) return {};
  // The catalog keeps three lines for each picture: the caption, a blank and the description.
  const vcl::TStrings& lines = *d_cdata->ms->GetArrayItem(bar_section.IconEntry)->Items();
  const int line = item.ImageIndex * 3 + 2;
  if (line >= lines.Count() || lines.Strings(line - 2) != item.Caption) return {};
  return lines.Strings(line);
}

std::vector<TItemRef> FindItems(vcl::StringView query) {
  vcl::String folded = FoldForSearch(query);
  // Blanks are trimmed after folding, so "  Grid " becomes "grid". An all-blank query finds
  // nothing rather than everything.
  const auto first = folded.find_first_not_of(u' ');
  if (first == vcl::String::npos) return {};
  folded = folded.substr(first, folded.find_last_not_of(u' ') - first + 1);
  std::vector<TItemRef> found;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TBarItem& item = sections[s].Items[i];
      // If any of the three texts matches, the item is added once, in section order and then item
      // order.
      const TDemoTarget target = LookUpTarget(s, item);
      if (Holds(item.Caption, folded) || Holds(target.FormClass, folded) ||
          Holds(ItemDescription(s, i), folded))
        found.push_back({s, i});
    }
  return found;
}

}  // namespace panoshow
