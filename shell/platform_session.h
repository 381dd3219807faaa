#pragma once
// The display Panoshow runs on: the X display named by DISPLAY, or the virtual screen when
// there is none or the user asks for it; and the pack's application services, which outlive
// the display's application and so every form and data module. A stored form is parsed once a
// session: a page shown again is read from what was parsed the first time.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/base/form_data.h"
#include "platform/ui/form_loader.h"

namespace panoshow {

enum class DisplayKind { Headless, X11 };

// X11 when a display is named (displayVariable non-empty) and headless was not asked for.
DisplayKind ChooseDisplay(bool headlessRequested, const char* displayVariable);

class PlatformSession {
 public:
  // Opens the display; raises vcl::EX11Error when the X display cannot be used. While the
  // session lasts, forms and data modules read the form files stored for their classes.
  explicit PlatformSession(DisplayKind kind);
  ~PlatformSession();
  PlatformSession(const PlatformSession&) = delete;
  PlatformSession& operator=(const PlatformSession&) = delete;

  // The virtual screen; nullptr on X11.
  vcl::THeadlessSession* Headless() { return headless_.get(); }
  vcl::TApplication& Application();

 private:
  struct TParsedForm {
    std::vector<uint8_t> Bytes;
    vcl::TFormObject Form;
  };
  // Reads the forms stored for root's class and the classes it derives from, base first.
  bool ReadStoredForms(vcl::TComponent& root);
  // The form stored in bytes, parsed again only when the bytes at that place changed.
  const vcl::TFormObject& Parsed(std::span<const uint8_t> bytes);

  // Made first, so it goes last.
  zkt::TZKTApplicationScope pack_services_;
  std::map<const uint8_t*, TParsedForm> parsed_forms_;
  vcl::TFormResourceLoader previous_loader_;
  std::unique_ptr<vcl::THeadlessSession> headless_;
  std::unique_ptr<vcl::TX11Session> x11_;
};

}  // namespace panoshow
