#include "system/zkt_send_keys.h"

#include <fstream>
#include <iterator>

#include "platform/base/published.h"
#include "platform/base/unicode_text.h"
#include "platform/os/clock.h"
#include "platform/os/desktop_entry.h"
#include "platform/os/mime_apps.h"
#include "platform/os/mime_type.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTSendKeys, TZKTCustomComponent)

VCL_PUBLISH(TZKTSendKeys, p) {
  p.Str(u"About", &TZKTSendKeys::About, &TZKTSendKeys::SetAbout);
  p.Bool(u"AutoActivate", &TZKTSendKeys::AutoActivate, &TZKTSendKeys::SetAutoActivate)
      .Default(false);
  p.Bool(u"ActivateBeforeKey", &TZKTSendKeys::ActivateBeforeKey,
         &TZKTSendKeys::SetActivateBeforeKey)
      .Default(false);
  p.Bool(u"RaiseException", &TZKTSendKeys::RaiseException, &TZKTSendKeys::SetRaiseException)
      .Default(false);
}

namespace {

constexpr uint16_t kShift = 0x10, kControl = 0x11, kAlt = 0x12, kEnter = 0x0D;
constexpr uint16_t kModifiers[] = {kShift, kControl, kAlt};
constexpr int kScanBits[] = {kScanShift, kScanControl, kScanAlt};

struct TNamedKey {
  const char16_t* Name;
  uint16_t Key;
};
constexpr TNamedKey kNamedKeys[] = {
    {u"BACKSPACE", 8}, {u"BKSP", 8},      {u"BS", 8},      {u"BREAK", 19},      {u"SNAPSHOT", 44},
    {u"DELETE", 46},   {u"DEL", 46},      {u"DOWN", 40},   {u"UP", 38},         {u"LEFT", 37},
    {u"RIGHT", 39},    {u"CAPSLOCK", 20}, {u"END", 35},    {u"HOME", 36},       {u"ENTER", 13},
    {u"ESC", 27},      {u"HELP", 47},     {u"INSERT", 45}, {u"INS", 45},        {u"NUMLOCK", 144},
    {u"PGDN", 34},     {u"PGUP", 33},     {u"PRTSC", 42},  {u"SCROLLOCK", 145}, {u"TAB", 9},
    {u"SPACE", 32},
};

bool IsExtended(uint16_t key) {
  return (key >= 33 && key <= 40) || key == 45 || key == 46;
}

}  // namespace

// Shift, control and alt as this sender pressed them; released in that order, also when
// sending stops on an exception.
class TZKTSendKeys::TPressedKeys {
 public:
  explicit TPressedKeys(TZKTSendKeys& owner, bool wait) : owner_(owner), wait_(wait) {}
  ~TPressedKeys() {
    try {
      Release();
    } catch (...) {
      // The keyboard itself failed; nothing more can be released through it.
    }
  }
  TPressedKeys(const TPressedKeys&) = delete;
  TPressedKeys& operator=(const TPressedKeys&) = delete;

  bool Holds(int index) const { return down_[index]; }
  void Press(int index) {
    if (down_[index]) return;
    owner_.Desk().KeyEvent(kModifiers[index], true, false);
    down_[index] = true;
    if (wait_) owner_.Desk().DispatchPending();
  }
  void Release() {
    for (int index = 0; index < 3; ++index) {
      if (!down_[index]) continue;
      down_[index] = false;
      owner_.Desk().KeyEvent(kModifiers[index], false, false);
      if (wait_) owner_.Desk().DispatchPending();
    }
  }

 private:
  TZKTSendKeys& owner_;
  const bool wait_;
  bool down_[3] = {false, false, false};
};

TZKTSendKeys::TZKTSendKeys(TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTSendKeys::~TZKTSendKeys() = default;

TZKTKeyDesk& TZKTSendKeys::Desk() {
  if (!desk_) throw EZKTSendKeysError(u"Keys cannot be sent: there is no keyboard to send them to");
  return *desk_;
}

void TZKTSendKeys::Fail(const char16_t* message) {
  if (raise_exception_) throw EZKTSendKeysError(message);
}

void TZKTSendKeys::KeyEvent(uint16_t virtualKey, bool down, bool wait) {
  if (down && chosen_window_ != 0 && !Desk().FocusWithin(chosen_window_))
    throw EZKTSendKeysError(u"Keys were not sent: the keyboard focus left the chosen window");
  Desk().KeyEvent(virtualKey, down, IsExtended(virtualKey));
  if (wait) Desk().DispatchPending();
}

void TZKTSendKeys::TypeKey(int16_t scan, int count, TPressedKeys& held, bool wait) {
  if (activate_before_key_) AppActivate(last_title_);
  if (scan == -1) return Fail(u"Invalid key identifier");
  const uint16_t key = static_cast<uint16_t>(scan & 0xFF);
  const int state = (scan >> 8) & 0xFF;
  // Keys the character needs that are not held already go down for it alone.
  TPressedKeys own(*this, wait);
  for (int index = 0; index < 3; ++index)
    if ((state & kScanBits[index]) != 0 && !held.Holds(index)) own.Press(index);
  for (int n = 0; n < count; ++n) {
    KeyEvent(key, true, wait);
    KeyEvent(key, false, wait);
  }
  own.Release();
}

int16_t TZKTSendKeys::NamedKey(const String& name) {
  for (const TNamedKey& named : kNamedKeys)
    if (name == named.Name) return static_cast<int16_t>(named.Key);
  if (name.size() >= 2 && name.size() <= 3 && name[0] == u'F') {
    int number = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (name[i] < u'0' || name[i] > u'9') return Desk().KeyScan(name[0]);
      number = number * 10 + (name[i] - u'0');
    }
    if (number >= 1 && number <= 16) return static_cast<int16_t>(111 + number);
  }
  if (name.empty()) return -1;
  return Desk().KeyScan(name[0]);
}

int TZKTSendKeys::ParseCount(const String& text) {
  size_t first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  int count = 0;
  bool valid = first < last;
  for (size_t i = first; valid && i < last; ++i) {
    if (text[i] < u'0' || text[i] > u'9')
      valid = false;
    else
      count = count * 10 + (text[i] - u'0');
    if (count > kMaxKeyCount) valid = false;
  }
  if (valid) return count;
  Fail(u"Invalid Integer identifier!");
  return 1;
}

void TZKTSendKeys::SendKeys(const String& keys, bool wait) {
  if (auto_activate_) AppActivate(last_title_);
  TPressedKeys held(*this, wait);
  bool group = false;
  for (size_t i = 0; i < keys.size(); ++i) {
    const char16_t c = keys[i];
    switch (c) {
      case u'+':
        held.Press(0);
        break;
      case u'^':
        held.Press(1);
        break;
      case u'%':
        held.Press(2);
        break;
      case u'(':
        group = true;
        break;
      case u')':
        if (group) {
          group = false;
          held.Release();
        } else {
          TypeKey(Desk().KeyScan(c), 1, held, wait);
        }
        break;
      case u'~':
        if (!group) held.Release();
        TypeKey(kEnter, 1, held, wait);
        break;
      case u'{': {
        // An unterminated brace ends at the end of the string.
        size_t end = i + 1;
        while (end < keys.size() && keys[end] != u' ' && keys[end] != u'}') ++end;
        const String name = vcl::UnicodeSimpleUpperCase(keys.substr(i + 1, end - i - 1));
        int count = 1;
        if (end < keys.size() && keys[end] == u' ') {
          const size_t close = std::min(keys.find(u'}', end), keys.size());
          const String countText = keys.substr(end + 1, close - end - 1);
          end = close;
          const int16_t scan = NamedKey(name);
          count = ParseCount(countText);
          TypeKey(scan, count, held, wait);
        } else {
          TypeKey(NamedKey(name), count, held, wait);
        }
        i = end;
        break;
      }
      default:
        TypeKey(Desk().KeyScan(c), 1, held, wait);
    }
  }
  held.Release();
}

void TZKTSendKeys::SendFile(const String& fileName, bool wait) {
  std::ifstream file(vcl::StringToUtf8(fileName), std::ios::binary);
  if (!file) throw EZKTSendKeysError(u"Cannot open the key file " + fileName);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  SendKeys(vcl::Utf8ToString(bytes), wait);
}

uint64_t TZKTSendKeys::FindWindow(const String& title) {
  const std::string wanted = vcl::StringToUtf8(title);
  for (const TZKTDeskWindow& window : Desk().TopWindows())
    if (window.Title == wanted) return window.Id;
  return 0;
}

bool TZKTSendKeys::AppActivate(const String& title) {
  last_title_ = title;
  const uint64_t window = shell_window_ != 0 ? shell_window_ : FindWindow(title);
  if (window == 0 || !Desk().Activate(window)) return false;
  chosen_window_ = window;
  return true;
}

void TZKTSendKeys::ClearShell() {
  process_.reset();
  shell_window_ = 0;
  shell_file_name_.clear();
  shell_caption_.clear();
}

std::optional<long> TZKTSendKeys::ShellPid() const {
  if (!process_) return std::nullopt;
  return process_->Pid();
}

bool TZKTSendKeys::Shell(const String& document) {
  ClearShell();
  const auto application = vcl::DefaultApplication(vcl::FileMimeType(vcl::StringToUtf8(document)));
  if (!application) return false;
  const auto entry = vcl::ReadDesktopEntry(*application);
  if (!entry || entry->Hidden) return false;
  const auto argv = vcl::SplitDesktopExec(entry->Exec);
  if (!argv) return false;
  try {
    process_.emplace(vcl::TProcess::Start(*argv));
  } catch (const vcl::EOSError&) {
    return false;
  }
  shell_file_name_ = vcl::Utf8ToString(vcl::FindExecutable(argv->front()));
  // The program's own window, not whatever is in front: the one that names its process.
  const uint32_t start = vcl::Clock().TickCount();
  while (shell_window_ == 0) {
    for (const TZKTDeskWindow& window : Desk().TopWindows()) {
      if (window.Pid == process_->Pid()) {
        shell_window_ = window.Id;
        shell_caption_ = vcl::Utf8ToString(window.Title.substr(0, 500));
        break;
      }
    }
    if (shell_window_ != 0 || !process_->Running() ||
        vcl::Clock().TickCount() - start >= kShellWindowWaitMs)
      break;
    Desk().Idle(50);
  }
  if (shell_window_ != 0 && Desk().Activate(shell_window_)) chosen_window_ = shell_window_;
  return true;
}

bool TZKTSendKeys::ShellTerminate() {
  if (!process_) return false;
  process_->Terminate(10);
  process_->WaitFor(2000);
  if (process_->ExitCode() == vcl::STILL_ACTIVE) return false;
  if (chosen_window_ == shell_window_) chosen_window_ = 0;
  ClearShell();
  return true;
}

}  // namespace zkt
