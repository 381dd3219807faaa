#pragma once
// The glob patterns of a shared MIME database's globs2 file ("weight:type:glob[:flags]" lines),
// read once and matched against file names as often as wanted.

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TMimeGlobs {
 public:
  // Lines that are empty, comments, longer than 4096 bytes or short of two colons are left out.
  explicit TMimeGlobs(std::string_view database);

  // The type of the matching pattern of the highest weight, of those the longest, of those the
  // first; empty when none matches. Patterns without the "cs" flag ignore ASCII case.
  std::string_view TypeOf(const std::string& name) const;

 private:
  struct Glob {
    int weight;
    std::string type;
    std::string pattern;  // in lower case unless case-sensitive
    bool caseSensitive;
    bool plainSuffix;  // "*.ext": compared with the end of the name, not by fnmatch
  };
  std::vector<Glob> globs_;
};

}  // namespace vcl
