// The font, font size and colour list boxes: their lines from a stand-in font configuration
// and the colour styles, selection by name, size and colour kept across re-reads, the size
// list following a linked font list until it goes away, the "Custom…" line asking the program,
// names drawn in their own faces, and the lists stored in a form file.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_color_list_box.h"
#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_size_list_box.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using S = TZKTColorStyle;
using vcl::String;

std::vector<String> Lines(const vcl::TCustomListBox& list) {
  std::vector<String> lines;
  for (int i = 0; i < list.Items()->Count(); ++i) lines.push_back(list.Items()->Strings(i));
  return lines;
}

class FontColorListBoxTest : public ControlsTest {
 protected:
  void SetUp() override {
    previous_ = SetFontFaceSource([this] { return faces_; });
    form_ = ShowForm(vcl::Rect(0, 0, 300, 200));
  }
  void TearDown() override { SetFontFaceSource(std::move(previous_)); }

  template <class List>
  List* Make(int left = 0, int top = 0) {
    auto* list = new List(form_);
    list->SetParent(form_);
    list->SetBounds(left, top, 40, 36);
    list->SetBorderStyle(vcl::bsNone);
    list->SetItemHeight(6);
    list->Font()->SetName(u"ZKT Box Test");
    list->Font()->SetHeight(-4);
    list->Font()->SetColor(vcl::clBlack);
    list->SetColor(vcl::clWhite);
    Pump();
    return list;
  }

  std::vector<vcl::TInstalledFontFace> faces_{
      {u"Sans Sample", false, true, true, {}},
      {u"Fixed Cells", true, false, true, {10, 13, 20}},
      {u"Mono Sample", true, true, true, {}},
      {u"Dingbat Sample", false, true, false, {}},
  };
  TZKTFontFaceSource previous_;
  vcl::TForm* form_ = nullptr;
};

TEST_F(FontColorListBoxTest, FontListSelectsByNameAndKeepsTheChoiceAcrossReReads) {
  auto* fonts = Make<TZKTFontListBox>();
  std::vector<String> changes;
  fonts->OnFontChange = [&](vcl::TObject*) { changes.push_back(fonts->FontName()); };
  EXPECT_EQ(Lines(*fonts), (std::vector<String>{u"Dingbat Sample", u"Fixed Cells", u"Mono Sample",
                                                u"Sans Sample"}));
  fonts->SetFontName(u"fixed cells");
  EXPECT_EQ(fonts->ItemIndex(), 1);
  EXPECT_EQ(fonts->FontName(), u"Fixed Cells");  // as the list spells it

  // Filtered out, then back: the choice returns.
  fonts->SetFontOptions({foScalableOnly});
  EXPECT_EQ(fonts->ItemIndex(), -1);
  EXPECT_EQ(fonts->FontName(), u"");
  fonts->SetFontOptions({foFixedPitchOnly});
  EXPECT_EQ(Lines(*fonts), (std::vector<String>{u"Fixed Cells", u"Mono Sample"}));
  EXPECT_EQ(fonts->FontName(), u"Fixed Cells");

  // A family installed meanwhile moves the line; the selection follows the name.
  faces_.push_back({u"Calm Mono", true, true, true, {}});
  fonts->Reload();
  EXPECT_EQ(fonts->ItemIndex(), 1);
  EXPECT_EQ(fonts->FontName(), u"Fixed Cells");

  fonts->SetFontName(u"Not Installed");
  EXPECT_EQ(fonts->ItemIndex(), -1);
  // The user's choice by key.
  fonts->SetFocus();
  Input().Key(vcl::VK_DOWN);
  Pump();
  EXPECT_EQ(fonts->FontName(), u"Calm Mono");
  fonts->SetItemIndex(2);
  EXPECT_EQ(changes, (std::vector<String>{u"Fixed Cells", u"", u"Fixed Cells", u"", u"Calm Mono",
                                          u"Mono Sample"}));
}

TEST_F(FontColorListBoxTest, SizeListFollowsTheLinkedFontListAndKeepsItsSize) {
  auto* fonts = Make<TZKTFontListBox>();
  auto* sizes = Make<TZKTFontSizeListBox>(50);
  const std::vector<String> ladder{u"6",  u"7",  u"8",  u"9",  u"10", u"11", u"12", u"14", u"16",
                                   u"18", u"20", u"22", u"24", u"26", u"28", u"36", u"48", u"72"};
  EXPECT_EQ(Lines(*sizes), ladder);
  sizes->SetFontName(u"Fixed Cells");  // its own family
  EXPECT_EQ(Lines(*sizes), (std::vector<String>{u"8", u"10", u"15"}));

  sizes->SetFontList(fonts);
  EXPECT_EQ(Lines(*sizes), ladder);  // the font list has no family chosen
  sizes->SetFontSize(12);
  EXPECT_EQ(sizes->FontSize(), 12);
  fonts->SetFontName(u"Fixed Cells");
  EXPECT_EQ(sizes->FontName(), u"Fixed Cells");
  EXPECT_EQ(Lines(*sizes), (std::vector<String>{u"8", u"10", u"15"}));
  EXPECT_EQ(sizes->ItemIndex(), -1);  // no 12 here
  EXPECT_EQ(sizes->FontSize(), 0);
  fonts->SetFontName(u"Sans Sample");
  EXPECT_EQ(sizes->FontSize(), 12);  // back again
  sizes->SetFontSize(5);
  EXPECT_EQ(sizes->ItemIndex(), -1);
}

TEST_F(FontColorListBoxTest, FreeingEitherListBreaksTheLinkCleanly) {
  // The font list goes first: the size list keeps the family it showed.
  auto* fonts = Make<TZKTFontListBox>();
  auto* sizes = Make<TZKTFontSizeListBox>(50);
  sizes->SetFontList(fonts);
  fonts->SetFontName(u"Fixed Cells");
  delete fonts;
  EXPECT_EQ(sizes->FontList(), nullptr);
  EXPECT_EQ(sizes->FontName(), u"Fixed Cells");
  sizes->Reload();
  EXPECT_EQ(Lines(*sizes), (std::vector<String>{u"8", u"10", u"15"}));

  // The size list goes first: the font list tells no one any more.
  fonts = Make<TZKTFontListBox>();
  sizes->SetFontList(fonts);
  auto* other = Make<TZKTFontSizeListBox>(100);
  other->SetFontList(fonts);
  delete sizes;
  fonts->SetFontName(u"Mono Sample");
  EXPECT_EQ(other->FontName(), u"Mono Sample");

  // Owned by another component: the free notifications carry the news.
  auto owner = std::make_unique<vcl::TComponent>(nullptr);
  auto* foreign = new TZKTFontListBox(owner.get());
  other->SetFontList(foreign);
  owner.reset();
  EXPECT_EQ(other->FontList(), nullptr);
  Pump();  // the form frees the rest when the test ends
}

TEST_F(FontColorListBoxTest, NamesAreDrawnInTheirOwnFaceButSymbolFamiliesNot) {
  faces_ = {{u"ZKT Box Test", false, true, true, {}}, {u"Dingbat Sample", false, true, false, {}}};
  auto* fonts = Make<TZKTFontListBox>();
  fonts->Font()->SetName(u"DejaVu Sans");
  Pump();
  const auto plain = Capture(*fonts);
  fonts->SetFontOptions({foDrawInFont});
  const auto drawn = Capture(*fonts);
  const vcl::testing::Legend legend{{'#', vcl::clBlack}, {'.', vcl::clWhite}};
  // Line 1: "ZKT Box Test" in the box test font, 2 pixels in, centred in its 6 rows.
  const vcl::testing::Grid boxes{
      "........................................", "..######..######..########..............",
      "..######..######..########..............", "..######..######..########..............",
      "..######..######..########..............", "........................................",
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*drawn, 0, 6, boxes, legend));
  EXPECT_FALSE(vcl::testing::MatchesGrid(*plain, 0, 6, boxes, legend));
  // Line 0: the symbol family's name stays in the list's font.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 40; ++x)
      EXPECT_EQ(plain->ScanLine(y)[x], drawn->ScanLine(y)[x]) << x << "," << y;
}

TEST_F(FontColorListBoxTest, ColourListSelectsByColourAndTheCustomLineHoldsOthers) {
  auto* colors = Make<TZKTColorListBox>();
  EXPECT_EQ(colors->Selected(), vcl::clBlack);  // the first standard colour to start with
  EXPECT_EQ(colors->ItemIndex(), 0);
  colors->SetSelected(vcl::clRed);
  EXPECT_EQ(colors->Items()->Strings(colors->ItemIndex()), u"Red");

  colors->SetSelected(vcl::clBtnFace);  // not a standard colour
  EXPECT_EQ(colors->ItemIndex(), -1);
  EXPECT_EQ(colors->Selected(), vcl::clNone);
  colors->SetColorStyles({S::csStandard, S::csSystem});
  EXPECT_EQ(colors->Items()->Strings(colors->ItemIndex()), u"Button face");

  colors->SetColorStyles({S::csStandard, S::csCustom, S::csNone});
  EXPECT_EQ(colors->ItemIndex(), 0);  // the "Custom…" line holds it
  EXPECT_TRUE(colors->Line(0).Custom);
  EXPECT_EQ(colors->Selected(), vcl::clBtnFace);
  colors->SetSelected(vcl::clNone);
  EXPECT_EQ(colors->Items()->Strings(colors->ItemIndex()), u"None");
  colors->SetItemIndex(0);
  EXPECT_EQ(colors->Selected(), vcl::clBtnFace);  // the custom colour stays with its line
}

TEST_F(FontColorListBoxTest, ProgramEditsTheLinesAsTheyAreRead) {
  auto* colors = Make<TZKTColorListBox>();
  const vcl::TColor brand = vcl::RGB(0x20, 0x60, 0xC0);
  colors->OnGetColors = [&](vcl::TObject*, std::vector<TZKTColorLine>& lines) {
    lines.resize(2);
    lines.push_back({brand, u"Brand blue"});
  };
  colors->SetSelected(brand);
  EXPECT_EQ(colors->ItemIndex(), -1);
  colors->Reload();
  EXPECT_EQ(Lines(*colors), (std::vector<String>{u"Black", u"Maroon", u"Brand blue"}));
  EXPECT_EQ(colors->ItemIndex(), 2);
  // A handler that frees the list while it reads.
  colors->OnGetColors = [&](vcl::TObject*, std::vector<TZKTColorLine>&) { delete colors; };
  colors->Reload();
  Pump();
}

TEST_F(FontColorListBoxTest, CustomLineAsksTheProgramForAColour) {
  auto* colors = Make<TZKTColorListBox>();
  colors->SetColorStyles({S::csCustom, S::csStandard});
  colors->SetSelected(vcl::clGreen);
  int selects = 0;
  colors->OnSelect = [&](vcl::TObject*) { ++selects; };
  // Without a handler, and with no colour dialog registered, the line does nothing.
  Input().Click(5, 2);
  Pump();
  EXPECT_EQ(colors->Selected(), vcl::clGreen);

  std::vector<vcl::TColor> offered;
  bool accept = false;
  colors->OnCustomColor = [&](vcl::TObject*, vcl::TColor& color, bool& accepted) {
    offered.push_back(color);
    color = vcl::RGB(1, 2, 3);
    accepted = accept;
  };
  Input().Click(5, 2);
  Pump();
  EXPECT_EQ(colors->Selected(), vcl::clGreen);  // declined
  accept = true;
  Input().Click(5, 2);
  Pump();
  EXPECT_EQ(colors->ItemIndex(), 0);
  EXPECT_EQ(colors->Selected(), vcl::RGB(1, 2, 3));
  EXPECT_EQ(selects, 1);
  // Enter on the line asks again, starting from the custom colour.
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(offered, (std::vector<vcl::TColor>{vcl::clGreen, vcl::clGreen, vcl::RGB(1, 2, 3)}));
  // A handler may free the list.
  colors->OnCustomColor = [&](vcl::TObject*, vcl::TColor&, bool& accepted) {
    accepted = true;
    delete colors;
  };
  Input().Click(5, 2);
  Pump();
}

TEST_F(FontColorListBoxTest, LinesShowTheirSwatchBeforeTheName) {
  auto* colors = Make<TZKTColorListBox>();
  colors->SetItemHeight(8);
  colors->SetBounds(0, 0, 60, 36);  // room beside the scroll bar
  colors->SetColorStyles({S::csCustom, S::csNone, S::csStandard});
  colors->SetSelected(vcl::clNavy);  // out of view: no highlight in the picture
  colors->SetTopIndex(0);
  const auto shot = Capture(*colors);
  const vcl::testing::Legend legend{{'#', vcl::clBlack}, {'.', vcl::clWhite}};
  // 8-row lines: swatches 6 x 4 (half as wide again as high) 2 pixels in, the name 4 pixels
  // after the swatch's place.
  const vcl::testing::Grid expected{
      // "Custom…": no swatch before a colour is picked
      "........................................",
      "........................................",
      "............##############..............",
      "............##############..............",
      "............##############..............",
      "............##############..............",
      "........................................",
      "........................................",
      // "None": a frame, the inside crossed
      "........................................",
      "........................................",
      "..######....########....................",
      "..#????#....########....................",
      "..#????#....########....................",
      "..######....########....................",
      "........................................",
      "........................................",
      // "Black"
      "........................................",
      "........................................",
      "..######....##########..................",
      "..######....##########..................",
      "..######....##########..................",
      "..######....##########..................",
      "........................................",
      "........................................",
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, 0, 0, expected, legend));
}

TEST_F(FontColorListBoxTest, ListsAreStoredWithoutTheirLines) {
  auto* fonts = Make<TZKTFontListBox>();
  fonts->SetName(u"Fonts");
  fonts->SetFontOptions({foFixedPitchOnly, foDrawInFont});
  fonts->SetFontName(u"Mono Sample");
  auto* sizes = Make<TZKTFontSizeListBox>(50);
  sizes->SetName(u"Sizes");
  sizes->SetFontList(fonts);
  sizes->SetFontSize(14);
  auto* own = Make<TZKTFontSizeListBox>(100);
  own->SetName(u"OwnSizes");
  own->SetFontName(u"Fixed Cells");
  own->SetFontSize(15);
  auto* colors = Make<TZKTColorListBox>(150);
  colors->SetName(u"Colors");
  colors->SetColorStyles({S::csSystem, S::csDefault});
  colors->SetSelected(vcl::clBtnFace);
  form_->SetName(u"Stored");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  EXPECT_EQ(text.find("Items"), std::string::npos) << text;
  EXPECT_EQ(text.find("Sans Sample"), std::string::npos) << text;

  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* fonts2 = dynamic_cast<TZKTFontListBox*>(loaded->FindComponent(u"Fonts"));
  auto* sizes2 = dynamic_cast<TZKTFontSizeListBox*>(loaded->FindComponent(u"Sizes"));
  auto* own2 = dynamic_cast<TZKTFontSizeListBox*>(loaded->FindComponent(u"OwnSizes"));
  auto* colors2 = dynamic_cast<TZKTColorListBox*>(loaded->FindComponent(u"Colors"));
  ASSERT_TRUE(fonts2 && sizes2 && own2 && colors2);
  EXPECT_EQ(fonts2->FontOptions(), (TZKTFontOptions{foFixedPitchOnly, foDrawInFont}));
  EXPECT_EQ(Lines(*fonts2), Lines(*fonts));
  EXPECT_EQ(fonts2->FontName(), u"Mono Sample");
  EXPECT_EQ(sizes2->FontList(), fonts2);
  EXPECT_EQ(sizes2->FontSize(), 14);
  EXPECT_EQ(own2->FontName(), u"Fixed Cells");
  EXPECT_EQ(own2->FontSize(), 15);
  EXPECT_EQ(colors2->ColorStyles(), (TZKTColorStyles{S::csSystem, S::csDefault}));
  EXPECT_EQ(colors2->Selected(), vcl::clBtnFace);
  EXPECT_NE(text.find("ColorStyles = [csSystem, csDefault]"), std::string::npos) << text;
}

}  // namespace
}  // namespace zkt::testing
