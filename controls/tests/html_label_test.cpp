// The HTML label through real messages on the headless display: links under the mouse, clicks,
// the link menu, check boxes and radio groups, Tab through the focusable items, and the layout
// of its text (wrapping, auto-size, alignment, layout, line gap, the disabled look). The box
// test font at height 12 makes every character a frame of 6 x 12 pixels.

#include "controls/tests/controls_test_support.h"
#include "controls/tests/html_test_support.h"
#include "controls/zkt_html_label.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/key_state.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

using vcl::TPoint;

// Fixture: a shown 400 x 300 form at (50, 50); labels are made on it with the box font.
class HTMLLabelTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(50, 50, 400, 300)); }

  // Height -12 gives the box font's 6 x 12 frames, with black text on white. The pump finishes
  // layout and painting before the label is returned.
  TZKTHTMLLabel* Make(const vcl::TRect& bounds, const String& caption) {
    auto* label = new TZKTHTMLLabel(form_);
    label->Font()->SetName(kBoxFont);
    label->Font()->SetHeight(-12);
    label->Font()->SetColor(vcl::clBlack);
    label->SetColor(vcl::clWhite);
    label->SetParent(form_);
    label->SetBoundsRect(bounds);
    label->SetCaption(caption);
    Pump();
    return label;
  }
  // Moves the real pointer to a client point of the control and pumps so the enter, move and
  // cursor handling has run.
  void Move(vcl::TControl& control, int x, int y) {
    const TPoint at = control.ClientToScreen({x, y});
    Input().MouseMove(at.X, at.Y);
    Pump();
  }
  void Click(vcl::TControl& control, int x, int y,
             vcl::TPointerButton button = vcl::TPointerButton::Left) {
    const TPoint at = control.ClientToScreen({x, y});
    Input().Click(at.X, at.Y, button);
    Pump();
  }
  // The colour of a label pixel as shown.
  vcl::TColor Shown(vcl::TControl& control, int x, int y) {
    return Capture(*form_)->Canvas()->Pixel(control.Left() + x, control.Top() + y);
  }

  vcl::TForm* form_ = nullptr;
};

// With the default bevel the text starts 2 pixels in (its two widths of 1).
constexpr int kE = 2;

// An unparented label, checked for its defaults and for its published properties and events.
TEST_F(HTMLLabelTest, ANewLabelHasTheDocumentedDefaults) {
  TZKTHTMLLabel label(nullptr);
  EXPECT_EQ(label.Width(), 100);
  EXPECT_EQ(label.Height(), 100);
  EXPECT_EQ(label.Alignment(), taLeftJustify);
  EXPECT_EQ(label.Layout(), tlTop);
  EXPECT_EQ(label.LineGap(), 0);
  EXPECT_TRUE(label.WordWrap());
  EXPECT_TRUE(label.Transparent());
  EXPECT_FALSE(label.AutoSize());
  EXPECT_EQ(label.LinkColor(), vcl::TColor{0xFF0000});
  EXPECT_EQ(label.LinkStyle(), vcl::TFontStyles{vcl::fsUnderline});
  EXPECT_EQ(label.LinkPopupMenu(), nullptr);
  EXPECT_EQ(label.Color(), vcl::clWindow);
  EXPECT_EQ(label.Render().Control(), &label);
  for (const char16_t* name : {u"Alignment",
                               u"AutoSize",
                               u"Bevel",
                               u"Caption",
                               u"Layout",
                               u"LineGap",
                               u"LinkColor",
                               u"LinkPopupMenu",
                               u"LinkStyle",
                               u"Transparent",
                               u"WordWrap",
                               u"OnImageNeeded",
                               u"OnVariableNeeded",
                               u"OnLinkClick",
                               u"OnTagFound",
                               u"OnControlCreated",
                               u"OnAdjustControlPosition",
                               u"Font",
                               u"PopupMenu",
                               u"OnMouseEnter"}) {
    // Each name must be published in the class's type info; the name is printed on failure.
    EXPECT_NE(vcl::FindProperty(label.ClassInfo(), name), nullptr) << vcl::StringToUtf8(name);
  }
}

TEST_F(HTMLLabelTest, TheHandShowsOverLinksAndLeavingBringsTheScreenCursorBack) {
  // The point lies past "go ", so x = kE + 22 falls inside "here".
  auto* label = Make(vcl::Bounds(10, 10, 200, 40), u"go <a href=\"there\">here</a> now");
  // The screen cursor is set first, to show that it comes back after the pointer leaves the link.
  vcl::Screen->SetCursor(vcl::crIBeam);
  Move(*label, kE + 1, kE + 5);  // on "go"
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
  Move(*label, kE + 3 * 6 + 4, kE + 5);  // on "here"
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHandPoint);
  Move(*form_, 300, 200);
  // Leaving the label restores the screen cursor instead of leaving crDefault.
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crIBeam);
}

TEST_F(HTMLLabelTest, ALabelFreedOrHiddenOverALinkGivesTheCursorBack) {
  // One pass frees the label and one hides it, each while the hand is showing.
  for (bool free : {true, false}) {
    auto* label = Make(vcl::Bounds(10, 10, 200, 40), u"<a href=x>link</a>");
    vcl::Screen->SetCursor(vcl::crIBeam);
    Move(*label, kE + 3, kE + 5);
    ASSERT_EQ(vcl::Screen->Cursor(), vcl::crHandPoint);
    if (free) {
      delete label;
    } else {
      label->SetVisible(false);
    }
    Pump();
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crIBeam) << free;
    // Moves away and resets the cursor, so the next pass starts from the same state.
    Move(*form_, 300, 200);
    vcl::Screen->SetCursor(vcl::crDefault);
  }
}

TEST_F(HTMLLabelTest, ALinkClickFiresOnlyOnLinkClickAndOtherClicksOnClick) {
  auto* label = Make(vcl::Bounds(10, 10, 200, 40), u"go <a href=\"there\">here</a> now");
  std::vector<std::string> log;
  label->OnLinkClick = [&](TObject* sender, const String& href) {
    EXPECT_EQ(sender, label);
    log.push_back("link " + vcl::StringToUtf8(href));
  };
  label->OnClick = [&](TObject*) { log.push_back("click"); };
  Click(*label, kE + 3 * 6 + 4, kE + 5);
  Click(*label, kE + 1, kE + 5);
  Click(*label, kE + 100, kE + 30);  // below the text
  // The link click fires OnLinkClick with its href and no OnClick; plain text and empty space fire
  // only OnClick.
  EXPECT_EQ(log, (std::vector<std::string>{"link there", "click", "click"}));
}

TEST_F(HTMLLabelTest, ARightClickOnALinkOpensTheLinkMenu) {
  auto* label = Make(vcl::Bounds(10, 10, 200, 40), u"go <a href=\"there\">here</a>");
  auto* menu = new vcl::TPopupMenu(form_);
  auto* item = new vcl::TMenuItem(menu);
  item->SetCaption(u"Copy");
  menu->Items()->Add(item);
  label->SetLinkPopupMenu(menu);
  int opened = 0;
  std::vector<std::string> downs;
  label->OnMouseDown = [&](TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
    downs.push_back("down");
  };
  // Whenever the menu tracker is active, the wait hook counts an opening and sends Escape. After
  // 1000 waits it throws, so a menu left open cannot hang the test.
  session_.Backend().OnWait = [&](int) {
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
    if (vcl::TMenuTracker::Active() == nullptr) return;
    ++opened;
    Input().Key(vcl::VK_ESCAPE);
  };
  Click(*label, kE + 3 * 6 + 4, kE + 5, vcl::TPointerButton::Right);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(menu->PopupComponent(), label);
  // A right click that opens the link menu never reaches OnMouseDown.
  EXPECT_TRUE(downs.empty());
  Click(*label, kE + 1, kE + 5, vcl::TPointerButton::Right);  // not on the link
  EXPECT_EQ(opened, 1);
  // Off the link the press reaches OnMouseDown, and the link menu stays shut.
  EXPECT_EQ(downs.size(), 1u);
  // Without automatic pop-up nothing opens, and the press still goes no further.
  menu->SetAutoPopup(false);
  Click(*label, kE + 3 * 6 + 4, kE + 5, vcl::TPointerButton::Right);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(downs.size(), 1u);
  // A freed menu is let go.
  delete menu;
  // The label lets go of a menu freed under it; a right click on the link then goes on to
  // OnMouseDown.
  EXPECT_EQ(label->LinkPopupMenu(), nullptr);
  Click(*label, kE + 3 * 6 + 4, kE + 5, vcl::TPointerButton::Right);
  EXPECT_EQ(downs.size(), 2u);
}

TEST_F(HTMLLabelTest, CheckBoxesToggleAndRadioGroupsKeepOneOrNone) {
  // Each input is 17 pixels wide; the text between them is 7.
  auto* label = Make(vcl::Bounds(10, 10, 300, 40),
                     u"<input type=checkbox>a<input type=radio name=g>b"
                     u"<input type=radio name=g checked=1>c<input type=radio name=h checked=1>");
  TZKTHTMLRender& render = label->Render();
  std::vector<TZKTHTMLInputItem*> inputs;
  for (TZKTHTMLItem* item : render.Data()->ControlsArray()) {
    inputs.push_back(static_cast<TZKTHTMLInputItem*>(item));
  }
  ASSERT_EQ(inputs.size(), 4u);
  std::vector<std::string> log;
  render.OnInputItemChecked = [&](TObject*, TZKTHTMLInputItem* item) {
    // Logs the input's index in inputs and its new state.
    log.push_back(std::to_string(std::find(inputs.begin(), inputs.end(), item) - inputs.begin()) +
                  (item->Checked() ? " on" : " off"));
  };
  auto states = [&] {
    std::string s;
    for (auto* input : inputs) s += input->Checked() ? '1' : '0';
    return s;
  };
  // Adding 8 to each input's start lands inside the input.
  auto at = [](int index) { return kE + index * 24 + 8; };
  Click(*label, at(0), kE + 8);
  EXPECT_EQ(states(), "1011");
  EXPECT_EQ(render.Data()->SelectedItem(), inputs[0]);
  Click(*label, at(1), kE + 8);  // checks it and unchecks the other of its group
  EXPECT_EQ(states(), "1101");
  Click(*label, at(1), kE + 8);  // the checked one unchecks: none of the group is left
  EXPECT_EQ(states(), "1001");
  // The group's other radio is reported unchecked before the clicked one is reported checked.
  EXPECT_EQ(log, (std::vector<std::string>{"0 on", "2 off", "1 on", "1 off"}));
  Click(*label, at(0), kE + 8);
  // Unchecking the check box; the radio of group h stays checked throughout.
  EXPECT_EQ(states(), "0001");
  // The check box under the mouse is the active one.
  Move(*label, at(3), kE + 8);
  // The active item follows the mouse: inputs[3] while it is under the pointer, nothing once the
  // pointer is below the text.
  EXPECT_EQ(render.Data()->ActiveItem(), inputs[3]);
  Move(*label, at(3), kE + 30);
  EXPECT_EQ(render.Data()->ActiveItem(), nullptr);
  // Space on the selected radio button checks it.
  uint16_t key = vcl::VK_SPACE;
  render.Data()->SetSelectedItem(inputs[2]);
  // Sent straight to the renderer with an empty shift state.
  render.KeyDownTransfer(key, {});
  EXPECT_EQ(states(), "0011");
}

TEST_F(HTMLLabelTest, TabAndShiftTabWrapThroughTheFocusableItems) {
  auto* label =
      Make(vcl::Bounds(10, 10, 300, 40), u"<a href=a>a</a> <input type=checkbox> <a href=b>b</a>");
  TZKTHTMLData& data = *label->Render().Data();
  const auto& items = data.ControlsArray();
  ASSERT_EQ(items.size(), 3u);
  int changes = 0;
  label->Render().OnChange = [&](TObject*) { ++changes; };
  std::vector<TZKTHTMLItem*> visited;
  // Four Tabs over three items: the fourth wraps back to the first, and every step fires OnChange.
  for (int i = 0; i < 4; ++i) {
    label->Perform(vcl::WM_KEYDOWN, vcl::VK_TAB);
    visited.push_back(data.SelectedItem());
  }
  EXPECT_EQ(visited, (std::vector<TZKTHTMLItem*>{items[0], items[1], items[2], items[0]}));
  EXPECT_EQ(changes, 4);
  // Shift is held down through real input so the label reads it during Tab; from items[0],
  // Shift+Tab wraps back to items[2].
  Input().KeyDown(vcl::VK_SHIFT);
  Pump();
  label->Perform(vcl::WM_KEYDOWN, vcl::VK_TAB);
  EXPECT_EQ(data.SelectedItem(), items[2]);
  Input().KeyUp(vcl::VK_SHIFT);
  Pump();
  // Space on the selected check box toggles it.
  label->Perform(vcl::WM_KEYDOWN, vcl::VK_TAB);
  label->Perform(vcl::WM_KEYDOWN, vcl::VK_TAB);
  label->Perform(vcl::WM_KEYDOWN, vcl::VK_SPACE);
  EXPECT_TRUE(static_cast<TZKTHTMLInputItem*>(items[1])->Checked());
  // Links step through the item list and stop at its ends.
  data.SetSelectedItem(nullptr);
  // With nothing selected, the previous link is the last one.
  label->Render().SelectPrevLink();
  EXPECT_EQ(data.SelectedItem(), items[2]);
  label->Render().SelectNextLink();
  EXPECT_EQ(data.SelectedItem(), items[2]);
  // From items[2] the previous link is items[0], passing over the check box at items[1].
  label->Render().SelectPrevLink();
  EXPECT_EQ(data.SelectedItem(), items[0]);
  label->Render().SelectPrevLink();
  EXPECT_EQ(data.SelectedItem(), items[0]);

  // Without anything to focus Tab does nothing.
  label->SetCaption(u"plain");
  changes = 0;
  label->Perform(vcl::WM_KEYDOWN, vcl::VK_TAB);
  EXPECT_EQ(data.SelectedItem(), nullptr);
  EXPECT_EQ(changes, 0);
}

TEST_F(HTMLLabelTest, HitTestsFollowTheBevelTheLayoutAndTheAlignment) {
  auto* label = Make(vcl::Bounds(10, 10, 200, 100), u"ab <a href=x>cd</a>");
  label->Bevel()->SetStyleOuter(bvRaised);
  label->Bevel()->SetBorderWidth(3);
  label->SetLayout(tlCenter);
  label->SetAlignment(taRightJustify);
  Pump();
  // Border 3 plus the bevel's two widths of 1.
  const int e = 3 + 1 + 1;
  ASSERT_EQ(label->BevelSpace(), e);
  const vcl::TSize text = label->Render().Data()->TextSize();
  // "ab " is 19 pixels and "cd" 13, so the text is 32 x 12.
  EXPECT_EQ(text, (vcl::TSize{32, 12}));
  const vcl::TRect r = label->TextRect();
  // Right-justified, left = 200 - 5 - 32 = 163. Centred in the 90-pixel client height, top = 5 +
  // 39 = 44.
  EXPECT_EQ(r, vcl::Rect(200 - e - 32, e + (90 - 12) / 2, 200 - e, e + (90 - 12) / 2 + 12));
  // "cd" is the last 13 pixels of the text.
  String href;
  // r.Right - 6 lies inside "cd" and r.Right - 20 inside "ab ".
  Move(*label, r.Right - 6, r.Top + 5);
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHandPoint);
  Move(*label, r.Right - 20, r.Top + 5);
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
  // The renderer's own hit test agrees at the same point, with no offset.
  EXPECT_TRUE(label->Render().IsCursorOverLink({r.Right - 6, r.Top + 5}, {0, 0}, href, r));
  // Painted where it was found: the link's first glyph frame.
  EXPECT_EQ(Shown(*label, r.Right - 13, r.Top), vcl::TColor{0xFF0000});
  Move(*form_, 300, 250);
}

TEST_F(HTMLLabelTest, AStoredLabelIsLaidOutOnceItIsLoaded) {
  const std::string text =
      "object HTMLForm: TForm\n"
      "  object HTMLLabel1: TZKTHTMLLabel\n"
      "    Left = 10\n"
      "    Top = 10\n"
      "    Width = 200\n"
      "    Height = 50\n"
      "    Alignment = taCenter\n"
      "    AutoSize = True\n"
      "    Bevel.BorderWidth = 1\n"
      "    Caption = 'abc<br><a href=x>de</a>'\n"
      "    Font.Height = -12\n"
      "    Font.Name = 'ZKT Box Test'\n"
      "    Layout = tlBottom\n"
      "    LineGap = 2\n"
      "    LinkColor = clRed\n"
      "    LinkStyle = [fsBold]\n"
      "    ParentFont = False\n"
      "    WordWrap = False\n"
      "  end\n"
      "end\n";
  // The form is read with no owner, and the label is found by its stored name.
  std::unique_ptr<vcl::TComponent> form(vcl::CreateComponentFromForm(
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), nullptr));
  auto* label = dynamic_cast<TZKTHTMLLabel*>(form->FindComponent(u"HTMLLabel1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Alignment(), taCenter);
  EXPECT_EQ(label->Layout(), tlBottom);
  EXPECT_FALSE(label->WordWrap());
  TZKTHTMLData& data = *label->Render().Data();
  EXPECT_EQ(data.LinkColor(), vcl::clRed);
  EXPECT_EQ(data.LinkStyle(), vcl::TFontStyles{vcl::fsBold});
  EXPECT_EQ(data.LineGap(), 2);
  // Two lines of 12 + 2, each followed by the gap again; the bevel takes 3 on each side.
  EXPECT_EQ(data.TextSize(), (vcl::TSize{19, 32}));
  // AutoSize makes the label 25 x 38 at its stored position.
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(10, 10, 19 + 6, 32 + 6));

  // Link colour and style wait for the next layout.
  label->SetLinkColor(vcl::clGreen);
  label->SetLinkStyle({});
  EXPECT_EQ(data.LinkColor(), vcl::clRed);
  label->ReLayout();
  EXPECT_EQ(data.LinkColor(), vcl::clGreen);
  EXPECT_EQ(data.LinkStyle(), vcl::TFontStyles{});
}

// ---- layout

TEST_F(HTMLLabelTest, WithoutWordWrapLongLinesAreClippedAtTheEdge) {
  auto* label = Make(vcl::Bounds(10, 10, 40, 30), u"abcdefghijklmnop");
  // Turning wrapping off lays the text out again as one line.
  label->SetWordWrap(false);
  Pump();
  EXPECT_EQ(label->Render().Data()->LineCount(), 1);
  // The text ends at the bevel: the sixth glyph's right edge is drawn, the seventh not.
  EXPECT_EQ(Shown(*label, kE + 35, kE), vcl::clBlack);
  EXPECT_NE(Shown(*label, kE + 36, kE), vcl::clBlack);
  EXPECT_NE(Shown(*label, kE + 36, kE + 5), vcl::clBlack);
  label->SetWordWrap(true);
  EXPECT_EQ(label->Render().Data()->LineCount(), 4);  // 36 pixels hold 5 characters
}

TEST_F(HTMLLabelTest, AutoSizeTakesTheTextAndTheBevel) {
  // Wrapping would keep the text within the width the label has already.
  auto* label = Make(vcl::Bounds(10, 10, 300, 100), u"abc<br>de");
  label->SetWordWrap(false);
  label->SetAutoSize(true);
  // "abc" is 19 wide and the two lines are 24 high, plus kE on each side.
  EXPECT_EQ(label->Width(), 19 + 2 * kE);
  EXPECT_EQ(label->Height(), 24 + 2 * kE);
  // The border width adds 4 on each side, and the size follows at once.
  label->Bevel()->SetBorderWidth(4);
  EXPECT_EQ(label->Width(), 19 + 2 * (kE + 4));
  label->SetCaption(u"abcdef");
  EXPECT_EQ(label->Width(), 37 + 2 * (kE + 4));
  EXPECT_EQ(label->Height(), 12 + 2 * (kE + 4));
  label->SetLineGap(3);
  // A single line with a gap of 3 gets the gap twice, as in the stored label above.
  EXPECT_EQ(label->Height(), 12 + 3 + 3 + 2 * (kE + 4));
}

TEST_F(HTMLLabelTest, AResizeHandlerThatRaisesLeavesTheLabelFreeToLayOutAgain) {
  auto* label = Make(vcl::Bounds(10, 10, 300, 100), u"abc");
  label->SetWordWrap(false);
  label->SetAutoSize(true);
  // Every resize now throws, so the auto-size step of the next caption fails.
  label->OnResize = [](TObject*) { throw vcl::Exception(u"no"); };
  // The exception comes out of SetCaption.
  EXPECT_THROW(label->SetCaption(u"abcdef"), vcl::Exception);
  label->OnResize = nullptr;
  label->SetCaption(u"ab");
  // After the failed resize, a new caption sizes the label again: "ab" is 13 wide, plus kE on each
  // side.
  EXPECT_EQ(label->Width(), 13 + 2 * kE);
  label->SetWidth(200);  // an outside change of size lays out again
  // The auto size wins over the outside width, so the width returns to 17.
  EXPECT_EQ(label->Width(), 13 + 2 * kE);
}

TEST_F(HTMLLabelTest, TheTextRectangleFollowsLayoutAndAlignment) {
  auto* label = Make(vcl::Bounds(10, 10, 100, 60), u"abc");  // 19 x 12
  struct Case {
    TAlignment alignment;
    TTextLayout layout;
    vcl::TRect expected;
  };
  // Left with top gives the whole client rectangle; the others shrink to the 19 x 12 text.
  // Centred, left = (100 - 19) / 2 = 40; vertically centred, top = kE + (56 - 12) / 2 = kE + 22;
  // at the bottom the rectangle starts 13 above the bevel.
  const Case cases[] = {
      {taLeftJustify, tlTop, vcl::Rect(kE, kE, 100 - kE, 60 - kE)},
      {taCenter, tlTop, vcl::Rect(40, kE, 59, 60 - kE)},
      {taRightJustify, tlCenter, vcl::Rect(100 - kE - 19, kE + 22, 100 - kE, kE + 22 + 12)},
      {taLeftJustify, tlBottom, vcl::Rect(kE, 60 - kE - 13, 100 - kE, 60 - kE)},
  };
  for (const Case& c : cases) {
    label->SetAlignment(c.alignment);
    label->SetLayout(c.layout);
    EXPECT_EQ(label->TextRect(), c.expected) << c.alignment << " " << c.layout;
  }
  label->SetLayout(tlBottom);
  Pump();
  // The text is painted where TextRect puts it.
  EXPECT_EQ(Shown(*label, kE, 60 - kE - 13), vcl::clBlack);  // the glyph's top-left corner
}

TEST_F(HTMLLabelTest, ADisabledLabelLightensTextAndLinksButNotNumbers) {
  auto* label = Make(vcl::Bounds(10, 10, 200, 60), u"<ol><li>a<a href=x>b</a></ol>");
  label->SetTransparent(false);
  label->SetEnabled(false);
  Pump();
  const vcl::TColor gray = vcl::ColorToRGB(vcl::clGrayText);
  // Moves each channel halfway to 255 with integer halving: 0 becomes 127 and 255 stays 255.
  auto lighter = [](vcl::TColor c) {
    return vcl::RGB(vcl::GetRValue(c) + (255 - vcl::GetRValue(c)) / 2,
                    vcl::GetGValue(c) + (255 - vcl::GetGValue(c)) / 2,
                    vcl::GetBValue(c) + (255 - vcl::GetBValue(c)) / 2);
  };
  // The list indents by 6; the number "1." takes 12 pixels; then "a" and "b".
  const int top = kE;
  // The list number stays black while the label is disabled.
  EXPECT_EQ(Shown(*label, kE + 6, top), vcl::clBlack);
  EXPECT_EQ(Shown(*label, kE + 18, top), lighter(gray));
  // "b" starts 7 pixels after "a"; the link colour is lightened the same way.
  EXPECT_EQ(Shown(*label, kE + 25, top), lighter(0xFF0000));
  label->SetEnabled(true);
  Pump();
  // Enabling the label again brings back the plain colours.
  EXPECT_EQ(Shown(*label, kE + 18, top), vcl::clBlack);
  EXPECT_EQ(Shown(*label, kE + 25, top), vcl::TColor{0xFF0000});
}

TEST_F(HTMLLabelTest, EventsReachTheLabelsHandlersWithTheLabelAsSender) {
  // No box font here, because only the events and their order are checked.
  auto* label = new TZKTHTMLLabel(form_);
  label->SetParent(form_);
  std::vector<std::string> log;
  label->OnVariableNeeded = [&](TObject* sender, const String& name, String& value) {
    EXPECT_EQ(sender, label);
    log.push_back("var " + vcl::StringToUtf8(name));
    value = u"V";
  };
  label->OnTagFound = [&](TObject* sender, String& tag, TZKTHTMLItem*&, vcl::TStringList*&, bool,
                          bool) {
    EXPECT_EQ(sender, label);
    log.push_back("tag " + vcl::StringToUtf8(tag));
  };
  label->OnImageNeeded = [&](TObject* sender, const String& src, vcl::TPicture*) {
    EXPECT_EQ(sender, label);
    log.push_back("image " + vcl::StringToUtf8(src));
  };
  label->OnControlCreated = [&](TObject* sender, vcl::TControl* control) {
    EXPECT_EQ(sender, label);
    EXPECT_EQ(control->Owner(), label);
    log.push_back("control");
  };
  label->OnAdjustControlPosition = [&](TObject* sender, vcl::TControl*, void*, int&, int&) {
    EXPECT_EQ(sender, label);
    log.push_back("position");
  };
  label->SetCaption(u"<~~v><img src=p><control vclclass=TEdit>");
  // Parsing asks for "~~" and then the variable v, then for img and its image, then for the
  // control tag and its creation.
  EXPECT_EQ(log, (std::vector<std::string>{"tag ~~", "var v", "tag img", "image p", "tag control",
                                           "control"}));
  log.clear();
  Pump();
  // Pumping paints: the image is asked for again, and the made control's position is adjusted.
  EXPECT_EQ(log, (std::vector<std::string>{"image p", "position"}));
  // The edit stands beside the label in the label's parent.
  auto* item = static_cast<TZKTHTMLControlItem*>(label->Render().Data()->ControlsArray()[0]);
  // Embedded controls go into the label's parent, not into the label.
  EXPECT_EQ(item->Control()->Parent(), form_);
  EXPECT_TRUE(item->Control()->Visible());
}

TEST_F(HTMLLabelTest, EmbeddedControlsHideAndDisableWithTheLabel) {
  TZKTHTMLLabel* label = Make(vcl::Bounds(10, 10, 200, 60), u"Name: <control vclclass=TEdit>");
  auto* item = static_cast<TZKTHTMLControlItem*>(label->Render().Data()->ControlsArray()[0]);
  vcl::TControl* edit = item->Control();
  ASSERT_TRUE(edit->Visible());

  // Hiding the label hides its embedded edit, and showing the label shows the edit again.
  label->SetVisible(false);
  Pump();
  EXPECT_FALSE(edit->Visible()) << "a hidden label's edit is not left on the form";
  label->SetVisible(true);
  Pump();
  EXPECT_TRUE(edit->Visible());

  // The edit's enabled state follows the label both ways.
  label->SetEnabled(false);
  EXPECT_FALSE(edit->Enabled());
  label->SetEnabled(true);
  EXPECT_TRUE(edit->Enabled());
  label->SetEnabled(false);
  // A new caption while the label is disabled makes a new edit, which must start disabled.
  label->SetCaption(u"Again: <control vclclass=TEdit>");
  Pump();
  item = static_cast<TZKTHTMLControlItem*>(label->Render().Data()->ControlsArray()[0]);
  EXPECT_FALSE(item->Control()->Enabled()) << "a control made for a disabled label starts disabled";
}

}  // namespace
}  // namespace zkt::testing
