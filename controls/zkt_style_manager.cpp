/*
 * Keeps named styles as ordered lists of property-path and text pairs under an upper-cased key,
 * and writes them onto components through their published properties. SetStyleValue and Clear edit
 * the map and then call Change. ApplyStyle looks up the base style, then the "style.state" entry,
 * and for each pair resolves the dotted path down object-typed properties and converts the text by
 * the property's kind. Paths that do not resolve, and texts that fail with EConvertError, are
 * skipped, so one bad entry does not stop the rest.
 */
#include "controls/zkt_style_manager.h"

#include "platform/base/color_names.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/ui/win_control.h"

namespace zkt {

using vcl::TPropInfo;
using vcl::TPropKind;

VCL_IMPLEMENT_CLASS(TZKTStyleManager, TZKTBaseController)

namespace {

// Style names compare without case: "Header" and "HEADER" share one map entry, and a state lookup
// such as "header.Hot" becomes "HEADER.HOT".
String Key(vcl::StringView style) {
  return vcl::UpperCase(style);
}

// The object and property a dotted path names, starting at object.
std::pair<vcl::TObject*, const TPropInfo*> Resolve(vcl::TObject& object, vcl::StringView path) {
  vcl::TObject* current = &object;
  for (;;) {
    // Each pass takes the text before the first dot. With no dot left, substr(0, npos) is the
    // whole remaining path and the loop ends at the next check. For "Font.Style" it finds Font,
    // follows it to the font object, then finds Style there.
    const size_t dot = path.find(u'.');
    const TPropInfo* info = vcl::FindProperty(current->ClassInfo(), path.substr(0, dot));
    if (info == nullptr) return {nullptr, nullptr};
    if (dot == vcl::StringView::npos) return {current, info};
    if (info->Kind != TPropKind::Object) return {nullptr, nullptr};
    current = info->GetObject(*current);
    if (current == nullptr) return {nullptr, nullptr};
    path = path.substr(dot + 1);
  }
}

// Boolean is 1 only for "True" in any case; every other text gives 0. An enumeration name or float
// text that does not parse is left out quietly. Integer and Color texts go straight to their
// converters with no check here. Kinds not listed are ignored.
void SetByText(vcl::TObject& object, const TPropInfo& info, const String& text) {
  switch (info.Kind) {
    case TPropKind::Integer:
      return info.SetOrdinal(object, vcl::StrToInt(text));
    case TPropKind::Boolean:
      return info.SetOrdinal(object, vcl::SameText(text, u"True") ? 1 : 0);
    case TPropKind::Enumeration:
      if (auto value = info.Enum->ValueOf(text)) info.SetOrdinal(object, *value);
      return;
    case TPropKind::Color:
      return info.SetOrdinal(object, vcl::StringToColor(text));
    case TPropKind::Float:
      if (double value = 0; vcl::TryStrToFloat(text, value)) info.SetFloat(object, value);
      return;
    case TPropKind::String:
      return info.SetString(object, text);
    default:
      return;
  }
}

}  // namespace

TZKTStyleManager::TZKTStyleManager(TComponent* owner) : TZKTBaseController(owner) {}

void TZKTStyleManager::SetStyleValue(const String& style, const String& property,
                                     const String& value) {
  // operator[] creates an empty list for an unknown style name, so setting a value on a new style
  // adds the style.
  Values& values = styles_[Key(style)];
  bool found = false;
  // Every pair whose name matches without case is overwritten, so duplicates all take the new
  // value. The stored name keeps its first spelling.
  for (auto& [name, text] : values) {
    if (!vcl::SameText(name, property)) continue;
    text = value;
    found = true;
  }
  if (!found) values.emplace_back(property, value);
  Change();
}

bool TZKTStyleManager::HasStyle(vcl::StringView style) const {
  return FindStyle(style) != nullptr;
}

void TZKTStyleManager::Clear() {
  styles_.clear();
  Change();
}

const TZKTStyleManager::Values* TZKTStyleManager::FindStyle(vcl::StringView style) const {
  const auto it = styles_.find(Key(style));
  return it == styles_.end() ? nullptr : &it->second;
}

void TZKTStyleManager::ApplyValues(vcl::TComponent& component, const Values& values) const {
  for (const auto& [path, text] : values) {
    auto [target, info] = Resolve(component, path);
    if (target == nullptr) continue;
    try {
      SetByText(*target, *info, text);
    } catch (const vcl::EConvertError&) {
      // a value that does not fit this component's property leaves it as it is
    }
  }
}

// Base values go first, so the state style's values override them. With cascade each child control
// gets the same style and state, recursing through nested containers. A component that is not a
// TWinControl ends the recursion.
void TZKTStyleManager::ApplyStyle(vcl::TComponent* component, const String& style,
                                  const String& stateStyle, bool cascade) const {
  if (component == nullptr) return;
  if (const Values* values = FindStyle(style)) ApplyValues(*component, *values);
  if (!stateStyle.empty())
    if (const Values* values = FindStyle(style + u"." + stateStyle))
      ApplyValues(*component, *values);
  if (!cascade) return;
  if (auto* container = dynamic_cast<vcl::TWinControl*>(component))
    for (int i = 0; i < container->ControlCount(); ++i)
      ApplyStyle(container->Controls(i), style, stateStyle, true);
}

}  // namespace zkt
