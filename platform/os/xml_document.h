#pragma once
// An XML document for settings, on pugixml. Nodes are light handles that stay valid while
// their document lives and the node is not removed. Element and attribute names are checked
// against the XML name rules, so whatever is written reads back.

#include <memory>
#include <vector>

#include "platform/base/exceptions.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace vcl {

VCL_DECLARE_EXCEPTION(EXMLDocError, Exception);

class TXMLNode {
 public:
  TXMLNode() = default;
  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return !IsNull(); }
  bool operator==(const TXMLNode& other) const { return node_ == other.node_; }

  String NodeName() const;
  // The text directly inside the element.
  String Text() const;
  void SetText(StringView text);

  bool HasAttribute(StringView name) const;
  String Attribute(StringView name, StringView fallback = u"") const;
  void SetAttribute(StringView name, StringView value);
  bool RemoveAttribute(StringView name);
  std::vector<String> AttributeNames() const;

  // Child elements only; text and comments are not counted.
  int ChildCount() const;
  TXMLNode Child(int index) const;
  // The first child element of that name (case-sensitive, as XML is), or a null node.
  TXMLNode FindChild(StringView name) const;
  // The first child of that name, added when missing.
  TXMLNode ForceChild(StringView name);
  TXMLNode AddChild(StringView name);
  bool RemoveChild(const TXMLNode& child);
  TXMLNode Parent() const;

 private:
  friend class TXMLDocument;
  explicit TXMLNode(void* node) : node_(node) {}
  pugi::xml_node Node() const;

  void* node_ = nullptr;  // a pugi node's internal pointer
};

class TXMLDocument {
 public:
  TXMLDocument();
  ~TXMLDocument();
  TXMLDocument(const TXMLDocument&) = delete;
  TXMLDocument& operator=(const TXMLDocument&) = delete;

  // Raises EFOpenError when the file cannot be read and EXMLDocError, with the position, when
  // it is not well-formed. A missing file raises too; callers that treat it as empty check first.
  void LoadFromFile(const String& fileName);
  void LoadFromXML(std::string_view utf8);
  // Indented with two spaces, UTF-8 with a declaration; written atomically.
  void SaveToFile(const String& fileName) const;
  std::string XML() const;
  void Clear();

  TXMLNode DocumentElement() const;
  // Replaces the document element with a new, empty one.
  TXMLNode CreateDocumentElement(StringView name);

 private:
  std::unique_ptr<pugi::xml_document> document_;
};

// True for names that XML accepts for elements and attributes.
bool IsValidXmlName(StringView name);

}  // namespace vcl
