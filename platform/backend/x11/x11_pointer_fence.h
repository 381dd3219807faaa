#pragma once
// Holds the pointer inside a screen area: an input-only window over the area, kept below every
// other window, to which an active pointer grab confines the pointer. Our own windows still
// receive their events (the grab reports to the owner's windows as ever).

#include <optional>

#include "platform/backend/x11/x11_connection.h"
#include "platform/base/geometry.h"

namespace vcl {

class TX11PointerFence {
 public:
  explicit TX11PointerFence(TX11Connection& connection) : connection_(connection) {}
  ~TX11PointerFence();
  TX11PointerFence(const TX11PointerFence&) = delete;
  TX11PointerFence& operator=(const TX11PointerFence&) = delete;

  // Confines the pointer to area, or releases it (none); false when the server refused the
  // grab (another client holds the pointer), which leaves no fence.
  bool Set(std::optional<TRect> area);
  std::optional<TRect> Area() const { return area_; }
  // Takes the grab again after another grab of ours (a menu's) ended; false without a fence.
  bool Regrab();

 private:
  void Release();

  TX11Connection& connection_;
  ::Window window_ = 0;
  std::optional<TRect> area_;
};

}  // namespace vcl
