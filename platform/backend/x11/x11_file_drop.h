#pragma once
// Files dropped on a top-level window by other X clients, through XDND version 5: the window
// says it takes drops (XdndAware) and names a window of a connection of its own as its proxy,
// which answers the drag source's enter, position and drop messages and reads the dragged
// text/uri-list through the XdndSelection. Only local file URIs become paths.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace vcl {

struct TX11DropHandlers {
  // The files of a new drag, asked once as soon as they are known; true takes the drag.
  std::function<bool(const std::vector<std::string>& paths)> Enter;
  // Whether a taken drag may be dropped at this screen point.
  std::function<bool(TPoint screen)> Over;
  std::function<void(const std::vector<std::string>& paths, TPoint screen)> Drop;
};

class TX11FileDrop {
 public:
  // Takes drops on the top-level X window `topLevel` of the display (nullptr: $DISPLAY); raises
  // EX11Error without one. The handlers run on the main thread.
  TX11FileDrop(const char* displayName, unsigned long topLevel, TX11DropHandlers handlers);
  ~TX11FileDrop();
  TX11FileDrop(const TX11FileDrop&) = delete;
  TX11FileDrop& operator=(const TX11FileDrop&) = delete;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

}  // namespace vcl
