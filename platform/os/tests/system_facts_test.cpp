// The readers of the system's own description: quoting in the release file, the processor
// times and the load between two readings, processor models, memory sizes and the time
// since boot, each skipping what it cannot read.

#include <gtest/gtest.h>

#include "platform/os/system_facts.h"

namespace vcl {
namespace {

TEST(SystemFacts, ReleaseFileValuesLoseTheirQuotes) {
  const TOsRelease release = ParseOsRelease(
      "# a comment\n"
      "NAME=\"Fjord Linux\"\r\n"
      "VERSION='24.10 (Quiet \"Heron\")'\n"
      "PRETTY_NAME=\"Fjord \\\"Linux\\\" \\\\ 24\"\n"
      "ID=fjord\n"
      "ID=\"fjord\" trailing\n"  // text after the closing quote
      "VERSION=\"open quote\n"   // left open
      "name=lower case key\n"    // keys are capitals
      "=no key\n"
      "NAME has no equals sign\n");
  EXPECT_EQ(release, (TOsRelease{"Fjord Linux", "24.10 (Quiet \"Heron\")", "Fjord \"Linux\" \\ 24",
                                 "fjord"}));
}

TEST(SystemFacts, ReleaseTitleFallsBackToNameAndVersion) {
  EXPECT_EQ(OsReleaseTitle({"Fjord", "24", "Fjord 24 LTS", ""}), "Fjord 24 LTS");
  EXPECT_EQ(OsReleaseTitle({"Fjord", "24", "", ""}), "Fjord 24");
  EXPECT_EQ(OsReleaseTitle({"Fjord", "", "", ""}), "Fjord");
  EXPECT_EQ(OsReleaseTitle({}), "Linux");
}

TEST(SystemFacts, ProcessorTimesComeFromTheSummedLine) {
  struct Case {
    const char* text;
    std::optional<TCpuTimes> times;
  };
  const Case cases[] = {
      // user nice system idle iowait irq softirq steal guest guest_nice
      {"cpu  10 20 30 400 50 6 7 8 100 200\ncpu0 1 1 1 1 1 1 1 1\n", TCpuTimes{531, 450}},
      {"cpu 1 2 3 4\n", TCpuTimes{10, 4}},  // an old kernel: four fields
      {"cpu0 1 2 3 4 5\ncpu  1 2 3 4 5\n", TCpuTimes{15, 9}},
      {"cpu  1 2 x 4 5\n", std::nullopt},
      {"cpu  1 2 3\n", std::nullopt},
      {"cpu  18446744073709551615 1 1 1 1\n", std::nullopt},  // the sum overflows
      {"cpu  -1 2 3 4 5\n", std::nullopt},
      {"intr 12 3 4 5 6\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProcStat(c.text), c.times) << c.text;
}

TEST(SystemFacts, LoadIsTheBusyShareBetweenReadings) {
  EXPECT_EQ(CpuLoadPercent({1000, 800}, {1100, 825}), 75);
  EXPECT_EQ(CpuLoadPercent({1000, 800}, {1100, 900}), 0);
  EXPECT_EQ(CpuLoadPercent({1000, 800}, {1003, 801}), 67);
  EXPECT_EQ(CpuLoadPercent({1000, 800}, {1000, 800}), 0);  // no tick passed
  EXPECT_EQ(CpuLoadPercent({1000, 800}, {500, 400}), 0);   // another boot
  EXPECT_EQ(CpuLoadPercent({1000, 800}, {1100, 700}), 0);  // idle went back
}

TEST(SystemFacts, ProcessorModelAndCount) {
  EXPECT_EQ(ParseCpuInfo("processor\t: 0\n"
                         "model name\t: Example Core 7 @ 3.1GHz\n"
                         "\n"
                         "processor\t: 1\n"
                         "model name\t: Another model\n"
                         "processor\t: two\n"  // not a number
                         "processor 3\n"),     // no colon
            (TCpuInfo{"Example Core 7 @ 3.1GHz", 2}));
  EXPECT_EQ(ParseCpuInfo("processor : 0\nHardware : board\n"), (TCpuInfo{"", 1}));
}

TEST(SystemFacts, MemorySizesAreKilobytes) {
  EXPECT_EQ(ParseMemInfo("MemTotal:       16000 kB\n"
                         "MemFree:         1000 kB\n"
                         "MemAvailable:    8000 kB\n"
                         "SwapTotal:       2000 kB\n"
                         "SwapFree:        1500 kB\n"
                         "HugePages_Total:    0\n"),
            (TMemInfo{16000 * 1024, 8000 * 1024, 2000 * 1024, 1500 * 1024}));
  // Without MemAvailable the free memory stands in; malformed lines are skipped.
  EXPECT_EQ(ParseMemInfo("MemTotal: 4 kB\nMemFree: 3 kB\nSwapTotal: x kB\nSwapFree: 2 MB\n"
                         "SwapTotal: 18014398509481984 kB\n"),
            (TMemInfo{4096, 3072, 0, 0}));
}

TEST(SystemFacts, UptimeIsTheFirstNumber) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  const Case cases[] = {
      {"3600.25 7000.50\n", 3600.25}, {"12\n", 12.0},          {"", std::nullopt},
      {"-1 2\n", std::nullopt},       {"abc\n", std::nullopt}, {"1e400 0\n", std::nullopt},
      {"\n3600 1\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseUptime(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace vcl
