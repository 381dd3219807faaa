// Reads arbitrary bytes as a text form holding caption panels, caption panel groups and header
// panels with strip buttons, with any values, then clicks the bars and buttons and runs the
// folds on a virtual clock: a bad form is an EReadError, and no value may crash, hang or leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "controls/fuzz/control_form_fuzz_input.h"
#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_header_panel_button.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

struct Fixture {
  vcl::VirtualClock clock;
  vcl::ScopedClock scoped_clock{clock};
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() {
    vcl::RegisterClasses(
        {&zkt::TZKTCaptionPanel::StaticClassInfo(), &zkt::TZKTCaptionPanelGroup::StaticClassInfo(),
         &zkt::TZKTHeaderPanel::StaticClassInfo(), &zkt::TZKTHeaderPanelButton::StaticClassInfo(),
         &zkt::TZKTSimpleLabel::StaticClassInfo(), &zkt::TZKTSimplePanel::StaticClassInfo()});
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
    // A few steps of any fold, and no double click with the next one.
    for (int i = 0; i < 4; ++i) {
      clock.Advance(250);
      Pump();
    }
  }
};

// Clicks near the top, where bars and strips are, and in the middle.
void Exercise(Fixture& fixture, vcl::TControl& control) {
  control.SetBounds(std::clamp(control.Left(), -50, 550), std::clamp(control.Top(), -50, 400),
                    std::clamp(control.Width(), 0, 600), std::clamp(control.Height(), 0, 440));
  fixture.Pump();
  const vcl::TLiveness::TWatch alive = control.Watch();
  const int w = control.Width(), h = control.Height();
  for (const vcl::TPoint p : {vcl::TPoint{w / 2, 8}, {w - 12, 8}, {10, 8}, {w / 2, h / 2}}) {
    if (!alive) return;
    fixture.Click(control, p.X, p.Y);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  zkt::fuzz::HostAndExerciseControlForm(data, size, fixture, Exercise);
  return 0;
}
