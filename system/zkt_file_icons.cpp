/*
 * Builds the ordered list of icon names for a MIME type. The list is the type with its slash
 * turned to a dash, then the first generic icon listed for the type in the folder's generic-icons
 * file, then the media part followed by "-x-generic". Directories get two fixed names instead.
 */
#include "system/zkt_file_icons.h"

#include <fstream>

namespace zkt {

namespace {

constexpr size_t kMaxDatabaseLine = 4096;

std::string IconNameOf(const std::string& mimeType) {
  std::string name = mimeType;
  for (char& c : name)
    if (c == '/') c = '-';
  return name;
}

}  // namespace

std::vector<std::string> MimeIconNames(const std::string& mimeType, const std::string& mimeFolder) {
  if (mimeType == "inode/directory") return {"folder", "inode-directory"};
  std::vector<std::string> names = {IconNameOf(mimeType)};
  std::ifstream generic(mimeFolder + "/generic-icons");
  std::string line;
  const std::string prefix = mimeType + ":";
  while (std::getline(generic, line)) {
    // Lines longer than kMaxDatabaseLine are skipped. The prefix keeps its colon, so "text/plain"
    // does not match a "text/plainx:" line. Only the first match is taken.
    if (line.size() <= kMaxDatabaseLine && line.starts_with(prefix)) {
      names.push_back(line.substr(prefix.size()));
      break;
    }
  }
  // find gives npos for a type with no slash, and substr then takes the whole type: "foo" gives
  // "foo-x-generic".
  names.push_back(mimeType.substr(0, mimeType.find('/')) + "-x-generic");
  return names;
}

}  // namespace zkt
