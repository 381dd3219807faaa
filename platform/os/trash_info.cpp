/*
 * Encodes, decodes, parses and formats the text of a Trash description. FormatTrashInfo writes the
 * [Trash Info] group with a percent-encoded Path and the DeletionDate; ParseTrashInfo reads it
 * back line by line, decoding Path with PercentDecode and checking the date's shape with
 * IsDeletionDate.
 */
#include "platform/os/trash_info.h"

#include <cctype>

namespace vcl {
namespace {

bool IsUnreserved(unsigned char c) {
  // '/' is kept so the path's separators stay plain; every byte outside this set becomes an
  // escape.
  return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // A trailing '\r' is dropped too, so lines ending in CR LF read like LF lines.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

bool IsDeletionDate(std::string_view date) {
  // Each 'd' stands for one digit and every other character must match exactly, 19 characters in
  // all.
  static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  if (date.size() != kShape.size()) return false;
  for (size_t i = 0; i < kShape.size(); ++i)
    if (kShape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(date[i]))
                         : date[i] != kShape[i])
      return false;
  return true;
}

}  // namespace

std::string PercentEncodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      // High nibble, then low: a space, byte 0x20, becomes "%20".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // An escape needs two characters after '%': "%4" at the end fails, while "%41" at offsets 0 to
    // 2 gives i + 2 = 2 < 3 and decodes to 4 * 16 + 1 = 65, 'A'.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // A decoded NUL is kept here; ParseTrashInfo rejects it afterwards.
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

std::optional<TTrashInfo> ParseTrashInfo(std::string_view text) {
  bool in_group = false;
  bool seen_group = false;
  std::optional<std::string> path;
  std::optional<std::string> date;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // Any later group header ends the [Trash Info] group, so keys under other groups are
      // skipped.
      in_group = line == "[Trash Info]";
      seen_group = seen_group || in_group;
      continue;
    }
    if (!in_group) continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (key == "Path" && !path) {
      path = PercentDecode(value);
      // A broken escape in the first Path rejects the whole description.
      if (!path) return std::nullopt;
    } else if (key == "DeletionDate" && !date) {
      date = std::string(value);
    }
  }
  if (!seen_group || !path || !date) return std::nullopt;
  // Checked after decoding, so "%2Ftmp" counts as the absolute "/tmp", while "tmp" or a path with
  // an encoded NUL fails.
  if (path->empty() || path->front() != '/' || path->find('\0') != std::string::npos)
    return std::nullopt;
  if (!IsDeletionDate(*date)) return std::nullopt;
  return TTrashInfo{std::move(*path), std::move(*date)};
}

std::string FormatTrashInfo(const TTrashInfo& info) {
  return "[Trash Info]\nPath=" + PercentEncodePath(info.Path) +
         "\nDeletionDate=" + info.DeletionDate + "\n";
}

}  // namespace vcl
