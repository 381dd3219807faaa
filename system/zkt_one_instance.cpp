/*
 * Keeps one running copy of the program. Check, run once the component is loaded or enabled,
 * either registers this copy as the data receiver or, when an earlier copy runs, tells the user
 * according to Mode, activates it, sends the block OnSendData fills and ends this copy. Received
 * blocks become a stream for OnRecevieData. WriteAppParams and ReadAppParams define a block
 * holding the command line as a count followed by UTF-16 units. A process-wide count refuses a
 * second component.
 */
#include "system/zkt_one_instance.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/zkt_application.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/application.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTOneInstance, TZKTCustomComponent)

VCL_PUBLISH(TZKTOneInstance, p) {
  p.Str(u"About", &TZKTOneInstance::About, &TZKTOneInstance::SetAbout);
  p.Bool(u"Enabled", &TZKTOneInstance::Enabled, &TZKTOneInstance::SetEnabled).Default(true);
  p.Enum(u"Mode", &TZKTOneInstance::Mode, &TZKTOneInstance::SetMode).Default(oiActivateOnly);
  p.Enum(u"Stop", &TZKTOneInstance::Stop, &TZKTOneInstance::SetStop).Default(oisAppTerminate);
  p.Event(u"OnCustom", &TZKTOneInstance::OnCustom);
  p.Event(u"OnSendData", &TZKTOneInstance::OnSendData);
  p.Event(u"OnRecevieData", &TZKTOneInstance::OnRecevieData);
}

namespace {

// The number of live components in this process, changed only by InstanceCount.
int instances = 0;
// The parameters of this process as the kernel keeps them, the program's full path first.
std::vector<vcl::String> OwnCommandLine() {
  // The file holds each argument followed by a NUL: "app\0-x\0" gives "app" and "-x", and start
  // then equals the size, which ends the loop.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<vcl::String> params;
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find('\0', start);
    params.push_back(vcl::Utf8ToString(all.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // An unreadable file still yields one entry. The first entry is always replaced by the
  // executable's path.
  if (params.empty()) params.emplace_back();
  params[0] = vcl::Utf8ToString(vcl::ExecutablePath());
  return params;
}

}  // namespace

TZKTOneInstance::InstanceCount::InstanceCount() {
  ++instances;
}

TZKTOneInstance::InstanceCount::~InstanceCount() {
  --instances;
}

int TZKTOneInstance::InstanceCount::Value() const {
  return instances;
}

TZKTOneInstance::TZKTOneInstance(TComponent* owner) : TZKTCustomComponent(owner) {
  // count_ is built before the body runs, so a second component sees 2 here. The throw still
  // destroys the fully built count_, which brings the count back down.
  if (count_.Value() > 1) throw EZKTOneInstError(ClassName(), 1);
}

TZKTOneInstance::~TZKTOneInstance() {
  Unregister();
}

std::vector<vcl::String> TZKTOneInstance::AppParams() {
  return OwnCommandLine();
}

void TZKTOneInstance::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (!enabled_)
    Unregister();
  else
    Check();
}

void TZKTOneInstance::Loaded() {
  TZKTCustomComponent::Loaded();
  if (enabled_) Check();
}

void TZKTOneInstance::Check() {
  const vcl::TComponentState state = ComponentState();
  // Loaded calls this again once loading has ended.
  if (state.Contains(vcl::csDesigning) || state.Contains(vcl::csLoading)) return;
  if (ZKTApplication == nullptr) return;
  if (!ZKTApplication->IsPrevRunning()) {
    // The first copy registers its receiver only once.
    if (!registered_) {
      ZKTApplication->RegisterDataReceiver(
          [this](vcl::TObject*, const void* data, int size) { Receive(data, size); }, this);
      registered_ = true;
    }
    return;
  }
  // oiCustom without a handler takes the default path with no message.
  const bool custom = mode_ == oiCustom && OnCustom;
  if (custom) {
    OnCustom(this);
  } else {
    if (mode_ == oiDefaultMessage) {
      const vcl::String title = vcl::Application != nullptr ? vcl::Application->Title() : u"";
      vcl::MessageBox(u"\"" + title + u"\" " + kAlreadyStartedText, title,
                      vcl::MB_OK | vcl::MB_ICONINFORMATION);
    }
    // The first copy may be closing: it no longer answers, or takes no block. This copy then
    // takes its place instead of ending with nothing done.
    try {
      // When activation fails and this copy takes over, it keeps running as the first copy; when
      // takeover fails, the data is still sent.
      if (!ZKTApplication->ActivatePrevApp() && TakeOver()) return;
      SendTheData();
    } catch (const vcl::Exception& error) {
      if (TakeOver()) return;
      std::fprintf(stderr, "%s\n", error.what());
    }
  }
  // Also reached after OnCustom, so custom mode ends this copy as well.
  EndThisCopy();
}

bool TZKTOneInstance::TakeOver() {
  if (!ZKTApplication->TakeOverInstance()) return false;
  if (!registered_) {
    ZKTApplication->RegisterDataReceiver(
        [this](vcl::TObject*, const void* data, int size) { Receive(data, size); }, this);
    registered_ = true;
  }
  return true;
}

void TZKTOneInstance::EndThisCopy() {
  if (stop_ == oisHalt) {
    // Flushes C streams, then exits without running destructors. Terminate, by contrast, returns
    // and lets the application close.
    std::fflush(nullptr);
    std::_Exit(0);
  }
  if (vcl::Application != nullptr) vcl::Application->Terminate();
}

void TZKTOneInstance::SendTheData() {
  vcl::TMemoryStream stream;
  SendData(stream);
  // An empty stream sends nothing.
  if (stream.Size() > 0)
    ZKTApplication->SendDataToPrevApp(stream.Memory(), static_cast<int>(stream.Size()));
}

void TZKTOneInstance::Receive(const void* data, int size) {
  if (data == nullptr || size <= 0) return;
  const auto* bytes = static_cast<const uint8_t*>(data);
  vcl::TMemoryStream stream(std::vector<uint8_t>(bytes, bytes + size));
  // Rewound so the handler reads from the start.
  stream.SetPosition(0);
  ReceiveData(stream);
}

void TZKTOneInstance::Unregister() {
  if (!registered_) return;
  registered_ = false;
  if (ZKTApplication != nullptr) ZKTApplication->UnregisterDataReceiver(this);
}

void TZKTOneInstance::SendData(vcl::TStream& stream) {
  if (OnSendData) OnSendData(this, stream);
}

void TZKTOneInstance::ReceiveData(vcl::TStream& stream) {
  if (OnRecevieData) OnRecevieData(this, stream);
}

void TZKTOneInstance::WriteAppParams(vcl::TStream& stream) const {
  vcl::String text;
  for (const vcl::String& param : AppParams()) text += param + u"\r\n";
  // The count is in UTF-16 units, not bytes. For "a" and "b" the text "a\r\nb\r\n" gives the
  // header 06 00 00 00, followed by 12 bytes.
  const auto count = static_cast<int32_t>(text.size());
  const uint8_t header[4] = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8),
                             static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 24)};
  stream.WriteBuffer(header, 4);
  std::vector<uint8_t> units;
  units.reserve(text.size() * 2);
  for (char16_t unit : text) {
    units.push_back(static_cast<uint8_t>(unit));
    units.push_back(static_cast<uint8_t>(unit >> 8));
  }
  if (!units.empty()) stream.WriteBuffer(units.data(), static_cast<int64_t>(units.size()));
}

void TZKTOneInstance::ReadAppParams(vcl::TStream& stream, vcl::TStrings& result) const {
  uint8_t header[4] = {};
  stream.ReadBuffer(header, 4);
  const auto count = static_cast<int32_t>(uint32_t{header[0]} | uint32_t{header[1]} << 8 |
                                          uint32_t{header[2]} << 16 | uint32_t{header[3]} << 24);
  // Checked before allocating, so a forged count cannot request more memory than the stream can
  // supply.
  if (count < 0 || count > kMaxAppParamUnits || int64_t{count} * 2 > stream.Remaining())
    throw vcl::EReadError(u"Invalid parameter block: " + vcl::IntToStr(count) +
                          u" units announced");
  std::vector<uint8_t> units(static_cast<size_t>(count) * 2);
  if (count > 0) stream.ReadBuffer(units.data(), static_cast<int64_t>(units.size()));
  vcl::String text;
  text.reserve(static_cast<size_t>(count));
  for (size_t i = 0; i < units.size(); i += 2)
    text += static_cast<char16_t>(units[i] | units[i + 1] << 8);
  result.SetText(text);
}

}  // namespace zkt
