// Styled captions on check boxes, radio buttons and their groups, and the styled list box: the
// accelerator marked in markup, a style change repainting exactly the linked buttons, the
// focus frame around the text laid out, and lines as tall as their styled text.

#include <gtest/gtest.h>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_html_data.h"
#include "controls/zkt_text_buttons.h"
#include "controls/zkt_text_check_box.h"
#include "controls/zkt_text_container.h"
#include "controls/zkt_text_groups.h"
#include "controls/zkt_text_list_box.h"
#include "platform/graphics/font.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;
using vcl::String;

// Fixture for styled captions: on top of the ButtonsTest form it builds a text container with one
// style, "Title", in red with the form's font at 20 pixels high. A control takes these styles only
// after SetContainer links it to the container.
class TextCaptionsTest : public ButtonsTest {
 protected:
  // The base SetUp runs first, so form_ exists before it becomes the container's owner.
  void SetUp() override {
    ButtonsTest::SetUp();
    container_ = new TZKTTextContainer(form_);
    TZKTTextStyle* title = container_->Styles()->AddStyle(u"Title");
    title->SetColor(vcl::clRed);
    // The form's font is copied before the height is set, so the 20-pixel height replaces the
    // copied one instead of being overwritten by it.
    title->Font()->Assign(form_->Font());
    title->Font()->SetHeight(20);
  }
  // Creates a T owned by and parented to the form, sets its bounds and caption, then pumps so the
  // control is laid out and painted before the test reads it. No container is linked here; each
  // test links the ones it wants.
  template <typename T>
  T* Add(const vcl::TRect& bounds, const String& caption) {
    auto* control = new T(form_);
    control->SetParent(form_);
    control->SetBoundsRect(bounds);
    control->SetCaption(caption);
    Pump();
    return control;
  }
  // Owned by form_ through its constructor; a test that deletes it resets this to nullptr.
  TZKTTextContainer* container_ = nullptr;
};

// The colour of the first visible run.
vcl::TColor FirstRunColor(const TZKTTextObject& text) {
  // Walks the laid-out items in order, skipping non-character items and runs that are only
  // whitespace. A caption with no visible character gives clNone.
  const TZKTHTMLData& data = text.Data();
  for (int i = 0; i < data.ItemCount(); ++i) {
    const TZKTHTMLItem& item = *data.Item(i);
    if (item.FItemType == hitChar && !vcl::Trim(item.FText).empty()) return item.FontColor;
  }
  return vcl::clNone;
}

// Each case turns an ampersand caption into markup and reports the marked character. A doubled
// "&&" becomes "&amp;", existing entities and ampersands inside a tag's attributes stay as they
// are, and an ampersand before a space, at the end or before a tag marks nothing and reports 0.
TEST(TextCaptionMarkup, TheFirstMarkBecomesTheUnderlinedAccelerator) {
  struct Case {
    const char16_t* text;
    const char16_t* markup;
    char16_t accel;
  };
  const Case cases[] = {
      {u"&Go", u"<u>G</u>o", u'G'},
      {u"Salt && &pepper", u"Salt &amp; <u>p</u>epper", u'p'},
      {u"&amp; &#38; &Keep", u"&amp; &#38; <u>K</u>eep", u'K'},
      {u"<span class=\"A&B\">&x</span>&y", u"<span class=\"A&B\"><u>x</u></span>y", u'x'},
      {u"a & b&", u"a & b&", 0},
      {u"&<b>bold</b>", u"<b>bold</b>", 0},
      {u"<b unclosed &z", u"<b unclosed &z", 0},
  };
  for (const Case& c : cases) {
    // Seeded with '?' so the cases expecting 0 prove that the function writes accel even when it
    // finds no mark.
    char16_t accel = u'?';
    EXPECT_EQ(AcceleratorMarkup(c.text, accel), String(c.markup)) << vcl::StringToUtf8(c.text);
    EXPECT_EQ(accel, c.accel) << vcl::StringToUtf8(c.text);
  }
}

TEST_F(TextCaptionsTest, AStyledCheckBoxIsToggledByItsAcceleratorAndFramesItsText) {
  // The caption starts with an entity and marks only the 'a' of "Save", so 's' must not toggle the
  // box.
  auto* box =
      Add<TZKTTextCheckBox>(Bounds(10, 10, 200, 40), u"<span class=\"Title\">&amp; S&ave</span>");
  auto* other = Add<TZKTTextCheckBox>(Bounds(10, 60, 200, 20), u"Other");
  box->SetContainer(container_);
  EXPECT_EQ(box->AcceleratorChar(), u'a');
  // Focus moves to the other box, so the accelerator has to bring focus back to this one.
  other->SetFocus();
  Pump();
  Input().Type('S', u's');
  Pump();
  EXPECT_EQ(box->State(), cbUnchecked) << "only the marked character is the accelerator";
  Input().Type('A', u'a');
  Pump();
  EXPECT_TRUE(box->Focused());
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_EQ(other->State(), cbUnchecked);

  // The text laid out where the caption was: its size is the styled text's, after the glyph.
  const TZKTWhereRect& at = box->ItemPositions();
  EXPECT_EQ(at.TextRect.Width(), box->TextObject().Size().cx);
  EXPECT_EQ(at.TextRect.Height(), box->TextObject().Size().cy);
  EXPECT_GE(at.TextRect.Left, at.GlyphRect.Right);
  EXPECT_GE(box->TextObject().Size().cy, 20) << "the Title style's font is 20 pixels high";
  EXPECT_EQ(FirstRunColor(box->TextObject()), vcl::clRed);
}

// Counts Paint calls for any control class; the inherited constructors let it be created exactly
// like Base.
template <class Base>
class TCounting : public Base {
 public:
  using Base::Base;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Base::Paint();
  }
};

TEST_F(TextCaptionsTest, AStyleChangeRepaintsTheLinkedButtonsAndGroupsOnce) {
  auto* linked =
      Add<TCounting<TZKTTextCheckBox>>(Bounds(10, 10, 150, 30), u"<span class=\"Title\">a</span>");
  auto* radio = Add<TCounting<TZKTTextRadioButton>>(Bounds(10, 50, 150, 30),
                                                    u"<span class=\"Title\">b</span>");
  auto* alone =
      Add<TCounting<TZKTTextCheckBox>>(Bounds(10, 90, 150, 30), u"<span class=\"Title\">c</span>");
  auto* group = Add<TZKTTextRadioGroup>(Bounds(200, 10, 150, 120), u"Group");
  group->Items()->Add(u"<span class=\"Title\">one</span>");
  group->Items()->Add(u"two");
  auto* checks = Add<TZKTTextCheckGroup>(Bounds(200, 130, 150, 60), u"Checks");
  checks->SetContainer(container_);
  checks->Items()->Add(u"<span class=\"Title\">x</span>");
  auto* button =
      Add<TCounting<TZKTTextButton>>(Bounds(10, 125, 90, 40), u"<span class=\"Title\">&Go</span>");
  auto* speed = Add<TCounting<TZKTTextSpeedButton>>(Bounds(100, 125, 90, 40),
                                                    u"<span class=\"Title\">&Run</span>");
  std::vector<std::string> clicks;
  button->OnClick = [&](vcl::TObject*) { clicks.push_back("go"); };
  speed->OnClick = [&](vcl::TObject*) { clicks.push_back("run"); };
  button->SetContainer(container_);
  speed->SetContainer(container_);
  linked->SetContainer(container_);
  radio->SetContainer(container_);
  group->SetContainer(container_);
  Pump();
  // Counts are zeroed after the first pump, so only repaints caused by the style change below are
  // counted.
  linked->paints = radio->paints = alone->paints = button->paints = speed->paints = 0;

  // The colour change and the added style are grouped between BeginUpdate and EndUpdate, so each
  // linked control is expected to repaint exactly once, not once per change.
  container_->BeginUpdate();
  container_->Styles()->Find(u"Title")->SetColor(vcl::clBlue);
  container_->Styles()->AddStyle(u"More");
  container_->EndUpdate(true);
  Pump();
  EXPECT_EQ(linked->paints, 1);
  EXPECT_EQ(radio->paints, 1);
  // Never linked to the container, so the style change must not repaint it.
  EXPECT_EQ(alone->paints, 0);
  EXPECT_EQ(button->paints, 1);
  EXPECT_EQ(speed->paints, 1);
  EXPECT_EQ(button->TextRect().Width(), button->TextObject().Size().cx);
  EXPECT_EQ(FirstRunColor(speed->TextObject()), vcl::clBlue);
  EXPECT_EQ(FirstRunColor(linked->TextObject()), vcl::clBlue);
  EXPECT_NE(FirstRunColor(alone->TextObject()), vcl::clBlue);
  // The group was linked at the group level; each of its item buttons must carry the same
  // container.
  for (TZKTButtonControl* button : group->Buttons())
    EXPECT_EQ(static_cast<TZKTTextRadioGroupButton*>(button)->Container(), container_);
  EXPECT_EQ(
      FirstRunColor(static_cast<TZKTTextRadioGroupButton*>(group->Buttons()[0])->TextObject()),
      vcl::clBlue);
  EXPECT_EQ(
      FirstRunColor(static_cast<TZKTTextCheckGroupButton*>(checks->Buttons()[0])->TextObject()),
      vcl::clBlue);

  // Typing the accelerator of a group's item checks it.
  group->Items()->Put(1, u"&two");
  Pump();
  linked->SetFocus();
  Pump();
  Input().Type('T', u't');
  Pump();
  EXPECT_EQ(group->ItemIndex(), 1);
  // 'g' and 'r' are the marked characters of "&Go" and "&Run", so the clicks arrive in that order.
  // Focus stays on the button after 'r', so the speed button's click does not take it.
  Input().Type('G', u'g');
  Pump();
  Input().Type('R', u'r');
  Pump();
  EXPECT_EQ(clicks, (std::vector<std::string>{"go", "run"}));
  EXPECT_TRUE(button->Focused());

  // Deleting the container must clear the link in every control that used it; the pump then
  // repaints them without it.
  delete container_;
  container_ = nullptr;
  EXPECT_EQ(group->Container(), nullptr);
  EXPECT_EQ(linked->Container(), nullptr);
  Pump();
}

TEST_F(TextCaptionsTest, ListLinesAreAsTallAsTheirStyledText) {
  auto* list = Add<TZKTTextListBox>(Bounds(10, 10, 200, 170), u"");
  list->Items()->Add(u"plain");
  list->Items()->Add(u"<span class=\"Title\">tall</span>");
  list->Items()->Add(u"plain <span class=\"Missing\">unknown</span>");
  list->SetContainer(container_);
  Pump();
  // Height of a line with the box's default style, the baseline for the other lines.
  const int plain = list->ItemRect(0).Height();
  EXPECT_GT(list->ItemRect(1).Height(), 20);
  EXPECT_GT(list->ItemRect(1).Height(), plain);
  EXPECT_EQ(list->ItemRect(2).Height(), plain) << "an unknown class takes the default style";
  EXPECT_EQ(list->ItemRect(1).Top, plain);

  container_->Styles()->Find(u"Title")->Font()->SetHeight(40);
  Pump();
  EXPECT_GT(list->ItemRect(1).Height(), 40) << "a style change measures the lines again";
  // Unlinking must measure the lines again with the box's own font.
  list->SetContainer(nullptr);
  Pump();
  EXPECT_EQ(list->ItemRect(1).Height(), plain) << "without a container the box's own font";
}

}  // namespace
}  // namespace zkt::testing
