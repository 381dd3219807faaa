// The file control's page: it writes its own tree, copies an item to Backup and again under a
// free name, deletes it to its own Trash and takes that back, cancels a copy leaving only whole
// files, and opens again on the tree as written: kept when untouched, written afresh once the
// page or anyone else changed it.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "controls/zkt_list_box.h"
#include "demos/system/file_ctrl_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/main_thread_queue.h"
#include "system/zkt_file_ctrl.h"

namespace {

using vcl::String;
namespace fs = std::filesystem;

class FileCtrlDemoTest : public panoshow::testing::DemoTest {
 protected:
  // Serves the loop until the operation ended or 60 seconds passed.
  bool WaitForEnd(TfrmTZKTFileCtrl& page) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (page.ctrl->Busy()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      pollfd wake{vcl::MainThreadQueue::Instance().WakeDescriptor(), POLLIN, 0};
      poll(&wake, 1, 10);
      Pump();
    }
    return true;
  }
  static std::vector<String> Lines(const zkt::TZKTListBox& list) {
    std::vector<String> lines;
    for (int i = 0; i < list.Items()->Count(); ++i) lines.push_back(list.Items()->Get(i));
    return lines;
  }
  // The showcase's lists: Projects, Backup, Trash.
  std::vector<const zkt::TZKTListBox*> Showcase(const TfrmTZKTFileCtrl& page) {
    std::vector<const zkt::TZKTListBox*> lists;
    for (int i = 0; i < page.ComponentCount(); ++i)
      if (auto* list = dynamic_cast<const zkt::TZKTListBox*>(page.Components(i));
          list != nullptr && list != page.items && list != page.log)
        lists.push_back(list);
    return lists;
  }
  static int Files(const std::string& folder) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_EQ(entry.path().filename().string().find(".zkt-copy-"), std::string::npos);
      files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
  }
};

TEST_F(FileCtrlDemoTest, CopiesDeletesToItsTrashAndUndoes) {
  auto* page = Show<TfrmTZKTFileCtrl>();
  ASSERT_FALSE(page->Folder().empty());
  const auto lists = Showcase(*page);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(Lines(*lists[0]),
            (std::vector<String>{u"Letters/  (2 files)", u"Photos/  (400 files)",
                                 u"latest -> Letters", u"notes.txt", u"tidy.sh"}));
  EXPECT_TRUE(Lines(*lists[1]).empty());
  page->items->SetItemIndex(1);

  ClickButton(*page, u"btnRun");
  ASSERT_TRUE(WaitForEnd(*page));
  EXPECT_EQ(Caption(*page, u"status"), u"Done.");
  EXPECT_EQ(Lines(*lists[1]), std::vector<String>{u"Photos/  (400 files)"});
  // Again: each file reported and skipped; then the folder under a free name.
  ClickButton(*page, u"btnRun");
  ASSERT_TRUE(WaitForEnd(*page));
  // The folders merge, file by file.
  ASSERT_EQ(page->log->Items()->Count(), 400);
  EXPECT_EQ(page->log->Items()->Get(0), u"Backup/Photos/IMG_0001.raw exists: skipped");
  Tick(*page, u"renameOnCollision");
  ClickButton(*page, u"btnRun");
  ASSERT_TRUE(WaitForEnd(*page));
  EXPECT_EQ(Lines(*lists[1]),
            (std::vector<String>{u"Photos/  (400 files)", u"Photos (2)/  (400 files)"}));

  ClickItem(*page, u"operation", 2);
  ClickButton(*page, u"btnRun");
  ASSERT_TRUE(WaitForEnd(*page));
  EXPECT_EQ(Lines(*lists[2]), std::vector<String>{u"Photos/  (400 files)"});
  EXPECT_FALSE(fs::exists(page->Projects() + "/Photos"));
  ClickButton(*page, u"btnUndo");
  EXPECT_EQ(Caption(*page, u"status"), u"Undone.");
  EXPECT_TRUE(Lines(*lists[2]).empty());
  EXPECT_EQ(Files(page->Projects() + "/Photos"), 400);
  Free();

  page = Show<TfrmTZKTFileCtrl>();
  EXPECT_TRUE(Lines(*Showcase(*page)[1]).empty());
  EXPECT_FALSE(fs::exists(page->Trash()));
}

TEST_F(FileCtrlDemoTest, OpensAgainOnTheTreeAsWritten) {
  const auto photo = [](const TfrmTZKTFileCtrl& page) {
    return fs::path(page.Projects() + "/Photos/IMG_0001.raw");
  };
  const auto file_id = [](const fs::path& path) {
    struct stat seen {};
    return stat(path.c_str(), &seen) == 0 ? seen.st_ino : 0;
  };
  auto* page = Show<TfrmTZKTFileCtrl>();
  ASSERT_FALSE(page->Folder().empty());
  const auto written = file_id(photo(*page));
  Free();
  // Untouched, the same files are shown again.
  page = Show<TfrmTZKTFileCtrl>();
  EXPECT_EQ(file_id(photo(*page)), written);

  // Changed from outside: a file gone from a folder, one added to another.
  fs::remove(photo(*page));
  { std::ofstream(page->Backup() + "/stray.txt") << "stray"; }
  Free();
  page = Show<TfrmTZKTFileCtrl>();
  EXPECT_TRUE(fs::exists(photo(*page)));
  EXPECT_EQ(Lines(*Showcase(*page)[0]),
            (std::vector<String>{u"Letters/  (2 files)", u"Photos/  (400 files)",
                                 u"latest -> Letters", u"notes.txt", u"tidy.sh"}));
  EXPECT_TRUE(Lines(*Showcase(*page)[1]).empty());
}

TEST_F(FileCtrlDemoTest, CancelLeavesOnlyWholeFiles) {
  auto* page = Show<TfrmTZKTFileCtrl>();
  ASSERT_FALSE(page->Folder().empty());
  page->items->SetItemIndex(1);
  ClickButton(*page, u"btnRun");
  // The copy waits for its progress reports, so the click lands before it is through.
  ClickButton(*page, u"btnCancel");
  ASSERT_TRUE(WaitForEnd(*page));
  EXPECT_EQ(page->ctrl->Result(), zkt::frCancelled);
  EXPECT_EQ(Caption(*page, u"status"), u"Cancelled; the files copied so far are whole.");
  EXPECT_LT(Files(page->Backup()), 400);
  ClickButton(*page, u"btnUndo");
  EXPECT_TRUE(fs::is_empty(page->Backup()));
}

}  // namespace
