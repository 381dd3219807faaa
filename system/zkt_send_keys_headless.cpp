#include "system/zkt_send_keys_headless.h"

#include <unistd.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "platform/backend/headless/headless_input.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

namespace zkt {

namespace {

// The punctuation keys of a US keyboard: key, unshifted, shifted.
struct TUsKey {
  uint16_t Key;
  char16_t Plain, Shifted;
};
constexpr TUsKey kPunctuation[] = {
    {0xBA, u';', u':'},  {0xBB, u'=', u'+'}, {0xBC, u',', u'<'},  {0xBD, u'-', u'_'},
    {0xBE, u'.', u'>'},  {0xBF, u'/', u'?'}, {0xC0, u'`', u'~'},  {0xDB, u'[', u'{'},
    {0xDC, u'\\', u'|'}, {0xDD, u']', u'}'}, {0xDE, u'\'', u'"'}, {0x20, u' ', u' '},
};
constexpr std::u16string_view kShiftedDigits = u")!@#$%^&*(";

}  // namespace

int16_t UsKeyScan(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<int16_t>(c - u'a' + 'A');
  if (c >= u'A' && c <= u'Z') return static_cast<int16_t>(0x100 | c);
  if (c >= u'0' && c <= u'9') return static_cast<int16_t>(c);
  if (c == u'\n' || c == u'\r') return 0x0D;
  if (c == u'\t') return 0x09;
  if (c == u'\b') return 0x08;
  if (c == 0x1B) return 0x1B;
  if (const size_t digit = kShiftedDigits.find(c); digit != std::u16string_view::npos)
    return static_cast<int16_t>(0x100 | ('0' + digit));
  for (const TUsKey& key : kPunctuation) {
    if (c == key.Plain) return static_cast<int16_t>(key.Key);
    if (c == key.Shifted) return static_cast<int16_t>(0x100 | key.Key);
  }
  return -1;
}

char16_t UsKeyCharacter(uint16_t key, bool shift) {
  if (key >= 'A' && key <= 'Z') return shift ? key : static_cast<char16_t>(key - 'A' + u'a');
  if (key >= '0' && key <= '9') return shift ? kShiftedDigits[key - '0'] : key;
  if (key == 0x0D) return u'\r';
  if (key == 0x09) return u'\t';
  if (key == 0x08) return u'\b';
  for (const TUsKey& entry : kPunctuation)
    if (entry.Key == key) return shift ? entry.Shifted : entry.Plain;
  return 0;
}

TZKTHeadlessKeyDesk::TZKTHeadlessKeyDesk(vcl::THeadlessInput& input) : input_(input) {}

TZKTHeadlessKeyDesk::TZKTHeadlessKeyDesk(vcl::TWindowSystem& system)
    : own_input_(std::make_unique<vcl::THeadlessInput>(system)), input_(*own_input_) {}

TZKTHeadlessKeyDesk::~TZKTHeadlessKeyDesk() = default;

void TZKTHeadlessKeyDesk::KeyEvent(uint16_t key, bool down, bool) {
  if (key == 0x10) shift_ = down;
  if (key == 0x11) control_ = down;
  if (key == 0x12) alt_ = down;
  if (!down) return input_.KeyUp(key);
  input_.KeyDown(key);
  const char16_t character = UsKeyCharacter(key, shift_);
  if (character != 0 && !control_ && !alt_) input_.Char(character);
}

void TZKTHeadlessKeyDesk::DispatchPending() {
  vcl::Application->ProcessMessages();
}

void TZKTHeadlessKeyDesk::Idle(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  vcl::Application->ProcessMessages();
}

std::vector<TZKTDeskWindow> TZKTHeadlessKeyDesk::TopWindows() {
  std::vector<TZKTDeskWindow> windows;
  for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
    vcl::TCustomForm* form = vcl::Screen->Forms(i);
    if (form->Visible())
      windows.push_back({static_cast<uint64_t>(form->Handle()), vcl::StringToUtf8(form->Caption()),
                         static_cast<long>(getpid())});
  }
  return windows;
}

bool TZKTHeadlessKeyDesk::Activate(uint64_t window) {
  for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
    vcl::TCustomForm* form = vcl::Screen->Forms(i);
    if (static_cast<uint64_t>(form->Handle()) != window) continue;
    form->BringToFront();
    form->SetFocus();
    return true;
  }
  return false;
}

bool TZKTHeadlessKeyDesk::FocusWithin(uint64_t window) {
  const vcl::TCustomForm* active = vcl::Screen->ActiveForm();
  return active != nullptr &&
         static_cast<uint64_t>(const_cast<vcl::TCustomForm*>(active)->Handle()) == window;
}

}  // namespace zkt
