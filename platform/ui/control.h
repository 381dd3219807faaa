#pragma once
// TControl: the base of every visual control. It keeps bounds, alignment and anchors, the
// visual properties that children may inherit from their parent (colour, font, hints), and
// the message path: Perform and every window message reach the hooks first, then the
// replaceable WindowProc slot, whose default is WndProc -> Dispatch -> DefaultHandler.

#include <memory>

#include "platform/base/color.h"
#include "platform/base/component.h"
#include "platform/ui/control_types.h"
#include "platform/ui/messages.h"
#include "platform/ui/size_constraints.h"
#include "platform/ui/window_hooks.h"

namespace vcl {

class TWinControl;
class TFont;
class TPopupMenu;
class TCanvas;

class TControl : public TComponent {
  VCL_DECLARE_CLASS(TControl)

  explicit TControl(TComponent* owner);
  ~TControl() override;

  // ---- Parent and bounds ----
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  bool HasParent() const override { return parent_ != nullptr; }
  TComponent* GetParentComponent() const override;
  // A control read from a form file takes the windowed control it is stored in as parent.
  void SetParentComponent(TComponent* parent) override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // Applies OnCanResize, the constraints and the parent's alignment; the design's hook for
  // every change of position or size.
  virtual void SetBounds(int left, int top, int width, int height);

  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // Between this control's client coordinates and an ancestor's (nullptr = the parent).
  TPoint ClientToParent(TPoint p, const TWinControl* ancestor = nullptr) const;
  TPoint ParentToClient(TPoint p, const TWinControl* ancestor = nullptr) const;

  // ---- Layout ----
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);
  bool AutoSize() const { return autoSize_; }
  virtual void SetAutoSize(bool value);
  TSizeConstraints* Constraints() const { return constraints_.get(); }
  // Records where the control sits now, for anchoring against later parent sizes.
  void UpdateAnchorRules();
  // Moves and sizes the control by its anchors for the parent's new client size.
  void ApplyAnchorRules(TSize parentSize);
  // Resizes to the content when AutoSize is on.
  virtual void AdjustSize();

  // ---- Visibility and state ----
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible here and in every parent, with the windows to show it.
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);
  // Enabled here and in every parent.
  bool EnabledInTree() const;

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle style) { controlStyle_ = style; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState state) { controlState_ = state; }

  // ---- Appearance ----
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* font);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  const String& Caption() const { return text_; }
  void SetCaption(const String& caption) { SetText(caption); }
  const String& Text() const { return text_; }
  virtual void SetText(const String& text);
  const String& Hint() const { return hint_; }
  void SetHint(const String& hint) { hint_ = hint; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // Form files hold a colour, font or hint setting only where the control does not take it
  // from its parent.
  bool IsColorStored() const { return !parentColor_; }
  bool IsFontStored() const { return !parentFont_; }
  bool IsShowHintStored() const { return !parentShowHint_; }

  // ---- Painting ----
  virtual void Invalidate();
  // Paints what is invalid now.
  virtual void Update();
  // Invalidate plus Update: the control is painted before this returns.
  virtual void Repaint();
  void Refresh() { Repaint(); }

  // ---- Z-order ----
  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }
  virtual void SetZOrder(bool topMost);

  // ---- Messages ----
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void Perform(TMessage& message);
  const TWndMethod& WindowProc() const { return windowProc_; }
  // Replaces the slot; an empty method restores the control's own WndProc.
  void SetWindowProc(TWndMethod method);
  TWndMethod DefaultWindowProc();
  TWindowHookId AddWindowHook(TWindowHook hook) { return hooks_.Add(std::move(hook)); }
  void RemoveWindowHook(TWindowHookId id) { hooks_.Remove(id); }
  virtual void WndProc(TMessage& message);
  // Handles the messages a class knows and passes the rest to its base class.
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  // ---- Events ----
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TCanResizeEvent OnCanResize;
  TConstrainedResizeEvent OnConstrainedResize;
  TContextPopupEvent OnContextPopup;

  virtual void Click();
  virtual void DblClick();

  void Loaded() override;

 protected:
  friend class TWinControl;

  // Delivers through the hooks and the WindowProc slot; window messages arrive here.
  void DeliverMessage(TMessage& message);

  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  virtual void DoContextPopup(TPoint mousePos, bool& handled);
  virtual void Resize();
  // OnCanResize: false keeps the current size.
  virtual bool CanResize(int& newWidth, int& newHeight);
  // The constraints, as OnConstrainedResize adjusts them.
  void ApplyConstraints(int& newWidth, int& newHeight);
  virtual void ConstrainedResize(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight);
  // The size AutoSize asks for; false keeps the current size.
  virtual bool CanAutoSize(int& newWidth, int& newHeight);
  // Asks the parent to realign after a change of this control's layout.
  void RequestAlign();
  // Called by SetBounds after the bounds fields changed.
  virtual void BoundsChanged(bool sized) { (void)sized; }
  // The area of the parent this control covers, for invalidation (parent client coordinates).
  void InvalidateControl(bool isVisible, bool isOpaque);
  virtual void VisibleChanging() {}
  void SetBoundsFields(const TRect& r);
  bool Anchoring() const { return anchoring_; }

  void Notification(TComponent* component, TOperation operation) override;

 private:
  void HandleMouseButton(TMessage& message, TMouseButton button, bool down, bool dbl);
  void HandleMouseMove(TMessage& message);
  void HandleMouseWheel(TMessage& message);
  void HandleContextMenu(TMessage& message);
  void CancelMouseMode();
  void FontChanged();
  void ConstraintsChanged();

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_ = kDefaultAnchors;
  bool autoSize_ = false;
  bool anchoring_ = false;
  TPoint anchorCenter_;     // centre of the control when the anchor rules were taken
  TRect anchorBounds_;      // bounds when the anchor rules were taken
  TSize anchorParentSize_;  // parent client size then
  std::unique_ptr<TSizeConstraints> constraints_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = false;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  bool fontFromParent_ = false;
  String text_;
  String hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TPopupMenu* popupMenu_ = nullptr;
  TCursor cursor_ = crDefault;
  TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
  TWndMethod windowProc_;
  TWindowHookChain hooks_;
};

// True when key is the accelerator ('&' + key, case-insensitive) of caption.
bool IsAccel(char16_t key, StringView caption);

}  // namespace vcl
