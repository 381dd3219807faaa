// The header panel and the header bar through real input: the strip's layout with the box test
// font (each character 8 x 16 at height 16, or w x h for other heights), the system button's
// glyph strips, and the pinned, closed and floating states with a linked header bar.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::TPoint;
using vcl::TRect;
using vcl::testing::MatchesGrid;

// Fixture: a white 400 x 300 form shown at (100, 100); controls are added to it with the box test
// font, so every size checked below follows from the font height.
class HeaderPanelTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 400, 300));
    form_->SetColor(vcl::clWhite);
  }
  // Creates a T owned by and parented on the form. The font is set before the bounds and the
  // caption, and the pump runs the layout before the caller reads any size.
  template <typename T>
  T* Add(const TRect& bounds, const String& caption, int fontHeight = 8) {
    auto* control = new T(form_);
    control->Font()->SetName(u"ZKT Box Test");
    control->Font()->SetHeight(fontHeight);
    control->Font()->SetColor(vcl::clBlack);
    control->SetParent(form_);
    control->SetBoundsRect(bounds);
    control->SetCaption(caption);
    Pump();
    return control;
  }
  // Every panel sits at (10, 40) and is 200 x 150, so its right edge in its own coordinates is
  // 200.
  TZKTHeaderPanel* Panel(const String& caption = u"Sections", int fontHeight = 8) {
    return Add<TZKTHeaderPanel>(vcl::Bounds(10, 40, 200, 150), caption, fontHeight);
  }
  // Converts a client point of the control to screen coordinates, because the input backend clicks
  // in screen pixels, then pumps so the click's handlers have run on return.
  void ClickAt(vcl::TControl& control, TPoint at) {
    const TPoint screen = control.ClientToScreen(at);
    Input().Click(screen.X, screen.Y);
    Pump();
    clock_.Advance(1000);  // the next click is no double click
  }
  void ClickCentre(vcl::TControl& control) {
    ClickAt(control, {control.Width() / 2, control.Height() / 2});
  }
  // The caption's measured height: the 3D text measure adds two pixels.
  static int CaptionHeight(int fontHeight) { return fontHeight + 2; }

  vcl::TForm* form_ = nullptr;
};

// With font 8 the strip is the button's 17 plus 2, since 10 + 4 is smaller; with font 20 the
// caption wins: 22 + 4 = 26.
TEST_F(HeaderPanelTest, TheStripIsTheCaptionHeightPlusFourButNeverBelowTheButtonPlusTwo) {
  auto* small = Panel(u"Sections", 8);
  EXPECT_EQ(small->RealHeaderHeight(), 19);  // 10 + 4 < 17 + 2
  auto* large = Panel(u"Sections", 20);
  EXPECT_EQ(large->RealHeaderHeight(), CaptionHeight(20) + 4);
  // The bevel's inset; child tops and button offsets below are measured from it.
  const int e = large->Bevel()->BevelExtend();
  // Children lie below the strip.
  auto* child = new vcl::testing::TTestPanel(form_, large, vcl::Bounds(0, 0, 10, 10));
  child->SetAlign(vcl::alTop);
  EXPECT_EQ(child->Top(), large->RealHeaderHeight() + e);
  // The header button is two pixels lower than the strip; the system button sits a quarter of
  // the spare height down.
  EXPECT_EQ(large->HeaderButton()->Height(), large->RealHeaderHeight() - 2);
  // For font 20: (26 - 17) / 4 = 2 with integer division, so the system button's top is e + 3.
  EXPECT_EQ(large->SysButton()->Top(), (large->RealHeaderHeight() - 17) / 4 + e + 1);
  // An explicit header height of 40 replaces the computed one, and the top-aligned child moves
  // down with it.
  large->SetHeaderHeight(40);
  EXPECT_EQ(large->RealHeaderHeight(), 40);
  EXPECT_EQ(child->Top(), 40 + e);
}

TEST_F(HeaderPanelTest, TheHeaderButtonIsAsWideAsItsCaptionButNeverReachesUnderTheSysButton) {
  auto* panel = Panel(u"ab", 8);  // box font 8: characters 4 wide
  const int e = panel->Bevel()->BevelExtend();
  TZKTSpeedButton& header = *panel->HeaderButton();
  TZKTSpeedButton& sys = *panel->SysButton();
  // The system button is 17 wide and sits 2 pixels in from the bevel at the right of the 200-pixel
  // panel.
  EXPECT_EQ(sys.Left(), 200 - 17 - e - 2);
  EXPECT_EQ(header.Left(), e + 1);
  const int arrowIndent = header.ButtonLayout()->ArrowIndent();
  // For "ab": the arrow indent, then the caption's 2 x 4 plus the 3D measure's 2, then 10 and 2
  // more pixels, in all arrowIndent + 22.
  EXPECT_EQ(header.Width(), arrowIndent + (2 * 4 + 2) + 2 * 5 + 2);
  // Sixty characters measure 242 pixels, far more than fits, so the width is cut at the system
  // button's left edge.
  panel->SetCaption(String(60, u'x'));
  EXPECT_EQ(header.Width(), sys.Left() - header.Left());
  panel->SetHeaderOptions({hoHideSysButton});
  EXPECT_FALSE(sys.Visible());
  // With the system button hidden, the header button also takes its place, reaching to where the
  // hidden button's right edge is.
  EXPECT_EQ(header.Width(), sys.Left() + sys.Width() - header.Left());
}

// The pin pictures, as drawn by controls/tools/make_header_pins.py.
const std::vector<std::string> kPinUp = {
    "..............", "..............", "..............", "......k.kkkkk.", "......kkwwwwk.",
    "......kkwsssk.", "kkkkkkkkwsssk.", "......kkgggsk.", "......kkkkkkk.", "......k.......",
    "..............", "..............", ".............."};
// The same 14 x 13 grid as the raised pin, one character per pixel, resolved through the legend in
// the glyph test.
const std::vector<std::string> kPinDown = {
    "..............", "....kkkkkk....", "....kwwssk....", "....kwsssk....", "....kwsssk....",
    "....kwsssk....", "....kggggk....", "..kkkkkkkkkk..", "......kk......", "......kk......",
    "......k.......", "..............", ".............."};
// A cell with every pixel in the colour that the legend gives to '.'.
const std::vector<std::string> kOlive(13, "..............");

TEST_F(HeaderPanelTest, TheSysButtonShowsACrossInThreeCellsOrAPinInFive) {
  auto* panel = Panel();
  const vcl::testing::Legend legend{{'.', vcl::clOlive},
                                    {'k', vcl::clBlack},
                                    {'w', vcl::clWhite},
                                    {'s', vcl::clSilver},
                                    {'g', vcl::clGray}};
  // The cross strip holds three 14 x 13 cells side by side; only the second cell is compared.
  const vcl::TBitmap& cross = *panel->SysButton()->GlyphBitmap();
  EXPECT_EQ(panel->SysButton()->NumGlyphs(), 3);
  EXPECT_EQ(cross.Width(), 3 * 14);
  EXPECT_EQ(cross.Height(), 13);
  EXPECT_TRUE(MatchesGrid(cross, 14, 0, kOlive, legend));  // the disabled cell

  // Pin mode rebuilds the glyph strip, so the bitmap is fetched again instead of reusing cross.
  panel->SetSysButtonMode(sbPin);
  const vcl::TBitmap& pin = *panel->SysButton()->GlyphBitmap();
  // Cells as checked: normal, disabled, hot, an olive fourth cell, and the pressed-in pin at x =
  // 56.
  EXPECT_EQ(panel->SysButton()->NumGlyphs(), 5);
  EXPECT_EQ(pin.Width(), 5 * 14);
  EXPECT_TRUE(MatchesGrid(pin, 0, 0, kPinUp, legend));
  EXPECT_TRUE(MatchesGrid(pin, 14, 0, kOlive, legend));
  EXPECT_TRUE(MatchesGrid(pin, 28, 0, kPinUp, legend));  // hot: the normal picture again
  EXPECT_TRUE(MatchesGrid(pin, 42, 0, kOlive, legend));
  EXPECT_TRUE(MatchesGrid(pin, 56, 0, kPinDown, legend));
}

TEST_F(HeaderPanelTest, ThemedSysButtonsDrawTheExplorerBarElementsInSquareCells) {
  // Themes are on before the panel is made, so its system button is built from theme elements.
  vcl::ThemeServices().SetEnabled(true);
  auto* panel = Panel(u"Sections", 20);
  panel->SetSysButtonMode(sbPin);
  // Themed cells are square with the header button's height: 26 - 2 = 24 at font 20, so the strip
  // is 120 x 24.
  const int side = panel->RealHeaderHeight() - 2;
  const vcl::TBitmap& strip = *panel->SysButton()->GlyphBitmap();
  EXPECT_EQ(panel->SysButton()->NumGlyphs(), 5);
  EXPECT_EQ(strip.Width(), 5 * side);
  EXPECT_EQ(strip.Height(), side);
  // The centre pixel of the second cell, (36, 12) at side 24, is olive.
  EXPECT_EQ(vcl::PixelToRGB(strip.ScanLine(side / 2)[side + side / 2]), vcl::clOlive);
  // A failing EXPECT does not return early, so this reset always runs and later tests see themes
  // off.
  vcl::ThemeServices().SetEnabled(false);
}

TEST_F(HeaderPanelTest, APanelStoredUnpinnedAndHiddenStartsClosedWithItsPin) {
  // Stored text with pin mode, hidden, CtlXP off and only the header-button option.
  const std::string text =
      "object P: TZKTHeaderPanel\n"
      "  Caption = 'Sections'\n"
      "  SysButtonMode = sbPin\n"
      "  Visible = False\n"
      "  CtlXP = False\n"
      "  HeaderOptions = [hoHeaderButton]\n"
      "end\n";
  // The text's bytes are read with no owner; the unique_ptr frees the panel when the test ends.
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(
      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, nullptr));
  auto* panel = dynamic_cast<TZKTHeaderPanel*>(read.get());
  ASSERT_NE(panel, nullptr);
  // A hidden panel read in pin mode counts as unpinned, so it starts closed.
  EXPECT_TRUE(panel->UnPinned());
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(panel->ThemeMode(), ttmNone);
  EXPECT_EQ(panel->SysButton()->NumGlyphs(), 5);
  // hoHeaderButton gives the header button its drop arrow.
  EXPECT_TRUE(panel->HeaderButton()->ButtonLayout()->Arrow());
  // When the panel is written back, CtlXP and the strip's speed buttons are left out while the pin
  // mode is kept.
  const String written = vcl::ComponentToText(panel);
  EXPECT_EQ(written.find(u"CtlXP"), String::npos);
  EXPECT_EQ(written.find(u"TZKTSpeedButton"), String::npos);  // the strip's own buttons
  EXPECT_NE(written.find(u"SysButtonMode = sbPin"), String::npos);
}

class HeaderStatesTest : public HeaderPanelTest {
 protected:
  // Each state test starts pinned. A transparent, left-aligned panel logs its three events into
  // log_ and is linked to a 400 x 24 top-aligned header bar with font 16.
  void SetUp() override {
    HeaderPanelTest::SetUp();
    panel_ = Panel();
    panel_->SetTransparent(true);
    panel_->SetAlign(vcl::alLeft);
    // wasPinned tells a close from the docked state apart from a close of the floating pop-up.
    panel_->OnClose = [this](vcl::TObject*, bool wasPinned) {
      log_.push_back(wasPinned ? "close:pinned" : "close:floating");
    };
    panel_->OnOpen = [this](vcl::TObject*) { log_.push_back("open"); };
    panel_->OnOpenFixed = [this](vcl::TObject*) { log_.push_back("fixed"); };
    bar_ = Add<TZKTHeader>(vcl::Bounds(0, 0, 400, 24), u"Content", 16);
    bar_->SetAlign(vcl::alTop);
    // Linked after both controls exist; from here the bar's enabled state and text rectangle
    // follow the panel.
    bar_->SetHeaderPanel(panel_);
    Pump();
  }
  // Pumps first so the bar has laid out its text rectangle. The ASSERT in this void helper leaves
  // only the helper, so the calling test goes on.
  void ClickTheBarText() {
    Pump();
    ASSERT_FALSE(bar_->TextRect().IsEmpty());
    const TRect r = bar_->TextRect();
    ClickAt(*bar_, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // Captures the whole form and reads the pixel at the bar point mapped into form coordinates.
  vcl::TColor BarPixel(TPoint p) {
    const std::unique_ptr<vcl::TBitmap> shot = Capture(*form_);
    const TPoint at = bar_->ClientToParent(p, form_);
    return vcl::PixelToRGB(shot->ScanLine(at.Y)[at.X]);
  }

  TZKTHeaderPanel* panel_ = nullptr;
  TZKTHeader* bar_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(HeaderStatesTest, TheCrossClosesThePinnedPanelAndTheBarTakesOver) {
  EXPECT_TRUE(panel_->Pinned());
  // While the panel is pinned the bar is disabled and has no text rectangle to click.
  EXPECT_FALSE(bar_->Enabled());
  EXPECT_TRUE(bar_->TextRect().IsEmpty());
  ClickCentre(*panel_->SysButton());
  EXPECT_EQ(log_, (std::vector<std::string>{"close:pinned"}));
  EXPECT_FALSE(panel_->Visible());
  // Closing hides the panel but leaves it parented on the form.
  EXPECT_EQ(panel_->Parent(), form_);
  EXPECT_TRUE(panel_->UnPinned());
  EXPECT_TRUE(bar_->Enabled());
  EXPECT_FALSE(bar_->TextRect().IsEmpty());
}

TEST_F(HeaderStatesTest, TheBarFloatsThePanelWhichClosesWhenTheUserClicksElsewhere) {
  // Closed first, since the bar floats a closed panel.
  panel_->Close();
  log_.clear();
  Pump();
  // Recorded before the float, so the pop-up's position can be compared with where the panel
  // stood.
  const TPoint place = panel_->ClientToScreen({0, 0});
  ClickTheBarText();
  ASSERT_NE(panel_->Container(), nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"open"}));
  EXPECT_TRUE(panel_->Visible());
  // Floating moves the panel into a pop-up form placed at the panel's old screen position.
  EXPECT_EQ(panel_->Parent(), panel_->Container());
  EXPECT_EQ(panel_->Container()->BoundsRect().TopLeft(), place);
  // While floating, the panel drops its alignment and transparency and draws a raised outer and
  // lowered inner bevel with border 2.
  EXPECT_EQ(panel_->Align(), vcl::alNone);
  EXPECT_FALSE(panel_->Transparent());
  EXPECT_EQ(panel_->Bevel()->Mode(), bmCustom);
  EXPECT_EQ(panel_->Bevel()->StyleOuter(), bvRaised);
  EXPECT_EQ(panel_->Bevel()->StyleInner(), bvLowered);
  EXPECT_EQ(panel_->Bevel()->BorderWidth(), 2);
  // The bar's caption looks pressed in while the panel is open.
  const TRect r = bar_->TextRect();
  EXPECT_EQ(BarPixel(r.TopLeft()), vcl::clBlack);
  EXPECT_EQ(BarPixel({r.Right - 1, r.Bottom - 1}), vcl::clWhite);

  // A click at the far corner of the form, outside the pop-up, closes it.
  ClickAt(*form_, {390, 290});
  EXPECT_EQ(log_, (std::vector<std::string>{"open", "close:floating"}));
  EXPECT_EQ(panel_->Container(), nullptr);
  EXPECT_FALSE(panel_->Visible());
  // Closing the floating panel gives back its parent, its transparency and its left alignment.
  EXPECT_EQ(panel_->Parent(), form_);
  EXPECT_TRUE(panel_->Transparent());
  EXPECT_EQ(panel_->Align(), vcl::alLeft);
  EXPECT_TRUE(bar_->Enabled());
}

TEST_F(HeaderStatesTest, ThePinPutsTheFloatingPanelBackInItsParent) {
  // The bevel settings from before the float, to check that pinning restores them.
  const TZKTBevelMode mode = panel_->Bevel()->Mode();
  const int border = panel_->Bevel()->BorderWidth();
  panel_->Close();
  ClickTheBarText();
  log_.clear();
  ClickCentre(*panel_->SysButton());
  // Pinning a floating panel fires only OnOpenFixed, with no close or open between.
  EXPECT_EQ(log_, (std::vector<std::string>{"fixed"}));
  EXPECT_TRUE(panel_->Pinned());
  EXPECT_TRUE(panel_->Visible());
  EXPECT_EQ(panel_->Parent(), form_);
  EXPECT_EQ(panel_->Container(), nullptr);
  EXPECT_EQ(panel_->Align(), vcl::alLeft);
  EXPECT_TRUE(panel_->Transparent());
  EXPECT_EQ(panel_->Bevel()->Mode(), mode);
  EXPECT_EQ(panel_->Bevel()->BorderWidth(), border);
  // Pinned again, so the bar goes back to disabled.
  EXPECT_FALSE(bar_->Enabled());
}

TEST_F(HeaderStatesTest, RepeatedOrMisplacedRequestsChangeNothing) {
  // OpenFixed on a pinned panel fires no event.
  panel_->OpenFixed();  // pinned already
  EXPECT_TRUE(log_.empty());
  panel_->Close();
  panel_->Close();  // closed already: reported as not pinned
  EXPECT_EQ(log_, (std::vector<std::string>{"close:pinned", "close:floating"}));
  // A panel that never floated has nothing to restore: what it was given since stays.
  EXPECT_EQ(panel_->Align(), vcl::alLeft);
  EXPECT_TRUE(panel_->Transparent());
  panel_->SetVisible(true);
  panel_->OpenFixed();
  EXPECT_EQ(panel_->Align(), vcl::alLeft);
  EXPECT_TRUE(panel_->Transparent());
  panel_->Close();
  log_.clear();
  panel_->Open();
  // The pop-up made by the first Open.
  vcl::TForm* container = panel_->Container();
  panel_->Open();  // floating already: the pop-up stays the one it was
  EXPECT_EQ(panel_->Container(), container);
  EXPECT_EQ(panel_->Parent(), container);
  // An orphan panel has nowhere to float from.
  TZKTHeaderPanel orphan(nullptr);
  orphan.Open();
  EXPECT_EQ(orphan.Container(), nullptr);
  EXPECT_TRUE(orphan.Pinned());
}

TEST_F(HeaderStatesTest, AFloatingPanelThatIsFreedLeavesItsPopUpFirst) {
  panel_->Close();
  panel_->Open();
  ASSERT_NE(panel_->Container(), nullptr);
  // Freeing the panel while it floats unlinks it from the bar and frees its pop-up, leaving only
  // the test form on the screen.
  delete panel_;
  Pump();
  EXPECT_EQ(bar_->HeaderPanel(), nullptr);
  EXPECT_EQ(vcl::Screen->FormCount(), 1);
}

TEST_F(HeaderStatesTest, AFormFreedWhileItsPanelFloatsTakesPanelAndPopUpAlong) {
  panel_->Close();
  panel_->Open();
  ASSERT_NE(panel_->Container(), nullptr);
  // Freeing the form also frees the floating panel and its pop-up, so no form is left.
  delete form_;
  Pump();
  EXPECT_EQ(vcl::Screen->FormCount(), 0);
}

TEST_F(HeaderStatesTest, AFloatingPanelIsNoTallerThanItsParent) {
  panel_->SetAlign(vcl::alNone);
  // 500 high on a form 300 high.
  panel_->SetBounds(10, 40, 100, 500);
  panel_->Close();
  panel_->Open();
  // The floated height is cut to the form's height, 300.
  EXPECT_EQ(panel_->Height(), form_->Height());
}

TEST_F(HeaderStatesTest, TheHeaderButtonReportsItsPressBeforeItsMenuDrops) {
  vcl::TPopupMenu menu(form_);
  auto* item = new vcl::TMenuItem(&menu);
  item->SetCaption(u"One");
  menu.Items()->Add(item);
  // The drop menu comes up through the header button only once hoHeaderButton is set.
  panel_->SetHeaderDropMenu(&menu);
  panel_->SetHeaderOptions({hoHeaderButton});
  EXPECT_TRUE(panel_->HeaderButton()->Enabled());
  panel_->OnHeaderButtonClick = [this](vcl::TObject*) { log_.push_back("header"); };
  // Runs on each wait of the backend's message loop. After 1000 waits it throws, so a menu that
  // never shows cannot hang the test. Once the tracker is active it logs, sends Escape and removes
  // itself, so later waits do nothing.
  session_.Backend().OnWait = [&](int) {
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
    if (vcl::TMenuTracker::Active() == nullptr) return;
    log_.push_back("menu");
    Input().Key(vcl::VK_ESCAPE);
    session_.Backend().OnWait = nullptr;
  };
  // Returns after the menu loop ends; "header" before "menu" shows that the click event fires
  // before the menu opens.
  ClickAt(*panel_->HeaderButton(), {4, 4});
  EXPECT_EQ(log_, (std::vector<std::string>{"header", "menu"}));
}

TEST_F(HeaderStatesTest, TheBarPutsItsGlyphRightAndItsArrowAfterTheText) {
  // A 3 x 2 red glyph.
  vcl::TBitmap glyph(3, 2);
  glyph.Canvas()->Brush()->SetColor(vcl::clRed);
  glyph.Canvas()->FillRect(vcl::Rect(0, 0, 3, 2));
  bar_->SetCaption(u"Content", &glyph);
  panel_->Close();
  Pump();
  const int e = bar_->Bevel()->BevelExtend();
  // The bar's client rectangle, shrunk by the bevel and one more pixel on each side.
  const TRect inner{e + 1, e + 1, bar_->Width() - e - 1, bar_->Height() - e - 1};
  // Along inner's top the glyph stands one pixel in from inner's right edge, covering columns
  // Right - 4 to Right - 2.
  EXPECT_EQ(BarPixel({inner.Right - 3 - 1, inner.Top}), vcl::clRed);
  EXPECT_EQ(BarPixel({inner.Right - 1 - 1, inner.Top + 1}), vcl::clRed);
  // The hot rectangle: the text measured with a margin of one, twelve wider for the arrow.
  TRect text = inner;
  // Measures the caption into text the way the bar does, to get the expected hot rectangle.
  Calc3DTextRect(u"Content", bar_->FontFX(), text, vcl::DT_SINGLELINE, 1, false, false,
                 *bar_->Font());
  EXPECT_EQ(bar_->TextRect(), (TRect{text.Left, text.Top, text.Right + 12, text.Bottom}));
  // The arrow of size 3: a row of five at text bottom - 6, narrowing to one below.
  EXPECT_EQ(BarPixel({text.Right + 2, text.Bottom - 6}), vcl::clBlack);
  EXPECT_EQ(BarPixel({text.Right + 2, text.Bottom - 4}), vcl::clBlack);
  EXPECT_NE(BarPixel({text.Right + 1, text.Bottom - 4}), vcl::clBlack);
  // Hovering frames the hot rectangle; leaving it takes the frame away.
  const TRect hot = bar_->TextRect();
  // Reads the top and bottom rows of the hot rectangle; comparing them before and after hovering
  // shows the frame.
  const auto frame = [&] {
    std::vector<vcl::TColor> ring;
    for (int x = hot.Left; x < hot.Right; ++x) {
      ring.push_back(BarPixel({x, hot.Top}));
      ring.push_back(BarPixel({x, hot.Bottom - 1}));
    }
    return ring;
  };
  const std::vector<vcl::TColor> plain = frame();
  // A point in the arrow's part of the hot rectangle, past the text's right edge but within the
  // twelve extra pixels.
  const TPoint over = bar_->ClientToScreen({text.Right + 6, text.Top + 3});
  Input().MouseMove(over.X, over.Y);
  Pump();
  EXPECT_TRUE(bar_->OverText());
  EXPECT_NE(frame(), plain);
  // 40 pixels from the bar's right end, outside the hot rectangle.
  const TPoint away = bar_->ClientToScreen({bar_->Width() - 40, 3});
  Input().MouseMove(away.X, away.Y);
  Pump();
  EXPECT_FALSE(bar_->OverText());
  EXPECT_EQ(frame(), plain);
  // A picture of the pack's list becomes the glyph; an index outside a list leaves none.
  TZKTBitmapList pictures(nullptr);
  vcl::TBitmap picture(5, 4);
  // Adds one empty item and gives it the 5 x 4 picture.
  pictures.GetArrayItem(pictures.Add(nullptr))->SetBitmap(&picture);
  bar_->SetCaption(u"Content", &pictures, 0);
  EXPECT_EQ(bar_->Glyph()->Width(), 5);
  // Through the TZKTCustomImageList overload, with the further argument 4, no glyph is taken.
  bar_->SetCaption(u"Content", static_cast<const TZKTCustomImageList*>(&pictures), 0, 4);
  EXPECT_EQ(bar_->Glyph()->Width(), 0);
  vcl::TCustomImageList list;
  list.SetSize(3, 2);
  // The 3 x 2 red bitmap becomes the list's only image, at index 0.
  list.Add(&glyph, nullptr);
  bar_->SetCaption(u"Content", &list, 0);
  EXPECT_EQ(bar_->Glyph()->Width(), 3);
  // Index 5 is past the one image, so the glyph is emptied.
  bar_->SetCaption(u"Content", &list, 5);
  EXPECT_EQ(bar_->Glyph()->Width(), 0);
}

TEST_F(HeaderStatesTest, ADisabledBarDrawsItsCaptionAsEnabled) {
  // The panel is pinned, so the bar has been disabled since SetUp.
  ASSERT_FALSE(bar_->Enabled());
  const int e = bar_->Bevel()->BevelExtend();
  // The text sits centred in its measured box, two pixels in from the shrunk rectangle.
  EXPECT_EQ(BarPixel({e + 1 + 2, e + 1 + 2}), vcl::clBlack);
  EXPECT_EQ(BarPixel({e + 1 + 2, e + 1 + 2 + 15}), vcl::clBlack);
}

TEST_F(HeaderStatesTest, RelinkingOrFreeingTheBarLeavesOnlyTheCurrentHook) {
  // A second bar linked to the same panel.
  auto* other = Add<TZKTHeader>(vcl::Bounds(0, 0, 100, 24), u"Other", 16);
  other->SetHeaderPanel(panel_);  // takes the hook over
  bar_->SetHeaderPanel(nullptr);  // no longer its own: leaves other's hook alone
  panel_->Close();
  // The close reached other's hook and enabled other.
  EXPECT_TRUE(other->Enabled());
  // Once other is gone the panel has no bar, and OpenFixed must still work.
  delete other;
  panel_->OpenFixed();  // no hook left to call
  EXPECT_TRUE(panel_->Pinned());
}

}  // namespace
}  // namespace zkt::testing
