/*
 * Builds an enumeration's member list, either from given members or from the text and values a
 * VCL_ENUM_IDENTS expansion passes in, and answers lookups by name or value by linear search in
 * member order.
 */
#include "platform/base/enum_info.h"

#include "platform/base/exceptions.h"

namespace vcl {

TEnumInfo::TEnumInfo(String type_name, std::vector<Member> members)
    : type_name_(std::move(type_name)), members_(std::move(members)) {}

// Pairs each value with the next comma-separated name. For example, "alNone, TAlign::alTop" with 0
// and 1 gives "alNone" with 0 and "alTop" with 1, after the scope is cut and the name is trimmed.
TEnumInfo::TEnumInfo(const char* type_name, const char* names, std::vector<int64_t> values)
    : type_name_(AsciiToString(type_name)) {
  std::string_view rest = names;
  for (int64_t value : values) {
    const size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    const size_t scope = name.rfind(':');
    if (scope != std::string_view::npos) name.remove_prefix(scope + 1);
    members_.push_back({Trim(AsciiToString(name)), value});
  }
}

std::optional<int64_t> TEnumInfo::ValueOf(StringView name) const {
  for (const Member& m : members_) {
    if (SameText(m.Name, name)) return m.Value;
  }
  return std::nullopt;
}

const String* TEnumInfo::NameOf(int64_t value) const {
  for (const Member& m : members_) {
    if (m.Value == value) return &m.Name;
  }
  return nullptr;
}

}  // namespace vcl
