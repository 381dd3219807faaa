#pragma once
// TZKTIniCtrl: named values by section and identifier in an ini file, the registry, an ini
// file held in memory or an XML file, behind one interface, with user-prefixed sections,
// scrambled strings and typed values (numbers, dates, colours, fonts, points, rectangles,
// lists and the published properties of whole objects) kept as text.

#include <memory>
#include <optional>

#include "core/zkt_custom_component.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/strings.h"
#include "platform/os/date_time.h"
#include "platform/os/ini_files.h"
#include "platform/os/registry_store.h"
#include "platform/os/xml_document.h"
#include "system/zkt_ini_scrambler.h"
#include "system/zkt_ini_types.h"
#include "system/zkt_mem_ini_file.h"

namespace vcl {
class TFont;
}

namespace zkt {

// A component that may take an ini control put on its form as its link.
class IZKTIniLinkTarget {
 public:
  virtual void IniCtrlInserted(TZKTIniCtrl& ini) = 0;

 protected:
  ~IZKTIniLinkTarget() = default;
};

class TZKTIniCtrl : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTIniCtrl)

  explicit TZKTIniCtrl(TComponent* owner);
  ~TZKTIniCtrl() override;

  // --- Published ---
  bool AlphaCounter() const { return alpha_counter_; }
  void SetAlphaCounter(bool value);
  bool Common() const { return common_; }
  void SetCommon(bool value) { common_ = value; }
  const String& IniFile() const { return ini_file_; }
  void SetIniFile(const String& value);
  bool MemIniUtf8() const { return mem_ini_utf8_; }
  void SetMemIniUtf8(bool value);
  TZKTPathPrefix IniPrefix() const { return ini_prefix_; }
  void SetIniPrefix(TZKTPathPrefix value) { ini_prefix_ = value; }
  uint8_t MaxEntries() const { return max_entries_; }
  void SetMaxEntries(uint8_t value);
  bool NetUser() const { return net_user_; }
  void SetNetUser(bool value);
  const String& User() const { return user_; }
  void SetUser(const String& value) { user_ = value; }
  const String& RegPath() const { return reg_path_; }
  void SetRegPath(const String& value) { reg_path_ = value; }
  TZKTRegRootKey RegRoot() const { return reg_root_; }
  void SetRegRoot(TZKTRegRootKey value) { reg_root_ = value; }
  const String& XmlFile() const { return xml_file_; }
  void SetXmlFile(const String& value);
  // The choice as made; itAuto stores in the registry.
  TZKTIniTarget Target() const { return target_; }
  void SetTarget(TZKTIniTarget value);
  TZKTIniTarget EffectiveTarget() const { return effective_target_; }
  uint16_t EncKey() const { return enc_key_; }
  void SetEncKey(uint16_t value) { enc_key_ = value; }
  bool Encoded() const { return encoded_; }
  void SetEncoded(bool value) { encoded_ = value; }
  TZKTIniCryptMode CryptMode() const { return crypt_mode_; }
  void SetCryptMode(TZKTIniCryptMode value) { crypt_mode_ = value; }
  TZKTIniCryptEvent OnEncodeString;
  TZKTIniCryptEvent OnDecodeString;
  TZKTIniCtrlGetXmlRoot OnGetXmlRootName;

  // --- Plain values ---
  String ReadString(const String& section, const String& ident, const String& fallback);
  void WriteString(const String& section, const String& ident, const String& value);
  int ReadInteger(const String& section, const String& ident, int fallback);
  void WriteInteger(const String& section, const String& ident, int value);
  bool ReadBool(const String& section, const String& ident, bool fallback);
  void WriteBool(const String& section, const String& ident, bool value);
  // Numbers that cannot be read raise EConvertError, as do dates and times below.
  double ReadFloat(const String& section, const String& ident, double fallback);
  void WriteFloat(const String& section, const String& ident, double value);
  vcl::TDateTime ReadDate(const String& section, const String& ident, vcl::TDateTime fallback);
  vcl::TDateTime ReadTime(const String& section, const String& ident, vcl::TDateTime fallback);
  vcl::TDateTime ReadDateTime(const String& section, const String& ident, vcl::TDateTime fallback);
  void WriteDate(const String& section, const String& ident, vcl::TDateTime value);
  void WriteTime(const String& section, const String& ident, vcl::TDateTime value);
  void WriteDateTime(const String& section, const String& ident, vcl::TDateTime value);
  vcl::TColor ReadColor(const String& section, const String& ident, vcl::TColor fallback);
  void WriteColor(const String& section, const String& ident, vcl::TColor value);
  // True whenever a value was stored; the font changes only for a value of seven fields.
  bool ReadFont(const String& section, const String& ident, vcl::TFont& font);
  void WriteFont(const String& section, const String& ident, const vcl::TFont& font);
  vcl::TPoint ReadPoint(const String& section, const String& ident, vcl::TPoint fallback);
  void WritePoint(const String& section, const String& ident, vcl::TPoint value);
  vcl::TRect ReadRect(const String& section, const String& ident, vcl::TRect fallback);
  void WriteRect(const String& section, const String& ident, vcl::TRect value);

  // --- Lists and sections ---
  void ReadStrings(const String& section, const String& identPrefix, vcl::TStrings& strings);
  void WriteStrings(const String& section, const String& identPrefix, const vcl::TStrings& strings);
  // With AlphaCounter a count above 26 is cut to 26. Writing replaces only the entries of
  // this prefix; the section's other values stay.
  void ReadStringsExt(const String& section, const String& identPrefix, int count,
                      vcl::TStrings& strings);
  void WriteStringsExt(const String& section, const String& identPrefix, int count,
                       const vcl::TStrings& strings);
  void ReadColorList(const String& section, vcl::TStrings& strings);
  void WriteColorList(const String& section, const vcl::TStrings& strings);
  void ReadSection(const String& section, vcl::TStrings& strings);
  // Section names as stored, without the user prefix taken off.
  void ReadSections(vcl::TStrings& strings);
  void ReadSectionValues(const String& section, vcl::TStrings& strings);
  // The section is asked for as given, not composed; false for XML.
  bool SectionExists(const String& section);
  // False for XML.
  bool ValueExists(const String& section, const String& ident);
  void DeleteKey(const String& section, const String& ident);
  // XML: the section's entries go, the section element stays.
  void EraseSection(const String& section);

  // --- Objects ---
  // Writes the stored published properties that have a setter; a property back at its
  // default (0, empty) has its entry removed.
  void WriteObject(const String& section, vcl::TObject& object);
  // Reads them back over their current values; an ordinal outside a property's range is
  // ignored.
  void ReadObject(const String& section, vcl::TObject& object);

  // --- Back ends ---
  // (Re)makes the in-memory file or the XML document. A malformed XML file raises
  // EXMLDocError and the document held before stays. (Read from a form file, the control
  // does not raise: it tells of the file once on standard error and starts empty; see Save.)
  void Load();
  // Writes the in-memory file or the XML document to its file, atomically. After a load
  // that failed in Loaded, a damaged (unparsable) file is first kept beside as
  // "<name>.damaged"; one that could not be read at all is never replaced (EWriteError).
  void Save();

  // Between BeginUpdate and the matching EndUpdate, the ini file and the registry back ends
  // keep their changes and write them once, at the last EndUpdate (lists and objects are
  // written so); the registry root stays locked meanwhile. A failing write raises from
  // EndUpdate; AbortUpdate ends an update after a failure, dropping what is pending.
  void BeginUpdate();
  void EndUpdate();
  void AbortUpdate();
  void Clear();
  String GetIniName() const;
  String GetRegPath() const;
  String GetXmlName() const;
  // Composes the section name for the back end and remembers it.
  String GetSectionName(const String& section);

  // Held back ends, for callers that need them; nullptr outside their target.
  TZKTMemIniFile* MemIniFile() const { return mem_ini_.get(); }
  vcl::TXMLDocument* XmlDocument() const { return xml_.get(); }

  void Loaded() override;

  // The login name (the user prefix with NetUser).
  static String LoginName();

 private:
  template <typename Work>
  auto WithStore(bool writing, Work&& work);
  // Runs work inside one update.
  template <typename Work>
  void Batched(Work&& work);
  void WriteObjectProperties(const String& mapped, vcl::TObject& object);
  // Makes the folder a prefixed ini file lives in, before it is written.
  void EnsureIniFolder() const;
  String Encode(const String& text);
  String Decode(const String& text, const String& fallback);
  // Raw text of a value in the current back end; nullopt when it is missing.
  std::optional<String> ReadRaw(const String& mappedSection, const String& ident);
  void WriteRaw(const String& mappedSection, const String& ident, const String& value);
  String RootName();
  vcl::HKEY RootKey() const;
  String CounterIdent(const String& prefix, int n) const;
  int ListCount(int count) const;

  bool alpha_counter_ = false;
  bool common_ = true;
  String ini_file_;
  bool mem_ini_utf8_ = false;
  TZKTPathPrefix ini_prefix_ = ppWindows;
  uint8_t max_entries_ = 16;
  bool net_user_ = false;
  String user_;
  String reg_path_;
  TZKTRegRootKey reg_root_ = rpCurrentUser;
  String xml_file_;
  TZKTIniTarget target_ = itAuto;
  TZKTIniTarget effective_target_ = itRegistry;
  uint16_t enc_key_ = kDefaultEncKey;
  bool encoded_ = false;
  TZKTIniCryptMode crypt_mode_ = icmKey;

  std::optional<String> last_section_;
  std::unique_ptr<TZKTMemIniFile> mem_ini_;
  std::unique_ptr<vcl::TXMLDocument> xml_;
  // How the last load in Loaded failed: not at all, an unparsable file, an unreadable one.
  enum class LoadFailure { None, Damaged, Unreadable };
  LoadFailure load_failure_ = LoadFailure::None;
  int update_count_ = 0;
  std::unique_ptr<vcl::TIniFile> batch_ini_;
  std::unique_ptr<vcl::RegistryBatch> batch_registry_;
};

// The application's global ini control (made on first use), or nullptr without an
// application object.
TZKTIniCtrl* GlobalIniCtrl();

}  // namespace zkt
