// The file grep on a tree each test makes: every option as a table of searches, each run inside
// Grep and on a search thread, whose event traces must be the same; a search cancelled from
// its own event, Grep while a search runs, a tree whose link leads back up, and a grep freed
// while its thread searches.

#include "system/zkt_file_grep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/form_text.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "platform/os/main_thread_queue.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_search_thread.h"

namespace zkt {
namespace {

using vcl::String;
using vcl::StringToUtf8;
using vcl::Utf8ToString;
using Trace = std::vector<std::string>;

// root/
//   .hidden.txt  "secret", read-only       .pipe       a FIFO (hidden, system)
//   a.txt        "hello world"             b.TXT       empty
//   c.log        "log line"                d.dat       "data"
//   notes.txt/   a folder                  sub/        e.txt "Hello", loop -> ..
class FileGrepTest : public vcl::testing::UiTest {
 protected:
  // Builds the tree drawn above in each test's own temporary folder, so every test starts from the
  // same entries and may change or delete them freely.
  FileGrepTest() {
    const std::string root = Root();
    Write(root + "/.hidden.txt", "secret");
    // Read-only, so the attribute case sees that flag in the letters after its name.
    chmod((root + "/.hidden.txt").c_str(), 0444);
    // The only entry the hidden-and-system case expects, so it is the one entry with both
    // attributes.
    mkfifo((root + "/.pipe").c_str(), 0600);
    Write(root + "/a.txt", "hello world");
    Write(root + "/b.TXT", "");
    Write(root + "/c.log", "log line");
    Write(root + "/d.dat", "data");
    std::filesystem::create_directory(root + "/notes.txt");
    std::filesystem::create_directory(root + "/sub");
    Write(root + "/sub/e.txt", "Hello");
    // The link leads from sub back to the root; a search that followed it would enter the root
    // again, and the whole-trace test expects no folder below sub.
    std::filesystem::create_directory_symlink("..", root + "/sub/loop");
    // d.dat was last changed at noon on 1 January 2001 (UTC).
    const timespec old[2] = {{978350400, 0}, {978350400, 0}};
    // Sets both the access and modification times, so d.dat is the only file older than 2010 in
    // the date case.
    utimensat(AT_FDCWD, (root + "/d.dat").c_str(), old, 0);
  }

  std::string Root() const { return dir_.Path(); }
  // Ends with a slash; the start-folder case appends "sub" to it directly.
  String RootDir() const { return Utf8ToString(dir_.Path()) + u"/"; }
  static void Write(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next line runs.
    std::ofstream(path) << text;
  }

  // Records every event of grep, with folders shown below the root.
  void Record(TZKTFileGrep& grep) {
    // Replaces every occurrence of the root and its slash with "~/", so traces don't depend on the
    // temporary path: a root R turns "R/sub/" into "~/sub/".
    const auto shown = [this](const String& text) {
      std::string s = StringToUtf8(text);
      const std::string root = Root() + "/";
      // A loop, because one line can name the root more than once.
      for (size_t at; (at = s.find(root)) != std::string::npos;) s.replace(at, root.size(), "~/");
      return s;
    };
    grep.OnDirChange = [this, shown](TObject*, const String& s) {
      trace_.push_back("dir " + shown(s));
    };
    grep.OnFileChange = [this](TObject*, const String& s) {
      trace_.push_back("file " + StringToUtf8(s));
    };
    grep.OnFound = [this, shown](TObject*, const String& s) {
      trace_.push_back("found " + shown(s));
    };
    grep.OnErrorOpenFile = [this, shown](TObject*, const String& s) {
      trace_.push_back("error " + shown(s));
    };
    grep.OnFinished = [this](TObject*) { trace_.push_back("finished"); };
    grep.OnCancel = [this](TObject*) { trace_.push_back("cancel"); };
    grep.OnEnd = [this](TObject*) {
      trace_.push_back("end");
      // WaitForEnd polls this flag; it is set only by OnEnd, which the traces show as the last
      // event in every mode.
      ended_ = true;
    };
  }

  // Serves the main loop until the search ended.
  void WaitForEnd() {
    // The 30-second limit keeps a stuck search from hanging the run; the assertion below then
    // fails instead.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ended_ && std::chrono::steady_clock::now() < limit) {
      // Waits up to 20 ms for the main-thread queue's wake descriptor, then serves what the search
      // thread posted, so the loop neither spins nor sleeps past a step.
      pollfd wake{vcl::MainThreadQueue::Instance().WakeDescriptor(), POLLIN, 0};
      poll(&wake, 1, 20);
      Pump();
    }
    ASSERT_TRUE(ended_) << "the search ended";
  }

  // Runs grep's search to its end and answers its trace.
  Trace Search(TZKTFileGrep& grep) {
    // Resetting here lets one grep be searched twice, as the whole-trace test does.
    trace_.clear();
    ended_ = false;
    // Handlers are set before Grep so the first folder event is caught.
    Record(grep);
    grep.Grep();
    // Inside Grep the whole search runs before Grep returns, so only a threaded search needs
    // waiting for.
    if (grep.ThreadedSearch()) WaitForEnd();
    return trace_;
  }

  static std::vector<std::string> Lines(const TZKTFileGrep& grep) {
    std::vector<std::string> lines;
    for (int i = 0; i < grep.FoundList()->Count(); ++i)
      lines.push_back(StringToUtf8(grep.FoundList()->Get(i)));
    return lines;
  }

  vcl::testing::TempDir dir_;
  Trace trace_;
  bool ended_ = false;
};

// What names the case in failures, Set configures the grep, and Found lists the expected result
// lines with the root shown as "~/".
struct TSearchCase {
  const char* What;
  std::function<void(TZKTFileGrep&)> Set;
  std::vector<std::string> Found;
};

TEST_F(FileGrepTest, EachOptionFindsTheSameInsideGrepAndOnAThread) {
  // Cases that set no return values get the default, which, as the Content cases show, puts the
  // folder before the name.
  const auto names = [](TZKTFileGrep& g) { g.SetReturnValues({rvFilename}); };
  const TSearchCase cases[] = {
      {"masks trimmed, without empty pieces and repeats",
       [&](TZKTFileGrep& g) {
         names(g);
         // Results come mask by mask, so c.log follows notes.txt; b.TXT appears once, though both
         // *.txt and *.TXT name it, and the folder notes.txt matches *.txt.
         g.SetFileMasks(u"*.txt; *.TXT ;;*.log");
         // Keeps sub/e.txt out of the results.
         g.SetRecurseSubDirs(false);
       },
       {".hidden.txt;", "a.txt;", "b.TXT;", "notes.txt;", "c.log;"}},
      {"hidden and system: only the hidden FIFO",
       [&](TZKTFileGrep& g) {
         g.SetReturnValues({rvFilename, rvAttr});
         // .hidden.txt is not expected, though its name starts with a dot.
         g.SetAttributes({fmHidden, fmSystem});
       },
       {".pipe;sh"}},
      {"MinSize and MaxSize 0 admit the empty file",
       [&](TZKTFileGrep& g) {
         names(g);
         // The limits stay at 0 here, and the empty b.TXT is still found.
         g.SetFileMasks(u"b.*");
       },
       {"b.TXT;"}},
      {"MinSize 1 leaves it out, MaxSize 5 the larger files",
       [&](TZKTFileGrep& g) {
         names(g);
         g.SetFileMasks(u"*.txt;*.dat");
         // With limits 1 and 5: b.TXT (0 bytes), .hidden.txt (6) and a.txt (11) drop out, while
         // d.dat (4) and e.txt (5, the limit itself) stay.
         g.SetMinSize(1);
         g.SetMaxSize(5);
       },
       {"d.dat;", "e.txt;"}},
      {"a folder matching a mask without Content",
       [&](TZKTFileGrep& g) {
         g.SetFileMasks(u"notes*");
         // rvDir puts the folder first, here the root shown as "~/", then the name.
         g.SetReturnValues({rvDir, rvFilename});
       },
       {"~/;notes.txt;"}},
      {"no folder with Content",
       [&](TZKTFileGrep& g) {
         g.SetFileMasks(u"notes*");
         // With Content set, only files are read, so the matching folder gives no result.
         g.SetContent(u"a");
       },
       {}},
      {"name and attributes of a hidden read-only file",
       [&](TZKTFileGrep& g) {
         g.SetFileMasks(u".hidden.txt");
         g.SetReturnValues({rvFilename, rvAttr});
       },
       {".hidden.txt;rah"}},
      {"Content without regard to case, in every folder once",
       [&](TZKTFileGrep& g) {
         g.SetFileMasks(u"*.txt");
         g.SetContent(u"HELLO");
         // Matches "hello world" in a.txt and "Hello" in sub/e.txt; each result line carries its
         // own folder.
         g.SetCaseSensitiveContent(false);
       },
       {"~/;a.txt;", "~/sub/;e.txt;"}},
      {"Content minding case",
       [&](TZKTFileGrep& g) {
         // Case-sensitive by default, so a.txt's "hello" is not found; e.txt is 5 bytes.
         g.SetContent(u"Hello");
         g.SetReturnValues({rvFilename, rvSize});
       },
       {"e.txt;5;"}},
      {"modified before 2010: only the old file, with its date",
       [&](TZKTFileGrep& g) {
         g.SetReturnValues({rvFilename, rvLastModifiedDate});
         g.SetLookForDates({lfModifiedBefore, lfCreateAfter});
         // Every other file was written during the test, after 2010; only d.dat carries the old
         // time set in the constructor.
         g.ModifiedBefore()->SetDateTimeValue(vcl::EncodeDate(2010, 1, 1));
         g.CreatedAfter()->SetDateTimeValue(0);  // a limit of 0 takes no part
       },
       {"d.dat;" +
        StringToUtf8(vcl::FormatDateTime(vcl::FormatSettings().LongDateFormat,
                                         vcl::EncodeDate(2001, 1, 1))) +
        ";"}},
      {"a mask naming a path matches no name",
       [&](TZKTFileGrep& g) { g.SetFileMasks(u"sub/*.txt;../*"); },
       {}},
      {"a start folder inside another is not searched twice",
       [&](TZKTFileGrep& g) {
         names(g);
         // Dirs becomes the root and its own sub folder; e.txt lies under both yet is listed once.
         g.SetDirs(g.Dirs() + u";" + g.Dirs() + u"sub");
         g.SetFileMasks(u"e.txt");
       },
       {"e.txt;"}},
  };
  for (const TSearchCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Indexed by the bool: 0 for the search inside Grep, 1 for the threaded one.
    Trace traces[2];
    for (const bool threaded : {false, true}) {
      // A fresh grep for each mode, so no setting or result carries over.
      TZKTFileGrep grep(nullptr);
      grep.SetDirs(RootDir());
      c.Set(grep);
      grep.SetThreadedSearch(threaded);
      traces[threaded] = Search(grep);
      std::vector<std::string> found = Lines(grep);
      // Lines that start with a full path get the root and its slash replaced by "~/", matching
      // the form of Found.
      for (std::string& line : found)
        if (line.starts_with(Root())) line.replace(0, Root().size() + 1, "~/");
      EXPECT_EQ(found, c.Found) << (threaded ? "threaded" : "inside Grep");
      EXPECT_EQ(traces[threaded].back(), "end");
    }
    // Both modes must give the same sequence of events, not only the same results.
    EXPECT_EQ(traces[0], traces[1]);
  }
}

TEST_F(FileGrepTest, AWholeTraceFollowsTheTreeDepthFirstWithoutFollowingTheLink) {
  TZKTFileGrep grep(nullptr);
  grep.SetDirs(RootDir());
  grep.SetFileMasks(u"*.txt;*.log");
  grep.SetReturnValues({rvFilename});
  grep.SetThreadedSearch(false);
  // Each folder's files come, mask by mask, before its subfolders; sub/loop never appears as a
  // folder.
  const Trace expected = {"dir ~/",
                          "file .hidden.txt",
                          "found .hidden.txt;",
                          "file a.txt",
                          "found a.txt;",
                          "file b.TXT",
                          "found b.TXT;",
                          "file notes.txt",
                          "found notes.txt;",
                          "file c.log",
                          "found c.log;",
                          "dir ~/notes.txt/",
                          "dir ~/sub/",
                          "file e.txt",
                          "found e.txt;",
                          "finished",
                          "end"};
  EXPECT_EQ(Search(grep), expected);
  // The same grep again; Search clears the trace and the end flag first.
  grep.SetThreadedSearch(true);
  EXPECT_EQ(Search(grep), expected);

  // Handlers that serve the loop meanwhile let later batches in, which wait their turn.
  trace_.clear();
  ended_ = false;
  // Record restores every handler, then OnFileChange alone is replaced below.
  Record(grep);
  grep.OnFileChange = [&](TObject*, const String& name) {
    trace_.push_back("file " + StringToUtf8(name));
    for (int i = 0; i < 3; ++i) {
      pollfd wake{vcl::MainThreadQueue::Instance().WakeDescriptor(), POLLIN, 0};
      poll(&wake, 1, 5);
      Pump();
    }
  };
  // Grep is called directly, since Search would call Record and overwrite the handler above.
  grep.Grep();
  WaitForEnd();
  EXPECT_EQ(trace_, expected);
}

TEST_F(FileGrepTest, CancelFromOnFoundEndsAfterThatEntry) {
  for (const bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "threaded" : "inside Grep");
    TZKTFileGrep grep(nullptr);
    grep.SetDirs(RootDir());
    grep.SetReturnValues({rvFilename});
    grep.SetThreadedSearch(threaded);
    Record(grep);
    // The recording handler is kept, so the wrapper still records the result before cancelling.
    const auto record = grep.OnFound;
    grep.OnFound = [&](TObject* sender, const String& line) {
      record(sender, line);
      grep.Cancel();
    };
    trace_.clear();
    ended_ = false;
    grep.Grep();
    if (threaded) WaitForEnd();
    // With the default masks, .hidden.txt is the first entry, so the search stops after one
    // result, with "cancel" in place of "finished".
    EXPECT_EQ(trace_, (Trace{"dir ~/", "file .hidden.txt", "found .hidden.txt;", "cancel", "end"}));
    EXPECT_EQ(Lines(grep), (std::vector<std::string>{".hidden.txt;"}));
    // The request is cleared once the search has ended, so the grep can search again.
    EXPECT_FALSE(grep.CancelRequested());
    EXPECT_FALSE(grep.Searching());
  }
}

TEST_F(FileGrepTest, GrepDuringASearchDoesNothing) {
  for (const bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "threaded" : "inside Grep");
    TZKTFileGrep grep(nullptr);
    grep.SetDirs(RootDir());
    grep.SetFileMasks(u"e.txt");
    grep.SetThreadedSearch(threaded);
    Record(grep);
    const auto record = grep.OnDirChange;
    grep.OnDirChange = [&](TObject* sender, const String& folder) {
      record(sender, folder);
      // A nested Grep while the search runs; the trace shows a single run.
      grep.Grep();
    };
    trace_.clear();
    ended_ = false;
    grep.Grep();
    if (threaded) {
      // A threaded Grep returns while the search goes on, with its thread object present.
      EXPECT_TRUE(grep.Searching());
      EXPECT_NE(grep.SearchThread(), nullptr);
      // A second call from outside, also without effect.
      grep.Grep();
      WaitForEnd();
    }
    EXPECT_EQ(trace_, (Trace{"dir ~/", "dir ~/notes.txt/", "dir ~/sub/", "file e.txt",
                             "found ~/sub/;e.txt;", "finished", "end"}));
    // The thread object is gone once the search has ended.
    EXPECT_EQ(grep.SearchThread(), nullptr);
  }
}

// The application's end is for good, so each mode has a session of its own.
class FileGrepEndingTest : public FileGrepTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FileGrepEndingTest, TheApplicationEndingStopsTheSearchWithoutCancel) {
  TZKTFileGrep grep(nullptr);
  grep.SetDirs(RootDir());
  grep.SetReturnValues({rvFilename});
  grep.SetThreadedSearch(GetParam());
  Record(grep);
  const auto record = grep.OnFound;
  grep.OnFound = [&](TObject* sender, const String& line) {
    record(sender, line);
    // Ending the application inside a handler stops the search after this result; the trace then
    // shows "finished" and no "cancel".
    vcl::Application->Terminate();
    Pump();  // the loop takes the quit message
  };
  grep.Grep();
  if (grep.ThreadedSearch()) WaitForEnd();
  EXPECT_EQ(trace_, (Trace{"dir ~/", "file .hidden.txt", "found .hidden.txt;", "finished", "end"}));
}
INSTANTIATE_TEST_SUITE_P(InsideGrepAndThreaded, FileGrepEndingTest, ::testing::Bool());

TEST_F(FileGrepTest, AHandlerThatRaisesDoesNotStrandTheSearch) {
  for (const bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "threaded" : "inside Grep");
    TZKTFileGrep grep(nullptr);
    grep.SetDirs(RootDir());
    grep.SetFileMasks(u"a.txt;b.TXT");
    grep.SetReturnValues({rvFilename});
    grep.SetRecurseSubDirs(false);
    grep.SetThreadedSearch(threaded);
    Record(grep);
    grep.OnFileChange = [&](TObject*, const String& name) {
      trace_.push_back("file " + StringToUtf8(name));
      // Only the first file raises, so the next one shows whether the search went on.
      if (name == u"a.txt") throw vcl::Exception(u"a handler failed");
    };
    trace_.clear();
    ended_ = false;
    if (!threaded) {
      // Inside Grep the exception reaches its caller, and the grep can search again.
      EXPECT_THROW(grep.Grep(), vcl::Exception);
      EXPECT_FALSE(grep.Searching());
      EXPECT_EQ(trace_, (Trace{"dir ~/", "file a.txt"}));
      continue;
    }
    // On a thread it reaches the loop, and the steps after it still come, in order.
    grep.Grep();
    // Counts the exceptions Pump passes on from the delivered steps; exactly one is expected.
    int raised = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ended_ && std::chrono::steady_clock::now() < limit) {
      try {
        Pump();
      } catch (const vcl::Exception&) {
        ++raised;
      }
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(trace_, (Trace{"dir ~/", "file a.txt", "found a.txt;", "file b.TXT", "found b.TXT;",
                             "finished", "end"}));
  }
}

TEST_F(FileGrepTest, AnUnreadableFileIsReportedAndTheSearchGoesOn) {
  // A file whose permission the superuser ignores cannot be made unreadable; a file that
  // vanishes between the listing and the reading can.
  TZKTFileGrep grep(nullptr);
  grep.SetDirs(RootDir());
  // The mask "sub" names the folder, which is reported by name but neither read nor counted as an
  // error.
  grep.SetFileMasks(u"a.txt;sub");
  // "o" occurs in "hello world", so only the failed open explains why a.txt gives no result.
  grep.SetContent(u"o");
  grep.SetThreadedSearch(false);
  grep.SetRecurseSubDirs(false);
  Record(grep);
  grep.OnFileChange = [&](TObject*, const String& name) {
    trace_.push_back("file " + StringToUtf8(name));
    // Removed after the listing and before the reading, so the open fails and the error carries
    // the full path.
    if (name == u"a.txt") std::filesystem::remove(Root() + "/a.txt");
  };
  grep.Grep();
  EXPECT_EQ(trace_,
            (Trace{"dir ~/", "file a.txt", "error ~/a.txt", "file sub", "finished", "end"}));
}

TEST_F(FileGrepTest, FreedWhileItsThreadSearchesItDeliversNothingMore) {
  // 200 extra files keep the thread busy long enough to free the grep while it searches.
  for (int i = 0; i < 200; ++i) Write(Root() + "/many" + std::to_string(i) + ".txt", "x");
  {
    auto* grep = new TZKTFileGrep(nullptr);
    grep->SetDirs(RootDir());
    Record(*grep);
    grep->Grep();
    delete grep;  // at once, before a single step reached the main thread
  }
  {
    auto* grep = new TZKTFileGrep(nullptr);
    grep->SetDirs(RootDir());
    Record(*grep);
    grep->OnFileChange = [&](TObject*, const String&) {
      trace_.push_back("file");
      // The grep frees itself from its own handler; nothing may be delivered after that.
      delete grep;
    };
    // Cleared before this search, so any step the first grep had posted would appear in the trace
    // during the pumps below.
    trace_.clear();
    grep->Grep();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (trace_.size() < 2 && std::chrono::steady_clock::now() < limit) Pump();
  }
  // Extra turns of the loop give any step still queued a chance to run; the expected trace shows
  // that none do.
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(trace_, (Trace{"dir ~/", "file"}));
}

TEST_F(FileGrepTest, TheRunningThreadKnowsItsGrepAndTakesItsPriority) {
  TZKTFileGrep grep(nullptr);
  grep.SetDirs(RootDir());
  grep.SetThreadPriority(vcl::tpLower);
  Record(grep);
  bool checked = false;
  grep.OnDirChange = [&](TObject*, const String&) {
    // Checks once, on the first folder event that comes while a thread exists.
    if (checked || grep.SearchThread() == nullptr) return;
    checked = true;
    EXPECT_EQ(grep.SearchThread()->Owner(), &grep);
    EXPECT_EQ(grep.SearchThread()->Priority(), vcl::tpLower);
    // Setting the priority during a search changes the running thread's priority at once.
    grep.SetThreadPriority(vcl::tpIdle);
    EXPECT_EQ(grep.SearchThread()->Priority(), vcl::tpIdle);
  };
  grep.Grep();
  WaitForEnd();
  EXPECT_TRUE(checked);
}

TEST(FileGrepStream, ReadsItsPropertiesAndSkipsTheOldResultList) {
  const vcl::TFormObject form = vcl::ReadTextForm(
      uR"(object grep: TZKTFileGrep
  FileMasks = '*.txt'
  Attributes = [fmHidden, fmSystem]
  CreatedAfter.Year = 2020
  MaxSize = 1000
  Content = 'Nadel'
  CaseSensitiveContent = False
  ThreadPriority = tpLowest
  ReturnValues = [rvFilename, rvAttr]
  ReturnDelimiter = '|'
  LookForDates = [lfCreateAfter]
  OutStringList = Memo1
end
)");
  vcl::TReader reader(form);
  std::unique_ptr<vcl::TComponent> read(reader.ReadNewRootComponent(nullptr));
  auto* grep = dynamic_cast<TZKTFileGrep*>(read.get());
  ASSERT_NE(grep, nullptr);
  EXPECT_EQ(grep->FileMasks(), u"*.txt");
  EXPECT_EQ(grep->Attributes(), (TZKTFileGrepAttributes{fmHidden, fmSystem}));
  EXPECT_EQ(grep->CreatedAfter()->Year(), 2020);
  EXPECT_EQ(grep->MaxSize(), 1000);
  EXPECT_EQ(grep->Content(), u"Nadel");
  EXPECT_FALSE(grep->CaseSensitiveContent());
  EXPECT_EQ(grep->ThreadPriority(), vcl::tpLowest);
  EXPECT_EQ(grep->ReturnValues(), (TZKTReturnValues{rvFilename, rvAttr}));
  EXPECT_EQ(grep->ReturnDelimiter(), u'|');
  EXPECT_EQ(grep->LookForDates(), (TZKTLookFors{lfCreateAfter}));
  // ThreadedSearch is absent from the form and reads true.
  EXPECT_TRUE(grep->ThreadedSearch());
}

}  // namespace
}  // namespace zkt
