#pragma once
// TWinControl: a control with its own window. It owns the child controls (windowed and
// graphic), aligns them, keeps the tab order and focus, creates its window on demand from
// CreateParams and can re-create it at any time without losing state, and paints its graphic
// children clipped to their bounds.

#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/dock_types.h"
#include "platform/ui/window.h"

namespace vcl {

class TCanvas;

class TWinControl : public TControl {
  VCL_DECLARE_CLASS(TWinControl)
  friend class TControl;

  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // ---- Window ----
  // Creates the window (and the parents' windows) when there is none.
  HWND Handle();
  bool HandleAllocated() const { return handle_ != 0; }
  void HandleNeeded();
  void DestroyHandle();
  // Destroys and re-creates the window; children, bounds, focus and hooks carry over.
  void RecreateWnd();
  // A window of the display to live in while there is no parent control.
  HWND ParentWindow() const { return parentWindow_; }
  void SetParentWindow(HWND window);
  // Shapes the window; none restores the rectangle. Kept across re-creation.
  void SetWindowRegion(std::optional<TRegion> region);

  // ---- Children ----
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Back to front.
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Whether control is this one or lies inside it.
  bool ContainsControl(const TControl* control) const;
  // The front-most child at a client point (graphic children only unless allowWinControls).
  TControl* ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls = false) const;
  // Sends the message to each child until one answers Result != 0.
  void Broadcast(TMessage& message);
  void NotifyControls(UINT msg);

  // ---- Alignment ----
  void DisableAlign() { ++alignLevel_; }
  void EnableAlign();
  void Realign();
  bool AlignDisabled() const { return alignLevel_ > 0; }

  // ---- Focus and tab order ----
  int TabOrder() const;
  // While the control is being read, the order waits for the parent's Loaded.
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  // Windowed descendants in tab order (depth first).
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                               bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  void SelectFirst();
  virtual bool CanFocus() const;
  bool Focused() const;
  // Raises EInvalidOperation when the control cannot take the focus.
  virtual void SetFocus();

  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool value);
  bool ParentBackground() const { return ControlStyle().Contains(csParentBackground); }
  virtual void SetParentBackground(bool value);
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }

  // ---- Docking ----
  // A dock site takes the controls a dock drag drops on it (platform/ui/docking.h).
  bool DockSite() const { return dockSite_; }
  void SetDockSite(bool value) { dockSite_ = value; }

  // ---- Form files ----
  // The children a form file stores inside this control: those the root owns, then (for the
  // root itself) its components without a parent.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
  // Applies the tab orders its children were read with, once all of them are there.
  void Loaded() override;

  // ---- Overrides ----
  void SetParent(TWinControl* parent) override;
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  bool Showing() const override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void SetZOrder(bool topMost) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  // ---- Events ----
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TDockOverEvent OnDockOver;
  TDockDropEvent OnDockDrop;

  // Window messages enter the control here; exceptions go to the application.
  void MainWndProc(TMessage& message);

  // Paints the graphic children from `first` (nullptr = all) on a canvas of this window.
  void PaintControls(TCanvas& canvas, TControl* first);

 protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // Creates the window, then the windows of the visible children.
  virtual void CreateHandle();
  // Shows or hides the window to match Visible, creating it when it is to be shown.
  void UpdateControlState();

  virtual void AlignControls(TControl* control, TRect& rect);
  virtual void AdjustClientRect(TRect& rect);
  // Position of an alCustom child; the default leaves it where it is.
  virtual void CustomAlignPosition(TControl* control, int& left, int& top, int& width, int& height,
                                   TRect& alignRect);
  void AlignControl(TControl* control);
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void BoundsChanged(bool sized) override;

  // Paints the window: the background on WM_ERASEBKGND, then PaintWindow and the graphic
  // children on WM_PAINT.
  virtual void PaintWindow(TCanvas& canvas);
  void PaintHandler(TCanvas& canvas);
  virtual void EraseBackground(TCanvas& canvas);

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char16_t& key);
  // Key message handling with the form's KeyPreview first; true when the key was consumed.
  bool DoKeyDown(TMessage& message);
  bool DoKeyUp(TMessage& message);
  bool DoKeyPress(TMessage& message);

  // Hands a window message from a child window back to that child as CN_ message.
  bool DoControlMsg(HWND child, TMessage& message);

 private:
  void SyncChildZOrder();
  // Moves a child to a place in the tab order (negative: last).
  void PlaceInTabList(TWinControl* child, int order);
  bool RouteMouseToGraphicChild(TMessage& message);
  void HandleKeyDownSpecial(TMessage& message);
  // Offers a character to the form's accelerators (CM_DIALOGCHAR); a plain character only
  // when this control does not take characters itself.
  void HandleDialogChar(TMessage& message, bool plainChar);
  void RecreateNow();
  void WindowPosChanged(TMessage& message);
  TWindow* Window() const;

  HWND handle_ = 0;
  HWND parentWindow_ = 0;
  std::vector<TControl*> controls_;  // back to front
  std::vector<TWinControl*> tabList_;
  std::optional<TRegion> region_;
  int alignLevel_ = 0;
  bool tabStop_ = false;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  bool doubleBuffered_ = false;
  bool dockSite_ = false;
  int storedTabOrder_ = -1;  // while loading
};

// Finds the control that owns a window.
TWinControl* FindControl(HWND handle);

}  // namespace vcl
