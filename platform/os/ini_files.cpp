#include "platform/os/ini_files.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/os/atomic_file.h"
#include "platform/os/date_format.h"
#include "platform/os/float_format.h"

namespace vcl {
namespace {

bool ParseIniInteger(StringView text, int& value) {
  String digits = Trim(text);
  bool negative = false;
  if (!digits.empty() && (digits[0] == u'-' || digits[0] == u'+')) {
    negative = digits[0] == u'-';
    digits.erase(0, 1);
  }
  int base = 10;
  if (!digits.empty() && digits[0] == u'$') {
    base = 16;
    digits.erase(0, 1);
  } else if (digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X')) {
    base = 16;
    digits.erase(0, 2);
  }
  if (digits.empty()) return false;
  int64_t result = 0;
  for (char16_t c : digits) {
    int digit = -1;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    if (digit < 0) return false;
    result = result * base + digit;
    // Hexadecimal may spell the whole unsigned 32-bit range ($FFFFFFFF = -1).
    if (result > (base == 16 ? 0xFFFFFFFFLL : 0x80000000LL)) return false;
  }
  if (negative) result = -result;
  if (base == 16 && !negative) result = static_cast<int32_t>(static_cast<uint32_t>(result));
  if (result < INT32_MIN || result > INT32_MAX) return false;
  value = static_cast<int>(result);
  return true;
}

// Settings files always use "." for numbers.
const TFormatSettings& NumberSettings() {
  static const TFormatSettings settings = DefaultFormatSettings();
  return settings;
}

template <typename Parse>
TDateTime ReadDateLike(TCustomIniFile& ini, StringView section, StringView ident,
                       TDateTime fallback, Parse parse) {
  const String text = ini.ReadString(section, ident, u"");
  TDateTime value = 0;
  return !text.empty() && parse(text, value) ? value : fallback;
}

}  // namespace

void FillStrings(TStrings& strings, const std::vector<String>& items) {
  strings.BeginUpdate();
  strings.Clear();
  for (const String& item : items) strings.Add(item);
  strings.EndUpdate();
}

bool TCustomIniFile::SectionExists(StringView section) {
  TStringList keys;
  ReadSection(section, keys);
  return keys.Count() > 0;
}

bool TCustomIniFile::ValueExists(StringView section, StringView ident) {
  TStringList keys;
  ReadSection(section, keys);
  return keys.IndexOf(ident) >= 0;
}

int TCustomIniFile::ReadInteger(StringView section, StringView ident, int fallback) {
  int value = 0;
  return ParseIniInteger(ReadString(section, ident, u""), value) ? value : fallback;
}

void TCustomIniFile::WriteInteger(StringView section, StringView ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(StringView section, StringView ident, bool fallback) {
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(StringView section, StringView ident, bool value) {
  WriteString(section, ident, value ? u"1" : u"0");
}

double TCustomIniFile::ReadFloat(StringView section, StringView ident, double fallback) {
  double value = 0;
  return TryStrToFloat(ReadString(section, ident, u""), value) ? value : fallback;
}

void TCustomIniFile::WriteFloat(StringView section, StringView ident, double value) {
  WriteString(section, ident, FloatToStrF(value, ffGeneral, 15, 0, NumberSettings()));
}

TDateTime TCustomIniFile::ReadDate(StringView section, StringView ident, TDateTime fallback) {
  return ReadDateLike(*this, section, ident, fallback,
                      [](StringView t, TDateTime& v) { return TryStrToDate(t, v); });
}

TDateTime TCustomIniFile::ReadTime(StringView section, StringView ident, TDateTime fallback) {
  return ReadDateLike(*this, section, ident, fallback,
                      [](StringView t, TDateTime& v) { return TryStrToTime(t, v); });
}

TDateTime TCustomIniFile::ReadDateTime(StringView section, StringView ident, TDateTime fallback) {
  return ReadDateLike(*this, section, ident, fallback,
                      [](StringView t, TDateTime& v) { return TryStrToDateTime(t, v); });
}

void TCustomIniFile::WriteDate(StringView section, StringView ident, TDateTime value) {
  WriteString(section, ident, DateToStr(value));
}

void TCustomIniFile::WriteTime(StringView section, StringView ident, TDateTime value) {
  WriteString(section, ident, TimeToStr(value));
}

void TCustomIniFile::WriteDateTime(StringView section, StringView ident, TDateTime value) {
  WriteString(section, ident, DateTimeToStr(value));
}

String TIniDocumentFile::ReadString(StringView section, StringView ident, StringView fallback) {
  String value;
  return Current().ReadValue(section, ident, value) ? value : String(fallback);
}

void TIniDocumentFile::ReadSection(StringView section, TStrings& strings) {
  FillStrings(strings, Current().KeyNames(section));
}

void TIniDocumentFile::ReadSections(TStrings& strings) {
  FillStrings(strings, Current().SectionNames());
}

void TIniDocumentFile::ReadSectionValues(StringView section, TStrings& strings) {
  std::vector<String> lines;
  for (const auto& [name, value] : Current().SectionValues(section))
    lines.push_back(name + u"=" + IniCleanValue(value));
  FillStrings(strings, lines);
}

bool TIniDocumentFile::SectionExists(StringView section) {
  return Current().SectionExists(section);
}

bool TIniDocumentFile::ValueExists(StringView section, StringView ident) {
  String value;
  return Current().ReadValue(section, ident, value);
}

namespace {

// Text never holds a NUL byte; little-endian UTF-16 written without its mark does, at every
// other byte.
bool HasNul(const std::vector<uint8_t>& bytes) {
  return !TEncoding::FromPreamble(bytes) && std::find(bytes.begin(), bytes.end(), 0) != bytes.end();
}

bool UnmarkedUtf16(const std::vector<uint8_t>& bytes) {
  size_t evenZeros = 0, oddZeros = 0;
  for (size_t i = 0; i < bytes.size(); ++i) (i % 2 ? oddZeros : evenZeros) += bytes[i] == 0;
  return bytes.size() % 2 == 0 && evenZeros == 0 && oddZeros * 4 >= bytes.size();
}

}  // namespace

String ReadSettingsText(const String& fileName, const TEncoding* fallback,
                        const TEncoding** marked) {
  const auto bytes = ReadWholeFile(StringToUtf8(fileName));
  if (marked) *marked = bytes ? TEncoding::FromPreamble(*bytes) : nullptr;
  if (!bytes) return String();
  if (HasNul(*bytes)) {
    if (UnmarkedUtf16(*bytes)) return TEncoding::Unicode().GetString(*bytes);
    // Binary data is no settings file: its settings are not used, which is said once; the
    // next write keeps it beside (WriteSettingsText).
    static std::mutex mutex;
    static std::set<String> told;
    const std::lock_guard<std::mutex> guard(mutex);
    if (told.insert(fileName).second)
      ReportSettingsProblem(StringToUtf8(fileName) +
                            ": not a settings file (binary data); its settings are not used");
    return String();
  }
  return DecodeText(*bytes, fallback);
}

void WriteSettingsText(const String& fileName, StringView text, const TEncoding& encoding) {
  const std::string file = StringToUtf8(fileName);
  if (const auto old = ReadWholeFile(file); old && HasNul(*old) && !UnmarkedUtf16(*old)) {
    if (rename(file.c_str(), (file + ".damaged").c_str()) != 0)
      throw EWriteError(u"cannot keep the damaged " + fileName + u" aside");
    ReportSettingsProblem(file + ": kept as " + file + ".damaged");
  }
  std::vector<uint8_t> bytes(encoding.Preamble().begin(), encoding.Preamble().end());
  const std::vector<uint8_t> body = encoding.GetBytes(text);
  bytes.insert(bytes.end(), body.begin(), body.end());
  WriteFileAtomically(StringToUtf8(fileName), bytes);
}

TIniFile::TIniFile(String fileName) : TIniDocumentFile(std::move(fileName)) {}

const IniDocument& TIniFile::Current() {
  if (updateCount_ > 0 && loaded_) return document_;
  const TEncoding* marked = nullptr;
  document_ = IniDocument::Parse(ReadSettingsText(FileName(), nullptr, &marked));
  // A file with a byte-order mark keeps its encoding; everything else is written as UTF-8.
  encoding_ = marked ? marked : &TEncoding::UTF8NoBOM();
  loaded_ = true;
  return document_;
}

template <typename Change>
void TIniFile::Modify(Change change) {
  Current();
  if (!change(document_)) return;
  dirty_ = true;
  if (updateCount_ == 0) Flush();
}

void TIniFile::Flush() {
  if (!dirty_) return;
  dirty_ = false;
  WriteSettingsText(FileName(), document_.Text(), *encoding_);
}

void TIniFile::UpdateFile() {
  Flush();
}

void TIniFile::BeginUpdate() {
  if (updateCount_++ == 0) loaded_ = false;
}

void TIniFile::EndUpdate() {
  if (updateCount_ == 0 || --updateCount_ > 0) return;
  Flush();
}

void TIniFile::CancelUpdate() {
  updateCount_ = 0;
  dirty_ = false;
  loaded_ = false;
}

void TIniFile::WriteString(StringView section, StringView ident, StringView value) {
  Modify([&](IniDocument& document) {
    document.WriteValue(section, ident, value);
    return true;
  });
}

void TIniFile::EraseSection(StringView section) {
  Modify([&](IniDocument& document) { return document.EraseSection(section); });
}

void TIniFile::DeleteKey(StringView section, StringView ident) {
  Modify([&](IniDocument& document) { return document.DeleteKey(section, ident); });
}

TMemIniFile::TMemIniFile(String fileName, const TEncoding* encoding)
    : TIniDocumentFile(std::move(fileName)), encoding_(encoding) {
  Load();
}

void TMemIniFile::Load() {
  document_ = IniDocument::Parse(ReadSettingsText(FileName(), encoding_));
}

void TMemIniFile::WriteString(StringView section, StringView ident, StringView value) {
  document_.WriteValue(section, ident, value);
}

void TMemIniFile::EraseSection(StringView section) {
  document_.EraseSection(section);
}

void TMemIniFile::DeleteKey(StringView section, StringView ident) {
  document_.DeleteKey(section, ident);
}

void TMemIniFile::UpdateFile() {
  WriteSettingsText(FileName(), document_.Text(), encoding_ ? *encoding_ : TEncoding::UTF8NoBOM());
}

void TMemIniFile::GetStrings(TStrings& strings) const {
  FillStrings(strings, document_.Lines());
}

void TMemIniFile::SetStrings(const TStrings& strings) {
  // Parsed again, so that a string holding a line break becomes lines of its own.
  document_ = IniDocument::Parse(strings.Text());
}

void TMemIniFile::Rename(String fileName, bool reload) {
  RenameTo(std::move(fileName));
  if (reload) Load();
}

}  // namespace vcl
