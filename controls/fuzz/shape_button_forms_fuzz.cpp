// Reads arbitrary bytes as a text form holding shapes, shape buttons, repeated shapes, button
// panels, 3D-effect and multimedia buttons and face controllers with any values and binary
// properties, then paints them and presses them in a few places: a bad form is an
// EReadError, and no value may crash, hang or leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "controls/fuzz/control_form_fuzz_input.h"
#include "controls/zkt_3d_effect_button.h"
#include "controls/zkt_button_panel.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_shape_button.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "core/zkt_image_list.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() {
    vcl::RegisterClasses(
        {&zkt::TZKTShapeControl::StaticClassInfo(), &zkt::TZKTShapeButton::StaticClassInfo(),
         &zkt::TZKTRepeatedShape::StaticClassInfo(), &zkt::TZKTButtonPanel::StaticClassInfo(),
         &zkt::TZKT3DEffectButton::StaticClassInfo(), &zkt::TZKTMMButton::StaticClassInfo(),
         &zkt::TZKTMMButtonFaceController::StaticClassInfo(),
         &zkt::TZKTImageList::StaticClassInfo(), &zkt::TZKTSimplePanel::StaticClassInfo()});
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 640, 480);
    form->Show();
  }
  void Pump() { vcl::Application->ProcessMessages(); }
  void Click(vcl::TControl& control, int x, int y) {
    vcl::THeadlessInput& input = session.Input();
    const vcl::TPoint p = control.ClientToScreen({x, y});
    input.MouseMove(p.X, p.Y);
    input.MouseDown();
    Pump();
    input.MouseUp();
    Pump();
  }
};

void Exercise(Fixture& fixture, vcl::TControl& control) {
  control.SetBounds(std::clamp(control.Left(), -50, 550), std::clamp(control.Top(), -50, 400),
                    std::clamp(control.Width(), 0, 600), std::clamp(control.Height(), 0, 440));
  fixture.Pump();
  const int w = control.Width(), h = control.Height();
  for (const vcl::TPoint p : {vcl::TPoint{1, 1}, {w / 2, h / 2}, {w - 2, h - 2}})
    fixture.Click(control, p.X, p.Y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  zkt::fuzz::HostAndExerciseControlForm(data, size, fixture, Exercise);
  return 0;
}
