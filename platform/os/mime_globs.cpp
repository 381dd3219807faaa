/*
 * Parses globs2 text once into weighted patterns, then answers a file name's type by scanning
 * every pattern and keeping the best match. Patterns without the "cs" flag are stored lower-cased,
 * so one lower-cased copy of the name serves all of them.
 */
#include "platform/os/mime_globs.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>

namespace vcl {

namespace {

constexpr size_t kMaxDatabaseLine = 4096;

std::string ToLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

TMimeGlobs::TMimeGlobs(std::string_view database) {
  // end is clamped to the text's size when no newline remains, so start = end + 1 passes the size
  // and the loop stops.
  for (size_t start = 0, end = 0; start < database.size(); start = end + 1) {
    end = std::min(database.find('\n', start), database.size());
    const std::string_view line = database.substr(start, end - start);
    if (line.empty() || line[0] == '#' || line.size() > kMaxDatabaseLine) continue;
    const size_t type_at = line.find(':');
    // The type lies between the first two colons; the glob runs from the second colon to an
    // optional third.
    const size_t glob_at = type_at == line.npos ? line.npos : line.find(':', type_at + 1);
    if (glob_at == line.npos) continue;
    const size_t flags_at = line.find(':', glob_at + 1);
    const std::string_view glob =
        line.substr(glob_at + 1, flags_at == line.npos ? line.npos : flags_at - glob_at - 1);
    const bool case_sensitive =
        flags_at != line.npos && line.substr(flags_at + 1).find("cs") != line.npos;
    const bool plain_suffix =
        glob.size() > 1 && glob[0] == '*' && glob.find_first_of("*?[\\", 1) == glob.npos;
    // atoi gives 0 for a weight that is not a number.
    globs_.push_back({std::atoi(std::string(line.substr(0, type_at)).c_str()),
                      std::string(line.substr(type_at + 1, glob_at - type_at - 1)),
                      case_sensitive ? std::string(glob) : ToLower(std::string(glob)),
                      case_sensitive, plain_suffix});
  }
}

std::string_view TMimeGlobs::TypeOf(const std::string& name) const {
  const std::string lower_name = ToLower(name);
  std::string_view best;
  int best_weight = -1;
  size_t best_length = 0;
  for (const Glob& glob : globs_) {
    // A pattern that cannot beat the current best is skipped before matching: a lower weight, or
    // the same weight and no longer pattern, which keeps the earlier of equals.
    if (glob.weight < best_weight ||
        (glob.weight == best_weight && glob.pattern.size() <= best_length))
      continue;
    const std::string& subject = glob.caseSensitive ? name : lower_name;
    const bool matches = glob.plainSuffix
                             ? subject.ends_with(std::string_view(glob.pattern).substr(1))
                             : fnmatch(glob.pattern.c_str(), subject.c_str(), 0) == 0;
    if (!matches) continue;
    best = glob.type;
    best_weight = glob.weight;
    best_length = glob.pattern.size();
  }
  return best;
}

}  // namespace vcl
