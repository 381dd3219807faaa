// The file control copying a generated tree of 2 000 small files (20 folders of 100, 1 to 4 KB
// each), without and with a progress handler, as a ratio to std::filesystem::copy of the same
// tree in the same run ("ratio" = file control time / std::filesystem::copy time). Both copies
// go to the same file system and must hold the same files; they are removed between rounds.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/main_thread_queue.h"
#include "system/zkt_file_ctrl.h"

namespace {

namespace fs = std::filesystem;

// The tree holds kFolders times kFilesPerFolder, 20 × 100 = 2 000 files; every count check below
// compares against this product.
constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;

// The generated tree and a folder for the copies, made once for the whole run.
class TTree {
 public:
  // Builds the tree once, under a fresh temporary folder; a failure to create that folder aborts
  // the whole run.
  TTree() {
    std::string pattern = (fs::temp_directory_path() / "zkt-copy-XXXXXX").string();
    // mkdtemp rewrites the trailing X characters of pattern in place, so pattern holds the created
    // path afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    uint64_t seed = 2026;
    for (int folder = 0; folder < kFolders; ++folder) {
      const std::string dir = Source() + "/folder" + std::to_string(folder);
      fs::create_directories(dir);
      for (int file = 0; file < kFilesPerFolder; ++file) {
        // A fixed-seed linear congruential step, so every run generates the same file sizes.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The high bits modulo 3000 give 0 to 2 999, so each file holds 1 000 to 3 999 bytes of
        // one repeated letter.
        const size_t bytes = 1000 + (seed >> 33) % 3000;
        std::ofstream(dir + "/file" + std::to_string(file) + ".dat", std::ios::binary)
            << std::string(bytes, static_cast<char>('a' + file % 26));
      }
    }
  }
  ~TTree() { fs::remove_all(root_); }
  std::string Source() const { return root_ + "/tree"; }
  std::string Target(const char* name) const { return root_ + "/" + name; }

 private:
  std::string root_;
};

const TTree& Tree() {
  // Built on the first call and removed by its destructor at program exit, so all benchmark cases
  // share one tree.
  static const TTree tree;
  return tree;
}

size_t CountFiles(const std::string& root) {
  size_t count = 0;
  // Only regular files are counted; folders are skipped.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    count += entry.is_regular_file() ? 1 : 0;
  return count;
}

// Returns wall seconds from Execute until the end handler has run, and aborts if the result is not
// frDone.
double CopyWithFileCtrl(const std::string& target, bool progress) {
  fs::create_directories(target);
  zkt::TZKTFileCtrl ctrl(nullptr);
  ctrl.SetOperation(zkt::foCopy);
  ctrl.Source()->Add(vcl::Utf8ToString(Tree().Source()));
  ctrl.SetDestination(vcl::Utf8ToString(target));
  int64_t last = 0;
  if (progress)
    ctrl.OnProgress = [&last](vcl::TObject*, int64_t done, int64_t, const vcl::String&, bool&) {
      last = done;
    };
  bool ended = false;
  // ended is set only from queued work, so the loop below blocks on the queue's wake descriptor
  // and runs pending work until the end handler fires.
  ctrl.OnEnd = [&ended](vcl::TObject*) { ended = true; };
  vcl::MainThreadQueue& queue = vcl::MainThreadQueue::Instance();
  const auto start = std::chrono::steady_clock::now();
  ctrl.Execute();
  while (!ended) {
    pollfd wake{queue.WakeDescriptor(), POLLIN, 0};
    poll(&wake, 1, -1);
    queue.RunPending();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // With a handler, the last reported done value must equal the 2 000 generated files.
  if (ctrl.Result() != zkt::frDone || (progress && last != kFolders * kFilesPerFolder))
    std::abort();
  return seconds;
}

double CopyWithFilesystem(const std::string& target) {
  fs::create_directories(target);
  const auto start = std::chrono::steady_clock::now();
  fs::copy(Tree().Source(), target + "/tree", fs::copy_options::recursive);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FileCtrlCopy(benchmark::State& state) {
  const bool progress = state.range(0) != 0;
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const std::string mine = Tree().Target("ctrl");
    const std::string other = Tree().Target("std");
    ours += CopyWithFileCtrl(mine, progress);
    theirs += CopyWithFilesystem(other);
    // A mismatch stops the case with an error instead of reporting a ratio between unequal copies.
    if (CountFiles(mine) != CountFiles(other) || CountFiles(mine) != kFolders * kFilesPerFolder) {
      state.SkipWithError("the two copies hold different files");
      return;
    }
    // Both targets are removed so the next round copies into empty folders.
    fs::remove_all(mine);
    fs::remove_all(other);
  }
  state.counters["ratio"] = ours / theirs;
  // Files per second counts only the file control's time.
  state.counters["files/s"] =
      kFolders * kFilesPerFolder * static_cast<double>(state.iterations()) / ours;
  state.SetLabel(progress ? "with a progress handler" : "without handlers");
}
// Arg 0 runs without a progress handler and Arg 1 with one; the time reported is wall time.
BENCHMARK(BM_FileCtrlCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
