#pragma once
// A connection of its own for a desktop service that lives beside the display's windows (keys
// taken from the whole desktop, file drops): a thread watches the connection's descriptor and
// hands each batch of arriving events to the main thread's queue, where every Xlib call on
// this connection is made. Only the backend's own files and its tests include this header.

#include <functional>
#include <memory>

#include "platform/backend/x11/x11_connection.h"

namespace vcl {

class TX11SideConnection {
 public:
  // Raises EX11Error without a display. `handle` sees each event on the main thread.
  TX11SideConnection(const char* displayName, std::function<void(XEvent&)> handle);
  ~TX11SideConnection();
  TX11SideConnection(const TX11SideConnection&) = delete;
  TX11SideConnection& operator=(const TX11SideConnection&) = delete;

  Display* display() const { return connection_.display; }
  Window root() const { return connection_.root; }
  // Handles the events already received, also those Xlib read while waiting for a reply.
  void Pump();

 private:
  struct TWatch;

  TX11Connection connection_;
  std::function<void(XEvent&)> handle_;
  std::shared_ptr<TWatch> watch_;
};

}  // namespace vcl
