// The browse dialog's folder tree unfolding a folder of 10,000 subfolders and painting the
// frame that shows it, as a ratio to ListFolder listing the folders of the same folder in the
// same run ("ratio" = unfold and paint time / ListFolder time).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/bench_timing.h"
#include "dialogs/zkt_browse_tree.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/os/file_search.h"
#include "platform/ui/tree_view.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 10000;

// The folder of subfolders, made once for the whole run.
class TWideFolder {
 public:
  TWideFolder() {
    std::string pattern = (fs::temp_directory_path() / "zkt-wide-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    for (int i = 0; i < kFolders; ++i) fs::create_directory(root_ + "/folder" + std::to_string(i));
  }
  ~TWideFolder() { fs::remove_all(root_); }
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

const TWideFolder& Wide() {
  static const TWideFolder folder;
  return folder;
}

void BM_UnfoldToPaintedFrame(benchmark::State& state) {
  vcl::THeadlessSession session;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBounds(0, 0, 400, 600);
  auto* view = new vcl::TTreeView(form);
  view->SetParent(form);
  view->SetBounds(0, 0, 400, 600);
  form->Show();
  vcl::Application->ProcessMessages();
  zkt::TZKTBrowseTree tree(*view, {{u"wide", Wide().Root()}}, false, false);
  double ours = 0, listing = 0;
  for (auto _ : state) {
    tree.Reload();
    auto start = std::chrono::steady_clock::now();
    view->SetNodeExpanded(view->Items().TopItem(0), true);
    zkt::bench::SecondsPerFullRepaint(*form, 1);
    ours += zkt::bench::Seconds(start);
    if (view->Items().TopItem(0)->Count() != kFolders) {
      state.SkipWithError("the tree did not list every folder");
      return;
    }
    start = std::chrono::steady_clock::now();
    const auto listed = vcl::ListFolder(vcl::Utf8ToString(Wide().Root()), u"*", vcl::faDirectory);
    listing += zkt::bench::Seconds(start);
    if (static_cast<int>(listed.size()) != kFolders) {
      state.SkipWithError("ListFolder did not list every folder");
      return;
    }
  }
  state.counters["ratio"] = ours / listing;
}
BENCHMARK(BM_UnfoldToPaintedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
