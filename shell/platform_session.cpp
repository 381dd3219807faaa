/*
 * Picks the display and keeps it alive, together with a form loader that reads the stored forms of
 * each component's class. The loader is installed by the first initializer and restored in the
 * destructor once both display objects are freed. Parsed keeps each parsed form keyed by the
 * address of its bytes, along with a copy of those bytes.
 */
#include "shell/platform_session.h"

#include <algorithm>
#include <utility>

#include "platform/base/form_streaming.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"

namespace panoshow {

DisplayKind ChooseDisplay(bool headlessRequested, const char* displayVariable) {
  // A null or empty DISPLAY value always means headless: (false, ":0") gives X11, and (true, ":0")
  // gives Headless.
  const bool displayNamed = displayVariable && *displayVariable;
  return displayNamed && !headlessRequested ? DisplayKind::X11 : DisplayKind::Headless;
}

// The loader that was installed before is kept, to be put back later. The new lambda captures
// this, so forms can be read only while this session lasts.
PlatformSession::PlatformSession(DisplayKind kind)
    : previous_loader_(vcl::SetFormResourceLoader(
          [this](vcl::TComponent& root) { return ReadStoredForms(root); })) {
  if (kind == DisplayKind::X11)
    x11_ = std::make_unique<vcl::TX11Session>();
  else
    headless_ = std::make_unique<vcl::THeadlessSession>();
}

PlatformSession::~PlatformSession() {
  // The forms went with the display; the loader goes back to what it was.
  headless_.reset();
  x11_.reset();
  // The old loader goes back only after both displays, and the forms they held, are gone.
  vcl::SetFormResourceLoader(std::move(previous_loader_));
}

bool PlatformSession::ReadStoredForms(vcl::TComponent& root) {
  // Each stored form is read into the same root in the order FormResourcesOfClass returns them.
  // Returning false when none is stored tells the caller the class has no form file.
  const std::vector<std::span<const uint8_t>> forms = vcl::FormResourcesOfClass(root.ClassInfo());
  for (const std::span<const uint8_t> bytes : forms)
    vcl::TReader(Parsed(bytes)).ReadRootComponent(&root);
  return !forms.empty();
}

const vcl::TFormObject& PlatformSession::Parsed(std::span<const uint8_t> bytes) {
  const auto known = parsed_forms_.find(bytes.data());
  // The address alone is not enough: the bytes are compared too, so a different form at a reused
  // address is parsed again and replaces the entry.
  if (known != parsed_forms_.end() && std::ranges::equal(known->second.Bytes, bytes))
    return known->second.Form;
  TParsedForm parsed{{bytes.begin(), bytes.end()}, vcl::ReadForm(bytes)};
  return parsed_forms_.insert_or_assign(bytes.data(), std::move(parsed)).first->second.Form;
}

vcl::TApplication& PlatformSession::Application() {
  // The constructor makes exactly one of the two, so when headless_ is empty, x11_ is set.
  return headless_ ? headless_->ApplicationObject() : x11_->ApplicationObject();
}

}  // namespace panoshow
