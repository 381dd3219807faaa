/*
 * Turns scripted pointer, wheel and key actions into input events queued on the window system,
 * each stamped with the current pointer position. On the headless display the pointer belongs to
 * the backend: moves go through it and positions are read back from it. Any other backend leaves
 * the injector's own last move as the position. Click, Key, Type and CommitText are built from the
 * single posts in the order a real device would send them.
 */
#include "platform/backend/headless/headless_input.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

THeadlessBackend* HeadlessOf(TWindowSystem& system) {
  // Null for any other backend, in which case the injector keeps its own position.
  return dynamic_cast<THeadlessBackend*>(&system.Backend());
}

}  // namespace

TPoint THeadlessInput::Position() const {
  if (const THeadlessBackend* backend = HeadlessOf(system_)) return backend->Pointer();
  return position_;
}

void THeadlessInput::Post(TInputEvent event) {
  event.ScreenPos = Position();
  system_.PostInput(event);
}

void THeadlessInput::MouseMove(int x, int y) {
  position_ = {x, y};
  // MovePointer's answer is not kept: Post reads the backend's pointer afterwards, so the event
  // carries where the pointer went, which may differ from (x, y).
  if (THeadlessBackend* backend = HeadlessOf(system_)) backend->MovePointer(position_);
  Post({.Kind = TInputKind::MouseMove});
}

void THeadlessInput::MouseDown(TPointerButton button) {
  Post({.Kind = TInputKind::MouseDown, .Button = button});
}

void THeadlessInput::MouseUp(TPointerButton button) {
  Post({.Kind = TInputKind::MouseUp, .Button = button});
}

void THeadlessInput::Click(int x, int y, TPointerButton button) {
  MouseMove(x, y);
  MouseDown(button);
  MouseUp(button);
}

void THeadlessInput::Wheel(int notches) {
  Post({.Kind = TInputKind::Wheel, .WheelDelta = notches * WHEEL_DELTA});
}

void THeadlessInput::KeyDown(uint16_t virtualKey) {
  Post({.Kind = TInputKind::KeyDown, .VirtualKey = virtualKey});
}

void THeadlessInput::KeyUp(uint16_t virtualKey) {
  Post({.Kind = TInputKind::KeyUp, .VirtualKey = virtualKey});
}

void THeadlessInput::Key(uint16_t virtualKey) {
  KeyDown(virtualKey);
  KeyUp(virtualKey);
}

void THeadlessInput::Char(char16_t character) {
  Post({.Kind = TInputKind::Char, .Character = character});
}

void THeadlessInput::CommitText(StringView text) {
  // Empty text posts nothing.
  for (char16_t unit : text) Char(unit);
}

void THeadlessInput::Type(uint16_t virtualKey, char16_t character) {
  KeyDown(virtualKey);
  Char(character);
  KeyUp(virtualKey);
}

}  // namespace vcl
