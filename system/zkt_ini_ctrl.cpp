/*
 * Routes named values through one of four back ends, picked by effective_target_: a per-call ini
 * file, the registry, an in-memory ini file or an XML document. Every read and write composes its
 * section with GetSectionName and reaches the store through WithStore, which builds the store per
 * call or reuses a held or batched one. ReadRaw and WriteRaw carry escaped, possibly scrambled
 * text, and the typed methods convert their values to and from that text. Load builds the held
 * in-memory file or XML document and Save writes it back. Loaded records how a load failed so that
 * Save will not overwrite an unread file unseen. BeginUpdate and EndUpdate nest, and only the
 * outermost pair buffers and flushes ini file and registry changes.
 */
#include "system/zkt_ini_ctrl.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/zkt_application.h"
#include "core/zkt_ini_store_access.h"
#include "platform/base/color_names.h"
#include "platform/base/encoding.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/os/standard_folders.h"
#include "system/zkt_ini_values.h"
#include "system/zkt_stored_text.h"
#include "system/zkt_xml_ini_file.h"

namespace zkt {

using vcl::String;
using vcl::TCustomIniFile;

VCL_IMPLEMENT_CLASS(TZKTIniCtrl, TZKTCustomComponent)

VCL_PUBLISH(TZKTIniCtrl, p) {
  p.Bool(u"AlphaCounter", &TZKTIniCtrl::AlphaCounter, &TZKTIniCtrl::SetAlphaCounter).Default(false);
  p.Bool(u"Common", &TZKTIniCtrl::Common, &TZKTIniCtrl::SetCommon).Default(true);
  p.Str(u"IniFile", &TZKTIniCtrl::IniFile, &TZKTIniCtrl::SetIniFile);
  p.Bool(u"MemIniUtf8", &TZKTIniCtrl::MemIniUtf8, &TZKTIniCtrl::SetMemIniUtf8).Default(false);
  p.Enum(u"IniPrefix", &TZKTIniCtrl::IniPrefix, &TZKTIniCtrl::SetIniPrefix).Default(ppWindows);
  p.Int(u"MaxEntries", &TZKTIniCtrl::MaxEntries, &TZKTIniCtrl::SetMaxEntries).Default(16);
  p.Bool(u"NetUser", &TZKTIniCtrl::NetUser, &TZKTIniCtrl::SetNetUser).Default(false);
  p.Str(u"User", &TZKTIniCtrl::User, &TZKTIniCtrl::SetUser);
  p.Str(u"RegPath", &TZKTIniCtrl::RegPath, &TZKTIniCtrl::SetRegPath);
  p.Enum(u"RegRoot", &TZKTIniCtrl::RegRoot, &TZKTIniCtrl::SetRegRoot).Default(rpCurrentUser);
  p.Str(u"XmlFile", &TZKTIniCtrl::XmlFile, &TZKTIniCtrl::SetXmlFile);
  p.Enum(u"Target", &TZKTIniCtrl::Target, &TZKTIniCtrl::SetTarget).Default(itAuto);
  p.Int(u"EncKey", &TZKTIniCtrl::EncKey, &TZKTIniCtrl::SetEncKey).Default(kDefaultEncKey);
  p.Bool(u"Encoded", &TZKTIniCtrl::Encoded, &TZKTIniCtrl::SetEncoded).Default(false);
  p.Enum(u"CryptMode", &TZKTIniCtrl::CryptMode, &TZKTIniCtrl::SetCryptMode).Default(icmKey);
  p.Event(u"OnEncodeString", &TZKTIniCtrl::OnEncodeString);
  p.Event(u"OnDecodeString", &TZKTIniCtrl::OnDecodeString);
  p.Event(u"OnGetXmlRootName", &TZKTIniCtrl::OnGetXmlRootName);
}

namespace {

// Alphabetic counters run from A to Z, so an alphabetic list holds at most this many entries.
constexpr int kAlphaCounterLimit = 26;
constexpr char16_t kXmlTrue[] = u"true";
constexpr char16_t kXmlFalse[] = u"false";

// A name made only of spaces counts as blank, the same as an empty one.
bool IsBlank(const String& text) {
  return vcl::Trim(text).empty();
}

// The name with `extension` when its own extension is blank.
String WithDefaultExtension(const String& name, const char* extension) {
  // An empty name stays empty so the name getters fall back to the executable's name. Otherwise
  // "conf" becomes "conf.ini", "conf." becomes "conf.ini" (its extension is "."), and "conf.cfg"
  // is kept as it is.
  if (name.empty()) return name;
  const std::filesystem::path path(vcl::StringToUtf8(name));
  if (!path.extension().empty() && path.extension() != ".") return name;
  String result = name;
  if (!result.empty() && result.back() == u'.') result.pop_back();
  return result + vcl::AsciiToString(extension);
}

// The extension replaces any existing one: "/opt/tool" and "/opt/tool.bin" both give
// "/opt/tool.ini".
String ExecutableWithExtension(const char* extension) {
  std::filesystem::path path(vcl::ExecutablePath());
  path.replace_extension(extension);
  return vcl::Utf8ToString(path.string());
}

// Only registry values are kept exactly as written. Every other store holds escaped text. Callers
// pass effective_target_, which SetTarget never leaves at itAuto.
bool IsTextStore(TZKTIniTarget target) {
  return target != itRegistry;
}

// Tells whether the part after a list prefix is one of its counters. In alphabetic mode only one
// letter from A to Z qualifies. In numeric mode "0" and "12" qualify, but "012" (leading zero),
// "1000" (four digits) and "" do not.
bool IsCounter(const String& tail, bool alpha) {
  if (alpha) return tail.size() == 1 && tail[0] >= u'A' && tail[0] <= u'Z';
  if (tail.empty() || tail.size() > 3 || (tail.size() > 1 && tail[0] == u'0')) return false;
  for (char16_t c : tail)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Checks a number read for a property before it is set. For a set, every bit must belong to a
// member below 64. For example, members 0 and 2 allow 5 but not 6.
bool OrdinalInRange(const vcl::TPropInfo& info, int64_t value) {
  switch (info.Kind) {
    case vcl::TPropKind::Integer:
      return value >= info.Min && value <= info.Max;
    case vcl::TPropKind::Boolean:
      return value == 0 || value == 1;
    case vcl::TPropKind::Enumeration:
      // An enumeration value is valid only when the type has a name for it.
      return info.Enum != nullptr && info.Enum->NameOf(value) != nullptr;
    case vcl::TPropKind::Set: {
      if (info.Enum == nullptr || value < 0) return false;
      uint64_t allowed = 0;
      for (const auto& member : info.Enum->Members())
        if (member.Value >= 0 && member.Value < 64) allowed |= uint64_t{1} << member.Value;
      return (static_cast<uint64_t>(value) & ~allowed) == 0;
    }
    case vcl::TPropKind::Color:
      // The range takes both the signed and the unsigned reading of a 32-bit colour. ReadObject
      // passes only the unsigned one.
      return value >= INT32_MIN && value <= UINT32_MAX;
    default:
      return false;
  }
}

bool IsOrdinal(vcl::TPropKind kind) {
  return kind == vcl::TPropKind::Integer || kind == vcl::TPropKind::Boolean ||
         kind == vcl::TPropKind::Enumeration || kind == vcl::TPropKind::Set ||
         kind == vcl::TPropKind::Color;
}

// Properties of any other kind, and ordinal, float or string properties without a setter, are
// skipped by both WriteObjectProperties and ReadObject.
bool HasSetter(const vcl::TPropInfo& info) {
  if (IsOrdinal(info.Kind)) return static_cast<bool>(info.SetOrdinal);
  if (info.Kind == vcl::TPropKind::Float) return static_cast<bool>(info.SetFloat);
  if (info.Kind == vcl::TPropKind::String) return static_cast<bool>(info.SetString);
  return false;
}

}  // namespace

TZKTIniCtrl::TZKTIniCtrl(TComponent* owner) : TZKTCustomComponent(owner) {
  // The owner announced the insertion while this was no ini control yet; components that take
  // the ini control of their form learn of it now.
  if (owner == nullptr) return;
  // Every component on the owner that accepts a link is told, not only the first one.
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (auto* target = dynamic_cast<IZKTIniLinkTarget*>(owner->Components(i)))
      target->IniCtrlInserted(*this);
}

TZKTIniCtrl::~TZKTIniCtrl() = default;

// Tries the password entry of the real user id first, then LOGNAME, then USER. If none of these
// gives a name, it uses the numeric id as text. An entry too large for the 4096-byte buffer makes
// getpwuid_r return nonzero, so the environment is used instead.
String TZKTIniCtrl::LoginName() {
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
    return vcl::Utf8ToString(found->pw_name);
  for (const char* variable : {"LOGNAME", "USER"})
    if (const char* value = std::getenv(variable); value && *value) return vcl::Utf8ToString(value);
  return vcl::IntToStr(getuid());
}

// ---- Properties ----

void TZKTIniCtrl::SetAlphaCounter(bool value) {
  alpha_counter_ = value;
  // Clamps the current maximum so every counter stays within A..Z. For example, 30 becomes 26.
  if (value && max_entries_ > kAlphaCounterLimit) max_entries_ = kAlphaCounterLimit;
}

void TZKTIniCtrl::SetMaxEntries(uint8_t value) {
  // A value too large for alphabetic counters is dropped, and the previous maximum stays.
  if (alpha_counter_ && value > kAlphaCounterLimit) return;
  max_entries_ = value;
}

void TZKTIniCtrl::SetNetUser(bool value) {
  net_user_ = value;
  // Turning NetUser on overwrites User with the login name. Turning it off leaves User as it was.
  if (value) user_ = LoginName();
}

void TZKTIniCtrl::SetIniFile(const String& value) {
  ini_file_ = WithDefaultExtension(value, ".ini");
  // Renaming the held in-memory file makes the next Save write to the new name.
  if (mem_ini_) mem_ini_->Rename(GetIniName(), false);
}

void TZKTIniCtrl::SetXmlFile(const String& value) {
  xml_file_ = WithDefaultExtension(value, ".xml");
}

void TZKTIniCtrl::SetMemIniUtf8(bool value) {
  mem_ini_utf8_ = value;
  // Load replaces the in-memory file with a fresh one read from disk, so changes not yet saved are
  // lost. During form loading, Loaded reads the file once instead.
  if (effective_target_ == itMemIniFile && !ComponentState().Contains(vcl::csLoading)) Load();
}

void TZKTIniCtrl::SetTarget(TZKTIniTarget value) {
  target_ = value;
  // itAuto resolves to the registry here, so the remaining code never checks for itAuto.
  effective_target_ = value == itAuto ? itRegistry : value;
  // Switching targets outside form loading drops the held document of the old target and builds
  // the new one at once.
  if (!ComponentState().Contains(vcl::csLoading)) Load();
}

void TZKTIniCtrl::Loaded() {
  TZKTCustomComponent::Loaded();
  load_failure_ = LoadFailure::None;
  // Read with its form, a control whose file cannot be read must not stop the form: it says
  // so once and starts empty.
  try {
    // Only the XML and in-memory targets make Load read a file, so only they can reach these
    // handlers.
    Load();
  } catch (const vcl::EXMLDocError& error) {
    // Damaged tells Save to move the unparsable file aside before writing a new one.
    load_failure_ = LoadFailure::Damaged;
    ReportSettingsFailure(GetXmlName(), error);
    xml_ = std::make_unique<vcl::TXMLDocument>();
    xml_->CreateDocumentElement(RootName());
  } catch (const vcl::Exception& error) {
    // Unreadable makes Save refuse to replace the existing file. The control still starts with an
    // empty document so that reads and writes keep working.
    load_failure_ = LoadFailure::Unreadable;
    ReportSettingsFailure(effective_target_ == itXml ? GetXmlName() : GetIniName(), error);
    if (effective_target_ == itXml) {
      xml_ = std::make_unique<vcl::TXMLDocument>();
      xml_->CreateDocumentElement(RootName());
    } else if (effective_target_ == itMemIniFile) {
      // The file is made with no name and then renamed to the ini name, so a later Save targets
      // the real path.
      mem_ini_ = std::make_unique<TZKTMemIniFile>(
          String(), mem_ini_utf8_ ? &vcl::TEncoding::UTF8() : nullptr);
      mem_ini_->Rename(GetIniName(), false);
    }
  }
}

// ---- Names ----

String TZKTIniCtrl::GetIniName() const {
  // Unless the prefix is ppFixed, only the file name survives, placed under the prefix folder. For
  // example, "/etc/app/conf.ini" with folder "/home/u/.config" gives "/home/u/.config/conf.ini".
  String name = ini_file_.empty() ? ExecutableWithExtension(".ini") : ini_file_;
  if (ini_prefix_ == ppFixed) return name;
  const std::filesystem::path path(vcl::StringToUtf8(name));
  String folder = PrefixDirectory(ini_prefix_);
  // An empty folder becomes "/", so the file would then sit at the filesystem root.
  if (folder.empty() || folder.back() != u'/') folder += u'/';
  return folder + vcl::Utf8ToString(path.filename().string());
}

String TZKTIniCtrl::GetXmlName() const {
  return xml_file_.empty() ? ExecutableWithExtension(".xml") : xml_file_;
}

// The result always ends in exactly one backslash. For example, "Software\Tool\\" becomes
// "Software\Tool\". Without an application object the default is just "Software\".
String TZKTIniCtrl::GetRegPath() const {
  if (IsBlank(reg_path_)) {
    // Without a title the default names the program by its path; its folders become nested
    // keys, as a path's separators would in the registry.
    String path =
        ZKTApplication != nullptr ? ZKTApplication->GetDefaultRegPath() : String(u"Software\\");
    std::replace(path.begin(), path.end(), u'/', u'\\');
    return path;
  }
  String path = reg_path_;
  while (!path.empty() && path.back() == u'\\') path.pop_back();
  return path + u"\\";
}

String TZKTIniCtrl::GetSectionName(const String& section) {
  // A blank section reuses the last composed name, or kCommonSection if there is none yet. It is
  // returned without a user prefix and does not update last_section_.
  if (IsBlank(section)) return last_section_.value_or(kCommonSection);
  String result;
  if (effective_target_ == itRegistry) {
    // In the registry, the root section name (matched case-insensitively) means the key of the
    // path itself. Registry sections never get a user prefix, whatever Common is.
    result = vcl::SameText(section, kRegistryRootSection) ? String() : section;
  } else if (common_) {
    result = section;
  } else {
    // With NetUser the login name is looked up on every call. For example, user "guest" and
    // section "Window" give "guest.Window".
    result = (net_user_ ? LoginName() : user_) + u"." + section;
  }
  last_section_ = result;
  return result;
}

vcl::HKEY TZKTIniCtrl::RootKey() const {
  static constexpr vcl::HKEY kRoots[] = {vcl::HKEY_CLASSES_ROOT,   vcl::HKEY_CURRENT_USER,
                                         vcl::HKEY_LOCAL_MACHINE,  vcl::HKEY_USERS,
                                         vcl::HKEY_CURRENT_CONFIG, vcl::HKEY_DYN_DATA};
  // reg_root_ is used directly as an index, so the order of the TZKTRegRootKey values must match
  // these six entries.
  return kRoots[reg_root_];
}

String TZKTIniCtrl::RootName() {
  String name = u"root";
  // The handler may replace the name before any XML document is built with it.
  if (OnGetXmlRootName) OnGetXmlRootName(this, name);
  return name;
}

// ---- Back ends ----

void TZKTIniCtrl::EnsureIniFolder() const {
  // A ppFixed path is used as given, and no folder is made for it.
  if (ini_prefix_ != ppFixed) PrefixDirectory(ini_prefix_, true);
}

template <typename Work>
auto TZKTIniCtrl::WithStore(bool writing, Work&& work) {
  switch (effective_target_) {
    case itIniFile: {
      if (batch_ini_) return work(static_cast<TCustomIniFile&>(*batch_ini_));
      // Only writes make the folder, so reading leaves the disk untouched.
      if (writing) EnsureIniFolder();
      vcl::TIniFile ini(GetIniName());
      return work(static_cast<TCustomIniFile&>(ini));
    }
    case itMemIniFile:
      if (!mem_ini_) Load();
      return work(static_cast<TCustomIniFile&>(*mem_ini_));
    case itXml: {
      if (!xml_) Load();
      // The wrapper works on the held document, so its changes reach disk only through Save.
      TZKTXmlIniFile xml(*xml_, GetXmlName());
      return work(static_cast<TCustomIniFile&>(xml));
    }
    default: {
      TZKTRegIniFile registry(RootKey(), GetRegPath(), writing);
      return work(static_cast<TCustomIniFile&>(registry));
    }
  }
}

void TZKTIniCtrl::Load() {
  if (effective_target_ == itXml) {
    // The new document replaces the held one only after it has loaded, so a parse error leaves the
    // earlier document in place. A missing file gives a fresh document holding only the root
    // element.
    auto document = std::make_unique<vcl::TXMLDocument>();
    const String name = GetXmlName();
    if (std::filesystem::exists(vcl::StringToUtf8(name)))
      document->LoadFromFile(name);
    else
      document->CreateDocumentElement(RootName());
    xml_ = std::move(document);
  } else {
    // After any load, at most one of xml_ and mem_ini_ is held, and it is the one for the current
    // target.
    xml_.reset();
  }
  if (effective_target_ == itMemIniFile) {
    mem_ini_ = std::make_unique<TZKTMemIniFile>(GetIniName(),
                                                mem_ini_utf8_ ? &vcl::TEncoding::UTF8() : nullptr);
  } else {
    mem_ini_.reset();
  }
}

void TZKTIniCtrl::Save() {
  // At most one of the two is held, so the name belongs to the back end that is about to be
  // written.
  const String name = mem_ini_ ? GetIniName() : GetXmlName();
  if ((mem_ini_ || xml_) && load_failure_ == LoadFailure::Unreadable &&
      std::filesystem::exists(vcl::StringToUtf8(name)))
    throw vcl::EWriteError(u"not replacing " + name + u", which could not be read");
  if ((mem_ini_ || xml_) && load_failure_ == LoadFailure::Damaged) {
    const std::string file = vcl::StringToUtf8(name);
    // ENOENT means the damaged file has already gone, so there is nothing to keep aside and
    // writing goes ahead.
    if (std::rename(file.c_str(), (file + ".damaged").c_str()) != 0 && errno != ENOENT)
      throw vcl::EWriteError(u"cannot keep the damaged " + name + u" aside");
    ReportSettingsFailure(name, u"the damaged file is kept as " + name + u".damaged");
    load_failure_ = LoadFailure::None;
  }
  // With the ini file or registry target neither document is held, and Save writes nothing.
  if (mem_ini_) {
    EnsureIniFolder();
    mem_ini_->UpdateFile();
  }
  if (xml_) xml_->SaveToFile(GetXmlName());
  // This is reached only after a successful write. If a write raises, the failure mark stays for
  // the next Save.
  load_failure_ = LoadFailure::None;
}

void TZKTIniCtrl::BeginUpdate() {
  // Only the outermost call opens a batch. The in-memory and XML targets need none, since they
  // reach disk only through Save.
  if (update_count_++ > 0) return;
  if (effective_target_ == itIniFile) {
    batch_ini_ = std::make_unique<vcl::TIniFile>(GetIniName());
    batch_ini_->BeginUpdate();
  } else if (effective_target_ == itRegistry) {
    try {
      // A registry batch that cannot be opened leaves batch_registry_ empty, and each change then
      // goes through its own registry wrapper.
      batch_registry_ = std::make_unique<vcl::RegistryBatch>(vcl::RegistryStore(), RootKey());
    } catch (const vcl::Exception&) {
      // Each change then runs, and fails, on its own.
    }
  }
}

void TZKTIniCtrl::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing. The batches are moved out before
  // they are flushed, so a flush that raises still leaves the control ready for a fresh update.
  if (update_count_ == 0 || --update_count_ > 0) return;
  std::unique_ptr<vcl::TIniFile> ini = std::move(batch_ini_);
  std::unique_ptr<vcl::RegistryBatch> registry = std::move(batch_registry_);
  if (ini && ini->Updating()) {
    // Only a write makes the folder; reading a list leaves a fresh account as it is.
    if (ini->Pending()) EnsureIniFolder();
    ini->EndUpdate();
  }
  if (registry) registry->Commit();
}

void TZKTIniCtrl::AbortUpdate() {
  // Resetting the batches without EndUpdate or Commit is how pending changes are dropped.
  if (update_count_ == 0 || --update_count_ > 0) return;
  batch_ini_.reset();
  batch_registry_.reset();
}

template <typename Work>
void TZKTIniCtrl::Batched(Work&& work) {
  // On an exception the update is aborted and the exception is passed on. If EndUpdate itself
  // raises, the count has already been lowered.
  BeginUpdate();
  try {
    work();
  } catch (...) {
    AbortUpdate();
    throw;
  }
  EndUpdate();
}

void TZKTIniCtrl::Clear() {
  // Only held documents are emptied. The ini file and the registry are left as they are. The XML
  // document is rebuilt with its root element, which may come from OnGetXmlRootName.
  if (mem_ini_) mem_ini_->Clear();
  if (xml_) {
    xml_ = std::make_unique<vcl::TXMLDocument>();
    xml_->CreateDocumentElement(RootName());
  }
}

std::optional<String> TZKTIniCtrl::ReadRaw(const String& mappedSection, const String& ident) {
  return WithStore(false, [&](TCustomIniFile& store) -> std::optional<String> {
    // XML entries are looked up through the wrapper, because ValueExists gives false for XML.
    if (effective_target_ == itXml) {
      const vcl::TXMLNode entry =
          static_cast<TZKTXmlIniFile&>(store).FindEntry(mappedSection, ident);
      if (entry.IsNull()) return std::nullopt;
      return UnescapeStoredText(entry.Text());
    }
    if (!store.ValueExists(mappedSection, ident)) return std::nullopt;
    const String text = store.ReadString(mappedSection, ident, u"");
    // Text stores unescape what WriteRaw escaped. Registry text comes back as it was stored.
    return IsTextStore(effective_target_) ? UnescapeStoredText(text) : text;
  });
}

void TZKTIniCtrl::WriteRaw(const String& mappedSection, const String& ident, const String& value) {
  WithStore(true, [&](TCustomIniFile& store) {
    // Escaping mirrors ReadRaw, so any string survives the round trip in a text store.
    store.WriteString(mappedSection, ident,
                      IsTextStore(effective_target_) ? EscapeStoredText(value) : value);
  });
}

// ---- Scrambling ----

String TZKTIniCtrl::Encode(const String& text) {
  // With Encoded off, the text passes unchanged in every mode.
  if (!encoded_) return text;
  switch (crypt_mode_) {
    case icmKey:
      return KeyEncode(text, enc_key_);
    case icmTextKey:
      return TextKeyEncode(text, enc_key_);
    default: {
      String result = text;
      // Without a handler, the custom mode leaves the text as it is.
      if (OnEncodeString) OnEncodeString(this, result);
      return result;
    }
  }
}

String TZKTIniCtrl::Decode(const String& text, const String& fallback) {
  if (!encoded_) return text;
  switch (crypt_mode_) {
    case icmKey:
      return KeyDecode(text, enc_key_);
    case icmTextKey:
      // A text-key decode that finds the text unreadable gives the fallback, so a corrupt entry
      // reads as if it were missing.
      return TextKeyDecode(text, enc_key_).value_or(fallback);
    default: {
      String result = text;
      if (OnDecodeString) OnDecodeString(this, result);
      return result;
    }
  }
}

// ---- Plain values ----

String TZKTIniCtrl::ReadString(const String& section, const String& ident, const String& fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  // A missing value returns the fallback without decoding it.
  return stored ? Decode(*stored, fallback) : fallback;
}

void TZKTIniCtrl::WriteString(const String& section, const String& ident, const String& value) {
  WriteRaw(GetSectionName(section), ident, Encode(value));
}

int TZKTIniCtrl::ReadInteger(const String& section, const String& ident, int fallback) {
  const String mapped = GetSectionName(section);
  // Numbers are never scrambled. Outside XML the store's own integer reader handles parsing and
  // fallback.
  if (effective_target_ != itXml)
    return WithStore(false,
                     [&](TCustomIniFile& s) { return s.ReadInteger(mapped, ident, fallback); });
  int64_t value = 0;
  const std::optional<String> stored = ReadRaw(mapped, ident);
  // Values outside 32 bits give the fallback. For example, "3000000000" returns fallback.
  return stored && vcl::TryStrToInt(*stored, value) && value >= INT32_MIN && value <= INT32_MAX
             ? static_cast<int>(value)
             : fallback;
}

void TZKTIniCtrl::WriteInteger(const String& section, const String& ident, int value) {
  const String mapped = GetSectionName(section);
  if (effective_target_ == itXml) return WriteRaw(mapped, ident, vcl::IntToStr(value));
  WithStore(true, [&](TCustomIniFile& s) { s.WriteInteger(mapped, ident, value); });
}

bool TZKTIniCtrl::ReadBool(const String& section, const String& ident, bool fallback) {
  const String mapped = GetSectionName(section);
  if (effective_target_ != itXml)
    return WithStore(false, [&](TCustomIniFile& s) { return s.ReadBool(mapped, ident, fallback); });
  const std::optional<String> stored = ReadRaw(mapped, ident);
  if (!stored) return fallback;
  // The words are matched case-insensitively after trimming, so " TRUE " reads as true. Other text
  // must be an integer: "2" is true, "0" is false and "yes" gives the fallback.
  if (vcl::SameText(vcl::Trim(*stored), kXmlTrue)) return true;
  if (vcl::SameText(vcl::Trim(*stored), kXmlFalse)) return false;
  int64_t value = 0;
  return vcl::TryStrToInt(*stored, value) ? value != 0 : fallback;
}

void TZKTIniCtrl::WriteBool(const String& section, const String& ident, bool value) {
  const String mapped = GetSectionName(section);
  // XML stores the words true and false, which ReadBool above accepts.
  if (effective_target_ == itXml) return WriteRaw(mapped, ident, value ? kXmlTrue : kXmlFalse);
  WithStore(true, [&](TCustomIniFile& s) { s.WriteBool(mapped, ident, value); });
}

double TZKTIniCtrl::ReadFloat(const String& section, const String& ident, double fallback) {
  // A missing value makes the fallback go through the same text conversion as a stored one.
  return IniTextToFloat(ReadRaw(GetSectionName(section), ident).value_or(IniFloatText(fallback)));
}

void TZKTIniCtrl::WriteFloat(const String& section, const String& ident, double value) {
  WriteRaw(GetSectionName(section), ident, IniFloatText(value));
}

vcl::TDateTime TZKTIniCtrl::ReadDate(const String& section, const String& ident,
                                     vcl::TDateTime fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  // The stored date text goes through IniDateText before StrToDate. ReadTime parses its text
  // directly.
  return stored ? vcl::StrToDate(IniDateText(*stored)) : fallback;
}

vcl::TDateTime TZKTIniCtrl::ReadTime(const String& section, const String& ident,
                                     vcl::TDateTime fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  return stored ? vcl::StrToTime(*stored) : fallback;
}

vcl::TDateTime TZKTIniCtrl::ReadDateTime(const String& section, const String& ident,
                                         vcl::TDateTime fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  return stored ? vcl::StrToDateTime(IniDateText(*stored)) : fallback;
}

void TZKTIniCtrl::WriteDate(const String& section, const String& ident, vcl::TDateTime value) {
  WriteRaw(GetSectionName(section), ident, vcl::DateToStr(value));
}

void TZKTIniCtrl::WriteTime(const String& section, const String& ident, vcl::TDateTime value) {
  WriteRaw(GetSectionName(section), ident, vcl::TimeToStr(value));
}

void TZKTIniCtrl::WriteDateTime(const String& section, const String& ident, vcl::TDateTime value) {
  WriteRaw(GetSectionName(section), ident, vcl::DateTimeToStr(value));
}

vcl::TColor TZKTIniCtrl::ReadColor(const String& section, const String& ident,
                                   vcl::TColor fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  if (!stored) return fallback;
  // Unlike dates and numbers, an unreadable colour gives the fallback instead of raising.
  try {
    return vcl::StringToColor(*stored);
  } catch (const vcl::EConvertError&) {
    return fallback;
  }
}

void TZKTIniCtrl::WriteColor(const String& section, const String& ident, vcl::TColor value) {
  WriteRaw(GetSectionName(section), ident, vcl::ColorToString(value));
}

bool TZKTIniCtrl::ReadFont(const String& section, const String& ident, vcl::TFont& font) {
  const String stored = ReadRaw(GetSectionName(section), ident).value_or(String());
  // An empty stored value counts as missing and leaves the font unchanged.
  if (stored.empty()) return false;
  ApplyIniFont(stored, font);
  return true;
}

void TZKTIniCtrl::WriteFont(const String& section, const String& ident, const vcl::TFont& font) {
  WriteRaw(GetSectionName(section), ident, IniFontText(font));
}

vcl::TPoint TZKTIniCtrl::ReadPoint(const String& section, const String& ident,
                                   vcl::TPoint fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  return stored ? IniTextToPoint(*stored) : fallback;
}

void TZKTIniCtrl::WritePoint(const String& section, const String& ident, vcl::TPoint value) {
  WriteRaw(GetSectionName(section), ident, IniPointText(value));
}

vcl::TRect TZKTIniCtrl::ReadRect(const String& section, const String& ident, vcl::TRect fallback) {
  const std::optional<String> stored = ReadRaw(GetSectionName(section), ident);
  return stored ? IniTextToRect(*stored) : fallback;
}

void TZKTIniCtrl::WriteRect(const String& section, const String& ident, vcl::TRect value) {
  WriteRaw(GetSectionName(section), ident, IniRectText(value));
}

// ---- Lists ----

String TZKTIniCtrl::CounterIdent(const String& prefix, int n) const {
  // For example, with prefix "Item", n 0 gives "ItemA" or "Item0", and n 25 gives "ItemZ" or
  // "Item25". ListCount keeps n below 26 in alphabetic mode.
  return alpha_counter_ ? prefix + static_cast<char16_t>(u'A' + n) : prefix + vcl::IntToStr(n);
}

int TZKTIniCtrl::ListCount(int count) const {
  return alpha_counter_ ? std::min(count, kAlphaCounterLimit) : count;
}

void TZKTIniCtrl::ReadStrings(const String& section, const String& identPrefix,
                              vcl::TStrings& strings) {
  ReadStringsExt(section, identPrefix, max_entries_, strings);
}

void TZKTIniCtrl::WriteStrings(const String& section, const String& identPrefix,
                               const vcl::TStrings& strings) {
  WriteStringsExt(section, identPrefix, max_entries_, strings);
}

void TZKTIniCtrl::ReadStringsExt(const String& section, const String& identPrefix, int count,
                                 vcl::TStrings& strings) {
  const String mapped = GetSectionName(section);
  strings.BeginUpdate();
  // The list is emptied even when nothing is stored.
  strings.Clear();
  // One reading of the file (or one registry transaction) for the whole list.
  Batched([&] {
    for (int n = 0; n < ListCount(count); ++n) {
      const std::optional<String> stored = ReadRaw(mapped, CounterIdent(identPrefix, n));
      const String value = stored ? Decode(*stored, String()) : String();
      // Reading stops at the first missing or empty entry. For example, with Item0, Item1 and
      // Item3 stored, two strings are read. An empty string written by WriteStringsExt therefore
      // ends the list early.
      if (value.empty()) break;
      strings.Add(value);
    }
  });
  strings.EndUpdate();
}

void TZKTIniCtrl::WriteStringsExt(const String& section, const String& identPrefix, int count,
                                  const vcl::TStrings& strings) {
  const String mapped = GetSectionName(section);
  Batched([&] {
    vcl::TStringList idents;
    // Existing identifiers are collected before any is deleted, so the deletions do not disturb
    // the list being walked.
    WithStore(false, [&](TCustomIniFile& s) { s.ReadSection(mapped, idents); });
    WithStore(true, [&](TCustomIniFile& s) {
      for (int i = 0; i < idents.Count(); ++i) {
        const String ident = idents.Strings(i);
        // Every counter entry of the prefix is removed, whatever count is, and the prefix is
        // matched case-insensitively. For example, with prefix "File", "File0" and "file9" go,
        // while "FileName" and "File07" stay.
        if (ident.size() > identPrefix.size() &&
            vcl::SameText(ident.substr(0, identPrefix.size()), identPrefix) &&
            IsCounter(ident.substr(identPrefix.size()), alpha_counter_))
          s.DeleteKey(mapped, ident);
      }
    });
    // Entries beyond count, or beyond 26 in alphabetic mode, are not written.
    const int written = std::min(strings.Count(), ListCount(count));
    for (int n = 0; n < written; ++n)
      WriteRaw(mapped, CounterIdent(identPrefix, n), Encode(strings.Strings(n)));
  });
}

void TZKTIniCtrl::ReadColorList(const String& section, vcl::TStrings& strings) {
  // Colours come back as name=value lines, already unescaped.
  ReadSectionValues(section, strings);
}

void TZKTIniCtrl::WriteColorList(const String& section, const vcl::TStrings& strings) {
  const String mapped = GetSectionName(section);
  Batched([&] {
    for (int i = 0; i < strings.Count(); ++i) {
      const String name = strings.Names(i);
      // Lines without a name are skipped. Values are escaped but never scrambled.
      if (!name.empty()) WriteRaw(mapped, name, strings.ValueFromIndex(i));
    }
  });
}

void TZKTIniCtrl::ReadSection(const String& section, vcl::TStrings& strings) {
  const String mapped = GetSectionName(section);
  WithStore(false, [&](TCustomIniFile& s) { s.ReadSection(mapped, strings); });
}

void TZKTIniCtrl::ReadSections(vcl::TStrings& strings) {
  WithStore(false, [&](TCustomIniFile& s) { s.ReadSections(strings); });
}

void TZKTIniCtrl::ReadSectionValues(const String& section, vcl::TStrings& strings) {
  const String mapped = GetSectionName(section);
  WithStore(false, [&](TCustomIniFile& s) { s.ReadSectionValues(mapped, strings); });
  // Registry values come back raw. Text stores unescape each value in place.
  if (!IsTextStore(effective_target_)) return;
  strings.BeginUpdate();
  for (int i = 0; i < strings.Count(); ++i)
    strings.SetValueFromIndex(i, UnescapeStoredText(strings.ValueFromIndex(i)));
  strings.EndUpdate();
}

bool TZKTIniCtrl::SectionExists(const String& section) {
  return WithStore(false, [&](TCustomIniFile& s) { return s.SectionExists(section); });
}

bool TZKTIniCtrl::ValueExists(const String& section, const String& ident) {
  const String mapped = GetSectionName(section);
  return WithStore(false, [&](TCustomIniFile& s) { return s.ValueExists(mapped, ident); });
}

void TZKTIniCtrl::DeleteKey(const String& section, const String& ident) {
  const String mapped = GetSectionName(section);
  WithStore(true, [&](TCustomIniFile& s) { s.DeleteKey(mapped, ident); });
}

void TZKTIniCtrl::EraseSection(const String& section) {
  const String mapped = GetSectionName(section);
  // The whole erase runs inside one update.
  Batched([&] { WithStore(true, [&](TCustomIniFile& s) { s.EraseSection(mapped); }); });
}

// ---- Objects ----

void TZKTIniCtrl::WriteObject(const String& section, vcl::TObject& object) {
  const String mapped = GetSectionName(section);
  Batched([&] { WriteObjectProperties(mapped, object); });
}

void TZKTIniCtrl::WriteObjectProperties(const String& mapped, vcl::TObject& object) {
  for (const vcl::TPropInfo* info : vcl::PublishedProperties(object.ClassInfo())) {
    // A Stored test that returns false leaves the property's entry untouched, neither written nor
    // removed.
    if (!HasSetter(*info) || (info->Stored && !info->Stored(object))) continue;
    std::optional<String> text;
    if (IsOrdinal(info->Kind)) {
      const int64_t value = info->GetOrdinal(object);
      // Without a declared default, every ordinal is written.
      const bool stored = !info->HasDefault || value != info->DefaultOrdinal;
      if (stored && effective_target_ == itRegistry) {
        // Objects keep their numbers as typed registry values.
        vcl::TRegistryIniFile registry(GetRegPath());
        registry.RegIniFile().SetRootKey(RootKey());
        registry.WriteInteger(mapped, info->Name, static_cast<int32_t>(value));
        continue;
      }
      // Ordinals are written as signed 32-bit text. For example, colour 0xFFFFFFFF is written as
      // "-1", which ReadObject turns back into 4294967295.
      if (stored) text = vcl::IntToStr(static_cast<int32_t>(value));
    } else if (info->Kind == vcl::TPropKind::Float) {
      const double value = info->GetFloat(object);
      if (value != 0) text = IniFloatText(value);
    } else {
      const String value = info->GetString(object);
      if (!value.empty()) text = Encode(value);
    }
    // Values with no text (an ordinal at its default, a float of 0, an empty string) have their
    // entry removed, so reading leaves those properties as they are.
    if (text)
      WriteRaw(mapped, info->Name, *text);
    else
      WithStore(true, [&](TCustomIniFile& s) { s.DeleteKey(mapped, info->Name); });
  }
}

void TZKTIniCtrl::ReadObject(const String& section, vcl::TObject& object) {
  const String mapped = GetSectionName(section);
  for (const vcl::TPropInfo* info : vcl::PublishedProperties(object.ClassInfo())) {
    // Stored tests play no part in reading, and properties with no entry keep their current
    // values.
    if (!HasSetter(*info)) continue;
    const std::optional<String> stored = ReadRaw(mapped, info->Name);
    if (!stored) continue;
    if (IsOrdinal(info->Kind)) {
      int64_t value = 0;
      // Text that does not parse, or an ordinal outside its range, is skipped silently.
      if (!vcl::TryStrToInt(*stored, value)) continue;
      if (info->Kind == vcl::TPropKind::Color) value = static_cast<uint32_t>(value);
      if (OrdinalInRange(*info, value)) info->SetOrdinal(object, value);
    } else if (info->Kind == vcl::TPropKind::Float) {
      double value = 0;
      if (vcl::TryStrToFloat(vcl::Trim(*stored), value)) info->SetFloat(object, value);
    } else {
      // If a text-key decode finds the value unreadable, the property keeps its current value.
      info->SetString(object, Decode(*stored, info->GetString(object)));
    }
  }
}

TZKTIniCtrl* GlobalIniCtrl() {
  // The result is nullptr whenever the application's ini object is not a TZKTIniCtrl.
  return ZKTApplication != nullptr ? dynamic_cast<TZKTIniCtrl*>(ZKTApplication->Ini()) : nullptr;
}

}  // namespace zkt
