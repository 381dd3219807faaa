#pragma once
// Where a tray icon shows: a place the desktop offers for it behind one face. A host shows
// what the icon gives it, tells the user's actions on it, and tells when the desktop's part
// (the tray, the status notifier host) comes or goes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace zkt {

enum TZKTTrayStatus { tsPassive, tsActive, tsNeedsAttention };

// What the icon shows: its picture as straight-alpha pixels 0xAARRGGBB, rows top-down (none:
// Width 0), its hint in UTF-8 and its status.
struct TZKTTrayLook {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Argb;
  std::string Hint;
  TZKTTrayStatus Status = tsActive;
};

struct TZKTTrayAction {
  enum TKind { Activate, DoubleActivate, SecondaryActivate, ContextMenu, Scroll };
  TKind Kind = Activate;
  vcl::TPoint Screen;
  // Scroll: wheel steps, positive away from the user or to the right.
  int Delta = 0;
  bool Horizontal = false;
};

struct TZKTTrayHostEvents {
  std::function<void(const TZKTTrayAction& action)> Acted;
  std::function<void(bool available)> Changed;
};

class TZKTTrayHost {
 public:
  virtual ~TZKTTrayHost() = default;
  // Whether the desktop shows the icon now.
  virtual bool Available() const = 0;
  virtual void Show(const TZKTTrayLook& look) = 0;
  // The icon's place on the screen; empty when the desktop keeps it to itself.
  virtual vcl::TRect Bounds() const = 0;
};

}  // namespace zkt
