// The form-embedded open dialog with a host form on a folder of 10,000 files, from Execute to
// its first frame (the first time its modal loop waits, everything painted), as a ratio to
// ListFolder listing the same folder in the same run ("ratio" = dialog time / ListFolder time).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_timing.h"
#include "core/zkt_application.h"
#include "dialogs/zkt_form_open_dialog.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/os/file_search.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 10000;

// The folder of files, made once for the whole run.
class TFullFolder {
 public:
  TFullFolder() {
    std::string pattern = (fs::temp_directory_path() / "zkt-files-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    for (int i = 0; i < kFiles; ++i) std::ofstream(root_ + "/file" + std::to_string(i) + ".txt");
  }
  ~TFullFolder() { fs::remove_all(root_); }
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

const TFullFolder& Full() {
  static const TFullFolder folder;
  return folder;
}

void BM_OpenDialogToFirstFrame(benchmark::State& state) {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope application;
  vcl::TForm* main = nullptr;
  vcl::Application->CreateForm(main);
  main->Show();
  const vcl::String folder = vcl::Utf8ToString(Full().Root());
  double ours = 0, listing = 0;
  for (auto _ : state) {
    auto* host = new vcl::TForm(nullptr);
    host->SetCaption(u"Host");
    host->SetClientWidth(645);
    host->SetClientHeight(300);
    auto* dialog = new zkt::TZKTFormOpenDialog(host);
    dialog->SetParent(host);
    dialog->SetInitialDir(folder);
    const auto start = std::chrono::steady_clock::now();
    bool shown = false;
    session.Backend().OnWait = [&](int) {
      if (shown) return;
      shown = true;
      ours += zkt::bench::Seconds(start);
      host->Close();
    };
    dialog->Execute();
    session.Backend().OnWait = nullptr;
    delete host;
    const auto listStart = std::chrono::steady_clock::now();
    const auto listed = vcl::ListFolder(folder, u"*", vcl::faAnyFile);
    listing += zkt::bench::Seconds(listStart);
    if (static_cast<int>(listed.size()) < kFiles) {
      state.SkipWithError("ListFolder did not list every file");
      return;
    }
  }
  state.counters["ratio"] = ours / listing;
}
BENCHMARK(BM_OpenDialogToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
