#include "shell/platform_session.h"

namespace panoshow {

DisplayKind ChooseDisplay(bool headlessRequested, const char* displayVariable) {
  const bool displayNamed = displayVariable && *displayVariable;
  return displayNamed && !headlessRequested ? DisplayKind::X11 : DisplayKind::Headless;
}

PlatformSession::PlatformSession(DisplayKind kind) {
  if (kind == DisplayKind::X11)
    x11_ = std::make_unique<vcl::TX11Session>();
  else
    headless_ = std::make_unique<vcl::THeadlessSession>();
}

vcl::TApplication& PlatformSession::Application() {
  return headless_ ? headless_->ApplicationObject() : x11_->ApplicationObject();
}

}  // namespace panoshow
