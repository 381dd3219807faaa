/*
 * Opens the headless display stack in member order, but only when no other window system,
 * Application or Screen is open.
 */
#include "platform/backend/headless/headless_session.h"

#include "platform/base/exceptions.h"

namespace vcl {

namespace {
TWindowSystem* RequireNoOpenSession() {
  if (TWindowSystem::CurrentOrNull() || Application || Screen)
    throw EInvalidOperation(u"A display session is already open");
  return nullptr;
}
}  // namespace

THeadlessSession::THeadlessSession(TSize screenSize)
    : backend_((RequireNoOpenSession(), screenSize)), windows_(backend_), input_(windows_) {}

THeadlessSession::~THeadlessSession() = default;

}  // namespace vcl
