#pragma once
// The lightweight window object behind each windowed control: style bits, bounds, non-client
// insets, z-ordered children, visibility, enabled state, shape and the area waiting to be
// painted. Only top-level windows own a backing bitmap; children are composed into it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/ustring.h"
#include "platform/graphics/region.h"
#include "platform/ui/messages.h"

namespace vcl {

class TBitmap;
class TWinControl;

// ---- Window styles ----
constexpr uint32_t WS_OVERLAPPED = 0x00000000;
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_MINIMIZE = 0x20000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr uint32_t WS_MAXIMIZE = 0x01000000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_DLGFRAME = 0x00400000;
constexpr uint32_t WS_CAPTION = WS_BORDER | WS_DLGFRAME;
constexpr uint32_t WS_VSCROLL = 0x00200000;
constexpr uint32_t WS_HSCROLL = 0x00100000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_THICKFRAME = 0x00040000;
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;

constexpr uint32_t WS_EX_DLGMODALFRAME = 0x00000001;
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
constexpr uint32_t WS_EX_TRANSPARENT = 0x00000020;
constexpr uint32_t WS_EX_TOOLWINDOW = 0x00000080;
constexpr uint32_t WS_EX_WINDOWEDGE = 0x00000100;
constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;
constexpr uint32_t WS_EX_CONTEXTHELP = 0x00000400;
constexpr uint32_t WS_EX_STATICEDGE = 0x00020000;
constexpr uint32_t WS_EX_APPWINDOW = 0x00040000;
constexpr uint32_t WS_EX_NOACTIVATE = 0x08000000;

// Window class styles.
constexpr uint32_t CS_VREDRAW = 0x0001;
constexpr uint32_t CS_HREDRAW = 0x0002;
constexpr uint32_t CS_DBLCLKS = 0x0008;
constexpr uint32_t CS_SAVEBITS = 0x0800;
constexpr uint32_t CS_DROPSHADOW = 0x00020000;

using TWindowProcedure = std::function<void(TMessage&)>;

// What a top-level window is to the desktop, for displays whose window manager is told. Normal
// leaves it to the styles: a dialog frame makes a dialog, a borderless stay-on-top window a
// splash.
enum class TWindowRole : uint8_t { Normal, PopupMenu, Tooltip, Notification };

// What a window is created with; controls fill it in CreateParams.
struct TCreateParams {
  String Caption;
  uint32_t Style = 0;
  uint32_t ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  // The parent of a child window; of a top-level window, the window it belongs to (it stays
  // with that window on the desktop).
  HWND WndParent = 0;
  uint32_t ClassStyle = 0;
  TWindowRole Role = TWindowRole::Normal;
};

class TWindow {
 public:
  TWindow(HWND handle, const TCreateParams& params, TWindowProcedure procedure);
  ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND Handle() const { return handle_; }
  TWindow* Parent() const { return parent_; }
  bool IsTopLevel() const { return parent_ == nullptr; }
  // The window a top-level window belongs to (0: none); the handle may outlive its window.
  HWND Owner() const { return owner_; }
  TWindow* TopLevel();
  // Children, front-most first.
  const std::vector<TWindow*>& Children() const { return children_; }
  // Whether this window is `other` or lies inside it.
  bool IsDescendantOf(const TWindow* other) const;

  uint32_t Style() const { return style_; }
  void SetStyle(uint32_t style) { style_ = style; }
  uint32_t ExStyle() const { return exStyle_; }
  void SetExStyle(uint32_t exStyle) { exStyle_ = exStyle; }
  uint32_t ClassStyle() const { return classStyle_; }
  TWindowRole Role() const { return role_; }
  bool Visible() const { return (style_ & WS_VISIBLE) != 0; }
  // Visible and every parent visible.
  bool Showing() const;
  bool Enabled() const { return (style_ & WS_DISABLED) == 0; }
  // Enabled and every parent enabled.
  bool EnabledInTree() const;

  // In the parent's client coordinates; screen coordinates for a top-level window.
  const TRect& Bounds() const { return bounds_; }
  void SetBoundsRaw(const TRect& bounds) { bounds_ = bounds; }
  // Widths of the non-client frame on each side.
  const TRect& Insets() const { return insets_; }
  void SetInsets(const TRect& insets) { insets_ = insets; }
  // The client area in window coordinates and its size.
  TRect ClientRectInWindow() const;
  TSize ClientSize() const;
  // Offsets from this window's client origin (or window origin) to screen coordinates.
  TPoint ClientOriginOnScreen() const;
  TPoint WindowOriginOnScreen() const;
  // Offset from this window's client origin to its top-level window's origin.
  TPoint ClientOriginInTopLevel() const;

  // Shape in window coordinates; none = the whole rectangle.
  const std::optional<TRegion>& Shape() const { return shape_; }
  void SetShape(std::optional<TRegion> shape) { shape_ = std::move(shape); }
  // Whether a screen point lies inside the window's rectangle and shape.
  bool ContainsScreenPoint(TPoint p) const;

  const String& Text() const { return text_; }
  void SetText(String text) { text_ = std::move(text); }

  // Area of the client waiting for WM_PAINT (client coordinates) and whether to erase it.
  TRegion& UpdateRegion() { return update_; }
  bool EraseNeeded() const { return erase_; }
  void SetEraseNeeded(bool erase) { erase_ = erase; }
  bool FrameNeeded() const { return frame_; }
  void SetFrameNeeded(bool frame) { frame_ = frame; }

  // Top-level windows only: the bitmap the whole tree is painted into.
  TBitmap* Backing() const { return backing_.get(); }
  void SetBacking(std::unique_ptr<TBitmap> backing);

  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* control) { control_ = control; }

  void Deliver(TMessage& message);
  // Replaces the window procedure and answers the previous one.
  TWindowProcedure ReplaceProcedure(TWindowProcedure procedure);

  // Tree edits; the window system keeps the rest consistent.
  void AttachTo(TWindow* parent, size_t zIndex);
  void Detach();
  void MoveInZOrder(size_t zIndex);
  // Puts these children in front, in this order; the others stay behind in their order.
  // Answers whether the order changed.
  bool ReorderChildren(const std::vector<TWindow*>& frontFirst);

 private:
  HWND handle_;
  uint32_t style_;
  uint32_t exStyle_;
  uint32_t classStyle_;
  TWindowRole role_;
  TRect bounds_;
  TRect insets_;
  TWindow* parent_ = nullptr;
  HWND owner_ = 0;
  std::vector<TWindow*> children_;
  std::optional<TRegion> shape_;
  String text_;
  TRegion update_;
  bool erase_ = false;
  bool frame_ = false;
  std::unique_ptr<TBitmap> backing_;
  TWinControl* control_ = nullptr;
  TWindowProcedure procedure_;
};

}  // namespace vcl
