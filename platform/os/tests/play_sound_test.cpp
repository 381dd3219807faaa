#include "platform/os/play_sound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// A short byte sequence that each test expects the player to read back unchanged.
const std::vector<uint8_t> kWave{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};

// Puts the runtime folder in a private test folder for one test.
class RuntimeFolder {
 public:
  // The value already set is saved first. had_ tells an unset variable from an empty one, so the
  // destructor can restore either case exactly.
  RuntimeFolder() {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old, had_ = true;
    setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
  }
  ~RuntimeFolder() {
    if (had_)
      setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }
  const std::string& Path() const { return dir_.Path(); }
  // True when no file is left, which shows that the private copy was removed.
  bool Empty() const { return std::filesystem::is_empty(dir_.Path()); }

 private:
  testing::TempDir dir_;
  std::string old_;
  bool had_ = false;
};

// A stand-in player: the programs it "has" are found in /opt/players; each run is recorded
// with the bytes and mode of the file it was given, and ends when the test says so.
struct RecordingPlayer {
  // Program names that Find reports as present, each under /opt/players.
  std::vector<std::string> installed;
  // When false, Run still records the call but reports that the player did not start.
  bool starts = true;
  std::vector<std::vector<std::string>> runs;
  std::vector<uint8_t> heard;
  // Permission bits of the file Run was handed, masked with 07777.
  mode_t mode = 0;
  // The callback PlaySound passed to Run; calling it tells PlaySound that the player ended.
  std::function<void()> finish;

  // The lambdas capture this, so the player must outlive every call made through the returned
  // output.
  TSoundOutput Output() {
    TSoundOutput output;
    output.Find = [this](const std::string& name) {
      for (const std::string& program : installed)
        if (program == name) return "/opt/players/" + name;
      return std::string();
    };
    output.Run = [this](const std::vector<std::string>& argv, std::function<void()> finished) {
      // Recorded before starts is checked, so a player that fails to start still counts as one
      // run.
      runs.push_back(argv);
      if (!starts) return false;
      // The last argument is the sound file; it is read now, while it still exists.
      std::ifstream in(argv.back(), std::ios::binary);
      heard.assign(std::istreambuf_iterator<char>(in), {});
      struct stat info {};
      if (stat(argv.back().c_str(), &info) == 0) mode = info.st_mode & 07777;
      finish = std::move(finished);
      return true;
    };
    return output;
  }
};

TEST(PlaySound, TheFirstPlayerFoundPlaysAPrivateCopyRemovedWhenItEnds) {
  struct Case {
    std::vector<std::string> installed;
    std::vector<std::string> options;  // between the program and the file
    const char* program;
  };
  // The cases show the preference: pw-play over paplay over aplay, and only aplay gets -q before
  // the file.
  const Case cases[] = {
      {{"aplay", "paplay", "pw-play"}, {}, "/opt/players/pw-play"},
      {{"aplay", "paplay"}, {}, "/opt/players/paplay"},
      {{"aplay"}, {"-q"}, "/opt/players/aplay"},
  };
  for (const Case& c : cases) {
    const RuntimeFolder runtime;
    RecordingPlayer player;
    player.installed = c.installed;
    ASSERT_TRUE(PlaySound(kWave, player.Output())) << c.program;
    ASSERT_EQ(player.runs.size(), 1u);
    const std::vector<std::string>& argv = player.runs[0];
    // The program, its options, then the file: three arguments for aplay, two for the others.
    ASSERT_EQ(argv.size(), c.options.size() + 2);
    EXPECT_EQ(argv[0], c.program);
    EXPECT_EQ(std::vector<std::string>(argv.begin() + 1, argv.end() - 1), c.options);
    EXPECT_EQ(std::filesystem::path(argv.back()).parent_path(), runtime.Path());
    EXPECT_EQ(player.heard, kWave);
    EXPECT_EQ(player.mode, 0600u) << "only the user may read the sound";
    EXPECT_TRUE(std::filesystem::exists(argv.back())) << "kept while the player runs";
    // Ending the play is what removes the copy.
    player.finish();
    EXPECT_TRUE(runtime.Empty()) << "removed once the player ended";
  }
}

TEST(PlaySound, NothingSoundsWithoutAPlayerOrBytesAndNoFileIsLeft) {
  const RuntimeFolder runtime;
  RecordingPlayer none;
  EXPECT_FALSE(PlaySound(kWave, none.Output()));
  RecordingPlayer player;
  player.installed = {"paplay"};
  // Empty bytes fail before any player is run.
  EXPECT_FALSE(PlaySound({}, player.Output()));
  EXPECT_TRUE(player.runs.empty());
  player.starts = false;
  // A failed start also leaves no file behind, which is checked below.
  EXPECT_FALSE(PlaySound(kWave, player.Output())) << "a player that does not start";
  EXPECT_EQ(player.runs.size(), 1u);
  EXPECT_TRUE(runtime.Empty());
}

TEST(PlaySound, TheSystemStarterDoesNotWaitAndReportsTheEnd) {
  const TSoundOutput output = SystemSoundOutput();
  std::atomic<bool> ended{false};
  // Run returns at once and the callback reports the end later, so the loop polls up to 500 times
  // 10 ms, five seconds in all.
  ASSERT_TRUE(output.Run({"sh", "-c", "exit 0"}, [&] { ended = true; }));
  for (int i = 0; i < 500 && !ended; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(ended);
  // A program that cannot start gives false, and its callback must never run, or the FAIL inside
  // it would fire.
  EXPECT_FALSE(output.Run({"/nonexistent/zkt-player"}, [] { FAIL() << "never started"; }));
}

}  // namespace
}  // namespace vcl
