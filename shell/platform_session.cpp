#include "shell/platform_session.h"

#include <algorithm>
#include <utility>

#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/base/resources.h"

namespace panoshow {

DisplayKind ChooseDisplay(bool headlessRequested, const char* displayVariable) {
  const bool displayNamed = displayVariable && *displayVariable;
  return displayNamed && !headlessRequested ? DisplayKind::X11 : DisplayKind::Headless;
}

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
  vcl::SetFormResourceLoader(std::move(previous_loader_));
}

bool PlatformSession::ReadStoredForms(vcl::TComponent& root) {
  std::vector<const vcl::TFormObject*> forms;
  for (const vcl::TClassInfo* c = &root.ClassInfo();
       c != nullptr && c != &vcl::TComponent::StaticClassInfo(); c = c->Parent())
    if (const auto bytes = vcl::FindResource(c->Name())) forms.push_back(&Parsed(*bytes));
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    vcl::TReader(**it).ReadRootComponent(&root);
  return !forms.empty();
}

const vcl::TFormObject& PlatformSession::Parsed(std::span<const uint8_t> bytes) {
  const auto known = parsed_forms_.find(bytes.data());
  if (known != parsed_forms_.end() && std::ranges::equal(known->second.Bytes, bytes))
    return known->second.Form;
  TParsedForm parsed{{bytes.begin(), bytes.end()}, vcl::ReadForm(bytes)};
  return parsed_forms_.insert_or_assign(bytes.data(), std::move(parsed)).first->second.Form;
}

vcl::TApplication& PlatformSession::Application() {
  return headless_ ? headless_->ApplicationObject() : x11_->ApplicationObject();
}

}  // namespace panoshow
