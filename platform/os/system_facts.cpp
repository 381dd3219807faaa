/*
 * Reads the release file and /proc texts into small structs. Each parser walks the whole text with
 * ForEachLine and skips lines it cannot read instead of failing. Numbers must fill a whole word
 * when read with from_chars, and sums and kilobyte conversions are checked against uint64
 * overflow. CpuLoadPercent compares two ParseProcStat readings.
 */
#include "platform/os/system_facts.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace vcl {
namespace {

// Calls line(text) for each line, without its newline.
template <typename F>
void ForEachLine(std::string_view text, F line) {
  // A last line without '\n' is still passed, while a trailing '\n' ends the loop with no extra
  // empty line.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    line(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The whitespace-separated words of a line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const size_t end = line.find_first_of(" \t\r", at);
    // When no separator follows, end is npos and substr takes the rest of the line.
    words.push_back(line.substr(at, end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return words;
}

std::optional<uint64_t> Unsigned(std::string_view word) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be digits, so "12kB", "-1" and "+1" are refused, and so is an out-of-range
  // value.
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The value after '=' with its quotes taken off; nothing when a quote is left open or text
// follows the closing one.
std::optional<std::string> ReleaseValue(std::string_view raw) {
  raw = Trim(raw);
  // An unquoted value is returned trimmed, with any quote characters inside it kept.
  if (raw.empty() || (raw.front() != '"' && raw.front() != '\'')) return std::string(raw);
  const char quote = raw.front();
  std::string value;
  for (size_t i = 1; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == quote) {
      // Text after the closing quote refuses the value: "a"b gives nothing, while "a\"b" gives
      // a"b.
      if (i + 1 != raw.size()) return std::nullopt;
      return value;
    }
    // Only in double quotes does a backslash take the next character; in single quotes it is kept
    // literally.
    if (quote == '"' && c == '\\' && i + 1 < raw.size()) ++i;
    value += raw[i];
  }
  return std::nullopt;
}

}  // namespace

TOsRelease ParseOsRelease(std::string_view text) {
  TOsRelease release;
  ForEachLine(text, [&](std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return;
    const size_t equals = line.find('=');
    // Lines with an empty key or no '=' are skipped.
    if (equals == 0 || equals == std::string_view::npos) return;
    const std::string_view key = line.substr(0, equals);
    for (const char c : key)
      if (!IsKeyCharacter(c)) return;
    const std::optional<std::string> value = ReleaseValue(line.substr(equals + 1));
    if (!value || value->find('\0') != std::string::npos) return;
    // A later line with the same key overwrites an earlier one.
    if (key == "NAME")
      release.Name = *value;
    else if (key == "VERSION")
      release.Version = *value;
    else if (key == "PRETTY_NAME")
      release.PrettyName = *value;
    else if (key == "ID")
      release.Id = *value;
  });
  return release;
}

std::string OsReleaseTitle(const TOsRelease& release) {
  if (!release.PrettyName.empty()) return release.PrettyName;
  if (release.Name.empty()) return "Linux";
  return release.Version.empty() ? release.Name : release.Name + " " + release.Version;
}

std::optional<TCpuTimes> ParseProcStat(std::string_view text) {
  std::optional<TCpuTimes> times;
  ForEachLine(text, [&](std::string_view line) {
    // Only the first valid "cpu" line counts; per-processor lines such as "cpu0" fail the word
    // test below.
    if (times) return;
    const std::vector<std::string_view> words = Words(line);
    // user nice system idle, then iowait irq softirq steal on later kernels; the guest
    // times that may follow are already counted in user and nice.
    if (words.size() < 5 || words[0] != "cpu") return;
    TCpuTimes reading;
    // Columns 1 to 8 are summed, and columns 4 and 5 also go to Idle: "cpu 10 0 5 80 5" gives
    // Total 100 and Idle 85.
    for (size_t i = 1; i < words.size() && i <= 8; ++i) {
      const std::optional<uint64_t> ticks = Unsigned(words[i]);
      // A bad number or an overflowing sum drops this line, and the search goes on to later lines.
      if (!ticks || reading.Total > std::numeric_limits<uint64_t>::max() - *ticks) return;
      reading.Total += *ticks;
      if (i == 4 || i == 5) reading.Idle += *ticks;
    }
    times = reading;
  });
  return times;
}

int CpuLoadPercent(const TCpuTimes& before, const TCpuTimes& after) {
  // A reading from another boot, or one taken with no ticks in between, gives 0.
  if (after.Total <= before.Total || after.Idle < before.Idle) return 0;
  const uint64_t total = after.Total - before.Total;
  const uint64_t idle = after.Idle - before.Idle;
  if (idle >= total) return 0;
  // Adding 0.5 rounds to the nearest percent: 200 ticks with 150 idle gives 50 * 100 / 200 = 25.
  return static_cast<int>(((total - idle) * 100.0) / static_cast<double>(total) + 0.5);
}

TCpuInfo ParseCpuInfo(std::string_view text) {
  TCpuInfo info;
  ForEachLine(text, [&](std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view key = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    // A "processor" entry counts only when its value is a number.
    if (key == "processor" && Unsigned(value))
      ++info.Processors;
    else if (key == "model name" && info.Model.empty() && value.find('\0') == value.npos)
      info.Model = std::string(value);
  });
  return info;
}

TMemInfo ParseMemInfo(std::string_view text) {
  TMemInfo info;
  bool available = false;
  uint64_t memFree = 0;
  ForEachLine(text, [&](std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    // Only "Key: number kB" lines count: "MemTotal: 16384 kB" gives 16777216 bytes, while a line
    // without a unit, such as "HugePages_Total: 0", is skipped.
    if (words.size() != 3 || words[2] != "kB") return;
    const std::optional<uint64_t> kilobytes = Unsigned(words[1]);
    // Values whose byte count would overflow uint64 are skipped.
    if (!kilobytes || *kilobytes > std::numeric_limits<uint64_t>::max() / 1024) return;
    const uint64_t bytes = *kilobytes * 1024;
    const std::string_view key = words[0];
    if (key == "MemTotal:")
      info.MemTotal = bytes;
    else if (key == "MemFree:")
      memFree = bytes;
    else if (key == "MemAvailable:")
      info.MemAvailable = bytes, available = true;
    else if (key == "SwapTotal:")
      info.SwapTotal = bytes;
    else if (key == "SwapFree:")
      info.SwapFree = bytes;
  });
  // When MemAvailable is missing, MemFree stands in for it, or 0 when that is missing too.
  if (!available) info.MemAvailable = memFree;
  return info;
}

std::optional<double> ParseUptime(std::string_view text) {
  // Only the first word of the first line is read.
  const std::vector<std::string_view> words = Words(Trim(text.substr(0, text.find('\n'))));
  if (words.empty()) return std::nullopt;
  double seconds = 0;
  const std::string_view word = words[0];
  // The fixed format refuses an exponent such as "1e3"; infinite or negative values are refused
  // below.
  const auto [end, error] =
      std::from_chars(word.data(), word.data() + word.size(), seconds, std::chars_format::fixed);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(seconds) ||
      seconds < 0)
    return std::nullopt;
  return seconds;
}

}  // namespace vcl
