#pragma once
// One open level of a menu: a pop-up window without activation (override-redirect on X11)
// that lists the items of a parent item and shows the selected one.

#include <memory>

#include "platform/ui/menus/menu_layout.h"
#include "platform/ui/messages.h"

namespace vcl {

class TMenuOwnerDraw;

class TMenuWindow {
 public:
  // Opens beside anchor (screen): below its bottom-left corner, or right of its top-right
  // corner when sideways; it flips to the other side where the work area ends. ownerDraw, when
  // given, paints it as the level-th open window.
  TMenuWindow(TMenuItem& parent, const TCustomImageList* images, const TRect& anchor, bool sideways,
              const TMenuOwnerDraw* ownerDraw = nullptr, int level = 0);
  ~TMenuWindow();
  TMenuWindow(const TMenuWindow&) = delete;
  TMenuWindow& operator=(const TMenuWindow&) = delete;

  HWND Handle() const { return handle_; }
  TMenuItem& Parent() const { return parent_; }
  const TRect& BoundsOnScreen() const { return bounds_; }
  // The shown item under a screen point, or -1.
  int ItemAtScreen(TPoint p) const;
  TRect ItemRectOnScreen(int index) const;

  int Selected() const { return selected_; }
  void Select(int index);
  // The shown item that can take the selection after `from` going forward or back (wrapping),
  // or -1 when there is none.
  int NextSelectable(int from, bool forward) const;

 private:
  void WindowProc(TMessage& message);

  TMenuItem& parent_;
  const TCustomImageList* images_;
  const TMenuOwnerDraw* ownerDraw_;
  int level_;
  TPopupLayout layout_;
  TRect bounds_;
  HWND handle_ = 0;
  int selected_ = -1;
};

// Where a menu of this size goes beside anchor inside workArea (see TMenuWindow).
TPoint PlaceMenu(TSize size, const TRect& anchor, bool sideways, const TRect& workArea);

}  // namespace vcl
