#pragma once
// What a wave file kept as bytes holds (sample format, length, the shape of its samples), and
// short tones made as wave files, for the wave list's demo.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/os/wave_reader.h"

namespace panoshow {

using vcl::ReadWaveFacts;
using vcl::TWaveFacts;

// The lowest and highest sample of the first channel in one stretch of the sound, from -1 to 1.
struct TWavePeak {
  float Low = 0;
  float High = 0;
};
// The sound cut into columns stretches; empty unless the samples are PCM of 8 or 16 bits.
std::vector<TWavePeak> WavePeaks(std::span<const uint8_t> bytes, const TWaveFacts& facts,
                                 int columns);

enum class TToneShape { Sine, Square, Rising, Chime };

struct TTone {
  TToneShape Shape = TToneShape::Sine;
  double Hertz = 440;
  int Millis = 250;
  int SampleRate = 8000;
  int Bits = 8;  // 8 or 16
  int Channels = 1;
};

// A complete PCM wave file of the tone; a rising tone climbs to twice its pitch, a chime dies
// away.
std::vector<uint8_t> MakeToneWave(const TTone& tone);
// One wave file of the notes played one after another, all in the first note's sample rate,
// sample size and channels (a note of 0 Hz is a rest); at most a minute long.
std::vector<uint8_t> MakeTuneWave(std::span<const TTone> notes);

}  // namespace panoshow
