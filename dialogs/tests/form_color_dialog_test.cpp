// The colour kind of the form-embedded dialogs: its custom colours as tables, the pack's colour
// dialog run with a host form through injected input, the colour lists' "Custom…" line opening
// that dialog, and the design-time placeholder the family shares.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/zkt_browse_edit.h"
#include "controls/zkt_button.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_color_list_box.h"
#include "controls/zkt_color_text.h"
#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_color_dialog.h"
#include "dialogs/common/zkt_color_dialog_parts.h"
#include "dialogs/zkt_form_color_dialog.h"
#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "testing/modal_steps.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Opens a combo's drop-down.
constexpr uint16_t kF4 = vcl::VK_F1 + 3;

TEST(FormColorDialogValues, CustomColorsReadAsHexAndWriteSixDigits) {
  const struct {
    const char16_t* text;
    int32_t value;
  } cases[] = {
      {u"ff", 0xFF},       {u"FF", 0xFF},
      {u" 0000ff ", 0xFF}, {u"00ff8040", 0xFF8040},
      {u"0000000001", 1},  {u"ffffffff", -1},
      {u"", -1},           {u"xyz", -1},
      {u"12g", -1},        {u"-1", -1},
      {u"0x10", -1},       {u"100000000", -1},  // beyond 32 bits
  };
  // Only hex is taken. Surrounding spaces are trimmed, and leading zeros may run past eight
  // digits, so ten digits still give 1. Signs, an 0x prefix, other characters, an empty text and a
  // value over 32 bits all read as -1, as does ffffffff itself.
  for (const auto& c : cases)
    EXPECT_EQ(ReadCustomColor(c.text), c.value) << vcl::StringToUtf8(c.text);

  vcl::TStringList list;
  // Custom colours are named ColorA to ColorP, sixteen slots; ColorQ lies past them and Other is
  // no colour name, so only slot 1 (B) is read.
  list.SetText(u"ColorB=ff\nColorQ=12\nOther=1");
  TZKTCustomColorValues expected;
  // Slots with no valid line read as -1.
  expected.fill(-1);
  expected[1] = 0x0000FF;
  EXPECT_EQ(ReadCustomColors(list), expected);

  expected[0] = 0x123456;
  expected[15] = 0x1;
  // Writing uses six lowercase digits, and eight f's for -1; lines that are not colour names stay
  // as they were, and reading back gives the same values.
  WriteCustomColors(list, expected);
  EXPECT_EQ(list.Values(u"ColorA"), u"123456");
  EXPECT_EQ(list.Values(u"ColorB"), u"0000ff");
  EXPECT_EQ(list.Values(u"ColorC"), u"ffffffff");
  EXPECT_EQ(list.Values(u"ColorP"), u"000001");
  EXPECT_EQ(list.Values(u"Other"), u"1") << "other lines stay";
  EXPECT_EQ(ReadCustomColors(list), expected);
}

TEST(FormColorDialogValues, HueLumSatFollowTheDialogsScale) {
  const struct {
    vcl::TColor rgb;
    TZKTHls hls;
  } cases[] = {
      {vcl::clRed, {0, 120, 240}},     {vcl::clLime, {80, 120, 240}},
      {vcl::clBlue, {160, 120, 240}},  {vcl::clWhite, {160, 240, 0}},
      {vcl::clBlack, {160, 0, 0}},     {vcl::RGB(128, 128, 128), {160, 120, 0}},
      {vcl::clYellow, {40, 120, 240}}, {vcl::RGB(128, 0, 0), {0, 60, 240}},
  };
  // Hue, luminance and saturation run from 0 to 240. Red has hue 0, yellow 40, lime 80 and blue
  // 160, and a full colour has luminance 120. Greys, white and black have hue 160 and saturation
  // 0, and RGB(128, 0, 0) gets luminance 60. Each case must convert both ways.
  for (const auto& c : cases) {
    EXPECT_EQ(RGBToHls(c.rgb), c.hls) << std::hex << c.rgb;
    EXPECT_EQ(HlsToRGB(c.hls), c.rgb) << std::hex << c.rgb;
  }
  // Each option maps to its own CC_ flag, and several are combined with OR.
  EXPECT_EQ(ColorOptionFlags({cdShowHelp, cdAnyColor}), CC_SHOWHELP | CC_ANYCOLOR);
  EXPECT_EQ(ColorOptionFlags({cdSolidColor}), CC_SOLIDCOLOR);
}

TEST(FormColorDialogValues, PropertiesRoundTripThroughAFormFile) {
  TZKTFormColorDialog made(nullptr);
  // A fresh component writes none of these; the space after "Color" keeps names such as
  // CustomColors from matching.
  const std::string fresh = vcl::StringToUtf8(vcl::ComponentToText(&made));
  for (const char* untouched : {"Color ", "Options", "ColorA"})
    EXPECT_EQ(fresh.find(untouched), std::string::npos) << untouched << " in\n" << fresh;
  made.SetName(u"Dlg");
  made.SetColor(vcl::RGB(1, 2, 3));
  made.SetOptions({cdShowHelp});
  made.CustomColors()->SetText(u"ColorA=ff");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&made));
  TZKTFormColorDialog read(nullptr);
  // Reads the written text back into a second component.
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &read);
  EXPECT_EQ(read.Color(), vcl::RGB(1, 2, 3));
  EXPECT_EQ(read.Options(), TZKTFormColorDialogOptions{cdShowHelp});
  EXPECT_EQ(read.CustomColors()->Values(u"ColorA"), u"ff");
  // The size comes back as 447 by 299, the same size the design placeholder is given below.
  EXPECT_EQ(read.Width(), 447);
  EXPECT_EQ(read.Height(), 299);
}

class FormColorDialogTest : public vcl::testing::UiTest {
 protected:
  // main_ is a shown form for the browse edit and the lists; host_ stays unshown until the dialog
  // runs, and lends the dialog its caption and sizeable border.
  FormColorDialogTest() {
    main_ = ShowForm(vcl::Bounds(0, 0, 200, 100));
    host_ = new vcl::TForm(nullptr);
    host_->SetBorderStyle(vcl::bsSizeable);
    host_->SetCaption(u"Paint");
    host_->SetClientWidth(620);
    host_->SetClientHeight(300);
    dialog_ = new TZKTFormColorDialog(host_);
    dialog_->SetParent(host_);
  }
  // host_ owns dialog_, so deleting host_ frees the dialog too.
  ~FormColorDialogTest() override { delete host_; }

  // Looks up a control inside the running dialog window by its dialog id.
  vcl::TControl* Item(int id) const { return FindDlgControl(dialog_->DialogHandle(), id); }
  TZKTEdit* Box(int id) const { return static_cast<TZKTEdit*>(Item(id)); }
  void ClickAt(const vcl::TControl& control, vcl::TPoint p) {
    const vcl::TPoint at = control.ClientToScreen(p);
    Input().Click(at.X, at.Y);
  }
  void ClickOn(const vcl::TControl& control) {
    ClickAt(control, {control.Width() / 2, control.Height() / 2});
  }
  // Clicks the middle of one swatch of a colour grid, given by its index in the grid.
  void ClickCell(int gridId, int index) {
    auto* grid = static_cast<TZKTColorGrid*>(Item(gridId));
    const vcl::TRect cell = grid->CellRect(index);
    ClickAt(*grid, {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  }

  TZKTApplicationScope application_;
  vcl::testing::TModalSteps steps_{session_.Backend()};
  vcl::TForm* main_ = nullptr;
  vcl::TForm* host_ = nullptr;
  TZKTFormColorDialog* dialog_ = nullptr;
};

TEST_F(FormColorDialogTest, TheDialogOpensOnTheColourAndBringsBackColourAndCustomColours) {
  dialog_->SetColor(vcl::RGB(10, 20, 30));
  dialog_->SetOptions({cdShowHelp});
  // ColorB holds hex ff; ColorC is malformed and must read as -1.
  dialog_->CustomColors()->SetText(u"ColorB=ff\nColorC=not hex");
  int changes = 0, helps = 0;
  dialog_->OnColorChange = [&](vcl::TObject*) { ++changes; };
  dialog_->OnHelp = [&](vcl::TObject*) { ++helps; };
  steps_.WhenIdle({[&] {
                     ASSERT_TRUE(dialog_->DialogShowing());
                     // Checks, while the dialog runs, that the component's window is the dialog's,
                     // that the host is placed under it, and that the caption comes from host_.
                     EXPECT_EQ(dialog_->Handle(), dialog_->DialogHandle()) << "its own hook window";
                     EXPECT_EQ(host_->ParentWindow(), dialog_->Handle());
                     EXPECT_EQ(vcl::FindControl(dialog_->DialogHandle())->Caption(), u"Paint");
                     // Without the solid or mix options those controls are hidden, and cdShowHelp
                     // shows the help button.
                     EXPECT_FALSE(Item(COLOR_MIX)->Visible());
                     EXPECT_FALSE(Item(COLOR_SOLID)->Visible());
                     EXPECT_TRUE(Item(pshHelp)->Visible());
                     EXPECT_TRUE(Item(COLOR_RAINBOW)->Visible()) << "opened with its custom part";
                     EXPECT_EQ(Box(COLOR_RED)->Text(), u"10");
                     EXPECT_EQ(Box(COLOR_BLUE)->Text(), u"30");
                     auto* custom = static_cast<TZKTColorGrid*>(Item(COLOR_CUSTOM1));
                     EXPECT_EQ(custom->Colors()[1], 0xFFu);
                     EXPECT_EQ(custom->Colors()[2], 0xFFFFFFFFu) << "malformed reads as -1";
                     // A second Execute while this one runs returns false.
                     EXPECT_FALSE(dialog_->Execute()) << "its own dialog runs";
                     ClickOn(*Item(pshHelp));
                     // Index 8 is the first swatch of the second row, so the grid is eight
                     // swatches wide.
                     ClickCell(COLOR_BOX1, 8);  // the second row's first colour
                   },
                   [&] {
                     EXPECT_EQ(dialog_->Color(), BasicColor(8)) << "a swatch reaches the colour";
                     // Selects custom slot 4 so that Add stores the current colour there, as
                     // ColorE.
                     ClickCell(COLOR_CUSTOM1, 4);
                     ClickOn(*Item(COLOR_ADD));
                     ClickOn(*Item(IDOK));
                   }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Color(), BasicColor(8));
  EXPECT_GE(changes, 1);
  EXPECT_EQ(helps, 1);
  const vcl::TStrings& custom = *dialog_->CustomColors();
  // On OK all sixteen slots are written back: ColorB in six digits, and the malformed ColorC and
  // untouched slots such as A and P as ffffffff.
  EXPECT_EQ(custom.Values(u"ColorB"), u"0000ff");
  EXPECT_EQ(custom.Values(u"ColorC"), u"ffffffff");
  EXPECT_EQ(ReadCustomColor(custom.Values(u"ColorE")), BasicColor(8));
  for (const char16_t* name : {u"ColorA", u"ColorP"}) EXPECT_EQ(custom.Values(name), u"ffffffff");
  // After the run the host keeps its border style and is hidden again.
  EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
  EXPECT_FALSE(host_->Visible());
}

TEST_F(FormColorDialogTest, TheColourBoxesSetTheColourModulo256AndAlwaysTell) {
  std::vector<vcl::TColor> seen;
  // Records the colour seen at each change notice.
  dialog_->OnColorChange = [&](vcl::TObject*) { seen.push_back(dialog_->Color()); };
  const struct {
    const char16_t* red;
    vcl::TColor color;
  } cases[] = {
      {u"300", 44},  // 300 modulo 256
      {u"", 44},     // an empty box leaves the colour, and still tells
      {u"-1", 255},  // a negative one is reduced into 0..255
      {u"x", 255},  {u"7", 7},
  };
  std::vector<std::function<void()>> steps;
  steps.push_back([&] {
    Box(COLOR_GREEN)->SetText(u"0");
    Box(COLOR_BLUE)->SetText(u"0");
  });
  // Green and blue were set to 0 first, so each expected colour is the red value alone. 300 wraps
  // to 44, an empty box keeps 44 but still notifies, -1 becomes 255, "x" keeps 255, and 7 gives 7.
  for (const auto& c : cases)
    steps.push_back([&, red = c.red, color = c.color] {
      seen.clear();
      Box(COLOR_RED)->SetText(red);
      // Pump lets the queued change notice arrive before the check.
      Pump();
      EXPECT_EQ(seen, std::vector<vcl::TColor>{color}) << vcl::StringToUtf8(red);
    });
  steps.push_back([&] {
    // Several changes waiting in the queue are told once.
    seen.clear();
    Box(COLOR_RED)->SetText(u"1");
    Box(COLOR_GREEN)->SetText(u"2");
    Box(COLOR_BLUE)->SetText(u"3");
    Pump();
    // Three box changes still waiting in the queue give one notice, carrying the final colour.
    EXPECT_EQ(seen, std::vector<vcl::TColor>{vcl::RGB(1, 2, 3)});
    // A colour written while the dialog runs is selected in it.
    dialog_->SetColor(vcl::RGB(200, 100, 50));
    Pump();
    EXPECT_EQ(Box(COLOR_RED)->Text(), u"200");
    EXPECT_EQ(Box(COLOR_BLUE)->Text(), u"50");
    EXPECT_EQ(static_cast<TZKTColorDlgStatic*>(Item(COLOR_CURRENT))->Sample(),
              vcl::RGB(200, 100, 50));
    ClickOn(*Item(IDOK));
  });
  steps_.WhenIdle(std::move(steps));
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Color(), vcl::RGB(200, 100, 50));
}

TEST_F(FormColorDialogTest, CancelKeepsEverythingAndAHandlersExceptionIsSwallowed) {
  dialog_->SetColor(vcl::clTeal);
  dialog_->CustomColors()->SetText(u"ColorA=12");
  int thrown = 0;
  // The handler throws each time it is called; the count shows it ran once and the dialog went on.
  dialog_->OnColorChange = [&](vcl::TObject*) {
    ++thrown;
    throw vcl::EInvalidOperation(u"the preview failed");
  };
  steps_.WhenIdle({[&] { Box(COLOR_RED)->SetText(u"9"); },
                   [&] {
                     EXPECT_TRUE(dialog_->DialogShowing()) << "the dialog goes on";
                     ClickOn(*Item(IDCANCEL));
                   }});
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(thrown, 1);
  // Cancel leaves the custom colours unrewritten: still one line with its original text.
  EXPECT_EQ(dialog_->CustomColors()->Count(), 1);
  EXPECT_EQ(dialog_->CustomColors()->Values(u"ColorA"), u"12");
  EXPECT_EQ(dialog_->Color(), vcl::clTeal) << "the colour the user went through is dropped";
}

TEST_F(FormColorDialogTest, TheSwatchesAndTheLuminanceBarTakeTheArrowKeys) {
  // Selects swatch 0 first, so the arrow keys start from the grid's first cell.
  steps_.WhenIdle({[&] { ClickCell(COLOR_BOX1, 0); },
                   [&] {
                     Input().Key(vcl::VK_RIGHT);
                     Input().Key(vcl::VK_DOWN);
                     Input().Key(vcl::VK_LEFT);  // the grid's left edge holds it
                     // Right goes to swatch 1, Down to 9, and Left to 8; at the row's left edge
                     // the second Left stays on 8.
                     Input().Key(vcl::VK_LEFT);
                   },
                   [&] {
                     EXPECT_EQ(dialog_->Color(), BasicColor(8));
                     // Clicking the luminance bar gives it the focus for the Up key.
                     ClickOn(*Item(COLOR_LUMSCROLL));
                   },
                   [&] {
                     const String lum = Box(COLOR_LUM)->Text();
                     Input().Key(vcl::VK_UP);
                     Pump();
                     // Up raises the luminance box by one.
                     EXPECT_EQ(vcl::StrToInt(Box(COLOR_LUM)->Text()), vcl::StrToInt(lum) + 1);
                     ClickOn(*Item(IDCANCEL));
                   }});
  EXPECT_FALSE(dialog_->Execute());
}

TEST_F(FormColorDialogTest, ABrowseEditOpensTheDialogOnItsColourAndTakesTheColourChosen) {
  auto* edit = new TZKTBrowseEdit(main_);
  edit->SetParent(main_);
  edit->SetBounds(10, 10, 150, 21);
  edit->SetDialog(dialog_);
  // "Red" is read as a colour name, so the dialog opens with red 255 and green 0.
  edit->SetText(u"Red");
  edit->SetFocus();
  Pump();
  const auto press_ctrl_enter = [&] {
    Input().KeyDown(vcl::VK_CONTROL);
    Input().Key(vcl::VK_RETURN);
    Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  };
  steps_.WhenIdle({[&] {
                     EXPECT_EQ(Box(COLOR_RED)->Text(), u"255");
                     EXPECT_EQ(Box(COLOR_GREEN)->Text(), u"0");
                     ClickCell(COLOR_BOX1, 8);
                   },
                   [&] { ClickOn(*Item(IDOK)); }});
  press_ctrl_enter();
  // On OK the edit shows the text form of the chosen colour.
  EXPECT_EQ(edit->Text(), ColorText(BasicColor(8)));

  // A text naming no colour opens on the dialog's colour; cancelling leaves the text.
  edit->SetText(u"bluish");
  steps_.WhenIdle({[&] {
    // The dialog kept swatch 8 from the previous run, and opens on it when the text names no
    // colour.
    EXPECT_EQ(dialog_->Color(), BasicColor(8));
    ClickOn(*Item(IDCANCEL));
  }});
  press_ctrl_enter();
  EXPECT_EQ(edit->Text(), u"bluish");
}

TEST_F(FormColorDialogTest, FreeingTheComponentEndsTheDialogAsCancelled) {
  // Deleting the component inside its own modal loop ends the loop.
  steps_.WhenIdle({[&] { delete dialog_; }});
  EXPECT_FALSE(dialog_->Execute());
  // The host is taken back out from under the dialog window.
  EXPECT_EQ(host_->ParentWindow(), 0u);
}

TEST_F(FormColorDialogTest, TheCustomLinesOpenTheColourDialogWithoutAHandler) {
  // Registered for this test only, and unregistered at its end.
  vcl::RegisterClass<TZKTColorDialogPicker>();
  auto* list = new TZKTColorListBox(main_);
  list->SetParent(main_);
  list->SetBounds(0, 0, 150, 90);
  list->SetColorStyles({TZKTColorStyle::csCustom, TZKTColorStyle::csStandard});
  list->SetSelected(vcl::clGreen);
  Pump();
  // Finds the handle of a visible top-level window that holds a red box, that is, the running
  // colour dialog; 0 when there is none.
  const auto dialog = [] {
    for (vcl::TWindow* top : vcl::TWindowSystem::Current().TopLevels())
      if (top->Visible() && FindDlgControl(top->Handle(), COLOR_RED)) return top->Handle();
    return vcl::HWND{0};
  };
  steps_.WhenIdle({[&] {
    const vcl::HWND window = dialog();
    ASSERT_NE(window, 0u);
    // Green starts at 128, the green component of clGreen, the list's selection.
    EXPECT_EQ(static_cast<TZKTEdit*>(FindDlgControl(window, COLOR_GREEN))->Text(), u"128")
        << "it starts from the chosen colour";
    static_cast<TZKTEdit*>(FindDlgControl(window, COLOR_RED))->SetText(u"5");
    ClickOn(*FindDlgControl(window, IDOK));
  }});
  // Clicks the list's first line; the custom line sits there, as ItemIndex 0 afterwards shows.
  Input().Click(5, 2);
  Pump();
  EXPECT_EQ(list->ItemIndex(), 0);
  // The red of 5 joins the starting green of 128 and blue of 0.
  EXPECT_EQ(list->Selected(), vcl::RGB(5, 128, 0));

  // The combo's line has no colour before one is picked: the dialog starts from black, and the
  // custom colours the user added are kept for the next pick.
  auto* combo = new TZKTColorComboBox(main_);
  combo->SetParent(main_);
  combo->SetBounds(0, 92, 150, 22);
  combo->SetColorStyles({TZKTColorStyle::csCustom, TZKTColorStyle::csStandard});
  combo->SetSelected(vcl::clRed);
  combo->SetFocus();
  Pump();
  steps_.WhenIdle({[&] {
    const vcl::HWND window = dialog();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(static_cast<TZKTEdit*>(FindDlgControl(window, COLOR_RED))->Text(), u"0");
    auto* custom = static_cast<TZKTColorGrid*>(FindDlgControl(window, COLOR_CUSTOM1));
    // No custom colours have been added yet, so slot 0 is empty, -1.
    EXPECT_EQ(custom->Colors()[0], 0xFFFFFFFFu);
    static_cast<TZKTEdit*>(FindDlgControl(window, COLOR_BLUE))->SetText(u"200");
    // Add puts RGB(0, 0, 200) into custom slot 0.
    ClickOn(*FindDlgControl(window, COLOR_ADD));
    ClickOn(*FindDlgControl(window, IDOK));
  }});
  // F4 opens the drop-down, Home goes to its first line, the custom one, and Return picks it,
  // which opens the colour dialog.
  Input().Key(kF4);
  Input().Key(vcl::VK_HOME);
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(combo->Selected(), vcl::RGB(0, 0, 200));
  steps_.WhenIdle({[&] {
    const vcl::HWND window = dialog();
    ASSERT_NE(window, 0u);
    auto* custom = static_cast<TZKTColorGrid*>(FindDlgControl(window, COLOR_CUSTOM1));
    // The custom colour added in the previous pick is still in slot 0.
    EXPECT_EQ(custom->Colors()[0], static_cast<uint32_t>(vcl::RGB(0, 0, 200)));
    ClickOn(*FindDlgControl(window, IDCANCEL));
  }});
  Input().Key(kF4);
  Input().Key(vcl::VK_HOME);
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(combo->Selected(), vcl::RGB(0, 0, 200)) << "a cancel keeps the colour";
  vcl::UnRegisterClass(TZKTColorDialogPicker::StaticClassInfo());
}

// The placeholder every kind paints while designed: grey with a white edge at the left and
// top, a black one at the right and bottom, and its text in lime from (80, 100).
TEST_F(FormColorDialogTest, TheDesignPlaceholderIsGreyWithItsEdgesAndItsText) {
  vcl::TForm* form = ShowForm(vcl::Bounds(0, 0, 460, 310));
  auto* placeholder = new TZKTFormColorDialog(form);
  placeholder->SetDesigning(true);
  placeholder->SetVisible(true);
  // Painting ignores this corner and size, and moves the placeholder to 0, 0 at 447 by 299.
  placeholder->SetBounds(30, 20, 10, 10);  // painting puts it back at its size and corner
  placeholder->SetParent(form);
  form->Invalidate();
  Pump();
  EXPECT_EQ(placeholder->BoundsRect(), vcl::Bounds(0, 0, 447, 299));
  // The paint that moved it drew only where it was; the next one shows it whole.
  form->Invalidate();
  Pump();
  // Captures what the form's window shows, for reading pixel by pixel.
  const std::unique_ptr<vcl::TBitmap> shot = session_.Backend().CaptureWindow(form->Handle());
  // Classifies one captured pixel: W for white, B for black, g for grey, L for mostly green, and ?
  // for anything else.
  const auto at = [&](int x, int y) {
    const vcl::TColor c = vcl::PixelToRGB(shot->ScanLine(y)[x]);
    if (c == vcl::clWhite) return 'W';
    if (c == vcl::clBlack) return 'B';
    if (c == vcl::clGray) return 'g';
    // The text's edges blend lime into the grey.
    if (vcl::GetGValue(c) > vcl::GetRValue(c) + 40 && vcl::GetGValue(c) > vcl::GetBValue(c) + 40)
      return 'L';
    return '?';
  };
  // The classes of a rectangle of pixels as text, one line per row.
  const auto grid = [&](int left, int top, int width, int height) {
    std::string rows;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) rows += at(x, y);
      rows += '\n';
    }
    return rows;
  };
  // Top-left corner: a white row across the top and a white column down the left.
  EXPECT_EQ(grid(0, 0, 4, 3),
            "WWWW\n"
            "Wggg\n"
            "Wggg\n");
  // Bottom-right corner: the last column (x 446) and the last row (y 298) are black.
  EXPECT_EQ(grid(443, 296, 4, 3),
            "gggB\n"
            "gggB\n"
            "BBBB\n");
  EXPECT_EQ(grid(0, 296, 3, 3),
            "Wgg\n"
            "Wgg\n"
            "WBB\n")
      << "the white edge runs from the bottom-left corner, the black one ends there";
  // The text block starts 80 pixels in and 100 down: lime there, plain grey above and left.
  int limeInside = 0, otherOutside = 0;
  // Skips the one-pixel border. Any interior pixel from x 80 and y 100 on may be text; everything
  // above or left of that must be plain grey.
  for (int y = 1; y < 298; ++y)
    for (int x = 1; x < 446; ++x) {
      const char c = at(x, y);
      if (x >= 80 && y >= 100)
        limeInside += c == 'L';
      else
        otherOutside += c != 'g';
    }
  // At least 50 lime pixels show that the text was drawn.
  EXPECT_GT(limeInside, 50);
  EXPECT_EQ(otherOutside, 0);
  delete form;
}

}  // namespace
}  // namespace zkt::testing
