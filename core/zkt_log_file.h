#pragma once
// The application's text log: numbered, optionally time- and date-stamped lines after a
// header, with a size limit that clears or backs up the file.

#include <cstdint>
#include <functional>

#include "core/zkt_application_types.h"
#include "platform/base/object.h"
#include "platform/base/strings.h"

namespace zkt {

using TZKTMaxLogSizeEvent =
    std::function<void(vcl::TObject* sender, const vcl::String& logName, bool& cancel)>;
using TZKTHeaderWriteEvent = std::function<void(vcl::TObject* sender, vcl::TStringList& target)>;

// What the header names besides the date and time.
struct TZKTLogIdentity {
  vcl::String Title;
  vcl::String ExeName;
  vcl::String Version;
};

class TZKTLogFile {
 public:
  explicit TZKTLogFile(vcl::TObject* owner) : owner_(owner) {}

  TZKTApplicationOptions Options = {aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr};
  vcl::String Mask = u"#tdl";
  int64_t MaxSize = -1;
  TZKTLogAction MaxAction = laNone;
  TZKTMaxLogSizeEvent OnMaxLogSize;
  TZKTHeaderWriteEvent OnHeaderWrite;

  const vcl::String& FileName() const { return file_name_; }
  void SetFileName(const vcl::String& fileName) { file_name_ = fileName; }

  // Writes one entry ("#Header", "#Line" and "#CR" write the header, a line of stars and an
  // empty line). File errors write nothing.
  void Write(const vcl::String& value, const TZKTLogIdentity& identity);

 private:
  vcl::String Header(const TZKTLogIdentity& identity) const;
  vcl::String Entry(const vcl::String& value);
  // Applies the size limit; false when the handler cancelled the write.
  bool ApplySizeLimit(bool& fresh);

  vcl::TObject* owner_;
  vcl::String file_name_;
  uint32_t counter_ = 0;
  bool written_ = false;
};

// The first free backup name: the extension replaced by ".l0", ".l1" …
vcl::String LogBackupName(const vcl::String& fileName);

}  // namespace zkt
