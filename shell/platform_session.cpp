#include "shell/platform_session.h"

#include <utility>

#include "platform/base/form_streaming.h"

namespace panoshow {

DisplayKind ChooseDisplay(bool headlessRequested, const char* displayVariable) {
  const bool displayNamed = displayVariable && *displayVariable;
  return displayNamed && !headlessRequested ? DisplayKind::X11 : DisplayKind::Headless;
}

PlatformSession::PlatformSession(DisplayKind kind)
    : previous_loader_(vcl::SetFormResourceLoader(
          [](vcl::TComponent& root) { return vcl::ReadFormResourceOfClass(root); })) {
  if (kind == DisplayKind::X11)
    x11_ = std::make_unique<vcl::TX11Session>();
  else
    headless_ = std::make_unique<vcl::THeadlessSession>();
}

PlatformSession::~PlatformSession() {
  // The forms went with the display; the loader goes back to what it was.
  headless_.reset();
  x11_.reset();
  vcl::SetFormResourceLoader(std::move(previous_loader_));
}

vcl::TApplication& PlatformSession::Application() {
  return headless_ ? headless_->ApplicationObject() : x11_->ApplicationObject();
}

}  // namespace panoshow
