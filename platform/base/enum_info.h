#pragma once
// Identifiers of enumeration members, so enumerations and sets are stored by name.
//
// After an enumeration, at namespace scope in the same namespace:
//   enum TAlign { alNone, alTop, alBottom };
//   VCL_ENUM_IDENTS(TAlign, alNone, alTop, alBottom)
// Members may carry any values; the list gives each its stored identifier.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/base/ustring.h"

namespace vcl {

class TEnumInfo {
 public:
  struct Member {
    String Name;
    int64_t Value;
  };

  TEnumInfo(String type_name, std::vector<Member> members);
  // names: the members' source text, comma separated (qualified names keep their last part).
  TEnumInfo(const char* type_name, const char* names, std::vector<int64_t> values);
  TEnumInfo(const TEnumInfo&) = delete;
  TEnumInfo& operator=(const TEnumInfo&) = delete;

  const String& TypeName() const { return type_name_; }
  const std::vector<Member>& Members() const { return members_; }
  // Case-insensitive.
  std::optional<int64_t> ValueOf(StringView name) const;
  // The first member with value, or nullptr.
  const String* NameOf(int64_t value) const;

 private:
  String type_name_;
  std::vector<Member> members_;
};

namespace detail {
template <typename Enum>
std::vector<int64_t> EnumValues(std::initializer_list<Enum> members) {
  std::vector<int64_t> values;
  for (Enum m : members) values.push_back(static_cast<int64_t>(m));
  return values;
}
}  // namespace detail

// Found by argument-dependent lookup: EnumInfoOf(static_cast<Enum*>(nullptr)).
#define VCL_ENUM_IDENTS(Enum, ...)                                                      \
  inline const ::vcl::TEnumInfo& EnumInfoOf(Enum*) {                                    \
    static const ::vcl::TEnumInfo info(#Enum, #__VA_ARGS__,                             \
                                       ::vcl::detail::EnumValues<Enum>({__VA_ARGS__})); \
    return info;                                                                        \
  }

template <typename Enum>
const TEnumInfo& EnumInfo() {
  return EnumInfoOf(static_cast<Enum*>(nullptr));
}

}  // namespace vcl
