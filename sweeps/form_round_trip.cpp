/*
 * Sets up and checks form round trips for the tests. It points HOME and the XDG folders at a
 * private temporary folder for as long as a TPrivateFolders lives, and restores them afterwards.
 * It writes a root component as text and reads text back into a fresh root. It flattens an
 * object's published properties into path and value pairs through StoredValues, Values and
 * ObjectValues, which recurse into one another. Differences compares two such snapshots by path.
 * WithPropertiesReversed and FirstDifferentLine rearrange and compare the text forms.
 */
#include "sweeps/form_round_trip.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>

#include "platform/base/collection.h"
#include "platform/base/form_streaming.h"
#include "platform/base/form_text.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace zkt::sweep {

using vcl::String;
using vcl::TPropInfo;
using vcl::TPropKind;

namespace {

// Each variable is pointed at a subfolder of the private root that has the variable's name, for
// example root/HOME.
constexpr const char* kFolderVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                            "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};

std::string U8(vcl::StringView text) {
  return vcl::StringToUtf8(text);
}

// An enumeration value whose member the enum can name prints as that name; integers, booleans,
// sets, colours and unnamed enumeration values print as decimal numbers.
std::string OrdinalText(const TPropInfo& info, int64_t value) {
  if (info.Kind == TPropKind::Enumeration) {
    if (const String* name = info.Enum->NameOf(value)) return U8(*name);
  }
  return std::to_string(value);
}

std::string ReferenceText(const vcl::TComponent* target) {
  return target == nullptr ? "nil" : U8(target->Name());
}

void Values(const vcl::TObject& object, const std::string& path, int depth, bool storedOnly,
            TSnapshot& out);

// A null object is recorded as "(no object)". A string list becomes one quoted entry of its whole
// text. A collection adds "path.Count" and walks each item under "path[i]", with the depth raised
// by one.
void ObjectValues(const vcl::TPersistent* nested, const std::string& path, int depth,
                  bool storedOnly, TSnapshot& out) {
  if (nested == nullptr) {
    out.emplace_back(path, "(no object)");
    return;
  }
  if (const auto* list = dynamic_cast<const vcl::TStrings*>(nested)) {
    out.emplace_back(path, "'" + U8(list->Text()) + "'");
    return;
  }
  if (const auto* collection = dynamic_cast<const vcl::TCollection*>(nested)) {
    out.emplace_back(path + ".Count", std::to_string(collection->Count()));
    for (int i = 0; i < collection->Count(); ++i) {
      Values(*collection->Items(i), path + "[" + std::to_string(i) + "]", depth + 1, storedOnly,
             out);
    }
  }
  // Collections reach this line too, so a collection's own published properties are listed beside
  // its items.
  Values(*nested, path, depth + 1, storedOnly, out);
}

void Values(const vcl::TObject& object, const std::string& path, int depth, bool storedOnly,
            TSnapshot& out) {
  // The walk stops below depth 8, and anything deeper is left out of the snapshot without a note.
  if (depth > 8) return;
  // Top-level names get no leading dot, and nested ones are joined as "Font.Name".
  const std::string prefix = path.empty() ? "" : path + ".";
  for (const TPropInfo* info : vcl::PublishedProperties(object.ClassInfo())) {
    if (info->Kind == TPropKind::Event) continue;
    // With storedOnly, a property is skipped only when it has a Stored predicate and that
    // predicate answers false; a property without one counts as stored.
    if (storedOnly && info->Stored && !info->Stored(object)) continue;
    const std::string name = prefix + U8(info->Name);
    switch (info->Kind) {
      case TPropKind::Integer:
      case TPropKind::Boolean:
      case TPropKind::Enumeration:
      case TPropKind::Set:
      case TPropKind::Color:
        out.emplace_back(name, OrdinalText(*info, info->GetOrdinal(object)));
        break;
      case TPropKind::Float:
        out.emplace_back(name, std::to_string(info->GetFloat(object)));
        break;
      case TPropKind::String:
        out.emplace_back(name, "'" + U8(info->GetString(object)) + "'");
        break;
      case TPropKind::Reference:
        out.emplace_back(name, ReferenceText(info->GetReference(object)));
        break;
      case TPropKind::Object:
        // The depth is passed on unchanged because ObjectValues adds the one for the nested level.
        ObjectValues(info->GetObject(object), name, depth, storedOnly, out);
        break;
      case TPropKind::Event:
        break;
    }
  }
}

// Searches depth-first with a case-insensitive name match and includes the object itself, so the
// first match in that order wins.
vcl::TFormObject* FindObject(vcl::TFormObject& object, vcl::StringView name) {
  if (vcl::SameText(object.Name, name)) return &object;
  for (vcl::TFormObject& child : object.Children) {
    if (vcl::TFormObject* found = FindObject(child, name)) return found;
  }
  return nullptr;
}

// Only the properties of this object and of its collection items are reversed, and child objects
// keep their order.
void Reverse(std::vector<vcl::TFormProperty>& properties) {
  std::reverse(properties.begin(), properties.end());
  for (vcl::TFormProperty& property : properties) {
    for (vcl::TFormItem& item : property.Value.Entries) Reverse(item.Properties);
  }
}

}  // namespace

TPrivateFolders::TPrivateFolders() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zkt-sweep-XXXXXX").string();
  // mkdtemp replaces XXXXXX in place to make a uniquely named folder, and its failure ends
  // construction with an exception.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no private folder");
  root_ = pattern;
  for (const char* variable : kFolderVariables) {
    const char* old = std::getenv(variable);
    // "\x01" marks a variable that was not set, so the destructor unsets it instead of setting it
    // to an empty value.
    saved_.emplace_back(variable, old == nullptr ? std::string("\x01") : std::string(old));
    const std::string folder = root_ + "/" + variable;
    std::filesystem::create_directories(folder);
    // Replaces the folder's permissions with read, write and search for the owner only.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv(variable, folder.c_str(), 1);
  }
}

TPrivateFolders::~TPrivateFolders() {
  for (const auto& [variable, value] : saved_) {
    if (value == "\x01")
      unsetenv(variable.c_str());
    else
      setenv(variable.c_str(), value.c_str(), 1);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

vcl::TForm* RoundTripTest::NewRoot() {
  // Owned by nobody, so a form read back keeps its stored name.
  auto* root = new vcl::TForm(nullptr);
  root->SetName(u"Sweep");
  root->SetBounds(0, 0, 400, 300);
  return root;
}

std::string RoundTripTest::Write(vcl::TComponent* root) {
  return U8(vcl::ComponentToText(root));
}

// Any exception from the reader frees the new root before it is rethrown, so the caller owns a
// root only when reading succeeded.
vcl::TForm* RoundTripTest::Read(const std::string& text) {
  vcl::TForm* root = NewRoot();
  try {
    // The UTF-8 bytes of the text are handed to the reader unchanged.
    vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                           root);
  } catch (...) {
    delete root;
    throw;
  }
  return root;
}

TSnapshot StoredValues(const vcl::TObject& object, bool storedOnly) {
  TSnapshot out;
  Values(object, "", 0, storedOnly, out);
  return out;
}

std::vector<std::string> Differences(const TSnapshot& expected, const TSnapshot& actual) {
  // When actual repeats a path, the map keeps its first value. Paths found only in actual are
  // never reported. Example: expected ("Caption", "'a'") against an actual without Caption gives
  // "Caption: 'a' / (not there)".
  std::map<std::string, std::string> found(actual.begin(), actual.end());
  std::vector<std::string> out;
  for (const auto& [path, value] : expected) {
    const auto it = found.find(path);
    const std::string other = it == found.end() ? "(not there)" : it->second;
    if (other != value) out.push_back(path + ": " + value + " / " + other);
  }
  return out;
}

std::vector<std::string> StoredDifferences(const vcl::TObject& a, const vcl::TObject& b) {
  // a contributes only what it stores while b contributes everything, so a value b holds without
  // storing it still matches.
  return Differences(StoredValues(a, true), StoredValues(b, false));
}

std::string WithPropertiesReversed(const std::string& text, vcl::StringView name) {
  vcl::TFormObject form = vcl::ReadTextForm(vcl::Utf8ToString(text));
  // An unknown name leaves the properties in their order, but the text is still parsed and written
  // again.
  if (vcl::TFormObject* object = FindObject(form, name)) Reverse(object->Properties);
  return U8(vcl::WriteTextForm(form));
}

std::string FirstDifferentLine(const std::string& a, const std::string& b) {
  if (a == b) return {};
  size_t start = 0;
  while (true) {
    const size_t ea = a.find('\n', start), eb = b.find('\n', start);
    const std::string la =
        a.substr(start, ea == std::string::npos ? std::string::npos : ea - start);
    const std::string lb =
        b.substr(start, eb == std::string::npos ? std::string::npos : eb - start);
    // ea and eb are absolute offsets, which agree while all earlier lines match, so a line that
    // ends in one text but not in the other also counts as different. Example: "a\nb" against
    // "a\nc" gives "'b' / 'c'".
    if (la != lb || ea != eb) return "'" + la + "' / '" + lb + "'";
    if (ea == std::string::npos) return "the texts differ in length";
    start = ea + 1;
  }
}

}  // namespace zkt::sweep
