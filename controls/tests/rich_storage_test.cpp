// The document store and its change links, and the hypertext markup operations on a rich edit.

#include <gtest/gtest.h>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_rich_edit.h"
#include "controls/zkt_rich_hyper_text_storage.h"

namespace zkt::testing {
namespace {

using vcl::String;

// The link is registered twice in this test. After the second registration it is destroyed at the
// end of the block while still registered. The second half reverses the order, so the storage goes
// away while the link lives on.
TEST(RichStorageTest, ChangeLinksHearOfItemChangesUntilTheyLeave) {
  TZKTRichStorage storage(nullptr);
  EXPECT_EQ(storage.Count(), 0);
  auto* item = static_cast<TZKTRichStorageItem*>(storage.Items()->Add());
  int heard = 0;
  vcl::TObject* sender = nullptr;
  {
    TZKTRTFChangeLink link;
    // The comma operator counts the call and records its sender in one expression.
    link.OnChange = [&](vcl::TObject* s) { ++heard, sender = s; };
    storage.RegisterChanges(&link);
    EXPECT_EQ(link.Sender(), &storage);
    item->Lines()->Add(u"text");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(sender, &storage);
    storage.UnRegisterChanges(&link);
    EXPECT_EQ(link.Sender(), nullptr);
    item->Lines()->Add(u"more");
    EXPECT_EQ(heard, 1);
    // This registers again on purpose, so the link leaves scope while still in the storage's list.
    storage.RegisterChanges(&link);
  }  // the link goes away registered
  // The count staying at 1 shows that a destroyed link no longer receives changes from the
  // storage.
  item->Lines()->Add(u"again");
  EXPECT_EQ(heard, 1);

  // The link is allocated on the heap so that it outlives the storage declared in the inner block.
  auto* link = new TZKTRTFChangeLink;
  {
    TZKTRichStorage doomed(nullptr);
    doomed.RegisterChanges(link);
  }
  // The storage was destroyed first, and its destruction cleared the Sender of the link still
  // registered with it.
  EXPECT_EQ(link->Sender(), nullptr);
  delete link;
}

TEST(RichStorageTest, ItemsCopyRichTextAsRichText) {
  TZKTRichStorage storage(nullptr);
  auto* item = static_cast<TZKTRichStorageItem*>(storage.Items()->Add());
  vcl::TRichEdit edit(nullptr);
  // This is raw RTF with a bold group, loaded from bytes into a plain rich edit.
  const std::string_view rtf = R"({\rtf1 {\b bold} text})";
  edit.Lines()->LoadFromBytes({reinterpret_cast<const uint8_t*>(rtf.data()), rtf.size()});
  item->Assign(edit.Lines());
  // Assign from the edit's lines keeps the RTF source, so the item text begins with the rtf header
  // rather than the plain words.
  EXPECT_TRUE(item->Lines()->Text().starts_with(u"{\\rtf1"))
      << vcl::StringToUtf8(item->Lines()->Text());
  item->SetName(u"First");
  EXPECT_EQ(item->DisplayName(), u"First");

  auto* copy = static_cast<TZKTRichStorageItem*>(storage.Items()->Add());
  // Assign from another item copies the name as well as the lines.
  copy->Assign(item);
  EXPECT_EQ(copy->Name(), u"First");
  EXPECT_EQ(copy->Lines()->Text(), item->Lines()->Text());
}

TEST(RichStorageTest, HypertextItemsAreFoundByTheirExactName) {
  TZKTRichHyperTextStorage storage(nullptr);
  // "Intro" is added twice, so the lookup must return the first match (index 0). "intro" differs
  // only by case and keeps its own index 1.
  for (const char16_t* name : {u"Intro", u"intro", u"Intro"}) {
    auto* item = static_cast<TZKTRichStorageItem*>(storage.Items()->Add());
    item->SetName(name);
    // Every item added to a hypertext storage's collection is of the hypertext item class.
    EXPECT_NE(dynamic_cast<TZKTRichHyperTextStorageItem*>(item), nullptr);
  }
  EXPECT_EQ(storage.GetNamedIndex(u"Intro"), 0);
  EXPECT_EQ(storage.GetNamedIndex(u"intro"), 1);
  // A result of -1 means no name matched, because the comparison is case sensitive.
  EXPECT_EQ(storage.GetNamedIndex(u"INTRO"), -1);
}

class HyperTextTest : public ControlsTest {
 protected:
  HyperTextTest() {
    // A fixed font and height keep text layout, and so bookmark pixel positions, the same on each
    // run.
    edit_.Font()->SetName(u"ZKT Box Test");
    edit_.Font()->SetHeight(-16);
    hyper_.SetEditor(&edit_);
  }
  void Load(vcl::StringView text) { edit_.Lines()->LoadFromText(text); }
  // This builds the text a reader sees by skipping each character whose format is hidden. Inserted
  // markup is hidden, so results can be compared with the original text.
  String Visible() const {
    String out;
    for (int i = 0; i < edit_.GetTextLen(); ++i)
      if (!edit_.Document().CharFormat(i).Hidden) out += edit_.Text()[i];
    return out;
  }
  TZKTRichEdit edit_{nullptr};
  TZKTRichHyperText hyper_;
};

TEST_F(HyperTextTest, InsertedLinksAreHiddenMarkupAroundALinkedText) {
  // The loaded text already holds the \x01 and \x02 delimiters that the markup uses. The test
  // checks that they survive untouched beside a real link.
  Load(u"see the manual\x01\x02 now");
  edit_.SetSel(8, 8);  // "manual" and two control characters
  // The padded address is stored trimmed, as "Chapter 2".
  ASSERT_TRUE(hyper_.InsertLink(true, u"  Chapter 2  "));
  // The layout is: opening tag at 8..11, "manual" at 12..17, closing tag from 18. Although the
  // selection reached over the two delimiters, only "manual" is wrapped. Kind true writes LNK;
  // false writes URL.
  EXPECT_EQ(edit_.Text(), u"see the \x01HR\x02manual\x01/HR:LNK=Chapter 2\x02\x01\x02 now");
  EXPECT_EQ(Visible(), u"see the manual\x01\x02 now");
  bool kind = false;
  String address;
  // Positions 12 and 17 are the first and last characters of "manual".
  for (int pos : {12, 17}) {
    EXPECT_TRUE(hyper_.GetLinkParams(pos, kind, address)) << pos;
    EXPECT_TRUE(kind);
    EXPECT_EQ(address, u"Chapter 2");
  }
  // Positions 8 and 11 lie in the opening tag, 18 starts the closing tag, and 40 is past the link.
  // None of them counts as link text.
  for (int pos : {8, 11, 18, 40}) EXPECT_FALSE(hyper_.GetLinkParams(pos, kind, address)) << pos;
  edit_.SetSel(13, 2);
  EXPECT_TRUE(edit_.SelLink());
  EXPECT_TRUE(edit_.SelProtected());
  EXPECT_TRUE(hyper_.ValidLinkSelection());

  // Kind false switches the tag to URL and replaces the address in place.
  EXPECT_TRUE(hyper_.ChangeLink(false, u"www.x.org"));
  EXPECT_TRUE(hyper_.GetLinkParams(13, kind, address));
  EXPECT_FALSE(kind);
  EXPECT_EQ(address, u"www.x.org");
  edit_.SetSel(14, 0);
  EXPECT_TRUE(hyper_.ChangeLink(false, u"   "));  // a blank address deletes the link
  // With the markup gone, the raw text equals what Visible returned before.
  EXPECT_EQ(edit_.Text(), u"see the manual\x01\x02 now");
  edit_.SetSel(10, 0);
  // The caret at 10 no longer sits in any link, so there is nothing to delete.
  EXPECT_FALSE(hyper_.DeleteLink());
  // An address of only blanks is refused, and nothing is inserted.
  EXPECT_FALSE(hyper_.InsertLink(false, u" "));
}

TEST_F(HyperTextTest, ALinkIsNeverInsertedAtTheStart) {
  Load(u"Start here");
  edit_.SetSel(0, 5);
  ASSERT_TRUE(hyper_.InsertLink(false, u"www.a.b"));
  // A space is put in front of the opening tag, so the markup does not begin the text.
  EXPECT_TRUE(edit_.Text().starts_with(u" \x01HR\x02Start\x01/HR:URL=www.a.b\x02"));

  Load(u"text");
  edit_.SetSel(4, 0);
  // This inserts " more" as new linked text at the caret and leaves the caret at the end.
  ASSERT_TRUE(hyper_.InsertLinkedText(true, u" more", u"Next"));
  EXPECT_EQ(edit_.SelStart(), edit_.GetTextLen());
  bool kind;
  String address;
  // The layout is: "text" at 0..3, tag at 4..7, " more" at 8..12. Position 9 is the "m".
  EXPECT_TRUE(hyper_.GetLinkParams(9, kind, address));
  EXPECT_EQ(address, u"Next");
}

TEST_F(HyperTextTest, LinkTextsHaveOneToFortyFiveCharacters) {
  for (int length : {1, 45, 46}) {
    // The leading "x" keeps the markup away from position 0. Only the length of the linked run
    // changes between cases.
    Load(u"x\x01HR\x02" + String(length, u'a') + u"\x01/HR:URL=www.a.b\x02");
    TZKTRichHyperLinks links;
    hyper_.MarkLinksForLabel(links);
    // Linked texts of 1 and 45 characters are found; one of 46 is not treated as a link.
    EXPECT_EQ(links.Count(), length <= 45 ? 1 : 0) << length;
  }
}

TEST_F(HyperTextTest, MarkingKeepsTheSelectionAndTheModifiedFlag) {
  // The layout is: "a" at 0, tag at 1..4, "one" at 5..7. The first closing tag uses lowercase
  // "url".
  Load(u"a\x01HR\x02one\x01/HR:url=www.one\x02 b\x01HR\x02two\x01/HR:LNK=two\x02");
  edit_.SetSel(2, 3);
  edit_.SetModified(false);
  // Marking reformats the linked runs but restores the previous selection and the Modified flag.
  hyper_.MarkAllLink(true);
  EXPECT_EQ(edit_.SelStart(), 2);
  EXPECT_EQ(edit_.SelLength(), 3);
  EXPECT_FALSE(edit_.Modified());
  edit_.SetSel(5, 3);
  EXPECT_TRUE(edit_.SelLink());
  EXPECT_TRUE(edit_.SelProtected());

  TZKTRichHyperLinks links;
  hyper_.MarkLinksForLabel(links);
  ASSERT_EQ(links.Count(), 2);
  EXPECT_FALSE(links.Link(0)->LinkType());  // "url" in any case opens an address
  EXPECT_EQ(links.Link(0)->LinkAddress(), u"www.one");
  EXPECT_TRUE(links.Link(1)->LinkType());
  edit_.SetSel(5, 3);
  // After label marking, the same text stays protected but loses the link attribute.
  EXPECT_FALSE(edit_.SelLink());
  EXPECT_TRUE(edit_.SelProtected());
  EXPECT_EQ(edit_.SelColor(), static_cast<vcl::TColor>(8));
  EXPECT_EQ(edit_.SelBackColor(), static_cast<vcl::TColor>(8));
}

TEST_F(HyperTextTest, BookMarksAreListedFoundAndPlaced) {
  edit_.SetBounds(0, 0, 80, 100);  // ten characters a line
  // "first line" is ten characters and the \r ends it, so "second" starts at 11.
  Load(u"first line\rsecond");
  edit_.SetSel(13, 0);  // "se|cond"
  ASSERT_TRUE(hyper_.InsertBookMark(u"here"));
  edit_.SetSel(0, 0);
  ASSERT_TRUE(hyper_.InsertBookMark(u"top"));
  vcl::TStringList names;
  hyper_.GetBookMarks(names);
  // Names are listed in text order, not insertion order: "top" was inserted last but sits first.
  EXPECT_EQ(names.CommaText(), u"top,here");
  // "here" is at column 2 of row 1. With ten characters in 80 pixels, that is 2 × 8 = 16 across,
  // and one 16-pixel row down.
  EXPECT_EQ(hyper_.GetBookMarkPos(u"here"), (vcl::TPoint{16, 16}));
  EXPECT_EQ(hyper_.GetBookMarkPos(u"top"), (vcl::TPoint{0, 0}));
  EXPECT_EQ(hyper_.GetBookMarkPos(u"missing"), (vcl::TPoint{-1, -1}));
  EXPECT_TRUE(hyper_.GoToBookMark(u"here"));
  // GoToBookMark puts the selection start on the bookmark's name inside its hidden markup.
  EXPECT_EQ(edit_.Text().substr(edit_.SelStart(), 4), u"here");
  EXPECT_TRUE(hyper_.DeleteBookMark(u"top"));
  EXPECT_FALSE(hyper_.DeleteBookMark(u"top"));
  // "here" remains but is hidden, so the visible text equals the loaded text.
  EXPECT_EQ(Visible(), u"first line\rsecond");
}

TEST_F(HyperTextTest, AHypertextItemGoesToTheBookMarkOfTheLinkAtItsEditorsCaret) {
  TZKTRichHyperTextStorage storage(nullptr);
  auto* item = static_cast<TZKTRichStorageItem*>(storage.Items()->Add());
  // The storage's own hypertext helper is attached to the fixture's edit, and the link looked up
  // is the one at that edit's caret.
  storage.HyperText()->SetEditor(&edit_);
  Load(
      u"go \x01HR\x02there\x01/HR:LNK=end\x02 and on\x01"
      u"BM\x02"
      u"end\x01/BM\x02 here");
  std::vector<String> clicks;
  item->OnLinkClick = [&](vcl::TObject*, const String& address, vcl::TMouseButton) {
    clicks.push_back(address);
  };
  // The layout is: "go " at 0..2, tag at 3..6, "there" at 7..11.
  edit_.SetSel(9, 0);  // inside "there"
  item->DoLinkClick(nullptr, u"end", vcl::mbLeft);
  // The click moves the selection onto the name of the bookmark "end", and then OnLinkClick
  // receives the address.
  EXPECT_EQ(edit_.Text().substr(edit_.SelStart(), 3), u"end");
  EXPECT_EQ(clicks, (std::vector<String>{u"end"}));
  storage.HyperText()->SetEditor(nullptr);
}

TEST_F(HyperTextTest, WithoutAnEditorNothingHappens) {
  TZKTRichHyperText lonely;
  bool kind;
  String address;
  // The helper has no editor, so every query and edit returns its failure value.
  EXPECT_FALSE(lonely.GetLinkParams(kind, address));
  EXPECT_FALSE(lonely.InsertLink(false, u"www.a.b"));
  EXPECT_FALSE(lonely.DeleteLink());
  EXPECT_EQ(lonely.GetBookMarkPos(u"x"), (vcl::TPoint{-1, -1}));
}

}  // namespace
}  // namespace zkt::testing
