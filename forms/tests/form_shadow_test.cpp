// The form shadow's companion window: right behind its form, following moves, hidden while the
// form is minimised, maximised or hidden, letting clicks through, and its band drawn in rings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/zkt_form_shadow.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::Application;
using vcl::TRect;

class FormShadowTest : public vcl::testing::UiTest {
 protected:
  FormShadowTest() {
    Application->CreateForm(main_);
    behind_ = ShowForm(vcl::Bounds(0, 0, 600, 500));
    form_ = ShowForm(vcl::Bounds(100, 100, 200, 120));
    shadow_ = new TZKTFormShadow(form_);
    shadow_->HookWindow();
    Pump();
  }
  // The form's rectangle moved by the offset and grown by the size on every side.
  TRect Expected() const {
    const TRect f = form_->BoundsRect();
    const int o = shadow_->Offset(), s = shadow_->ShadowSize();
    return TRect{f.Left + o - s, f.Top + o - s, f.Right + o + s, f.Bottom + o + s};
  }
  // The top-level window right behind the form.
  vcl::HWND BehindTheForm() {
    const auto& tops = session_.Windows().TopLevels();
    for (size_t i = 0; i + 1 < tops.size(); ++i)
      if (tops[i]->Handle() == form_->Handle()) return tops[i + 1]->Handle();
    return 0;
  }

  vcl::TForm* main_ = nullptr;
  vcl::TForm* behind_ = nullptr;
  vcl::TForm* form_ = nullptr;
  TZKTFormShadow* shadow_ = nullptr;
};

TEST_F(FormShadowTest, TheShadowFollowsTheFormRightBehindItAndLetsClicksThrough) {
  ASSERT_NE(shadow_->ShadowWindow(), 0u);
  EXPECT_EQ(shadow_->ShadowBounds(), Expected());
  EXPECT_EQ(BehindTheForm(), shadow_->ShadowWindow());

  form_->SetBounds(180, 150, 220, 140);
  Pump();
  EXPECT_EQ(shadow_->ShadowBounds(), Expected());
  // Raising another window and then the form again takes the shadow along.
  behind_->BringToFront();
  Pump();
  form_->BringToFront();
  Pump();
  EXPECT_EQ(BehindTheForm(), shadow_->ShadowWindow());

  // A point of the band right of the form belongs to the window behind.
  const TRect band = shadow_->ShadowBounds();
  const vcl::TPoint onBand{band.Right - 2, (band.Top + band.Bottom) / 2};
  EXPECT_EQ(session_.Windows().WindowFromPoint(onBand), behind_->Handle());
  int behindDowns = 0;
  behind_->OnMouseDown = [&](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
    ++behindDowns;
  };
  Input().Click(onBand.X, onBand.Y);
  Pump();
  EXPECT_EQ(behindDowns, 1);
}

TEST_F(FormShadowTest, HiddenWhileTheFormIsMinimisedMaximisedHiddenOrTheShadowDisabled) {
  struct Step {
    const char* what;
    std::function<void()> act;
    bool shown;
  } steps[] = {
      {"minimised", [&] { form_->SetWindowState(vcl::wsMinimized); }, false},
      {"restored", [&] { form_->SetWindowState(vcl::wsNormal); }, true},
      {"maximised", [&] { form_->SetWindowState(vcl::wsMaximized); }, false},
      {"normal again", [&] { form_->SetWindowState(vcl::wsNormal); }, true},
      {"hidden", [&] { form_->Hide(); }, false},
      {"shown", [&] { form_->Show(); }, true},
      {"disabled", [&] { shadow_->SetEnabled(false); }, false},
      {"enabled", [&] { shadow_->SetEnabled(true); }, true},
      {"no opacity", [&] { shadow_->SetOpacity(0); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Pump();
    if (step.shown)
      EXPECT_EQ(shadow_->ShadowBounds(), Expected());
    else
      EXPECT_TRUE(shadow_->ShadowBounds().IsEmpty());
  }
  const vcl::HWND window = shadow_->ShadowWindow();
  delete shadow_;
  EXPECT_FALSE(session_.Windows().IsWindow(window));
}

TEST_F(FormShadowTest, TheBandDarkensInRingsFromItsOuterEdge) {
  form_->SetBounds(100, 100, 4, 2);
  shadow_->SetOffset(0);
  shadow_->SetShadowSize(3);
  shadow_->SetSoftness(2);
  shadow_->SetOpacity(90);
  shadow_->SetColor(vcl::clBlack);
  Pump();
  ASSERT_EQ(shadow_->ShadowBounds().Width(), 10);
  vcl::TBitmap picture(10, 8);
  session_.Windows().SendMessage(shadow_->ShadowWindow(), vcl::WM_PAINT,
                                 reinterpret_cast<vcl::WPARAM>(picture.Canvas()));
  // Black over the desktop colour at 30, 60 and 90 percent.
  const vcl::TColor desktop = vcl::ColorToRGB(vcl::clBackground);
  const auto shade = [&](int percent) {
    const auto mix = [&](int c) { return c * (100 - percent) / 100; };
    return vcl::RGB(mix(vcl::GetRValue(desktop)), mix(vcl::GetGValue(desktop)),
                    mix(vcl::GetBValue(desktop)));
  };
  std::vector<std::string> grid;
  for (int y = 0; y < picture.Height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.Width(); ++x) {
      const vcl::TColor c = picture.Canvas()->Pixel(x, y);
      row += c == shade(30) ? 'a' : c == shade(60) ? 'b' : c == shade(90) ? 'c' : '?';
    }
    grid.push_back(row);
  }
  const std::vector<std::string> expected = {
      "aaaaaaaaaa",  //
      "abbbbbbbba",  //
      "abccccccba",  //
      "abccccccba",  //
      "abccccccba",  //
      "abccccccba",  //
      "abbbbbbbba",  //
      "aaaaaaaaaa",  //
  };
  EXPECT_EQ(grid, expected);
}

}  // namespace
}  // namespace zkt
