// The application object's part in running one copy of a program per user: detection of an
// earlier copy, data blocks handed from later copies to the first, and activation requests.

#include <algorithm>

#include "core/zkt_application.h"
#include "core/zkt_helpers.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace {

// The main form, or while a modal form is up (the main form then takes no input) the modal
// form in front; a minimised main form is restored first, so the modal form shows over it.
vcl::TCustomForm* FormToBringForward() {
  vcl::TCustomForm* main = vcl::Application ? vcl::Application->MainForm() : nullptr;
  if (main == nullptr) return nullptr;
  for (const vcl::TWindow* top : vcl::TWindowSystem::Current().TopLevels()) {
    auto* form = dynamic_cast<vcl::TCustomForm*>(top->Control());
    if (form == nullptr || form == main || !top->Visible() || !top->Enabled() ||
        !form->FormState().Contains(vcl::fsModal))
      continue;
    if (main->WindowState() == vcl::wsMinimized) main->SetWindowState(vcl::wsNormal);
    return form;
  }
  return main;
}

}  // namespace

void TZKTApplication::DetectInstances(vcl::TSingleInstanceOptions options) {
  instance_.reset();
  instance_ = std::make_shared<vcl::TSingleInstance>(std::move(options));
  instance_->OnData = [this](const std::vector<uint8_t>& block) {
    DeliverData(block.data(), static_cast<int>(block.size()));
  };
  instance_->OnActivate = [] {
    if (vcl::TCustomForm* form = FormToBringForward()) ForceForegroundWindow(form->Handle());
  };
  // Once the loop has ended nothing would take a later copy's block: the channel closes, and
  // a copy started from then on becomes the first.
  if (vcl::Application) {
    vcl::TNotifyEvent previous = std::move(vcl::Application->OnRunEnded);
    vcl::Application->OnRunEnded = [previous,
                                    channel = std::weak_ptr(instance_)](vcl::TObject* sender) {
      if (const auto instance = channel.lock()) instance->Close();
      if (previous) previous(sender);
    };
  }
}

bool TZKTApplication::TakeOverInstance() {
  return instance_ && instance_->TryBecomeFirst();
}

bool TZKTApplication::IsPrevRunning() const {
  return instance_ && instance_->IsPrevRunning();
}

void TZKTApplication::SendDataToPrevApp(const void* data, int size) {
  if (!IsPrevRunning()) throw vcl::EInvalidOperation(u"No previous app instance running.");
  if (size < 0 || (size > 0 && data == nullptr))
    throw vcl::EInvalidOperation(u"Invalid data block.");
  instance_->SendData({static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
}

bool TZKTApplication::ActivatePrevApp() {
  if (!IsPrevRunning()) return false;
  try {
    instance_->RequestActivation();
    return true;
  } catch (const vcl::ESingleInstanceError&) {
    return false;
  }
}

void TZKTApplication::RegisterDataReceiver(TZKTOnReceiveData receiver, const void* key) {
  const bool known = std::any_of(receivers_.begin(), receivers_.end(),
                                 [key](const Receiver& r) { return r.Key == key; });
  if (!known) receivers_.push_back({key, std::move(receiver)});
}

void TZKTApplication::UnregisterDataReceiver(const void* key) {
  std::erase_if(receivers_, [key](const Receiver& r) { return r.Key == key; });
}

void TZKTApplication::DeliverData(const void* data, int size) {
  const std::vector<Receiver> receivers = receivers_;
  for (auto it = receivers.rbegin(); it != receivers.rend(); ++it) it->Handler(this, data, size);
}

}  // namespace zkt
