/*
 * Wraps pugixml so callers work in UTF-16 strings: a TXMLNode keeps only pugi's internal node
 * pointer and rebuilds a pugi::xml_node for each call, converting names and text to and from
 * UTF-8. Writes pass through CheckedName and CheckedText, which raise EXMLDocError before pugi
 * sees a bad name or a control character, while lookups and removals convert without checks.
 * TXMLDocument owns the pugi document, loads it from bytes or a file and saves it through XML and
 * an atomic file write.
 */
#include "platform/os/xml_document.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/os/atomic_file.h"

namespace vcl {
namespace {

bool IsNameStart(char16_t c) {
  // Letters, '_', ':' and any unit from 0xC0 up except the multiplication and division signs,
  // surrogates and the two noncharacters.
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE &&
          c != 0xFFFF);
}

bool IsNameChar(char16_t c) {
  // Surrogate halves pass after the first unit, so a character beyond the basic plane, stored as a
  // pair, is accepted inside a name.
  return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == 0xB7 ||
         (c >= 0xD800 && c <= 0xDFFF);
}

std::string CheckedName(StringView name) {
  if (!IsValidXmlName(name)) throw EXMLDocError(u"'" + String(name) + u"' is not a valid XML name");
  return StringToUtf8(name);
}

std::string CheckedText(StringView text) {
  for (char16_t c : text) {
    // Tab, line feed and carriage return are the only units below 0x20 let through.
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
      throw EXMLDocError(u"XML text cannot hold control characters");
  }
  return StringToUtf8(text);
}

}  // namespace

bool IsValidXmlName(StringView name) {
  // The loop checks name[0] again, which passes because every start character is also a name
  // character.
  if (name.empty() || !IsNameStart(name[0])) return false;
  for (char16_t c : name) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

pugi::xml_node TXMLNode::Node() const {
  // A null handle gives a null pugi node, on which pugi's calls do nothing and return empty
  // results.
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node_));
}

String TXMLNode::NodeName() const {
  return Utf8ToString(Node().name());
}

String TXMLNode::Text() const {
  return Utf8ToString(Node().text().get());
}

void TXMLNode::SetText(StringView text) {
  Node().text().set(CheckedText(text).c_str());
}

bool TXMLNode::HasAttribute(StringView name) const {
  return static_cast<bool>(Node().attribute(StringToUtf8(name).c_str()));
}

String TXMLNode::Attribute(StringView name, StringView fallback) const {
  const pugi::xml_attribute attribute = Node().attribute(StringToUtf8(name).c_str());
  return attribute ? Utf8ToString(attribute.value()) : String(fallback);
}

void TXMLNode::SetAttribute(StringView name, StringView value) {
  const std::string key = CheckedName(name);
  pugi::xml_attribute attribute = Node().attribute(key.c_str());
  // An existing attribute is reused so a name appears once; only new ones are appended at the end.
  if (!attribute) attribute = Node().append_attribute(key.c_str());
  attribute.set_value(CheckedText(value).c_str());
}

bool TXMLNode::RemoveAttribute(StringView name) {
  return Node().remove_attribute(StringToUtf8(name).c_str());
}

std::vector<String> TXMLNode::AttributeNames() const {
  std::vector<String> names;
  for (const pugi::xml_attribute& attribute : Node().attributes())
    names.push_back(Utf8ToString(attribute.name()));
  return names;
}

int TXMLNode::ChildCount() const {
  int count = 0;
  for (const pugi::xml_node& child : Node().children())
    count += child.type() == pugi::node_element ? 1 : 0;
  return count;
}

TXMLNode TXMLNode::Child(int index) const {
  for (const pugi::xml_node& child : Node().children()) {
    // The index falls only on elements: with children text, a, comment, b, index 1 returns b. A
    // negative or too large index never hits zero and gives a null node.
    if (child.type() == pugi::node_element && index-- == 0)
      return TXMLNode(child.internal_object());
  }
  return TXMLNode();
}

TXMLNode TXMLNode::FindChild(StringView name) const {
  return TXMLNode(Node().child(StringToUtf8(name).c_str()).internal_object());
}

TXMLNode TXMLNode::ForceChild(StringView name) {
  const TXMLNode existing = FindChild(name);
  // FindChild does not check the name but AddChild does, so an invalid name raises only when no
  // such child exists.
  return existing ? existing : AddChild(name);
}

TXMLNode TXMLNode::AddChild(StringView name) {
  return TXMLNode(Node().append_child(CheckedName(name).c_str()).internal_object());
}

bool TXMLNode::RemoveChild(const TXMLNode& child) {
  return !child.IsNull() && Node().remove_child(child.Node());
}

TXMLNode TXMLNode::Parent() const {
  return TXMLNode(Node().parent().internal_object());
}

TXMLDocument::TXMLDocument() : document_(std::make_unique<pugi::xml_document>()) {}

TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::LoadFromFile(const String& fileName) {
  const auto bytes = ReadWholeFile(StringToUtf8(fileName));
  if (!bytes) throw EFOpenError(u"cannot open " + fileName);
  // encoding_auto lets pugi detect the encoding from a byte order mark or the declaration.
  LoadFromXML(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void TXMLDocument::LoadFromXML(std::string_view utf8) {
  const pugi::xml_parse_result result =
      document_->load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_auto);
  if (!result) {
    // A failed parse leaves the document empty rather than half loaded.
    document_->reset();
    throw EXMLDocError(AsciiToString(result.description()) + u" at offset " +
                       IntToStr(static_cast<int64_t>(result.offset)));
  }
}

std::string TXMLDocument::XML() const {
  std::ostringstream out;
  document_->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

void TXMLDocument::SaveToFile(const String& fileName) const {
  // The whole text is built before writing, so the file is replaced in one step.
  const std::string text = XML();
  WriteFileAtomically(StringToUtf8(fileName),
                      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void TXMLDocument::Clear() {
  document_->reset();
}

TXMLNode TXMLDocument::DocumentElement() const {
  return TXMLNode(document_->document_element().internal_object());
}

TXMLNode TXMLDocument::CreateDocumentElement(StringView name) {
  const std::string checked = CheckedName(name);
  // The old element goes first, keeping a single document element.
  if (pugi::xml_node old = document_->document_element()) document_->remove_child(old);
  // A declaration is added only when the first node is not already one, so repeated calls do not
  // stack them.
  if (!document_->first_child() || document_->first_child().type() != pugi::node_declaration) {
    pugi::xml_node declaration = document_->prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
  }
  return TXMLNode(document_->append_child(checked.c_str()).internal_object());
}

}  // namespace vcl
