/*
 * Opens one X display session, refusing a second, and gives the screen the display's depth.
 */
#include "platform/backend/x11/x11_session.h"

namespace vcl {

namespace {
const char* RequireNoOpenSession(const char* displayName) {
  if (TWindowSystem::CurrentOrNull() || Application || Screen)
    throw EInvalidOperation(u"A display session is already open");
  return displayName;
}
}  // namespace

TX11Session::TX11Session(const char* displayName)
    : backend_(RequireNoOpenSession(displayName)), windows_(backend_) {
  screen_.SetBitsPerPixel(backend_.Depth());
}

TX11Session::~TX11Session() = default;

}  // namespace vcl
