#pragma once
// The start window: a borderless picture in the middle of the screen that stays on top while
// the program loads. A click hides it early.

#include "platform/ui/form.h"

class Tfrmsplash : public vcl::TForm {
  VCL_DECLARE_CLASS(Tfrmsplash)

  explicit Tfrmsplash(vcl::TComponent* owner);

  static constexpr int kClientWidth = 456;
  static constexpr int kClientHeight = 246;

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
};
