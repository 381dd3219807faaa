#pragma once
// Forms with a frame, shown on the headless display, and the frame's hit test asked the way
// the input router asks it.

#include "platform/ui/frame/window_frame.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace vcl::testing {

struct HitCase {
  const char* Where;
  TPoint Window;  // window coordinates
  LRESULT Hit;
};

class FrameTest : public UiTest {
 protected:
  FrameTest() {
    // The first form is the main form; closing it would end the application.
    Application->CreateForm(mainForm_);
  }

  TForm* ShowFramedForm(TFormBorderStyle style, const TRect& bounds,
                        TBorderIcons icons = {biSystemMenu, biMinimize, biMaximize}) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetBorderStyle(style);
    form->SetBorderIcons(icons);
    form->SetBoundsRect(bounds);
    form->SetCaption(u"Frame");
    form->Show();
    Pump();
    return form;
  }

  LRESULT HitAt(TPoint screen) {
    LRESULT hit = HTNOWHERE;
    session_.Windows().WindowFromPoint(screen, &hit);
    return hit;
  }

  void ExpectHits(TForm* form, const std::vector<HitCase>& cases) {
    for (const HitCase& c : cases)
      EXPECT_EQ(HitAt({form->Left() + c.Window.X, form->Top() + c.Window.Y}), c.Hit) << c.Where;
  }

  // Presses the left button at from, moves to to and releases there.
  void Drag(TPoint from, TPoint to) {
    Input().MouseMove(from.X, from.Y);
    Input().MouseDown();
    Input().MouseMove((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Input().MouseMove(to.X, to.Y);
    Input().MouseUp();
    Pump();
    clock_.Advance(1000);  // the next press is no double click
  }

  TForm* mainForm_ = nullptr;
};

}  // namespace vcl::testing
