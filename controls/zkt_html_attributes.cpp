/*
 * Reads the attributes of an HTML tag into a name=value string list, looks values up by name and
 * converts attribute text to integers and Booleans. ReadHTMLAttributes fills the list that
 * HTMLRawValue, HTMLValue and HasHTMLAttribute later search by name.
 */
#include "controls/zkt_html_attributes.h"

#include <limits>

#include "platform/base/exceptions.h"

namespace zkt {

using vcl::String;
using vcl::StringView;

namespace {

// A bare attribute is named after its position in the whole list, not among bare ones only: after
// "href=x", a bare "checked" becomes "p2=checked".
void StoreAttribute(const String& attribute, vcl::TStringList& list) {
  const size_t equals = attribute.find(u'=');
  if (equals == String::npos) {
    list.Add(u"p" + vcl::IntToStr(list.Count() + 1) + u"=" + attribute);
    return;
  }
  list.Add(vcl::LowerCase(vcl::Trim(StringView(attribute).substr(0, equals))) + u"=" +
           vcl::Trim(StringView(attribute).substr(equals + 1)));
}

}  // namespace

void ReadHTMLAttributes(StringView text, size_t& pos, vcl::TStringList& list) {
  String attribute;
  char16_t quote = 0;
  // Outside quotes, a space or ">" ends an attribute, so a value that holds spaces must be quoted.
  // Inside quotes, the other kind of quote is plain text.
  for (; pos < text.size(); ++pos) {
    const char16_t c = text[pos];
    if (quote != 0) {
      if (c == quote) quote = 0;
      // Collapses runs of spaces inside quotes to one: title="a   b" is stored as title="a b".
      if (c == u' ' && !attribute.empty() && attribute.back() == u' ') continue;
      attribute += c;
      continue;
    }
    if (c == u'>' || c == u' ') {
      if (!attribute.empty()) StoreAttribute(attribute, list);
      attribute.clear();
      // Returns before the loop steps on, so pos is left on the ">" itself.
      if (c == u'>') return;
      continue;
    }
    if (c == u'"' || c == u'\'') quote = c;
    attribute += c;
  }
}

String UnquoteHTMLValue(StringView value) {
  if (value.empty() || (value.front() != u'"' && value.front() != u'\'')) return String(value);
  const char16_t quote = value.front();
  value.remove_prefix(1);
  // An unmatched quote is only dropped at the front: 'abc gives abc, and "x' gives x'.
  if (!value.empty() && value.back() == quote) value.remove_suffix(1);
  return String(value);
}

bool HasHTMLAttribute(const vcl::TStringList& list, StringView name) {
  return list.IndexOfName(name) >= 0;
}

String HTMLRawValue(const vcl::TStringList& list, StringView name) {
  const int index = list.IndexOfName(name);
  return index < 0 ? String() : list.ValueFromIndex(index);
}

String HTMLValue(const vcl::TStringList& list, StringView name) {
  return UnquoteHTMLValue(HTMLRawValue(list, name));
}

bool TryHTMLInt(StringView text, int& value) {
  int64_t wide = 0;
  // Parses into 64 bits first so that "3000000000" is rejected instead of wrapping. value is left
  // untouched on failure.
  if (!vcl::TryStrToInt(text, wide) || wide < std::numeric_limits<int>::min() ||
      wide > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(wide);
  return true;
}

bool HTMLStrToBool(StringView text) {
  const String trimmed = vcl::Trim(text);
  if (vcl::SameText(trimmed, u"True")) return true;
  if (vcl::SameText(trimmed, u"False")) return false;
  int64_t number = 0;
  // Any non-zero integer is true: " 2 " gives true, "0" gives false.
  if (vcl::TryStrToInt(trimmed, number)) return number != 0;
  throw vcl::EConvertError(u"'" + trimmed + u"' is not a valid boolean value");
}

}  // namespace zkt
