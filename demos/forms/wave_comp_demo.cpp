/*
 * Runs the wave player page. At Loaded, four sounds built in code are written into the form's wave
 * list under their names. The showcase then gives each sound its own player and Play button, and
 * Aim points the main player at the chosen sound. A sound can be played from the list by name,
 * from the list by index, or from a private temporary file holding its bytes. The handlers store
 * source_ or sound_, then call Aim again. OnDone counts the completions since the last Play, and
 * the temporary file is replaced on each file-source Aim and removed in the destructor.
 */
#include "demos/forms/wave_comp_demo.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>

#include "controls/zkt_button.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_wave_list.h"
#include "demos/container/wave_facts.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "forms/zkt_wave_comp.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/os/unique_fd.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::TToneShape;

void panoshow::RegisterWaveCompDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTWaveComp::StaticClassInfo(), &zkt::TZKTWaveList::StaticClassInfo()});
}

namespace {

struct TNamedSound {
  const char16_t* Name;
  const char16_t* Use;
  std::initializer_list<panoshow::TTone> Notes;
};

// The last sound is no wave file at all: its bytes only start like one.
const TNamedSound kSounds[] = {
    {u"Doorbell",
     u"two falling notes",
     {{TToneShape::Chime, 784, 350, 22050, 16, 1}, {TToneShape::Chime, 523, 550, 22050, 16, 1}}},
    {u"Timer up",
     u"three short beeps",
     {{TToneShape::Sine, 988, 110, 11025, 8, 1},
      {TToneShape::Sine, 0, 90, 11025, 8, 1},
      {TToneShape::Sine, 988, 110, 11025, 8, 1},
      {TToneShape::Sine, 0, 90, 11025, 8, 1},
      {TToneShape::Sine, 988, 110, 11025, 8, 1}}},
    {u"Alarm", u"a rising sweep, for loops", {{TToneShape::Rising, 440, 600, 22050, 16, 1}}},
    {u"Damaged", u"bytes that are no wave file", {}},
};
constexpr int kSoundCount = static_cast<int>(std::size(kSounds));

// The bytes of kSounds[index], the same at every opening: made once in a run.
const std::vector<uint8_t>& SoundBytes(int index) {
  // Built once, on the first call. A sound with no notes gets a short fixed byte run instead of a
  // tune.
  static const std::vector<std::vector<uint8_t>> made = [] {
    std::vector<std::vector<uint8_t>> bytes;
    for (const TNamedSound& sound : kSounds)
      bytes.push_back(
          sound.Notes.size() == 0
              ? std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 1, 0, 0, 'W', 'A', 'V', 'E', 'j', 'u'}
              : panoshow::MakeTuneWave(std::vector<panoshow::TTone>(sound.Notes)));
    return bytes;
  }();
  // at() throws std::out_of_range for an index outside the four sounds.
  return made.at(index);
}

// Bytes that ReadWaveFacts rejects give the refusal text. Otherwise the result has the length to
// two decimals, the sample rate and the bit depth, such as "0.90 s, 22050 Hz, 16 bit".
vcl::String FactsText(const std::vector<uint8_t>& bytes) {
  const auto facts = panoshow::ReadWaveFacts(bytes);
  if (!facts) return u"no wave file: refused";
  return vcl::Format(u"%.2f s, ", {facts->Seconds()}) + vcl::IntToStr(facts->SampleRate) +
         u" Hz, " + vcl::IntToStr(facts->BitsPerSample) + u" bit";
}

// A new file only the user may read, holding bytes; empty when it cannot be written.
std::string WritePrivateWave(const std::vector<uint8_t>& bytes) {
  std::error_code error;
  // If the temporary folder cannot be found, /tmp is used instead.
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  std::string path =
      ((error ? std::filesystem::path("/tmp") : folder) / "panoshow-sound-XXXXXX.wav").string();
  // mkstemps replaces the six X characters, keeps the four-character ".wav" suffix, and creates a
  // new file with mode 0600.
  const vcl::UniqueFd fd(mkstemps(path.data(), 4));
  if (!fd.Valid()) return {};
  // A short or failed write counts as failure: the partial file is removed and an empty path is
  // returned.
  if (write(fd.Get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    unlink(path.c_str());
    return {};
  }
  return path;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTWaveComp, vcl::TForm)
VCL_PUBLISH(TfrmTZKTWaveComp, p) {
  using F = TfrmTZKTWaveComp;
  p.Method(u"sourceChange", &F::sourceChange);
  p.Method(u"soundChange", &F::soundChange);
  p.Method(u"loopChange", &F::loopChange);
  p.Method(u"playClick", &F::playClick);
  p.Method(u"stopClick", &F::stopClick);
}

TfrmTZKTWaveComp::TfrmTZKTWaveComp(vcl::TComponent* owner) : vcl::TForm(owner) {}

// Removes the last file Aim wrote, if there is one.
TfrmTZKTWaveComp::~TfrmTZKTWaveComp() {
  if (!file_.empty()) unlink(file_.c_str());
}

// Finds the label, list and player by name. Without the list or the player it stops before filling
// the list, so neither the showcase nor Aim runs.
void TfrmTZKTWaveComp::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  state_ = Find<zkt::TZKTSimpleLabel>(*this, u"state");
  sounds = Find<zkt::TZKTWaveList>(*this, u"sounds");
  demo = Find<zkt::TZKTWaveComp>(*this, u"demo");
  if (sounds == nullptr || demo == nullptr) return;
  for (int n = 0; n < kSoundCount; ++n) {
    // Sounds are appended in kSounds order, so list index n holds sound n; both the index source
    // and the OnDone text rely on this.
    zkt::TZKTWaveListItem& item = *sounds->GetArrayItem(sounds->Add(nullptr));
    item.SetDescription(kSounds[n].Name);
    const std::vector<uint8_t>& bytes = SoundBytes(n);
    item.Wave()->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
  demo->SetWaveList(sounds);
  // done_ counts OnDone calls since the last playClick, and the text switches between time and
  // times.
  demo->OnDone = [this](vcl::TObject*) {
    ++done_;
    Say(vcl::String(kSounds[sound_].Name) + u": done (OnDone " + vcl::IntToStr(done_) +
        (done_ == 1 ? u" time)" : u" times)"));
  };
  ShowLooks();
  Aim();
}

// Four columns 176 pixels apart and 160 wide; the last starts at 10 + 3*176 = 538. Each player is
// owned by the page, plays its sound by name from the shared list, and counts its own OnDone
// calls.
void TfrmTZKTWaveComp::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  constexpr int kPitch = 176, kWidth = 160;
  for (int n = 0; n < kSoundCount; ++n) {
    const int x = 10 + n * kPitch;
    const std::vector<uint8_t>& bytes = SoundBytes(n);
    zkt::TZKTSimpleLabel* name = showcase.Heading(x, 10, kWidth, kSounds[n].Name);
    name->Font()->SetColor(vcl::TColor(0x00303030));
    name->Font()->SetStyle({vcl::fsBold});
    showcase.Heading(x, 30, kWidth, kSounds[n].Use);
    showcase.Heading(x, 48, kWidth, FactsText(bytes));
    auto* player = new zkt::TZKTWaveComp(this);
    player->SetSource(zkt::wsWaveList);
    player->SetWaveList(sounds);
    player->SetWaveName(kSounds[n].Name);
    samples.push_back(player);
    zkt::TZKTSimpleLabel* said = showcase.Heading(x, 108, kWidth, u"Not played yet");
    auto* button = showcase.Add<zkt::TZKTButton>(x, 72, 110, 26);
    button->SetCaption(u"Play");
    button->OnClick = [player](vcl::TObject*) { player->Play(); };
    player->OnDone = [said, plays = 0](vcl::TObject*) mutable {
      ++plays;
      said->SetCaption(u"OnDone after play " + vcl::IntToStr(plays));
    };
  }
  showcase.Heading(10, 136, 696,
                   u"Each button plays its sound without waiting; the sound that is no wave file "
                   u"plays nothing, and OnDone still follows.");
}

void TfrmTZKTWaveComp::Say(const vcl::String& text) {
  if (state_ != nullptr) state_->SetCaption(text);
}

// Stops the player first, so a sound still playing does not carry over to the new choice.
void TfrmTZKTWaveComp::Aim() {
  if (demo == nullptr) return;
  demo->Stop();
  const TNamedSound& sound = kSounds[sound_];
  switch (source_) {
    case 0:
      demo->SetSource(zkt::wsWaveList);
      demo->SetWaveName(sound.Name);
      break;
    case 1:
      demo->SetSource(zkt::wsWaveList);
      // Empties any name that case 0 set, then picks the sound by index.
      demo->SetWaveName(u"");
      demo->SetWaveIndex(sound_);
      break;
    default:
      // Each file-source Aim removes the previous file and writes a fresh one. If writing fails,
      // file_ and the file name are both empty.
      if (!file_.empty()) unlink(file_.c_str());
      file_ = WritePrivateWave(SoundBytes(sound_));
      demo->SetSource(zkt::wsFile);
      demo->SetFileName(vcl::Utf8ToString(file_));
  }
}

void TfrmTZKTWaveComp::sourceChange(vcl::TObject*, int index) {
  // Any index outside 0–2, such as -1, falls back to source 0, by name.
  source_ = index >= 0 && index <= 2 ? index : 0;
  Aim();
}

void TfrmTZKTWaveComp::soundChange(vcl::TObject*, int index) {
  sound_ = index >= 0 && index < kSoundCount ? index : 0;
  Aim();
}

void TfrmTZKTWaveComp::loopChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetLoop(CheckedBox(sender));
}

// Resets the OnDone count. When Play fails, the message tells a missing player apart from bad
// bytes by parsing the sound's bytes again.
void TfrmTZKTWaveComp::playClick(vcl::TObject*) {
  if (demo == nullptr) return;
  done_ = 0;
  if (demo->Play())
    Say(vcl::String(kSounds[sound_].Name) +
        (demo->Loop() ? u": playing, again and again" : u": playing"));
  else
    Say(vcl::String(kSounds[sound_].Name) + u": nothing played (" +
        (panoshow::ReadWaveFacts(SoundBytes(sound_)) ? u"no sound player" : u"no wave file") +
        u"); OnDone followed at once");
}

void TfrmTZKTWaveComp::stopClick(vcl::TObject*) {
  if (demo != nullptr) demo->Stop();
}
