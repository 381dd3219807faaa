/*
 * Reads the first channel of a PCM wave's bytes into low and high peaks per column, and writes
 * tones and tunes as complete PCM wave files with a 44-byte header. WavePeaks maps each column to
 * a run of frames and decodes every frame through SampleAt, which handles 8-bit unsigned and
 * 16-bit little-endian signed samples. MakeTuneWave sizes all notes first, writes the header from
 * those totals, then renders each note's frames through ToneLevel, carrying phase from sample to
 * sample within a note.
 */
#include "demos/container/wave_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace panoshow {

namespace {

// Little-endian: the byte at `at` is the low one.
uint16_t Le16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// One sample of the first channel of a frame, from -1 to 1.
float SampleAt(std::span<const uint8_t> bytes, const TWaveFacts& facts, size_t frame) {
  const size_t at = facts.DataOffset + frame * static_cast<size_t>(facts.FrameBytes());
  // 8-bit samples are unsigned and centred on 128, so 0 gives -1 and 255 gives about 0.99; 16-bit
  // samples are signed.
  if (facts.BitsPerSample == 8) return (bytes[at] - 128) / 128.0f;
  return static_cast<int16_t>(Le16(bytes, at)) / 32768.0f;
}

void Put16(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PutId(std::vector<uint8_t>& out, const char (&id)[5]) {
  out.insert(out.end(), id, id + 4);
}

// The tone's level at a moment, from -1 to 1; phase is in turns and runs on from the last call.
double ToneLevel(const TTone& tone, double t, double length, double& phase) {
  // The test is also true for a NaN pitch. A rest returns silence without moving phase.
  if (!(tone.Hertz > 0)) return 0;  // a rest
  const double hertz =
      tone.Shape == TToneShape::Rising ? tone.Hertz * (1 + t / length) : tone.Hertz;
  // Adding the current pitch on every sample keeps the wave continuous while a rising tone's pitch
  // changes. For example, 440 Hz at 8000 Hz adds 0.055 turn per sample.
  phase += hertz / tone.SampleRate;
  const double wave = std::sin(2 * std::numbers::pi * phase);
  switch (tone.Shape) {
    case TToneShape::Square:
      return wave >= 0 ? 1 : -1;
    case TToneShape::Chime:
      // At the note's end the envelope is e^-5, under 1 % of its start.
      return wave * std::exp(-5 * t / length);
    case TToneShape::Sine:
    case TToneShape::Rising:
      break;
  }
  return wave;
}

}  // namespace

std::vector<TWavePeak> WavePeaks(std::span<const uint8_t> bytes, const TWaveFacts& facts,
                                 int columns) {
  const bool readable = facts.IsPcm() && (facts.BitsPerSample == 8 || facts.BitsPerSample == 16);
  const size_t frames = facts.Frames();
  if (!readable || columns <= 0 || frames == 0 || facts.DataOffset + facts.DataBytes > bytes.size())
    return {};
  std::vector<TWavePeak> peaks(static_cast<size_t>(columns));
  for (size_t col = 0; col < peaks.size(); ++col) {
    // With 10 frames in 4 columns the runs are [0,2), [2,5), [5,7) and [7,10). With more columns
    // than frames, the max keeps each run at least one frame long, so neighbouring columns repeat
    // a frame.
    const size_t first = col * frames / peaks.size();
    const size_t last = std::max(first + 1, (col + 1) * frames / peaks.size());
    TWavePeak& peak = peaks[col];
    peak.Low = peak.High = SampleAt(bytes, facts, first);
    for (size_t frame = first + 1; frame < last && frame < frames; ++frame) {
      const float sample = SampleAt(bytes, facts, frame);
      peak.Low = std::min(peak.Low, sample);
      peak.High = std::max(peak.High, sample);
    }
  }
  return peaks;
}

std::vector<uint8_t> MakeTuneWave(std::span<const TTone> notes) {
  // With no notes, the default tone gives an 8-bit mono 8000 Hz header with an empty data chunk.
  const TTone first = notes.empty() ? TTone{} : notes.front();
  const int bits = first.Bits == 8 ? 8 : 16;
  const int channels = std::clamp(first.Channels, 1, 2);
  const int rate = std::clamp(first.SampleRate, 1000, 48000);
  // At most a minute in all: a longer tune is cut there.
  constexpr uint32_t kMostSeconds = 60;
  std::vector<uint32_t> note_frames;
  uint32_t frames = 0;
  for (const TTone& note : notes) {
    // For example, 250 ms at 8000 Hz is 2000 frames. Room shrinks as notes are added, so once 60 s
    // is filled, later notes get 0 frames.
    const uint32_t wanted = static_cast<uint32_t>(rate * std::clamp(note.Millis, 1, 5000) / 1000);
    const uint32_t room = kMostSeconds * static_cast<uint32_t>(rate) - frames;
    note_frames.push_back(std::min(wanted, room));
    frames += note_frames.back();
  }
  const uint32_t frame_bytes = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t data_bytes = frames * frame_bytes;

  std::vector<uint8_t> out;
  // The header takes 44 bytes: 12 for RIFF, 24 for the fmt chunk and 8 for the data chunk's
  // header. The RIFF size counts everything after its own first 8 bytes, hence 36 plus the data.
  out.reserve(44 + data_bytes);
  PutId(out, "RIFF");
  Put32(out, 36 + data_bytes);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  Put32(out, 16);
  // Format 1 is PCM, followed by byte rate and block align. For example, 16-bit stereo at 8000 Hz
  // gives frame_bytes 4 and a byte rate of 32000.
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate) * frame_bytes);
  Put16(out, frame_bytes);
  Put16(out, static_cast<unsigned>(bits));
  PutId(out, "data");
  Put32(out, data_bytes);

  for (size_t n = 0; n < notes.size(); ++n) {
    // Every note plays in the first note's format; each starts its wave afresh.
    TTone made = notes[n];
    made.SampleRate = rate;
    // The max keeps length above zero for a note cut to 0 frames, so the divisions in ToneLevel
    // stay finite.
    const double length = static_cast<double>(std::max<uint32_t>(1, note_frames[n])) / rate;
    double phase = 0;
    for (uint32_t frame = 0; frame < note_frames[n]; ++frame) {
      // The 0.8 factor leaves headroom. 8-bit bytes then span about 26 to 230.
      const double level = 0.8 * ToneLevel(made, static_cast<double>(frame) / rate, length, phase);
      for (int channel = 0; channel < channels; ++channel) {
        // A second channel plays the same tone at half the strength.
        const double value = channel == 0 ? level : level / 2;
        if (bits == 8)
          out.push_back(static_cast<uint8_t>(std::lround(128 + value * 127)));
        else
          Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * 32767))));
      }
    }
  }
  return out;
}

std::vector<uint8_t> MakeToneWave(const TTone& tone) {
  return MakeTuneWave(std::span<const TTone>(&tone, 1));
}

}  // namespace panoshow
