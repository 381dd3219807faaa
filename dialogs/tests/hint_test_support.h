#pragma once
// What the hint tests share: a 1600 by 1200 headless display on a virtual clock with the pack's
// application object, and hints that lay out in the box test font.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/zkt_application.h"
#include "dialogs/zkt_hints.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt::testing {

inline constexpr char16_t kBoxFont[] = u"ZKT Box Test";

class HintTest : public ::testing::Test {
 protected:
  HintTest() {
    session_.Backend().OnWait = [this](int ms) {
      if (OnWait) {
        OnWait(ms);
      } else if (++waits_ > 10000) {
        throw vcl::EInvalidOperation(u"The loop waits for input that never comes");
      }
    };
  }

  vcl::VirtualClock clock_;
  vcl::ScopedClock scopedClock_{clock_};
  vcl::THeadlessSession session_{{1600, 1200}};
  TZKTApplicationScope application_;
  int waits_ = 0;
  // Runs whenever a loop waits; the tests advance the clock here.
  std::function<void(int ms)> OnWait;

  vcl::THeadlessInput& Input() { return session_.Input(); }
  void Pump() { vcl::Application->ProcessMessages(); }
  vcl::TForm* ShowForm(const vcl::TRect& r) {
    vcl::TForm* form = nullptr;
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBoundsRect(r);
    form->Show();
    Pump();
    return form;
  }
  std::unique_ptr<vcl::TBitmap> Capture(vcl::TWinControl& control) {
    Pump();
    return session_.Backend().CaptureWindow(control.Handle());
  }
  // The shape the window system gives the window, if any.
  static bool IsShaped(vcl::TWinControl& control) {
    return vcl::TWindowSystem::Current().Find(control.Handle())->Shape().has_value();
  }
};

// Text in the box test font: every character 5 by 10 pixels.
inline void UseBoxFont(TZKTCustomHint& hint) {
  hint.SetUseScreenHintFont(false);
  hint.Font()->SetName(kBoxFont);
  hint.Font()->SetHeight(10);
}

}  // namespace zkt::testing
