#pragma once
// The registry interface over the file store. TRegistry opens one key at a time below its
// root; TRegistryIniFile presents a key as a profile file (sections are subkeys, identifiers
// are values) with typed values; TRegIniFile does the same with every value stored as text.
// The local machine root is kept per user like the others: there is no machine-wide store.

#include <memory>

#include "platform/base/strings.h"
#include "platform/os/date_time.h"
#include "platform/os/ini_files.h"
#include "platform/os/registry_store.h"

namespace vcl {

constexpr uint32_t KEY_READ = 0x20019;
constexpr uint32_t KEY_WRITE = 0x20006;
constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

struct TRegDataInfo {
  TRegDataType RegData = rdUnknown;
  int DataSize = 0;
};

class TRegistry {
 public:
  explicit TRegistry(uint32_t access = KEY_ALL_ACCESS,
                     std::string storeFolder = RegistryStore::DefaultFolder());
  virtual ~TRegistry() = default;

  HKEY RootKey() const { return root_; }
  // Raises ERegistryException for a root the store does not keep (dynamic data and others).
  void SetRootKey(HKEY root);
  uint32_t Access() const { return access_; }
  void SetAccess(uint32_t access) { access_ = access; }
  // Changes are written at once whatever this says; kept for callers that set it.
  bool LazyWrite() const { return lazyWrite_; }
  void SetLazyWrite(bool value) { lazyWrite_ = value; }

  // A path starting with '\' is taken from the root, others from the current key.
  bool OpenKey(StringView key, bool canCreate);
  bool OpenKeyReadOnly(StringView key);
  void CloseKey();
  bool HasCurrentKey() const { return open_; }
  const String& CurrentPath() const { return currentPath_; }
  bool CreateKey(StringView key);
  // Removes the key with all its subkeys.
  bool DeleteKey(StringView key);
  bool KeyExists(StringView key);
  bool HasSubKeys();
  void GetKeyNames(TStrings& strings);

  bool ValueExists(StringView name);
  bool DeleteValue(StringView name);
  void GetValueNames(TStrings& strings);
  bool GetDataInfo(StringView name, TRegDataInfo& info);
  TRegDataType GetDataType(StringView name);
  // -1 when the value does not exist.
  int GetDataSize(StringView name);

  // A missing value reads as empty; a value of another type raises ERegistryException.
  String ReadString(StringView name);
  void WriteString(StringView name, StringView value);
  void WriteExpandString(StringView name, StringView value);
  // A missing value or one of another type raises ERegistryException.
  int ReadInteger(StringView name);
  void WriteInteger(StringView name, int value);
  bool ReadBool(StringView name);
  void WriteBool(StringView name, bool value);
  // Floats and date-times are 8-byte binary values.
  double ReadFloat(StringView name);
  void WriteFloat(StringView name, double value);
  TDateTime ReadDateTime(StringView name) { return ReadFloat(name); }
  void WriteDateTime(StringView name, TDateTime value) { WriteFloat(name, value); }
  // Copies at most `size` bytes and returns the value's size; raises for other types.
  int ReadBinaryData(StringView name, void* buffer, int size);
  void WriteBinaryData(StringView name, const void* buffer, int size);

 private:
  String Resolve(StringView key) const;
  void RequireWritable() const;
  RegistryValue ReadValue(StringView name, TRegDataType expected);
  void WriteValue(RegistryValue value);

  RegistryStore store_;
  HKEY root_ = HKEY_CURRENT_USER;
  uint32_t access_;
  bool lazyWrite_ = true;
  bool open_ = false;
  bool readOnly_ = false;
  String currentPath_;
};

class TRegistryIniFile : public TCustomIniFile {
 public:
  // `fileName` is the key path the sections live under, from the root.
  explicit TRegistryIniFile(String fileName, uint32_t access = KEY_ALL_ACCESS,
                            std::string storeFolder = RegistryStore::DefaultFolder());
  TRegistry& RegIniFile() { return registry_; }

  String ReadString(StringView section, StringView ident, StringView fallback) override;
  void WriteString(StringView section, StringView ident, StringView value) override;
  int ReadInteger(StringView section, StringView ident, int fallback) override;
  void WriteInteger(StringView section, StringView ident, int value) override;
  void ReadSection(StringView section, TStrings& strings) override;
  void ReadSections(TStrings& strings) override;
  void ReadSectionValues(StringView section, TStrings& strings) override;
  void EraseSection(StringView section) override;
  void DeleteKey(StringView section, StringView ident) override;
  void UpdateFile() override {}
  bool SectionExists(StringView section) override;
  bool ValueExists(StringView section, StringView ident) override;

 protected:
  // Integers written as text, for the string-valued adapter.
  bool integersAsText_ = false;

 private:
  String SectionPath(StringView section) const;
  bool OpenSection(StringView section, bool forWriting);

  TRegistry registry_;
};

// The string-valued adapter: every value, integers too, is stored as text.
class TRegIniFile : public TRegistryIniFile {
 public:
  explicit TRegIniFile(String fileName, uint32_t access = KEY_ALL_ACCESS,
                       std::string storeFolder = RegistryStore::DefaultFolder())
      : TRegistryIniFile(std::move(fileName), access, std::move(storeFolder)) {
    integersAsText_ = true;
  }
};

}  // namespace vcl
