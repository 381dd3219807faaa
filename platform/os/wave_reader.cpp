/*
 * Walks the RIFF chunks of a wave file held in memory, taking the sample format from the "fmt "
 * chunk and the position and length of the samples from the first "data" chunk after it.
 * TWaveFacts then derives frame size, frame count, duration and a shortened copy from those
 * numbers.
 */
#include "platform/os/wave_reader.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

namespace {

// The top byte is widened to uint32_t before its shift of 24, which an int-promoted byte could
// overflow.
uint32_t Le32(std::span<const uint8_t> bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

uint16_t Le16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool IdAt(std::span<const uint8_t> bytes, size_t at, const char (&id)[5]) {
  return std::equal(id, id + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

int TWaveFacts::FrameBytes() const {
  // Samples round up to whole bytes: 2 channels of 12 bits give 2 * 2 = 4 bytes per frame.
  return Channels * ((BitsPerSample + 7) / 8);
}

size_t TWaveFacts::Frames() const {
  return FrameBytes() > 0 ? DataBytes / static_cast<size_t>(FrameBytes()) : 0;
}

double TWaveFacts::Seconds() const {
  return SampleRate > 0 ? static_cast<double>(Frames()) / SampleRate : 0;
}

TWaveFacts TWaveFacts::Opening(double seconds) const {
  TWaveFacts opening = *this;
  // Negative seconds count as zero and the result never outgrows the data: at 44100 Hz, 0.5 s
  // wants 22050 frames, kept only if that many are present.
  const double wanted = std::max(0.0, seconds) * SampleRate;
  const size_t frames =
      wanted < static_cast<double>(Frames()) ? static_cast<size_t>(wanted) : Frames();
  opening.DataBytes = frames * static_cast<size_t>(FrameBytes());
  return opening;
}

std::optional<TWaveFacts> ReadWaveFacts(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !IdAt(bytes, 0, "RIFF") || !IdAt(bytes, 8, "WAVE")) return {};
  TWaveFacts facts;
  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const size_t size = Le32(bytes, at + 4);
    const size_t body = at + 8;
    // A chunk claiming more than the file holds is clamped to the bytes left.
    const size_t present = std::min(size, bytes.size() - body);
    if (IdAt(bytes, at, "fmt ")) {
      // Bits per sample sit at offset 14, so fewer than 16 bytes cannot be read.
      if (present < 16) return {};
      facts.FormatTag = Le16(bytes, body);
      facts.Channels = Le16(bytes, body + 2);
      facts.SampleRate = static_cast<int>(std::min<uint32_t>(Le32(bytes, body + 4), INT32_MAX));
      facts.BitsPerSample = Le16(bytes, body + 14);
      have_format = true;
    } else if (IdAt(bytes, at, "data")) {
      // A "data" chunk before "fmt ", or with zero channels, rate or bits, ends the search with
      // nothing.
      if (!have_format || facts.Channels == 0 || facts.SampleRate == 0 || facts.BitsPerSample == 0)
        return {};
      facts.DataOffset = body;
      facts.DataBytes = present;
      return facts;
    }
    // Stops once the chunk reaches the end, which also keeps body + size from overflowing.
    if (size >= bytes.size() - body) break;
    // Chunks are padded to even length: size 7 at body 20 puts the next chunk at 28.
    at = body + size + (size & 1);
  }
  return {};
}

}  // namespace vcl
