#pragma once
// The registry kept as files: one text file per root under a store folder
// ($XDG_CONFIG_HOME/zkt-tools/registry by default). Every access runs as a transaction that
// holds an flock on the root's lock file (shared to read, exclusive to change) and replaces
// the file atomically after a change, so processes never see or make half a change.
//
// File format (UTF-8, one record a line, fields separated by tabs, and in every field '%',
// tab, CR, LF and other control characters written as %XX):
//   ZKT-REGISTRY 1
//   K <key path>                           a key; the values below belong to it
//   V <name> S|E <text>                    string or expandable string
//   V <name> I <decimal 32-bit integer>
//   V <name> B <hexadecimal bytes>
// Keys compare without regard to case; a key's parents always exist.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(ERegistryException, Exception);

using HKEY = uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
constexpr HKEY HKEY_USERS = 0x80000003;
constexpr HKEY HKEY_PERFORMANCE_DATA = 0x80000004;
constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005;
constexpr HKEY HKEY_DYN_DATA = 0x80000006;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// Limits on what the store keeps; longer names and data are refused.
constexpr size_t kMaxKeyNameLength = 255;
constexpr size_t kMaxKeyDepth = 64;
constexpr size_t kMaxValueNameLength = 16383;
constexpr size_t kMaxValueDataSize = 1 << 20;

struct RegistryValue {
  String Name;
  TRegDataType Type = rdUnknown;
  String Text;                  // rdString, rdExpandString
  int32_t Integer = 0;          // rdInteger
  std::vector<uint8_t> Binary;  // rdBinary
};

struct RegistryKey {
  String Path;                             // as first spelled
  std::map<String, RegistryValue> Values;  // by upper-cased name

  RegistryValue* FindValue(StringView name);
  RegistryValue& SetValue(RegistryValue value);
  bool DeleteValue(StringView name) { return Values.erase(UpperCase(name)) > 0; }
};

class RegistryTree {
 public:
  // Raises ERegistryException naming the line for a malformed file.
  static RegistryTree Parse(std::string_view text);
  std::string Serialize() const;

  RegistryKey* Find(StringView path);
  // Creates the key and its missing parents.
  RegistryKey& Create(StringView path);
  // Removes the key with its subtree; false when it did not exist. The root cannot go.
  bool Delete(StringView path);
  std::vector<String> SubKeyNames(StringView path) const;

 private:
  std::map<String, RegistryKey> keys_;  // by upper-cased path; "" is the root
};

// Splits a key path at '\' into validated components (empty components dropped) and joins
// them again; raises ERegistryException for "." or "..", '/', control characters, or names
// and depths beyond the limits.
String NormalizeKeyPath(StringView path);
// Raises ERegistryException for control characters or over-long names.
void ValidateValueName(StringView name);

// The file name part for a root; raises ERegistryException for the dynamic-data and
// performance-data roots and for unknown values.
std::string RootFileName(HKEY root);

class RegistryStore {
 public:
  // The default folder follows $XDG_CONFIG_HOME at the time of the call.
  static std::string DefaultFolder();
  explicit RegistryStore(std::string folder = DefaultFolder());

  // Runs `work` on the root's tree under a shared lock.
  void Read(HKEY root, const std::function<void(RegistryTree&)>& work) const;
  // Runs `work` under an exclusive lock and writes the tree when it returns true.
  void Change(HKEY root, const std::function<bool(RegistryTree&)>& work) const;

 private:
  friend class RegistryBatch;
  void Transaction(HKEY root, bool exclusive, const std::function<bool(RegistryTree&)>& work) const;
  std::string folder_;
};

// Many changes as one transaction: from construction to Commit the root's exclusive lock is
// held and its tree read once; every transaction this thread runs on the same folder and root
// works on that tree, and Commit writes it once (when anything changed). Without Commit the
// changes are dropped. Batches of one thread do not nest on the same root.
class RegistryBatch {
 public:
  RegistryBatch(const RegistryStore& store, HKEY root);
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;
  // Raises as a transaction's write would; the batch ends either way.
  void Commit();

 private:
  friend class RegistryStore;
  std::string folder_;
  std::string base_;
  HKEY root_;
  int lock_ = -1;
  RegistryTree tree_;
  bool dirty_ = false;
  bool damaged_ = false;
  RegistryBatch* outer_ = nullptr;
  bool active_ = false;
};

}  // namespace vcl
