// The form display hosting forms read from text form files: placement, switching, moving,
// removing, cancelling, and forms that go away behind the display's back.

#include <gtest/gtest.h>

#include <string>

#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "forms/zkt_form_display.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt {
namespace {

using vcl::TCustomForm;
using vcl::testing::EventLog;

// A designed form: its size, colour and caption come from its text form file.
class TfrmHosted : public vcl::TForm {
  // Registers the class so a form text naming TfrmHosted is read into instances of this class.
  VCL_DECLARE_CLASS(TfrmHosted)
  explicit TfrmHosted(TComponent* owner) : TForm(owner) {}
};

VCL_IMPLEMENT_CLASS(TfrmHosted, vcl::TForm)
VCL_PUBLISH(TfrmHosted, p) {}

// Builds the text of a form file; FormText("a", 60, 40) gives an object "a" of class TfrmHosted
// with Width 60, Height 40, a lime colour and the caption 'a'.
std::string FormText(const std::string& name, int width, int height) {
  return "object " + name + ": TfrmHosted\n  Width = " + std::to_string(width) +
         "\n  Height = " + std::to_string(height) + "\n  Color = clLime\n  Caption = '" + name +
         "'\nend\n";
}

// Fixture with a 200 x 100 display at (10, 10) in a 400 x 300 host. With the custom bevel mode,
// every placement below is measured in that 200 x 100 rectangle.
class FormDisplayTest : public vcl::testing::UiTest {
 protected:
  FormDisplayTest() {
    host_ = ShowForm(vcl::Rect(0, 0, 400, 300));
    display_ = new TZKTFormDisplay(host_);
    display_->SetParent(host_);
    display_->Bevel()->SetMode(bmCustom);  // inner rectangle = client area
    display_->SetBounds(10, 10, 200, 100);
    Pump();
  }

  // Forms are owned by the application, so removing one without freeing it leaves it alive. Each
  // form adds "name:event" entries to log_ for activation, deactivation and hiding.
  TfrmHosted* ReadForm(const std::string& name, int width = 60, int height = 40) {
    auto* form = new TfrmHosted(vcl::Application);
    const std::string text = FormText(name, width, height);
    vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), form);
    form->OnActivate = [this, name](vcl::TObject*) { log_.push_back(name + ":activate"); };
    form->OnDeactivate = [this, name](vcl::TObject*) { log_.push_back(name + ":deactivate"); };
    form->OnHide = [this, name](vcl::TObject*) { log_.push_back(name + ":hide"); };
    return form;
  }
  std::vector<bool> Shown(std::initializer_list<TCustomForm*> forms) {
    std::vector<bool> shown;
    for (TCustomForm* form : forms) shown.push_back(form->Visible());
    return shown;
  }

  vcl::TForm* host_ = nullptr;
  TZKTFormDisplay* display_ = nullptr;
  EventLog log_;
};

// A 60 x 40 form in 200 x 100: centred gives left (200 − 60) / 2 = 70 and top (100 − 40) / 2 = 30;
// right and bottom give 140 and 60; fdpClient stretches it to the whole rectangle. Each form is
// removed and freed so the next position starts with an empty display.
TEST_F(FormDisplayTest, TheActiveFormIsPlacedByEachPosition) {
  struct Case {
    TZKTFormDisplayPosition position;
    vcl::TRect bounds;
  };
  const Case cases[] = {
      {fdpTopLeft, vcl::Rect(0, 0, 60, 40)},
      {fdpTopCenter, vcl::Rect(70, 0, 130, 40)},
      {fdpTopRight, vcl::Rect(140, 0, 200, 40)},
      {fdpCenterLeft, vcl::Rect(0, 30, 60, 70)},
      {fdpCenter, vcl::Rect(70, 30, 130, 70)},
      {fdpCenterRight, vcl::Rect(140, 30, 200, 70)},
      {fdpBottomLeft, vcl::Rect(0, 60, 60, 100)},
      {fdpBottomCenter, vcl::Rect(70, 60, 130, 100)},
      {fdpBottomRight, vcl::Rect(140, 60, 200, 100)},
      {fdpClient, vcl::Rect(0, 0, 200, 100)},
  };
  for (const Case& c : cases) {
    display_->SetPosition(c.position);
    TfrmHosted* form = ReadForm("frmPlaced");
    display_->AddForm(form, true);
    Pump();
    EXPECT_EQ(form->BoundsRect(), c.bounds) << "position " << c.position;
    EXPECT_EQ(form->Parent(), display_);
    EXPECT_EQ(form->BorderStyle(), vcl::bsNone);
    display_->RemoveForm(form, true);
  }
}

TEST_F(FormDisplayTest, ChangingThePositionPlacesTheActiveFormAtOnce) {
  display_->SetPosition(fdpBottomRight);
  TfrmHosted* form = ReadForm("frmMoved");
  display_->AddForm(form, true);
  // Setting the position moves the active form at once, and a later height change resizes a
  // client-placed form to 200 x 80.
  display_->SetPosition(fdpTopCenter);
  EXPECT_EQ(form->BoundsRect(), vcl::Rect(70, 0, 130, 40));
  display_->SetPosition(fdpClient);
  EXPECT_EQ(form->BoundsRect(), vcl::Rect(0, 0, 200, 100));
  display_->SetHeight(80);
  EXPECT_EQ(form->BoundsRect(), vcl::Rect(0, 0, 200, 80));
}

// The form's top-left sits at display client (70, 30), so that screen pixel is the form's lime.
// The pixel one to the left is the display's navy.
TEST_F(FormDisplayTest, TheHostedFormShowsInsideTheDisplayOnTheScreen) {
  display_->SetPosition(fdpCenter);
  display_->SetColor(vcl::clNavy);
  display_->AddForm(ReadForm("frmShown"), true);
  Pump();
  auto screen = session_.Backend().CaptureScreen();
  const vcl::TPoint inside = display_->ClientToScreen({70, 30});
  const vcl::TPoint beside = display_->ClientToScreen({69, 30});
  EXPECT_EQ(vcl::PixelToRGB(screen->ScanLine(inside.Y)[inside.X]), vcl::clLime);
  EXPECT_EQ(vcl::PixelToRGB(screen->ScanLine(beside.Y)[beside.X]), vcl::clNavy);
}

// Centring can go negative: (200 − 260) / 2 = −30, and after the display shrinks to 100, (100 −
// 260) / 2 = −80.
TEST_F(FormDisplayTest, AFormWiderThanTheDisplayIsCentredWithANegativeLeft) {
  display_->SetPosition(fdpCenter);
  TfrmHosted* wide = ReadForm("frmWide", 260, 40);
  display_->AddForm(wide, true);
  EXPECT_EQ(wide->Left(), -30);
  EXPECT_EQ(wide->Top(), 30);
  display_->SetWidth(100);  // placed again whenever the display re-aligns
  EXPECT_EQ(wide->Left(), -80);
}

// AddForm returns the new index, and its flag decides whether the form becomes active. OnChange
// fires only when the active form changes: adding a, adding c and selecting index 1 make 3, while
// adding b hidden makes none.
TEST_F(FormDisplayTest, AddingSwitchingAndTheEventsOfTheForms) {
  TfrmHosted* a = ReadForm("a");
  TfrmHosted* b = ReadForm("b");
  TfrmHosted* c = ReadForm("c");
  int changes = 0;
  display_->OnChange = [&changes](vcl::TObject*) { ++changes; };
  EXPECT_EQ(display_->AddForm(a, true), 0);
  EXPECT_EQ(display_->AddForm(b, false), 1);
  EXPECT_EQ(Shown({a, b}), (std::vector<bool>{true, false}));  // b waits hidden
  log_.clear();
  EXPECT_EQ(display_->AddForm(c, true), 2);
  EXPECT_EQ(Shown({a, b, c}), (std::vector<bool>{false, false, true}));
  // Switching to c deactivates a and then hides it before c is activated.
  EXPECT_EQ(log_, (EventLog{"a:deactivate", "a:hide", "c:activate"}));
  display_->SetActiveFormIndex(1);
  EXPECT_EQ(display_->ActiveForm(), b);
  EXPECT_EQ(Shown({a, b, c}), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(changes, 3);
  // Index 7 and a form that is not in the list are both ignored, so b stays active.
  display_->SetActiveFormIndex(7);  // not in the list: ignored
  display_->SetActiveForm(ReadForm("stranger"));
  EXPECT_EQ(display_->ActiveForm(), b);
  display_->SelectNextForm(true);
  EXPECT_EQ(display_->ActiveForm(), c);
  // Stepping forward past the last form gives nullptr rather than wrapping round; stepping back
  // from c gives b.
  EXPECT_EQ(display_->FindNextForm(c, true), nullptr);
  EXPECT_EQ(display_->FindNextForm(c, false), b);
  display_->SetActiveFormIndex(-1);
  EXPECT_EQ(Shown({a, b, c}), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(display_->ActiveForm(), nullptr);
}

TEST_F(FormDisplayTest, OnChangingCanKeepThePreviousForm) {
  TfrmHosted* a = ReadForm("a");
  TfrmHosted* b = ReadForm("b");
  display_->AddForm(a, true);
  display_->AddForm(b, false);
  TCustomForm* offered = nullptr;
  // Setting cancel keeps the current form: b is offered but a stays active and visible.
  display_->OnChanging = [&offered](vcl::TObject*, TCustomForm* next, bool& cancel) {
    offered = next;
    cancel = true;
  };
  display_->SetActiveForm(b);
  EXPECT_EQ(offered, b);
  EXPECT_EQ(display_->ActiveForm(), a);
  EXPECT_EQ(Shown({a, b}), (std::vector<bool>{true, false}));
}

// Removing a form listed before the active one moves the active index down: c goes from 2 to 1.
// Removing and freeing the active form leaves no form active.
TEST_F(FormDisplayTest, RemovingKeepsTheSameFormActive) {
  TfrmHosted* a = ReadForm("a");
  TfrmHosted* b = ReadForm("b");
  TfrmHosted* c = ReadForm("c");
  display_->AddForm(a, false);
  display_->AddForm(b, false);
  display_->AddForm(c, true);
  display_->RemoveForm(a, false);  // before the active one
  EXPECT_EQ(display_->ActiveFormIndex(), 1);
  EXPECT_EQ(display_->ActiveForm(), c);
  EXPECT_EQ(a->Parent(), nullptr);
  display_->RemoveForm(a, false);  // no longer listed: ignored
  display_->RemoveForm(c, true);   // the active one, freed
  EXPECT_EQ(display_->ActiveFormIndex(), -1);
  EXPECT_EQ(display_->FormCount(), 1);
  display_->RemoveForm(b, false);
  EXPECT_EQ(display_->FormCount(), 0);
  EXPECT_EQ(display_->ActiveFormIndex(), -1);
}

// b is active at index 1. Moving c to the front gives c, a, b; the active index stays at 1, so a
// is now active and shown.
TEST_F(FormDisplayTest, MovingAFormShowsTheFormAtTheOldActiveIndex) {
  TfrmHosted* a = ReadForm("a");
  TfrmHosted* b = ReadForm("b");
  TfrmHosted* c = ReadForm("c");
  display_->AddForm(a, false);
  display_->AddForm(b, true);
  display_->AddForm(c, false);
  display_->MoveForm(c, 0);
  EXPECT_EQ(display_->Forms(0), c);
  EXPECT_EQ(display_->Forms(1), a);
  EXPECT_EQ(display_->Forms(2), b);
  EXPECT_EQ(display_->ActiveForm(), a);
  EXPECT_EQ(Shown({a, b, c}), (std::vector<bool>{true, false, false}));
}

// With the window procedure hooked, the display notices hosted forms freed elsewhere and drops
// their entries. Freeing the active form leaves the index at −1, with b shifted down to index 0.
TEST_F(FormDisplayTest, AHostedFormFreedElsewhereLeavesNoEntry) {
  TfrmHosted* a = ReadForm("a");
  TfrmHosted* b = ReadForm("b");
  TfrmHosted* c = ReadForm("c");
  display_->SetHookWindowProc(true);
  display_->AddForm(a, false);
  display_->AddForm(b, false);
  display_->AddForm(c, true);
  delete a;
  EXPECT_EQ(display_->FormCount(), 2);
  EXPECT_EQ(display_->ActiveForm(), c);
  delete c;  // the active, hooked form
  EXPECT_EQ(display_->ActiveFormIndex(), -1);
  EXPECT_EQ(display_->Forms(0), b);
  display_->SetActiveForm(b);
  Pump();
  EXPECT_EQ(display_->ActiveForm(), b);
}

// A hooked form's messages go to OnMessage, so WM_APP is counted once. HideForm removes the hook,
// so the second WM_APP is not seen.
TEST_F(FormDisplayTest, AHookedFormTellsOnMessageUntilItIsHidden) {
  TfrmHosted* a = ReadForm("a");
  display_->SetHookWindowProc(true);
  int probes = 0;
  display_->OnMessage = [&probes](vcl::TObject*, vcl::TMessage& m) {
    if (m.Msg == vcl::WM_APP) ++probes;
  };
  display_->AddForm(a, true);
  vcl::TWindowSystem::Current().SendMessage(a->Handle(), vcl::WM_APP);
  EXPECT_EQ(probes, 1);
  display_->HideForm(a);
  vcl::TWindowSystem::Current().SendMessage(a->Handle(), vcl::WM_APP);
  EXPECT_EQ(probes, 1);
}

// With AutoFocus off, the focus moves to the hosted form only because of the hooked press: the
// button holds it until the click at form client (30, 20).
TEST_F(FormDisplayTest, APressOnAHookedFormGivesItTheFocus) {
  auto* button = new vcl::testing::TTestButton(host_, host_, vcl::Rect(250, 10, 330, 40));
  display_->SetHookWindowProc(true);
  display_->SetAutoFocus(false);
  display_->SetPosition(fdpTopLeft);
  TfrmHosted* a = ReadForm("a");
  display_->AddForm(a, true);
  button->SetFocus();
  Pump();
  ASSERT_TRUE(button->Focused());
  const vcl::TPoint p = a->ClientToScreen({30, 20});
  Input().Click(p.X, p.Y);
  Pump();
  EXPECT_TRUE(a->Focused());
}

// With resource forms, the form gets no parent control and is only placed in the display's window
// through ParentWindow. With SaveResources, a hidden form has no window handle; switching to b
// releases a's handle.
TEST_F(FormDisplayTest, WindowOnlyHostingAndReleasedHandles) {
  display_->SetUseResForms(true);
  display_->SetSaveResources(true);
  TfrmHosted* a = ReadForm("a");
  TfrmHosted* b = ReadForm("b");
  display_->AddForm(a, true);
  display_->AddForm(b, false);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a->ParentWindow(), display_->Handle());
  EXPECT_TRUE(a->HandleAllocated());
  EXPECT_FALSE(b->HandleAllocated());  // hidden forms give their windows back
  display_->SetActiveForm(b);
  Pump();
  EXPECT_FALSE(a->HandleAllocated());
  EXPECT_TRUE(b->Showing());
}

// The factory receives the display as owner, and the returned index is 0. Freeing the display then
// frees the form it created.
TEST_F(FormDisplayTest, ClassesAddedByTheDisplayAreOwnedByIt) {
  const int index = display_->AddFormClass(
      [this](vcl::TComponent* owner) {
        auto* form = new TfrmHosted(owner);
        const std::string text = FormText("frmOwned", 60, 40);
        vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), form);
        return form;
      },
      true);
  ASSERT_EQ(index, 0);
  EXPECT_EQ(display_->ActiveForm()->Owner(), display_);
  delete display_;  // takes its forms along
  Pump();
}

// Execute with no form throws; a new form returns true, and the same form again returns false. The
// single form fills the 200 x 100 inner rectangle and follows the display's height. FormName
// reports the form's name.
TEST_F(FormDisplayTest, SingleFormModeFillsTheInnerRectangle) {
  try {
    display_->Execute(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const vcl::Exception& e) {
    EXPECT_EQ(e.Message(), u"TZKTFormDisplay: Form not instanced!");
  }
  TfrmHosted* first = ReadForm("frmFirst");
  bool first_destroyed = false;
  first->OnDestroy = [&first_destroyed](vcl::TObject*) { first_destroyed = true; };
  EXPECT_TRUE(display_->Execute(first));
  EXPECT_FALSE(display_->Execute(first));
  EXPECT_EQ(first->BoundsRect(), vcl::Rect(0, 0, 200, 100));
  display_->SetHeight(80);
  EXPECT_EQ(first->BoundsRect(), vcl::Rect(0, 0, 200, 80));
  EXPECT_EQ(display_->FormName(), u"frmFirst");

  TfrmHosted* second = ReadForm("frmSecond");
  // Executing a second form frees the first, as its OnDestroy shows; when the second is then freed
  // elsewhere, the display forgets it and its name.
  EXPECT_TRUE(display_->Execute(second));
  EXPECT_TRUE(first_destroyed);
  delete second;  // freed elsewhere: forgotten
  EXPECT_EQ(display_->Form(), nullptr);
  EXPECT_EQ(display_->FormName(), u"");

  TfrmHosted* named = ReadForm("frmNamed");
  named->SetName(u"frmNamed");
  // The name is matched without regard to case, and an empty name clears the form.
  display_->SetFormName(u"FRMNAMED");
  EXPECT_EQ(display_->Form(), named);
  display_->SetFormName(u"");
  EXPECT_EQ(display_->Form(), nullptr);
}

// Both properties are published. A FormName read from a form file is resolved and shown once
// loading ends; writing the display stores the Form reference, not FormName.
TEST_F(FormDisplayTest, TheSingleFormIsStoredByReferenceOrByName) {
  EXPECT_NE(vcl::FindProperty(TZKTFormDisplay::StaticClassInfo(), u"Form"), nullptr);
  EXPECT_NE(vcl::FindProperty(TZKTFormDisplay::StaticClassInfo(), u"FormName"), nullptr);
  TfrmHosted* named = ReadForm("frmNamed");
  named->SetName(u"frmNamed");
  // A name read from a form file shows its form once loading ends.
  auto* display = new TZKTFormDisplay(host_);
  display->SetParent(host_);
  const std::string text = "object shown: TZKTFormDisplay\n  FormName = 'frmNamed'\nend\n";
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), display);
  EXPECT_EQ(display->Form(), named);
  EXPECT_TRUE(named->Visible());
  const vcl::String written = vcl::ComponentToText(display);
  EXPECT_EQ(written.find(u"FormName"), vcl::String::npos) << "the form reference names it";
  // Clearing the form forgets it without freeing it.
  display->SetForm(nullptr);
  EXPECT_EQ(display->Form(), nullptr);
  EXPECT_FALSE(named->Visible());
  EXPECT_EQ(named->Owner(), vcl::Application);
}

// ZKTM_THEMECHANGED sent to the display reaches a graphic control on the active form exactly once
// as WM_THEMECHANGED. The hook passes each message on so normal handling still runs.
TEST_F(FormDisplayTest, AThemeChangeReachesTheActiveFormsGraphicControls) {
  TfrmHosted* a = ReadForm("a");
  auto* graphic = new vcl::testing::TTestGraphic(a, a, vcl::Rect(0, 0, 10, 10));
  int themeMessages = 0;
  graphic->AddWindowHook([&themeMessages](vcl::TMessage& m, const vcl::TWndMethod& next) {
    if (m.Msg == vcl::WM_THEMECHANGED) ++themeMessages;
    next(m);
  });
  display_->AddForm(a, true);
  display_->Perform(ZKTM_THEMECHANGED);
  EXPECT_EQ(themeMessages, 1);
}

// Defaults of a display with no owner: Windows bevel, client placement, no active form, AutoFocus
// on, button-face colour, and no acceptance of child controls at design time.
TEST(FormDisplayDefaults, AFormDisplayStartsFramedInTheWindowsMode) {
  TZKTFormDisplay display(nullptr);
  EXPECT_EQ(display.Bevel()->Mode(), bmWindows);
  EXPECT_EQ(display.Position(), fdpClient);
  EXPECT_EQ(display.ActiveFormIndex(), -1);
  EXPECT_TRUE(display.AutoFocus());
  EXPECT_EQ(display.Color(), vcl::clBtnFace);
  EXPECT_FALSE(display.ControlStyle().Contains(vcl::csAcceptsControls));
}

}  // namespace
}  // namespace zkt
