// The form shadow's companion window: right behind its form, following moves and the form's
// outline, hidden while the form is minimised, maximised or hidden, letting clicks through, and
// its band drawn in rings, opaque or as alpha the desktop shows through.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/zkt_form_shadow.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/translucent_windows.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::Application;
using vcl::TRect;
using vcl::TRegion;

// Three rings a pixel wide over a 10 x 8 shadow, the outermost lightest.
const std::vector<std::string> kRings = {
    "aaaaaaaaaa",  //
    "abbbbbbbba",  //
    "abccccccba",  //
    "abccccccba",  //
    "abccccccba",  //
    "abccccccba",  //
    "abbbbbbbba",  //
    "aaaaaaaaaa",  //
};

// Black over the desktop colour at `percent`.
vcl::TPixel Shade(int percent) {
  const vcl::TColor desktop = vcl::ColorToRGB(vcl::clBackground);
  const auto mix = [&](int c) { return c * (100 - percent) / 100; };
  return vcl::RGBToPixel(vcl::RGB(mix(vcl::GetRValue(desktop)), mix(vcl::GetGValue(desktop)),
                                  mix(vcl::GetBValue(desktop))));
}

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

  // The shadow painted into a picture of its size, each pixel a letter of `letters`, '?' for
  // any other value.
  std::vector<std::string> Painted(const std::vector<std::pair<vcl::TPixel, char>>& letters) {
    const TRect bounds = shadow_->ShadowBounds();
    vcl::TBitmap picture(bounds.Width(), bounds.Height());
    picture.Fill(0);
    session_.Windows().SendMessage(shadow_->ShadowWindow(), vcl::WM_PAINT,
                                   reinterpret_cast<vcl::WPARAM>(picture.Canvas()));
    std::vector<std::string> grid;
    for (int y = 0; y < picture.Height(); ++y) {
      std::string row;
      for (int x = 0; x < picture.Width(); ++x) {
        char letter = '?';
        for (const auto& [pixel, c] : letters)
          if (picture.ScanLine(y)[x] == pixel) letter = c;
        row += letter;
      }
      grid.push_back(row);
    }
    return grid;
  }
  // The shadow window's shape, '#' inside.
  std::vector<std::string> ShadowShape() {
    const vcl::TWindow* window = session_.Windows().Find(shadow_->ShadowWindow());
    std::vector<std::string> grid;
    if (window == nullptr || !window->Shape()) return grid;
    for (int y = 0; y < window->Bounds().Height(); ++y) {
      std::string row;
      for (int x = 0; x < window->Bounds().Width(); ++x)
        row += window->Shape()->PtInRegion(x, y) ? '#' : '.';
      grid.push_back(row);
    }
    return grid;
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
  // Black over the desktop colour at 30, 60 and 90 percent.
  EXPECT_EQ(Painted({{Shade(30), 'a'}, {Shade(60), 'b'}, {Shade(90), 'c'}}), kRings);
}

TEST_F(FormShadowTest, WhereTheDisplayShowsAlphaTheRingsAreAlphaWithPremultipliedColour) {
  form_->SetBounds(100, 100, 4, 2);
  shadow_->SetOffset(0);
  shadow_->SetShadowSize(3);
  shadow_->SetSoftness(2);
  shadow_->SetOpacity(60);
  shadow_->SetColor(vcl::RGB(200, 100, 0));
  Pump();
  const vcl::HWND window = shadow_->ShadowWindow();
  EXPECT_TRUE(session_.Windows().Find(window)->ExStyle() & vcl::WS_EX_LAYERED);
  struct Restore {
    vcl::TTranslucencyQuery previous;
    ~Restore() { vcl::SetTranslucencyQuery(std::move(previous)); }
  } restore{vcl::SetTranslucencyQuery([window](vcl::HWND w) { return w == window; })};
  // Alpha 51, 102 and 153 (20, 40 and 60 percent); each channel times alpha / 255.
  EXPECT_EQ(Painted({{vcl::MakePixel(40, 20, 0, 51), 'a'},
                     {vcl::MakePixel(80, 40, 0, 102), 'b'},
                     {vcl::MakePixel(120, 60, 0, 153), 'c'}}),
            kRings);
}

TEST_F(FormShadowTest, AShapedFormsShadowFollowsItsOutline) {
  form_->SetBounds(100, 100, 6, 4);
  shadow_->SetOffset(2);
  shadow_->SetShadowSize(1);
  shadow_->SetSoftness(1);
  shadow_->SetOpacity(100);
  // An L: a bar along the top, a square below its left end.
  form_->SetWindowRegion(
      TRegion::Combine(TRegion(TRect{0, 0, 6, 2}), TRegion(TRect{0, 2, 4, 4}), vcl::RGN_OR));
  Pump();
  ASSERT_EQ(shadow_->ShadowBounds(), vcl::Bounds(101, 101, 8, 6));
  // The L moved two pixels and grown by one; the form, one pixel up and left, covers the rest.
  EXPECT_EQ(ShadowShape(), (std::vector<std::string>{
                               ".....###",  //
                               "...#####",  //
                               "...#####",  //
                               "########",  //
                               "######..",  //
                               "######..",  //
                           }));
  // The grown L at half the opacity, then less a pixel on every side at all of it.
  EXPECT_EQ(Painted({{Shade(50), 'a'}, {Shade(100), 'b'}, {0, '.'}}),
            (std::vector<std::string>{
                "aaaaaaaa",  //
                "abbbbbba",  //
                "abbbbbba",  //
                "abbbbaaa",  //
                "abbbba..",  //
                "aaaaaa..",  //
            }));

  // Without its shape the form casts a rectangle again.
  form_->SetWindowRegion(std::nullopt);
  Pump();
  EXPECT_EQ(ShadowShape(), (std::vector<std::string>{
                               ".....###",  //
                               ".....###",  //
                               ".....###",  //
                               "########",  //
                               "########",  //
                               "########",  //
                           }));
}

}  // namespace
}  // namespace zkt
