// Reads arbitrary bytes as a text form holding scroll bars and track bars with any values, then
// lays them out, paints them and drags each one's thumb, pages its track and steps it by keys:
// a bad form is an EReadError, and no value may crash, hang or leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace {

// Built once per process through the static in LLVMFuzzerTestOneInput and shared by every input.
// It holds the headless session, the pack's application scope and a borderless, shown 640 by 480
// form that each input's control is placed on.
struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() {
    // Registers the three classes so the reader can create them by name from the form text.
    vcl::RegisterClasses({&zkt::TZKTScrollBar::StaticClassInfo(),
                          &zkt::TZKTTrackBar::StaticClassInfo(),
                          &zkt::TZKTSimplePanel::StaticClassInfo()});
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 640, 480);
    form->Show();
  }
  void Pump() { vcl::Application->ProcessMessages(); }
  // Presses at from, moves to to in four equal steps and releases, pumping messages after each
  // step so the control handles every move. For example, x from 10 to 50 moves through 20, 30, 40
  // and 50. Equal points give a press and release in place.
  void Drag(vcl::TControl& control, vcl::TPoint from, vcl::TPoint to) {
    vcl::THeadlessInput& input = session.Input();
    const vcl::TPoint a = control.ClientToScreen(from);
    const vcl::TPoint b = control.ClientToScreen(to);
    input.MouseMove(a.X, a.Y);
    input.MouseDown();
    Pump();
    for (int step = 1; step <= 4; ++step) {
      input.MouseMove(a.X + (b.X - a.X) * step / 4, a.Y + (b.Y - a.Y) * step / 4);
      Pump();
    }
    input.MouseUp();
    Pump();
  }
};

// Only scroll bars and track bars are exercised; any other control returns before the keys.
void Exercise(Fixture& fixture, vcl::TControl& control) {
  if (auto* bar = dynamic_cast<zkt::TZKTScrollBar*>(&control)) {
    const vcl::TRect thumb = bar->Thumb()->BoundsRect();
    const vcl::TPoint centre{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
    fixture.Drag(*bar, centre, {centre.X + 37, centre.Y + 37});
    // A press with no movement near the bottom-right corner, on the track beside the thumb.
    fixture.Drag(*bar, {bar->Width() - 3, bar->Height() - 3},
                 {bar->Width() - 3, bar->Height() - 3});
  } else if (auto* track = dynamic_cast<zkt::TZKTTrackBar*>(&control)) {
    // Called first so ThumbRect matches the control's current, clamped size.
    track->ComputeGeometry();
    const vcl::TRect thumb = track->ThumbRect();
    const vcl::TPoint centre{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
    fixture.Drag(*track, centre, {centre.X + 53, centre.Y - 29});
    fixture.Drag(*track, {track->Width() - 2, 2}, {track->Width() - 2, 2});
  } else {
    return;
  }
  auto* windowed = dynamic_cast<vcl::TWinControl*>(&control);
  // Keys go only to a windowed control that can take focus.
  if (windowed != nullptr && windowed->CanFocus()) {
    windowed->SetFocus();
    for (uint16_t key : {vcl::VK_NEXT, vcl::VK_UP, vcl::VK_END, vcl::VK_LEFT, vcl::VK_HOME})
      fixture.session.Input().Key(key);
    fixture.Pump();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  std::unique_ptr<vcl::TComponent> root;
  try {
    // Only an EReadError ends the input quietly; any other exception from reading propagates.
    const vcl::TFormObject form = vcl::ReadForm(std::span<const uint8_t>(data, size));
    root.reset(vcl::TReader(form).ReadNewRootComponent(nullptr));
  } catch (const vcl::EReadError&) {
    return 0;
  }
  auto* control = dynamic_cast<vcl::TControl*>(root.get());
  // A root that is not a control is freed when root goes out of scope.
  if (control == nullptr) return 0;
  // Keep what the form asks for on the screen, whatever size it gives.
  control->SetParent(fixture.form);
  control->SetBounds(0, 0, std::clamp(control->Width(), 0, 600),
                     std::clamp(control->Height(), 0, 440));
  fixture.Pump();
  // Paints once before any input and once more after all of it, at the end.
  fixture.session.Backend().CaptureWindow(fixture.form->Handle());
  Exercise(fixture, *control);
  // Only the root's direct children are exercised. Each is first clamped to a left of -50 to 550
  // and a top of -50 to 400, with the same size limits as the root.
  if (auto* parent = dynamic_cast<vcl::TWinControl*>(control))
    for (int i = 0; i < parent->ControlCount(); ++i) {
      vcl::TControl* child = parent->Controls(i);
      child->SetBounds(std::clamp(child->Left(), -50, 550), std::clamp(child->Top(), -50, 400),
                       std::clamp(child->Width(), 0, 600), std::clamp(child->Height(), 0, 440));
      fixture.Pump();
      Exercise(fixture, *child);
    }
  fixture.session.Backend().CaptureWindow(fixture.form->Handle());
  // The root is freed before the last pump, so messages from its destruction are handled before
  // the next input.
  root.reset();
  fixture.Pump();
  return 0;
}
