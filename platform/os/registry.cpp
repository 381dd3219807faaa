/*
 * Implements TRegistry over RegistryStore: each call resolves a key path against the open key,
 * then runs a Read or Change on the root's tree, which the store loads for that call. Only the
 * open key's path and its read-only flag are kept between calls, so a key deleted elsewhere is
 * re-created by the next value write. TRegistryIniFile maps sections to subkeys below FileName and
 * values to identifiers, opening the section key for each call and closing it afterwards, so it
 * leaves no key open.
 */
#include "platform/os/registry.h"

#include <cstring>

namespace vcl {
namespace {

// Either side empty gives the other unchanged; "Software" and "App" give "Software\App".
String Join(StringView base, StringView relative) {
  if (base.empty()) return String(relative);
  if (relative.empty()) return String(base);
  return String(base) + u"\\" + String(relative);
}

// Strings count UTF-16 units plus a terminator, two bytes each: "abc" gives (3 + 1) * 2 = 8;
// integers give 4, binaries their byte count, unknown types 0.
int DataSize(const RegistryValue& value) {
  switch (value.Type) {
    case rdString:
    case rdExpandString:
      return static_cast<int>((value.Text.size() + 1) * sizeof(char16_t));
    case rdInteger:
      return 4;
    case rdBinary:
      return static_cast<int>(value.Binary.size());
    case rdUnknown:
      break;
  }
  return 0;
}

}  // namespace

TRegistry::TRegistry(uint32_t access, std::string storeFolder)
    : store_(std::move(storeFolder)), access_(access) {}

void TRegistry::SetRootKey(HKEY root) {
  // Called only for its throw; because it comes first, a refused root leaves the open key and root
  // as they were.
  RootFileName(root);  // refuses the roots the store does not keep
  CloseKey();
  root_ = root;
}

String TRegistry::Resolve(StringView key) const {
  const bool fromRoot = !key.empty() && key[0] == u'\\';
  // With no key open, a relative path starts at the root; NormalizeKeyPath drops empty parts, so
  // "\Software\\App\" becomes "Software\App".
  return NormalizeKeyPath(fromRoot ? String(key) : Join(open_ ? currentPath_ : String(), key));
}

void TRegistry::RequireWritable() const {
  // Only the bits KEY_WRITE has beyond KEY_READ count, since the two share bits; an access of
  // KEY_READ alone masks to 0 and is refused.
  if (readOnly_ || (access_ & KEY_WRITE & ~KEY_READ) == 0)
    throw ERegistryException(u"the key is open for reading only");
}

bool TRegistry::OpenKey(StringView key, bool canCreate) {
  const String path = Resolve(key);
  bool found = false;
  // Without write access canCreate is ignored and the key must already exist; the lambda returns
  // true only when it created the key, so an existing key does not cause a file write.
  if (canCreate && (access_ & KEY_WRITE & ~KEY_READ) != 0) {
    store_.Change(root_, [&](RegistryTree& tree) {
      const bool existed = tree.Find(path) != nullptr;
      if (!existed) tree.Create(path);
      found = true;
      return !existed;
    });
  } else {
    store_.Read(root_, [&](RegistryTree& tree) { found = tree.Find(path) != nullptr; });
  }
  // On failure the previously open key stays open.
  if (!found) return false;
  open_ = true;
  // A key opened here is not marked read-only even without write access; RequireWritable still
  // refuses by access then.
  readOnly_ = false;
  currentPath_ = path;
  return true;
}

bool TRegistry::OpenKeyReadOnly(StringView key) {
  const String path = Resolve(key);
  bool found = false;
  store_.Read(root_, [&](RegistryTree& tree) { found = tree.Find(path) != nullptr; });
  if (!found) return false;
  open_ = true;
  readOnly_ = true;
  currentPath_ = path;
  return true;
}

void TRegistry::CloseKey() {
  open_ = false;
  readOnly_ = false;
  currentPath_.clear();
}

bool TRegistry::CreateKey(StringView key) {
  const String path = Resolve(key);
  bool created = false;
  store_.Change(root_, [&](RegistryTree& tree) {
    created = tree.Find(path) == nullptr;
    if (created) tree.Create(path);
    return created;
  });
  return created;
}

bool TRegistry::DeleteKey(StringView key) {
  const String path = Resolve(key);
  // An empty resolved path is the root, for example "\" or "" with no key open; with a key open,
  // "" names that key itself.
  if (path.empty()) throw ERegistryException(u"the root key cannot be deleted");
  bool deleted = false;
  // The tree is written back only when Delete actually removed something.
  store_.Change(root_, [&](RegistryTree& tree) { return deleted = tree.Delete(path); });
  // The open key is closed when it or one of its ancestors went away; the comparison ignores case
  // and adds a backslash so deleting "App" does not close "Apple".
  if (deleted && open_ &&
      (SameText(currentPath_, path) ||
       UpperCase(currentPath_).starts_with(UpperCase(path) + u"\\")))
    CloseKey();
  return deleted;
}

bool TRegistry::KeyExists(StringView key) {
  const String path = Resolve(key);
  bool found = false;
  store_.Read(root_, [&](RegistryTree& tree) { found = tree.Find(path) != nullptr; });
  return found;
}

bool TRegistry::HasSubKeys() {
  TStringList names;
  GetKeyNames(names);
  return names.Count() > 0;
}

void TRegistry::GetKeyNames(TStrings& strings) {
  std::vector<String> names;
  store_.Read(root_, [&](RegistryTree& tree) {
    // With no key open currentPath_ is empty, so the root's subkeys are listed.
    if (tree.Find(currentPath_)) names = tree.SubKeyNames(currentPath_);
  });
  FillStrings(strings, names);
}

void TRegistry::GetValueNames(TStrings& strings) {
  std::vector<String> names;
  store_.Read(root_, [&](RegistryTree& tree) {
    if (RegistryKey* key = tree.Find(currentPath_)) {
      // Entries come in order of their upper-cased names, but the names keep their stored
      // spelling.
      for (const auto& [upper, value] : key->Values) names.push_back(value.Name);
    }
  });
  FillStrings(strings, names);
}

bool TRegistry::GetDataInfo(StringView name, TRegDataInfo& info) {
  bool found = false;
  store_.Read(root_, [&](RegistryTree& tree) {
    RegistryKey* key = tree.Find(currentPath_);
    const RegistryValue* value = key ? key->FindValue(name) : nullptr;
    if (!value) return;
    found = true;
    info = {value->Type, DataSize(*value)};
  });
  // A missing value resets info, so GetDataType yields rdUnknown for it.
  if (!found) info = {};
  return found;
}

bool TRegistry::ValueExists(StringView name) {
  TRegDataInfo info;
  return GetDataInfo(name, info);
}

TRegDataType TRegistry::GetDataType(StringView name) {
  TRegDataInfo info;
  GetDataInfo(name, info);
  return info.RegData;
}

int TRegistry::GetDataSize(StringView name) {
  TRegDataInfo info;
  // -1 separates a missing value from an existing empty one, whose size is 0.
  return GetDataInfo(name, info) ? info.DataSize : -1;
}

bool TRegistry::DeleteValue(StringView name) {
  RequireWritable();
  bool deleted = false;
  store_.Change(root_, [&](RegistryTree& tree) {
    RegistryKey* key = tree.Find(currentPath_);
    return deleted = key && key->DeleteValue(name);
  });
  return deleted;
}

RegistryValue TRegistry::ReadValue(StringView name, TRegDataType expected) {
  RegistryValue result;
  bool found = false;
  store_.Read(root_, [&](RegistryTree& tree) {
    RegistryKey* key = tree.Find(currentPath_);
    if (const RegistryValue* value = key ? key->FindValue(name) : nullptr) {
      result = *value;
      found = true;
    }
  });
  // A string read also accepts an expand-string value; every other mismatch, and a missing value,
  // throws.
  const bool stringLike = expected == rdString && result.Type == rdExpandString;
  if (!found || (result.Type != expected && !stringLike))
    throw ERegistryException(u"invalid data type for '" + String(name) + u"'");
  return result;
}

void TRegistry::WriteValue(RegistryValue value) {
  RequireWritable();
  // Checked before the store is touched: Text counts UTF-16 units, Binary counts bytes.
  if (value.Text.size() > kMaxValueDataSize || value.Binary.size() > kMaxValueDataSize)
    throw ERegistryException(u"the value is too large");
  ValidateValueName(value.Name);
  store_.Change(root_, [&](RegistryTree& tree) {
    // Create re-creates the open key and its ancestors when they were deleted meanwhile; returning
    // true makes Change write the file.
    tree.Create(currentPath_).SetValue(std::move(value));
    return true;
  });
}

String TRegistry::ReadString(StringView name) {
  // The size check turns a missing value into an empty result instead of the throw ReadValue would
  // raise.
  if (GetDataSize(name) < 0) return String();
  return ReadValue(name, rdString).Text;
}

void TRegistry::WriteString(StringView name, StringView value) {
  WriteValue({String(name), rdString, String(value)});
}

void TRegistry::WriteExpandString(StringView name, StringView value) {
  WriteValue({String(name), rdExpandString, String(value)});
}

int TRegistry::ReadInteger(StringView name) {
  return ReadValue(name, rdInteger).Integer;
}

void TRegistry::WriteInteger(StringView name, int value) {
  WriteValue({String(name), rdInteger, String(), value});
}

bool TRegistry::ReadBool(StringView name) {
  return ReadInteger(name) != 0;
}

void TRegistry::WriteBool(StringView name, bool value) {
  WriteInteger(name, value ? 1 : 0);
}

double TRegistry::ReadFloat(StringView name) {
  const RegistryValue value = ReadValue(name, rdBinary);
  double result = 0;
  // Only a binary value of exactly eight bytes reads as a float.
  if (value.Binary.size() != sizeof result)
    throw ERegistryException(u"invalid data type for '" + String(name) + u"'");
  std::memcpy(&result, value.Binary.data(), sizeof result);
  return result;
}

void TRegistry::WriteFloat(StringView name, double value) {
  WriteBinaryData(name, &value, sizeof value);
}

int TRegistry::ReadBinaryData(StringView name, void* buffer, int size) {
  const RegistryValue value = ReadValue(name, rdBinary);
  // A negative size copies nothing; the full size is returned so callers see truncation: a 16-byte
  // value read with size 8 copies 8 and returns 16.
  const size_t count = std::min(value.Binary.size(), static_cast<size_t>(std::max(size, 0)));
  if (count > 0) std::memcpy(buffer, value.Binary.data(), count);
  return static_cast<int>(value.Binary.size());
}

void TRegistry::WriteBinaryData(StringView name, const void* buffer, int size) {
  RegistryValue value{String(name), rdBinary};
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // A size of zero or less stores an empty binary value.
  if (size > 0) value.Binary.assign(bytes, bytes + size);
  WriteValue(std::move(value));
}

TRegistryIniFile::TRegistryIniFile(String fileName, uint32_t access, std::string storeFolder)
    : TCustomIniFile(std::move(fileName)), registry_(access, std::move(storeFolder)) {}

String TRegistryIniFile::SectionPath(StringView section) const {
  // The leading backslash makes the path start at the root whatever key is open: FileName
  // "Software\App" and section "Main" give "\Software\App\Main".
  return u"\\" + Join(FileName(), section);
}

bool TRegistryIniFile::OpenSection(StringView section, bool forWriting) {
  // Reads open read-only, so reading never creates a section; writes create it when missing.
  return forWriting ? registry_.OpenKey(SectionPath(section), true)
                    : registry_.OpenKeyReadOnly(SectionPath(section));
}

String TRegistryIniFile::ReadString(StringView section, StringView ident, StringView fallback) {
  if (!OpenSection(section, false)) return String(fallback);
  String result(fallback);
  // Integers come back as their decimal text; binary, unknown and missing values give the
  // fallback.
  switch (registry_.GetDataType(ident)) {
    case rdString:
    case rdExpandString:
      result = registry_.ReadString(ident);
      break;
    case rdInteger:
      result = IntToStr(registry_.ReadInteger(ident));
      break;
    default:
      break;
  }
  registry_.CloseKey();
  return result;
}

void TRegistryIniFile::WriteString(StringView section, StringView ident, StringView value) {
  if (!OpenSection(section, true)) throw ERegistryException(u"cannot create the key");
  registry_.WriteString(ident, value);
  registry_.CloseKey();
}

int TRegistryIniFile::ReadInteger(StringView section, StringView ident, int fallback) {
  if (OpenSection(section, false) && registry_.GetDataType(ident) == rdInteger) {
    const int value = registry_.ReadInteger(ident);
    registry_.CloseKey();
    return value;
  }
  // CloseKey only resets fields, so calling it when the section did not open does nothing harmful.
  registry_.CloseKey();
  return TCustomIniFile::ReadInteger(section, ident, fallback);
}

void TRegistryIniFile::WriteInteger(StringView section, StringView ident, int value) {
  // The string-valued adapter leaves integers to TCustomIniFile::WriteInteger instead of storing a
  // typed integer.
  if (integersAsText_) return TCustomIniFile::WriteInteger(section, ident, value);
  if (!OpenSection(section, true)) throw ERegistryException(u"cannot create the key");
  registry_.WriteInteger(ident, value);
  registry_.CloseKey();
}

void TRegistryIniFile::ReadSection(StringView section, TStrings& strings) {
  strings.Clear();
  if (!OpenSection(section, false)) return;
  registry_.GetValueNames(strings);
  registry_.CloseKey();
}

void TRegistryIniFile::ReadSections(TStrings& strings) {
  strings.Clear();
  // Sections are the direct subkeys of the FileName key itself.
  if (!registry_.OpenKeyReadOnly(u"\\" + FileName())) return;
  registry_.GetKeyNames(strings);
  registry_.CloseKey();
}

void TRegistryIniFile::ReadSectionValues(StringView section, TStrings& strings) {
  TStringList names;
  ReadSection(section, names);
  strings.BeginUpdate();
  strings.Clear();
  for (int i = 0; i < names.Count(); ++i)
    strings.Add(names.Strings(i) + u"=" + ReadString(section, names.Strings(i), u""));
  strings.EndUpdate();
}

void TRegistryIniFile::EraseSection(StringView section) {
  registry_.DeleteKey(SectionPath(section));
}

void TRegistryIniFile::DeleteKey(StringView section, StringView ident) {
  // Opening for writing creates the section when it is missing, before the value is deleted.
  if (!OpenSection(section, true)) return;
  registry_.DeleteValue(ident);
  registry_.CloseKey();
}

bool TRegistryIniFile::SectionExists(StringView section) {
  return registry_.KeyExists(SectionPath(section));
}

bool TRegistryIniFile::ValueExists(StringView section, StringView ident) {
  if (!OpenSection(section, false)) return false;
  const bool exists = registry_.ValueExists(ident);
  registry_.CloseKey();
  return exists;
}

}  // namespace vcl
