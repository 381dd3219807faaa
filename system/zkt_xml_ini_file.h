#pragma once
// The ini control's XML back end presented as a profile file: sections are the children of
// the document element, entries the children of their section, values the entries' text.
// Names XML does not accept are refused with EXMLDocError; asking whether a section or value
// exists answers false, as this back end always has.

#include "platform/os/ini_files.h"
#include "platform/os/xml_document.h"

namespace zkt {

class TZKTXmlIniFile : public vcl::TCustomIniFile {
 public:
  explicit TZKTXmlIniFile(vcl::TXMLDocument& document, vcl::String fileName = {})
      : TCustomIniFile(std::move(fileName)), document_(document) {}

  vcl::String ReadString(vcl::StringView section, vcl::StringView ident,
                         vcl::StringView fallback) override;
  void WriteString(vcl::StringView section, vcl::StringView ident, vcl::StringView value) override;
  void ReadSection(vcl::StringView section, vcl::TStrings& strings) override;
  void ReadSections(vcl::TStrings& strings) override;
  void ReadSectionValues(vcl::StringView section, vcl::TStrings& strings) override;
  // Removes the section's entries; the section element stays.
  void EraseSection(vcl::StringView section) override;
  void DeleteKey(vcl::StringView section, vcl::StringView ident) override;
  void UpdateFile() override {}
  bool SectionExists(vcl::StringView) override { return false; }
  bool ValueExists(vcl::StringView, vcl::StringView) override { return false; }

  // The entry element, or a null node.
  vcl::TXMLNode FindEntry(vcl::StringView section, vcl::StringView ident) const;

 private:
  vcl::TXMLNode FindSection(vcl::StringView section) const;

  vcl::TXMLDocument& document_;
};

}  // namespace zkt
