/*
 * Looks up the embedded sources of a demo form class. The index resource lists the units' paths,
 * one per line. Embedded maps each path to its resource name, and the unit picked is the first
 * whose text holds the class's VCL_IMPLEMENT_CLASS line. That unit is then returned with the form
 * file, stored under the bare class name, and with its header if one is embedded.
 */
#include "demos/demo_sources.h"

#include <string_view>

#include "platform/base/resources.h"

namespace panoshow {

namespace {

// The list of embedded units, one path a line ("standard/standard_demos.cpp"); each unit and
// header is embedded under its path with "/" written "-" after "demosrc-".
constexpr char16_t kIndex[] = u"DEMOSOURCES";

std::string_view Bytes(std::span<const uint8_t> data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// For example, "list/tree_combo_demo.cpp" is looked up as "demosrc-list-tree_combo_demo.cpp".
std::optional<std::string_view> Embedded(std::string_view path) {
  vcl::String name = u"demosrc-" + vcl::Utf8ToString(path);
  for (char16_t& c : name)
    if (c == u'/') c = u'-';
  const auto data = vcl::FindResource(name);
  if (!data) return std::nullopt;
  return Bytes(*data);
}

}  // namespace

std::optional<TDemoSources> FindDemoSources(vcl::StringView formClass) {
  const auto index = vcl::FindResource(kIndex);
  if (formClass.empty() || !index) return std::nullopt;
  // The comma ends the needle so that a class whose name is only a prefix of another class's name
  // does not match that other class's unit.
  const std::string needle = "VCL_IMPLEMENT_CLASS(" + vcl::StringToUtf8(formClass) + ",";
  std::string_view paths = Bytes(*index);
  while (!paths.empty()) {
    const size_t end = paths.find('\n');
    const std::string_view path = paths.substr(0, end);
    // A last line with no newline gives npos; the whole rest is then taken as the path and
    // dropped, so the loop ends.
    paths.remove_prefix(end == std::string_view::npos ? paths.size() : end + 1);
    const std::optional<std::string_view> unit = Embedded(path);
    if (!unit || unit->find(needle) == std::string_view::npos) continue;
    const auto form = vcl::FindResource(formClass);
    if (!form) return std::nullopt;
    TDemoSources sources;
    sources.FormFile = {vcl::String(formClass) + u".txt", vcl::Utf8ToString(Bytes(*form))};
    sources.Unit = {vcl::Utf8ToString(path), vcl::Utf8ToString(*unit)};
    // Replaces the last three characters with "h": "standard/standard_demos.cpp" becomes
    // "standard/standard_demos.h".
    const std::string header = std::string(path.substr(0, path.size() - 3)) + "h";
    if (const std::optional<std::string_view> text = Embedded(header))
      sources.Header = {vcl::Utf8ToString(header), vcl::Utf8ToString(*text)};
    return sources;
  }
  return std::nullopt;
}

}  // namespace panoshow
