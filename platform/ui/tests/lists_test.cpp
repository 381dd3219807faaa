// Window scroll bars, the scroll box, the header control and the list box, driven through real
// mouse and key input on the headless screen.

#include <string>

#include "platform/graphics/system_colors.h"
#include "platform/ui/header_control.h"
#include "platform/ui/list_box.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

// Font face given to every control made through Make, at height -12.
constexpr char16_t kBoxFont[] = u"ZKT Box Test";

class ListsTest : public UiTest {
 protected:
  void SetUp() override { form_ = ShowForm(Rect(0, 0, 400, 300)); }

  // Creates a T owned by the form, parents and sizes it, sets the test font, then pumps so pending
  // messages have run before the test measures or clicks.
  template <typename T>
  T* Make(const TRect& bounds) {
    T* control = new T(form_);
    control->SetParent(form_);
    control->SetBoundsRect(bounds);
    control->Font()->SetName(kBoxFont);
    control->Font()->SetHeight(-12);
    Pump();
    return control;
  }
  void Drag(TPoint from, TPoint to) {
    Input().MouseMove(from.X, from.Y);
    Input().MouseDown();
    // The midpoint move lets the control see a move with the button down before the end point; one
    // Pump runs it all after the release.
    Input().MouseMove((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Input().MouseMove(to.X, to.Y);
    Input().MouseUp();
    Pump();
  }
  void ClickWith(uint16_t key, int x, int y) {
    Input().KeyDown(key);
    Input().Click(x, y);
    Input().KeyUp(key);
    Pump();
  }

  TForm* form_ = nullptr;
};

// Logs the scroll codes a window hears, as "v3" (WM_VSCROLL, SB_PAGEDOWN).
void LogScrolls(TControl* control, std::vector<std::string>& log) {
  // The hook logs the low word of WParam, the scroll code, then hands on to next; log is held by
  // reference, so it must outlive any scroll message the control gets.
  control->AddWindowHook([&log](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_VSCROLL || m.Msg == WM_HSCROLL)
      log.push_back((m.Msg == WM_VSCROLL ? "v" : "h") + std::to_string(LoWord(m.WParam)));
    next(m);
  });
}

TEST_F(ListsTest, ScrollBoxShowsBarsForItsRangeAndScrollsByArrowTrackAndThumb) {
  TScrollBox* box = Make<TScrollBox>(Rect(10, 10, 110, 110));  // client 96 x 96 inside the edge
  EXPECT_EQ(box->ClientWidth(), 96);
  TTestPanel* child = new TTestPanel(form_, box, Rect(0, 0, 50, 300));
  Pump();
  EXPECT_EQ(box->VertScrollBar()->Range(), 300);
  EXPECT_TRUE(box->VertScrollBar()->IsScrollBarVisible());
  EXPECT_FALSE(box->HorzScrollBar()->IsScrollBarVisible());
  // The 300 high child gives a range of 300, more than the 96 of client, so a vertical bar of 16
  // shows and the client narrows to 80; no horizontal bar, as 50 fits.
  EXPECT_EQ(box->ClientWidth(), 96 - 16);

  std::vector<std::string> log;
  LogScrolls(box, log);
  // Screen x of the bar's middle: client left at 10 + 2 of edge, 80 of client, half of the 16 wide
  // bar.
  const int barX = 12 + 80 + 8;
  Input().Click(barX, 15);   // the lower arrow does nothing at the top
  Input().Click(barX, 104);  // the lower-right arrow
  Pump();
  // The click at y 15 sends SB_LINEUP, which changes nothing at position 0; the one at 104 scrolls
  // down a line of 8, moving the child to -8.
  EXPECT_EQ(box->VertScrollBar()->Position(), 8);
  EXPECT_EQ(child->Top(), -8);
  Input().Click(barX, 90);  // the track below the thumb: a page
  Pump();
  EXPECT_EQ(box->VertScrollBar()->Position(), 8 + 96);
  // Each action ends with SB_ENDSCROLL (8) after SB_LINEUP (0), SB_LINEDOWN (1) or SB_PAGEDOWN
  // (3); a page is the client height, 96.
  EXPECT_EQ(log, (std::vector<std::string>{"v0", "v8", "v1", "v8", "v3", "v8"}));

  // The thumb follows the pointer to the end of the track and stays within the range.
  log.clear();
  // Track 28..92 on the screen, thumb 64 * 96 / 300 = 20 long at 28 + 104 * 44 / 204 = 50.
  Drag({barX, 60}, {barX, 200});
  // The largest position is range less page, 300 - 96 = 204; the drag logs SB_THUMBTRACK (5) first
  // and SB_THUMBPOSITION (4) just before the closing 8.
  EXPECT_EQ(box->VertScrollBar()->Position(), 300 - 96);
  EXPECT_EQ(log.front(), "v5");
  EXPECT_EQ(log[log.size() - 2], "v4");
  EXPECT_EQ(log.back(), "v8");
  EXPECT_EQ(child->Top(), -(300 - 96));

  // The wheel moves three increments a notch.
  Input().MouseMove(50, 50);
  Input().Wheel(1);
  Pump();
  // Wheel(1) scrolls up three increments of 8: 204 - 24 = 180.
  EXPECT_EQ(box->VertScrollBar()->Position(), 300 - 96 - 24);

  // Without the child the range shrinks, the bar goes and the position returns to 0.
  delete child;
  Pump();
  EXPECT_FALSE(box->VertScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
  EXPECT_EQ(box->ClientWidth(), 96);
}

TEST_F(ListsTest, ScrollBoxBorderStyles) {
  TScrollBox* box = Make<TScrollBox>(Rect(10, 10, 110, 60));
  // The default edge takes 2 on each side, 100 - 4 = 96; without a border the client is all 100,
  // and a single flat border takes 1 a side, 98.
  EXPECT_EQ(box->ClientWidth(), 96);
  box->SetBorderStyle(bsNone);
  Pump();
  EXPECT_EQ(box->ClientWidth(), 100);
  box->SetBorderStyle(bsSingle);
  box->SetCtl3D(false);
  Pump();
  EXPECT_EQ(box->ClientWidth(), 98);
}

TEST_F(ListsTest, HeaderDividerDragKeepsMinWidthAndAutoSizeFillsTheRest) {
  THeaderControl* header = Make<THeaderControl>(Rect(0, 0, 200, 17));
  header->SetAlign(alNone);
  header->SetBounds(0, 0, 200, 17);
  THeaderSection* a = header->Sections()->Add();
  a->SetText(u"A");
  a->SetMinWidth(30);
  THeaderSection* b = header->Sections()->Add();
  b->SetText(u"B");
  b->SetWidth(60);
  THeaderSection* rest = header->Sections()->Add();
  rest->SetAutoSize(true);
  Pump();
  // The AutoSize section gets what the others leave: with A at 50 and B at 60, 90 of the 200.
  EXPECT_EQ(rest->Width(), 200 - 50 - 60);

  std::vector<std::string> log;
  header->OnSectionTrack = [&](THeaderControl*, THeaderSection* s, int width,
                               TSectionTrackState state) {
    log.push_back("track" + std::to_string(s->Index()) + ":" + std::to_string(width) + ":" +
                  std::to_string(state));
  };
  header->OnSectionResize = [&](THeaderControl*, THeaderSection* s) {
    log.push_back("resize" + std::to_string(s->Index()));
  };
  header->OnSectionClick = [&](THeaderControl*, THeaderSection* s) {
    log.push_back("click" + std::to_string(s->Index()));
  };
  Drag({50, 8}, {5, 8});  // the divider of A, dragged far left: A stops at its MinWidth
  EXPECT_EQ(a->Width(), 30);
  EXPECT_EQ(b->Left(), 30);
  EXPECT_EQ(rest->Width(), 200 - 30 - 60);
  // The track states run 0 at the press, 1 for each move and 2 at the release, then
  // OnSectionResize; both moves report 30, as the midpoint 27 and the end 5 are both held to
  // MinWidth.
  EXPECT_EQ(log, (std::vector<std::string>{"track0:50:0", "track0:30:1", "track0:30:1",
                                           "track0:30:2", "resize0"}));
  log.clear();
  // B's divider now lies at 30 + 60 = 90; moving it to 120 makes B 90 wide and leaves the AutoSize
  // section 200 - 30 - 90 = 80.
  Drag({90, 8}, {120, 8});  // B's divider: B grows, the AutoSize section gives way
  EXPECT_EQ(b->Width(), 90);
  EXPECT_EQ(rest->Width(), 200 - 30 - 90);
  log.clear();
  // x 60 falls in B, which spans 30 to 120, so the click reports section 1.
  Input().Click(60, 8);
  Pump();
  EXPECT_EQ(log, std::vector<std::string>{"click1"});
  // A press that leaves the section before the release is no click.
  log.clear();
  Drag({60, 8}, {10, 8});
  EXPECT_TRUE(log.empty());
}

TEST_F(ListsTest, HeaderHotTracksTheSectionUnderTheMouse) {
  THeaderControl* header = Make<THeaderControl>(Rect(0, 0, 200, 17));
  header->Sections()->Add();
  header->Sections()->Add();
  // Without hot tracking no section is hot even under the pointer; once it is on, x 72 lies in the
  // second section, and leaving the header clears it back to -1.
  Input().MouseMove(70, 5);
  Pump();
  EXPECT_EQ(header->HotSection(), -1);
  header->SetHotTrack(true);
  Input().MouseMove(72, 5);
  Pump();
  EXPECT_EQ(header->HotSection(), 1);
  Input().MouseMove(300, 200);
  Pump();
  EXPECT_EQ(header->HotSection(), -1);
}

TEST_F(ListsTest, HeaderOwnerDrawnSectionsGetTheirRectangleAndPressedState) {
  THeaderControl* header = Make<THeaderControl>(Rect(0, 0, 200, 17));
  header->SetStyle(hsFlat);
  header->Sections()->Add()->SetWidth(40);
  THeaderSection* drawn = header->Sections()->Add();
  drawn->SetWidth(60);
  drawn->SetStyle(hsOwnerDraw);
  std::vector<std::string> log;
  header->OnDrawSection = [&](THeaderControl*, THeaderSection* s, const TRect& r, bool pressed) {
    log.push_back(std::to_string(s->Index()) + ":" + std::to_string(r.Left) + "-" +
                  std::to_string(r.Right) + (pressed ? " pressed" : ""));
  };
  header->Invalidate();
  Pump();
  // Only the owner-drawn section reaches OnDrawSection, with its span 40 to 100 after the first,
  // 40 wide section; a press inside repaints it with the pressed flag.
  EXPECT_EQ(log, std::vector<std::string>{"1:40-100"});
  log.clear();
  Input().MouseMove(70, 8);
  Input().MouseDown();
  Pump();
  EXPECT_EQ(log, std::vector<std::string>{"1:40-100 pressed"});
  Input().MouseUp();
  Pump();
  // The flat look: a shadow line at each section's right edge, none at the top.
  const auto shot = session_.Backend().CaptureWindow(header->Handle());
  // Column 39 is the last of the first section, so its right edge shows the shadow at row 8, while
  // row 0 shows the face.
  EXPECT_EQ(PixelToRGB(shot->ScanLine(8)[39]), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelToRGB(shot->ScanLine(0)[20]), ColorToRGB(clBtnFace));
}

class ListBoxTest : public ListsTest {
 protected:
  TCustomListBox* MakeList(int lines, bool multi, bool extended) {
    // The 104 high list keeps 100 inside its 2 pixel edge, so lines of 10 show exactly ten, and
    // click positions add 2 for the edge.
    TCustomListBox* list = Make<TCustomListBox>(Rect(0, 0, 100, 104));  // 100 x 100 inside
    list->SetItemHeight(10);
    for (int i = 0; i < lines; ++i) list->Items()->Add(u"line " + ToString(i));
    list->SetMultiSelect(multi);
    list->SetExtendedSelect(extended);
    list->OnSelect = [this](TObject*) { ++selects_; };
    Pump();
    return list;
  }
  static String ToString(int i) {
    std::string s = std::to_string(i);
    return String(s.begin(), s.end());
  }
  // Selected lines as a string of '#' and '.'.
  static std::string Selection(const TCustomListBox* list, int upTo) {
    std::string s;
    for (int i = 0; i < upTo; ++i) s += list->Selected(i) ? '#' : '.';
    return s;
  }
  int selects_ = 0;
};

TEST_F(ListBoxTest, SingleSelectionByMouseAndKeysScrollsTheCaretIntoView) {
  TCustomListBox* list = MakeList(30, false, true);
  Input().Click(20, 2 + 35);
  Pump();
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(selects_, 1);
  Input().Key(VK_DOWN);
  Input().Key(VK_DOWN);
  Pump();
  EXPECT_EQ(Selection(list, 6), ".....#");
  Input().Key(VK_END);
  Pump();
  EXPECT_EQ(list->ItemIndex(), 29);
  EXPECT_EQ(list->TopIndex(), 20);  // ten whole lines show
  Input().Key(VK_PRIOR);
  Pump();
  EXPECT_EQ(list->ItemIndex(), 20);
  Input().Key(VK_HOME);
  Pump();
  EXPECT_EQ(list->TopIndex(), 0);
  // Each caret move fires OnSelect once: the click, two Downs, End, Page Up and Home make 6.
  EXPECT_EQ(selects_, 6);
  EXPECT_EQ(list->ItemAtPos({20, 2}, true), 0);
  EXPECT_EQ(list->ItemAtPos({20, 500}, true), -1);
  // Past the last line, ItemAtPos gives -1 when its second argument is true and the count, 30,
  // when it is false.
  EXPECT_EQ(list->ItemAtPos({20, 500}, false), 30);
}

TEST_F(ListBoxTest, MultiSelectionTogglesByClickAndSpace) {
  TCustomListBox* list = MakeList(5, true, false);
  Input().Click(20, 2 + 5);
  Input().Click(20, 2 + 25);
  Pump();
  EXPECT_EQ(Selection(list, 5), "#.#..");
  Input().Click(20, 2 + 5);
  Input().Key(VK_DOWN);  // moves the caret only
  Input().Key(VK_SPACE);
  Pump();
  EXPECT_EQ(Selection(list, 5), ".##..");
  EXPECT_EQ(list->SelCount(), 2);
  EXPECT_EQ(selects_, 4);
}

TEST_F(ListBoxTest, ExtendedSelectionTakesRangesWithShiftAndSinglesWithCtrl) {
  TCustomListBox* list = MakeList(8, true, true);
  Input().Click(20, 2 + 15);
  ClickWith(VK_SHIFT, 20, 2 + 45);
  EXPECT_EQ(Selection(list, 8), ".####...");
  ClickWith(VK_CONTROL, 20, 2 + 65);
  EXPECT_EQ(Selection(list, 8), ".####.#.");
  ClickWith(VK_CONTROL, 20, 2 + 25);
  EXPECT_EQ(Selection(list, 8), ".#.##.#.");
  // Shift with the arrows extends from the last anchor; a plain arrow starts afresh.
  Input().KeyDown(VK_SHIFT);
  Input().Key(VK_UP);
  Input().KeyUp(VK_SHIFT);
  Pump();
  // Shift+Up moves the caret from 2 to 1, and the range from anchor 2 replaces the whole
  // selection.
  EXPECT_EQ(Selection(list, 8), ".##.....");
  Input().Key(VK_DOWN);
  Pump();
  EXPECT_EQ(Selection(list, 8), "..#.....");
  // Dragging with the button down extends the selection.
  Drag({20, 2 + 55}, {20, 2 + 75});
  EXPECT_EQ(Selection(list, 8), ".....###");
}

TEST_F(ListBoxTest, OwnerDrawHandsEachVisibleLineItsState) {
  TCustomListBox* list = MakeList(20, false, true);
  list->SetStyle(lbOwnerDrawFixed);
  std::vector<std::string> drawn;
  list->OnDrawItem = [&](TWinControl*, int index, const TRect& r, TOwnerDrawState state) {
    std::string s = std::to_string(index) + "@" + std::to_string(r.Top);
    if (state.Contains(odSelected)) s += "S";
    if (state.Contains(odFocused)) s += "F";
    if (state.Contains(odDisabled)) s += "D";
    drawn.push_back(s);
  };
  Input().Click(20, 2 + 15);
  Pump();
  drawn.clear();
  list->Invalidate();
  Pump();
  ASSERT_EQ(drawn.size(), 10u);
  EXPECT_EQ(drawn[0], "0@0");
  EXPECT_EQ(drawn[1], "1@10SF");
  EXPECT_EQ(drawn[9], "9@90");
  list->SetEnabled(false);
  drawn.clear();
  Pump();
  // Disabling repaints without an Invalidate, and the disabled flag shows in place of the focus
  // one.
  EXPECT_EQ(drawn[1], "1@10SD");

  // Variable heights come from OnMeasureItem.
  list->SetStyle(lbOwnerDrawVariable);
  list->OnMeasureItem = [](TWinControl*, int index, int& height) { height = 10 + index; };
  drawn.clear();
  list->Invalidate();
  Pump();
  EXPECT_EQ(drawn[2], "2@21D");
  EXPECT_EQ(list->ItemAtPos({5, 22}, true), 2);
}

TEST_F(ListBoxTest, VirtualLinesComeFromOnDataForTheVisibleLinesOnly) {
  TCustomListBox* list = MakeList(0, false, true);
  std::vector<int> asked;
  list->OnData = [&](TWinControl*, int index, String& data) {
    asked.push_back(index);
    data = u"v" + ToString(index);
  };
  list->SetStyle(lbVirtual);
  list->SetCount(100000);
  Pump();
  asked.clear();
  list->SetTopIndex(500);
  Pump();
  // Only the ten lines from the new top, 500 to 509, are asked for, out of 100000.
  ASSERT_EQ(asked.size(), 10u);
  EXPECT_EQ(asked.front(), 500);
  // The list holds no strings of its own, so the text v7 comes from OnData, for a line far out of
  // view.
  EXPECT_EQ(list->ItemText(7), u"v7");
  EXPECT_TRUE(ScrollBarVisible(list->Handle(), SB_VERT));
  EXPECT_EQ(GetScrollPos(list->Handle(), SB_VERT), 500);
  list->OnDataFind = [](TWinControl*, const String& s) { return s == u"v42" ? 42 : -1; };
  EXPECT_EQ(list->FindVirtual(u"v42"), 42);
  Input().MouseMove(20, 20);
  Input().Wheel(-2);
  Pump();
  // Wheel(-2) scrolls down two notches of three lines each: 500 + 6 = 506.
  EXPECT_EQ(list->TopIndex(), 506);
}

}  // namespace
}  // namespace vcl::testing
