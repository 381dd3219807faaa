/*
 * Keeps each registry root as a text file "<root>.reg" in one folder: a header line, then a "K"
 * line per key followed by "V" lines for its values, with control bytes and '%' escaped as %XX.
 * RegistryTree holds keys in a map keyed by the upper-cased normalized path, so lookups ignore
 * case and a key's descendants sort right after it. Each RegistryStore Read or Change takes a
 * flock on "<root>.lock", parses the file afresh, runs the work and, for a change that reports a
 * modification, writes the whole tree back. A RegistryBatch holds the exclusive lock and one
 * parsed tree while it lives; transactions on the same thread and root use that tree instead, and
 * Commit writes it once when changed. A file that fails to parse reads as empty and is renamed
 * aside before a write replaces it.
 */
#include "platform/os/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/os/atomic_file.h"
#include "platform/os/standard_folders.h"
#include "platform/os/unique_fd.h"

namespace vcl {
namespace {

constexpr std::string_view kHeader = "ZKT-REGISTRY 1";
constexpr char kHexDigits[] = "0123456789ABCDEF";

[[noreturn]] void Corrupt(size_t line, const char* what) {
  throw ERegistryException(u"corrupt registry file, line " + IntToStr(static_cast<int64_t>(line)) +
                           u": " + AsciiToString(what));
}

bool IsControl(char16_t c) {
  return c < 0x20 || c == 0x7F;
}

// Works on the UTF-8 bytes: control bytes and '%' become %XX in upper-case hex so tabs and
// newlines cannot split fields; a tab gives "%09", '%' gives "%25", and bytes of 0x80 and above
// pass through.
std::string Encode(StringView text) {
  std::string out;
  for (const char byte : StringToUtf8(text)) {
    const auto c = static_cast<unsigned char>(byte);
    if (c < 0x20 || c == 0x7F || c == '%') {
      out += '%';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 15];
    } else {
      out += byte;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view field, String& text) {
  std::string bytes;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '%') {
      bytes += field[i];
      continue;
    }
    // An escape needs two characters after '%': in "a%4" the '%' sits at 1 and 1 + 2 reaches the
    // size 3, so it is rejected.
    if (i + 2 >= field.size()) return false;
    const int high = HexDigit(field[i + 1]), low = HexDigit(field[i + 2]);
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  text = Utf8ToString(bytes);
  return true;
}

// Empty fields are kept, so "a\t\tb" gives "a", "", "b"; a line without a tab gives one field.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool ParseValue(const std::vector<std::string_view>& fields, RegistryValue& value) {
  // A value line has exactly four fields: "V", the escaped name, a one-letter type and the data.
  if (fields.size() != 4 || fields[2].size() != 1) return false;
  if (!Decode(fields[1], value.Name)) return false;
  // This throws rather than returning false; ReadTree catches it like any other corruption.
  ValidateValueName(value.Name);
  const std::string_view data = fields[3];
  switch (fields[2][0]) {
    case 'S':
    case 'E':
      value.Type = fields[2][0] == 'S' ? rdString : rdExpandString;
      // The encoded field is bounded before decoding and the decoded text after it.
      return data.size() <= 4 * kMaxValueDataSize && Decode(data, value.Text) &&
             value.Text.size() <= kMaxValueDataSize;
    case 'I': {
      int64_t number = 0;
      // Parsed as 64-bit so that 4294967296 is rejected rather than wrapped; "12x" fails because
      // the parse must reach the field's end.
      const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), number);
      if (error != std::errc() || end != data.data() + data.size() || data.empty() ||
          number < INT32_MIN || number > INT32_MAX)
        return false;
      value.Type = rdInteger;
      value.Integer = static_cast<int32_t>(number);
      return true;
    }
    case 'B':
      // Two hex digits per byte: "0AFF" gives the bytes 0x0A and 0xFF; an odd count is rejected.
      if (data.size() % 2 != 0 || data.size() / 2 > kMaxValueDataSize) return false;
      value.Type = rdBinary;
      for (size_t i = 0; i < data.size(); i += 2) {
        const int high = HexDigit(data[i]), low = HexDigit(data[i + 1]);
        if (high < 0 || low < 0) return false;
        value.Binary.push_back(static_cast<uint8_t>(high * 16 + low));
      }
      return true;
    default:
      return false;
  }
}

std::string SerializeValue(const RegistryValue& value) {
  std::string line = "V\t" + Encode(value.Name) + "\t";
  switch (value.Type) {
    case rdExpandString:
      return line + "E\t" + Encode(value.Text);
    case rdInteger:
      return line + "I\t" + std::to_string(value.Integer);
    case rdBinary:
      line += "B\t";
      for (uint8_t byte : value.Binary) {
        line += kHexDigits[byte >> 4];
        line += kHexDigits[byte & 15];
      }
      return line;
    case rdString:
    case rdUnknown:
      break;
  }
  // rdUnknown is written with the 'S' tag, so it reads back as rdString.
  return line + "S\t" + Encode(value.Text);
}

String LastComponent(const String& path) {
  const size_t slash = path.rfind(u'\\');
  return slash == String::npos ? path : path.substr(slash + 1);
}

}  // namespace

RegistryValue* RegistryKey::FindValue(StringView name) {
  const auto found = Values.find(UpperCase(name));
  return found == Values.end() ? nullptr : &found->second;
}

RegistryValue& RegistryKey::SetValue(RegistryValue value) {
  ValidateValueName(value.Name);
  String upper = UpperCase(value.Name);
  const bool existed = Values.count(upper) > 0;
  RegistryValue& slot = Values[std::move(upper)];
  // A value keeps the spelling of its name from when it was created.
  if (existed) value.Name = slot.Name;
  slot = std::move(value);
  return slot;
}

// Splits on backslashes, drops empty parts and rejects ".", "..", control characters and '/', so
// "\A\\B\" becomes "A\B" and "" stays the root.
String NormalizeKeyPath(StringView path) {
  String normalized;
  size_t depth = 0;
  size_t start = 0;
  // The <= lets the part after the last backslash be checked too.
  while (start <= path.size()) {
    size_t end = path.find(u'\\', start);
    if (end == StringView::npos) end = path.size();
    const StringView part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    if (part == u"." || part == u"..")
      throw ERegistryException(u"the key name '" + String(path) + u"' leaves its parent");
    for (char16_t c : part) {
      if (IsControl(c) || c == u'/')
        throw ERegistryException(u"the key name '" + String(path) +
                                 u"' holds a forbidden character");
    }
    // Both the length of each part and the number of parts are limited.
    if (part.size() > kMaxKeyNameLength || ++depth > kMaxKeyDepth)
      throw ERegistryException(u"the key name is too long");
    if (!normalized.empty()) normalized += u'\\';
    normalized += part;
  }
  return normalized;
}

void ValidateValueName(StringView name) {
  if (name.size() > kMaxValueNameLength) throw ERegistryException(u"the value name is too long");
  for (char16_t c : name) {
    if (IsControl(c)) throw ERegistryException(u"the value name holds a control character");
  }
}

RegistryTree RegistryTree::Parse(std::string_view text) {
  RegistryTree tree;
  // The root key "" exists in every tree, so a missing or empty file gives a tree holding only the
  // root.
  tree.Create(u"");
  if (text.empty()) return tree;
  RegistryKey* current = nullptr;
  size_t number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // The first line must match the header exactly, or the whole file is refused.
    if (number == 1) {
      if (line != kHeader) Corrupt(number, "not a registry file");
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = SplitTabs(line);
    // Create also makes the ancestors, and a repeated "K" line reuses the existing key; the root's
    // line "K\t" has an empty second field, which decodes to "".
    if (fields[0] == "K" && fields.size() == 2) {
      String path;
      if (!Decode(fields[1], path)) Corrupt(number, "bad escape");
      current = &tree.Create(path);
    } else if (fields[0] == "V") {
      RegistryValue value;
      if (!current) Corrupt(number, "a value outside any key");
      if (!ParseValue(fields, value)) Corrupt(number, "bad value");
      // A value belongs to the most recent "K" line; a repeated name replaces the earlier value
      // but keeps the first spelling.
      current->SetValue(std::move(value));
    } else {
      Corrupt(number, "unknown record");
    }
  }
  return tree;
}

std::string RegistryTree::Serialize() const {
  std::string text(kHeader);
  text += '\n';
  // Map order puts the root first and each parent before its children, since a prefix sorts before
  // its extensions.
  for (const auto& [upper, key] : keys_) {
    text += "K\t" + Encode(key.Path) + "\n";
    for (const auto& [name, value] : key.Values) text += SerializeValue(value) + "\n";
  }
  return text;
}

RegistryKey* RegistryTree::Find(StringView path) {
  const auto found = keys_.find(UpperCase(NormalizeKeyPath(path)));
  return found == keys_.end() ? nullptr : &found->second;
}

RegistryKey& RegistryTree::Create(StringView path) {
  const String normalized = NormalizeKeyPath(path);
  // The root entry is ensured first, so an empty path returns the root.
  RegistryKey* key = &keys_.try_emplace(String(), RegistryKey{}).first->second;
  // Each backslash marks a prefix to create: "A\B\C" ensures "A", "A\B", then "A\B\C"; try_emplace
  // keeps an existing key and its stored spelling, and the last step uses end == npos to take the
  // whole path.
  for (size_t end = normalized.find(u'\\'); !normalized.empty();
       end = normalized.find(u'\\', end + 1)) {
    const String prefix = normalized.substr(0, end);
    key = &keys_.try_emplace(UpperCase(prefix), RegistryKey{prefix, {}}).first->second;
    if (end == String::npos) break;
  }
  return *key;
}

bool RegistryTree::Delete(StringView path) {
  const String upper = UpperCase(NormalizeKeyPath(path));
  // The root cannot be deleted; a missing key returns false.
  if (upper.empty() || keys_.erase(upper) == 0) return false;
  const String prefix = upper + u"\\";
  auto it = keys_.lower_bound(prefix);
  // Descendants share the prefix with its trailing backslash and sort contiguously from
  // lower_bound; the backslash keeps "AB" safe when "A" is deleted.
  while (it != keys_.end() && it->first.compare(0, prefix.size(), prefix) == 0)
    it = keys_.erase(it);
  return true;
}

std::vector<String> RegistryTree::SubKeyNames(StringView path) const {
  const String upper = UpperCase(NormalizeKeyPath(path));
  const String prefix = upper.empty() ? String() : upper + u"\\";
  std::vector<String> names;
  for (auto it = keys_.lower_bound(prefix);
       it != keys_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    const StringView rest = StringView(it->first).substr(prefix.size());
    // Only direct children count: the rest must be non-empty, which skips the key itself, and hold
    // no backslash; for the root the prefix is empty, so every key is scanned.
    if (!rest.empty() && rest.find(u'\\') == StringView::npos)
      names.push_back(LastComponent(it->second.Path));
  }
  return names;
}

// Gives the file base name for each supported root; any other handle throws.
std::string RootFileName(HKEY root) {
  switch (root) {
    case HKEY_CLASSES_ROOT:
      return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER:
      return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE:
      return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS:
      return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG:
      return "HKEY_CURRENT_CONFIG";
    default:
      break;
  }
  throw ERegistryException(u"the registry root " + IntToHex(root, 8) + u" is not available");
}

std::string RegistryStore::DefaultFolder() {
  return ProjectConfigFolder() + "/registry";
}

RegistryStore::RegistryStore(std::string folder) : folder_(std::move(folder)) {}

void RegistryStore::Read(HKEY root, const std::function<void(RegistryTree&)>& work) const {
  Transaction(root, false, [&](RegistryTree& tree) {
    work(tree);
    // Returning false means a read never writes the file, even though the tree it gets can be
    // changed.
    return false;
  });
}

void RegistryStore::Change(HKEY root, const std::function<bool(RegistryTree&)>& work) const {
  Transaction(root, true, work);
}

namespace {

// The innermost open batch on this thread; outer batches are linked through outer_, so batches
// must end in reverse order of creation on the thread that made them.
thread_local RegistryBatch* activeBatch = nullptr;

UniqueFd LockRoot(const std::string& folder, const std::string& base, bool exclusive) {
  ForceDirectories(folder);
  // Locking a separate file keeps one lock across rewrites of the ".reg" file; the lock is held
  // until this descriptor closes.
  UniqueFd lock(open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock.Valid())
    throw ERegistryException(u"cannot open the registry lock " + Utf8ToString(base));
  // flock is retried only when a signal interrupts it.
  while (flock(lock.Get(), exclusive ? LOCK_EX : LOCK_SH) != 0) {
    if (errno != EINTR) throw ERegistryException(u"cannot lock the registry");
  }
  return lock;
}

// A damaged file reads as an empty tree, said once per file and process; `damaged` tells the
// caller, which keeps the file aside before a change replaces it (KeepDamagedAside).
RegistryTree ReadTree(const std::string& base, bool& damaged) {
  const std::string file = base + ".reg";
  // When ReadWholeFile yields nothing, an empty view is parsed, which gives the root-only tree
  // without marking it damaged.
  const auto bytes = ReadWholeFile(file);
  damaged = false;
  try {
    return RegistryTree::Parse(
        bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())
              : std::string_view());
  } catch (const ERegistryException& error) {
    static std::mutex mutex;
    // The report set is shared across threads, hence the mutex; each file is reported once per
    // process.
    static std::set<std::string> told;
    {
      const std::lock_guard<std::mutex> guard(mutex);
      if (told.insert(file).second)
        ReportSettingsProblem(file + ": " + StringToUtf8(error.Message()) +
                              "; the settings in it are not used");
    }
    damaged = true;
    RegistryTree tree;
    tree.Create(u"");
    return tree;
  }
}

// Keeps a damaged file beside as "<root>.reg.damaged", so nothing that was in it is lost.
void KeepDamagedAside(const std::string& base) {
  const std::string file = base + ".reg";
  if (rename(file.c_str(), (file + ".damaged").c_str()) != 0)
    throw ERegistryException(u"cannot put the damaged registry file aside: " + Utf8ToString(file));
  ReportSettingsProblem(file + ": kept as " + file + ".damaged");
}

void WriteTree(const std::string& base, const RegistryTree& tree) {
  const std::string text = tree.Serialize();
  WriteFileAtomically(base + ".reg",
                      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0600);
}

}  // namespace

void RegistryStore::Transaction(HKEY root, bool exclusive,
                                const std::function<bool(RegistryTree&)>& work) const {
  // Transactions on this thread for the same root, inside a batch, run on the batch's tree with no
  // lock or file access; only a change that reports a modification marks it dirty.
  const std::string base = folder_ + "/" + RootFileName(root);
  for (RegistryBatch* batch = activeBatch; batch != nullptr; batch = batch->outer_) {
    if (batch->base_ != base) continue;
    if (work(batch->tree_) && exclusive) batch->dirty_ = true;
    return;
  }
  const UniqueFd lock = LockRoot(folder_, base, exclusive);
  bool damaged = false;
  RegistryTree tree = ReadTree(base, damaged);
  // Reads, and changes that report nothing changed, return here without writing; the lock is
  // released as `lock` leaves scope.
  if (!work(tree) || !exclusive) return;
  // A damaged file is renamed aside before the write would replace it.
  if (damaged) KeepDamagedAside(base);
  WriteTree(base, tree);
}

RegistryBatch::RegistryBatch(const RegistryStore& store, HKEY root)
    : folder_(store.folder_), base_(store.folder_ + "/" + RootFileName(root)), root_(root) {
  // The exclusive lock is taken before reading, so the tree cannot change underneath the batch
  // before Commit.
  UniqueFd lock = LockRoot(folder_, base_, true);
  tree_ = ReadTree(base_, damaged_);
  // The raw descriptor is taken only after the read succeeded; if anything before throws, the
  // UniqueFd still owns and closes the lock.
  lock_ = lock.Release();
  outer_ = activeBatch;
  activeBatch = this;
  active_ = true;
}

RegistryBatch::~RegistryBatch() {
  // A batch destroyed without Commit drops its changes and only releases the lock.
  if (active_) {
    activeBatch = outer_;
    close(lock_);
  }
}

void RegistryBatch::Commit() {
  if (!active_) return;
  active_ = false;
  activeBatch = outer_;
  // Owning the descriptor here closes the lock on every return, including a throwing write; a
  // second Commit returns at the active_ check.
  const UniqueFd lock(lock_);
  if (!dirty_) return;
  if (damaged_) KeepDamagedAside(base_);
  WriteTree(base_, tree_);
}

}  // namespace vcl
