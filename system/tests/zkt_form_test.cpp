// The form component: its settings reach the form, its fill paints the background, and with
// SaveState the form reopens where it was; stored states that are damaged leave the form alone.

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "system/tests/ini_test_support.h"
#include "system/zkt_form.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::TForm;

// Both the ini control and the config home point into the temporary folder. folder_ is declared
// first because both use its path.
class FormComponentTest : public vcl::testing::UiTest {
 protected:
  FormComponentTest() { testing::PointIntoFolder(ini_, folder_.Path(), itIniFile); }

  // A form at `bounds` named Sample with a form component; `prepare` runs before it loads.
  TForm* MakeForm(const vcl::TRect& bounds, const std::function<void(TZKTForm&)>& prepare = {}) {
    // The application owns the form and the form owns the component. Deleting the form frees the
    // component and leaves component_ dangling until the next MakeForm.
    auto* form = new TForm(vcl::Application);
    form->SetName(u"Sample");
    form->SetBoundsRect(bounds);
    component_ = new TZKTForm(form);
    component_->SetIniLink(&ini_);
    // Prepare runs before Loaded, so its settings take effect as streamed properties would.
    if (prepare) prepare(*component_);
    component_->Loaded();
    form->Show();
    Pump();
    return form;
  }

  // The save-state test reads the stored place straight after this, so BeforeDestruction runs
  // before delete and the pump runs last.
  void Free(TForm* form) {
    form->BeforeDestruction();
    delete form;
    Pump();
  }

  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
  TZKTIniCtrl ini_{nullptr};
  TZKTForm* component_ = nullptr;
};

TEST_F(FormComponentTest, SettingsReachTheForm) {
  TForm* form = MakeForm(Rect(100, 100, 400, 300), [](TZKTForm& c) {
    c.SetCaption(u"Set by the component");
    c.SetBorderStyle(vcl::bsDialog);
    c.SetBorderIcons({vcl::biSystemMenu, vcl::biHelp});
    c.SetStayOnTop(true);
    c.SetMinWidth(200);
    c.SetMaxWidth(150);  // below the minimum: no maximum
    c.SetMaxHeight(500);
  });
  EXPECT_EQ(form->Caption(), u"Set by the component");
  EXPECT_EQ(form->BorderStyle(), vcl::bsDialog);
  EXPECT_EQ(form->BorderIcons(), (vcl::TBorderIcons{vcl::biSystemMenu, vcl::biHelp}));
  EXPECT_EQ(form->FormStyle(), vcl::fsStayOnTop);
  EXPECT_EQ(form->Constraints()->MinWidth(), 200);
  EXPECT_EQ(form->Constraints()->MaxWidth(), 0);
  EXPECT_EQ(form->Constraints()->MaxHeight(), 500);
  // Width 120 is raised to the 200 minimum, and height 600 is cut to the 500 maximum.
  form->SetBounds(100, 100, 120, 600);
  EXPECT_EQ(form->Width(), 200);
  EXPECT_EQ(form->Height(), 500);

  // Later changes go straight to the form; an empty caption leaves the form's own.
  component_->SetStayOnTop(false);
  EXPECT_EQ(form->FormStyle(), vcl::fsNormal);
  component_->SetCaption(u"");
  EXPECT_EQ(form->Caption(), u"Set by the component");
  delete form;
}

TEST_F(FormComponentTest, TheIconStaysWhenTheFormMakesItsWindowAnew) {
  TForm* form = MakeForm(Rect(100, 100, 400, 300), [](TZKTForm& c) {
    vcl::TBitmap picture(8, 8);
    c.SetIcon(&picture);
  });
  const vcl::HWND first = form->Handle();
  ASSERT_NE(vcl::WindowIcon(first), nullptr);
  // A new border style makes the window anew.
  component_->SetBorderStyle(vcl::bsDialog);
  ASSERT_NE(form->Handle(), first);
  const std::shared_ptr<const vcl::TBitmap> icon = vcl::WindowIcon(form->Handle());
  ASSERT_NE(icon, nullptr);
  // The 8 x 8 picture set before loading is still the icon of the new window.
  EXPECT_EQ(icon->Width(), 8);
  delete form;
}

TEST_F(FormComponentTest, TheFillPaintsTheBackground) {
  TForm* form = MakeForm(Rect(100, 100, 300, 200), [](TZKTForm& c) {
    vcl::TBitmap red(2, 2);
    red.Fill(vcl::RGBToPixel(vcl::clRed));
    c.FillObject()->SetBitmap(&red);
    c.FillObject()->SetStyle(sfBitmap);
  });
  vcl::TBitmap picture(form->ClientWidth(), form->ClientHeight());
  // The message carries the canvas to paint into in its WPARAM.
  session_.Windows().SendMessage(form->Handle(), vcl::WM_ERASEBKGND,
                                 reinterpret_cast<vcl::WPARAM>(picture.Canvas()));
  EXPECT_EQ(picture.Canvas()->Pixel(10, 10), vcl::clRed);
  component_->FillObject()->SetStyle(sfNone);
  // Blue is set first, so red left over from the earlier erase cannot pass the check.
  picture.Canvas()->SetPixel(10, 10, vcl::clBlue);
  session_.Windows().SendMessage(form->Handle(), vcl::WM_ERASEBKGND,
                                 reinterpret_cast<vcl::WPARAM>(picture.Canvas()));
  EXPECT_NE(picture.Canvas()->Pixel(10, 10), vcl::clRed);
  delete form;
}

TEST_F(FormComponentTest, SaveStateReopensTheFormWhereItWasAndSkipsDamagedStates) {
  const auto keep = [](TZKTForm& c) { c.SetSaveState(true); };
  TForm* form = MakeForm(Rect(100, 100, 400, 300), keep);
  // SetBounds takes left, top, width and height. Free stores them with a trailing 0 for not
  // maximised.
  form->SetBounds(150, 120, 320, 240);
  Pump();
  Free(form);
  EXPECT_EQ(ini_.ReadString(u"Forms", u"Sample", u""), u"150,120,320,240,0");
  form = MakeForm(Rect(100, 100, 400, 300), keep);
  EXPECT_EQ(form->BoundsRect(), vcl::Bounds(150, 120, 320, 240));
  // A maximised form keeps its normal place and comes back maximised.
  form->SetWindowState(vcl::wsMaximized);
  Pump();
  Free(form);
  // While maximised, the stored place keeps the normal bounds and the last field becomes 1.
  EXPECT_EQ(ini_.ReadString(u"Forms", u"Sample", u""), u"150,120,320,240,1");
  form = MakeForm(Rect(100, 100, 400, 300), keep);
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);
  form->SetWindowState(vcl::wsNormal);
  EXPECT_EQ(form->BoundsRect(), vcl::Bounds(150, 120, 320, 240));
  Free(form);

  // Too few fields, non-numbers, zero width, an unknown last field and places far off the screen
  // are each rejected.
  const char16_t* damaged[] = {u"",
                               u"1,2,3",
                               u"a,b,c,d,0",
                               u"10,10,0,200,0",
                               u"10,10,300,200,7",
                               u"90000,10,300,200,0",
                               u"-5000,-5000,300,200,0"};
  for (const char16_t* text : damaged) {
    SCOPED_TRACE(vcl::StringToUtf8(text));
    ini_.WriteString(u"Forms", u"Sample", text);
    form = MakeForm(Rect(100, 100, 400, 300), keep);
    // A rejected state leaves the bounds MakeForm gave, and ApplyStateText returns false for the
    // same text.
    EXPECT_EQ(form->BoundsRect(), Rect(100, 100, 400, 300));
    EXPECT_FALSE(component_->ApplyStateText(text));
    Free(form);
  }
}

}  // namespace
}  // namespace zkt
