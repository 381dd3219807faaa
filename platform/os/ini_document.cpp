/*
 * Keeps a profile file as its list of lines and answers reads and writes by scanning those lines,
 * so that comments and lines it does not understand are written back untouched. Headers and key
 * lines are recognised by IniSectionName and IniKeyLine. FindSection, SectionEnd and FindKey pick
 * the first matching section and the first matching key in it. ReadValue instead uses a lazily
 * built map from section and key to line, which follows the same first-match rules. Every method
 * that changes the lines drops that map, so the next read rebuilds it.
 */
#include "platform/os/ini_document.h"

#include <set>

namespace vcl {
namespace {

bool HasLineBreak(StringView text) {
  return text.find_first_of(u"\r\n") != StringView::npos;
}

}  // namespace

bool IniSectionName(StringView line, String& name) {
  const String trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed[0] != u'[') return false;
  const size_t close = trimmed.find(u']');
  if (close == String::npos) return false;
  // Text after the first ']' is ignored: "[ a ] ; note" gives "a", and "[]" is a header with an
  // empty name.
  name = Trim(StringView(trimmed).substr(1, close - 1));
  return true;
}

bool IniKeyLine(StringView line, String& name, String& value) {
  const String trimmed = TrimLeft(line);
  // A line starting with ';' or '[' is never a key, so "[x" without ']' is neither a key nor a
  // section and is only kept.
  if (trimmed.empty() || trimmed[0] == u';' || trimmed[0] == u'[') return false;
  const size_t equals = trimmed.find(u'=');
  if (equals == String::npos) return false;
  name = Trim(StringView(trimmed).substr(0, equals));
  // The value stays raw: "a = b " gives "a" and " b ". IniCleanValue trims it later.
  value = StringView(trimmed).substr(equals + 1);
  return !name.empty();
}

String IniCleanValue(StringView raw) {
  String value = Trim(raw);
  // '"x"' gives x; mismatched quotes, or a lone quote of length 1, are kept.
  if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  return value;
}

IniDocument IniDocument::Parse(StringView text) {
  IniDocument document;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == StringView::npos) end = text.size();
    StringView line = text.substr(start, end - start);
    // One trailing CR is dropped. Text then writes LF endings and always ends the last line, so
    // "a\r\nb" comes back as "a\nb\n".
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    document.lines_.emplace_back(line);
    start = end + 1;
  }
  return document;
}

String IniDocument::Text() const {
  String text;
  for (const String& line : lines_) {
    text += line;
    text += u'\n';
  }
  return text;
}

size_t IniDocument::SectionEnd(size_t header) const {
  String name;
  size_t end = header + 1;
  while (end < lines_.size() && !IniSectionName(lines_[end], name)) ++end;
  return end;
}

bool IniDocument::FindSection(StringView section, size_t& begin, size_t& end) const {
  String name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (IniSectionName(lines_[i], name) && SameText(name, Trim(section))) {
      begin = i;
      end = SectionEnd(i);
      return true;
    }
  }
  return false;
}

size_t IniDocument::FindKey(size_t begin, size_t end, StringView key) const {
  String name, value;
  const String wanted = Trim(key);
  for (size_t i = begin + 1; i < end; ++i) {
    // The search starts after the header line.
    if (IniKeyLine(lines_[i], name, value) && SameText(name, wanted)) return i;
  }
  return String::npos;
}

size_t IniDocument::IndexedKeyLine(StringView section, StringView key) const {
  if (!index_) {
    index_.emplace();
    std::set<String> sectionsSeen;
    String current, name, value;
    // Only the first section of each name is indexed, and try_emplace keeps a key's first line.
    // Both follow FindSection and FindKey, so indexed and scanned reads agree. Lines before any
    // section are never indexed.
    bool inFirstOfItsName = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (IniSectionName(lines_[i], name)) {
        current = UpperCase(name);
        inFirstOfItsName = sectionsSeen.insert(current).second;
      } else if (inFirstOfItsName && IniKeyLine(lines_[i], name, value)) {
        // The line feed separator keeps a section "a" with key "bc" apart from "ab" with "c";
        // Parse never leaves a line feed in a line.
        index_->try_emplace(current + u'\n' + UpperCase(name), i);
      }
    }
  }
  const auto found = index_->find(UpperCase(Trim(section)) + u'\n' + UpperCase(Trim(key)));
  return found == index_->end() ? String::npos : found->second;
}

bool IniDocument::ReadValue(StringView section, StringView key, String& value) const {
  const size_t line = IndexedKeyLine(section, key);
  if (line == String::npos) return false;
  String name, raw;
  // The line is parsed again to recover its raw value.
  IniKeyLine(lines_[line], name, raw);
  value = IniCleanValue(raw);
  return true;
}

void IniDocument::WriteValue(StringView section, StringView key, StringView value) {
  index_.reset();
  const String sectionName = Trim(section);
  const String keyName = Trim(key);
  // The checks mirror IniKeyLine: a key holding '=' or starting with ';' or '[' would read back as
  // something else.
  if (keyName.empty() || keyName.find(u'=') != String::npos || keyName[0] == u';' ||
      keyName[0] == u'[')
    throw EIniFileException(u"invalid key name '" + String(key) + u"'");
  // A ']' would end the header early.
  if (sectionName.find(u']') != String::npos)
    throw EIniFileException(u"invalid section name '" + String(section) + u"'");
  // A line break would split the stored line into several lines.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
    throw EIniFileException(u"a line break cannot be stored in a profile file");
  const String line = keyName + u"=" + String(value);
  size_t begin = 0, end = 0;
  if (!FindSection(sectionName, begin, end)) {
    // A blank line separates the new section, unless the document is empty or already ends in a
    // blank line.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back(u"[" + sectionName + u"]");
    lines_.push_back(line);
    return;
  }
  const size_t existing = FindKey(begin, end, keyName);
  if (existing != String::npos) {
    lines_[existing] = line;
    return;
  }
  // After the section's last non-blank line, so a blank separator line stays in place.
  size_t insertAt = end;
  while (insertAt > begin + 1 && Trim(lines_[insertAt - 1]).empty()) --insertAt;
  // With "[a]", "x=1", "", "[b]", `end` is 3 and `insertAt` moves back to 2, so y=2 follows x=1
  // and the blank line stays before [b].
  lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(insertAt), line);
}

bool IniDocument::DeleteKey(StringView section, StringView key) {
  index_.reset();
  size_t begin = 0, end = 0;
  if (!FindSection(section, begin, end)) return false;
  // A key a file defines twice goes with all its lines: a later one must not come back.
  bool erased = false;
  // Each erase moves the later lines up one place, so `end` shrinks by one to keep the search
  // inside the section.
  for (size_t line; (line = FindKey(begin, end, key)) != String::npos; --end) {
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(line));
    erased = true;
  }
  return erased;
}

bool IniDocument::EraseSection(StringView section) {
  index_.reset();
  bool erased = false;
  size_t begin = 0, end = 0;
  // Each pass removes the first remaining section of that name, from its header up to the next
  // header. Lines before any section are never removed.
  while (FindSection(section, begin, end)) {
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(begin),
                 lines_.begin() + static_cast<ptrdiff_t>(end));
    erased = true;
  }
  return erased;
}

bool IniDocument::SectionExists(StringView section) const {
  size_t begin = 0, end = 0;
  return FindSection(section, begin, end);
}

std::vector<String> IniDocument::SectionNames() const {
  std::vector<String> names;
  std::set<String> seen;
  String name;
  for (const String& line : lines_) {
    // Names are compared upper-cased, so the first spelling of each section name is the one kept.
    if (IniSectionName(line, name) && seen.insert(UpperCase(name)).second) names.push_back(name);
  }
  return names;
}

std::vector<String> IniDocument::KeyNames(StringView section) const {
  std::vector<String> names;
  std::set<String> seen;
  // Only the first section of that name is read, and a key repeated in it is listed once.
  for (auto& [name, value] : SectionValues(section)) {
    if (seen.insert(UpperCase(name)).second) names.push_back(name);
  }
  return names;
}

std::vector<std::pair<String, String>> IniDocument::SectionValues(StringView section) const {
  std::vector<std::pair<String, String>> values;
  size_t begin = 0, end = 0;
  if (!FindSection(section, begin, end)) return values;
  String name, value;
  for (size_t i = begin + 1; i < end; ++i) {
    // Values are raw here, not trimmed or unquoted.
    if (IniKeyLine(lines_[i], name, value)) values.emplace_back(name, value);
  }
  return values;
}

}  // namespace vcl
