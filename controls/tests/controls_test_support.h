#pragma once
// What the control tests share: a headless display with the pack's application object, a
// background component that stands in for the form's background, and panels that count how
// often their window is created.

#include <memory>

#include "controls/tests/bitmap_background.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt::testing {

class ControlsTest : public vcl::testing::UiTest {
 protected:
  TZKTApplicationScope application_;

  // The window's pixels as shown.
  std::unique_ptr<vcl::TBitmap> Capture(vcl::TWinControl& control) {
    Pump();
    return session_.Backend().CaptureWindow(control.Handle());
  }
};

// A background component of a form: a picture whose pixel (x, y) has the colour
// RGB(x, y, 200), so any offset shows.
class TTestBackground : public TBitmapBackground {
 public:
  TTestBackground(vcl::TComponent* form, int width, int height)
      : TBitmapBackground(form, width, height, Expected) {}
  static vcl::TColor Expected(int x, int y) { return vcl::RGB(x % 256, y % 256, 200); }
};

// A simple panel that counts the windows made for it.
class TCountingPanel : public TZKTSimplePanel {
 public:
  TCountingPanel(vcl::TComponent* owner, vcl::TWinControl* parent, const vcl::TRect& bounds)
      : TZKTSimplePanel(owner) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  int Creates = 0;

 protected:
  void CreateWnd() override {
    ++Creates;
    TZKTSimplePanel::CreateWnd();
  }
};

}  // namespace zkt::testing
