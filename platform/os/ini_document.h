#pragma once
// The text of a profile (ini) file and the classic rules for reading and changing it:
// sections and keys compare without regard to case, the first match wins, values are read
// trimmed and without one pair of surrounding quotes, lines that are not understood (comments,
// text outside any section) are kept as they are.

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(EIniFileException, Exception);

class IniDocument {
 public:
  IniDocument() = default;
  // Any text parses; CR LF and LF both end a line.
  static IniDocument Parse(StringView text);
  // The lines joined with LF, each line ended.
  String Text() const;

  const std::vector<String>& Lines() const { return lines_; }
  void SetLines(std::vector<String> lines) {
    lines_ = std::move(lines);
    index_.reset();
  }
  void Clear() {
    lines_.clear();
    index_.reset();
  }

  bool ReadValue(StringView section, StringView key, String& value) const;
  // Replaces the first matching key, or adds it at the end of the first matching section, or
  // adds the section at the end. Raises EIniFileException for names that cannot be stored
  // (an empty key, '=' in a key, ']' in a section, a line break anywhere).
  void WriteValue(StringView section, StringView key, StringView value);
  bool DeleteKey(StringView section, StringView key);
  // Removes every section of that name with its lines.
  bool EraseSection(StringView section);

  bool SectionExists(StringView section) const;
  // Distinct section names in file order (the first spelling of each).
  std::vector<String> SectionNames() const;
  // Key names of the first matching section, in order, each once.
  std::vector<String> KeyNames(StringView section) const;
  // name=value lines of the first matching section as name and raw value (trimmed name).
  std::vector<std::pair<String, String>> SectionValues(StringView section) const;

 private:
  // [begin, end) line range of the first section of that name; begin is the header line.
  bool FindSection(StringView section, size_t& begin, size_t& end) const;
  size_t SectionEnd(size_t header) const;
  // The index of the first line of the section body that defines `key`, or npos.
  size_t FindKey(size_t begin, size_t end, StringView key) const;
  // The line of the first key of that name in the first section of that name, or npos,
  // through the index that the first read after a change builds.
  size_t IndexedKeyLine(StringView section, StringView key) const;

  std::vector<String> lines_;
  // Upper-case section name, a line feed and upper-case key name, to the key's first line:
  // reading every key of a large file stays linear. Any change of the lines drops it.
  mutable std::optional<std::unordered_map<String, size_t>> index_;
};

// A section header's name, or false for other lines.
bool IniSectionName(StringView line, String& name);
// A key line's trimmed name and its raw value, or false for other lines (comments included).
bool IniKeyLine(StringView line, String& name, String& value);
// Trims and removes one pair of matching surrounding quotes.
String IniCleanValue(StringView raw);

}  // namespace vcl
