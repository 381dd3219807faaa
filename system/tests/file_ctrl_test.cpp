// The file control on trees each test makes, with the user's Trash inside them: a copy of a
// thousand files cancelled half way, modes, times and links kept, deletes to the Trash taken
// back, links deleted as links, folders refused into themselves, every collision option, a
// control freed by its own handler, and the Trash's descriptions read from a table.

#include "system/zkt_file_ctrl.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/file_transfer.h"
#include "platform/os/main_thread_queue.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/os/trash_info.h"

namespace zkt {
namespace {

namespace fs = std::filesystem;
using vcl::StringToUtf8;
using vcl::Utf8ToString;

std::string Read(const std::string& path) {
  // Binary mode keeps the bytes exactly as written, so contents compare byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) {
  // Parent folders are created first, so tests can write deep paths such as "many/f0" in one call.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every path below `root`, relative, with "/" after folders and "@" after links, sorted.
std::vector<std::string> Listing(const std::string& root) {
  std::vector<std::string> names;
  // symlink_status makes a root that is only a dangling link count as present, and a missing root
  // gives an empty listing instead of an exception from the iterator.
  if (!fs::exists(fs::symlink_status(root))) return names;
  // The recursive iterator does not follow directory links by default, so a linked folder is
  // listed as "name@" without its contents.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = entry.path().lexically_relative(root).string();
    // is_symlink is tested before is_directory because is_directory follows the link and would
    // mark a link to a folder with "/".
    if (entry.is_symlink())
      name += "@";
    else if (entry.is_directory())
      name += "/";
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool HoldsTemporaryFile(const std::string& root) {
  for (const std::string& name : Listing(root))
    if (name.find(".zkt-copy-") != std::string::npos) return true;
  return false;
}

class FileCtrlTest : public ::testing::Test {
 protected:
  FileCtrlTest() {
    // XDG_DATA_HOME is pointed into the test's folder so that the Trash, which lives under it, is
    // data/Trash inside the test's own tree; the old value is put back in the destructor.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr) saved_data_home_ = data;
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    fs::create_directories(Path("dest"));
  }
  ~FileCtrlTest() override {
    if (saved_data_home_)
      setenv("XDG_DATA_HOME", saved_data_home_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

  std::string Path(const std::string& name) const { return dir_.File(name); }
  std::string Trash() const { return Path("data/Trash"); }

  // Sets the control up for `operation` on `sources` (below the test's folder).
  void Prepare(TZKTFileOperation operation, const std::vector<std::string>& sources,
               const std::string& destination, TZKTFileCtrlOptions options) {
    ctrl_->SetOperation(operation);
    // The source list is cleared, so a test that calls Prepare again does not add to the sources
    // from its last run.
    ctrl_->Source()->Clear();
    for (const std::string& source : sources) ctrl_->Source()->Add(Utf8ToString(Path(source)));
    ctrl_->SetDestination(Utf8ToString(destination));
    ctrl_->SetOptions(options);
    // Both handlers are replaced on every call, so a test that needs its own OnError must set it
    // after Prepare, as the folder-into-itself test does.
    ctrl_->OnEnd = [this](TObject*) { ended_ = true; };
    ctrl_->OnError = [this](TObject*, const String&, const String& message, TZKTErrorAction&) {
      errors_.push_back(StringToUtf8(message));
    };
  }

  // Executes and serves the main-thread queue until OnEnd.
  TZKTFileCtrlResult Run() {
    ended_ = false;
    // Execute only starts the work; OnEnd arrives later through the main-thread queue, so Result
    // is read only after WaitForEnd.
    EXPECT_TRUE(ctrl_->Execute());
    WaitForEnd();
    return ctrl_->Result();
  }
  void WaitForEnd() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ended_ && std::chrono::steady_clock::now() < limit) {
      // Waits up to 20 ms for the queue's wake descriptor and then runs whatever is queued, which
      // is where OnEnd and the other handlers run, with a 60 s limit in total.
      pollfd wake{vcl::MainThreadQueue::Instance().WakeDescriptor(), POLLIN, 0};
      poll(&wake, 1, 20);
      vcl::MainThreadQueue::Instance().RunPending();
    }
    ASSERT_TRUE(ended_) << "the operation ended";
  }

  vcl::testing::TempDir dir_;
  std::optional<std::string> saved_data_home_;
  // The control is held in a unique_ptr with no owner, so a test can free it in the middle of a
  // run and check for nullptr afterwards.
  std::unique_ptr<TZKTFileCtrl> ctrl_ = std::make_unique<TZKTFileCtrl>(nullptr);
  bool ended_ = false;
  std::vector<std::string> errors_;
};

TEST_F(FileCtrlTest, CopyCancelledFromProgressKeepsOnlyWholeFilesAndIsUndone) {
  // File fN holds the text N, so "f123" must contain "123"; the check below strips the leading 'f'
  // to compare.
  for (int i = 0; i < 1000; ++i) Write(Path("many/f" + std::to_string(i)), std::to_string(i));
  Prepare(foCopy, {"many"}, Path("dest"), {});
  std::vector<int64_t> totals;
  ctrl_->OnProgress = [&](TObject*, int64_t done, int64_t total, const String&, bool& cancel) {
    totals.push_back(total);
    // The cancel is set at the 500th file; 500 calls in all show one OnProgress per file up to and
    // including that one, with a total of 1000 from the first call.
    cancel = done == 500;
  };
  EXPECT_EQ(frCancelled, Run());
  EXPECT_EQ(500u, totals.size());
  EXPECT_EQ(1000, totals.front());
  const std::vector<std::string> copied = Listing(Path("dest/many"));
  ASSERT_EQ(500u, copied.size());
  for (const std::string& name : copied)
    EXPECT_EQ(name.substr(1), Read(Path("dest/many/" + name))) << name;
  EXPECT_FALSE(HoldsTemporaryFile(Path("dest")));

  ASSERT_TRUE(ctrl_->CanUndo());
  // Undo removes the partly copied folder itself, leaving dest empty, while the 1000 sources stay.
  EXPECT_TRUE(ctrl_->Undo());
  EXPECT_TRUE(Listing(Path("dest")).empty());
  EXPECT_EQ(1000u, Listing(Path("many")).size());
}

TEST_F(FileCtrlTest, FileCopyStoppedBetweenBlocksLeavesNothing) {
  // 3 << 20 makes a 3 MiB file, large enough to be copied in more than one block.
  Write(Path("big"), std::string(3 << 20, 'x'));
  int asked = 0;
  EXPECT_FALSE(
      vcl::CopyRegularFile(Path("big"), Path("dest/big"), false, [&] { return ++asked == 2; }));
  EXPECT_TRUE(Listing(Path("dest")).empty());
  // Without `replace` an existing file is left alone.
  Write(Path("dest/small"), "old");
  // Without `replace`, an existing target makes the copy throw std::system_error, and the old file
  // keeps its content.
  EXPECT_THROW(vcl::CopyRegularFile(Path("big"), Path("dest/small"), false), std::system_error);
  EXPECT_EQ("old", Read(Path("dest/small")));
  EXPECT_EQ(std::vector<std::string>{"small"}, Listing(Path("dest")));
}

TEST_F(FileCtrlTest, CopyKeepsModesTimesAndLinks) {
  Write(Path("tree/run.sh"), "echo");
  Write(Path("tree/inner/data"), "12345");
  fs::create_symlink("run.sh", Path("tree/link"));
  fs::create_symlink("/nowhere/at/all", Path("tree/dangling"));
  // Distinct modes on a file and a folder show that permission bits are copied for both.
  chmod(Path("tree/run.sh").c_str(), 0751);
  chmod(Path("tree/inner").c_str(), 0750);
  // The second timespec is the modification time, and its 500 nanoseconds check that precision
  // below a second is kept.
  const timespec old[2] = {{978350400, 0}, {978350400, 500}};
  for (const char* name : {"tree/run.sh", "tree/inner", "tree/inner/data", "tree"})
    utimensat(AT_FDCWD, Path(name).c_str(), old, 0);
  Prepare(foCopy, {"tree"}, Path("dest"), {});
  EXPECT_EQ(frDone, Run());
  EXPECT_EQ(Listing(Path("tree")), Listing(Path("dest/tree")));
  // "" compares the tree's own root; the folders tree and inner must keep their times even though
  // the copy writes into them.
  for (const char* name : {"", "/run.sh", "/inner", "/inner/data", "/link"}) {
    const struct stat was = vcl::LinkStatus(Path("tree") + name);
    const struct stat now = vcl::LinkStatus(Path("dest/tree") + name);
    EXPECT_EQ(was.st_mode, now.st_mode) << name;
    EXPECT_EQ(was.st_mtim.tv_sec, now.st_mtim.tv_sec) << name;
    EXPECT_EQ(was.st_mtim.tv_nsec, now.st_mtim.tv_nsec) << name;
  }
  EXPECT_EQ("run.sh", fs::read_symlink(Path("dest/tree/link")).string());
  EXPECT_EQ("12345", Read(Path("dest/tree/inner/data")));
}

TEST_F(FileCtrlTest, DeleteToTheTrashIsUndoneAndNeverFollowsLinks) {
  // The space and '%' in the name must survive encoding into the .trashinfo Path and decoding
  // back.
  Write(Path("docs/a b%.txt"), "a");
  Write(Path("keep/target.txt"), "kept");
  // to_keep is a link to a folder; moving it to the Trash must move the link, not the folder it
  // points to.
  fs::create_directory_symlink(Path("keep"), Path("to_keep"));
  Prepare(foDelete, {"docs", "to_keep"}, "", {fcUseTrash});
  EXPECT_EQ(frDone, Run());
  EXPECT_FALSE(vcl::Exists(Path("docs")));
  EXPECT_FALSE(vcl::Exists(Path("to_keep")));
  EXPECT_EQ("kept", Read(Path("keep/target.txt")));
  EXPECT_EQ((std::vector<std::string>{"docs/", "docs/a b%.txt", "to_keep@"}),
            Listing(Trash() + "/files"));
  const std::optional<vcl::TTrashInfo> info =
      vcl::ParseTrashInfo(Read(Trash() + "/info/docs.trashinfo"));
  ASSERT_TRUE(info.has_value());
  // Path in the description is the decoded original location, which is what Undo restores to.
  EXPECT_EQ(Path("docs"), info->Path);

  // A second item of the same name takes the next free name in the Trash.
  Write(Path("docs/again"), "b");
  Prepare(foDelete, {"docs"}, "", {fcUseTrash});
  EXPECT_EQ(frDone, Run());
  // The second "docs" goes into the Trash as docs.2, beside the first.
  EXPECT_TRUE(vcl::Exists(Trash() + "/files/docs.2/again"));
  EXPECT_TRUE(ctrl_->Undo());
  EXPECT_EQ("b", Read(Path("docs/again")));
  // Removing the restored folder lets the check below show that Undo refuses for its steps, not
  // for an occupied place.
  fs::remove_all(Path("docs"));

  // Undo answers for the operation before only once: its steps are gone.
  EXPECT_FALSE(ctrl_->Undo());
}

TEST_F(FileCtrlTest, TrashRestoreBringsBackEverythingAndRefusesAnOccupiedPlace) {
  Write(Path("docs/a b%.txt"), "a");
  fs::create_symlink("docs", Path("link"));
  Prepare(foDelete, {"docs", "link"}, "", {fcUseTrash});
  EXPECT_EQ(frDone, Run());
  // Undo restores the folder and the link, and it also removes their entries from both files and
  // info.
  EXPECT_TRUE(ctrl_->Undo());
  EXPECT_EQ("a", Read(Path("docs/a b%.txt")));
  EXPECT_EQ("docs", fs::read_symlink(Path("link")).string());
  EXPECT_TRUE(Listing(Trash() + "/files").empty());
  EXPECT_TRUE(Listing(Trash() + "/info").empty());

  Prepare(foDelete, {"docs"}, "", {fcUseTrash});
  EXPECT_EQ(frDone, Run());
  Write(Path("docs/new"), "in the way");
  // With something new now at docs, the restore is refused with one error, and the item stays in
  // the Trash untouched.
  EXPECT_FALSE(ctrl_->Undo());
  EXPECT_EQ(1u, errors_.size());
  EXPECT_EQ("a", Read(Trash() + "/files/docs/a b%.txt"));
}

TEST_F(FileCtrlTest, DeletingForGoodRemovesTheLinkNotWhatItPointsTo) {
  Write(Path("keep/inner/target.txt"), "kept");
  Write(Path("gone/file"), "x");
  // The link inside "gone" points to a folder outside the tree being deleted.
  fs::create_directory_symlink(Path("keep"), Path("gone/link"));
  Prepare(foDelete, {"gone"}, "", {});
  EXPECT_EQ(frDone, Run());
  EXPECT_FALSE(vcl::Exists(Path("gone")));
  EXPECT_EQ("kept", Read(Path("keep/inner/target.txt")));
  // A delete without the Trash leaves nothing to restore, so there is no undo.
  EXPECT_FALSE(ctrl_->CanUndo());
}

TEST_F(FileCtrlTest, AFolderIsRefusedIntoItselfBeforeAnythingHappens) {
  Write(Path("a/sub/file"), "x");
  Write(Path("other"), "y");
  // Each pass puts "other" before "a", yet with "a" as destination or below it, the whole run is
  // cancelled with one error before "other" is touched.
  for (const TZKTFileOperation operation : {foCopy, foMove}) {
    for (const char* destination : {"a", "a/sub"}) {
      SCOPED_TRACE(std::string(destination) + (operation == foCopy ? " copy" : " move"));
      errors_.clear();
      Prepare(operation, {"other", "a"}, Path(destination), {});
      EXPECT_EQ(frCancelled, Run());
      EXPECT_EQ(1u, errors_.size());
      EXPECT_EQ((std::vector<std::string>{"sub/", "sub/file"}), Listing(Path("a")));
      EXPECT_TRUE(vcl::Exists(Path("other")));
    }
  }
  // Told to skip it, the other items go ahead.
  Prepare(foCopy, {"a", "other"}, Path("a/sub"), {});
  // With eaSkip, only the refused "a" is passed over and "other" is copied, and the run ends as
  // frFailed.
  ctrl_->OnError = [](TObject*, const String&, const String&, TZKTErrorAction& action) {
    action = eaSkip;
  };
  EXPECT_EQ(frFailed, Run());
  EXPECT_EQ("y", Read(Path("a/sub/other")));
}

struct TCollisionCase {
  const char* name;
  TZKTFileCtrlOptions options;
  std::optional<TZKTCollisionAction> answer;  // the OnCollision handler's choice
  TZKTFileCtrlResult result;
  std::vector<std::string> listing;  // of dest, with contents after ":"
};

class FileCtrlCollisionTest : public FileCtrlTest,
                              public ::testing::WithParamInterface<TCollisionCase> {};

TEST_P(FileCtrlCollisionTest, EachOptionAndAnswer) {
  const TCollisionCase& c = GetParam();
  // src/note.txt collides with an existing file, while src/sub merges into an existing folder that
  // keeps its own "keep".
  Write(Path("src/note.txt"), "new");
  Write(Path("src/sub/deep"), "new deep");
  Write(Path("dest/src/note.txt"), "old");
  Write(Path("dest/src/sub/keep"), "old keep");
  for (const TZKTFileOperation operation : {foCopy, foMove}) {
    SCOPED_TRACE(operation == foCopy ? "copy" : "move");
    Prepare(operation, {"src"}, Path("dest"), c.options);
    std::vector<std::string> asked;
    if (c.answer)
      ctrl_->OnCollision = [&](TObject*, const String& source, const String& target,
                               TZKTCollisionAction& action) {
        asked.push_back(fs::relative(StringToUtf8(source), Path("")).string() + ">" +
                        fs::relative(StringToUtf8(target), Path("")).string());
        action = *c.answer;
      };
    EXPECT_EQ(c.result, Run());
    std::vector<std::string> listing;
    for (const std::string& name : Listing(Path("dest")))
      listing.push_back(name.back() == '/' ? name : name + ":" + Read(Path("dest/" + name)));
    EXPECT_EQ(c.listing, listing);
    if (c.answer) {
      // Only the file collision is asked about; the folder src/sub merges without a question.
      EXPECT_EQ(std::vector<std::string>{"src/note.txt>dest/src/note.txt"}, asked);
    }
    // Undone, the destination is as before and the sources are back.
    ctrl_->Undo();
    EXPECT_EQ("new", Read(Path("src/note.txt")));
    EXPECT_EQ("new deep", Read(Path("src/sub/deep")));
    EXPECT_EQ("old keep", Read(Path("dest/src/sub/keep")));
    // When a case overwrote note.txt, its old content is written back so the move pass starts from
    // the same destination as the copy pass.
    if (c.listing[1] == "src/note.txt:new") Write(Path("dest/src/note.txt"), "old");
  }
}

const std::vector<std::string> kSkipped = {"src/", "src/note.txt:old", "src/sub/",
                                           "src/sub/deep:new deep", "src/sub/keep:old keep"};
const std::vector<std::string> kOverwritten = {"src/", "src/note.txt:new", "src/sub/",
                                               "src/sub/deep:new deep", "src/sub/keep:old keep"};

INSTANTIATE_TEST_SUITE_P(
    Options, FileCtrlCollisionTest,
    ::testing::Values(
        TCollisionCase{"Skip", {}, {}, frDone, kSkipped},
        TCollisionCase{"Overwrite", {fcOverwrite}, {}, frDone, kOverwritten},
        TCollisionCase{"AskedOverwrite", {fcConfirm}, caOverwrite, frDone, kOverwritten},
        TCollisionCase{"AskedSkip", {fcConfirm, fcOverwrite}, caSkip, frDone, kSkipped},
        TCollisionCase{"AskedCancel",
                       {fcConfirm},
                       caCancel,
                       frCancelled,
                       {"src/", "src/note.txt:old", "src/sub/", "src/sub/keep:old keep"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCtrlTest, RenameOnCollisionTakesAFreeNameAndKeepsBoth) {
  Write(Path("src/note.txt"), "new");
  Write(Path("dest/src/note.txt"), "old");
  // "src (2)" is already taken, so the renamed folder becomes "src (3)".
  Write(Path("dest/src (2)/x"), "taken");
  // The second source, src/note.txt, goes to dest/note.txt, where there is no collision.
  Prepare(foCopy, {"src", "src/note.txt"}, Path("dest"), {fcRenameOnCollision});
  EXPECT_EQ(frDone, Run());
  EXPECT_EQ("new", Read(Path("dest/src (3)/note.txt")));
  EXPECT_EQ("new", Read(Path("dest/note.txt")));
  EXPECT_EQ("old", Read(Path("dest/src/note.txt")));
  // An item copied into its own folder comes beside itself.
  Prepare(foCopy, {"src/note.txt"}, Path("src"), {fcRenameOnCollision});
  EXPECT_EQ(frDone, Run());
  // The number is put before the extension, which gives "note (2).txt".
  EXPECT_EQ("new", Read(Path("src/note (2).txt")));
  // Copying a file onto itself with fcOverwrite leaves its content intact.
  Prepare(foCopy, {"src/note.txt"}, Path("src"), {fcOverwrite});
  EXPECT_EQ(frDone, Run());
  EXPECT_EQ("new", Read(Path("src/note.txt")));
}

TEST_F(FileCtrlTest, MoveAndRenameAreUndone) {
  Write(Path("src/note.txt"), "n");
  Write(Path("folder/inner"), "i");
  Prepare(foMove, {"src/note.txt", "folder"}, Path("dest"), {});
  EXPECT_EQ(frDone, Run());
  EXPECT_EQ((std::vector<std::string>{"folder/", "folder/inner", "note.txt"}),
            Listing(Path("dest")));
  EXPECT_TRUE(ctrl_->Undo());
  EXPECT_TRUE(Listing(Path("dest")).empty());
  EXPECT_EQ("i", Read(Path("folder/inner")));

  // For foRename the destination is a bare new name in the same folder.
  Prepare(foRename, {"src/note.txt"}, "renamed.txt", {});
  EXPECT_EQ(frDone, Run());
  EXPECT_EQ("n", Read(Path("src/renamed.txt")));
  EXPECT_TRUE(ctrl_->Undo());
  EXPECT_EQ("n", Read(Path("src/note.txt")));

  // A name that leaves the folder, an empty name and ".." are each refused with one error, and
  // nothing is renamed.
  for (const char* bad : {"../out.txt", "", ".."}) {
    errors_.clear();
    Prepare(foRename, {"src/note.txt"}, bad, {});
    EXPECT_EQ(frCancelled, Run()) << bad;
    EXPECT_EQ(1u, errors_.size()) << bad;
  }
  EXPECT_EQ((std::vector<std::string>{"note.txt"}), Listing(Path("src")));
}

TEST_F(FileCtrlTest, AHandlerMayFreeTheControl) {
  for (int i = 0; i < 50; ++i) Write(Path("many/f" + std::to_string(i)), "data");
  Prepare(foCopy, {"many"}, Path("dest"), {});
  ctrl_->OnProgress = [this](TObject*, int64_t done, int64_t, const String&, bool&) {
    if (done == 3) {
      // OnEnd cannot come from a freed control, so the handler itself sets ended_ to let
      // WaitForEnd return.
      ctrl_.reset();
      ended_ = true;
    }
  };
  ASSERT_TRUE(ctrl_->Execute());
  WaitForEnd();
  EXPECT_EQ(nullptr, ctrl_);
  // Extra runs of the queue deliver anything the worker thread queued before it stopped, and none
  // of it may reach the freed control.
  for (int i = 0; i < 5; ++i) vcl::MainThreadQueue::Instance().RunPending();
  EXPECT_FALSE(HoldsTemporaryFile(Path("dest")));
  // At most one file past the third may have been copied before the stop took effect.
  EXPECT_LE(Listing(Path("dest/many")).size(), 4u);
}

TEST_F(FileCtrlTest, FreeingTheControlWhileItCopiesStopsTheThread) {
  for (int i = 0; i < 300; ++i) Write(Path("many/f" + std::to_string(i)), "data");
  Prepare(foCopy, {"many"}, Path("dest"), {});
  ASSERT_TRUE(ctrl_->Execute());
  // A second Execute is refused while the first is still running.
  EXPECT_FALSE(ctrl_->Execute());
  // Freeing the control mid-copy must stop the thread and clean up before reset returns, since the
  // temporary-file check follows without running the queue.
  ctrl_.reset();
  EXPECT_FALSE(HoldsTemporaryFile(Path("dest")));
}

struct TTrashInfoCase {
  const char* text;
  // The path is the expected decoded Path, or nullptr when the text must be rejected.
  const char* path;  // nullptr: skipped as malformed
};

TEST(TrashInfo, ReadsTheDescriptionsAndSkipsMalformedOnes) {
  // A valid text may contain comments, CRLF line ends and spaces around '='; only the [Trash Info]
  // group counts, and its first Path wins over a later one.
  const TTrashInfoCase cases[] = {
      {"[Trash Info]\nPath=/home/u/a%20b.txt\nDeletionDate=2026-12-14T09:30:00\n",
       "/home/u/a b.txt"},
      {"# c\r\n[Trash Info]\r\nDeletionDate = 2026-12-14T09:30:00\r\nPath = /x%C3%A9\r\n",
       "/x\xC3\xA9"},
      {"[Other]\nPath=/no\n[Trash Info]\nPath=/yes\nDeletionDate=2026-01-01T00:00:00\n"
       "Path=/later\n",
       "/yes"},
      {"Path=/a\nDeletionDate=2026-01-01T00:00:00\n", nullptr},                    // no group
      {"[Trash Info]\nPath=a\nDeletionDate=2026-01-01T00:00:00\n", nullptr},       // relative
      {"[Trash Info]\nPath=/a%2\nDeletionDate=2026-01-01T00:00:00\n", nullptr},    // cut short
      {"[Trash Info]\nPath=/a%zz\nDeletionDate=2026-01-01T00:00:00\n", nullptr},   // not hex
      {"[Trash Info]\nPath=/a%00b\nDeletionDate=2026-01-01T00:00:00\n", nullptr},  // NUL
      {"[Trash Info]\nPath=/a\nDeletionDate=2026-01-01 00:00:00\n", nullptr},      // date shape
      {"[Trash Info]\nPath=/a\n", nullptr},                                        // no date
      {"", nullptr},
  };
  for (const TTrashInfoCase& c : cases) {
    const std::optional<vcl::TTrashInfo> info = vcl::ParseTrashInfo(c.text);
    if (c.path == nullptr) {
      EXPECT_FALSE(info.has_value()) << c.text;
    } else {
      ASSERT_TRUE(info.has_value()) << c.text;
      EXPECT_EQ(c.path, info->Path);
    }
  }
  const vcl::TTrashInfo odd{"/d/100% sure [x]#?\n", "2026-12-14T09:30:00"};
  // '%', space, brackets, '#', '?' and newline are escaped, while '/' stays as it is.
  EXPECT_EQ("/d/100%25%20sure%20%5Bx%5D%23%3F%0A", vcl::PercentEncodePath(odd.Path));
  // Formatting and parsing again gives back the same path, newline included.
  const std::optional<vcl::TTrashInfo> back = vcl::ParseTrashInfo(vcl::FormatTrashInfo(odd));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(odd.Path, back->Path);
}

}  // namespace
}  // namespace zkt
