#pragma once
// The connection to the X server that the X11 backend's parts share, with the atoms they use,
// the true-colour visual windows are made with, and whether the connection was lost. Only the
// backend's own files include this header (it brings in Xlib).

#include <string>
#include <vector>

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_pixels.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vcl {

// The visual to draw with among the screen's: the default one when it is true colour, else the
// deepest true-colour one, preferring depths without alpha; nullptr when none is true colour.
const XVisualInfo* ChooseTrueColourVisual(const std::vector<XVisualInfo>& visuals,
                                          VisualID defaultVisual);

class TX11Connection {
 public:
  // Raises EX11Error when there is no display or it has no true-colour visual.
  explicit TX11Connection(const char* displayName);
  ~TX11Connection();
  TX11Connection(const TX11Connection&) = delete;
  TX11Connection& operator=(const TX11Connection&) = delete;

  // The server went away or the connection broke: Xlib then does nothing more with it.
  bool Lost() const { return lost_; }
  void MarkLost() { lost_ = true; }
  // The display's name as the user gave it (":0", "host:1.0").
  const std::string& Name() const { return name_; }

  Display* display;
  int screen = 0;
  Window root = 0;
  Visual* visual = nullptr;
  int depth = 24;
  // The colormap windows of a visual other than the default need; 0 for the default.
  Colormap colormap = 0;
  GC gc = nullptr;
  TX11PixelFormat format;
  bool hasShape = false;
  Atom wmProtocols = 0;
  Atom wmDeleteWindow = 0;
  Atom motifHints = 0;
  Atom netWmName = 0;
  Atom wmClientLeader = 0;
  Atom netWmIcon = 0;
  Atom utf8String = 0;
  Atom wmState = 0;
  Atom netWmPing = 0;
  Atom netWmPid = 0;
  Atom netWmWindowType = 0;
  Atom netWorkArea = 0;
  Atom netStartupInfoBegin = 0;
  Atom netStartupInfo = 0;
  XErrorHandler previousErrorHandler = nullptr;

 private:
  std::string name_;
  bool lost_ = false;
};

}  // namespace vcl
