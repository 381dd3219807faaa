#pragma once
// TZKTStopWatch: measures the time between Start and Stop on the process's high-resolution
// clock and can show it in a control's caption, keeping the control disabled and the
// hourglass cursor up while it runs.

#include <cstdint>

#include "core/zkt_custom_component.h"

namespace vcl {
class TControl;
}

namespace zkt {

class TZKTStopWatch : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTStopWatch)

  explicit TZKTStopWatch(TComponent* owner);

  vcl::TControl* Control() const { return control_; }
  void SetControl(vcl::TControl* value);
  uint8_t Digits() const { return digits_; }
  void SetDigits(uint8_t value) { digits_ = value; }
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value) { caption_ = value; }
  const String& Suffix() const { return suffix_; }
  void SetSuffix(const String& value) { suffix_ = value; }
  bool WaitCursor() const { return wait_cursor_; }
  void SetWaitCursor(bool value) { wait_cursor_ = value; }

  bool Active() const { return running_; }
  void SetActive(bool value);
  // A running watch is stopped (and shown) first.
  void Start();
  // The elapsed seconds; 0 without a change when the watch does not run.
  double Stop();
  // Seconds of the last run; 0 after Start.
  double Result() const { return result_; }
  // The result with thousands separators and Digits decimals, after the user's locale.
  String TimeString() const;
  String DisplayCaption() const { return caption_ + TimeString() + suffix_; }

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  // Sets the control's published Caption, when it has one.
  void ShowCaption(const String& text);

  vcl::TControl* control_ = nullptr;
  uint8_t digits_ = 2;
  String caption_ = u"Time: ";
  String suffix_;
  bool wait_cursor_ = false;
  bool running_ = false;
  int64_t start_count_ = 0;
  double result_ = 0;
};

}  // namespace zkt
