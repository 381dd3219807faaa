/*
 * Implements the ini-file interface over an XML document: sections are children of the root
 * element, entries are children of a section, and a value is an entry's text. Reads and lookups
 * turn a missing root, a missing element or a name XML cannot hold into a null node, an empty list
 * or the fallback. WriteString refuses such names with an exception and creates any missing
 * section or entry. Every operation edits document_ directly.
 */
#include "system/zkt_xml_ini_file.h"

#include "platform/os/ini_files.h"

namespace zkt {

using vcl::String;
using vcl::StringView;
using vcl::TXMLNode;

namespace {

void RequireXmlName(StringView name, const char16_t* what) {
  // Checked before anything is created, so a refused write leaves the document unchanged.
  if (!vcl::IsValidXmlName(name))
    throw vcl::EXMLDocError(u"'" + String(name) + u"' cannot be stored as an XML " + what +
                            u" name");
}

std::vector<String> ChildNames(const TXMLNode& node) {
  std::vector<String> names;
  // A missing section yields an empty list, so the target strings are filled with nothing.
  if (node.IsNull()) return names;
  for (int i = 0; i < node.ChildCount(); ++i) names.push_back(node.Child(i).NodeName());
  return names;
}

}  // namespace

TXMLNode TZKTXmlIniFile::FindSection(StringView section) const {
  const TXMLNode root = document_.DocumentElement();
  // An invalid name finds nothing rather than being passed to FindChild.
  if (root.IsNull() || !vcl::IsValidXmlName(section)) return {};
  return root.FindChild(section);
}

TXMLNode TZKTXmlIniFile::FindEntry(StringView section, StringView ident) const {
  const TXMLNode node = FindSection(section);
  if (node.IsNull() || !vcl::IsValidXmlName(ident)) return {};
  return node.FindChild(ident);
}

String TZKTXmlIniFile::ReadString(StringView section, StringView ident, StringView fallback) {
  const TXMLNode entry = FindEntry(section, ident);
  // Only a missing entry gives the fallback; an entry that exists but is empty returns its empty
  // text.
  return entry.IsNull() ? String(fallback) : entry.Text();
}

void TZKTXmlIniFile::WriteString(StringView section, StringView ident, StringView value) {
  RequireXmlName(section, u"section");
  RequireXmlName(ident, u"entry");
  TXMLNode root = document_.DocumentElement();
  if (root.IsNull()) throw vcl::EXMLDocError(u"The XML settings have no root element");
  // Missing section and entry elements are created on the way; existing ones are reused, and the
  // value replaces the entry's text.
  root.ForceChild(section).ForceChild(ident).SetText(value);
}

void TZKTXmlIniFile::ReadSection(StringView section, vcl::TStrings& strings) {
  vcl::FillStrings(strings, ChildNames(FindSection(section)));
}

void TZKTXmlIniFile::ReadSections(vcl::TStrings& strings) {
  vcl::FillStrings(strings, ChildNames(document_.DocumentElement()));
}

void TZKTXmlIniFile::ReadSectionValues(StringView section, vcl::TStrings& strings) {
  std::vector<String> lines;
  const TXMLNode node = FindSection(section);
  if (!node.IsNull()) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      const TXMLNode entry = node.Child(i);
      // Each entry becomes a "name=text" line, in document order.
      lines.push_back(entry.NodeName() + u"=" + entry.Text());
    }
  }
  vcl::FillStrings(strings, lines);
}

void TZKTXmlIniFile::EraseSection(StringView section) {
  TXMLNode node = FindSection(section);
  while (!node.IsNull() && node.ChildCount() > 0) node.RemoveChild(node.Child(0));
}

void TZKTXmlIniFile::DeleteKey(StringView section, StringView ident) {
  TXMLNode node = FindSection(section);
  if (!node.IsNull()) node.RemoveChild(node.FindChild(ident));
}

}  // namespace zkt
