#pragma once
// The start window: a borderless picture in the middle of the screen that stays on top while
// the program loads. A click hides it early, or closes it when it shows as the about box. Its
// single-instance component ends a second copy of the program, once it has brought the first
// forward and handed over its command line.

#include "platform/ui/form.h"

namespace zkt {
class TZKTOneInstance;
}

class Tfrmsplash : public vcl::TForm {
  VCL_DECLARE_CLASS(Tfrmsplash)

  explicit Tfrmsplash(vcl::TComponent* owner);

  static constexpr int kClientWidth = 456;
  static constexpr int kClientHeight = 246;

  // Runs the single-instance check once the form is complete.
  void AfterConstruction() override;
  zkt::TZKTOneInstance* OneInstance() const { return one_instance_; }

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

 private:
  zkt::TZKTOneInstance* one_instance_ = nullptr;
};
