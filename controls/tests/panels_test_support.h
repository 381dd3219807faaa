#pragma once
// What the panel, fill and picture tests share: a 2 x 2 chequered picture in a platform image
// list, a legend of plain colours, and a form to put the controls on.

#include <memory>

#include "controls/tests/controls_test_support.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {

using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// R red, G lime, B blue, W white, y yellow, k black, c aqua, m fuchsia, f button face.
inline Legend PlainLegend() {
  return {{'R', vcl::clRed},   {'G', vcl::clLime},    {'B', vcl::clBlue},
          {'W', vcl::clWhite}, {'y', vcl::clYellow},  {'k', vcl::clBlack},
          {'c', vcl::clAqua},  {'m', vcl::clFuchsia}, {'f', vcl::ColorToRGB(vcl::clBtnFace)}};
}

// One 2 x 2 picture: red, lime / blue, white.
inline std::unique_ptr<vcl::TCustomImageList> CheckerList() {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(2, 2);
  vcl::TBitmap picture(2, 2);
  picture.Canvas()->SetPixel(0, 0, vcl::clRed);
  picture.Canvas()->SetPixel(1, 0, vcl::clLime);
  picture.Canvas()->SetPixel(0, 1, vcl::clBlue);
  picture.Canvas()->SetPixel(1, 1, vcl::clWhite);
  list->Add(&picture, nullptr);
  return list;
}

class PanelsTest : public ControlsTest {
 protected:
  // A black form 30 x 20 at the screen's (100, 100).
  vcl::TForm* BlackForm() {
    vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 30, 20));
    form->SetColor(vcl::clBlack);
    return form;
  }
  // A control of class T on parent at bounds.
  template <typename T>
  T* Add(vcl::TWinControl* parent, const vcl::TRect& bounds) {
    auto* control = new T(parent);
    control->SetParent(parent);
    control->SetBoundsRect(bounds);
    return control;
  }
  vcl::TColor At(const vcl::TBitmap& shot, int x, int y) {
    return vcl::PixelToRGB(shot.ScanLine(y)[x]);
  }
};

}  // namespace zkt::testing
