/*
 * Reads the chosen wave bytes into sound_ and hands them to a sound output whose finishing
 * callback is wrapped to queue RoundEnded on the main thread. The play_ counter, raised by each
 * Play and Stop, tags every round, so an ending that belongs to an older play is ignored. With
 * Loop, RoundEnded starts the next round. Watch() captures keep queued endings from touching a
 * freed component.
 */
#include "forms/zkt_wave_comp.h"

#include "core/zkt_wave_list.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/stream.h"
#include "platform/os/thread.h"
#include "platform/os/wave_reader.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTWaveComp, TZKTCustomComponent)

VCL_PUBLISH(TZKTWaveComp, p) {
  using W = TZKTWaveComp;
  p.Str(u"About", &W::About, &W::SetAbout);
  p.Enum(u"Source", &W::Source, &W::SetSource).Default(wsFile);
  p.Str(u"FileName", &W::FileName, &W::SetFileName);
  p.Reference(u"WaveList", &W::WaveList, &W::SetWaveList);
  p.Int(u"WaveIndex", &W::WaveIndex, &W::SetWaveIndex).Default(-1);
  p.Str(u"WaveName", &W::WaveName, &W::SetWaveName);
  p.Bool(u"Loop", &W::Loop, &W::SetLoop).Default(false);
  p.Event(u"OnDone", &W::OnDone);
}

TZKTWaveComp::TZKTWaveComp(vcl::TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTWaveComp::~TZKTWaveComp() {
  // Ended first, so endings still queued after destruction see the watch as dead.
  EndLiveness();
  if (wave_list_ != nullptr) wave_list_->RemoveFreeNotification(this);
}

void TZKTWaveComp::SetWaveList(TZKTWaveList* value) {
  if (value == wave_list_) return;
  if (wave_list_ != nullptr) wave_list_->RemoveFreeNotification(this);
  wave_list_ = value;
  // The free notification lets Notification drop the pointer when the list is destroyed.
  if (wave_list_ != nullptr) wave_list_->FreeNotification(this);
}

void TZKTWaveComp::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation == vcl::opRemove && component == wave_list_) wave_list_ = nullptr;
}

std::vector<uint8_t> TZKTWaveComp::ReadSource() const {
  vcl::TMemoryStream bytes;
  if (source_ == wsFile) {
    if (file_name_.empty()) return {};
    try {
      bytes.LoadFromFile(file_name_);
    } catch (const vcl::Exception&) {
      return {};
    }
  } else {
    if (wave_list_ == nullptr) return {};
    // A name wins over the index, and the index counts only inside 0..Count-1, so WaveIndex 3 on a
    // two-item list finds nothing.
    const bool indexed = wave_index_ >= 0 && wave_index_ < wave_list_->Count();
    const TZKTWaveListItem* item = !wave_name_.empty() ? wave_list_->GetArrayNameItem(wave_name_)
                                   : indexed           ? wave_list_->GetArrayItem(wave_index_)
                                                       : nullptr;
    if (item == nullptr || item->Wave() == nullptr) return {};
    vcl::TMemoryStream* wave = item->Wave();
    bytes.Write(wave->Memory(), wave->Size());
  }
  std::vector<uint8_t> sound(bytes.Memory(), bytes.Memory() + bytes.Size());
  // Bytes the wave reader rejects give an empty result, which Play treats as nothing to play.
  if (!vcl::ReadWaveFacts(sound)) return {};
  return sound;
}

bool TZKTWaveComp::Play() {
  // A new number makes any ending still queued from the previous play stale.
  ++play_;
  playing_ = false;
  sound_ = ReadSource();
  if (!sound_.empty() && StartRound()) {
    playing_ = true;
    return true;
  }
  sound_.clear();
  // A failed start reports OnDone at once, on the calling thread.
  Done();
  return false;
}

void TZKTWaveComp::Stop() {
  if (!playing_) return;
  // The bump keeps the end of the round still sounding from firing OnDone again or restarting a
  // loop.
  ++play_;
  playing_ = false;
  sound_.clear();
  Done();
}

bool TZKTWaveComp::StartRound() {
  // The player ends on a thread of its own; the end is handled on the main thread, where the
  // component may be gone or playing something else by then.
  auto ended = [alive = Watch(), this, play = play_] {
    vcl::TThread::StaticQueue([alive, this, play] {
      if (alive) RoundEnded(play);
    });
  };
  vcl::TSoundOutput output = sound_output_;
  const auto run = output.Run;
  // The output's own callback runs first, then the ending is queued with this play's number.
  output.Run = [run, ended](const std::vector<std::string>& argv, std::function<void()> finished) {
    return run(argv, [finished = std::move(finished), ended] {
      finished();
      ended();
    });
  };
  return vcl::PlaySound(sound_, output);
}

void TZKTWaveComp::RoundEnded(uint64_t play) {
  // Endings of older plays and of stopped plays are ignored.
  if (play != play_ || !playing_) return;
  // A loop that fails to restart ends like a normal play.
  if (loop_ && StartRound()) return;
  playing_ = false;
  sound_.clear();
  Done();
}

void TZKTWaveComp::Done() {
  if (OnDone) OnDone(this);
}

}  // namespace zkt
