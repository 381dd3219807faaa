// The labels through real messages and pixels: text flags, auto-size, painting in the corners,
// twinkling on the virtual clock, the accelerator, link colours, opening links through a
// stand-in opener program, the link menu, hints and faces that cannot rotate. With the box test
// font at height 4 every character is a solid block of 2 x 4 pixels.

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_label.h"
#include "core/zkt_bevel.h"
#include "core/zkt_helpers.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/shell_execute.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/menus/menu_window.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::TPoint;
using vcl::testing::MatchesGrid;

// Each test gets a shown white form, 40 x 20, at screen position (100, 100).
class LabelTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 40, 20));
    form_->SetColor(vcl::clWhite);
  }
  // The template parameter lets tests build other label classes, such as TZKTLabel, with the same
  // box font and colour.
  template <typename Label = TZKTSimpleLabel>
  Label* Make(const String& caption, int fontHeight = 4) {
    auto* label = new Label(form_);
    label->Font()->SetName(u"ZKT Box Test");
    label->Font()->SetHeight(fontHeight);
    label->Font()->SetColor(vcl::clBlack);
    label->SetCaption(caption);
    label->SetParent(form_);
    Pump();
    return label;
  }
  std::unique_ptr<vcl::TBitmap> Shot() { return Capture(*form_); }
  // Client coordinates are turned into screen coordinates before the click is sent. Advancing the
  // virtual clock by 1000 afterwards keeps consecutive clicks from being read as a double click.
  void Click(vcl::TControl& control, int x, int y,
             vcl::TPointerButton button = vcl::TPointerButton::Left) {
    const TPoint at = control.ClientToScreen({x, y});
    Input().Click(at.X, at.Y, button);
    Pump();
    clock_.Advance(1000);  // the next click is no double click
  }

  const vcl::testing::Legend legend_{{'.', vcl::clWhite},
                                     {'#', vcl::clBlack},
                                     {'r', vcl::clRed},
                                     {'b', vcl::clBlue},
                                     {'y', vcl::clYellow}};
  vcl::TForm* form_ = nullptr;
};

// These are plain TESTs without the fixture. The alignments table is indexed by the TZKTAlignment
// value; for example, index 4 expects 64 + 16 + 5 + 2048 = 2133.
TEST(LabelFlags, OptionsAlignmentsAndSwitchesGiveTheDrawingFlags) {
  // loShowLabelHint adds nothing to the drawing flags.
  EXPECT_EQ(LabelOptionFlags({loPathEllipsis}), 16384u);
  EXPECT_EQ(LabelOptionFlags({loEndEllipsis}), 32768u);
  EXPECT_EQ(LabelOptionFlags({loEditControl}), 8192u);
  EXPECT_EQ(LabelOptionFlags({loShowLabelHint}), 0u);
  const unsigned alignments[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
  for (int a = agTopLeft; a <= agBottomRight; ++a) {
    // Multi-line, no prefix: expand tabs (64), word break (16), the alignment, no-prefix.
    EXPECT_EQ(LabelTextFlags(static_cast<TZKTAlignment>(a), true, false, {}),
              64u + 16u + alignments[a] + 2048u)
        << a;
  }
  // Single line adds 32; the accelerator shown drops 2048.
  EXPECT_EQ(LabelTextFlags(agTopLeft, false, true, {loEndEllipsis}), 32u + 64u + 16u + 32768u);
}

// Each character is 2 wide and 4 high, so "abc" measures 6 x 4 before the two extra pixels.
TEST_F(LabelTest, AutoSizeFitsTheCaptionAndKeepsTheTopLeft) {
  auto* label = Make(u"abc");
  label->SetLeft(3);
  // The 3D caption's measure leaves two pixels for its effect.
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(3, 0, 6 + 2, 4 + 2));
  label->SetCaption(u"abcd");
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(3, 0, 8 + 2, 4 + 2));
  label->SetMultiLine(true);
  // The longest line, "cde", gives a width of 6, and the two lines give a height of 8, each plus
  // 2.
  label->SetCaption(u"ab\ncde");
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(3, 0, 6 + 2, 8 + 2));
  // With auto-size off, the previous 8 x 10 bounds stay, even though "a" is smaller.
  label->SetAutoSize(false);
  label->SetCaption(u"a");
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(3, 0, 8, 10));
  // Aligned to its parent, the label keeps its size.
  label->SetAutoSize(true);
  // Turning auto-size back on first shrinks the label to "a" (4 x 6). Aligning to the top then
  // stretches the width to the form's 40, and the three-line caption leaves the height at 6.
  label->SetAlign(vcl::alTop);
  label->SetCaption(u"a\nb\nc");
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(0, 0, 40, 6));
}

// A new label is transparent, so its red colour shows nothing until it is made opaque. The red
// then covers x 1..3 and y 1..2.
TEST_F(LabelTest, AnEmptyTransparentLabelPaintsNothingAnOpaqueOneItsColour) {
  auto* label = Make(u"");
  label->SetAutoSize(false);
  label->SetBounds(1, 1, 3, 2);
  label->SetColor(vcl::clRed);
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, {".....", ".....", ".....", "....."}, legend_));
  label->SetTransparent(false);
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, {".....", ".rrr.", ".rrr.", "....."}, legend_));
}

TEST_F(LabelTest, BottomRightPlacesOneLineOrABlockOfLinesInTheCorner) {
  auto* label = Make(u"ab");
  label->SetAutoSize(false);
  label->SetAlignment(agBottomRight);
  label->SetBounds(0, 0, 8, 6);
  // "ab" is 4 wide, so it fills x 4..7, and being 4 high, it fills rows 2..5 of the 6.
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0,
                          {"........", "........", "....####", "....####", "....####", "....####"},
                          legend_));
  // The block (measured two pixels taller for the effect) goes to the bottom first; its lines
  // then run from its top, each to the right.
  label->SetMultiLine(true);
  // The block "a\nbc" measures 8 + 2 = 10 high, so it starts at row 4 of 14. "a" takes rows 4..7
  // at x 6..7 and "bc" takes rows 8..11. Rows 12 and 13 are the two extra pixels.
  label->SetCaption(u"a\nbc");
  label->SetBounds(0, 0, 8, 14);
  EXPECT_TRUE(MatchesGrid(
      *Shot(), 0, 0,
      {"........", "........", "........", "........", "......##", "......##", "......##",
       "......##", "....####", "....####", "....####", "....####", "........", "........"},
      legend_));
}

// The caption is shown for TwinkleVisible (300) and hidden for TwinkleInVisible (100). It turns
// hidden exactly at 300, not at 299.
TEST_F(LabelTest, TwinklingHidesOrRecoloursTheCaptionOnTheClock) {
  auto* label = Make(u"a");
  label->SetTwinkleVisible(300);
  label->SetTwinkleInVisible(100);
  label->SetTwinkle(true);
  const std::vector<std::string> shown = {"##.", "##.", "##.", "##."};
  const std::vector<std::string> hidden = {"...", "...", "...", "..."};
  const std::vector<std::string> yellow = {"yy.", "yy.", "yy.", "yy."};
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, shown, legend_));
  clock_.Advance(299);
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, shown, legend_));
  clock_.Advance(1);
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, hidden, legend_));
  EXPECT_FALSE(label->TwinkleShown());
  clock_.Advance(100);  // the hidden phase lasts TwinkleInVisible
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, shown, legend_));
  // Once a twinkle colour is set, the next hidden phase paints the caption yellow instead of
  // removing it.
  label->SetTwinkleColor(vcl::clYellow);
  clock_.Advance(300);
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, yellow, legend_));
  // Switching twinkling off shows the caption at once, and later clock ticks no longer change it.
  label->SetTwinkle(false);
  EXPECT_TRUE(label->TwinkleShown());
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, shown, legend_));
  clock_.Advance(1000);
  EXPECT_TRUE(MatchesGrid(*Shot(), 0, 0, shown, legend_));
}

// Focus is put on another edit first, so the move that Alt+N causes can be seen. Deleting the edit
// must clear the label's reference to it.
TEST_F(LabelTest, TheAcceleratorFocusesTheFocusControlAndAFreedOneIsForgotten) {
  auto* edit = new vcl::TEdit(form_);
  edit->SetParent(form_);
  edit->SetBounds(0, 10, 30, 8);
  auto* other = new vcl::TEdit(form_);
  other->SetParent(form_);
  other->SetBounds(0, 0, 2, 2);
  auto* label = Make(u"&Name");
  label->SetLeft(20);
  label->SetFocusControl(edit);
  other->SetFocus();
  Pump();
  Input().KeyDown(vcl::VK_MENU);
  Input().Type('N', u'n');
  Input().KeyUp(vcl::VK_MENU);
  Pump();
  EXPECT_TRUE(edit->Focused());
  delete edit;
  EXPECT_EQ(label->FocusControl(), nullptr);
}

// jmCustom makes the label look like a link: blue, underlined, with a hand cursor.
TEST_F(LabelTest, LinkColoursFollowTheMouseAndTheCounter) {
  auto* label = Make(u"link");
  label->SetJumpMode(jmCustom);
  EXPECT_EQ(label->Font()->Color(), vcl::clBlue);
  EXPECT_TRUE(label->Font()->Style().Contains(vcl::fsUnderline));
  EXPECT_EQ(label->Cursor(), vcl::crHandPoint);
  int clicks = 0;
  label->OnClick = [&](vcl::TObject*) { ++clicks; };
  // A click calls OnClick, increments Counter and turns the font purple. ResetCounter turns the
  // font blue again.
  Click(*label, 1, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(label->Counter(), 1);
  EXPECT_EQ(label->Font()->Color(), vcl::clPurple);  // kept after the button goes up
  label->ResetCounter();
  EXPECT_EQ(label->Counter(), 0);
  EXPECT_EQ(label->Font()->Color(), vcl::clBlue);
  label->Execute();  // counts, colours and clicks as the mouse does
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(label->Counter(), 1);
  EXPECT_EQ(label->Font()->Color(), vcl::clPurple);
  label->ResetCounter();
  // jmNone restores the black font, drops the underline and resets the cursor.
  label->SetJumpMode(jmNone);
  EXPECT_EQ(label->Font()->Color(), vcl::clBlack);
  EXPECT_FALSE(label->Font()->Style().Contains(vcl::fsUnderline));
  EXPECT_EQ(label->Cursor(), vcl::crDefault);
}

// A stand-in opener program that appends each target it gets to a log.
class LinkOpenerTest : public LabelTest {
 protected:
  // The constructor writes a shell script that appends its first argument to the log and makes it
  // executable. It installs the script as the first shell program and keeps the previous programs
  // so the destructor can restore them.
  LinkOpenerTest() {
    std::ofstream(dir_.File("opener"))
        << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << dir_.File("log") << "\n";
    chmod(dir_.File("opener").c_str(), 0755);
    previous_ = vcl::SetShellPrograms({dir_.File("opener"), "lp"});
  }
  ~LinkOpenerTest() override { vcl::SetShellPrograms(previous_); }

  // Waits (in real time, for the program) until count targets arrived.
  std::vector<std::string> Opened(size_t count) {
    std::vector<std::string> lines;
    for (int i = 0; i < 500 && lines.size() < count; ++i) {
      usleep(10000);
      lines.clear();
      std::ifstream in(dir_.File("log"));
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
  }

  vcl::testing::TempDir dir_;
  vcl::TShellPrograms previous_;
};

TEST_F(LinkOpenerTest, AClickOpensTheJumpTextWithItsSchemeOrTheCaption) {
  auto* label = Make(u"x");
  label->SetJumpMode(jmInternet);
  const std::pair<const char16_t*, const char*> cases[] = {
      {u" www.a.org ", "http://www.a.org"},
      {u"ftp.b.org", "ftp://ftp.b.org"},
      {u"me@c.org", "mailto:me@c.org"},
      {u"news:d", "news:d"},
  };
  for (const auto& [jump, expected] : cases) {
    label->SetJump(jump);
    Click(*label, 0, 0);
  }
  label->SetJump(u"  ");
  label->SetCaption(u"www.f.org");
  Click(*label, 0, 0);
  std::vector<std::string> opened = Opened(5);
  std::sort(opened.begin(), opened.end());  // the programs run side by side
  EXPECT_EQ(opened, (std::vector<std::string>{"ftp://ftp.b.org", "http://www.a.org",
                                              "http://www.f.org", "mailto:me@c.org", "news:d"}));
  EXPECT_EQ(label->JumpMode(), jmInternet);
  EXPECT_TRUE(label->Enabled());
}

// OnWait runs while the popup menu waits for input. The hook clicks the centre of the first item
// and then removes itself. After 1000 waits it throws, so a menu that never closes fails the test
// instead of hanging.
TEST_F(LinkOpenerTest, TheLinkMenuOpensTheLink) {
  auto* label = Make(u"www.menu.org");
  label->SetJumpMode(jmInternet);
  label->SetShowURLMenu(true);
  session_.Backend().OnWait = [&](int) {
    const vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active();
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
    if (!tracker) return;
    const vcl::TRect r = tracker->Levels()[0]->ItemRectOnScreen(0);
    Input().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    session_.Backend().OnWait = nullptr;
  };
  Click(*label, 1, 1, vcl::TPointerButton::Right);
  EXPECT_EQ(Opened(1), (std::vector<std::string>{"http://www.menu.org"}));
}

// "-rf" is refused because of its leading dash. Each refused target switches the link off,
// disables the label and restores the black font.
TEST_F(LinkOpenerTest, ATargetThatCannotBeOpenedTurnsTheLinkOffAndDisablesTheLabel) {
  // "@e" gets no scheme, and is no file either.
  for (const char16_t* jump : {u"-rf", u"@e"}) {
    auto* label = Make(u"x");
    label->SetJumpMode(jmInternet);
    label->SetJump(jump);
    Click(*label, 0, 0);
    EXPECT_EQ(label->JumpMode(), jmNone);
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(label->Font()->Color(), vcl::clBlack);
  }
  // A program target with a leading '-' is refused too, and nothing is started.
  auto* program = Make(u"x");
  program->SetJumpMode(jmApplication);
  program->SetJump(u"-version");
  // Calling Click directly runs the same path as a mouse click, without sending any input.
  program->Click();
  EXPECT_EQ(program->JumpMode(), jmApplication);
  // Only the link opened afterwards reaches the opener.
  auto* link = Make(u"www.after.org");
  link->SetJumpMode(jmInternet);
  link->Click();
  // Only one line is expected in the log, which shows that none of the refused targets started the
  // opener.
  EXPECT_EQ(Opened(1), (std::vector<std::string>{"http://www.after.org"}));
}

TEST_F(LabelTest, TheLinkMenuOpensOrCopiesAndGoesAwayAfterwards) {
  auto* label = Make(u"caption");
  label->SetJumpMode(jmInternet);
  label->SetJump(u" www.x.org ");
  label->SetShowURLMenu(true);
  vcl::Clipboard()->SetAsText(u"before");
  std::vector<String> captions;
  int item = 1;
  // On every wait, the hook records the captions of the open menu. It then clicks the item at
  // index item, or presses Escape when item is negative.
  session_.Backend().OnWait = [&](int) {
    const vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active();
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
    if (!tracker) return;
    const vcl::TMenuItem* root = &tracker->Levels()[0]->Parent();
    captions.clear();
    for (int i = 0; i < root->Count(); ++i) captions.push_back(root->Items(i)->Caption());
    if (item < 0) {
      Input().Key(vcl::VK_ESCAPE);
    } else {
      const vcl::TRect r = tracker->Levels()[0]->ItemRectOnScreen(item);
      Input().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
  };
  // Item 1, "Copy URL", puts the trimmed jump text on the clipboard in place of "before".
  Click(*label, 1, 1, vcl::TPointerButton::Right);
  EXPECT_EQ(captions, (std::vector<String>{u"&Open URL", u"&Copy URL"}));
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"www.x.org");
  // Dismissing the menu with Escape leaves no active tracker and does not touch the clipboard.
  item = -1;  // dismissed
  Click(*label, 1, 1, vcl::TPointerButton::Right);
  EXPECT_EQ(vcl::TMenuTracker::Active(), nullptr);
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"www.x.org");
}

TEST_F(LabelTest, FontSmoothingSurvivesFontChanges) {
  auto* label = Make(u"a");
  label->SetFontSmoothing(true);
  EXPECT_EQ(label->Font()->Quality(), vcl::fqAntialiased);
  // Changing the font height keeps the antialiased quality that font smoothing set.
  label->Font()->SetHeight(8);
  EXPECT_EQ(label->Font()->Quality(), vcl::fqAntialiased);
  label->SetFontSmoothing(false);
  EXPECT_EQ(label->Font()->Quality(), vcl::fqDefault);
}

TEST_F(LabelTest, HintsShowTheCaptionOrTheLinkWhenTheLabelHasNone) {
  auto* label = Make(u"cap");
  // The lambda fills a THintInfo with the current Hint and sends CM_HINTSHOW to the label. It
  // returns the hint string as the label leaves it.
  const auto hint = [&] {
    vcl::THintInfo info;
    info.HintStr = label->Hint();
    label->Perform(vcl::CM_HINTSHOW, 0, reinterpret_cast<vcl::LPARAM>(&info));
    return info.HintStr;
  };
  EXPECT_EQ(hint(), u"");
  label->SetOptions({loShowLabelHint});
  EXPECT_EQ(hint(), u"cap");
  label->SetJumpMode(jmInternet);
  label->SetJump(u" www.y.org ");
  label->SetShowURLInHint(true);
  // With ShowURLInHint on, the trimmed jump text replaces the caption in the hint.
  EXPECT_EQ(hint(), u"www.y.org");
  // A hint of the label's own wins over both the caption and the link.
  label->SetHint(u"own");
  EXPECT_EQ(hint(), u"own");
}

TEST_F(LabelTest, FacesThatCannotRotateDropTheAngleOrTurnIntoArial) {
  vcl::TFont raster;
  raster.SetName(u"MS Sans Serif");
  EXPECT_FALSE(IsTrueTypeFont(raster));
  raster.SetName(u"Small Fonts");
  EXPECT_FALSE(IsTrueTypeFont(raster));
  auto* label = Make<TZKTLabel>(u"x");
  label->Font()->SetName(u"Tahoma");
  label->FontFX()->SetAngle(90);
  // A face that is not TrueType drops the angle that was already set.
  label->Font()->SetName(u"MS Sans Serif");
  EXPECT_EQ(label->FontFX()->Angle(), 0);
  // Setting an angle on that face switches the font to Arial and keeps the angle.
  label->FontFX()->SetAngle(45);
  EXPECT_EQ(label->Font()->Name(), u"Arial");
  EXPECT_EQ(label->FontFX()->Angle(), 45);
}

TEST_F(LabelTest, TheOlderLinkFlagBecomesAnInternetLinkAndIsNeverWritten) {
  const std::string text =
      "object L: TZKTSimpleLabel\n"
      "  Caption = 'www.z.org'\n"
      "  UseAsJump = True\n"
      "  InActiveColor = clGreen\n"
      "end\n";
  // The text form is read with no owner. The older UseAsJump flag becomes jmInternet, and
  // InActiveColor becomes the font colour.
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(
      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, nullptr));
  auto* label = dynamic_cast<TZKTSimpleLabel*>(read.get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->JumpMode(), jmInternet);
  EXPECT_EQ(label->Font()->Color(), vcl::clGreen);
  // When written back, the older flag is gone and JumpMode is written in its place.
  const String written = vcl::ComponentToText(label);
  EXPECT_EQ(written.find(u"UseAsJump"), String::npos);
  EXPECT_NE(written.find(u"JumpMode = jmInternet"), String::npos);
  // A label that does not size itself stays so through a form file.
  label->SetAutoSize(false);
  // A binary round trip checks that AutoSize false is stored, not just left at the default.
  const std::vector<uint8_t> binary = vcl::ComponentToBinary(label);
  std::unique_ptr<vcl::TComponent> again(vcl::CreateComponentFromForm(binary, nullptr));
  EXPECT_FALSE(dynamic_cast<TZKTSimpleLabel&>(*again).AutoSize());
}

TEST_F(LabelTest, ABevelledLabelFramesItsTextAndSizesAroundIt) {
  auto* label = Make<TZKTLabel>(u"a");
  label->Bevel()->SetStyleOuter(bvFlat);
  label->Bevel()->SetBorderColor(vcl::clRed);
  // The bevel adds e on every side, so "a" measures 2 + 2 + 2e wide and 4 + 2 + 2e high.
  const int e = label->Bevel()->BevelExtend();
  EXPECT_GT(e, 0);
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(0, 0, 2 + 2 + 2 * e, 4 + 2 + 2 * e));
}

}  // namespace
}  // namespace zkt::testing
