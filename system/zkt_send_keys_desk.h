#pragma once
// What the send-keys component types on and looks at: a keyboard that takes key events and
// knows which key types a character, and the desktop's top-level windows. The X11 desk types
// through XTest on the display; the headless desk through the virtual screen's input.

#include <cstdint>
#include <string>
#include <vector>

namespace zkt {

struct TZKTDeskWindow {
  uint64_t Id = 0;
  std::string Title;
  long Pid = 0;  // 0 when the window does not say
};

// The shift state bits in the high byte of a key scan.
constexpr int kScanShift = 1, kScanControl = 2, kScanAlt = 4;

class TZKTKeyDesk {
 public:
  virtual ~TZKTKeyDesk() = default;

  // The virtual key typing `character` with the shift state in the high byte; -1 for none.
  virtual int16_t KeyScan(char16_t character) = 0;
  // A key goes down or up; `extended` marks the keys of the separate cursor block.
  virtual void KeyEvent(uint16_t virtualKey, bool down, bool extended) = 0;
  // Hands this program the keyboard messages waiting for it.
  virtual void DispatchPending() = 0;
  // Lets `milliseconds` pass while another program starts.
  virtual void Idle(int milliseconds) = 0;

  virtual std::vector<TZKTDeskWindow> TopWindows() = 0;
  // Restores the window and brings it to the front with the keyboard focus; false when it is
  // gone.
  virtual bool Activate(uint64_t window) = 0;
  virtual bool FocusWithin(uint64_t window) = 0;
};

}  // namespace zkt
