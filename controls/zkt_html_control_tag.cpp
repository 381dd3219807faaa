/*
 * Builds the platform control named by a control tag and applies the tag's attributes. The item
 * keeps the class name and the attribute list, so TagText can write them back later. When the
 * render has a host control, the control is created under it and attached to the item through a
 * hook. The tag's width and height set the item's size, and every attribute that names a published
 * property is converted to that property's kind. A value that fails conversion is skipped.
 */
#include "controls/zkt_html_control_tag.h"

#include <exception>

#include "controls/zkt_html_attributes.h"
#include "controls/zkt_html_items.h"
#include "controls/zkt_html_render.h"
#include "platform/base/color_names.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/ui/win_control.h"

namespace zkt {

namespace {

using vcl::String;
using vcl::TPropInfo;
using vcl::TPropKind;

int64_t EnumValue(const TPropInfo& info, vcl::StringView name) {
  // The name is trimmed before lookup, so " fsBold " still matches.
  const auto value = info.Enum->ValueOf(vcl::Trim(name));
  if (!value) throw vcl::EConvertError(u"'" + String(name) + u"' is no member");
  return *value;
}

// Strips the brackets, splits on commas and ORs one bit per member: "[a, c]" with a=0 and c=2
// gives 0b101. "[]" and "" give 0.
int64_t SetValue(const TPropInfo& info, vcl::StringView text) {
  String names(text);
  if (names.starts_with(u"[")) names.erase(0, 1);
  if (names.ends_with(u"]")) names.pop_back();
  int64_t bits = 0;
  size_t start = 0;
  // Uses <= so that the piece after the last comma is read too; an empty list makes one empty pass
  // and stops.
  while (start <= names.size()) {
    size_t end = names.find(u',', start);
    if (end == String::npos) end = names.size();
    const String name = vcl::Trim(vcl::StringView(names).substr(start, end - start));
    if (!name.empty()) bits |= int64_t{1} << EnumValue(info, name);
    start = end + 1;
  }
  return bits;
}

int64_t OrdinalValue(const String& value) {
  // Any value starting with "cl", in any case, must be a known colour identifier; otherwise
  // conversion fails.
  if (vcl::LowerCase(value).starts_with(u"cl")) {
    vcl::TColor color = 0;
    if (!vcl::IdentToColor(value, color)) throw vcl::EConvertError(u"Unknown colour " + value);
    return color;
  }
  // A leading "#" is dropped and the rest is read as an integer, so "#10" gives 10.
  return vcl::StrToInt(value.starts_with(u"#") ? vcl::StringView(value).substr(1) : value);
}

// Sets one published property from an attribute value; raises when the value does not fit.
void SetProperty(vcl::TObject& object, const TPropInfo& info, const String& value) {
  switch (info.Kind) {
    case TPropKind::Integer: {
      const int64_t number = OrdinalValue(value);
      // Only integer properties are checked against the published Min and Max; colours are stored
      // as given.
      if (number < info.Min || number > info.Max) throw vcl::EConvertError(u"Out of range");
      info.SetOrdinal(object, number);
      break;
    }
    case TPropKind::Color:
      info.SetOrdinal(object, OrdinalValue(value));
      break;
    case TPropKind::Boolean:
      info.SetOrdinal(object, HTMLStrToBool(value) ? 1 : 0);
      break;
    case TPropKind::Enumeration:
      info.SetOrdinal(object, EnumValue(info, value));
      break;
    case TPropKind::Set:
      info.SetOrdinal(object, SetValue(info, value));
      break;
    case TPropKind::Float: {
      double number = 0;
      if (!vcl::TryStrToFloat(value, number)) throw vcl::EConvertError(u"Not a number");
      info.SetFloat(object, number);
      break;
    }
    case TPropKind::String:
      info.SetString(object, value);
      break;
    // Kinds not listed here, such as object references, are left unchanged.
    default:
      break;
  }
}

}  // namespace

void CreateHTMLControl(TZKTHTMLRender& render, TZKTHTMLControlItem& item,
                       const vcl::TClassInfo& cls, std::unique_ptr<vcl::TStringList> params) {
  item.FControlClass = cls.Name();
  item.FControlPropList = std::move(params);
  const vcl::TStringList& attributes = *item.FControlPropList;
  vcl::TControl* host = render.Control();
  vcl::TControl* control = nullptr;
  if (host != nullptr) {
    // Holds the new object so that a class that is not a control is freed on return. Ownership is
    // released only once the cast succeeds.
    std::unique_ptr<vcl::TObject> made(cls.Create(host));
    control = dynamic_cast<vcl::TControl*>(made.get());
    if (control == nullptr) return;
    made.release();
    control->SetVisible(false);
    // Moves the control to the origin and keeps its default size.
    control->SetBounds(0, 0, control->Width(), control->Height());
    auto* windowedHost = dynamic_cast<vcl::TWinControl*>(host);
    // A windowed host is the parent itself; a non-windowed host lends its own parent.
    control->SetParent(windowedHost != nullptr ? windowedHost : host->Parent());
    // The control's default size becomes the item's size, clamped into the item size range, unless
    // width or height attributes follow.
    item.FWidth = HTMLSize(control->Width());
    item.FHeight = HTMLSize(control->Height());
    // The hook is what later tells the item whether the control still exists.
    item.AttachControl(control);
  }
  int size = 0;
  // Runs even without a host, so layout still reserves the requested size. A value of width="-5"
  // is clamped to 0.
  if (TryHTMLInt(HTMLValue(attributes, u"width"), size)) {
    item.FWidth = HTMLSize(size);
    if (control != nullptr) control->SetWidth(item.FWidth);
  }
  if (TryHTMLInt(HTMLValue(attributes, u"height"), size)) {
    item.FHeight = HTMLSize(size);
    if (control != nullptr) control->SetHeight(item.FHeight);
  }
  if (control == nullptr) return;
  // Every attribute is tried, including bare p<n> entries; names with no published property are
  // skipped.
  for (int i = 0; i < attributes.Count(); ++i) {
    const TPropInfo* info = vcl::FindProperty(control->ClassInfo(), attributes.Names(i));
    if (info == nullptr) continue;
    try {
      SetProperty(*control, *info, UnquoteHTMLValue(attributes.ValueFromIndex(i)));
    } catch (const std::exception&) {
      // A value the property does not take leaves it as it is.
    }
  }
  if (auto* windowed = dynamic_cast<vcl::TWinControl*>(control)) windowed->SetTabStop(false);
  // The event fires only after all properties are applied and only when a control was made.
  if (render.OnControlCreated) render.OnControlCreated(&render, control);
}

}  // namespace zkt
