// The colour edit: colour texts read as a table, typed text taken or refused, the drop-down's
// swatches by keys and by clicks, "More colours…" through the registered colour dialog, the
// swatch beside the text in pixels.

#include <optional>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_color_edit.h"
#include "controls/zkt_color_palette.h"
#include "controls/zkt_color_picker.h"
#include "controls/zkt_color_text.h"
#include "controls/zkt_custom_edit.h"
#include "platform/base/class_registry.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {

// Stands in for the colour dialog: the user picks the colour set here, or cancels without one.
class TTestColorPicker : public TZKTColorPicker {
  // Records every request in Asked. An empty Answer acts as a cancelled dialog: it returns false
  // and leaves the colour untouched. Both static members are shared by every instance and every
  // test, so the fixture resets them.
  VCL_DECLARE_CLASS(TTestColorPicker)

 public:
  explicit TTestColorPicker(vcl::TComponent* owner) : TZKTColorPicker(owner) {}
  bool PickColor(vcl::TColor& color) override {
    ++Asked;
    if (!Answer) return false;
    color = *Answer;
    return true;
  }
  static inline std::optional<vcl::TColor> Answer;
  static inline int Asked = 0;
};

// Supplies the class information that the fixture's RegisterClass and UnRegisterClass calls rely
// on.
VCL_IMPLEMENT_CLASS(TTestColorPicker, TZKTColorPicker)

namespace testing {
namespace {

using vcl::String;
using Log = std::vector<std::string>;

// Names are trimmed and case-insensitive and may carry the "cl" prefix. "#" takes exactly six hex
// digits in RGB order; "$" takes six or eight in BGR order. Wrong lengths, non-hex digits, inner
// spaces and system-colour numbers read as no colour.
TEST(ColorTextTest, TextsNameColoursOrNothing) {
  struct Row {
    const char16_t* text;
    std::optional<vcl::TColor> color;
  };
  const Row rows[] = {
      {u"Red", vcl::clRed},
      {u"  money GREEN ", vcl::clMoneyGreen},
      {u"Button face", vcl::clBtnFace},
      {u"clTeal", vcl::clTeal},
      {u"None", vcl::clNone},
      {u"#FF8000", vcl::RGB(0xFF, 0x80, 0x00)},
      {u"#ff8000", vcl::RGB(0xFF, 0x80, 0x00)},
      {u"$0080FF", vcl::RGB(0xFF, 0x80, 0x00)},  // blue, green, red
      {u"$000080FF", vcl::RGB(0xFF, 0x80, 0x00)},
      {u"", std::nullopt},
      {u"#", std::nullopt},
      {u"#FF800", std::nullopt},
      {u"#FF80001", std::nullopt},
      {u"#GG0000", std::nullopt},
      {u"$FF000005", std::nullopt},  // a system colour's number is no plain colour
      {u"Redd", std::nullopt},
      {u"#FF 800", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(vcl::StringToUtf8(row.text));
    EXPECT_EQ(ReadColorText(row.text), row.color);
  }
  // Three spaces of padding are trimmed, but a run of 65 spaces before the name is refused.
  EXPECT_EQ(ReadColorText(String(65, u' ') + u"Red"), std::nullopt);
  // What ColorText writes reads back as the same colour.
  for (const vcl::TColor color : {vcl::clRed, vcl::clBtnFace, vcl::RGB(1, 2, 3), vcl::clNone})
    EXPECT_EQ(ReadColorText(ColorText(color)), color);
}

TEST(ColorTextTest, ThePaletteHoldsFortyEightColoursAndTheSixteenStandardOnes) {
  const auto& palette = ColorEditPalette();
  // Every one of the sixteen standard colours must have a cell in the palette.
  EXPECT_EQ(palette.size(), 48u);
  for (const vcl::TColor color :
       {vcl::clBlack, vcl::clMaroon, vcl::clGreen, vcl::clOlive, vcl::clNavy, vcl::clPurple,
        vcl::clTeal, vcl::clGray, vcl::clSilver, vcl::clRed, vcl::clLime, vcl::clYellow,
        vcl::clBlue, vcl::clFuchsia, vcl::clAqua, vcl::clWhite})
    EXPECT_GE(TZKTColorPalette::IndexOf(color), 0) << color;
}

// A tab-stop button gives focus somewhere to go. The log records each colour change as its
// ColorText, and each error message. The picker class is registered and its shared static state is
// reset for every test.
class ColorEditTest : public ComboInputTest {
 protected:
  ColorEditTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 600, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
    other_->SetTabStop(true);
    edit_ = new TZKTColorEdit(form_);
    edit_->SetParent(form_);
    edit_->SetBounds(10, 10, 160, 23);
    edit_->OnColorChange = [this](vcl::TObject*) {
      log_.push_back("colour:" + vcl::StringToUtf8(ColorText(edit_->Color())));
    };
    edit_->OnError = [this](vcl::TObject*, const String& message) {
      log_.push_back("error:" + vcl::StringToUtf8(message));
    };
    edit_->SetFocus();
    Pump();
    vcl::RegisterClass<TTestColorPicker>();
    TTestColorPicker::Answer.reset();
    TTestColorPicker::Asked = 0;
  }
  ~ColorEditTest() override { vcl::UnRegisterClass(TTestColorPicker::StaticClassInfo()); }
  // Selecting everything first makes the typed text replace the field's content instead of being
  // inserted into it.
  void Enter(const String& text) {
    edit_->EditPart()->SelectAll();
    Type(text);
  }
  // The palette cell's centre in screen coordinates, which is what Click expects.
  vcl::TPoint Swatch(int index) {
    const vcl::TRect r = edit_->Palette()->CellRect(index);
    return edit_->Palette()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }

  TZKTColorEdit* edit_ = nullptr;
};

// Enter and Tab both accept typed text, and "navy" comes back normalised as "Navy". Unreadable
// text logs an error and restores the previous colour's text without a colour event.
TEST_F(ColorEditTest, TypedTextIsTakenOnEnterOrLeavingAndJunkIsRefusedKeepingTheColour) {
  Enter(u"#102030");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(edit_->Color(), vcl::RGB(0x10, 0x20, 0x30));
  Enter(u"navy");
  Key(vcl::VK_TAB);
  EXPECT_EQ(edit_->Color(), vcl::clNavy);
  EXPECT_EQ(edit_->Text(), u"Navy");
  edit_->SetFocus();
  Enter(u"bluish");
  Key(vcl::VK_TAB);
  EXPECT_EQ(edit_->Color(), vcl::clNavy);
  EXPECT_EQ(edit_->Text(), u"Navy");
  EXPECT_EQ(log_, (Log{"colour:#102030", "colour:Navy", "error:No colour is called \"bluish\"."}));
}

// Starting on black, cell 0, Right then Down moves to the bright row's second cell. Escape after
// moving away keeps the accepted orange, and only that one change is logged.
TEST_F(ColorEditTest, TheArrowsMoveOverTheSwatchesAndEnterTakesOne) {
  edit_->SetColor(vcl::clBlack);  // the first swatch
  Key(kF4);
  ASSERT_TRUE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Palette()->Highlight(), 0);
  Key(vcl::VK_RIGHT);
  Key(vcl::VK_DOWN);  // the bright row's second: orange
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Color(), vcl::RGB(0xFF, 0x80, 0x00));
  Key(kF4);
  Key(vcl::VK_LEFT);
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(edit_->Color(), vcl::RGB(0xFF, 0x80, 0x00));
  EXPECT_EQ(log_, (Log{"colour:#FF8000"}));
}

// The first round cancels the dialog, so the list closes with no change and no log entry. The
// second round takes RGB(1, 2, 3). The dialog is asked twice.
TEST_F(ColorEditTest, AClickOnASwatchTakesItAndMoreColoursAsksTheDialog) {
  Click(ButtonCentre(*edit_));
  ASSERT_TRUE(edit_->DroppedDown());
  Click(Swatch(13));  // bright blue
  EXPECT_FALSE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Color(), vcl::clBlue);
  for (const std::optional<vcl::TColor> answer :
       {std::optional<vcl::TColor>(), std::optional<vcl::TColor>(vcl::RGB(1, 2, 3))}) {
    TTestColorPicker::Answer = answer;
    Click(ButtonCentre(*edit_));
    Click(Swatch(TZKTColorPalette::kMoreColors));
    EXPECT_FALSE(edit_->DroppedDown());
  }
  EXPECT_EQ(TTestColorPicker::Asked, 2);
  EXPECT_EQ(edit_->Color(), vcl::RGB(1, 2, 3));
  EXPECT_EQ(edit_->Text(), u"#010203");
  EXPECT_EQ(log_, (Log{"colour:Blue", "colour:#010203"}));
}

// The handler frees the edit inside the colour change it reports and nulls the fixture's pointer,
// so the check reads null.
TEST_F(ColorEditTest, AHandlerThatFreesTheEditAsItTakesAColourIsSafe) {
  edit_->OnColorChange = [this](vcl::TObject*) {
    delete edit_;
    edit_ = nullptr;
  };
  Enter(u"Red");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(edit_, nullptr);
}

TEST_F(ColorEditTest, TheSwatchShowsTheColourInAFrameLeftOfTheText) {
  edit_->SetColor(vcl::clRed);
  other_->SetFocus();
  const auto bitmap = Capture(*edit_);
  const vcl::TRect text = edit_->EditPart()->BoundsRect();
  // A black frame around red, two pixels after the frame's edge, ending before the text.
  const int x = text.Left - 24 + 2;
  const int mid = edit_->Height() / 2;
  const vcl::testing::Legend legend = {{'#', vcl::ColorToRGB(vcl::clWindowText)},
                                       {'r', vcl::clRed},
                                       {'.', vcl::ColorToRGB(vcl::clWindow)}};
  EXPECT_TRUE(vcl::testing::MatchesGrid(
      *bitmap, x - 1, mid - 1,
      {".#rrrrrrrrrrrrrrrrrr#.", ".#rrrrrrrrrrrrrrrrrr#.", ".#rrrrrrrrrrrrrrrrrr#."}, legend));
}

}  // namespace
}  // namespace testing
}  // namespace zkt
