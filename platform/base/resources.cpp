/*
 * Keeps one process-wide map from the upper-cased resource name to its blob, filled by
 * RegisterResourceTable and read by the lookups, so names match without regard to case.
 */
#include "platform/base/resources.h"

#include <map>

namespace vcl {
namespace {

// A function-local static is built on first use, so the map exists even for a registration that
// runs before main.
std::map<String, std::span<const uint8_t>>& Table() {
  static std::map<String, std::span<const uint8_t>> table;
  return table;
}

}  // namespace

void RegisterResourceTable(std::span<const TResourceBlob> blobs) {
  for (const TResourceBlob& blob : blobs) {
    // emplace keeps an existing entry and reports false, so a repeated name raises instead of
    // overwriting; blobs placed earlier from the same table stay registered.
    if (!Table().emplace(UpperCase(blob.Name), blob.Data).second) {
      throw EInvalidOperation(u"Resource " + String(blob.Name) + u" is embedded twice");
    }
  }
}

std::optional<std::span<const uint8_t>> FindResource(StringView name) {
  const auto it = Table().find(UpperCase(name));
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

std::span<const uint8_t> LoadResource(StringView name) {
  if (auto blob = FindResource(name)) return *blob;
  throw EResNotFound(u"Resource " + String(name) + u" not found");
}

std::vector<String> ResourceNames() {
  std::vector<String> names;
  // The map is ordered, so names come out sorted by their upper-cased form.
  for (const auto& [name, data] : Table()) names.push_back(name);
  return names;
}

}  // namespace vcl
