// The file grep looking for a text in a generated tree of 2 000 files (100 MB of words, the
// text in 20 of them, in another case in 10 more), minding case and not, inside Grep and on a
// search thread, each as a ratio to GNU grep -rlF (-rliF) on the same tree in the same run
// ("ratio" = grep component time / grep time). The tree is read once before timing, so both
// search a warm page cache, and both must find the same files.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/os/main_thread_queue.h"
#include "system/zkt_file_grep.h"

namespace {

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;
constexpr size_t kFileBytes = 50 * 1000;
constexpr char kText[] = "Needle-Case";
constexpr char kOtherCase[] = "NEEDLE-case";

// The generated tree, made once for the whole run and removed at its end.
class TTree {
 public:
  TTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zkt-grep-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    uint64_t seed = 2026;
    const auto next = [&seed] {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<uint32_t>(seed >> 33);
    };
    static constexpr const char* kWords[] = {"the",   "file",   "grep",  "looks", "for",
                                             "a",     "needle", "in",    "case",  "of",
                                             "words", "and",    "lines", "tree",  "folder"};
    for (int folder = 0; folder < kFolders; ++folder) {
      const std::string dir = path_ + "/folder" + std::to_string(folder);
      std::filesystem::create_directory(dir);
      for (int file = 0; file < kFilesPerFolder; ++file) {
        std::string text;
        text.reserve(kFileBytes + 16);
        while (text.size() < kFileBytes) {
          text += kWords[next() % std::size(kWords)];
          text += next() % 12 == 0 ? '\n' : ' ';
        }
        const int n = folder * kFilesPerFolder + file;
        if (n % 100 == 7) text.insert(next() % text.size(), kText);
        if (n % 200 == 57) text.insert(next() % text.size(), kOtherCase);
        std::ofstream(dir + "/file" + std::to_string(file) + ".txt", std::ios::binary) << text;
      }
    }
    // Warm: every byte read once.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_))
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        benchmark::DoNotOptimize(bytes.data());
      }
  }
  ~TTree() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const TTree& Tree() {
  static const TTree tree;
  return tree;
}

// The files grep names, sorted, and the seconds it took.
std::vector<std::string> RunGrep(bool caseSensitive, double& seconds) {
  const std::string command = std::string("LC_ALL=C.UTF-8 grep ") +
                              (caseSensitive ? "-rlF " : "-rliF ") + kText + " " + Tree().Path();
  const auto start = std::chrono::steady_clock::now();
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) std::abort();
  std::vector<std::string> files;
  char line[4096];
  while (fgets(line, sizeof line, out) != nullptr) {
    std::string name(line);
    if (!name.empty() && name.back() == '\n') name.pop_back();
    files.push_back(name);
  }
  pclose(out);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::sort(files.begin(), files.end());
  return files;
}

// The files the grep component finds, sorted, and the seconds it took.
std::vector<std::string> RunFileGrep(bool caseSensitive, bool threaded, double& seconds) {
  zkt::TZKTFileGrep grep(nullptr);
  grep.SetDirs(vcl::Utf8ToString(Tree().Path()));
  grep.SetContent(vcl::Utf8ToString(kText));
  grep.SetCaseSensitiveContent(caseSensitive);
  grep.SetThreadedSearch(threaded);
  grep.SetReturnValues({zkt::rvDir, zkt::rvFilename});
  grep.SetReturnDelimiter(u'\n');
  bool ended = false;
  grep.OnEnd = [&ended](vcl::TObject*) { ended = true; };
  vcl::MainThreadQueue& queue = vcl::MainThreadQueue::Instance();
  const auto start = std::chrono::steady_clock::now();
  grep.Grep();
  while (!ended) {
    pollfd wake{queue.WakeDescriptor(), POLLIN, 0};
    poll(&wake, 1, -1);
    queue.RunPending();
  }
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<std::string> files;
  for (int i = 0; i < grep.FoundList()->Count(); ++i) {
    std::string line = vcl::StringToUtf8(grep.FoundList()->Get(i));
    line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
    files.push_back(line);
  }
  std::sort(files.begin(), files.end());
  return files;
}

void BM_FileGrepContent(benchmark::State& state) {
  const bool caseSensitive = state.range(0) != 0;
  const bool threaded = state.range(1) != 0;
  double ours = 0, theirs = 0;
  size_t hits = 0;
  for (auto _ : state) {
    double seconds = 0;
    const std::vector<std::string> found = RunFileGrep(caseSensitive, threaded, seconds);
    ours += seconds;
    const std::vector<std::string> expected = RunGrep(caseSensitive, seconds);
    theirs += seconds;
    if (found != expected) {
      state.SkipWithError("the grep component and GNU grep found different files");
      return;
    }
    hits = found.size();
  }
  state.counters["ratio"] = ours / theirs;
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["MB/s"] = 100.0 * static_cast<double>(state.iterations()) / ours;
  state.SetLabel(std::string(caseSensitive ? "minding case" : "any case") +
                 (threaded ? ", search thread" : ", inside Grep"));
}
BENCHMARK(BM_FileGrepContent)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
