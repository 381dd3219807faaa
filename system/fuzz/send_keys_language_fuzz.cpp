// Any bytes as a key string, with and without exceptions: sending ends with no key held down,
// and never types more keys than the string's counts allow.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/ustring.h"
#include "system/zkt_send_keys.h"
#include "system/zkt_send_keys_headless.h"

namespace {

class TCountingDesk final : public zkt::TZKTKeyDesk {
 public:
  int16_t KeyScan(char16_t c) override { return zkt::UsKeyScan(c); }
  void KeyEvent(uint16_t key, bool down, bool) override {
    held[key] += down ? 1 : -1;
    if (held[key] < 0 || held[key] > 1) __builtin_trap();
    ++events;
  }
  void DispatchPending() override {}
  void Idle(int) override {}
  std::vector<zkt::TZKTDeskWindow> TopWindows() override { return {}; }
  bool Activate(uint64_t) override { return false; }
  bool FocusWithin(uint64_t) override { return true; }

  int held[256] = {};
  long events = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vcl::String keys =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const bool raise : {false, true}) {
    zkt::TZKTSendKeys sender(nullptr);
    auto owned = std::make_unique<TCountingDesk>();
    TCountingDesk& desk = *owned;
    sender.SetKeyDesk(std::move(owned));
    sender.SetRaiseException(raise);
    try {
      sender.SendKeys(keys, false);
    } catch (const zkt::EZKTSendKeysError&) {
    }
    for (const int count : desk.held)
      if (count != 0) __builtin_trap();
    // Each character types at most one key with three modifiers, a brace 10 000 keys.
    if (static_cast<size_t>(desk.events) > 2 * (keys.size() + 3) * (zkt::kMaxKeyCount + 3))
      __builtin_trap();
  }
  return 0;
}
