#pragma once
// Reads what a wave file kept as bytes holds: its sample format, where its samples lie and how
// long it sounds. Bytes that are no RIFF WAVE file, or lack its "fmt " or "data" chunk, give
// nothing; a player is never handed such bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vcl {

struct TWaveFacts {
  int FormatTag = 0;  // 1: plain PCM samples
  int Channels = 0;
  int SampleRate = 0;
  int BitsPerSample = 0;
  size_t DataOffset = 0;  // where the samples begin in the file
  size_t DataBytes = 0;   // the samples present, never past the end of the file

  bool IsPcm() const { return FormatTag == 1; }
  int FrameBytes() const;
  size_t Frames() const;
  double Seconds() const;
  // The same sound cut to its first seconds (whole frames).
  TWaveFacts Opening(double seconds) const;
};

// The facts of a RIFF WAVE file. A data chunk that claims more bytes than the file has counts
// only those present.
std::optional<TWaveFacts> ReadWaveFacts(std::span<const uint8_t> bytes);

}  // namespace vcl
