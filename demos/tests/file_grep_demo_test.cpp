// The file grep's page: its showcase searches the sample folder it wrote, the live part lists
// what a search finds in columns, and its Cancel button stops a threaded search of a large tree
// while the loop stays free to take the click.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "demos/system/file_grep_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/main_thread_queue.h"
#include "platform/os/tests/temp_dir.h"
#include "system/zkt_file_grep.h"

namespace {

using vcl::String;

class FileGrepDemoTest : public panoshow::testing::DemoTest {
 protected:
  // Serves the loop until done() or 60 seconds passed.
  template <typename Done>
  bool PumpUntil(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      pollfd wake{vcl::MainThreadQueue::Instance().WakeDescriptor(), POLLIN, 0};
      poll(&wake, 1, 10);
      Pump();
    }
    return true;
  }
  std::vector<String> Columns(const String& line) {
    std::vector<String> columns;
    size_t start = 0;
    for (size_t tab; (tab = line.find(u'\t', start)) != String::npos; start = tab + 1)
      columns.push_back(line.substr(start, tab - start));
    columns.push_back(line.substr(start));
    return columns;
  }
};

TEST_F(FileGrepDemoTest, ShowsTheSampleSearchesAndListsHitsInColumns) {
  auto* page = Show<TfrmTZKTFileGrep>();
  ASSERT_FALSE(page->SampleFolder().empty());
  std::set<String> shown;
  for (int i = 0; i < page->ComponentCount(); ++i)
    if (auto* label = dynamic_cast<zkt::TZKTSimpleLabel*>(page->Components(i)))
      shown.insert(label->Caption());
  for (const String line : {u".draft.txt rah", u"letter.txt ", u"Grüße.txt ", u"4 found"})
    EXPECT_TRUE(shown.contains(line)) << vcl::StringToUtf8(line);
  // The sample's text files and logs are listed from the start.
  EXPECT_EQ(page->results->Items()->Count(), 10);
  EXPECT_EQ(Caption(*page, u"status"), u"10 files found.");

  Find<zkt::TZKTEdit>(*page, u"content")->SetText(u"INVOICE");
  Tick(*page, u"threaded");
  ClickButton(*page, u"btnSearch");
  EXPECT_EQ(Caption(*page, u"status"), u"4 files found.");
  vcl::TStrings& items = *page->results->Items();
  ASSERT_EQ(items.Count(), 4);
  const std::vector<String> first = Columns(items.Get(0));
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0], page->SampleFolder() + u"invoices/");
  EXPECT_EQ(first[1], u"2026-01.txt");
  EXPECT_EQ(first[2], u"30");
  EXPECT_FALSE(first[3].empty());
  EXPECT_EQ(first[4], u"a");

  Tick(*page, u"matchCase");
  ClickButton(*page, u"btnSearch");
  EXPECT_EQ(Caption(*page, u"status"), u"1 file found.");
}

TEST_F(FileGrepDemoTest, CancelStopsAThreadedSearchOfTwentyThousandFiles) {
  vcl::testing::TempDir tree;
  for (int folder = 0; folder < 20; ++folder) {
    const std::string path = tree.File("part" + std::to_string(folder));
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    for (int file = 0; file < 1000; ++file)
      close(open((path + "/file" + std::to_string(file) + ".txt").c_str(),
                 O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
  }
  auto* page = Show<TfrmTZKTFileGrep>();
  Find<zkt::TZKTEdit>(*page, u"dirs")->SetText(vcl::Utf8ToString(tree.Path()));
  ClickButton(*page, u"btnSearch");
  ASSERT_TRUE(page->grep->Searching());
  vcl::TStrings& items = *page->results->Items();
  ASSERT_TRUE(PumpUntil([&] { return items.Count() > 0; }));

  ClickButton(*page, u"btnCancel");
  ASSERT_TRUE(PumpUntil([&] { return !page->grep->Searching(); }));
  const int found = items.Count();
  EXPECT_LT(found, 20000);
  EXPECT_EQ(Caption(*page, u"status"), u"Cancelled after " + vcl::IntToStr(found) + u" files.");
  EXPECT_TRUE(Find<vcl::TControl>(*page, u"btnSearch")->Enabled());
  EXPECT_FALSE(Find<vcl::TControl>(*page, u"btnCancel")->Enabled());
  for (int i = 0; i < 10; ++i) Pump();
  EXPECT_EQ(items.Count(), found) << "nothing arrives after the cancel";

  // A search running when the page goes delivers nothing to the freed page.
  ClickButton(*page, u"btnSearch");
  ASSERT_TRUE(page->grep->Searching());
  Free();
}

}  // namespace
