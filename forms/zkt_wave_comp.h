#pragma once
// Plays a wave sound without waiting: a wave file (FileName) or an item of a wave list
// (WaveList, by WaveName when given, else by WaveIndex), chosen by Source. The bytes are read
// by the wave reader first: bytes that are no wave file play nothing, and neither does a
// desktop without a sound player. OnDone follows the end of every play on the main thread:
// one that ran its course, one that could not start, one ended by Stop. With Loop the sound
// starts again each time it ends, until Stop. A handler may free the component.

#include <cstdint>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "platform/os/play_sound.h"

namespace zkt {

class TZKTWaveList;

enum TZKTWaveSource { wsFile, wsWaveList };
VCL_ENUM_IDENTS(TZKTWaveSource, wsFile, wsWaveList)

class TZKTWaveComp : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTWaveComp)

  explicit TZKTWaveComp(vcl::TComponent* owner);
  ~TZKTWaveComp() override;

  TZKTWaveSource Source() const { return source_; }
  void SetSource(TZKTWaveSource value) { source_ = value; }
  const String& FileName() const { return file_name_; }
  void SetFileName(const String& value) { file_name_ = value; }
  TZKTWaveList* WaveList() const { return wave_list_; }
  void SetWaveList(TZKTWaveList* value);
  // -1: none.
  int WaveIndex() const { return wave_index_; }
  void SetWaveIndex(int value) { wave_index_ = value < -1 ? -1 : value; }
  // When not empty, the Description of the wave list's item, in place of WaveIndex.
  const String& WaveName() const { return wave_name_; }
  void SetWaveName(const String& value) { wave_name_ = value; }
  bool Loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }

  // Starts the source's sound, ending a play that runs; false when it plays nothing (no such
  // file or item, bytes that are no wave file, no player), OnDone having followed at once.
  bool Play();
  // Ends the play: the loop stops and OnDone follows. The round that sounds plays out, since
  // the player is a program of its own.
  void Stop();
  bool Playing() const { return playing_; }

  // Where the sound goes; the system's players unless a test stands in.
  void SetSoundOutput(vcl::TSoundOutput output) { sound_output_ = std::move(output); }

  vcl::TNotifyEvent OnDone;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // The source's bytes when they are a wave file, else empty.
  std::vector<uint8_t> ReadSource() const;
  // Hands the kept sound to the player; false when none started.
  bool StartRound();
  void RoundEnded(uint64_t play);
  void Done();

  TZKTWaveSource source_ = wsFile;
  String file_name_;
  TZKTWaveList* wave_list_ = nullptr;
  int wave_index_ = -1;
  String wave_name_;
  bool loop_ = false;
  bool playing_ = false;
  // Tells the rounds of an ended play from those of the play that runs.
  uint64_t play_ = 0;
  std::vector<uint8_t> sound_;
  vcl::TSoundOutput sound_output_ = vcl::SystemSoundOutput();
};

}  // namespace zkt
