/*
 * Converts between shortcut values, key-and-modifier pairs and text. KeyName gives digits and
 * letters as themselves, function and numpad keys by number, and the rest from a fixed table.
 * ShortCutToText puts modifier prefixes before that name. TextToShortCut strips prefixes, then
 * scans every key code for a name matching what remains, ignoring case.
 */
#include "platform/ui/menus/shortcut.h"

#include <array>
#include <utility>

#include "platform/ui/messages.h"

namespace vcl {
namespace {

constexpr std::array<std::pair<uint16_t, const char16_t*>, 20> kKeyNames = {{
    {VK_BACK, u"BkSp"},      {VK_TAB, u"Tab"},        {VK_RETURN, u"Enter"}, {VK_ESCAPE, u"Esc"},
    {VK_SPACE, u"Space"},    {VK_PRIOR, u"PgUp"},     {VK_NEXT, u"PgDn"},    {VK_END, u"End"},
    {VK_HOME, u"Home"},      {VK_LEFT, u"Left"},      {VK_UP, u"Up"},        {VK_RIGHT, u"Right"},
    {VK_DOWN, u"Down"},      {VK_INSERT, u"Ins"},     {VK_DELETE, u"Del"},   {VK_ADD, u"Num +"},
    {VK_SUBTRACT, u"Num -"}, {VK_MULTIPLY, u"Num *"}, {VK_DIVIDE, u"Num /"}, {VK_APPS, u"Menu"},
}};

// This order fixes the order of prefixes in text, so the output is "Shift+Ctrl+F5" and not
// "Ctrl+Shift+F5".
constexpr std::array<std::pair<TShortCut, const char16_t*>, 3> kModifiers = {
    {{scShift, u"Shift+"}, {scCtrl, u"Ctrl+"}, {scAlt, u"Alt+"}}};

String KeyName(uint16_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return String(1, char16_t(key));
  // VK_F1 + 4 gives "F5".
  if (key >= VK_F1 && key <= VK_F24) return u"F" + IntToStr(key - VK_F1 + 1);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return u"Num " + IntToStr(key - VK_NUMPAD0);
  for (const auto& [vk, name] : kKeyNames)
    if (vk == key) return name;
  // An unnamed key gives an empty name, which makes ShortCutToText answer empty; key 0, and so
  // scNone, comes out as "".
  return {};
}

}  // namespace

TShortCut ShortCut(uint16_t key, TShiftState shift) {
  // A key above 0xFF would spill into the modifier bits, so it yields scNone.
  if (key > 0xFF) return scNone;
  TShortCut result = key;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift) {
  // Only the low byte is the key; each modifier bit becomes its shift flag.
  key = shortCut & 0xFF;
  shift = {};
  if (shortCut & scShift) shift << ssShift;
  if (shortCut & scCtrl) shift << ssCtrl;
  if (shortCut & scAlt) shift << ssAlt;
}

String ShortCutToText(TShortCut shortCut) {
  const String name = KeyName(shortCut & 0xFF);
  if (name.empty()) return {};
  String text;
  for (const auto& [flag, prefix] : kModifiers)
    if (shortCut & flag) text += prefix;
  return text + name;
}

TShortCut TextToShortCut(StringView text) {
  TShortCut modifiers = 0;
  bool found = true;
  // Passes repeat until nothing is stripped, so prefixes are accepted in any order, such as
  // "Ctrl+Shift+X".
  while (found) {
    found = false;
    for (const auto& [flag, prefix] : kModifiers) {
      const StringView p(prefix);
      // The strict > keeps a prefix that is the whole text: "Ctrl+" is not stripped, no key is
      // named "Ctrl+", so the answer is scNone.
      if (text.size() > p.size() && SameText(text.substr(0, p.size()), p)) {
        modifiers |= flag;
        text.remove_prefix(p.size());
        found = true;
      }
    }
  }
  // Key 0 is skipped and the first matching name wins; a single letter matches its key, so "s"
  // finds 'S'.
  for (uint16_t key = 1; key <= 0xFF; ++key) {
    const String name = KeyName(key);
    if (!name.empty() && SameText(name, text)) return static_cast<TShortCut>(key | modifiers);
  }
  return scNone;
}

}  // namespace vcl
