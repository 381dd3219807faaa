// The wave player's page with a stand-in sound player: each source hands the player the chosen
// sound's bytes, the damaged sound plays nothing and says so, and a loop runs until Stop.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/zkt_wave_list.h"
#include "demos/forms/wave_comp_demo.h"
#include "demos/tests/demo_test_support.h"
#include "forms/zkt_wave_comp.h"

namespace panoshow::testing {
namespace {

class WaveCompDemoTest : public DemoTest {
 protected:
  // A sound still playing at the end is ended while its page lives, so its file goes.
  void TearDown() override {
    // std::exchange empties sounding_ before the callbacks run, so a callback that starts a new
    // round never touches the vector being walked. Pump then serves what the callbacks queued.
    for (const auto& finished : std::exchange(sounding_, {})) finished();
    Pump();
  }
  // Find makes every program appear present under /opt. Run reads the file named by the last
  // argument, keeps its bytes and holds back finished, returning true as if the sound had started.
  vcl::TSoundOutput StandIn() {
    vcl::TSoundOutput output;
    output.Find = [](const std::string& name) { return "/opt/" + name; };
    output.Run = [this](const std::vector<std::string>& argv, std::function<void()> finished) {
      std::FILE* f = std::fopen(argv.back().c_str(), "rb");
      std::vector<uint8_t> bytes(1 << 16);
      // fread returns the count read, so the buffer shrinks to the file's length. Bytes past the
      // first 65536 (1 << 16) are never read.
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
      std::fclose(f);
      heard_.push_back(bytes);
      sounding_.push_back(std::move(finished));
      return true;
    };
    return output;
  }
  void EndRound() {
    ASSERT_FALSE(sounding_.empty());
    // The oldest round ends first. It is taken out before the call, because a looping sound's
    // callback pushes its next round onto sounding_.
    const auto finished = std::move(sounding_.front());
    sounding_.erase(sounding_.begin());
    finished();
    Pump();
  }
  // Copies the stored wave of list item index, to compare with what the player received.
  std::vector<uint8_t> ItemBytes(const TfrmTZKTWaveComp& page, int index) {
    vcl::TMemoryStream& wave = *page.sounds->GetArrayItem(index)->Wave();
    return {wave.Memory(), wave.Memory() + wave.Size()};
  }

  std::vector<std::vector<uint8_t>> heard_;
  std::vector<std::function<void()>> sounding_;
};

TEST_F(WaveCompDemoTest, EachSourcePlaysTheChosenSoundAndTheDamagedOneNothing) {
  auto* page = Show<TfrmTZKTWaveComp>();
  ASSERT_NE(page->demo, nullptr);
  page->demo->SetSoundOutput(StandIn());
  // Each of the three sources must hand over the same bytes as sound item 1.
  for (int source = 0; source < 3; ++source) {
    ClickItem(*page, u"source", source);
    ClickItem(*page, u"sound", 1);
    heard_.clear();
    ClickButton(*page, u"play");
    ASSERT_EQ(heard_.size(), 1u) << source;
    EXPECT_EQ(heard_[0], ItemBytes(*page, 1)) << source;
    EXPECT_EQ(Caption(*page, u"state"), u"Timer up: playing") << source;
    EndRound();
    EXPECT_EQ(Caption(*page, u"state"), u"Timer up: done (OnDone 1 time)") << source;

    ClickItem(*page, u"sound", 3);
    ClickButton(*page, u"play");
    // heard_ still holds one sound: the damaged item never reaches Run, yet OnDone still fires.
    EXPECT_EQ(heard_.size(), 1u) << source;
    EXPECT_EQ(Caption(*page, u"state"),
              u"Damaged: nothing played (no wave file); OnDone followed at once")
        << source;
  }
}

TEST_F(WaveCompDemoTest, ALoopPlaysUntilStoppedAndTheShowcasePlayersReportTheirEnd) {
  auto* page = Show<TfrmTZKTWaveComp>();
  page->demo->SetSoundOutput(StandIn());
  ClickItem(*page, u"sound", 2);
  Tick(*page, u"loop");
  ClickButton(*page, u"play");
  EndRound();
  EndRound();
  // The loop plays once, then once more after each of two ended rounds, so three sounds are heard.
  EXPECT_EQ(heard_.size(), 3u);
  EXPECT_EQ(Caption(*page, u"state"), u"Alarm: playing, again and again");
  ClickButton(*page, u"stop");
  EXPECT_EQ(Caption(*page, u"state"), u"Alarm: done (OnDone 1 time)");
  // Ending the third round after Stop starts no new one, so the count stays 3.
  EndRound();
  EXPECT_EQ(heard_.size(), 3u);

  ASSERT_EQ(page->samples.size(), 4u);
  heard_.clear();
  for (zkt::TZKTWaveComp* sample : page->samples) sample->SetSoundOutput(StandIn());
  for (zkt::TZKTWaveComp* sample : page->samples) sample->Play();
  EXPECT_EQ(heard_.size(), 3u) << "the damaged sound plays nothing";
}

}  // namespace
}  // namespace panoshow::testing
