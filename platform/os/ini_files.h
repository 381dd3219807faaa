#pragma once
// Profile (ini) files. TCustomIniFile adds the typed reads and writes to any store that reads
// and writes strings by section and key; TIniFile works on the file itself, reading it for
// every call and replacing it atomically at every change; TMemIniFile keeps the file in memory
// until UpdateFile. Numbers are written with "." whatever the locale; dates after the locale.

#include <memory>

#include "platform/base/encoding.h"
#include "platform/base/strings.h"
#include "platform/os/date_time.h"
#include "platform/os/ini_document.h"

namespace vcl {

class TCustomIniFile {
 public:
  explicit TCustomIniFile(String fileName) : fileName_(std::move(fileName)) {}
  virtual ~TCustomIniFile() = default;
  TCustomIniFile(const TCustomIniFile&) = delete;
  TCustomIniFile& operator=(const TCustomIniFile&) = delete;

  const String& FileName() const { return fileName_; }

  virtual String ReadString(StringView section, StringView ident, StringView fallback) = 0;
  virtual void WriteString(StringView section, StringView ident, StringView value) = 0;
  // Each of these clears `strings` first.
  virtual void ReadSection(StringView section, TStrings& strings) = 0;
  virtual void ReadSections(TStrings& strings) = 0;
  virtual void ReadSectionValues(StringView section, TStrings& strings) = 0;
  virtual void EraseSection(StringView section) = 0;
  virtual void DeleteKey(StringView section, StringView ident) = 0;
  virtual void UpdateFile() = 0;
  virtual bool SectionExists(StringView section);
  virtual bool ValueExists(StringView section, StringView ident);

  // Decimal or hexadecimal ("$1F", "0x1F"); the fallback for anything else.
  virtual int ReadInteger(StringView section, StringView ident, int fallback);
  virtual void WriteInteger(StringView section, StringView ident, int value);
  // Stored as an integer: 0 is false, anything else true.
  bool ReadBool(StringView section, StringView ident, bool fallback);
  void WriteBool(StringView section, StringView ident, bool value);
  double ReadFloat(StringView section, StringView ident, double fallback);
  void WriteFloat(StringView section, StringView ident, double value);
  TDateTime ReadDate(StringView section, StringView ident, TDateTime fallback);
  TDateTime ReadTime(StringView section, StringView ident, TDateTime fallback);
  TDateTime ReadDateTime(StringView section, StringView ident, TDateTime fallback);
  void WriteDate(StringView section, StringView ident, TDateTime value);
  void WriteTime(StringView section, StringView ident, TDateTime value);
  void WriteDateTime(StringView section, StringView ident, TDateTime value);

 protected:
  void RenameTo(String fileName) { fileName_ = std::move(fileName); }

 private:
  String fileName_;
};

// Shared by the two file-backed classes: the section and key operations on one document.
class TIniDocumentFile : public TCustomIniFile {
 public:
  using TCustomIniFile::TCustomIniFile;
  void ReadSection(StringView section, TStrings& strings) override;
  void ReadSections(TStrings& strings) override;
  void ReadSectionValues(StringView section, TStrings& strings) override;
  String ReadString(StringView section, StringView ident, StringView fallback) override;
  bool SectionExists(StringView section) override;
  bool ValueExists(StringView section, StringView ident) override;

 protected:
  // The document to read from.
  virtual const IniDocument& Current() = 0;
};

class TIniFile : public TIniDocumentFile {
 public:
  explicit TIniFile(String fileName);
  void WriteString(StringView section, StringView ident, StringView value) override;
  void EraseSection(StringView section) override;
  void DeleteKey(StringView section, StringView ident) override;
  // Outside an update every change is on the disk already; inside one, writes the pending
  // changes (the update goes on).
  void UpdateFile() override;

  // Between BeginUpdate and the matching EndUpdate the file is read once and changes are kept
  // in memory (reads see them); the last EndUpdate writes them in one atomic replacement.
  // A failing write raises and drops the pending changes; CancelUpdate drops them unwritten.
  void BeginUpdate();
  void EndUpdate();
  void CancelUpdate();
  bool Updating() const { return updateCount_ > 0; }
  // Whether changes wait for the end of the update.
  bool Pending() const { return dirty_; }

 protected:
  const IniDocument& Current() override;

 private:
  template <typename Change>
  void Modify(Change change);
  void Flush();

  IniDocument document_;
  const TEncoding* encoding_ = nullptr;
  int updateCount_ = 0;
  bool loaded_ = false;
  bool dirty_ = false;
};

class TMemIniFile : public TIniDocumentFile {
 public:
  // Reads the file when it exists; `encoding` is used for files without a byte-order mark
  // and for writing (nullptr: detect on reading, UTF-8 without a mark on writing).
  explicit TMemIniFile(String fileName, const TEncoding* encoding = nullptr);
  void WriteString(StringView section, StringView ident, StringView value) override;
  void EraseSection(StringView section) override;
  void DeleteKey(StringView section, StringView ident) override;
  // Writes the contents to the file, atomically.
  void UpdateFile() override;

  void Clear() { document_.Clear(); }
  void GetStrings(TStrings& strings) const;
  void SetStrings(const TStrings& strings);
  // Switches to another file; with `reload`, reads it.
  void Rename(String fileName, bool reload);

 protected:
  const IniDocument& Current() override { return document_; }

 private:
  void Load();

  IniDocument document_;
  const TEncoding* encoding_;
};

// Replaces the contents of `strings` with `items`, in one update.
void FillStrings(TStrings& strings, const std::vector<String>& items);

// Reads a settings file as text: missing reads as empty. Reports the encoding named by the
// file's byte-order mark (nullptr without one).
String ReadSettingsText(const String& fileName, const TEncoding* fallback,
                        const TEncoding** marked = nullptr);
void WriteSettingsText(const String& fileName, StringView text, const TEncoding& encoding);

}  // namespace vcl
