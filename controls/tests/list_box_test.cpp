// The list box with header columns: lines drawn column by column (box test font, pixels
// written by hand), grid lines, colours, sorting, the virtual width, header drags, stored
// column widths and the events handed to the inner list.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_list_box.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/os/ini_files.h"
#include "platform/os/tests/temp_dir.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_store_access.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

class ListBoxTest : public ControlsTest {
 protected:
  // Each test gets a shown 300 x 200 form, which owns the boxes created on it.
  void SetUp() override { form_ = ShowForm(vcl::Rect(0, 0, 300, 200)); }

  // A box 40 x 30 at the form's top left, without frame or header, in the box test font
  // (characters are 2 x 4 blocks), lines 6 high, sections 10 (left), 12 (right), 18 (centre).
  TZKTListBox* MakeBox() {
    auto* box = new TZKTListBox(form_);
    box->SetParent(form_);
    box->SetBounds(0, 0, 40, 30);
    box->Bevel()->SetMode(bmCustom);
    box->SetHeaderVisible(false);
    box->Font()->SetName(u"ZKT Box Test");
    box->Font()->SetHeight(-4);
    box->Font()->SetColor(vcl::clBlack);
    box->SetListColor(vcl::clWhite);
    box->SetItemHeight(6);
    vcl::THeaderSections& sections = *box->HeaderSections();
    // The box already has one section, which is resized here; the other two are added after it.
    sections.Items(0)->SetWidth(10);
    sections.Add()->SetWidth(12);
    sections.Items(1)->SetAlignment(vcl::taRightJustify);
    sections.Add()->SetWidth(18);
    sections.Items(2)->SetAlignment(vcl::taCenter);
    // Pending messages are pumped so the box is laid out before a test captures it.
    Pump();
    return box;
  }
  // Returns the item strings as UTF-8 so they can be compared with plain string vectors.
  std::vector<std::string> Lines(const TZKTListBox* box) {
    std::vector<std::string> lines;
    for (int i = 0; i < box->Items()->Count(); ++i)
      lines.push_back(vcl::StringToUtf8(box->Items()->Strings(i)));
    return lines;
  }

  vcl::TForm* form_ = nullptr;
};

TEST_F(ListBoxTest, LinesAreDrawnByColumnsWithGridLinesAndTheirColours) {
  TZKTListBox* box = MakeBox();
  // The fourth part has no section, so it is not drawn.
  box->Items()->Add(u"a;bb;c;dropped");
  box->Items()->Add(u"   ");
  box->Items()->Add(u"x;y");
  box->SetGridLines(glBoth);
  box->SetGridVertColor(vcl::clRed);
  box->SetGridHorzColor(vcl::clBlue);
  box->SetAlternateColors(true);
  box->SetAltLineColor(vcl::clYellow);
  box->SetSelectedColor(vcl::clGreen);
  box->SetSelectedFontColor(vcl::clWhite);
  box->OnGetLineSettings = [](vcl::TObject*, int index, vcl::TOwnerDrawState, vcl::TColor& back,
                              vcl::TFont*) {
    if (index == 0) back = vcl::clAqua;
  };
  box->SetItemIndex(2);
  const auto shot = Capture(*box->ListBox());
  const Legend legend{{'A', vcl::clAqua}, {'#', vcl::clBlack},  {'R', vcl::clRed},
                      {'B', vcl::clBlue}, {'Y', vcl::clYellow}, {'G', vcl::clGreen},
                      {'W', vcl::clWhite}};
  const std::vector<std::string> expected{
      // line 0: "a" left in 1..9, "bb" right in 11..21, "c" centred in 23..39
      "A##AAAAAARAAAAAAA####RAAAAAAAA##AAAAAAAA",
      "A##AAAAAARAAAAAAA####RAAAAAAAA##AAAAAAAA",
      "A##AAAAAARAAAAAAA####RAAAAAAAA##AAAAAAAA",
      "A##AAAAAARAAAAAAA####RAAAAAAAA##AAAAAAAA",
      "AAAAAAAAARAAAAAAAAAAARAAAAAAAAAAAAAAAAAA",
      // the last line's vertical lines run over this row after its own horizontal line
      "BBBBBBBBBRBBBBBBBBBBBRBBBBBBBBBBBBBBBBBB",
      // line 1: blank, odd: only its alternate background, crossed by the others' lines
      "YYYYYYYYYRYYYYYYYYYYYRYYYYYYYYYYYYYYYYYY",
      "YYYYYYYYYRYYYYYYYYYYYRYYYYYYYYYYYYYYYYYY",
      "YYYYYYYYYRYYYYYYYYYYYRYYYYYYYYYYYYYYYYYY",
      "YYYYYYYYYRYYYYYYYYYYYRYYYYYYYYYYYYYYYYYY",
      "YYYYYYYYYRYYYYYYYYYYYRYYYYYYYYYYYYYYYYYY",
      "YYYYYYYYYRYYYYYYYYYYYRYYYYYYYYYYYYYYYYYY",
      // line 2: selected; the column at the right edge has no line
      "GWWGGGGGGRGGGGGGGGGWWRGGGGGGGGGGGGGGGGGG",
      "GWWGGGGGGRGGGGGGGGGWWRGGGGGGGGGGGGGGGGGG",
      "GWWGGGGGGRGGGGGGGGGWWRGGGGGGGGGGGGGGGGGG",
      "GWWGGGGGGRGGGGGGGGGWWRGGGGGGGGGGGGGGGGGG",
      "GGGGGGGGGRGGGGGGGGGGGRGGGGGGGGGGGGGGGGGG",
      "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
      // below the lines: the list's colour, crossed by the vertical lines
      "WWWWWWWWWRWWWWWWWWWWWRWWWWWWWWWWWWWWWWWW",
  };
  EXPECT_TRUE(MatchesGrid(*shot, 0, 0, expected, legend));
}

TEST_F(ListBoxTest, TransparentBoxShowsTheFormBackgroundBehindItsLines) {
  new TTestBackground(form_, 300, 200);
  TZKTListBox* box = MakeBox();
  box->SetBounds(20, 30, 40, 30);
  box->Items()->Add(u"a");
  box->Items()->Add(u"b");
  box->SetTransparent(true);
  const auto shot = Capture(*box->ListBox());
  // Reads a pixel of the list's capture as an RGB colour.
  auto at = [&](int x, int y) { return vcl::PixelToRGB(shot->ScanLine(y)[x]); };
  EXPECT_EQ(at(1, 1), vcl::clBlack);                         // the text
  // The box is at (20,30) with the list at its top-left, so list pixel (5,1) is form pixel
  // (25,31).
  EXPECT_EQ(at(5, 1), TTestBackground::Expected(25, 31));    // behind a line
  EXPECT_EQ(at(30, 20), TTestBackground::Expected(50, 50));  // below the lines
}

TEST_F(ListBoxTest, VerticalLineIsLeftOutWithinOnePixelOfTheRightEdge) {
  TZKTListBox* box = MakeBox();
  box->Items()->Add(u"a");
  box->SetGridLines(glVertical);
  box->SetGridVertColor(vcl::clRed);
  for (const auto& [last, line] :
       std::vector<std::pair<int, int>>{{15, 36}, {16, 37}, {17, -1}, {18, -1}, {19, -1}}) {
    box->HeaderSections()->Items(2)->SetWidth(last);
    box->ListBox()->Invalidate();
    const auto shot = Capture(*box->ListBox());
    // Row 10 lies below the single line, where vertical lines still run, so exactly one red pixel,
    // or none, is expected there.
    for (int x = 30; x < 40; ++x)
      EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(10)[x]) == vcl::clRed, x == line)
          << "last section " << last << ", x " << x;
  }
}

TEST_F(ListBoxTest, WithoutSectionsTheWholeLineIsDrawnTwoPixelsIn) {
  TZKTListBox* box = MakeBox();
  box->HeaderSections()->Clear();
  box->Items()->Add(u"a;b");  // the delimiter is drawn like any character
  const auto shot = Capture(*box->ListBox());
  // "a;b" is three characters of 2 pixels each, so black runs over x 2..7.
  EXPECT_TRUE(MatchesGrid(*shot, 0, 0, {"..######....", "..######...."},
                          {{'.', vcl::clWhite}, {'#', vcl::clBlack}}));
}

// A lone column under a hidden header has no edge to keep to and spans the list; under a
// shown header it keeps its width and its grid line.
TEST_F(ListBoxTest, ALoneColumnSpansTheListOnlyWhileTheHeaderIsHidden) {
  TZKTListBox* box = MakeBox();
  box->HeaderSections()->Clear();
  box->HeaderSections()->Add()->SetWidth(10);
  box->SetGridLines(glVertical);
  box->SetGridVertColor(vcl::clRed);
  box->Items()->Add(u"aaaaaaaaaaaa");
  // With the header hidden, the twelve a's run past the 10-pixel section with no grid line. With
  // the header shown, they are cut off at the section and the line sits at x 9.
  for (const auto& [shown, row] : std::vector<std::pair<bool, std::string>>{
           {false, ".########################..............."},
           {true, ".########R.............................."}}) {
    box->SetHeaderVisible(shown);
    const auto shot = Capture(*box->ListBox());
    EXPECT_TRUE(MatchesGrid(*shot, 0, 0, {row, row},
                            {{'.', vcl::clWhite}, {'#', vcl::clBlack}, {'R', vcl::clRed}}))
        << "header shown " << shown;
  }
}

TEST_F(ListBoxTest, ColumnAccess) {
  TZKTListBox* box = MakeBox();
  // AddLine joins the parts with the delimiter, as the next check shows.
  box->AddLine({u"a", u"b", u"c"});
  box->Items()->Add(u"plain");
  EXPECT_EQ(box->Items()->Strings(0), u"a;b;c");
  EXPECT_EQ(box->ItemPart(0, 1), u"b");
  EXPECT_EQ(box->ItemPart(0, 5), u"");
  EXPECT_EQ(box->ItemPart(7, 0), u"");
  box->SetItemPart(1, 2, u"z");
  EXPECT_EQ(box->Items()->Strings(1), u"plain;;z");
  box->SetItemPart(-1, 0, u"q");
  box->SetItemPart(2, 0, u"q");
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"a;b;c", "plain;;z"}));
  EXPECT_EQ(box->GetPartString(u"1;2;3", 2), u"3");
  box->SetDelimiter(u'|');
  // Once the delimiter is '|', ';' is an ordinary character and the whole line is column 0.
  EXPECT_EQ(box->ItemPart(0, 0), u"a;b;c");
  box->SetErrorMessage(u"", 1);
  box->SetErrorMessage(u"bad value", 2);
  EXPECT_EQ(box->GetLastErrorMessage(), u"bad value");
}

TEST_F(ListBoxTest, SpecialSortByColumnsDescendingAndWithAHostileComparison) {
  TZKTListBox* box = MakeBox();
  vcl::TObject marker;
  for (const char16_t* line : {u"d;2", u"b;1", u"c;2", u"a;3", u"e;1"}) box->Items()->Add(line);
  box->Items()->PutObject(3, &marker);  // "a;3" carries its object along
  box->SpecialSort({1, 0});
  // The sort moves each string's object with it, so the marker that belonged to "a;3" is now at
  // index 4.
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"b;1", "e;1", "c;2", "d;2", "a;3"}));
  EXPECT_EQ(box->Items()->Objects(4), &marker);
  box->SetSortDescending(true);
  box->SpecialSort({1, 0});
  // Descending reverses the whole order, including the tie-breaking column.
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"a;3", "d;2", "c;2", "e;1", "b;1"}));
  box->SetSortDescending(false);
  // With no columns given, column 0 decides.
  box->SpecialSort();
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"a;3", "b;1", "c;2", "d;2", "e;1"}));

  for (int i = 0; i < 500; ++i) box->Items()->Add(u"x");
  int calls = 0;
  // ++calls % 3 - 1 cycles 0, 1, -1 for calls 1, 2, 3, so the handler contradicts itself across
  // the 505 lines.
  box->OnSSCompareItem = [&](vcl::TObject*, const String&, const String&, int8_t& result) {
    result = static_cast<int8_t>(++calls % 3 - 1);
  };
  box->SpecialSort({0});
  EXPECT_EQ(box->Items()->Count(), 505);
  EXPECT_GT(calls, 0);
}

TEST_F(ListBoxTest, VirtualAutoWidthScrollsTheHeaderWithTheList) {
  TZKTListBox* box = MakeBox();
  box->SetHeaderVisible(true);
  // 10 + 12 + 30 = 52, wider than the 40-pixel box, which forces a virtual width and a scroll bar.
  box->HeaderSections()->Items(2)->SetWidth(30);  // 52 in all, wider than the box
  box->SetVirtualAutoWidth(true);
  Pump();
  EXPECT_EQ(box->VirtualWidth(), 52);
  EXPECT_TRUE(box->HorzScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(box->Header()->Width(), 52);
  EXPECT_EQ(box->ListBox()->Width(), 52);
  EXPECT_EQ(box->ListBox()->Top(), 17);
  // Moving the thumb to 12 shifts the header and the list together to x -12.
  box->Perform(vcl::WM_HSCROLL, vcl::MakeLong(vcl::SB_THUMBPOSITION, 12));
  Pump();
  EXPECT_EQ(box->Header()->Left(), -12);
  EXPECT_EQ(box->ListBox()->Left(), -12);
  // Narrower sections fit again: no virtual width, no bar.
  box->Header()->SetSectionWidth(2, 10);
  Pump();
  EXPECT_EQ(box->VirtualWidth(), 0);
  EXPECT_FALSE(box->HorzScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(box->ListBox()->Left(), 0);
}

TEST_F(ListBoxTest, HeaderDragFiresSizedThenSectionResize) {
  TZKTListBox* box = MakeBox();
  box->SetHeaderVisible(true);
  box->SetBounds(20, 20, 100, 60);
  Pump();
  std::vector<std::string> log;
  box->OnHeaderSized = [&](vcl::TObject* sender, int section, int width) {
    EXPECT_EQ(sender, box->Header());
    log.push_back("sized " + std::to_string(section) + " " + std::to_string(width));
  };
  box->OnHeaderSectionResize = [&](vcl::TObject*, vcl::THeaderSection* section) {
    log.push_back("resize " + std::to_string(section->Index()));
  };
  // Screen x 30 is box x 10, the right edge of the 10-wide section 0; releasing at box x 25 leaves
  // it 25 wide.
  Input().MouseMove(20 + 10, 25);
  Input().MouseDown();
  Input().MouseMove(20 + 25, 25);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"sized 0 25", "resize 0"}));
  // A click on a section and the track of a drag reach the box's own events.
  log.clear();
  box->OnHeaderSectionClick = [&](vcl::THeaderControl*, vcl::THeaderSection* section) {
    log.push_back("click " + std::to_string(section->Index()));
  };
  box->OnHeaderSectionTrack = [&](vcl::THeaderControl*, vcl::THeaderSection*, int width,
                                  vcl::TSectionTrackState state) {
    if (state == vcl::tsTrackEnd) log.push_back("tracked " + std::to_string(width));
  };
  // Section 0 now spans box x 0..24, so the click at box x 30 lands on section 1. The drag then
  // takes section 0's edge from 25 to 30.
  Input().Click(20 + 30, 25);
  Input().MouseMove(20 + 25, 25);
  Input().MouseDown();
  Input().MouseMove(20 + 30, 25);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"click 1", "tracked 30", "sized 0 30", "resize 0"}));
}

TEST_F(ListBoxTest, StoredWidthsAddSectionsAndSkipValuesThatAreNoWidths) {
  RegisterIniStoreAccess();
  vcl::testing::TempDir folder;
  auto* ini = new TZKTIniCtrl(form_);
  ini->SetIniPrefix(ppFixed);
  ini->SetIniFile(vcl::Utf8ToString(folder.File("list.ini")));
  ini->SetTarget(itIniFile);
  // "abc" and -5 are no widths, yet they still count as positions and create sections "S. 2" and
  // "S. 3", which keep the width 50.
  ini->WriteString(u"Common", u"ListBoxData", u"30,abc,-5,40");
  auto* box = new TZKTListBox(form_);
  box->SetParent(form_);
  box->SetIniUse(ioUseLink);
  box->SetIniLink(ini);
  std::vector<std::string> log;
  box->OnIniReadData = [&](vcl::TObject*, vcl::TComponent* used, const String& section) {
    log.push_back((used == ini ? "ini " : "none ") + vcl::StringToUtf8(section));
  };
  box->ReadData();
  ASSERT_EQ(box->SectionCount(), 4);
  EXPECT_EQ(box->HeaderSections()->Items(0)->Width(), 30);
  EXPECT_EQ(box->HeaderSections()->Items(1)->Text(), u"S. 2");
  EXPECT_EQ(box->HeaderSections()->Items(1)->Width(), 50);
  EXPECT_EQ(box->HeaderSections()->Items(2)->Text(), u"S. 3");
  EXPECT_EQ(box->HeaderSections()->Items(3)->Text(), u"S. 4");
  EXPECT_EQ(box->HeaderSections()->Items(3)->Width(), 40);
  EXPECT_EQ(log, std::vector<std::string>{"ini Common"});
  box->HeaderSections()->Items(1)->SetWidth(7);
  box->WriteData();
  // All four widths are written back, including 50 for the section whose stored value was -5.
  EXPECT_EQ(ini->ReadString(u"Common", u"ListBoxData", u""), u"30,7,50,40");
  box->HeaderSections()->Clear();
  box->WriteData();
  // With no sections, the earlier value is removed rather than written empty, so the read falls
  // back to its default "gone".
  EXPECT_EQ(ini->ReadString(u"Common", u"ListBoxData", u"gone"), u"gone");
  delete ini;
  // Deleting the ini control clears the box's link to it.
  EXPECT_EQ(box->IniLink(), nullptr);
  // Without an ini control only the event fires.
  log.clear();
  box->ReadData();
  EXPECT_EQ(log, std::vector<std::string>{"none Common"});
}

TEST_F(ListBoxTest, EventsAreHandedToTheListAfterLoading) {
  TZKTListBox* box = MakeBox();
  box->Items()->Add(u"one");
  box->Items()->Add(u"two");
  std::vector<std::string> log;
  box->OnClick = [&](vcl::TObject*) { log.push_back("click"); };
  box->OnSelect = [&](vcl::TObject* sender) {
    log.push_back(sender == box ? "select box" : "select other");
  };
  // Loaded is called by hand so the box hands its OnClick and OnSelect to the inner list.
  box->Loaded();
  // Lines are 6 high, so y 8 falls on the second line, as the ItemIndex of 1 confirms.
  Input().Click(5, 8);
  Pump();
  // OnSelect fires before OnClick and reports the box, not the inner list, as its sender.
  EXPECT_EQ(log, (std::vector<std::string>{"select box", "click"}));
  EXPECT_EQ(box->ItemIndex(), 1);
}

TEST_F(ListBoxTest, StoredSectionsReplaceTheInitialOneWhenReadFromAForm) {
  TZKTListBox box(nullptr);
  const std::string form =
      "object L: TZKTListBox\n"
      "  Delimiter = '|'\n"
      "  GridLines = glVertical\n"
      "  HeaderSections = <\n"
      "    item\n      Text = 'Name'\n      Width = 80\n    end\n"
      "    item\n      Alignment = taRightJustify\n      Text = 'Size'\n      Width = 40\n"
      "    end>\n"
      "end\n";
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(form.data()), form.size()}, &box);
  ASSERT_EQ(box.SectionCount(), 2);
  EXPECT_EQ(box.HeaderSections()->Items(1)->Alignment(), vcl::taRightJustify);
  // The two stored widths add up: 80 + 40 = 120.
  EXPECT_EQ(box.ColumnsWidth(), 120);
  EXPECT_EQ(box.Delimiter(), u'|');
  EXPECT_EQ(box.GridLines(), glVertical);
  const String written = vcl::ComponentToText(&box);
  EXPECT_EQ(written.find(u"Section ="), String::npos);  // the default section is not stored
}

TEST_F(ListBoxTest, IdleBoxWithVerticalGridLinesLeavesTheQueueQuiet) {
  TZKTListBox* box = MakeBox();
  box->Items()->Add(u"a;b;c");
  box->SetGridLines(glVertical);
  int paints = 0;
  // The hook counts WM_PAINT messages to the inner list and then passes each message on unchanged.
  box->ListBox()->AddWindowHook([&](vcl::TMessage& m, const vcl::TWndMethod& next) {
    if (m.Msg == vcl::WM_PAINT) ++paints;
    next(m);
  });
  box->Invalidate();
  Pump();
  EXPECT_GE(paints, 1);
  paints = 0;
  // A paint that invalidated the list again would show up in these two extra pumps, so zero paints
  // means the idle box stays quiet.
  Pump();
  Pump();
  EXPECT_EQ(paints, 0);
}

}  // namespace
}  // namespace zkt::testing
