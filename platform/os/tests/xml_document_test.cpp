/*
 * Builds a settings document, saves it to a temporary file and loads it back, checking that
 * escaped attributes and text, non-ASCII text, lookup by name and index, parent links and removal
 * all survive. The other tests check that names, attributes and text that could not be read back
 * raise EXMLDocError, and how malformed input, a missing file and an external entity are handled
 * on loading.
 */
#include "platform/os/xml_document.h"

#include <gtest/gtest.h>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

TEST(XMLDocument, RoundTripsThroughAFile) {
  testing::TempDir dir;
  const String path = Utf8ToString(dir.File("s.xml"));
  {
    TXMLDocument document;
    TXMLNode root = document.CreateDocumentElement(u"Settings");
    TXMLNode window = root.AddChild(u"Window");
    window.SetAttribute(u"left", u"10");
    // The caption mixes markup characters, double quotes and non-ASCII letters, so both escaping
    // and encoding must round-trip.
    window.SetAttribute(u"caption", u"<Main> & \"more\" – ü");
    window.AddChild(u"Title").SetText(u"a < b & c");
    root.AddChild(u"Empty");
    // ForceChild finds the existing Window instead of adding a second one, which is why the loaded
    // root has only two children.
    root.ForceChild(u"Window").SetAttribute(u"top", u"5");
    document.SaveToFile(path);
  }
  TXMLDocument document;
  document.LoadFromFile(path);
  TXMLNode root = document.DocumentElement();
  EXPECT_EQ(root.NodeName(), u"Settings");
  EXPECT_EQ(root.ChildCount(), 2);
  TXMLNode window = root.FindChild(u"Window");
  ASSERT_FALSE(window.IsNull());
  EXPECT_EQ(window.Attribute(u"left"), u"10");
  EXPECT_EQ(window.Attribute(u"top"), u"5");
  EXPECT_EQ(window.Attribute(u"caption"), u"<Main> & \"more\" – ü");
  // The second argument is answered when the attribute is absent.
  EXPECT_EQ(window.Attribute(u"missing", u"dflt"), u"dflt");
  EXPECT_EQ(window.FindChild(u"Title").Text(), u"a < b & c");
  EXPECT_EQ(root.Child(1).NodeName(), u"Empty");
  // Index 2 is past the last child; it yields a null node rather than raising.
  EXPECT_TRUE(root.Child(2).IsNull());
  EXPECT_EQ(window.Parent(), root);
  // left, caption and top.
  EXPECT_EQ(window.AttributeNames().size(), 3u);
  EXPECT_TRUE(window.RemoveAttribute(u"top"));
  EXPECT_FALSE(window.HasAttribute(u"top"));
  EXPECT_TRUE(root.RemoveChild(root.FindChild(u"Empty")));
  EXPECT_EQ(root.ChildCount(), 1);
  // Written indented, one element a line.
  EXPECT_NE(document.XML().find("\n  <Window"), std::string::npos);
}

TEST(XMLDocument, RefusesWhatWouldNotReadBack) {
  TXMLDocument document;
  TXMLNode root = document.CreateDocumentElement(u"Root");
  // An empty name, a leading digit, a space, a '<' and a leading '-' each make a name invalid.
  for (const char16_t* name : {u"", u"1abc", u"a b", u"a<b", u"-x"})
    EXPECT_THROW(root.AddChild(name), EXMLDocError) << StringToUtf8(name);
  EXPECT_THROW(root.SetAttribute(u"a=b", u"x"), EXMLDocError);
  EXPECT_THROW(root.SetText(u"bell\a"), EXMLDocError);
  // Colons, non-ASCII letters, digits, '-' and '.' are all allowed after a leading letter.
  EXPECT_TRUE(IsValidXmlName(u"ns:élément-1.x"));
}

TEST(XMLDocument, ReportsMalformedInput) {
  TXMLDocument document;
  EXPECT_THROW(document.LoadFromXML("<a><b></a>"), EXMLDocError);
  // A failed load leaves the document without a root element.
  EXPECT_TRUE(document.DocumentElement().IsNull());
  EXPECT_THROW(document.LoadFromFile(u"/nonexistent/file.xml"), EFOpenError);
  // Entities are not fetched from anywhere.
  document.LoadFromXML("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>");
  // The entity reference must not have been replaced by the referenced file's contents.
  EXPECT_EQ(document.DocumentElement().Text().find(u"root:"), String::npos);
}

}  // namespace
}  // namespace vcl
