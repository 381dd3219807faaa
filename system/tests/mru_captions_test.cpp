// The captions of the most-recently-used list's entries, worked out by hand: long paths keep
// their first folders and file name, other text its beginning, short lengths show file names,
// "&" shows as itself and accelerators run 1 to 9, then A to Z.

#include <gtest/gtest.h>

#include "platform/ui/menus/menu_item.h"
#include "system/zkt_mru_list_captions.h"

namespace zkt {
namespace {

using vcl::String;

TEST(MRUCaptions, LongEntriesAreShortenedToMaxLength30) {
  const struct {
    const char16_t* Entry;
    const char16_t* AsFileName;
    const char16_t* AsDefault;
  } cases[] = {
      // Folders "/home/anna/" fit the 8 characters left beside "/quarterly-summary.txt".
      {u"/home/anna/reports/2026/quarterly-summary.txt", u"/home/anna/.../quarterly-summary.txt",
       u"/home/anna/reports/2026/qua..."},
      // Short enough: shown whole.
      {u"/etc/hosts", u"/etc/hosts", u"/etc/hosts"},
      // The file name alone passes the length: only the root stays.
      {u"/srv/an-annual-report-with-a-long-name.txt", u"/.../an-annual-report-with-a-long-name.txt",
       u"/srv/an-annual-report-with-..."},
      // The folder holding the file is never kept whole: that would leave nothing out.
      {u"/home/anna/verylongfoldername12345/x.txt", u"/home/anna/.../x.txt",
       u"/home/anna/verylongfolderna..."},
      // ".." is resolved first: "/home/bob/projects/plan-for-the-garden.txt".
      {u"/home/anna/../bob/projects/plan-for-the-garden.txt", u"/home/.../plan-for-the-garden.txt",
       u"/home/anna/../bob/projects/..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.Entry));
    EXPECT_EQ(MRUEntryText(c.Entry, {mdFileName, 30, {}}), c.AsFileName);
    EXPECT_EQ(MRUEntryText(c.Entry, {mdDefault, 30, {}}), c.AsDefault);
  }
  // The cut text is trimmed before the dots.
  EXPECT_EQ(MRUEntryText(u"Budget notes for the year    2026 and beyond.txt", {mdDefault, 30, {}}),
            u"Budget notes for the year...");
}

TEST(MRUCaptions, ShortLengthsAndFileNameOnlyShowTheFileName) {
  const String entry = u"/home/anna/reports/2026/quarterly-summary.txt";
  for (const TZKTMRUDisplay display : {mdFileName, mdDefault}) {
    EXPECT_EQ(MRUEntryText(entry, {display, 12, {}}), u"quarterly-summary.txt");
    EXPECT_EQ(MRUEntryText(entry, {display, 255, {moFileNameOnly}}), u"quarterly-summary.txt");
    EXPECT_EQ(MRUEntryText(entry, {display, 255, {}}), entry);
  }
  EXPECT_EQ(MRUEntryText(entry, {mdFileName, 13, {}}), u"/.../quarterly-summary.txt");
}

TEST(MRUCaptions, AcceleratorsRunOneToNineThenAToZ) {
  const TZKTMRUCaptionRules accel{mdFileName, 255, {moShowAccel}};
  const struct {
    int Index;
    const char16_t* Caption;
  } cases[] = {{0, u"&1 notes.txt"},  {8, u"&9 notes.txt"}, {9, u"&A notes.txt"},
               {34, u"&Z notes.txt"}, {35, u"notes.txt"},   {200, u"notes.txt"}};
  for (const auto& c : cases) EXPECT_EQ(MRUCaption(u"notes.txt", c.Index, accel), c.Caption);
  EXPECT_EQ(MRUCaption(u"notes.txt", 0, {mdFileName, 255, {}}), u"notes.txt");
}

TEST(MRUCaptions, AnAmpersandInAnEntryShowsAsItself) {
  EXPECT_EQ(MRUCaption(u"/srv/Tom & Jerry.txt", 0, {mdFileName, 255, {moShowAccel}}),
            u"&1 /srv/Tom && Jerry.txt");
  EXPECT_EQ(MRUCaption(u"R&D&&plans", 3, {mdFileName, 255, {}}), u"R&&D&&&&plans");
  EXPECT_EQ(
      vcl::StripHotkey(MRUCaption(u"/srv/Tom & Jerry.txt", 9, {mdFileName, 12, {moShowAccel}})),
      u"A Tom & Jerry.txt");
}

}  // namespace
}  // namespace zkt
