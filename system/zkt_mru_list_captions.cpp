#include "system/zkt_mru_list_captions.h"

#include <filesystem>

namespace zkt {

namespace {

using vcl::String;

constexpr char16_t kSeparator = u'/';
constexpr char16_t kEllipsis[] = u"...";
// Below this length only file names are shown.
constexpr int kShortestPathLength = 13;
// At this length entries are shown whole.
constexpr int kWholeLength = 255;
// Entries 0 to 8 are numbered 1 to 9, then lettered A to Z.
constexpr int kNumbered = 9;
constexpr int kLettered = 26;

String FileNamePart(const String& path) {
  const size_t slash = path.rfind(kSeparator);
  return slash == String::npos ? path : path.substr(slash + 1);
}

// The path made absolute against the working folder, with "." and ".." resolved.
String FullPath(const String& path) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(vcl::StringToUtf8(path)), error);
  if (error) return path;
  return vcl::Utf8ToString(absolute.lexically_normal().string());
}

// The first folders of the path, "..." and the file name. Whole leading folders are kept while
// they fit (the last one kept may pass the length), but never the folder holding the file:
// keeping it would leave nothing out.
String ShortenedPath(const String& entry, int maxLength) {
  const String full = FullPath(entry);
  const size_t slash = full.rfind(kSeparator);
  if (slash == String::npos) return full.substr(0, maxLength - 3) + kEllipsis;
  const String folders = full.substr(0, slash + 1);
  const String tail = full.substr(slash);
  const int room = maxLength - static_cast<int>(tail.size());
  // The root "/" stays in every shortened path.
  size_t kept = 1;
  while (static_cast<int>(kept) < room) {
    const size_t next = folders.find(kSeparator, kept);
    if (next == String::npos || next + 1 == folders.size()) break;
    kept = next + 1;
  }
  return folders.substr(0, kept) + kEllipsis + tail;
}

String DoubledAmpersands(const String& text) {
  String doubled;
  for (const char16_t c : text) {
    doubled += c;
    if (c == u'&') doubled += c;
  }
  return doubled;
}

}  // namespace

String MRUEntryText(const String& entry, const TZKTMRUCaptionRules& rules) {
  if (rules.Options.Contains(moFileNameOnly) || rules.MaxLength < kShortestPathLength)
    return FileNamePart(entry);
  if (rules.MaxLength >= kWholeLength || static_cast<int>(entry.size()) <= rules.MaxLength)
    return entry;
  if (rules.Display == mdFileName) return ShortenedPath(entry, rules.MaxLength);
  return vcl::Trim(entry.substr(0, rules.MaxLength - 3)) + kEllipsis;
}

String MRUCaption(const String& entry, int index, const TZKTMRUCaptionRules& rules) {
  const String text = DoubledAmpersands(MRUEntryText(entry, rules));
  if (!rules.Options.Contains(moShowAccel) || index < 0 || index >= kNumbered + kLettered)
    return text;
  const auto key =
      static_cast<char16_t>(index < kNumbered ? u'1' + index : u'A' + (index - kNumbered));
  return String(u"&") + key + u" " + text;
}

}  // namespace zkt
