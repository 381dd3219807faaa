#pragma once
// TZKTSendKeys: types into other programs. It starts the program a document belongs to,
// brings a window to the front by its title and sends a string of keys in the key language:
//   + ^ %       hold shift, control or alt until ")", "~" or the end of the string
//   ( … )       a group: held keys are released at its end
//   ~           the enter key
//   {NAME}      a named key ({TAB}, {F5}, {PGDN} …) or the key of NAME's first character
//   {NAME n}    the same typed n times (0 … 10 000)
// and any other character types the key that produces it.
//
// Once a window was brought to the front, keys are sent only while the keyboard focus stays
// in it: when it is found elsewhere between keys, sending stops with EZKTSendKeysError and
// every held key released. Keys go to the desk given with SetKeyDesk.

#include <memory>
#include <optional>

#include "core/zkt_custom_component.h"
#include "platform/base/exceptions.h"
#include "platform/os/process.h"
#include "system/zkt_send_keys_desk.h"

namespace zkt {

using vcl::Exception;
VCL_DECLARE_EXCEPTION(EZKTSendKeysError, Exception);

// The most a count in braces may ask for.
constexpr int kMaxKeyCount = 10000;
// How long Shell waits for the started program's window.
constexpr uint32_t kShellWindowWaitMs = 10000;

class TZKTSendKeys : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTSendKeys)

  explicit TZKTSendKeys(TComponent* owner);
  ~TZKTSendKeys() override;

  TZKTKeyDesk* KeyDesk() const { return desk_.get(); }
  void SetKeyDesk(std::unique_ptr<TZKTKeyDesk> desk) { desk_ = std::move(desk); }

  bool AutoActivate() const { return auto_activate_; }
  void SetAutoActivate(bool value) { auto_activate_ = value; }
  bool ActivateBeforeKey() const { return activate_before_key_; }
  void SetActivateBeforeKey(bool value) { activate_before_key_ = value; }
  bool RaiseException() const { return raise_exception_; }
  void SetRaiseException(bool value) { raise_exception_ = value; }

  // With `wait`, this program's waiting keyboard messages are dispatched after every key event.
  void SendKeys(const String& keys, bool wait);
  // The file's content, read as UTF-8, sent with SendKeys.
  void SendFile(const String& fileName, bool wait);
  bool AppActivate(const String& title);
  // Starts the default application of the document's type (the document itself is not passed
  // on) and takes the window it shows; true when it started.
  bool Shell(const String& document);
  bool ShellTerminate();

  const String& LastTitle() const { return last_title_; }
  // The started program's executable and its window's caption; empty without one.
  const String& ShellFileName() const { return shell_file_name_; }
  const String& ShellCaption() const { return shell_caption_; }
  uint64_t ShellWindow() const { return shell_window_; }
  std::optional<long> ShellPid() const;

 private:
  class TPressedKeys;

  TZKTKeyDesk& Desk();
  void ClearShell();
  uint64_t FindWindow(const String& title);
  void Fail(const char16_t* message);
  void TypeKey(int16_t scan, int count, TPressedKeys& held, bool wait);
  void KeyEvent(uint16_t virtualKey, bool down, bool wait);
  int16_t NamedKey(const String& name);
  int ParseCount(const String& text);

  std::unique_ptr<TZKTKeyDesk> desk_;
  bool auto_activate_ = false;
  bool activate_before_key_ = false;
  bool raise_exception_ = false;
  String last_title_;
  uint64_t chosen_window_ = 0;
  std::optional<vcl::TProcess> process_;
  uint64_t shell_window_ = 0;
  String shell_file_name_;
  String shell_caption_;
};

}  // namespace zkt
