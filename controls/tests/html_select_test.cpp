// The render's selection and input items without a label: the check-box painter in both looks,
// links selected by clicks, values and checks reported in order, and Tab reaching an embedded
// control.

#include "controls/tests/html_paint_support.h"
#include "controls/zkt_html_control_painter.h"
#include "platform/ui/std_controls/edit.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::Rect;

// Walks a's height and width and compares each scan-line element, so b must be at least as large
// as a; every bitmap compared in this file is 21 by 21.
bool SamePixels(const std::unique_ptr<vcl::TBitmap>& a, const std::unique_ptr<vcl::TBitmap>& b) {
  for (int y = 0; y < a->Height(); ++y) {
    for (int x = 0; x < a->Width(); ++x) {
      if (a->ScanLine(y)[x] != b->ScanLine(y)[x]) return false;
    }
  }
  return true;
}

// Saves the global theme switch on construction and restores it on destruction, so each braced
// block below paints in one look and later tests still see the prior setting.
class ThemeScope {
 public:
  explicit ThemeScope(bool on) : saved_(vcl::ThemeServices().Enabled()) {
    vcl::ThemeServices().SetEnabled(on);
  }
  ~ThemeScope() { vcl::ThemeServices().SetEnabled(saved_); }

 private:
  bool saved_;
};

// Each painted box is compared with the same box drawn straight through the canvas: frame controls
// in the classic look, theme elements in the themed look.
TEST_F(HTMLPaintTest, CheckBoxPainterDrawsThemedOrClassicFramesInTheirStates) {
  Parse(u"<input type=checkbox checked=true><input type=radio>");
  auto* check = static_cast<TZKTHTMLInputItem*>(Data().Item(1));
  auto* radio = static_cast<TZKTHTMLInputItem*>(Data().Item(2));
  ASSERT_NE(dynamic_cast<TZKTHTMLCheckBoxPainter*>(check->FControlPainter.get()), nullptr);
  ASSERT_NE(dynamic_cast<TZKTHTMLCheckBoxPainter*>(radio->FControlPainter.get()), nullptr);
  // The box is inset 2 pixels in the 21 by 21 bitmap, so the focus frame one pixel outside it,
  // (1,1,20,20), still fits on the bitmap.
  const vcl::TRect box = Rect(2, 2, 19, 19);
  auto white = [] {
    auto bitmap = std::make_unique<vcl::TBitmap>(21, 21);
    bitmap->Canvas()->Brush()->SetColor(vcl::clWhite);
    bitmap->Canvas()->FillRect(Rect(0, 0, 21, 21));
    return bitmap;
  };
  auto painted = [&](TZKTHTMLInputItem& item) {
    auto bitmap = white();
    item.FControlPainter->PaintTo(*bitmap->Canvas(), box);
    return bitmap;
  };
  auto expected = [&](auto draw) {
    auto bitmap = white();
    draw(*bitmap->Canvas());
    return bitmap;
  };
  {
    ThemeScope themes(false);
    // Painting must change some pixel, so the equality checks below cannot pass with both bitmaps
    // left blank.
    EXPECT_FALSE(SamePixels(painted(*check), white()));
    EXPECT_TRUE(SamePixels(painted(*check), expected([&](vcl::TCanvas& canvas) {
                             vcl::TRect r = box;
                             canvas.DrawFrameControl(r, vcl::DFC_BUTTON,
                                                     vcl::DFCS_BUTTONCHECK | vcl::DFCS_CHECKED);
                           })));
    EXPECT_TRUE(SamePixels(painted(*radio), expected([&](vcl::TCanvas& canvas) {
                             vcl::TRect r = box;
                             canvas.DrawFrameControl(r, vcl::DFC_BUTTON, vcl::DFCS_BUTTONRADIO);
                           })));
  }
  {
    ThemeScope themes(true);
    EXPECT_FALSE(SamePixels(painted(*check), white()));
    auto themed = [&](vcl::TThemedPart part, vcl::TThemedState state, vcl::TThemedCheck mark) {
      return expected([&](vcl::TCanvas& canvas) {
        vcl::ThemeServices().DrawElement(canvas, {part, state, mark}, box);
      });
    };
    EXPECT_TRUE(SamePixels(
        painted(*check),
        themed(vcl::TThemedPart::CheckBox, vcl::TThemedState::Normal, vcl::TThemedCheck::Checked)));
    // The active item is painted in the Hot state and keeps its unchecked mark.
    Data().SetActiveItem(radio);  // under the mouse
    EXPECT_TRUE(
        SamePixels(painted(*radio), themed(vcl::TThemedPart::RadioButton, vcl::TThemedState::Hot,
                                           vcl::TThemedCheck::Unchecked)));
    // The selected item is framed for the keyboard just outside its box.
    Data().SetSelectedItem(radio);
    // The expected radio is drawn Hot, then framed at the box inflated by one pixel on every side.
    EXPECT_TRUE(SamePixels(painted(*radio), expected([&](vcl::TCanvas& canvas) {
                             vcl::ThemeServices().DrawElement(
                                 canvas, {vcl::TThemedPart::RadioButton, vcl::TThemedState::Hot},
                                 box);
                             canvas.DrawFocusRect(vcl::InflateRect(box, 1, 1));
                           })));
  }
}

// With 6-pixel characters and the text starting at x 10, "ab " covers 18 pixels, so the link spans
// x 28 to 52; x 33 hits the link and x 13 hits the plain "a".
TEST_F(HTMLPaintTest, ClicksSelectInputsAndOnlyWithLinkSelectLinks) {
  Paint(u"ab <a href=x>link</a>", Rect(10, 10, 200, 40));
  TZKTHTMLItem* link = Data().ControlsArray()[0];
  int changes = 0;
  render_.OnChange = [&](TObject*) { ++changes; };
  render_.ClickTransfer(10 + 20 + 3, 15, Rect(10, 10, 200, 40));
  EXPECT_EQ(Data().SelectedItem(), nullptr);
  render_.SetLinkSelect(true);
  render_.ClickTransfer(10 + 20 + 3, 15, {});  // the last painted rectangle
  EXPECT_EQ(Data().SelectedItem(), link);
  render_.ClickTransfer(10 + 3, 15, {});
  EXPECT_EQ(Data().SelectedItem(), nullptr);
  // Each of the three clicks raised OnChange, even the first, which left nothing selected.
  EXPECT_EQ(changes, 3);
  // The same point with no scroll offset selects the link directly.
  render_.SelectLinkAt({10 + 20 + 3, 15}, {0, 0}, {});
  EXPECT_EQ(Data().SelectedItem(), link);
  // A point scrolled into view: the source point moves the text under it.
  render_.SelectLinkAt({10 + 3, 15}, {20, 0}, {});
  // The point 13 plus the offset 20 gives 33, which lands on the link again.
  EXPECT_EQ(Data().SelectedItem(), link);
}

// A new value is reported as its text and then a change, and each check toggle as its state and
// then a change; setting the value or the check a second time to the same thing adds nothing to
// the log.
TEST_F(HTMLPaintTest, ValueAndCheckChangesAreReportedBeforeChange) {
  Parse(u"<input type=checkbox name=a value=one>");
  auto* input = static_cast<TZKTHTMLInputItem*>(Data().Item(1));
  std::vector<std::string> log;
  render_.OnChange = [&](TObject*) { log.push_back("change"); };
  render_.OnInputItemTextChanged = [&](TObject* sender, TZKTHTMLInputItem* item) {
    EXPECT_EQ(sender, &render_);
    log.push_back("text " + vcl::StringToUtf8(item->Value()));
  };
  render_.OnInputItemChecked = [&](TObject*, TZKTHTMLInputItem* item) {
    log.push_back(item->Checked() ? "checked" : "unchecked");
  };
  input->SetValue(u"two");
  input->SetValue(u"two");
  input->SetChecked(true);
  input->SetChecked(true);
  uint16_t key = vcl::VK_SPACE;
  // Space toggles the checked box off, which gives the "unchecked" and "change" entries at the end
  // of the log.
  input->KeyDownTransfer(key, {});
  EXPECT_EQ(log, (std::vector<std::string>{"text two", "change", "checked", "change", "unchecked",
                                           "change"}));
  // The tag text is rebuilt from the current attributes, so it shows the new value in quotes.
  EXPECT_EQ(input->TagText(), u"<input type=\"checkbox\" name=\"a\" value=\"two\" >");
}

// Shows a form and sets it as the render's control before each test, so an embedded windowed
// control has a window in which it can take the focus.
class HTMLFocusTest : public HTMLPaintTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(Rect(0, 0, 300, 200));
    render_.SetControl(form_);
  }
  vcl::TForm* form_ = nullptr;
};

TEST_F(HTMLFocusTest, TabGivesAnEmbeddedWindowedControlTheFocus) {
  Parse(u"<a href=x>x</a><control vclclass=TEdit>");
  Repaint(Rect(0, 0, 300, 200));  // places and shows the edit
  // Handles pending messages, so the edit is fully shown before Tab is sent to it.
  Pump();
  auto* edit = static_cast<TZKTHTMLControlItem*>(Data().ControlsArray()[1])->Control();
  ASSERT_NE(edit, nullptr);
  uint16_t key = vcl::VK_TAB;
  // The first Tab selects the link, which is the first entry in the controls array; the second Tab
  // moves to the control item and focuses its edit.
  render_.KeyDownTransfer(key, {});
  EXPECT_EQ(Data().SelectedItem(), Data().ControlsArray()[0]);
  render_.KeyDownTransfer(key, {});
  EXPECT_EQ(Data().SelectedItem(), Data().ControlsArray()[1]);
  EXPECT_TRUE(static_cast<vcl::TWinControl*>(edit)->Focused());
  // Ctrl+Tab is left alone.
  render_.KeyDownTransfer(key, vcl::TShiftState{vcl::ssCtrl});
  EXPECT_EQ(Data().SelectedItem(), Data().ControlsArray()[1]);
}

}  // namespace
}  // namespace zkt::testing
