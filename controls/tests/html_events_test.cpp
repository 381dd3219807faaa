// Controls made by control tags, and the hook component that sits in front of a control.

#include "controls/tests/html_test_support.h"
#include "controls/zkt_hook_component.h"
#include "platform/ui/std_controls/button.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

// Fixture: a shown 300 x 200 form set as the renderer's control, so control tags make children of
// it.
class HTMLControlTagTest : public HTMLTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Rect(0, 0, 300, 200));
    render_.SetControl(form_);
  }
  vcl::TForm* form_ = nullptr;
};

TEST_F(HTMLControlTagTest, MakesAnEditWithItsAttributes) {
  std::vector<vcl::TControl*> created;
  render_.OnControlCreated = [&](TObject*, vcl::TControl* control) { created.push_back(control); };
  // The form's component count, so the test can see each made control join the form and leave it.
  const int before = form_->ComponentCount();
  EXPECT_EQ(Parse(u"a<control vclclass=\"TEdit\" Text=\"hello  world\" Color=\"clRed\" width=50 "
                  u"bogus=1 MaxLength=x>"),
            (Items{"Para w57 h21 a0 d3", "Char \"a\" w7 h12", "Control w50 h21"}));
  // Item 2 comes after the paragraph and the "a" character.
  auto* item = static_cast<TZKTHTMLControlItem*>(Data().Item(2));
  auto* edit = dynamic_cast<vcl::TEdit*>(item->Control());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(created, std::vector<vcl::TControl*>{edit});
  // The double space is collapsed, the unknown bogus attribute is dropped, and MaxLength=x, not a
  // number, leaves 0.
  EXPECT_EQ(edit->Text(), u"hello world");
  EXPECT_EQ(edit->Color(), vcl::clRed);
  EXPECT_EQ(edit->Width(), 50);
  EXPECT_EQ(edit->MaxLength(), 0);
  // The made control starts hidden and with no tab stop, owned by and parented on the form.
  EXPECT_FALSE(edit->TabStop());
  EXPECT_FALSE(edit->Visible());
  EXPECT_EQ(edit->Parent(), form_);
  EXPECT_EQ(edit->Owner(), form_);
  EXPECT_EQ(Data().ControlsArray(), std::vector<TZKTHTMLItem*>{item});
  // The tag is written back in lower case with every value quoted, the ignored attribute left out
  // and maxlength as set.
  EXPECT_EQ(item->TagText(),
            u"<control vclclass=\"TEdit\" text=\"hello world\" color=\"clRed\" width=\"50\" "
            u"maxlength=\"0\" >");
  EXPECT_EQ(form_->ComponentCount(), before + 1);

  // A new layout frees the old controls.
  Parse(u"<control vclclass=\"TEdit\"><control vclclass=tbutton caption=Go>");
  EXPECT_EQ(form_->ComponentCount(), before + 2);
  auto* button =
      dynamic_cast<vcl::TButton*>(static_cast<TZKTHTMLControlItem*>(Data().Item(2))->Control());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Caption(), u"Go");
  // Clearing the items frees their controls.
  Data().ClearArray();
  EXPECT_EQ(form_->ComponentCount(), before);
}

TEST_F(HTMLControlTagTest, OnlyRegisteredControlClassesAreMade) {
  const int before = form_->ComponentCount();
  // A form class, a component that is no control and a tag with no class each make nothing.
  EXPECT_EQ(Parse(u"<control vclclass=TForm><control vclclass=TZKTHookComponent><control>"),
            Items{});
  EXPECT_EQ(form_->ComponentCount(), before);
  // With no control to own them, the check box item is still laid out at its given size but gets
  // no control.
  render_.SetControl(nullptr);
  EXPECT_EQ(Parse(u"<control vclclass=TCheckBox width=30 height=12>"),
            (Items{"Para w30 h12 a0 d0", "Control w30 h12"}));
  EXPECT_EQ(static_cast<TZKTHTMLControlItem*>(Data().Item(1))->Control(), nullptr);
}

TEST_F(HTMLControlTagTest, AControlFreedWithItsOwnerIsNotFreedAgain) {
  Parse(u"<control vclclass=TRadioButton>");
  auto* item = static_cast<TZKTHTMLControlItem*>(Data().Item(1));
  ASSERT_NE(item->Control(), nullptr);
  // Freeing the owner frees the radio button. The item's pointer reads null afterwards, so the
  // later ClearArray does not free it a second time.
  delete form_;
  form_ = nullptr;
  EXPECT_EQ(item->Control(), nullptr);
  Data().ClearArray();
}

class HookComponentTest : public vcl::testing::UiTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Rect(0, 0, 200, 100));
    // A 50 x 50 test panel on a 200 x 100 form.
    panel_ = new vcl::testing::TTestPanel(form_, form_, vcl::Rect(0, 0, 50, 50));
  }
  vcl::TForm* form_ = nullptr;
  vcl::testing::TTestPanel* panel_ = nullptr;
};

TEST_F(HookComponentTest, SeesMessagesFirstAndCanStopThem) {
  std::vector<std::string> log;
  TZKTHookComponent hook(nullptr);
  hook.OnBeforeMessage = [&](TObject*, vcl::TMessage& m, bool& handled) {
    if (m.Msg == vcl::WM_USER + 1) log.push_back("before");
    // Only WM_USER + 2 is marked handled, so the hook stops that message alone.
    handled = m.Msg == vcl::WM_USER + 2;
  };
  hook.OnAfterMessage = [&](TObject*, vcl::TMessage& m, bool&) {
    if (m.Msg == vcl::WM_USER + 1) log.push_back("after");
  };
  panel_->OnMouseEnter = [&](TObject*) { log.push_back("control"); };
  hook.SetControl(panel_);
  // Added after the hook component, so this window hook is the newer one and sees messages first.
  panel_->AddWindowHook([&](vcl::TMessage& m, const vcl::TWndMethod& next) {
    if (m.Msg == vcl::WM_USER + 2) log.push_back("reached");
    next(m);
  });
  panel_->Perform(vcl::WM_USER + 1);
  panel_->Perform(vcl::WM_USER + 2);
  // The newer hook sees the message first; this one stops it before the control.
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "reached"}));
  // Deactivating takes the hook off the control, so its events no longer fire.
  hook.SetActive(false);
  EXPECT_FALSE(hook.Hooked());
  log.clear();
  panel_->Perform(vcl::WM_USER + 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(HookComponentTest, LeavesWhenFreedAndLetsGoOfAFreedControl) {
  int seen = 0;
  auto first = std::make_unique<TZKTHookComponent>(nullptr);
  auto second = std::make_unique<TZKTHookComponent>(nullptr);
  first->OnBeforeMessage = [&](TObject*, vcl::TMessage& m, bool&) {
    seen += m.Msg == vcl::WM_USER;
  };
  // Both hooks count through the same handler, so one message counts twice.
  second->OnBeforeMessage = first->OnBeforeMessage;
  first->SetControl(panel_);
  second->SetControl(panel_);
  panel_->Perform(vcl::WM_USER);
  EXPECT_EQ(seen, 2);
  // Freeing the first hook takes only that hook off the panel, so the next message counts once.
  first.reset();
  panel_->Perform(vcl::WM_USER);
  EXPECT_EQ(seen, 3);
  delete panel_;
  // Freeing the control leaves the second hook with no control and not hooked.
  EXPECT_EQ(second->Control(), nullptr);
  EXPECT_FALSE(second->Hooked());
}

}  // namespace
}  // namespace zkt::testing
