// List compression beside zlib (level 1) and lz4 on the same inputs: each benchmark reports
// the input bytes per second it compresses or restores.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include <random>

#include "core/zkt_lz_payload.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The values double as the benchmark argument and as indexes into the inputs vector, so their
// order must match it.
enum Input { kText, kPicture, kRandom };

// Catalog-like text, an icon strip's pixels, and noise; about 1 MB each.
const Bytes& Data(Input input) {
  // The lambda runs once, on the first call, and builds all three inputs. The fixed seed 11 gives
  // the same bytes every run.
  static const std::vector<Bytes> inputs = [] {
    constexpr size_t kSize = 1 << 20;
    std::mt19937 engine(11);
    static const char* const kWords[] = {"panel ",    "button ", "draws ", "the ", "caption ",
                                         "gradient ", "list ",   "with ",  "a ",   "border\r\n"};
    Bytes text;
    while (text.size() < kSize) {
      // engine() % 10 picks one of the ten words.
      const char* word = kWords[engine() % 10];
      text.insert(text.end(), word, word + std::char_traits<char>::length(word));
    }
    // The last word can run past kSize, so the text is cut back to exactly 1 MB.
    text.resize(kSize);
    Bytes picture(kSize);
    for (size_t i = 0; i < kSize; ++i) {
      // Every 4 bytes form one pixel in a repeating 28 x 28 tile. Pixels with x and y both from 5
      // to 23 get 40 to 42; the rest get 0xFF. For example byte 696 is pixel 174, x = 6, y = 6, so
      // it gets 40.
      const size_t x = (i / 4) % 28;
      const size_t y = (i / 4 / 28) % 28;
      picture[i] = (x > 4 && x < 24 && y > 4 && y < 24) ? static_cast<uint8_t>(40 + (x ^ y) % 3)
                                                        : uint8_t{0xFF};
    }
    Bytes noise(kSize);
    // The noise continues from the engine state left after the text, so it depends on how many
    // words the text drew.
    for (uint8_t& b : noise) b = static_cast<uint8_t>(engine());
    return std::vector<Bytes>{text, picture, noise};
  }();
  return inputs[static_cast<size_t>(input)];
}

// Bytes processed are counted in input bytes for compression and decompression alike, so the rates
// compare. The ratio is packed over input, for example 262144 / 1048576 = 0.25.
void Report(benchmark::State& state, size_t input_bytes, size_t packed_bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input_bytes));
  state.counters["ratio"] = static_cast<double>(packed_bytes) / static_cast<double>(input_bytes);
}

void ZktCompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<Input>(state.range(0)));
  size_t packed = 0;
  for (auto _ : state) {
    // A new stream each iteration keeps its allocation and growth inside the timing.
    vcl::TMemoryStream out;
    zkt::LZWritePayload(out, data);
    // Only the last iteration's packed size is reported.
    packed = static_cast<size_t>(out.Size());
    benchmark::DoNotOptimize(out.Memory());
  }
  Report(state, data.size(), packed);
}

void ZktDecompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<Input>(state.range(0)));
  vcl::TMemoryStream payload;
  // The payload is built once, outside the loop, so only reading is timed.
  zkt::LZWritePayload(payload, data);
  for (auto _ : state) {
    // Each read starts again from the beginning of the same payload.
    payload.SetPosition(0);
    benchmark::DoNotOptimize(zkt::LZReadPayload(payload));
  }
  Report(state, data.size(), static_cast<size_t>(payload.Size()));
}

Bytes ZlibPack(const Bytes& data) {
  // compressBound is zlib's worst-case output size. compress2 at level 1 overwrites size with the
  // bytes actually written, and the resize trims to that.
  uLongf size = compressBound(data.size());
  Bytes out(size);
  compress2(out.data(), &size, data.data(), data.size(), 1);
  out.resize(size);
  return out;
}

void ZlibCompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<Input>(state.range(0)));
  size_t packed = 0;
  for (auto _ : state) packed = ZlibPack(data).size();
  Report(state, data.size(), packed);
}

void ZlibDecompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<Input>(state.range(0)));
  const Bytes packed = ZlibPack(data);
  Bytes out(data.size());
  for (auto _ : state) {
    // Reset each iteration because uncompress replaces it with the length it restored.
    uLongf size = out.size();
    uncompress(out.data(), &size, packed.data(), packed.size());
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, data.size(), packed.size());
}

Bytes Lz4Pack(const Bytes& data) {
  // LZ4_compressBound is the largest output LZ4 can produce for this input, so compression cannot
  // run out of room.
  Bytes out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(data.size()))));
  const int size = LZ4_compress_default(
      reinterpret_cast<const char*>(data.data()), reinterpret_cast<char*>(out.data()),
      static_cast<int>(data.size()), static_cast<int>(out.size()));
  // LZ4_compress_default returns the number of bytes written.
  out.resize(static_cast<size_t>(size));
  return out;
}

void Lz4Compress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<Input>(state.range(0)));
  size_t packed = 0;
  for (auto _ : state) packed = Lz4Pack(data).size();
  Report(state, data.size(), packed);
}

void Lz4Decompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<Input>(state.range(0)));
  const Bytes packed = Lz4Pack(data);
  Bytes out(data.size());
  for (auto _ : state) {
    // LZ4_decompress_safe stops at the given output capacity; DoNotOptimize keeps its returned
    // size.
    benchmark::DoNotOptimize(LZ4_decompress_safe(
        reinterpret_cast<const char*>(packed.data()), reinterpret_cast<char*>(out.data()),
        static_cast<int>(packed.size()), static_cast<int>(out.size())));
  }
  Report(state, data.size(), packed.size());
}

// Arguments: 0 text, 1 picture, 2 random.
BENCHMARK(ZktCompress)->DenseRange(0, 2);
// Each codec runs on all three inputs. The registration order sets the order of the report.
BENCHMARK(ZlibCompress)->DenseRange(0, 2);
BENCHMARK(Lz4Compress)->DenseRange(0, 2);
BENCHMARK(ZktDecompress)->DenseRange(0, 2);
BENCHMARK(ZlibDecompress)->DenseRange(0, 2);
BENCHMARK(Lz4Decompress)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
