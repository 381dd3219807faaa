// The drop-down engine as the combos built on it use it: a content other than the list gets the
// presses, moves and releases under the pointer and the keys the engine leaves it, and closes
// the combo with its own choice; the list's scroll bar takes presses while the list is open; a
// line click may keep the list open; a picture of the value takes room left of the edit part.

#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_drop_down_window.h"
#include "platform/ui/graphic_control.h"

namespace zkt::testing {
namespace {

// F4 opens the drop-down in these tests; its code is taken as three past F1, as the function keys
// are treated as consecutive codes.
constexpr uint16_t kF4 = vcl::VK_F1 + 3;

// A windowless control that takes the pointer on a press, as a speed button does, and tells what
// reaches it.
class TPressRecorder : public vcl::TGraphicControl {
 public:
  // Adding csCaptureMouse keeps the pointer with this control from press to release. The bounds
  // place it at (10,45), 60 by 12, below the test button's rectangle (10,10)-(70,40) inside the
  // combo's 100 by 60 panel.
  TPressRecorder(vcl::TComponent* owner, vcl::TWinControl* parent) : vcl::TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csCaptureMouse});
    SetParent(parent);
    SetBounds(10, 45, 60, 12);
  }
  std::vector<std::string> log;

  // Cancel-mode messages have no handler of their own here, so they are noted as they pass through
  // Dispatch and then handled by the base class. A "cancelled" entry would mean the combo cut the
  // press short.
  void Dispatch(vcl::TMessage& message) override {
    if (message.Msg == vcl::CM_CANCELMODE) log.push_back("cancelled");
    vcl::TGraphicControl::Dispatch(message);
  }

 protected:
  // Only x is logged, in the recorder's own coordinates, so the test can compare each step with
  // the screen offset it moved by.
  void MouseDown(vcl::TMouseButton, vcl::TShiftState, int x, int) override {
    log.push_back("down " + std::to_string(x));
  }
  void MouseMove(vcl::TShiftState, int x, int) override {
    log.push_back("move " + std::to_string(x));
  }
  void MouseUp(vcl::TMouseButton, vcl::TShiftState, int x, int) override {
    log.push_back("up " + std::to_string(x));
  }
};

// A combo that drops a panel with one button; the button's click chooses "picked".
class TButtonCombo : public TZKTCustomComboBox {
 public:
  // The panel, button and recorder are owned by the combo, so they go when it is freed. The panel
  // gets no parent here; the first test finds it inside the drop-down window once the list shows.
  explicit TButtonCombo(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
    panel_ = new vcl::TCustomControl(this);
    button = new vcl::testing::TTestButton(this, panel_, vcl::Rect(10, 10, 70, 40));
    // Closing with true is what ends the first test with the text "picked" and an accepted
    // close-up.
    button->OnClick = [this](vcl::TObject*) { CloseDropDown(true); };
    recorder = new TPressRecorder(this, panel_);
  }

  vcl::testing::TTestButton* button = nullptr;
  TPressRecorder* recorder = nullptr;
  // Called from PrepareDropContent; one test uses it to free the combo while it opens.
  vcl::TNotifyEvent OnPrepare;
  std::vector<std::string> log;
  bool keep_open_on_click = false;

 protected:
  // The engine shows this panel, 100 by 60, in place of the list.
  vcl::TControl* DropContent() const override { return panel_; }
  vcl::TSize DropContentSize() override { return {100, 60}; }
  void PrepareDropContent() override {
    log.push_back("prepare");
    if (OnPrepare) OnPrepare(this);
  }
  // Only Left is claimed. Escape and Enter get false, and the key test shows the engine still
  // closes the list on them.
  bool DropContentKey(uint16_t key, vcl::TShiftState) override {
    log.push_back("key " + std::to_string(key));
    return key == vcl::VK_LEFT;
  }
  // Every character is claimed, so nothing typed reaches the edit part while the panel shows. The
  // cast keeps only the low byte, which is enough for the digits the tests type.
  bool DropContentChar(char16_t key) override {
    log.push_back(std::string("char ") + static_cast<char>(key));
    return true;
  }
  // The value taken on an accepting close; SetValueText's result goes back to the engine as the
  // outcome.
  bool AcceptDropContent() override { return SetValueText(u"picked"); }

 private:
  vcl::TCustomControl* panel_ = nullptr;
};

// A list combo whose line clicks keep the list open, and which shows a picture of its value.
class TTogglingCombo : public TZKTCustomComboBox {
 public:
  // LayoutParts runs once at construction, so the edit part already stands right of the 20-pixel
  // value picture when the picture test measures it.
  explicit TTogglingCombo(vcl::TComponent* owner) : TZKTCustomComboBox(owner) { LayoutParts(); }
  std::vector<int> toggled;
  vcl::TRect picture_rect;
  // The client rectangle after AdjustClientRect: the area that the value picture and the edit part
  // share.
  vcl::TRect Inner() {
    vcl::TRect r = ClientRect();
    AdjustClientRect(r);
    return r;
  }

 protected:
  // Records the line and returns false; the test then finds the list still open and no close-up
  // fired.
  bool ListLineClicked(int index) override {
    toggled.push_back(index);
    return false;
  }
  int ValuePictureWidth() const override { return 20; }
  // Only stores the rectangle the engine hands over, for comparison with the expected 20-pixel
  // strip.
  void DrawValuePicture(vcl::TCanvas&, const vcl::TRect& rect) override { picture_rect = rect; }
};

class ComboEngineTest : public ControlsTest {
 protected:
  // Each test places its combos on a form shown at (100,100)-(500,400).
  ComboEngineTest() { form_ = ShowForm(vcl::Rect(100, 100, 500, 400)); }

  // Creates, parents, styles and places a combo at (10,10), 120 by 23, and logs every close-up as
  // accepted or cancelled. It then gives the combo focus and pumps, so the window and focus exist
  // before the first key.
  template <typename Combo>
  Combo* Make(TZKTComboBoxStyle style) {
    auto* combo = new Combo(form_);
    combo->SetParent(form_);
    combo->SetStyle(style);
    combo->SetBounds(10, 10, 120, 23);
    combo->OnCloseUp = [this](vcl::TObject*, bool accepted) {
      closeups_.push_back(accepted ? "accepted" : "cancelled");
    };
    combo->SetFocus();
    Pump();
    return combo;
  }
  // The pointer moves first so the press lands at p. The pump lets the engine react before the
  // next step; Release works the same way.
  void Press(vcl::TPoint p) {
    Input().MouseMove(p.X, p.Y);
    Input().MouseDown();
    Pump();
  }
  void Release(vcl::TPoint p) {
    Input().MouseMove(p.X, p.Y);
    Input().MouseUp();
    Pump();
  }
  void Key(uint16_t key) {
    Input().Key(key);
    Pump();
  }

  vcl::TForm* form_ = nullptr;
  std::vector<std::string> closeups_;
};

TEST_F(ComboEngineTest, ContentControlGetsThePressAndChoosesWithItsClick) {
  auto* combo = Make<TButtonCombo>(csDropDown);
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(combo->log, std::vector<std::string>{"prepare"});
  EXPECT_EQ(combo->button->Parent()->Parent(), combo->DropDownWindow());

  // (20,15) in the button's own coordinates falls well inside its 60 by 30 rectangle.
  const vcl::TPoint inside = combo->button->ClientToScreen({20, 15});
  Press(inside);
  EXPECT_TRUE(combo->DroppedDown()) << "the press alone chooses nothing";
  // Three pixels to the right is still inside the button, so press and release make one click.
  Release({inside.X + 3, inside.Y});
  EXPECT_EQ(combo->button->Clicks, 1);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), u"picked");
  EXPECT_EQ(closeups_, std::vector<std::string>{"accepted"});
  EXPECT_TRUE(combo->Focused() || combo->EditPart()->Focused()) << "the focus stays with the combo";
}

TEST_F(ComboEngineTest, PressOutsideTheContentClosesWithoutAChoiceAfterAForwardedPress) {
  auto* combo = Make<TButtonCombo>(csDropDown);
  // Without the handler the button's click no longer closes the list, so it stays open after the
  // click.
  combo->button->OnClick = nullptr;
  Key(kF4);
  const vcl::TPoint inside = combo->button->ClientToScreen({20, 15});
  Press(inside);
  Release(inside);
  ASSERT_EQ(combo->button->Clicks, 1);
  ASSERT_TRUE(combo->DroppedDown()) << "a click the content does not take as a choice";

  // (300,250) on the form lies far from both the combo at (10,10) and the panel dropped below it.
  const vcl::TPoint outside = form_->ClientToScreen({300, 250});
  Press(outside);
  Release(outside);
  EXPECT_FALSE(combo->DroppedDown()) << "the pointer came back to the combo after the press";
  EXPECT_EQ(combo->Text(), u"");
  EXPECT_EQ(closeups_, std::vector<std::string>{"cancelled"});
}

TEST_F(ComboEngineTest, WindowlessContentKeepsItsPressUntilTheRelease) {
  auto* combo = Make<TButtonCombo>(csDropDown);
  Key(kF4);
  const vcl::TPoint at = combo->recorder->ClientToScreen({5, 5});
  Press(at);
  Input().MouseMove(at.X + 20, at.Y);
  Pump();
  Release({at.X + 30, at.Y});
  // The first "move 5" is the pointer arriving before the press. The moves by 20 and 30 pixels
  // show as 25 and 35, and the release at 35 still reaches the recorder.
  EXPECT_EQ(combo->recorder->log,
            (std::vector<std::string>{"move 5", "down 5", "move 25", "move 35", "up 35"}))
      << "the press is neither cancelled nor cut short as the combo keeps the pointer";
  ASSERT_TRUE(combo->DroppedDown());
  const vcl::TPoint outside = form_->ClientToScreen({300, 250});
  Press(outside);
  Release(outside);
  EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(ComboEngineTest, ContentHearsTheKeysAndCharactersTheEngineLeavesIt) {
  auto* combo = Make<TButtonCombo>(csDropDownList);
  Key(kF4);
  // Drops the "prepare" entry F4 left, so only what the keys cause is compared.
  combo->log.clear();
  Key(vcl::VK_LEFT);
  Input().Char(u'7');
  Pump();
  EXPECT_EQ(combo->log,
            (std::vector<std::string>{"key " + std::to_string(vcl::VK_LEFT), "char 7"}));
  EXPECT_TRUE(combo->DroppedDown());
  Key(vcl::VK_ESCAPE);
  EXPECT_FALSE(combo->DroppedDown()) << "Escape stays the engine's";
  EXPECT_EQ(closeups_, std::vector<std::string>{"cancelled"});
  EXPECT_EQ(combo->Text(), u"");
  // Reopening and pressing Enter closes with acceptance, which takes AcceptDropContent's value.
  Key(kF4);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Text(), u"picked") << "Enter accepts the content's value";
}

TEST_F(ComboEngineTest, TypingIntoTheEditPartGoesToTheContentWhileItShows) {
  auto* combo = Make<TButtonCombo>(csDropDown);
  // A '1' typed before the list opens gives the edit part a text that the later '7' must not
  // change.
  Input().Char(u'1');
  Key(kF4);
  combo->log.clear();
  Input().Char(u'7');
  Pump();
  EXPECT_EQ(combo->log, std::vector<std::string>{"char 7"});
  EXPECT_EQ(combo->EditPart()->Text(), u"1") << "the character is the content's alone";
}

TEST_F(ComboEngineTest, FocusGivenToTheComboGoesOnToItsEditPart) {
  auto* combo = Make<TTogglingCombo>(csDropDown);
  // Focus sits on the edit part first and is then handed to the combo; the typed 'x' shows which
  // part ended up with it.
  combo->EditPart()->SetFocus();
  combo->SetFocus();
  Pump();
  Input().Char(u'x');
  Pump();
  EXPECT_TRUE(combo->EditPart()->Focused());
  EXPECT_EQ(combo->Text(), u"x");
}

TEST_F(ComboEngineTest, FocusFollowsAStyleChangeToThePartThatTakesTyping) {
  auto* combo = Make<TTogglingCombo>(csDropDownList);
  // While focused, switching to csDropDown must pass the focus on to the edit part, which the 'q'
  // then reaches. Switching back must return it to the combo itself.
  combo->SetStyle(csDropDown);
  Input().Char(u'q');
  Pump();
  EXPECT_EQ(combo->Text(), u"q");
  combo->SetStyle(csDropDownList);
  EXPECT_TRUE(combo->Focused());
}

TEST_F(ComboEngineTest, AHandlerMayFreeTheComboWhileItsContentIsPrepared) {
  auto* combo = Make<TButtonCombo>(csDropDown);
  // Make left the combo as the form's only component, so a count of zero after F4 shows it was
  // freed from inside PrepareDropContent.
  combo->OnPrepare = [](vcl::TObject* sender) { delete sender; };
  Key(kF4);
  EXPECT_EQ(form_->ComponentCount(), 0) << "the combo went, and nothing of it was touched after";
}

TEST_F(ComboEngineTest, LineClickMayKeepTheListOpen) {
  auto* combo = Make<TTogglingCombo>(csDropDownList);
  for (const char16_t* line : {u"a", u"b", u"c"}) combo->Items()->Add(line);
  Key(kF4);
  for (const int line : {0, 2}) {
    const vcl::TRect r = combo->ListPart()->ItemRect(line);
    const vcl::TPoint p = combo->ListPart()->ClientToScreen({r.Left + 5, r.Top + 2});
    Press(p);
    Release(p);
  }
  EXPECT_EQ(combo->toggled, (std::vector<int>{0, 2}));
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(closeups_.empty());
}

TEST_F(ComboEngineTest, ListScrollBarTakesPressesWhileOpen) {
  auto* combo = Make<TTogglingCombo>(csDropDownList);
  for (int i = 0; i < 30; ++i) combo->Items()->Add(vcl::IntToStr(i));
  // Thirty lines shown five at a time give the list a vertical scroll bar.
  combo->SetDropDownCount(5);
  Key(kF4);
  vcl::TCustomListBox* list = combo->ListPart();
  ASSERT_EQ(list->TopIndex(), 0);
  // The bar's lower arrow: at the foot of the bar, right of the lines.
  const vcl::TPoint below = list->ClientToScreen({list->ClientWidth() + 3, list->Height() - 4});
  Press(below);
  Release(below);
  // The arrow press scrolls the top line down from 0 instead of choosing a line or closing.
  EXPECT_GT(list->TopIndex(), 0);
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(combo->toggled.empty()) << "no line was clicked";

  const vcl::TPoint outside = form_->ClientToScreen({300, 250});
  Press(outside);
  Release(outside);
  EXPECT_FALSE(combo->DroppedDown()) << "the combo holds the pointer again after the bar";
}

TEST_F(ComboEngineTest, ValuePictureTakesRoomLeftOfTheEditPart) {
  auto* combo = Make<TTogglingCombo>(csDropDown);
  const vcl::TRect inner = combo->Inner();
  // The edit part starts ValuePictureWidth, 20 pixels, right of the inner rectangle's left edge.
  EXPECT_EQ(combo->EditPart()->Left(), inner.Left + 20);
  // Repaint and pump so DrawValuePicture runs and stores the strip it was given.
  combo->Repaint();
  Pump();
  EXPECT_EQ(combo->picture_rect, vcl::Rect(inner.Left, inner.Top, inner.Left + 20, inner.Bottom));
}

}  // namespace
}  // namespace zkt::testing
