// The splitter panel: bar places from percentages and limits, pane layouts, dragging and the
// resize button through real input, the arrangement kept in ini storage, and a form file that
// sets the published properties and the split handler.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_splitter_panel.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/graphics/system_colors.h"
#include "platform/os/tests/temp_dir.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_store_access.h"

namespace zkt::testing {
namespace {

// A form whose stored splitter panel names a handler of the form.
class TSplitterForm : public vcl::TForm {
  VCL_DECLARE_CLASS(TSplitterForm)
  explicit TSplitterForm(vcl::TComponent* owner) : vcl::TForm(owner) {}

  // Each index the stored OnSplitChange handler receives is appended here, so the form-file test
  // can see that the name in the text was bound to this method.
  std::vector<int> Moved;
  void SplitMoved(vcl::TObject*, int index) { Moved.push_back(index); }
};
VCL_IMPLEMENT_CLASS(TSplitterForm, vcl::TForm)
VCL_PUBLISH(TSplitterForm, p) {
  // The form text's "OnSplitChange = SplitMoved" is resolved through this published name, and
  // writing the form back turns the handler into the same name.
  p.Method(u"SplitMoved", &TSplitterForm::SplitMoved);
}

class SplitterPanelTest : public ControlsTest {
 protected:
  // Panels made later sit at the form's top left, so the coordinates given to Input() land on
  // panel pixels directly: x = 99 falls inside a bar drawn from 98 to 101.
  void SetUp() override { form_ = ShowForm(vcl::Rect(0, 0, 400, 300)); }

  // A panel 200 x 100 at the form's top left without a frame, with panes.
  TZKTSplitterPanel* MakePanel(int panes, TZKTSplitterOrientation orientation = spVertRight) {
    auto* panel = new TZKTSplitterPanel(form_);
    panel->SetParent(form_);
    // bmCustom with nothing else set leaves the panel without a frame, so bars and panes share the
    // whole 200 x 100 and every expected rectangle below starts at 0.
    panel->Bevel()->SetMode(bmCustom);
    panel->SetBounds(0, 0, 200, 100);
    for (int i = 0; i < panes; ++i) {
      auto* pane = new TZKTSplitterPane(form_);
      pane->Bevel()->SetMode(bmCustom);
      // AddPane answers the index the pane got, which here follows the order of adding.
      EXPECT_EQ(panel->AddPane(pane), i);
    }
    // The orientation is set after the panes are added because a cross is refused while fewer than
    // four panes are present, as the layout test shows.
    panel->SetOrientation(orientation);
    // Pump lets the pending layout run, so bar and pane bounds are final before callers assert on
    // them.
    Pump();
    return panel;
  }

  vcl::TForm* form_ = nullptr;
};

TEST_F(SplitterPanelTest, BarSitsAtItsPercentageOfTheRangeWithinItsLimits) {
  TZKTSplitterPanel* panel = MakePanel(2);
  TZKTSplitterBarItem* bar = panel->Bars()->Items(0);
  // The travel range is the width minus the 3-pixel bar: 200 - 3 = 197.
  EXPECT_EQ(bar->MaxAbs(), 197);
  // 50 % of 197 is 98.5, which comes out as 98.
  EXPECT_EQ(bar->Position(), 98);
  EXPECT_EQ(panel->GetBarRect(0), vcl::Rect(98, 0, 101, 100));
  EXPECT_EQ(panel->GetPane(0)->BoundsRect(), vcl::Rect(0, 0, 98, 100));
  EXPECT_EQ(panel->GetPane(1)->BoundsRect(), vcl::Rect(101, 0, 200, 100));
  // The upper limit wins over Min.
  bar->SetMin(150);
  // Max counts from the far end, so the bar may go no further than 197 - 100 = 97, and that bound
  // beats Min = 150.
  bar->SetMax(100);
  bar->SetPosPercent(50);
  EXPECT_EQ(bar->Position(), 97);
  // Both limits are cleared so the growth check below is not clamped.
  bar->SetMin(0);
  bar->SetMax(0);
  // Proportions stay when the panel grows.
  bar->SetPosPercent(25);
  // At width 403 the range is 400 and 25 % of it is 100; the percentage, not the pixel position,
  // is what the panel keeps.
  panel->SetWidth(403);
  EXPECT_EQ(bar->Position(), 100);
  EXPECT_EQ(bar->PosPercent(), 25);
}

TEST_F(SplitterPanelTest, PaneLayoutsFollowTheOrientation) {
  TZKTSplitterPanel* panel = MakePanel(3, spHorzDown);
  // Bar 0 horizontal at 50 % of 97; bar 1 vertical below it at 50 % of 197.
  EXPECT_EQ(panel->GetBarRect(0), vcl::Rect(0, 48, 200, 51));
  EXPECT_EQ(panel->GetBarRect(1), vcl::Rect(98, 51, 101, 100));
  // Pane 0 takes the full width above the horizontal bar, pane 1 the lower right and pane 2 the
  // lower left.
  EXPECT_EQ(panel->GetPane(0)->BoundsRect(), vcl::Rect(0, 0, 200, 48));
  EXPECT_EQ(panel->GetPane(1)->BoundsRect(), vcl::Rect(101, 51, 200, 100));
  EXPECT_EQ(panel->GetPane(2)->BoundsRect(), vcl::Rect(0, 51, 98, 100));
  // A cross needs four panes.
  panel->SetOrientation(spCross);
  // With only three panes the cross request is ignored and the previous orientation stays.
  EXPECT_EQ(panel->Orientation(), spHorzDown);
  auto* fourth = new TZKTSplitterPane(form_);
  EXPECT_EQ(panel->AddPane(fourth), 3);
  panel->SetOrientation(spCross);
  Pump();
  EXPECT_EQ(panel->Orientation(), spCross);
  // In a cross bar 0 is the vertical one over the full height and bar 1 the horizontal one over
  // the full width, with pane 2 in the lower right quarter.
  EXPECT_EQ(panel->GetBarRect(0), vcl::Rect(98, 0, 101, 100));
  EXPECT_EQ(panel->GetBarRect(1), vcl::Rect(0, 48, 200, 51));
  EXPECT_EQ(panel->GetPane(2)->BoundsRect(), vcl::Rect(101, 51, 200, 100));
  // A fifth pane is refused; hiding a pane undoes the cross.
  auto* fifth = new TZKTSplitterPane(form_);
  // -1 signals refusal: the pane is neither counted nor given a panel.
  EXPECT_EQ(panel->AddPane(fifth), -1);
  EXPECT_EQ(panel->PaneCount(), 4);
  EXPECT_EQ(fifth->Panel(), nullptr);
  panel->GetPane(3)->SetVisible(false);
  // Three visible panes cannot form a cross, so the panel falls back to spVertRight with two bars
  // in use.
  EXPECT_EQ(panel->Orientation(), spVertRight);
  EXPECT_EQ(panel->BarsInUse(), 2);
}

TEST_F(SplitterPanelTest, DraggingMovesTheBarWithinItsLimitsOnRelease) {
  TZKTSplitterPanel* panel = MakePanel(2);
  TZKTSplitterBarItem* bar = panel->Bars()->Items(0);
  std::vector<int> changes;
  panel->OnSplitChange = [&](vcl::TObject*, int index) { changes.push_back(index); };
  // The press lands one pixel right of the bar's left edge at 98, and that grab offset is kept: a
  // mouse at 150 puts the ghost at 149.
  Input().MouseMove(99, 10);
  Input().MouseDown();
  Input().MouseMove(140, 12);
  Input().MouseMove(150, 12);
  Pump();
  EXPECT_EQ(bar->Position(), 98);  // the ghost moves, the bar waits
  EXPECT_EQ(bar->GhostPosition(), 149);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(bar->Position(), 149);
  // 149 of 197 is about 75.6 %, reported as 76.
  EXPECT_EQ(bar->PosPercent(), 76);
  // The handler ran once, for bar 0, on release.
  EXPECT_EQ(changes, std::vector<int>{0});
  // Pane 1 starts right after the 3-pixel bar: 149 + 3 = 152.
  EXPECT_EQ(panel->GetPane(1)->Left(), 152);
  // Far beyond the end the bar stops at MaxAbs - Max.
  bar->SetMax(20);
  // The press at 150 is again one pixel inside the bar, which now covers 149 to 152.
  Input().MouseMove(150, 10);
  Input().MouseDown();
  Input().MouseMove(400, 10);
  Input().MouseUp();
  Pump();
  // 197 - 20 = 177.
  EXPECT_EQ(bar->Position(), 177);
  // A locked bar stays.
  bar->SetLocked(true);
  // 178 is inside the bar at 177 to 180, so the press hits it, yet the drag does not move it.
  Input().MouseMove(178, 10);
  Input().MouseDown();
  Input().MouseMove(100, 10);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(bar->Position(), 177);
}

TEST_F(SplitterPanelTest, InstantUpdateMovesThePanesWhileDraggingAndCursorsFollowTheBars) {
  TZKTSplitterPanel* panel = MakePanel(4);
  panel->SetOrientation(spCross);
  // With InstantUpdate the bar follows the mouse during the drag instead of a ghost waiting for
  // release.
  panel->SetInstantUpdate(true);
  Pump();
  TZKTSplitterBarItem* bar = panel->Bars()->Items(0);
  Input().MouseMove(99, 10);
  Pump();
  // Over the vertical bar alone the cursor is crHSplit.
  EXPECT_EQ(panel->Cursor(), vcl::crHSplit);
  Input().MouseMove(99, 49);  // where the two bars cross
  Pump();
  EXPECT_EQ(panel->Cursor(), vcl::crCross);
  Input().MouseMove(10, 49);
  Pump();
  // Over the horizontal bar alone, away from the crossing, it is crVSplit.
  EXPECT_EQ(panel->Cursor(), vcl::crVSplit);
  Input().MouseMove(99, 10);
  Input().MouseDown();
  Input().MouseMove(120, 10);
  Pump();
  // Already moved before release: 120 minus the 1-pixel grab offset gives 119, and pane 1 starts
  // after the bar at 122.
  EXPECT_EQ(bar->Position(), 119);
  EXPECT_EQ(panel->GetPane(1)->Left(), 122);
  Input().MouseUp();
  Pump();
  // Release leaves the bar where the drag put it.
  EXPECT_EQ(bar->Position(), 119);
}

TEST_F(SplitterPanelTest, ResizeButtonCollapsesAndRestoresAndShortDragsCountAsClicks) {
  TZKTSplitterPanel* panel = MakePanel(2);
  TZKTSplitterBarItem* bar = panel->Bars()->Items(0);
  bar->SetResizeButtonStyle(rbsGripOnly);
  bar->SetResizeDirection(sjDnRight);
  bar->SetWidth(10);
  Pump();
  // Width 10 leaves a range of 190, and 50 % of it is 95.
  EXPECT_EQ(bar->Position(), 95);
  // The button spans the bar's 10 pixels and the middle half of the 100-pixel height.
  EXPECT_EQ(bar->ButtonRect(), vcl::Rect(95, 25, 105, 75));
  // A click on the button moves the bar to the sjDnRight end: 100 %, position 190, with the former
  // 95 remembered in OldPosition.
  Input().Click(99, 50);
  Pump();
  EXPECT_EQ(bar->PosPercent(), 100);
  EXPECT_EQ(bar->Position(), 190);
  EXPECT_EQ(bar->OldPosition(), 95);
  // The press lands on the collapsed bar, which now covers 190 to 200.
  Input().MouseMove(192, 50);
  Input().MouseDown();
  Input().MouseMove(196, 52);  // 4 pixels, ending on the button: a click
  Input().MouseUp();
  Pump();
  // The second click restores the remembered 95, and OldPosition goes back to -1, meaning nothing
  // is remembered.
  EXPECT_EQ(bar->Position(), 95);
  EXPECT_EQ(bar->OldPosition(), -1);
  // A longer drag just moves the bar.
  Input().MouseMove(99, 30);
  Input().MouseDown();
  Input().MouseMove(109, 30);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(bar->Position(), 105);
  EXPECT_EQ(bar->OldPosition(), -1);
}

TEST_F(SplitterPanelTest, BarsAreFilledWithTheirColourAndTheButtonWithItsGrip) {
  TZKTSplitterPanel* panel = MakePanel(2);
  TZKTSplitterBarItem* bar = panel->Bars()->Items(0);
  bar->SetWidth(8);
  bar->SetColor(vcl::clRed);
  bar->SetResizeButtonStyle(rbsFlatGripOnly);
  bar->SetResizeColor(vcl::clBlue);
  // 50 % of 192: the bar covers 96..103, its button rows 25..74, its grip 3 pixels inside.
  const auto shot = Capture(*panel);
  auto at = [&](int x, int y) { return vcl::PixelToRGB(shot->ScanLine(y)[x]); };
  // Above the button's rows the bar shows its own colour.
  EXPECT_EQ(at(100, 10), vcl::clRed);
  // Inside the button but off the grip the resize colour fills it.
  EXPECT_EQ(at(97, 50), vcl::clBlue);
  // These two pixels belong to the grip drawn in rbsFlatGripOnly style: one white, one in the
  // button shadow colour.
  EXPECT_EQ(at(99, 36), vcl::clWhite);
  EXPECT_EQ(at(100, 37), vcl::ColorToRGB(vcl::clBtnShadow));
  // Row 24 lies just above the button's first row, so it is still bar colour.
  EXPECT_EQ(at(100, 24), vcl::clRed);
}

TEST_F(SplitterPanelTest, AFormFileSetsTheBevelTheIniLinkAndTheSplitHandler) {
  const std::string text =
      "object SplitterForm: TSplitterForm\n"
      "  BorderStyle = bsNone\n"
      "  ClientWidth = 300\n"
      "  ClientHeight = 200\n"
      "  object Ini: TZKTIniCtrl\n"
      "  end\n"
      "  object Split: TZKTSplitterPanel\n"
      "    Left = 0\n"
      "    Top = 0\n"
      "    Width = 200\n"
      "    Height = 100\n"
      "    Bevel.Mode = bmStandard\n"
      "    Bevel.StandardStyle = lsLowered\n"
      "    IniLink = Ini\n"
      "    OnSplitChange = SplitMoved\n"
      "    object Pane1: TZKTSplitterPane\n"
      "    end\n"
      "    object Pane2: TZKTSplitterPane\n"
      "    end\n"
      "  end\n"
      "end\n";
  // The form lives on the stack with no owner; the reader fills this instance rather than creating
  // one.
  TSplitterForm form(nullptr);
  // The text is read as bytes into the existing form, so its components are owned by it and
  // handlers resolve against TSplitterForm's published methods.
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &form);
  auto* panel = dynamic_cast<TZKTSplitterPanel*>(form.FindComponent(u"Split"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Bevel()->Mode(), bmStandard);
  EXPECT_EQ(panel->Bevel()->StandardStyle(), lsLowered);
  EXPECT_EQ(panel->IniLink(), form.FindComponent(u"Ini"));
  ASSERT_EQ(panel->PaneCount(), 2);
  // The panes and the bar share the area inside the lowered frame.
  const int e = panel->BevelExtent();
  // The lowered standard bevel takes two pixels on each side.
  EXPECT_EQ(e, 2);
  const vcl::TRect bar = panel->GetBarRect(0);
  // The panes start inside the frame at e and meet the bar, so the expectation uses the bar
  // rectangle rather than fixed numbers.
  EXPECT_EQ(panel->GetPane(0)->BoundsRect(), vcl::Rect(e, e, bar.Left, 100 - e));
  EXPECT_EQ(panel->GetPane(1)->BoundsRect(), vcl::Rect(bar.Right, e, 200 - e, 100 - e));

  // The form is shown only now, so real mouse input reaches it; the layout checks above did not
  // need it on screen.
  form.SetBounds(0, 0, 300, 200);
  form.Show();
  Pump();
  // One pixel inside the bar's left edge and 10 below its top, turned into screen coordinates for
  // the input.
  const vcl::TPoint from = panel->ClientToScreen({bar.Left + 1, bar.Top + 10});
  Input().MouseMove(from.X, from.Y);
  Input().MouseDown();
  Input().MouseMove(from.X + 30, from.Y);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(form.Moved, std::vector<int>{0});
  // Bar positions are measured from inside the frame, so the old position is bar.Left - e and the
  // 30-pixel drag adds to it.
  EXPECT_EQ(panel->Bars()->Items(0)->Position(), bar.Left - e + 30);

  // Writing the form back must produce the same three property lines that were read in.
  const vcl::String written = vcl::ComponentToText(&form);
  for (const char16_t* line :
       {u"Bevel.StandardStyle = lsLowered", u"IniLink = Ini", u"OnSplitChange = SplitMoved"})
    EXPECT_NE(written.find(line), vcl::String::npos) << vcl::StringToUtf8(line);
}

TEST_F(SplitterPanelTest, ArrangementIsKeptInIniStorageAndMismatchedListsAreNotApplied) {
  // Registered first, before the ini control below writes or reads anything.
  RegisterIniStoreAccess();
  vcl::testing::TempDir folder;
  auto* ini = new TZKTIniCtrl(form_);
  ini->SetIniPrefix(ppFixed);
  ini->SetIniFile(vcl::Utf8ToString(folder.File("split.ini")));
  ini->SetTarget(itIniFile);
  TZKTSplitterPanel* panel = MakePanel(3, spVertRight);
  panel->SetIniUse(ioUseLink);
  panel->SetIniLink(ini);
  // The options choose what is stored: pane order and visibility, bar positions and pane colours.
  panel->SetIniSaveOptions({ssOrderVisible, ssPosition, soColor});
  panel->Bars()->Items(0)->SetPosPercent(30);
  // Swapping panes 0 and 2 makes the stored order 2,1,0.
  panel->ExChangePanes(0, 2);
  panel->GetPane(1)->SetColor(vcl::clRed);
  // WriteData stores one comma-separated list per kind: pane lists have one entry per pane, bar
  // lists one per bar in use.
  panel->WriteData();
  EXPECT_EQ(ini->ReadString(u"Common", u"SplitPanelPaneO", u""), u"2,1,0");
  EXPECT_EQ(ini->ReadString(u"Common", u"SplitPanelPaneV", u""), u"1,1,1");
  EXPECT_EQ(ini->ReadString(u"Common", u"SplitPanelBars", u""), u"30,50");
  // -1 for each bar means no earlier position is remembered.
  EXPECT_EQ(ini->ReadString(u"Common", u"SplitPanelBarsOld", u""), u"-1,-1");
  EXPECT_EQ(ini->ReadString(u"Common", u"SplitPanelColors", u""), u"clBtnFace,clRed,clBtnFace");

  // A second panel of the same shape reads the same entries.
  TZKTSplitterPanel* other = MakePanel(3, spVertRight);
  other->SetIniUse(ioUseLink);
  other->SetIniLink(ini);
  other->ReadData();
  // UpdateLayout(true) applies what ReadData loaded, so the swapped order and the colour show on
  // the panes.
  other->UpdateLayout(true);
  EXPECT_EQ(other->GetPane(0)->PaneIndex(), 2);
  EXPECT_EQ(other->GetPane(1)->Color(), vcl::clRed);
  EXPECT_EQ(other->Bars()->Items(0)->PosPercent(), 30);

  // With a hidden pane one bar is in use: one entry fewer, which is not read back.
  panel->GetPane(2)->SetVisible(false);
  panel->WriteData();
  EXPECT_EQ(ini->ReadString(u"Common", u"SplitPanelBars", u""), u"30");
  // The other panel still has three visible panes and two bars, so the one-entry list does not
  // match and its own 60 % stays.
  other->Bars()->Items(0)->SetPosPercent(60);
  other->ReadData();
  EXPECT_EQ(other->Bars()->Items(0)->PosPercent(), 60);
  // Stored lists that are no arrangement change nothing.
  ini->WriteString(u"Common", u"SplitPanelPaneO", u"0,0,1");
  ini->WriteString(u"Common", u"SplitPanelBars", u"x,40");
  other->ReadData();
  // The order list repeats an index, so the order is left as it was.
  EXPECT_EQ(other->GetPane(0)->PaneIndex(), 2);
  // Bar entries are taken one by one: the unreadable x leaves bar 0 at 60 while 40 reaches bar 1.
  EXPECT_EQ(other->Bars()->Items(1)->PosPercent(), 40);
  EXPECT_EQ(other->Bars()->Items(0)->PosPercent(), 60);
  // A damaged colour leaves that pane's designed colour, is told once, and the panel loads
  // and lays out as ever.
  ini->WriteString(u"Common", u"SplitPanelColors", u"clRed,no colour,$0000FF00");
  // Pane 1 is reset first, so the check shows that the damaged entry does not overwrite it.
  other->GetPane(1)->SetColor(vcl::clBtnFace);
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(other->Loaded());
  const std::string told = ::testing::internal::GetCapturedStderr();
  // One line for the one bad entry.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_EQ(other->GetPane(0)->Color(), vcl::clRed);
  EXPECT_EQ(other->GetPane(1)->Color(), vcl::clBtnFace);
  // A $-prefixed hex value is read as a colour number.
  EXPECT_EQ(other->GetPane(2)->Color(), vcl::TColor(0x0000FF00));
  const int before = other->GetPane(0)->Width();
  // After the damaged load the bar still moves the panes: a smaller percentage narrows pane 0.
  other->Bars()->Items(0)->SetPosPercent(20);
  EXPECT_LT(other->GetPane(0)->Width(), before);
  delete ini;
  // Freeing the ini control clears the link the panel held to it.
  EXPECT_EQ(other->IniLink(), nullptr);
}

}  // namespace
}  // namespace zkt::testing
