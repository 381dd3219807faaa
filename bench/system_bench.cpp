// A settings layout of 200 values (20 sections of 10) written through each back end of the ini
// control, reported beside one platform in-memory profile file filled with the same values and
// saved once, in the same run ("ratio" = back end time / in-memory file time).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/base/published.h"
#include "platform/os/ini_files.h"
#include "system/zkt_ini_ctrl.h"

namespace {

constexpr int kSections = 20;
constexpr int kValuesPerSection = 10;

vcl::String Section(int s) {
  return u"Section" + vcl::IntToStr(s);
}
vcl::String Ident(int v) {
  return u"Value" + vcl::IntToStr(v);
}
vcl::String Text(int s, int v) {
  return u"text of value " + vcl::IntToStr(s * kValuesPerSection + v);
}

// A private folder for the files and the registry store of one run.
struct Folder {
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zkt-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
    setenv("XDG_CONFIG_HOME", path.c_str(), 1);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

double SecondsForMemIniFile(const std::string& folder) {
  constexpr int kRounds = 5;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::filesystem::remove(folder + "/plain.ini");
    vcl::TMemIniFile ini(vcl::Utf8ToString(folder + "/plain.ini"));
    for (int s = 0; s < kSections; ++s)
      for (int v = 0; v < kValuesPerSection; ++v) ini.WriteString(Section(s), Ident(v), Text(s, v));
    ini.UpdateFile();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void BM_IniCtrlLayout(benchmark::State& state) {
  const auto target = static_cast<zkt::TZKTIniTarget>(state.range(0));
  Folder folder;
  const double baseline = SecondsForMemIniFile(folder.path);
  double total = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder.path + "/zkt-tools");
    std::filesystem::remove(folder.path + "/layout.ini");
    std::filesystem::remove(folder.path + "/layout.xml");
    const auto start = std::chrono::steady_clock::now();
    zkt::TZKTIniCtrl ini(nullptr);
    ini.SetIniPrefix(zkt::ppFixed);
    ini.SetIniFile(vcl::Utf8ToString(folder.path + "/layout.ini"));
    ini.SetXmlFile(vcl::Utf8ToString(folder.path + "/layout.xml"));
    ini.SetRegPath(u"Software\\ZKT Bench");
    ini.SetTarget(target);
    for (int s = 0; s < kSections; ++s)
      for (int v = 0; v < kValuesPerSection; ++v) ini.WriteString(Section(s), Ident(v), Text(s, v));
    ini.Save();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / baseline;
  state.SetLabel(vcl::StringToUtf8(*vcl::EnumInfo<zkt::TZKTIniTarget>().NameOf(target)));
}
BENCHMARK(BM_IniCtrlLayout)
    ->Arg(zkt::itIniFile)
    ->Arg(zkt::itRegistry)
    ->Arg(zkt::itMemIniFile)
    ->Arg(zkt::itXml)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
