// A settings layout of 200 values (10 sections, each of 10 plain values and a list of 10
// entries) written through each back end of the ini control, reported beside one plain write
// and fsync of the same bytes to a new file, in the same run ("ratio" = back end time / plain
// write time). Each back end is timed two ways: value by value as a program calls it (an ini
// file or the registry is changed on the disk at every call, a list at once), and inside one
// BeginUpdate/EndUpdate ("one update"), which writes the file once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/published.h"
#include "platform/os/ini_files.h"
#include "system/zkt_ini_ctrl.h"

namespace {

constexpr int kSections = 10;
constexpr int kValuesPerSection = 10;
constexpr int kListLength = 10;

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

std::vector<char> FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One plain write and fsync of the bytes to a new file.
double SecondsForPlainWrite(const std::string& name, const std::vector<char>& bytes) {
  constexpr int kRounds = 5;
  double total = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::filesystem::remove(name);
    const auto start = std::chrono::steady_clock::now();
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(fd) != 0)
      std::abort();
    close(fd);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return total / kRounds;
}

void WriteLayout(zkt::TZKTIniCtrl& ini) {
  vcl::TStringList list;
  for (int n = 0; n < kListLength; ++n) list.Add(u"entry " + vcl::IntToStr(n));
  for (int s = 0; s < kSections; ++s) {
    for (int v = 0; v < kValuesPerSection; ++v) ini.WriteString(Section(s), Ident(v), Text(s, v));
    ini.WriteStringsExt(Section(s), u"List", kListLength, list);
  }
}

void BM_IniCtrlLayout(benchmark::State& state) {
  const auto target = static_cast<zkt::TZKTIniTarget>(state.range(0));
  const bool oneUpdate = state.range(1) != 0;
  Folder folder;
  const std::string written = target == zkt::itXml        ? folder.path + "/layout.xml"
                              : target == zkt::itRegistry ? folder.path +
                                                                "/zkt-tools/registry/"
                                                                "HKEY_CURRENT_USER.reg"
                                                          : folder.path + "/layout.ini";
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
    if (oneUpdate) ini.BeginUpdate();
    WriteLayout(ini);
    if (oneUpdate) ini.EndUpdate();
    ini.Save();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double plain = SecondsForPlainWrite(folder.path + "/plain.bin", FileBytes(written));
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
  state.counters["bytes"] = static_cast<double>(FileBytes(written).size());
  state.SetLabel(vcl::StringToUtf8(*vcl::EnumInfo<zkt::TZKTIniTarget>().NameOf(target)) +
                 (oneUpdate ? ", one update" : ", value by value"));
}
BENCHMARK(BM_IniCtrlLayout)
    ->ArgsProduct({{zkt::itIniFile, zkt::itRegistry, zkt::itMemIniFile, zkt::itXml}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
