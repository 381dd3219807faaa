// The form tab control through clicks and keys on the virtual clock: a tab per hosted form, its
// caption following the form's, a form that closes itself taking its tab, Ctrl+Tab from inside
// a form, bad indexes, and handlers that free the control.

#include <gtest/gtest.h>

#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_form_tab_control.h"
#include "platform/base/format.h"
#include "platform/ui/messages.h"

namespace zkt {
namespace {

class FormTabControlTest : public testing::ControlsTest {
 protected:
  vcl::TForm* form_ = nullptr;

  void SetUp() override { form_ = ShowForm(vcl::Bounds(0, 0, 500, 400)); }

  // Hosts "Letter", "Invoice" and "Notes", each with a focusable control.
  TZKTFormTabControl* MakeTabs() {
    auto* tabs = new TZKTFormTabControl(form_);
    tabs->SetParent(form_);
    tabs->SetBounds(10, 10, 400, 300);
    for (const char16_t* caption : {u"Letter", u"Invoice", u"Notes"}) {
      tabs->AddFormClass(
          [caption](vcl::TComponent* owner) {
            auto* hosted = new vcl::TForm(owner);
            hosted->SetCaption(caption);
            new vcl::testing::TTestButton(hosted, hosted, vcl::Bounds(4, 4, 40, 20));
            return hosted;
          },
          false);
    }
    Pump();
    return tabs;
  }

  std::vector<vcl::String> Captions(const TZKTFormTabControl& tabs) {
    std::vector<vcl::String> captions;
    for (int i = 0; i < tabs.Tabs()->Count(); ++i)
      captions.push_back(tabs.Tabs()->Items(i)->Caption());
    return captions;
  }

  void ClickTab(TZKTFormTabControl* tabs, int index) {
    const vcl::TRect r = tabs->Layout().Rects[index];
    const vcl::TPoint origin = tabs->ClientOrigin();
    Input().Click(origin.X + (r.Left + r.Right) / 2, origin.Y + (r.Top + r.Bottom) / 2);
    Pump();
  }

  void CtrlTab() {
    Input().KeyDown(vcl::VK_CONTROL);
    Input().Key(vcl::VK_TAB);
    Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  }
};

TEST_F(FormTabControlTest, EachFormHasATabThatFollowsItsCaptionAndShowsItAlone) {
  TZKTFormTabControl* tabs = MakeTabs();
  EXPECT_EQ(Captions(*tabs), (std::vector<vcl::String>{u"Letter", u"Invoice", u"Notes"}));
  // The first form became active; the others wait hidden, borderless, inside the page area.
  ASSERT_EQ(tabs->ActiveForm(), tabs->Forms(0));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs->Forms(i)->Visible(), i == 0) << i;
    EXPECT_EQ(tabs->Forms(i)->Parent(), tabs);
    EXPECT_EQ(tabs->Forms(i)->BorderStyle(), vcl::bsNone);
  }
  EXPECT_EQ(tabs->Forms(0)->BoundsRect(), tabs->DisplayRect());

  tabs->Forms(1)->SetCaption(u"Invoice 2026-114");
  EXPECT_EQ(tabs->Tabs()->Items(1)->Caption(), u"Invoice 2026-114");

  std::vector<int> seen;
  tabs->OnChange = [&](vcl::TObject*) { seen.push_back(tabs->ActiveFormIndex()); };
  ClickTab(tabs, 1);
  EXPECT_TRUE(tabs->Forms(1)->Visible());
  EXPECT_FALSE(tabs->Forms(0)->Visible());
  // Ctrl+Tab reaches the strip from a control inside the hosted form, and wraps round.
  static_cast<vcl::TWinControl*>(tabs->Forms(1)->Controls(0))->SetFocus();
  Pump();
  CtrlTab();
  CtrlTab();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(tabs->Forms(0)->Visible());
  EXPECT_FALSE(tabs->Forms(1)->Visible());
  EXPECT_FALSE(tabs->Forms(2)->Visible());
}

TEST_F(FormTabControlTest, AFormThatClosesItselfTakesItsTabAlong) {
  TZKTFormTabControl* tabs = MakeTabs();
  vcl::TCustomForm* letter = tabs->Forms(0);
  // The glyph of a form behind another closes it too; the form shown stays.
  tabs->SetFormsClosable(true);
  vcl::TCustomForm* notes = tabs->Forms(2);
  std::vector<bool> shownWhileAsked;
  notes->OnCloseQuery = [&](vcl::TObject*, bool& ok) {
    shownWhileAsked.push_back(notes->Visible());
    ok = shownWhileAsked.size() > 1;
  };
  for (int attempt = 0; attempt < 2; ++attempt) {
    const vcl::TRect glyph = tabs->CloseRect(2);
    Input().Click(tabs->ClientOrigin().X + glyph.Left + 5, tabs->ClientOrigin().Y + glyph.Top + 5);
    Pump();
    EXPECT_EQ(tabs->ActiveForm(), letter) << attempt;
    EXPECT_TRUE(letter->Visible()) << attempt;
  }
  EXPECT_EQ(shownWhileAsked, (std::vector<bool>{true, true}));
  EXPECT_EQ(Captions(*tabs), (std::vector<vcl::String>{u"Letter", u"Invoice"}));
  EXPECT_FALSE(notes->Visible());
  tabs->SetFormsClosable(false);
  // Closing hides the form: it leaves with its tab, and the next form shows.
  letter->Close();
  Pump();
  EXPECT_EQ(Captions(*tabs), (std::vector<vcl::String>{u"Invoice"}));
  EXPECT_EQ(letter->Parent(), nullptr);
  EXPECT_EQ(tabs->IndexOfForm(letter), -1);
  EXPECT_EQ(tabs->ActiveForm(), tabs->Forms(0));
  EXPECT_TRUE(tabs->Forms(0)->Visible());
  // A form freed on closing takes its tab once it is gone.
  auto* draft = new vcl::TForm(tabs);
  draft->SetCaption(u"Draft");
  EXPECT_EQ(tabs->AddForm(draft, true), 1);
  tabs->Forms(1)->OnClose = [](vcl::TObject*, vcl::TCloseAction& action) { action = vcl::caFree; };
  tabs->Forms(1)->Close();
  Pump();
  EXPECT_EQ(Captions(*tabs), (std::vector<vcl::String>{u"Invoice"}));
  EXPECT_EQ(tabs->ActiveFormIndex(), 0);
  EXPECT_TRUE(tabs->Forms(0)->Visible());

  // The close glyph asks the form; a form that refuses keeps its tab.
  tabs->SetFormsClosable(true);
  bool canClose = false;
  tabs->Forms(0)->OnCloseQuery = [&](vcl::TObject*, bool& ok) { ok = canClose; };
  const vcl::TRect glyph = tabs->CloseRect(0);
  ASSERT_FALSE(glyph.IsEmpty());
  const vcl::TPoint origin = tabs->ClientOrigin();
  Input().Click(origin.X + glyph.Left + 5, origin.Y + glyph.Top + 5);
  Pump();
  EXPECT_EQ(tabs->FormCount(), 1);
  canClose = true;
  Input().Click(origin.X + glyph.Left + 5, origin.Y + glyph.Top + 5);
  Pump();
  EXPECT_EQ(tabs->FormCount(), 0);
  EXPECT_EQ(tabs->ActiveFormIndex(), -1);
  delete letter;
}

TEST_F(FormTabControlTest, RemovingFormsAndBadIndexes) {
  TZKTFormTabControl* tabs = MakeTabs();
  for (int bad : {3, -2}) {
    try {
      tabs->SetActiveFormIndex(bad);
      ADD_FAILURE() << bad;
    } catch (const vcl::EListError& e) {
      EXPECT_EQ(e.Message(), vcl::Format(u"List index out of bounds (%d)", {bad}));
    }
  }
  EXPECT_THROW(tabs->Forms(3), vcl::EListError);
  vcl::TForm outsider(nullptr);
  EXPECT_THROW(tabs->SetActiveForm(&outsider), vcl::EInvalidOperation);
  EXPECT_EQ(tabs->AddForm(nullptr, true), -1);
  tabs->RemoveForm(&outsider, true);  // ignored
  // Adding a hosted form again keeps its single tab; display makes it active.
  EXPECT_EQ(tabs->AddForm(tabs->Forms(2), true), 2);
  EXPECT_EQ(tabs->FormCount(), 3);
  EXPECT_EQ(tabs->ActiveFormIndex(), 2);
  // Removing the active form hands over to the one before it now that none follows.
  tabs->RemoveForm(tabs->Forms(2), true);
  EXPECT_EQ(Captions(*tabs), (std::vector<vcl::String>{u"Letter", u"Invoice"}));
  EXPECT_EQ(tabs->ActiveFormIndex(), 1);
  EXPECT_TRUE(tabs->Forms(1)->Visible());
  // A form let go keeps living, hidden and outside the control.
  vcl::TCustomForm* letter = tabs->Forms(0);
  tabs->RemoveForm(letter, false);
  EXPECT_EQ(letter->Parent(), nullptr);
  EXPECT_FALSE(letter->Visible());
  letter->SetCaption(u"Not followed");
  EXPECT_EQ(Captions(*tabs), (std::vector<vcl::String>{u"Invoice"}));
  // A hosted form freed elsewhere leaves no tab behind.
  delete tabs->Forms(0);
  EXPECT_EQ(tabs->FormCount(), 0);
  EXPECT_EQ(tabs->Tabs()->Count(), 0);
}

TEST_F(FormTabControlTest, AHandlerMayFreeTheControl) {
  {
    TZKTFormTabControl* tabs = MakeTabs();
    tabs->OnChange = [](vcl::TObject* sender) { delete sender; };
    ClickTab(tabs, 2);
  }
  {
    // Leaving a form takes the focus from a control on it, whose handler frees the control.
    TZKTFormTabControl* tabs = MakeTabs();
    auto* inner = static_cast<vcl::testing::TTestButton*>(tabs->Forms(0)->Controls(0));
    inner->SetFocus();
    Pump();
    inner->OnExit = [tabs](vcl::TObject*) { delete tabs; };
    tabs->OnChange = [](vcl::TObject*) { ADD_FAILURE() << "the control was freed"; };
    CtrlTab();
  }
  EXPECT_EQ(form_->ComponentCount(), 0);
}

}  // namespace
}  // namespace zkt
