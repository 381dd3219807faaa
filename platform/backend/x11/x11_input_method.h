#pragma once
// Typing through the X input method, so that dead keys, Compose sequences and input method
// servers (IBus, Fcitx) give the text they compose. The method is opened with the
// environment's locale (a UTF-8 one when that is C or one Xlib does not know) and XMODIFIERS;
// when the server XMODIFIERS names does not answer, Xlib's own compose serves. Each top-level X
// window has an input context that follows the focus, and a context placing its pre-edit text
// at a spot is told where the caret stands. Without any input method the keys' own characters
// are typed. Only the backend's own files include this header (it brings in Xlib).

#include <map>
#include <string>

#include "platform/base/geometry.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>

namespace vcl {

class TX11InputMethod {
 public:
  // What a key press typed: its keysym (NoSymbol when the input method committed text without
  // one) and the text, UTF-8.
  struct TTyped {
    KeySym keySym = 0;
    std::string text;
  };

  explicit TX11InputMethod(Display* display);
  ~TX11InputMethod();
  TX11InputMethod(const TX11InputMethod&) = delete;
  TX11InputMethod& operator=(const TX11InputMethod&) = delete;

  // Whether an input method is open (else the keys' own characters are typed).
  bool Open() const { return method_ != nullptr; }

  // Makes the window's input context; answers the events the input method needs to see
  // beyond those the window already selects (0 without one).
  long WindowCreated(Window window);
  // Before the window is destroyed.
  void WindowDestroyed(Window window);
  void FocusChanged(Window window, bool focused);
  // Every event goes here first: true when the input method took it (a dead key, a key of a
  // sequence in progress, the method's own messages), and it must not be handled further.
  bool Filter(XEvent& event);
  // What a key press typed (key releases type nothing).
  TTyped LookupPress(XKeyEvent& key);
  // Where the caret stands, in the window's coordinates: the pre-edit text and any candidate
  // list are shown there. Tells the input method only when the place changed.
  void SetSpot(Window window, TPoint spot);
  // The spot last given for the window.
  TPoint Spot(Window window) const;

 private:
  struct TContext {
    XIC Ic = nullptr;
    bool AtSpot = false;
    TPoint Spot{-1, -1};
  };

  void OpenMethod();
  void CloseMethod();
  static void MethodDestroyed(XIM method, XPointer self, XPointer data);

  Display* display_;
  XIM method_ = nullptr;
  // The styles chosen from those the method offers: one placing pre-edit text at the spot
  // when there is one, else one leaving the pre-edit to the method.
  long style_ = 0;
  std::map<Window, TContext> contexts_;
  Window focused_ = 0;
};

}  // namespace vcl
