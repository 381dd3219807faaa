#include "platform/backend/x11/x11_pointer_fence.h"

#include <X11/Xlib.h>

namespace vcl {

TX11PointerFence::~TX11PointerFence() {
  Release();
}

bool TX11PointerFence::Set(std::optional<TRect> area) {
  Release();
  if (!area || area->IsEmpty()) return true;
  Display* display = connection_.display;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  window_ =
      XCreateWindow(display, connection_.root, area->Left, area->Top,
                    static_cast<unsigned>(area->Width()), static_cast<unsigned>(area->Height()), 0,
                    0, InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
  XMapWindow(display, window_);
  XLowerWindow(display, window_);
  area_ = area;
  if (Regrab()) return true;
  Release();
  return false;
}

bool TX11PointerFence::Regrab() {
  if (!window_) return false;
  Display* display = connection_.display;
  // The window must be viewable before it can confine: wait for its mapping to be done.
  XSync(display, False);
  const int status =
      XGrabPointer(display, window_, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                   GrabModeAsync, GrabModeAsync, window_, 0, CurrentTime);
  XFlush(display);
  return status == GrabSuccess;
}

void TX11PointerFence::Release() {
  if (!window_) return;
  Display* display = connection_.display;
  XUngrabPointer(display, CurrentTime);
  XDestroyWindow(display, window_);
  // Released means released: the pointer is free for every client once this returns, not when
  // the server comes to these requests after another client's.
  XSync(display, False);
  window_ = 0;
  area_.reset();
}

}  // namespace vcl
