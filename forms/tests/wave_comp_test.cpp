// The wave player with a stand-in sound player: sources that are no wave file play nothing and
// still end with OnDone, a play ends when its sound ends, a loop starts again until stopped,
// and an OnDone handler may free the component.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/zkt_wave_list.h"
#include "forms/zkt_wave_comp.h"
#include "platform/os/main_thread_queue.h"

namespace zkt {
namespace {

// A wave file of four silent 8-bit samples.
std::vector<uint8_t> SilentWave() {
  // Built fresh on each call, so tests can compare what the player heard with a new copy.
  return {'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
          16,  0,   0,   0,   1,   0,   1,   0,   64,  31,  0,   0,   64,  31,  0,   0,
          1,   0,   8,   0,   'd', 'a', 't', 'a', 4,   0,   0,   0,   128, 128, 128, 128};
}

// Records each sound handed to it; its rounds end when the test says so.
struct TStandInPlayer {
  // Holds the bytes of each file handed to Run, in the order they were played.
  std::vector<std::vector<uint8_t>> heard;
  // Holds the finish callbacks of rounds that have not ended yet, oldest first.
  std::vector<std::function<void()>> sounding;
  // When present is false, Find returns an empty path, as if no player program could be found.
  bool present = true;

  vcl::TSoundOutput Output() {
    vcl::TSoundOutput output;
    output.Find = [this](const std::string& name) { return present ? "/opt/" + name : ""; };
    // Takes the last argument as the file to play and reads up to 256 bytes of it. It records
    // those bytes and keeps the finish callback without calling it. It reports success on every
    // call.
    output.Run = [this](const std::vector<std::string>& argv, std::function<void()> finished) {
      std::FILE* f = std::fopen(argv.back().c_str(), "rb");
      std::vector<uint8_t> bytes(256);
      // The buffer is shrunk to the bytes actually read, so the 48-byte silent wave is stored as
      // 48 bytes.
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
      std::fclose(f);
      heard.push_back(bytes);
      sounding.push_back(std::move(finished));
      return true;
    };
    return output;
  }
  // Ends the oldest round still sounding and lets the main loop hear of it.
  void EndRound() {
    ASSERT_FALSE(sounding.empty());
    const auto finished = std::move(sounding.front());
    sounding.erase(sounding.begin());
    // Running the pending main-thread work after the callback lets whatever the end set off take
    // effect before EndRound returns.
    finished();
    vcl::MainThreadQueue::Instance().RunPending();
  }
};

// Each test gets a temporary folder, a wave list with two items, and a component wired to the
// player that counts OnDone calls in done_.
class WaveCompTest : public ::testing::Test {
 protected:
  WaveCompTest() {
    folder_ =
        std::filesystem::temp_directory_path() / ("zkt-wave-comp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    waves_.SetName(u"Waves");
    AddItem(u"ding", SilentWave());
    // This item begins with RIFF but is no wave, so it is unplayable. It sits at index 1, after
    // "ding" at 0.
    AddItem(u"noise", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'J', 'U', 'N', 'K'});
    comp_ = std::make_unique<TZKTWaveComp>(nullptr);
    comp_->SetSoundOutput(player_.Output());
    comp_->OnDone = [this](vcl::TObject*) { ++done_; };
  }
  ~WaveCompTest() override { std::filesystem::remove_all(folder_); }

  void AddItem(const String& description, const std::vector<uint8_t>& bytes) {
    // The list owns and parents the item, so items take indexes in the order they are added.
    auto* item = new TZKTWaveListItem(&waves_);
    item->SetParentComponent(&waves_);
    item->SetDescription(description);
    item->Wave()->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
  String WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = folder_ / name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return vcl::Utf8ToString(path.string());
  }

  std::filesystem::path folder_;
  TZKTWaveList waves_{nullptr};
  TStandInPlayer player_;
  std::unique_ptr<TZKTWaveComp> comp_;
  int done_ = 0;
};

TEST_F(WaveCompTest, ASourceThatIsNoWaveFilePlaysNothingThenOnDone) {
  struct Case {
    const char* what;
    TZKTWaveSource source;
    String file;
    int index;
    String name;
    bool player;
  };
  // Each case sets every source property, so nothing carries over from the case before. Every case
  // must be refused, must not be playing, and must fire OnDone exactly once.
  const Case cases[] = {
      {"no file named", wsFile, u"", -1, u"", true},
      {"a missing file", wsFile, WriteFile("gone.wav", {}) + u"x", -1, u"", true},
      {"an empty file", wsFile, WriteFile("empty.wav", {}), -1, u"", true},
      {"a text file", wsFile, WriteFile("text.wav", {'h', 'e', 'l', 'l', 'o'}), -1, u"", true},
      {"an item that is no wave", wsWaveList, u"", 1, u"", true},
      {"an item past the end", wsWaveList, u"", 2, u"", true},
      {"no item chosen", wsWaveList, u"", -1, u"", true},
      {"an unknown name", wsWaveList, u"", 0, u"bell", true},
      {"a wave but no player", wsFile, WriteFile("ok.wav", SilentWave()), -1, u"", false},
  };
  comp_->SetWaveList(&waves_);
  for (const Case& c : cases) {
    done_ = 0;
    player_.present = c.player;
    comp_->SetSource(c.source);
    comp_->SetFileName(c.file);
    comp_->SetWaveIndex(c.index);
    comp_->SetWaveName(c.name);
    EXPECT_FALSE(comp_->Play()) << c.what;
    EXPECT_FALSE(comp_->Playing()) << c.what;
    EXPECT_EQ(done_, 1) << c.what;
  }
  EXPECT_TRUE(player_.heard.empty());
}

TEST_F(WaveCompTest, APlayEndsWithItsSoundAndALoopStartsAgainUntilStopped) {
  comp_->SetFileName(WriteFile("ding.wav", SilentWave()));
  ASSERT_TRUE(comp_->Play());
  EXPECT_TRUE(comp_->Playing());
  EXPECT_EQ(done_, 0) << "OnDone waits for the sound's end";
  player_.EndRound();
  EXPECT_FALSE(comp_->Playing());
  EXPECT_EQ(done_, 1);
  ASSERT_EQ(player_.heard.size(), 1u);
  EXPECT_EQ(player_.heard[0], SilentWave());

  done_ = 0;
  comp_->SetLoop(true);
  ASSERT_TRUE(comp_->Play());
  player_.EndRound();
  player_.EndRound();
  // The count is 4: one round from the first play, plus the loop's first round, plus one new round
  // after each of the two ends.
  EXPECT_EQ(player_.heard.size(), 4u) << "each end starts the next round";
  EXPECT_EQ(done_, 0);
  // Stop fires OnDone at once, without waiting for the round that is still sounding.
  comp_->Stop();
  EXPECT_EQ(done_, 1);
  EXPECT_FALSE(comp_->Playing());
  // Ends the round left over from the stopped loop.
  player_.EndRound();
  EXPECT_EQ(player_.heard.size(), 4u) << "the stopped loop's last round starts nothing";
  EXPECT_EQ(done_, 1);
}

TEST_F(WaveCompTest, AWaveListItemIsChosenByNameBeforeIndexAndANewPlayEndsTheOldOne) {
  comp_->SetSource(wsWaveList);
  comp_->SetWaveList(&waves_);
  // Index 1 points at "noise", but the name "ding" wins, so both plays hear the silent wave.
  comp_->SetWaveIndex(1);
  comp_->SetWaveName(u"ding");
  ASSERT_TRUE(comp_->Play());
  // The second Play starts while the first is still sounding, so two rounds wait in sounding,
  // oldest first.
  ASSERT_TRUE(comp_->Play());
  EXPECT_EQ(player_.heard, std::vector<std::vector<uint8_t>>(2, SilentWave()));
  player_.EndRound();
  EXPECT_TRUE(comp_->Playing()) << "the first play's end is not the second's";
  player_.EndRound();
  EXPECT_FALSE(comp_->Playing());
  // Across both plays OnDone fired once in total.
  EXPECT_EQ(done_, 1);
}

TEST_F(WaveCompTest, AnOnDoneHandlerMayFreeTheComponent) {
  comp_->SetFileName(WriteFile("ding.wav", SilentWave()));
  comp_->SetLoop(true);
  // The first pass frees the component from inside Stop during a loop. The second frees it from
  // inside a Play that is refused.
  for (const bool refused : {false, true}) {
    done_ = 0;
    comp_->OnDone = [this](vcl::TObject*) {
      ++done_;
      // Resetting comp_ deletes the component while its own call is still running.
      comp_.reset();
    };
    if (refused) {
      comp_->SetFileName(u"");
      EXPECT_FALSE(comp_->Play());
    } else {
      ASSERT_TRUE(comp_->Play());
      comp_->Stop();
    }
    EXPECT_EQ(comp_, nullptr);
    EXPECT_EQ(done_, 1);
    comp_ = std::make_unique<TZKTWaveComp>(nullptr);
    comp_->SetSoundOutput(player_.Output());
  }
  // The first pass's round is still waiting in sounding. Ending it after its component was freed
  // must start no new round.
  player_.EndRound();
  EXPECT_EQ(player_.heard.size(), 1u) << "a freed player's sound ends unheard";
}

}  // namespace
}  // namespace zkt
