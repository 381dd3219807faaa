/*
 * Turns text/uri-list lines into local paths and paths into file URIs. LocalPathsOfUriList splits
 * the text at LF, trims blanks and the CR, skips comments and keeps each line for which
 * LocalPathOfUri yields a path. LocalPathOfUri checks the scheme and host, drops any query or
 * fragment and percent-decodes the rest with PercentDecoded.
 */
#include "platform/os/uri_list.h"

#include <algorithm>
#include <cctype>

namespace vcl {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlanks);
  // A line of blanks alone becomes empty and is then skipped.
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
    // An escape decoding to 0 (%00) is refused, so no decoded path holds a NUL byte.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::optional<std::string> LocalPathOfUri(std::string_view uri) {
  // A URI carries no raw control character: one there (a NUL above all) is no URI at all.
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  // The check covers the raw URI, so a tab inside a line, not at its ends, rejects it.
  if (!StartsWithNoCase(uri, "file:") || std::ranges::any_of(uri, control)) return std::nullopt;
  std::string_view rest = uri.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    const bool local = host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
    if (!local) return std::nullopt;
    rest.remove_prefix(slash);
  }
  // Cut before decoding, so an encoded "%23" stays part of the path.
  rest = rest.substr(0, rest.find_first_of("?#"));
  // Rejects "file:tmp"; "file:/tmp/x" without an authority passes.
  if (!rest.starts_with('/')) return std::nullopt;
  return PercentDecoded(rest);
}

std::vector<std::string> LocalPathsOfUriList(std::string_view text) {
  std::vector<std::string> paths;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.starts_with('#')) continue;
    if (std::optional<std::string> path = LocalPathOfUri(line)) paths.push_back(std::move(*path));
  }
  return paths;
}

std::string FileUriOfPath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  return uri;
}

}  // namespace vcl
