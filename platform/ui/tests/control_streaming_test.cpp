// Forms and their controls read from and written to text form files.

#include <string>

#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl {

// A windowed control and a graphic one that add nothing to what the platform publishes.
class TStreamPanel : public TCustomControl {
  VCL_DECLARE_CLASS(TStreamPanel)
  explicit TStreamPanel(TComponent* owner) : TCustomControl(owner) {}
};
// Registering the class lets a form file name TStreamPanel; its empty publish list means only
// inherited properties are read and written.
VCL_IMPLEMENT_CLASS(TStreamPanel, TCustomControl)
VCL_PUBLISH(TStreamPanel, p) {}

class TStreamLabel : public TGraphicControl {
  VCL_DECLARE_CLASS(TStreamLabel)
  explicit TStreamLabel(TComponent* owner) : TGraphicControl(owner) {}
};
VCL_IMPLEMENT_CLASS(TStreamLabel, TGraphicControl)
VCL_PUBLISH(TStreamLabel, p) {}

// The published methods are what the OnXxx = Name lines of a form file are bound to, and Calls
// records the order in which the bound handlers run.
class TStreamForm : public TForm {
  VCL_DECLARE_CLASS(TStreamForm)
  explicit TStreamForm(TComponent* owner) : TForm(owner) {}

  std::vector<std::string> Calls;
  void FormCreate(TObject*) { Calls.push_back("create"); }
  void PanelClick(TObject* sender) {
    // The sender is cast to a component so the entry can carry its Name.
    Calls.push_back("click " + StringToUtf8(dynamic_cast<TComponent*>(sender)->Name()));
  }
  void LabelMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    Calls.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  }
  // Sets the key to zero instead of recording a call, so the test sees this handler ran by the
  // changed key.
  void EditKeyDown(TObject*, uint16_t& key, TShiftState) { key = 0; }
};
VCL_IMPLEMENT_CLASS(TStreamForm, TForm)
VCL_PUBLISH(TStreamForm, p) {
  // The name given to each method here is the name a form file uses to refer to it.
  p.Method(u"FormCreate", &TStreamForm::FormCreate);
  p.Method(u"PanelClick", &TStreamForm::PanelClick);
  p.Method(u"LabelMouseDown", &TStreamForm::LabelMouseDown);
  p.Method(u"EditKeyDown", &TStreamForm::EditKeyDown);
}

namespace {

// Written in the order and the form the writer uses, so writing it back gives the same text.
constexpr const char16_t* kStoredForm =
    u"object StreamForm: TStreamForm\n"
    u"  Left = 40\n"
    u"  Top = 30\n"
    u"  Caption = 'Stored form'\n"
    u"  Font.Height = -13\n"
    u"  Font.Name = 'Sans'\n"
    u"  ParentFont = False\n"
    u"  ClientWidth = 300\n"
    u"  ClientHeight = 200\n"
    u"  BorderStyle = bsDialog\n"
    u"  BorderIcons = [biSystemMenu, biHelp]\n"
    u"  KeyPreview = True\n"
    u"  Position = poScreenCenter\n"
    u"  OnCreate = FormCreate\n"
    u"  object Panel: TStreamPanel\n"
    u"    Left = 0\n"
    u"    Top = 0\n"
    u"    Width = 300\n"
    u"    Height = 120\n"
    u"    Align = alTop\n"
    u"    Constraints.MinHeight = 80\n"
    u"    Color = clYellow\n"
    u"    ParentColor = False\n"
    u"    Font.Color = clBlue\n"
    u"    Font.Height = -13\n"
    u"    Font.Name = 'Sans'\n"
    u"    ParentFont = False\n"
    u"    OnClick = PanelClick\n"
    u"    TabOrder = 0\n"
    u"    object Caption1: TStreamLabel\n"
    u"      Left = 8\n"
    u"      Top = 8\n"
    u"      Width = 120\n"
    u"      Height = 16\n"
    u"      Anchors = [akLeft, akTop, akRight]\n"
    u"      Caption = 'Name'\n"
    u"      OnMouseDown = LabelMouseDown\n"
    u"    end\n"
    u"    object Edit1: TStreamPanel\n"
    u"      Left = 8\n"
    u"      Top = 30\n"
    u"      Width = 200\n"
    u"      Height = 24\n"
    u"      Hint = 'Type here'\n"
    u"      ShowHint = True\n"
    u"      ParentShowHint = False\n"
    u"      TabOrder = 1\n"
    u"      TabStop = True\n"
    u"      OnKeyDown = EditKeyDown\n"
    u"    end\n"
    u"    object Check1: TStreamPanel\n"
    u"      Left = 8\n"
    u"      Top = 60\n"
    u"      Width = 100\n"
    u"      Height = 20\n"
    u"      Enabled = False\n"
    u"      Tag = 7\n"
    u"      OnClick = PanelClick\n"
    u"      TabOrder = 0\n"
    u"    end\n"
    u"  end\n"
    u"  object Status: TStreamLabel\n"
    u"    Left = 0\n"
    u"    Top = 180\n"
    u"    Width = 300\n"
    u"    Height = 20\n"
    u"    Align = alBottom\n"
    u"    Caption = 'Ready'\n"
    u"    Visible = False\n"
    u"  end\n"
    u"end\n";

// The text is turned into UTF-8 bytes and read into root, which receives the stored properties and
// children of the file's outer object.
void ReadText(const String& text, TComponent* root) {
  const std::string utf8 = StringToUtf8(text);
  ReadComponentForm({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, root);
}

// Looks the name up among the components root owns; when the name is missing or belongs to another
// type, it records a test failure and returns null.
template <typename T>
T* Find(const TComponent& root, StringView name) {
  auto* found = dynamic_cast<T*>(root.FindComponent(name));
  if (found == nullptr) ADD_FAILURE() << "no " << StringToUtf8(String(name));
  return found;
}

class ControlStreamingTest : public testing::UiTest {
 protected:
  // A form without an owner, read into by each test.
  TStreamForm form_{nullptr};
};

TEST_F(ControlStreamingTest, AStoredFormRebuildsItsTreeWithValuesAndEvents) {
  ReadText(kStoredForm, &form_);

  EXPECT_EQ(form_.Name(), u"StreamForm");
  EXPECT_EQ(form_.Caption(), u"Stored form");
  EXPECT_EQ(form_.BorderStyle(), bsDialog);
  EXPECT_EQ(form_.BorderIcons(), (TBorderIcons{biSystemMenu, biHelp}));
  EXPECT_EQ(form_.Position(), poScreenCenter);
  EXPECT_TRUE(form_.KeyPreview());
  EXPECT_EQ(form_.ClientWidth(), 300);
  EXPECT_EQ(form_.ClientHeight(), 200);
  // Reading a form does not show it, even with Visible left out of the file.
  EXPECT_FALSE(form_.Visible());

  auto* panel = Find<TStreamPanel>(form_, u"Panel");
  auto* caption = Find<TStreamLabel>(form_, u"Caption1");
  auto* edit = Find<TStreamPanel>(form_, u"Edit1");
  auto* check = Find<TStreamPanel>(form_, u"Check1");
  auto* status = Find<TStreamLabel>(form_, u"Status");
  ASSERT_TRUE(panel && caption && edit && check && status);

  EXPECT_EQ(panel->Parent(), &form_);
  EXPECT_EQ(status->Parent(), &form_);
  // Objects nested in the panel's entry become its controls in the order the file lists them.
  ASSERT_EQ(panel->ControlCount(), 3);
  EXPECT_EQ(panel->Controls(0), caption);
  EXPECT_EQ(panel->Controls(1), edit);
  EXPECT_EQ(panel->Controls(2), check);

  EXPECT_EQ(panel->Align(), alTop);
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 300, 120));
  EXPECT_EQ(panel->Constraints()->MinHeight(), 80);
  EXPECT_EQ(panel->Color(), clYellow);
  EXPECT_EQ(panel->Font()->Color(), clBlue);
  EXPECT_EQ(caption->Anchors(), (TAnchors{akLeft, akTop, akRight}));
  // The label takes colour and font from the panel it is stored in.
  EXPECT_TRUE(caption->ParentColor());
  EXPECT_EQ(caption->Color(), clYellow);
  EXPECT_EQ(caption->Font()->Color(), clBlue);
  EXPECT_EQ(caption->Font()->Name(), u"Sans");
  EXPECT_EQ(edit->Hint(), u"Type here");
  EXPECT_TRUE(edit->ShowHint());
  EXPECT_TRUE(edit->TabStop());
  // The tab order comes from the stored values and not from the file order: Check1 comes after
  // Edit1 in the file but holds 0.
  EXPECT_EQ(check->TabOrder(), 0);
  EXPECT_EQ(edit->TabOrder(), 1);
  EXPECT_FALSE(check->Enabled());
  EXPECT_EQ(check->Tag(), 7);
  EXPECT_EQ(status->Align(), alBottom);
  EXPECT_EQ(status->BoundsRect(), Bounds(0, 180, 300, 20));
  EXPECT_FALSE(status->Visible());

  // Calling the events directly runs the handlers the file bound by name. EditKeyDown adds nothing
  // to Calls; it shows up only in the zeroed key.
  form_.OnCreate(&form_);
  panel->OnClick(panel);
  check->OnClick(check);
  caption->OnMouseDown(caption, mbLeft, {}, 3, 4);
  uint16_t key = 13;
  edit->OnKeyDown(edit, key, {});
  EXPECT_EQ(key, 0);
  EXPECT_EQ(form_.Calls,
            (std::vector<std::string>{"create", "click Panel", "click Check1", "down 3,4"}));
}

TEST_F(ControlStreamingTest, WritingAReadFormGivesBackTheSameText) {
  ReadText(kStoredForm, &form_);
  // The text must match character for character, which is why kStoredForm keeps the writer's order
  // and layout.
  EXPECT_EQ(ComponentToText(&form_), kStoredForm);
}

TEST_F(ControlStreamingTest, ValuesAtTheirDefaultsAreNotWritten) {
  form_.SetName(u"Plain");
  form_.SetClientWidth(100);
  form_.SetClientHeight(50);
  auto* panel = new TStreamPanel(&form_);
  panel->SetName(u"Panel");
  panel->SetParent(&form_);
  panel->SetBounds(1, 2, 30, 40);
  // A part the panel builds itself is not stored: the panel makes it again when read.
  auto* part = new TStreamLabel(panel);
  part->SetName(u"Part");
  part->SetParent(panel);

  EXPECT_EQ(ComponentToText(&form_),
            u"object Plain: TStreamForm\n"
            u"  Left = 0\n"
            u"  Top = 0\n"
            u"  ClientWidth = 100\n"
            u"  ClientHeight = 50\n"
            u"  object Panel: TStreamPanel\n"
            u"    Left = 1\n"
            u"    Top = 2\n"
            u"    Width = 30\n"
            u"    Height = 40\n"
            u"    TabOrder = 0\n"
            u"  end\n"
            u"end\n");
}

TEST_F(ControlStreamingTest, TabOrderSurvivesWhenItRunsAgainstTheStackingOrder) {
  form_.SetName(u"Tabs");
  std::vector<TStreamPanel*> written;
  for (const char16_t* name : {u"A", u"B", u"C", u"D"}) {
    auto* panel = new TStreamPanel(&form_);
    panel->SetName(name);
    panel->SetParent(&form_);
    written.push_back(panel);
  }
  // Stacked A B C D, tabbed D B A C.
  written[3]->SetTabOrder(0);
  // Created in order, the panels have tab orders A0 B1 C2 D3. Moving D to 0 gives D0 A1 B2 C3, and
  // moving A to 2 then gives D0 B1 A2 C3. The file still lists them in the stacking order A B C D.
  written[0]->SetTabOrder(2);
  ASSERT_EQ(written[1]->TabOrder(), 1);
  const String text = ComponentToText(&form_);

  TStreamForm copy(nullptr);
  ReadText(text, &copy);
  std::vector<int> orders;
  for (const char16_t* name : {u"A", u"B", u"C", u"D"}) {
    orders.push_back(Find<TStreamPanel>(copy, name)->TabOrder());
  }
  // A 2, B 1, C 3 and D 0 are the orders set before writing, and writing the copy gives the same
  // text again.
  EXPECT_EQ(orders, (std::vector<int>{2, 1, 3, 0}));
  EXPECT_EQ(ComponentToText(&copy), text);
}

TEST_F(ControlStreamingTest, ControlsOfAPlainComponentRootHaveNoParentToTake) {
  TComponent root(nullptr);
  ReadText(
      u"object Root: TComponent\n"
      u"  object Loose: TStreamPanel\n"
      u"    Left = 5\n"
      u"  end\n"
      u"end\n",
      &root);
  auto* loose = Find<TStreamPanel>(root, u"Loose");
  ASSERT_NE(loose, nullptr);
  // A plain component root is not a control, so the stored control is created without a parent,
  // yet its Left of 5 is still applied.
  EXPECT_EQ(loose->Parent(), nullptr);
  EXPECT_EQ(loose->Left(), 5);
}

}  // namespace
}  // namespace vcl
