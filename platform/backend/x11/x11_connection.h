#pragma once
// The connection to the X server that the X11 backend's parts share, with the atoms they use.
// Only the backend's own files include this header (it brings in Xlib).

#include "platform/backend/x11/x11_backend.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vcl {

class TX11Connection {
 public:
  // Raises EX11Error when there is no display or its default visual is not 24-bit true colour.
  explicit TX11Connection(const char* displayName);
  ~TX11Connection();
  TX11Connection(const TX11Connection&) = delete;
  TX11Connection& operator=(const TX11Connection&) = delete;

  Display* display;
  int screen = 0;
  Window root = 0;
  Visual* visual = nullptr;
  bool hasShape = false;
  Atom wmProtocols = 0;
  Atom wmDeleteWindow = 0;
  Atom motifHints = 0;
  Atom netWmName = 0;
  Atom utf8String = 0;
  Atom wmState = 0;
  XErrorHandler previousErrorHandler = nullptr;
};

}  // namespace vcl
