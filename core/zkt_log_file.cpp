/*
 * Formats log entries from a mask and appends them to the file, with a header first on the first
 * write or after the size limit clears or backs up the file. Before each write the size is checked
 * against MaxSize, and the OnMaxLogSize handler may cancel the write. counter_ numbers the
 * entries, and written_ records whether this object has written yet.
 */
#include "core/zkt_log_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

namespace zkt {

using vcl::String;

namespace {

const String kStars(80, u'*');

std::filesystem::path PathOf(const String& fileName) {
  return std::filesystem::path(vcl::StringToUtf8(fileName));
}

String FiveDigits(uint32_t n) {
  String digits = vcl::IntToStr(n % 100000);
  // Keeps the last five digits and pads with zeros: 42 gives 00042, 123456 gives 23456.
  return String(5 - digits.size(), u'0') + digits;
}

}  // namespace

String LogBackupName(const String& fileName) {
  std::filesystem::path base = PathOf(fileName);
  // Tries .l0, .l1 and so on; a name whose check fails counts as free.
  for (int n = 0;; ++n) {
    std::filesystem::path candidate = base;
    candidate.replace_extension(".l" + std::to_string(n));
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) return vcl::Utf8ToString(candidate.string());
  }
}

String TZKTLogFile::Header(const TZKTLogIdentity& identity) const {
  vcl::TStringList lines;
  const vcl::TDateTime now = vcl::Now();
  lines.Add(u"");
  lines.Add(u"LogFile started: " + vcl::DateToStr(now) + u" " + vcl::TimeToStr(now));
  lines.Add(u"Application    : " + identity.Title);
  lines.Add(u"Path/ExeName   : " + identity.ExeName);
  if (!identity.Version.empty()) lines.Add(u"Version        : " + identity.Version);
  if (OnHeaderWrite) OnHeaderWrite(owner_, lines);
  lines.Add(kStars);
  lines.Add(u"");
  lines.Add(u"Entries:");
  return lines.Text();
}

String TZKTLogFile::Entry(const String& value) {
  ++counter_;
  String line;
  // With the default mask "#tdl" and entry 7, the line is "00007:  [time] [date] text"; characters
  // outside the four add nothing.
  for (char16_t c : Mask) {
    if (c == u'#' && Options.Contains(aoLogNr)) {
      line += FiveDigits(counter_) + u": ";
    } else if (c == u't' && Options.Contains(aoLogTime)) {
      line += u" [" + vcl::TimeToStr(vcl::Now()) + u"]";
    } else if (c == u'd' && Options.Contains(aoLogDate)) {
      line += u" [" + vcl::DateToStr(vcl::Now()) + u"]";
    } else if (c == u'l') {
      line += value;
    }
  }
  return line + u"\r\n";
}

bool TZKTLogFile::ApplySizeLimit(bool& fresh) {
  std::error_code error;
  const std::filesystem::path path = PathOf(file_name_);
  const auto size = std::filesystem::file_size(path, error);
  // A MaxSize of 100 or less turns the limit off, and a file whose size cannot be read, such as
  // one not made yet, is written as it is.
  if (error || MaxSize <= 100 || static_cast<int64_t>(size) <= MaxSize) return true;
  bool cancel = false;
  if (OnMaxLogSize) OnMaxLogSize(owner_, file_name_, cancel);
  if (cancel) return false;
  if (MaxAction == laClearLog) {
    fresh = true;
  } else if (MaxAction == laBackupLog) {
    std::filesystem::rename(path, PathOf(LogBackupName(file_name_)), error);
    // Only a successful rename starts a fresh file; otherwise the entry is appended to the
    // oversized log.
    fresh = !error;
  }
  return true;
}

void TZKTLogFile::Write(const String& value, const TZKTLogIdentity& identity) {
  if (file_name_.empty()) return;
  bool size_action = false;
  if (!ApplySizeLimit(size_action)) return;
  std::error_code error;
  const std::filesystem::path path = PathOf(file_name_);
  // Truncates after a size action, when the file is missing, or on this object's first write when
  // aoLogAlwaysClear is set.
  const bool fresh = size_action || !std::filesystem::exists(path, error) ||
                     (Options.Contains(aoLogAlwaysClear) && !written_);
  String text;
  // "#Header" sent as the first write with aoLogHeader set gives two headers.
  if (size_action || (!written_ && Options.Contains(aoLogHeader))) text += Header(identity);
  if (value == u"#Header") {
    text += Header(identity);
  } else if (value == u"#Line") {
    text += kStars + u"\r\n";
  } else if (value == u"#CR") {
    text += u"\r\n";
  } else {
    text += Entry(value);
  }
  std::ofstream out(path, std::ios::binary | (fresh ? std::ios::trunc : std::ios::app));
  if (!out) return;
  out << vcl::StringToUtf8(text);
  if (out) written_ = true;
}

}  // namespace zkt
