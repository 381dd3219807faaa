// Form persistence on the virtual screen: a form moved and sized by the user reopens where it
// was, stored states are applied as their options say and kept on the desktop, limits hold
// while the user sizes the form, and bad states are reported.

#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/frame/frame_tracking.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "system/tests/ini_test_support.h"
#include "system/zkt_custom_ini_component.h"
#include "system/zkt_form_persistent.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::String;
using vcl::TForm;
using vcl::TRect;

// A class of its own; the tests expect its ini key to be PersistentForm.
class TPersistentForm : public TForm {
  VCL_DECLARE_CLASS(TPersistentForm)
 public:
  using TForm::TForm;
};
VCL_IMPLEMENT_CLASS(TPersistentForm, TForm)

class FormPersistentTest : public vcl::testing::UiTest {
 protected:
  // Points the ini control at an ini file in the test's temporary folder.
  FormPersistentTest() { testing::PointIntoFolder(ini_, folder_.Path(), itIniFile); }

  // A sizeable form at `bounds` with a persistence component linked to the test's ini control;
  // `prepare` runs before the form shows.
  TForm* MakeForm(const TRect& bounds,
                  const std::function<void(TZKTFormPersistent&)>& prepare = {}) {
    auto* form = new TPersistentForm(vcl::Application);
    form->SetBoundsRect(bounds);
    form->SetCaption(u"Persistent");
    persistent_ = new TZKTFormPersistent(form);
    persistent_->SetIniUse(ioUseLink);
    persistent_->SetIniLink(&ini_);
    if (prepare) prepare(*persistent_);
    // Loaded and AfterConstruction stand in for reading the form from a stream, so the stored
    // state is applied before the form shows.
    persistent_->Loaded();
    form->AfterConstruction();
    form->Show();
    Pump();
    return form;
  }
  void Free(TForm* form) {
    // The state is written as the form is destroyed, so the tests read the ini after Free.
    form->BeforeDestruction();
    delete form;
    Pump();
  }
  void Drag(vcl::TPoint from, vcl::TPoint to) {
    Input().MouseMove(from.X, from.Y);
    Input().MouseDown();
    Input().MouseMove((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Input().MouseMove(to.X, to.Y);
    Input().MouseUp();
    Pump();
    clock_.Advance(1000);
  }

  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
  TZKTIniCtrl ini_{nullptr};
  TZKTFormPersistent* persistent_ = nullptr;
};

TEST_F(FormPersistentTest, AFormMovedSizedAndClosedReopensWhereItWas) {
  TForm* form = MakeForm(Rect(100, 100, 400, 300));
  EXPECT_EQ(persistent_->IniKey(), u"PersistentForm");
  // The caption drag moves the form by (60, 40), to 160,140 up to 460,340.
  Drag({200, 110}, {260, 150});  // the caption
  // The corner then goes from (459, 339) by (50, 30), giving right 510 and bottom 370.
  Drag({459, 339}, {509, 369});  // the bottom-right corner
  const TRect placed = form->BoundsRect();
  ASSERT_EQ(placed, Rect(160, 140, 510, 370));
  Free(form);
  // The stored string ends with the four bounds just placed.
  EXPECT_EQ(ini_.ReadString(u"Common", u"PersistentForm", u""), u"200,0,1,160,140,510,370");

  form = MakeForm(Rect(0, 0, 200, 100));
  EXPECT_EQ(form->BoundsRect(), placed);
  Free(form);
}

TEST_F(FormPersistentTest, StoredStatesFollowTheOptionsAndStayOnTheDesktop) {
  struct Case {
    TZKTFormIniSaveOptions options;
    const char16_t* state;
    TRect expected;
  };
  // soPos takes only the position (a 200 by 150 form at 10,20); soSize keeps 50,60 with 400 by
  // 300; a form past the 1280 by 1024 desktop is moved back to end at 1280,1024; negative bounds
  // go to 0,0; soColor alone leaves the bounds as made.
  const Case cases[] = {
      {{soPos}, u"200,0,1,10,20,410,320", Rect(10, 20, 210, 170)},
      {{soSize}, u"200,0,1,10,20,410,320", Rect(50, 60, 450, 360)},
      {{soPos, soSize}, u"200,0,1,10,20,410,320", Rect(10, 20, 410, 320)},
      {{soPos, soSize}, u"200,0,1,1200,900,1500,1100", Rect(980, 824, 1280, 1024)},
      {{soPos, soSize}, u"200,0,1,-50,-40,150,60", Rect(0, 0, 200, 100)},
      {{soColor}, u"200,0,1,10,20,410,320", Rect(50, 60, 250, 210)},
  };
  for (const Case& c : cases) {
    ini_.WriteString(u"Common", u"PersistentForm", c.state);
    TForm* form = MakeForm(Rect(50, 60, 250, 210),
                           [&](TZKTFormPersistent& p) { p.SetIniSaveOptions(c.options); });
    EXPECT_EQ(form->BoundsRect(), c.expected) << vcl::StringToUtf8(c.state);
    Free(form);
  }
}

TEST_F(FormPersistentTest, AMaximizedStateComesBackWithItsNormalBounds) {
  ini_.WriteString(u"Common", u"PersistentForm", u"200,0,3,30,40,330,240");
  TForm* form = MakeForm(Rect(50, 60, 250, 210));
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);
  // The stored string comes back unchanged while the form is maximized.
  EXPECT_EQ(persistent_->GetIniString(), u"200,0,3,30,40,330,240");
  Free(form);
}

TEST_F(FormPersistentTest, BadStatesFireOnNoRestoreDataAndCentreTheForm) {
  // An empty string, a changed first field, too few or too many fields, a field that is no number
  // or blank, left greater than right, and zero width.
  const char16_t* bad[] = {u"",
                           u"201,0,1,10,20,410,320",
                           u"200,0,1,10,20,410",
                           u"200,0,1,10,20,410,320,5",
                           u"200,0,x,10,20,410,320",
                           u"200,0,1,10,20, ,320",
                           u"200,0,1,410,20,10,320",
                           u"200,0,1,10,20,10,320"};
  for (const char16_t* state : bad) {
    ini_.WriteString(u"Common", u"PersistentForm", state);
    int reported = 0;
    TForm* form = MakeForm(Rect(5, 5, 205, 105), [&](TZKTFormPersistent& p) {
      p.SetOptions({foAutoShow, foAutoCenter});
      p.OnNoRestoreData = [&](vcl::TObject*) { ++reported; };
    });
    EXPECT_EQ(reported, 1) << vcl::StringToUtf8(state);
    // Centred: (1280 - 200) / 2 = 540 and (1024 - 100) / 2 = 462.
    EXPECT_EQ(form->BoundsRect(), Rect(540, 462, 740, 562)) << vcl::StringToUtf8(state);
    Free(form);
  }
}

TEST_F(FormPersistentTest, LimitsHoldWhileTheUserSizesTheForm) {
  TForm* form = MakeForm(Rect(100, 100, 400, 300), [](TZKTFormPersistent& p) {
    p.SetTrackMaxWidth(350);
    p.SetTrackMinHeight(150);
    p.SetTrackMinWidth(400);  // above the maximum: refused
  });
  // 400 exceeds the maximum width of 350, so it is refused and stays 0.
  EXPECT_EQ(persistent_->TrackMinWidth(), 0);
  // Dragging the right edge by 100 would make the form 400 wide; it stops at 350.
  Drag({398, 200}, {498, 200});
  EXPECT_EQ(form->Width(), 350);
  // Dragging the bottom edge up by 98 would leave 102; it stops at 150.
  Drag({250, 298}, {250, 200});
  EXPECT_EQ(form->Height(), 150);
  Free(form);

  // Applied when the form shows; a negative limit is a share of the desktop.
  form = MakeForm(Rect(0, 0, 900, 100), [](TZKTFormPersistent& p) {
    p.SetIniUse(ioNone);
    // -2 is half the 1280 desktop width, so 640; -8 is an eighth of 1024, so 128, which lifts the
    // form's 100 pixel height.
    p.SetTrackMaxWidth(-2);
    p.SetTrackMinHeight(-8);
  });
  EXPECT_EQ(form->Width(), 640);
  EXPECT_EQ(form->Height(), 128);
  Free(form);
}

TEST_F(FormPersistentTest, TheMinMaxAnswerCarriesTheLimitsOrHandsThemToTheEvents) {
  TForm* form = MakeForm(Rect(100, 100, 400, 300), [](TZKTFormPersistent& p) {
    p.SetIniUse(ioNone);
    p.SetTrackMaxWidth(500);
    p.SetTrackMinHeight(-8);
    p.SetMaximizedWidth(900);
    p.SetMaximizedPosY(20);
  });
  const auto ask = [&] {
    vcl::TMinMaxInfo info{};
    // Preset, so the answer shows which fields are written: limits left at 0 leave theirs alone.
    info.ptMaxTrackSize = {7, 7};
    const vcl::LRESULT result = vcl::TWindowSystem::Current().SendMessage(
        form->Handle(), vcl::WM_GETMINMAXINFO, 0, reinterpret_cast<vcl::LPARAM>(&info));
    EXPECT_EQ(result, 0);
    return info;
  };
  vcl::TMinMaxInfo info = ask();
  EXPECT_EQ(info.ptMaxTrackSize, (vcl::TPoint{500, 7}));
  EXPECT_EQ(info.ptMinTrackSize.Y, 128);
  EXPECT_EQ(info.ptMaxSize.X, 900);
  EXPECT_EQ(info.ptMaxPosition.Y, 20);

  std::vector<int> track, maximize;
  persistent_->OnTrackInfo = [&](vcl::TObject*, int& maxW, int& maxH, int& minW, int& minH) {
    track = {maxW, maxH, minW, minH};
  };
  persistent_->OnMaximizeInfo = [&](vcl::TObject*, int& w, int& h, int& x, int& y) {
    maximize = {w, h, x, y};
  };
  // With the events set, the limits go to the handlers and the answer stays untouched; the share
  // -8 arrives already turned into 128.
  info = ask();
  EXPECT_EQ(info.ptMaxTrackSize, (vcl::TPoint{7, 7}));
  EXPECT_EQ(track, (std::vector<int>{500, 0, 0, 128}));
  EXPECT_EQ(maximize, (std::vector<int>{900, 0, 0, 20}));
  Free(form);
}

// Forms are read at their designed pixels and never scaled, so a form designed at another
// resolution has no scaling to undo and keeps them.
TEST_F(FormPersistentTest, AFormDesignedAtAnotherResolutionKeepsItsDesignedPixels) {
  vcl::TControl* child = nullptr;
  TForm* form = MakeForm(Rect(100, 100, 400, 300), [&](TZKTFormPersistent& p) {
    p.SetIniUse(ioNone);
    p.SetDesignPPI(144);
    p.SetOptions({foAutoShow, foTryAdaptRes});
    child = new vcl::testing::TTestButton(p.Owner(), static_cast<TForm*>(p.Owner()),
                                          Rect(10, 20, 50, 40));
  });
  // The child keeps its designed bounds, even at a design PPI of 144.
  EXPECT_EQ(child->BoundsRect(), Rect(10, 20, 50, 40));
  form->Hide();
  form->Show();
  Pump();
  EXPECT_EQ(child->BoundsRect(), Rect(10, 20, 50, 40));
  Free(form);
}

TEST_F(FormPersistentTest, ColourAndFontAreKeptWithTheirOptions) {
  TForm* form = MakeForm(Rect(100, 100, 300, 200), [](TZKTFormPersistent& p) {
    p.SetIniSaveOptions({soPos, soColor, soFont});
  });
  form->SetColor(vcl::clTeal);
  form->Font()->SetName(u"Arial");
  form->Font()->SetSize(14);
  Free(form);
  // The colour is stored by name under the form's key with "Color" added.
  EXPECT_EQ(ini_.ReadString(u"Common", u"PersistentFormColor", u""), u"clTeal");
  form = MakeForm(Rect(0, 0, 100, 100), [](TZKTFormPersistent& p) {
    p.SetIniSaveOptions({soPos, soColor, soFont});
  });
  EXPECT_EQ(form->Color(), vcl::clTeal);
  EXPECT_EQ(form->Font()->Size(), 14);
  Free(form);
  // A form saved without soColor removes the stored colour.
  form = MakeForm(Rect(0, 0, 100, 100));
  Free(form);
  EXPECT_EQ(ini_.ReadString(u"Common", u"PersistentFormColor", u"gone"), u"gone");
}

TEST_F(FormPersistentTest, AComponentFreedBeforeItsFormLeavesTheFormsEventsAlone) {
  int shown = 0;
  auto* form = new TPersistentForm(vcl::Application);
  form->OnShow = [&](vcl::TObject*) { ++shown; };
  auto* persistent = new TZKTFormPersistent(form);
  persistent->SetIniUse(ioUseLink);
  persistent->SetIniLink(&ini_);
  persistent->Loaded();
  // Freed before the form shows; the form's own OnShow must still run once, and nothing is saved.
  delete persistent;
  form->Show();
  Pump();
  EXPECT_EQ(shown, 1);
  Free(form);
  EXPECT_EQ(ini_.ReadString(u"Common", u"PersistentForm", u"none"), u"none");
}

// A component that records when its form asks it to restore and to save.
class TRecordingIniComponent : public TZKTCustomIniComponent {
 public:
  using TZKTCustomIniComponent::TZKTCustomIniComponent;
  std::vector<std::string> calls;
  void RestoreState() override { calls.push_back("restore"); }
  void SaveState() override { calls.push_back("save"); }
};

TEST_F(FormPersistentTest, IniComponentsFollowTheirFormAndFindTheirLink) {
  auto* lonely = new TZKTIniCtrl(nullptr);
  try {
    // An ini control as owner is refused with the message below.
    TRecordingIniComponent wrong(lonely);
    FAIL() << "an ini control is no owner";
  } catch (const vcl::Exception& e) {
    EXPECT_EQ(e.Message(), u"TZKTCustomIniComponent\rInvalid Owner (<>TForm and <>TDataModule)");
  }
  delete lonely;

  auto* form = new TPersistentForm(vcl::Application);
  auto* ini = new TZKTIniCtrl(form);
  auto* component = new TRecordingIniComponent(form);
  // The link is found among the form's components without being set.
  EXPECT_EQ(component->IniLink(), ini);
  std::vector<std::string> form_calls;
  form->OnCreate = [&](vcl::TObject*) { component->calls.push_back("form create"); };
  component->Loaded();
  form->AfterConstruction();
  // The component restores before the form's OnCreate runs.
  EXPECT_EQ(component->calls, (std::vector<std::string>{"restore", "form create"}));
  delete ini;
  // Freeing the linked control clears the link.
  EXPECT_EQ(component->IniLink(), nullptr);
  component->SetIniUse(ioUseLink);
  // A new control on the form is picked up again as the link.
  ini = new TZKTIniCtrl(form);
  EXPECT_EQ(component->IniLink(), ini);
  EXPECT_EQ(component->IniCtrl(), ini);
  component->calls.clear();
  Free(form);
}

}  // namespace
}  // namespace zkt
