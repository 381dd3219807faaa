/*
 * Reads the two line-based catalog sources into plain structs. Both parsers hand each line to a
 * shared walker that trims a trailing carriage return, skips blank and '#' lines, and throws with
 * the line's number when the parser rejects it.
 */
#include "tools/catalog_gen/catalog_source.h"

#include <sstream>
#include <stdexcept>

namespace catalog_gen {

namespace {

// The fields of a "a|b|c" line; the last field takes the rest of the line.
std::vector<std::string> Fields(const std::string& line, size_t count) {
  // Cuts at the first count - 1 bars, so further bars stay in the last field: "a|b|c|d" with count
  // 3 gives {"a", "b", "c|d"}, while "a|b" gives an empty vector, which callers reject by its
  // size.
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() + 1 < count) {
    const size_t bar = line.find('|', start);
    if (bar == std::string::npos) return {};
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

template <typename Handle>
void ForEachLine(const std::string& text, Handle handle) {
  std::istringstream in(text);
  std::string line;
  // The number counts every line read, skipped ones included, so the message names the line as an
  // editor shows it.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!handle(line)) {
      throw std::runtime_error("line " + std::to_string(number) + ": cannot read \"" + line + "\"");
    }
  }
}

}  // namespace

std::vector<Package> ParsePackages(const std::string& text) {
  std::vector<Package> packages;
  ForEachLine(text, [&](const std::string& line) {
    static const std::string kPackage = "package ";
    // A find at position 0 only, so this is a prefix test.
    if (line.rfind(kPackage, 0) == 0) {
      packages.push_back({line.substr(kPackage.size()), {}});
      return true;
    }
    const std::vector<std::string> fields = Fields(line, 3);
    // A component line before any package line has nowhere to go and fails, as does a NEW field
    // other than exactly 0 or 1.
    if (packages.empty() || fields.size() != 3 || (fields[1] != "0" && fields[1] != "1") ||
        fields[0].empty() || fields[2].empty()) {
      return false;
    }
    packages.back().Components.push_back({fields[0], fields[1] == "1", fields[2]});
    return true;
  });
  return packages;
}

std::vector<Product> ParseProducts(const std::string& text) {
  std::vector<Product> products;
  ForEachLine(text, [&](const std::string& line) {
    const std::vector<std::string> fields = Fields(line, 3);
    // Only the tag must be non-empty; an empty name or description is accepted.
    if (fields.size() != 3 || fields[0].empty()) return false;
    products.push_back({std::stoi(fields[0]), fields[1], fields[2]});
    return true;
  });
  return products;
}

}  // namespace catalog_gen
