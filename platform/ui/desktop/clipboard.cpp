/*
 * Each accessor asks the current window system's backend first. It falls back to a field of this
 * object when there is no window system, or when the backend has no answer: an empty optional when
 * reading, false when writing. The clipboard and the primary selection keep separate fields.
 */
#include "platform/ui/desktop/clipboard.h"

#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TClipboard, TPersistent)

String TClipboard::AsText() const {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (std::optional<String> text = system->Backend().ClipboardText()) return *text;
  return local_;
}

void TClipboard::SetAsText(const String& text) {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (system->Backend().SetClipboardText(text)) return;
  local_ = text;
}

String TClipboard::PrimaryText() const {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (std::optional<String> text = system->Backend().PrimaryText()) return *text;
  return local_primary_;
}

void TClipboard::SetPrimaryText(const String& text) {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (system->Backend().SetPrimaryText(text)) return;
  local_primary_ = text;
}

bool TClipboard::OwnsPrimary() const {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (std::optional<bool> owned = system->Backend().OwnsPrimary()) return *owned;
  // Without a backend answer, owning the primary selection means holding a nonempty text of its
  // own, so setting an empty text gives it up.
  return !local_primary_.empty();
}

TClipboard* Clipboard() {
  // A function-local static made on the first call.
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace vcl
