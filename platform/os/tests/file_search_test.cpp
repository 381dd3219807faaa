/*
 * Checks wildcard matching of names and the folder search built on it. FindFirst, FindNext and
 * FindClose walk the matching entries one at a time. ListFolder returns them all at once as
 * TSearchRec values carrying name, size, attributes and times.
 */
#include "platform/os/file_search.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

TEST(MatchesMask, WildcardsWithoutRegardToCase) {
  // Matching ignores case, * spans any run of characters including none, and ? matches exactly one
  // character. *.* also matches a name without a dot. The long case with many stars has to come
  // out false.
  const std::tuple<const char16_t*, const char16_t*, bool> cases[] = {
      {u"Demo.INI", u"*.ini", true},
      {u"demo.ini", u"d?mo.*", true},
      {u"demo", u"*.*", true},
      {u"demo.ini", u"*.txt", false},
      {u"abc", u"a*b*c", true},
      {u"abcb", u"a*b", true},
      {u"ab", u"a?b", false},
      {u"", u"*", true},
      {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*a*a*a*c", false},
  };
  for (const auto& [name, mask, expected] : cases)
    EXPECT_EQ(MatchesMask(name, mask), expected) << StringToUtf8(name) << " " << StringToUtf8(mask);
}

TEST(FindFirst, ListsMatchingEntriesWithTheirAttributes) {
  testing::TempDir dir;
  std::ofstream(dir.File("b.ini")) << "12345";
  std::ofstream(dir.File("a.ini")) << "1";
  std::ofstream(dir.File(".hidden.ini")) << "1";
  std::ofstream(dir.File("c.txt")) << "1";
  std::filesystem::create_directory(dir.File("sub.ini"));
  std::vector<std::string> names;
  TSearchRec rec;
  // With attribute 0, the hidden .hidden.ini and the folder sub.ini are left out, leaving a.ini
  // and b.ini in name order. FindFirst and FindNext return 0 for as long as there is an entry.
  for (int r = FindFirst(Utf8ToString(dir.Path()) + u"/*.ini", 0, rec); r == 0; r = FindNext(rec))
    names.push_back(StringToUtf8(rec.Name));
  // FindClose runs after the loop, once FindNext has stopped returning 0.
  FindClose(rec);
  EXPECT_EQ(names, (std::vector<std::string>{"a.ini", "b.ini"}));

  // faAnyFile takes all five entries in name order, with the dot name first and the folder sub.ini
  // last.
  const auto all = ListFolder(Utf8ToString(dir.Path()), u"*", faAnyFile);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].Name, u".hidden.ini");
  EXPECT_TRUE(all[0].Attr & faHidden);
  EXPECT_EQ(all[2].Name, u"b.ini");
  // Size counts the five bytes that were written.
  EXPECT_EQ(all[2].Size, 5);
  EXPECT_TRUE(all[2].Attr & faArchive);
  EXPECT_TRUE(all[4].Attr & faDirectory);
  EXPECT_GT(all[2].Time, EncodeDate(2020, 1, 1));
  // No match and a missing folder both return ENOENT.
  EXPECT_EQ(FindFirst(Utf8ToString(dir.Path()) + u"/*.none", faAnyFile, rec), ENOENT);
  EXPECT_EQ(FindFirst(u"/nonexistent/folder/*", faAnyFile, rec), ENOENT);
}

TEST(ListFolder, GivesAccessAndCreationTimesAndReadOnlyByPermission) {
  testing::TempDir dir;
  const TDateTime before = Now();
  std::ofstream(dir.File("kept.txt")) << "1";
  std::ofstream(dir.File("open.txt")) << "1";
  // 0444 removes every write bit, and that is what faReadOnly reflects.
  chmod(dir.File("kept.txt").c_str(), 0444);
  // Last access 1 March 2021, 10:00, last change 2 March 2021, 10:00 (UTC).
  const timespec times[2] = {{1614592800, 0}, {1614679200, 0}};
  // utimensat sets the access time first, then the modification time.
  ASSERT_EQ(utimensat(AT_FDCWD, dir.File("kept.txt").c_str(), times, 0), 0);
  const auto entries = ListFolder(Utf8ToString(dir.Path()), u"*", faAnyFile);
  ASSERT_EQ(entries.size(), 2u);
  const TSearchRec& kept = entries[0];
  // Times are read as Unix microseconds and turned into a local TDateTime. Time is the
  // modification time set above.
  EXPECT_EQ(kept.AccessTime, UnixMicrosecondsToLocalDateTime(1614592800LL * 1'000'000));
  EXPECT_EQ(kept.Time, UnixMicrosecondsToLocalDateTime(1614679200LL * 1'000'000));
  // Birth where kept, else the status change: either is the file's making, not the times set.
  EXPECT_GE(kept.CreationTime, before - 1.0 / 86400);
  // One second, 1.0 / 86400 of a day, is allowed on each side of the test's own run.
  EXPECT_LE(kept.CreationTime, Now() + 1.0 / 86400);
  // Read-only is a property of the file, for the superuser too.
  EXPECT_TRUE(kept.Attr & faReadOnly);
  // open.txt keeps its write bits, so it is not read-only.
  EXPECT_FALSE(entries[1].Attr & faReadOnly);
}

}  // namespace
}  // namespace vcl
