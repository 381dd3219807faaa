#pragma once
// The ini control's file back ends: TZKTMemIniFile, an in-memory profile file that also reads
// streams and tidies its lines, and TZKTRegIniFile, the string-valued registry adapter opened
// for one operation, read-only for reading.

#include "platform/base/stream.h"
#include "platform/os/ini_files.h"
#include "platform/os/registry.h"

namespace zkt {

class TZKTMemIniFile : public vcl::TMemIniFile {
 public:
  explicit TZKTMemIniFile(vcl::String fileName, const vcl::TEncoding* encoding = nullptr)
      : TMemIniFile(std::move(fileName), encoding), encoding_(encoding) {}
  ~TZKTMemIniFile() override;

  // Replaces the contents by the stream's text (encoding from a byte-order mark, else the
  // file's encoding, else detected).
  void LoadFromStream(vcl::TStream& stream);
  // A line without "=" holding the token is cut before it and trimmed; a line with "=" becomes
  // "name=value", the value ending before the first token (and trimmed with trimValue). An
  // empty token removes no comments.
  void Normalize(vcl::StringView remToken, bool trimValue);
  // Renames the first section header that matches, whole line and without regard to case.
  void RenameSection(vcl::StringView oldName, vcl::StringView newName);

 private:
  const vcl::TEncoding* encoding_;
};

class TZKTRegIniFile : public vcl::TRegIniFile {
 public:
  TZKTRegIniFile(vcl::HKEY root, const vcl::String& path, bool forWriting);
  // The empty section (the path's own key) loses only its values; its subkeys, the other
  // sections, stay.
  void EraseSection(vcl::StringView section) override;
};

}  // namespace zkt
