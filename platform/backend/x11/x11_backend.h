#pragma once
// A display on an X server: each visible top-level window is an undecorated X window at the
// same screen bounds, shaped from its region and presented from its backing bitmap. Popups
// that take no activation (menus, hints) and borderless stay-on-top windows (the splash) are
// override-redirect windows. X input is posted to the window system as raw input; moves,
// sizes and iconifying by the window manager come back as window positions and states; typing
// goes through the X input method, told where the caret stands. The clipboard is the CLIPBOARD
// selection and the primary selection PRIMARY; cursors come from the server's cursor font;
// pictures travel through shared memory where the server allows it, converted to the visual's
// depth. A window made with WS_EX_LAYERED shows its alpha while a compositing manager runs.
// Windows carry what desktops read: class, process, machine, window type (a dialog also the
// window it belongs to), answers to the window manager's pings, and the end of a launcher's
// start-up notification when the first one shows. Every one names the program's leader, an
// unmapped window that carries the application's title as the program's name for task bars,
// while each window keeps its own caption. Without a window manager the backend stacks the
// windows itself: the window in front of the program's others goes on top of the server's. A lost
// connection raises EDisplayLost from the wait for events.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/ui/backend.h"
#include "platform/ui/pointer_control.h"
#include "platform/ui/surface_identity.h"
#include "platform/ui/window.h"

union _XEvent;

namespace vcl {

VCL_DECLARE_EXCEPTION(EX11Error, Exception);

class TX11Connection;
class TX11Clipboard;
class TX11Cursors;
class TX11InputMethod;
class TX11PointerFence;
class TX11Presenter;
class TX11Translucency;

class TX11Backend final : public TBackend, public TPointerControl, public TSurfaceIdentity {
 public:
  // Connects to `displayName` (nullptr: $DISPLAY). Raises EX11Error when there is no display
  // or it has no true-colour visual. Takes the start-up notification id from
  // DESKTOP_STARTUP_ID (and removes it, so that programs started from here do not take it).
  explicit TX11Backend(const char* displayName = nullptr);
  ~TX11Backend() override;
  TX11Backend(const TX11Backend&) = delete;
  TX11Backend& operator=(const TX11Backend&) = delete;

  std::vector<TMonitorInfo> Monitors() const override;
  void SurfaceChanged(TWindow& topLevel) override;
  void SurfaceDestroyed(TWindow& topLevel) override;
  void Present(TWindow& topLevel, const TRect& area) override;
  void WaitForEvents(int timeoutMs) override;
  void SetCursorShape(int cursor) override;
  void SetPointerGrab(HWND topLevel) override;
  bool SetClipboardText(const String& text) override;
  std::optional<String> ClipboardText() override;
  bool SetPrimaryText(const String& text) override;
  std::optional<String> PrimaryText() override;
  std::optional<bool> OwnsPrimary() override;
  void WarpPointer(TPoint screen) override;
  bool ConfinePointer(std::optional<TRect> area) override;
  std::optional<TRect> PointerConfinement() const override;
  // Gives the window's X window its title (_NET_WM_NAME) and icon (_NET_WM_ICON) again, and
  // the leader the application's title.
  void IdentityChanged(TWindow& topLevel) override;

  // The X window presenting a top-level window; 0 when it has none.
  unsigned long SurfaceOf(HWND topLevel) const;
  // The unmapped window that stands for the program (WM_CLIENT_LEADER, the window group).
  unsigned long Leader() const { return leader_; }
  // The colour depth of the visual the windows are made with, in bits.
  int Depth() const;
  // Whether the connection to the display was lost.
  bool DisplayLost() const;
  // The display's name, for the connections of the program's own desktop services.
  const std::string& DisplayName() const;
  // Where the input method was last told the caret of the window stands, in the window's
  // coordinates; (-1, -1) before that.
  TPoint InputSpot(HWND topLevel) const;
  // The instance and class names of WM_CLASS; by default the program's name and the same name
  // with a capital first letter.
  void SetWindowClass(std::string instance, std::string windowClass);
  // Whether a lock key is on, as the server's keyboard state says (none when it cannot tell).
  std::optional<bool> LockKeyState(uint16_t key) const;

 private:
  struct TSurface {
    unsigned long XWindow = 0;
    bool OverrideRedirect = false;
    // Made with the visual with alpha: the desktop shows through.
    bool Translucent = false;
    bool Mapped = false;
    // Asked to be iconified; the window manager decides when it shows.
    bool Iconic = false;
    // Unmap notifications still to come for our own hiding.
    int OwnUnmaps = 0;
    // Mapped on the server (a window manager maps a window some time after we ask), and
    // whether it takes the input focus then.
    bool Viewable = false;
    bool FocusWhenViewable = false;
    TRect Bounds;
    String Title;
    // The window's icon last published as _NET_WM_ICON.
    std::shared_ptr<const TBitmap> Icon;
  };

  TSurface& CreateSurface(TWindow& topLevel);
  // Whether a window made now for topLevel would show its alpha.
  bool WantsTranslucency(const TWindow& topLevel) const;
  bool ShownTranslucent(HWND topLevel) const;
  // WM_CLASS, the process, the machine and the window type with the window it belongs to.
  void SetDesktopProperties(const TSurface& surface, const TWindow& topLevel);
  // WM_CLASS, the process, the machine and the leader: what every window of the program tells.
  void SetProgramProperties(unsigned long xWindow);
  // _NET_WM_NAME, and WM_NAME for its older readers.
  void WriteTitle(unsigned long xWindow, const String& title);
  // The leader takes the application's title, or the window class without one.
  void UpdateLeaderTitle();
  // Stacks the window on the server as the window system has it, when it stands in front of the
  // program's other windows.
  void Restack(const TSurface& surface, const TWindow& topLevel);
  // Tells a launcher waiting for this program that it has shown a window.
  void EndStartupNotification(unsigned long xWindow);
  void ReadWorkArea();
  // Raises EDisplayLost once the connection is gone, unless the stack is already unwinding.
  void ThrowIfLost() const;
  void DestroySurface(HWND handle);
  void UpdateTitle(TSurface& surface, const TWindow& topLevel);
  void UpdateIcon(TSurface& surface, const TWindow& topLevel);
  void UpdateShape(const TSurface& surface, const TWindow& topLevel);
  void PresentArea(const TWindow& topLevel, const TSurface& surface, const TRect& area);
  // Handles the events already received; false when there were none.
  bool DispatchPendingEvents();
  void DispatchEvent(const ::_XEvent& event);
  // The window manager moved, sized, iconified or restored a window.
  void SurfaceMoved(HWND handle, TSurface& surface);
  void SurfaceMapped(HWND handle, TSurface& surface, bool mapped);
  HWND WindowOf(unsigned long xWindow) const;
  // Tells the input method where the caret of the focused window stands.
  void UpdateInputSpot();
  bool WindowManagerRunning() const;

  std::unique_ptr<TX11Connection> connection_;
  std::unique_ptr<TX11Clipboard> clipboard_;
  std::unique_ptr<TX11Cursors> cursors_;
  std::unique_ptr<TX11Presenter> presenter_;
  std::unique_ptr<TX11Translucency> translucency_;
  std::unique_ptr<TX11InputMethod> inputMethod_;
  std::unique_ptr<TX11PointerFence> fence_;
  std::map<HWND, TSurface> surfaces_;
  unsigned long leader_ = 0;
  std::optional<String> leaderTitle_;
  int cursor_ = 0;
  // The window the server focused while its activation goes through the window system.
  HWND focusedByServer_ = 0;
  std::string instanceName_;
  std::string className_;
  std::string startupId_;
  bool startupEnded_ = false;
  TRect workArea_;
};

}  // namespace vcl
