/*
 * Provides the ini control's file back ends, which change their data in different ways.
 * TZKTMemIniFile's Normalize and RenameSection copy all lines out with GetStrings, edit them and
 * write them back with SetStrings. TZKTRegIniFile only adjusts how the registry adapter opens and
 * erases.
 */
#include "system/zkt_mem_ini_file.h"

#include "platform/base/encoding.h"
#include "platform/base/strings.h"

namespace zkt {

using vcl::String;
using vcl::StringView;

TZKTMemIniFile::~TZKTMemIniFile() {
  Clear();
}

void TZKTMemIniFile::LoadFromStream(vcl::TStream& stream) {
  Clear();
  const std::vector<uint8_t> bytes = stream.ReadToEnd();
  vcl::TStringList lines;
  // A null encoding_ leaves the choice to DecodeText.
  lines.SetText(vcl::DecodeText(bytes, encoding_, nullptr));
  SetStrings(lines);
}

void TZKTMemIniFile::Normalize(StringView remToken, bool trimValue) {
  vcl::TStringList lines;
  GetStrings(lines);
  for (int i = 0; i < lines.Count(); ++i) {
    const String line = lines.Strings(i);
    const size_t equals = line.find(u'=');
    if (equals == String::npos) {
      // This branch also covers section headers and pure comment lines; a line that is only a
      // comment becomes empty.
      const size_t token = remToken.empty() ? String::npos : line.find(remToken);
      if (token != String::npos) lines.Put(i, vcl::Trim(StringView(line).substr(0, token)));
      continue;
    }
    String value = line.substr(equals + 1);
    if (!remToken.empty()) {
      // Only the value is searched, so a token inside the name stays. Example with token ";": "  a
      // = 1 ;x" becomes "a= 1 " and, with trimValue, "a=1".
      const size_t token = value.find(remToken);
      if (token != String::npos) value.resize(token);
    }
    if (trimValue) value = vcl::Trim(value);
    lines.Put(i, vcl::Trim(StringView(line).substr(0, equals)) + u"=" + value);
  }
  SetStrings(lines);
}

void TZKTMemIniFile::RenameSection(StringView oldName, StringView newName) {
  vcl::TStringList lines;
  GetStrings(lines);
  const String header = u"[" + String(oldName) + u"]";
  for (int i = 0; i < lines.Count(); ++i) {
    // Whole-line compare: "[Old] ;c" or "[ Old ]" does not match.
    if (vcl::SameText(lines.Strings(i), header)) {
      lines.Put(i, u"[" + String(newName) + u"]");
      SetStrings(lines);
      return;
    }
  }
}

TZKTRegIniFile::TZKTRegIniFile(vcl::HKEY root, const String& path, bool forWriting)
    : TRegIniFile(path, forWriting ? vcl::KEY_ALL_ACCESS : vcl::KEY_READ) {
  // The root and lazy writing are set after the base has taken the path and access mode.
  RegIniFile().SetRootKey(root);
  RegIniFile().SetLazyWrite(true);
}

void TZKTRegIniFile::EraseSection(vcl::StringView section) {
  if (!section.empty()) return TRegIniFile::EraseSection(section);
  vcl::TStringList names;
  // The empty section's values are deleted one by one; erasing the key itself would drop its
  // subkeys too.
  ReadSection(section, names);
  for (int i = 0; i < names.Count(); ++i) DeleteKey(section, names.Strings(i));
}

}  // namespace zkt
