/*
 * Implements TControl: the published properties read from form files, bounds guarded by
 * OnCanResize, the constraints and the anchors, colour, font and hint settings taken from the
 * parent, invalidation through the parent's window, and message routing with mouse handling.
 * Messages pass through the hook chain into the WindowProc slot, and Dispatch hands what it does
 * not know to DefaultHandler, which passes some up to the parent. Many steps call user handlers
 * that may free the control, so they hold a Watch or use Survives and stop once it is gone.
 * SetBounds, UpdateAnchorRules and ApplyAnchorRules share the anchoring_ flag and the recorded
 * anchor fields.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/base/arith.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/unicode_text.h"
#include "platform/graphics/font.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/control_kind.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TControl, TComponent)

VCL_PUBLISH(TControl, p) {
  using C = TControl;
  p.Int(u"Left", &C::Left, &C::SetLeft);
  p.Int(u"Top", &C::Top, &C::SetTop);
  p.Int(u"Width", &C::Width, &C::SetWidth);
  p.Int(u"Height", &C::Height, &C::SetHeight);
  p.Enum(u"Align", &C::Align, &C::SetAlign).Default(alNone);
  p.SetOf(u"Anchors", &C::Anchors, &C::SetAnchors).Default(kDefaultAnchors);
  p.Object(u"Constraints", &C::Constraints);
  p.Str(u"Caption", &C::Caption, &C::SetCaption);
  p.Color(u"Color", &C::Color, &C::SetColor).Default(clWindow).Stored(&C::IsColorStored);
  p.Bool(u"ParentColor", &C::ParentColor, &C::SetParentColor).Default(true);
  p.Object(u"Font", &C::Font).Stored(&C::IsFontStored);
  p.Bool(u"ParentFont", &C::ParentFont, &C::SetParentFont).Default(true);
  p.Int(u"Cursor", &C::Cursor, &C::SetCursor).Default(crDefault);
  p.Bool(u"Enabled", &C::Enabled, &C::SetEnabled).Default(true);
  p.Str(u"Hint", &C::Hint, &C::SetHint);
  p.Bool(u"ShowHint", &C::ShowHint, &C::SetShowHint).Default(false).Stored(&C::IsShowHintStored);
  p.Bool(u"ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint).Default(true);
  p.Reference(u"PopupMenu", &C::PopupMenu, &C::SetPopupMenu);
  p.Int(u"Tag", &C::Tag, &C::SetTag).Default(0);
  p.Bool(u"Visible", &C::Visible, &C::SetVisible).Default(true);
  p.Event(u"OnCanResize", &C::OnCanResize);
  p.Event(u"OnClick", &C::OnClick);
  p.Event(u"OnConstrainedResize", &C::OnConstrainedResize);
  p.Event(u"OnContextPopup", &C::OnContextPopup);
  p.Event(u"OnDblClick", &C::OnDblClick);
  p.Event(u"OnMouseDown", &C::OnMouseDown);
  p.Event(u"OnMouseEnter", &C::OnMouseEnter);
  p.Event(u"OnMouseLeave", &C::OnMouseLeave);
  p.Event(u"OnMouseMove", &C::OnMouseMove);
  p.Event(u"OnMouseUp", &C::OnMouseUp);
  p.Event(u"OnMouseWheel", &C::OnMouseWheel);
  p.Event(u"OnMouseWheelDown", &C::OnMouseWheelDown);
  p.Event(u"OnMouseWheelUp", &C::OnMouseWheelUp);
  p.Event(u"OnResize", &C::OnResize);
}

TControl::TControl(TComponent* owner)
    : TComponent(owner),
      constraints_(std::make_unique<TSizeConstraints>()),
      font_(std::make_unique<TFont>()) {
  // The lambdas capture this; the destructor clears them so no change fired while the members are
  // torn down calls back into a dying control.
  constraints_->OnChange = [this](TObject*) { ConstraintsChanged(); };
  font_->OnChange = [this](TObject*) { FontChanged(); };
  windowProc_ = DefaultWindowProc();
  // Set here so a new control matches the ParentColor default of true, although the field starts
  // false.
  parentColor_ = true;
}

TControl::~TControl() {
  Destroying();
  // The capture must not stay on a freed control.
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  if (parent_) parent_->RemoveControl(this);
  font_->OnChange = nullptr;
  constraints_->OnChange = nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Rejects cycles: the control as its own parent, or a windowed control moved into one of its
  // descendants.
  if (parent == this) throw EInvalidOperation(u"A control cannot be its own parent");
  if (auto* self = AsWinControl(this); self && parent && self->ContainsControl(parent))
    throw EInvalidOperation(u"A control cannot be placed inside one of its children");
  // parent_ is not set here; it changes through RemoveControl and InsertControl.
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

// ---- Bounds ----

void TControl::SetBounds(int left, int top, int width, int height) {
  // Far beyond any screen, and small enough that sides and sums of bounds never overflow,
  // whatever a form file stores.
  constexpr int kFarthest = 1 << 24;
  // Width -5 becomes 0 and a left of 1 << 30 becomes 1 << 24, so later sums of sides stay in
  // range.
  left = std::clamp(left, -kFarthest, kFarthest);
  top = std::clamp(top, -kFarthest, kFarthest);
  width = std::clamp(width, 0, kFarthest);
  height = std::clamp(height, 0, kFarthest);
  // The resize handlers, and those of the children realigned, may free this control.
  const TLiveness::TWatch alive = Watch();
  // Only a size change asks OnCanResize; a refusal keeps the old size but still lets the move
  // through.
  if (width != width_ || height != height_) {
    const bool allowed = CanResize(width, height);
    if (!alive) return;
    if (!allowed) {
      width = width_;
      height = height_;
    }
  }
  // Applied even when the size is unchanged, so ConstraintsChanged can pull the current size into
  // new limits.
  ApplyConstraints(width, height);
  if (!alive) return;
  const TRect next = Bounds(left, top, width, height);
  // An unchanged rect causes no repaint and no events.
  if (next == BoundsRect()) return;
  const bool sized = width != width_ || height != height_;
  // The old area is invalidated before the fields change; Invalidate below covers the new one.
  InvalidateControl(visible_, false);
  SetBoundsFields(next);
  BoundsChanged(sized);
  if (!alive) return;
  // Skipped while ApplyAnchorRules runs, so the recorded anchor rect stays the reference for later
  // parent sizes.
  UpdateAnchorRules();
  Invalidate();
  RequestAlign();
  // OnResize fires only for a real size change, not during loading, and only if realignment left
  // the control alive.
  if (alive && sized && !ComponentState().Contains(csLoading)) Resize();
}

void TControl::SetBoundsFields(const TRect& r) {
  left_ = r.Left;
  top_ = r.Top;
  width_ = r.Width();
  height_ = r.Height();
}

bool TControl::CanResize(int& newWidth, int& newHeight) {
  bool resize = true;
  FireEvent(OnCanResize, this, newWidth, newHeight, resize);
  return resize;
}

void TControl::ApplyConstraints(int& newWidth, int& newHeight) {
  int minW = constraints_->MinWidth(), minH = constraints_->MinHeight();
  int maxW = constraints_->MaxWidth(), maxH = constraints_->MaxHeight();
  ConstrainedResize(minW, minH, maxW, maxH);
  // A maximum of 0 means no limit; minimums come last and win: min 100, max 80, width 90 gives 80,
  // then 100.
  if (maxW > 0) newWidth = std::min(newWidth, maxW);
  if (maxH > 0) newHeight = std::min(newHeight, maxH);
  newWidth = std::max(newWidth, minW);
  newHeight = std::max(newHeight, minH);
}

void TControl::ConstrainedResize(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight) {
  FireEvent(OnConstrainedResize, this, minWidth, minHeight, maxWidth, maxHeight);
}

void TControl::ConstraintsChanged() {
  SetBounds(left_, top_, width_, height_);
}

TRect TControl::ClientRect() const {
  return Rect(0, 0, width_, height_);
}

void TControl::SetClientWidth(int value) {
  // Keeps the border: width 110 with client 100, asked for 200, sets width 210.
  SetWidth(width_ - ClientWidth() + value);
}
void TControl::SetClientHeight(int value) {
  SetHeight(height_ - ClientHeight() + value);
}

TPoint TControl::ClientOrigin() const {
  // Without a parent, left and top are taken as screen coordinates; otherwise the offsets add up
  // the parent chain.
  if (!parent_) return {left_, top_};
  const TPoint p = parent_->ClientOrigin();
  return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint o = ClientOrigin();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint o = ClientOrigin();
  return {p.X - o.X, p.Y - o.Y};
}

TPoint TControl::ClientToParent(TPoint p, const TWinControl* ancestor) const {
  if (!ancestor) ancestor = parent_;
  if (!ancestor || !ancestor->ContainsControl(this))
    throw EInvalidOperation(u"The control does not lie inside that parent");
  // Through screen coordinates, so any containing ancestor works, not only the parent.
  const TPoint screen = ClientToScreen(p);
  return ancestor->ScreenToClient(screen);
}

TPoint TControl::ParentToClient(TPoint p, const TWinControl* ancestor) const {
  if (!ancestor) ancestor = parent_;
  if (!ancestor || !ancestor->ContainsControl(this))
    throw EInvalidOperation(u"The control does not lie inside that parent");
  return ScreenToClient(ancestor->ClientToScreen(p));
}

// ---- Layout ----

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  const TAlign old = align_;
  align_ = align;
  // Any change of Align resets the anchors; the rules are retaken only when entering or leaving
  // alNone.
  anchors_ = kDefaultAnchors;
  if (old == alNone || align == alNone) UpdateAnchorRules();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
  if (anchors == anchors_) return;
  anchors_ = anchors;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  if (anchoring_ || !parent_) return;
  TRect client = parent_->ClientRect();
  parent_->AdjustClientRect(client);
  anchorBounds_ = BoundsRect();
  anchorCenter_ = {left_ + width_ / 2, top_ + height_ / 2};
  anchorParentSize_ = {client.Width(), client.Height()};
}

void TControl::ApplyAnchorRules(TSize parentSize) {
  // Aligned controls, and those with the default anchors, are not moved here.
  if (align_ != alNone || anchors_ == kDefaultAnchors) return;
  // No rules taken yet: record the current place and move nothing this time.
  if (anchorParentSize_ == TSize{}) {
    UpdateAnchorRules();
    return;
  }
  // One axis: anchored at both ends stretches, at the far end moves, at neither keeps the
  // centre at the same proportion of the parent.
  const auto place = [](bool nearEdge, bool farEdge, int origin, int size, int center,
                        int oldParent, int newParent, int& pos, int& len) {
    len = size;
    pos = origin;
    // Parent 400 to 500 wide: both edges stretch width 100 to 200; far edge moves left 300 to 400;
    // neither moves centre 200 to MulDiv(200, 500, 400) = 250, left 200.
    if (nearEdge && farEdge)
      len = std::max(0, size + newParent - oldParent);
    else if (farEdge)
      pos = origin + newParent - oldParent;
    else if (!nearEdge && oldParent > 0)
      pos = MulDiv(center, newParent, oldParent) - size / 2;
  };
  int left, width, top, height;
  place(anchors_.Contains(akLeft), anchors_.Contains(akRight), anchorBounds_.Left,
        anchorBounds_.Width(), anchorCenter_.X, anchorParentSize_.cx, parentSize.cx, left, width);
  place(anchors_.Contains(akTop), anchors_.Contains(akBottom), anchorBounds_.Top,
        anchorBounds_.Height(), anchorCenter_.Y, anchorParentSize_.cy, parentSize.cy, top, height);
  // Keeps SetBounds from retaking the rules, so each parent size is measured from the same
  // reference and rounding does not pile up; reset also on exceptions.
  anchoring_ = true;
  try {
    SetBounds(left, top, width, height);
  } catch (...) {
    anchoring_ = false;
    throw;
  }
  anchoring_ = false;
}

void TControl::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  if (value) AdjustSize();
}

void TControl::AdjustSize() {
  // Not while loading; Loaded calls it afterwards. The base CanAutoSize answers false, so this
  // does nothing unless overridden.
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  int width = width_, height = height_;
  if (CanAutoSize(width, height)) SetBounds(left_, top_, width, height);
}

bool TControl::CanAutoSize(int&, int&) {
  return false;
}

void TControl::RequestAlign() {
  if (parent_) parent_->AlignControl(this);
}

// ---- Visibility and state ----

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  // Called before the field changes, while the old visibility still holds.
  VisibleChanging();
  visible_ = value;
  // A form's OnShow or OnHide may free the control.
  if (!Survives([&] { Perform(CM_VISIBLECHANGED, value); })) return;
  RequestAlign();
}

bool TControl::Showing() const {
  // The base answers false for a control without a parent.
  return visible_ && parent_ && parent_->Showing();
}

void TControl::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED);
}

bool TControl::EnabledInTree() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

// ---- Appearance ----

void TControl::SetColor(TColor color) {
  // Cleared even when the colour is unchanged: an explicit colour stops inheriting the parent's.
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  // Turning it on fetches the parent's colour at once; turning it off keeps the current one.
  if (value && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetFont(const TFont* font) {
  font_->Assign(font);
}

void TControl::FontChanged() {
  // A change made while copying the parent's font keeps ParentFont; any other change to the font
  // ends it.
  if (!fontFromParent_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (value == parentFont_) return;
  parentFont_ = value;
  if (value && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetText(const String& text) {
  if (text == text_) return;
  text_ = text;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetShowHint(bool value) {
  // As with the colour, an explicit setting stops inheriting the parent's.
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (value == parentShowHint_) return;
  parentShowHint_ = value;
  if (value && parent_) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  // Moves the free notification, so Notification clears popupMenu_ if the menu is freed.
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  if (menu) menu->FreeNotification(this);
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Perform(CM_CURSORCHANGED);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

TComponent* TControl::GetParentComponent() const {
  return parent_;
}

void TControl::SetParentComponent(TComponent* parent) {
  if (parent && parent->Is<TWinControl>()) SetParent(static_cast<TWinControl*>(parent));
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (parent_) {
    // Inherited values are fetched once loading is done, then anchors are taken from the loaded
    // bounds before size and alignment run.
    if (parentColor_) Perform(CM_PARENTCOLORCHANGED);
    if (parentFont_) Perform(CM_PARENTFONTCHANGED);
    if (parentShowHint_) Perform(CM_PARENTSHOWHINTCHANGED);
  }
  UpdateAnchorRules();
  AdjustSize();
  RequestAlign();
}

// ---- Painting ----

void TControl::InvalidateControl(bool isVisible, bool isOpaque) {
  // A graphic control paints on its parent's window; before that window exists there is nothing to
  // invalidate.
  if (!isVisible || !parent_ || !parent_->HandleAllocated()) return;
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  TWindow* window = system ? system->Find(parent_->Handle()) : nullptr;
  if (!window) return;
  const TRect r = BoundsRect();
  system->Painter().Invalidate(*window, &r, !isOpaque);
}

void TControl::Invalidate() {
  InvalidateControl(visible_, controlStyle_.Contains(csOpaque));
}

void TControl::Update() {
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::SetZOrder(bool topMost) {
  if (!parent_) return;
  // The end of the parent's list is the top: BringToFront appends, SendToBack inserts first.
  auto& siblings = parent_->controls_;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  if (topMost)
    siblings.push_back(this);
  else
    siblings.insert(siblings.begin(), this);
  Invalidate();
}

// ---- Messages ----

TWndMethod TControl::DefaultWindowProc() {
  return [this](TMessage& m) { WndProc(m); };
}

void TControl::SetWindowProc(TWndMethod method) {
  windowProc_ = method ? std::move(method) : DefaultWindowProc();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  DeliverMessage(message);
  return message.Result;
}

void TControl::Perform(TMessage& message) {
  DeliverMessage(message);
}

void TControl::DeliverMessage(TMessage& message) {
  // A copy, so a handler that replaces the WindowProc slot does not destroy the function still
  // running.
  const TWndMethod target = windowProc_;
  if (hooks_.Empty()) return target(message);
  // A hook's handler may free this control; the message then ends with the hooks before it.
  const TLiveness::TWatch alive = Watch();
  hooks_.Deliver(message, [&alive, &target](TMessage& m) {
    if (alive) target(m);
  });
}

void TControl::WndProc(TMessage& message) {
  Dispatch(message);
}

void TControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case WM_GETTEXT:
      // LParam here holds a String pointer, not a character buffer; Result is the length in code
      // units.
      if (message.LParam) *reinterpret_cast<String*>(message.LParam) = text_;
      message.Result = static_cast<LRESULT>(text_.size());
      break;
    case WM_GETTEXTLENGTH:
      message.Result = static_cast<LRESULT>(text_.size());
      break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
      // A graphic control has no window to pass these on; its parent takes them.
      if (parent_) parent_->Perform(message);
      break;
    default:
      break;
  }
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      return HandleMouseButton(message, mbLeft, true, false);
    case WM_RBUTTONDOWN:
      return HandleMouseButton(message, mbRight, true, false);
    case WM_MBUTTONDOWN:
      return HandleMouseButton(message, mbMiddle, true, false);
    case WM_LBUTTONDBLCLK:
      // Without csDoubleClicks a double-click message is handled as a plain press.
      return HandleMouseButton(message, mbLeft, true, controlStyle_.Contains(csDoubleClicks));
    case WM_RBUTTONDBLCLK:
      return HandleMouseButton(message, mbRight, true, controlStyle_.Contains(csDoubleClicks));
    case WM_MBUTTONDBLCLK:
      return HandleMouseButton(message, mbMiddle, true, controlStyle_.Contains(csDoubleClicks));
    case WM_LBUTTONUP:
      return HandleMouseButton(message, mbLeft, false, false);
    case WM_RBUTTONUP:
      if (!Survives([&] { HandleMouseButton(message, mbRight, false, false); })) return;
      if (!AsWinControl(this)) {
        // WM_CONTEXTMENU carries screen coordinates, so a graphic control converts its client
        // point first.
        const TPoint screen = ClientToScreen(LParamToPoint(message.LParam));
        Perform(WM_CONTEXTMENU, 0, PointToLParam(screen));
      } else {
        // The window's default procedure asks for its context menu.
        DefaultHandler(message);
      }
      return;
    case WM_MBUTTONUP:
      return HandleMouseButton(message, mbMiddle, false, false);
    case WM_MOUSEMOVE:
      return HandleMouseMove(message);
    case WM_MOUSEWHEEL:
      return HandleMouseWheel(message);
    case WM_CONTEXTMENU:
      return HandleContextMenu(message);
    case WM_CANCELMODE:
    case CM_CANCELMODE:
      CancelMouseMode();
      // break, not return: the message also reaches DefaultHandler.
      break;
    case CM_HITTEST:
      message.Result = HTCLIENT;
      return;
    case CM_MOUSEENTER:
      FireEvent(OnMouseEnter, this);
      return;
    case CM_MOUSELEAVE:
      FireEvent(OnMouseLeave, this);
      return;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
      Invalidate();
      return;
    case CM_VISIBLECHANGED:
      // Invalidated as visible even when hiding, so the area it covered is repainted.
      InvalidateControl(true, visible_ && controlStyle_.Contains(csOpaque));
      return;
    case CM_PARENTCOLORCHANGED:
      // Taken only while inheriting and only when it differs, then repainted through
      // CM_COLORCHANGED.
      if (parentColor_ && parent_ && color_ != parent_->Color()) {
        color_ = parent_->Color();
        Perform(CM_COLORCHANGED);
      }
      return;
    case CM_PARENTFONTCHANGED:
      if (parentFont_ && parent_) {
        // Assign fires the font's OnChange; the flag keeps FontChanged from clearing ParentFont.
        fontFromParent_ = true;
        font_->Assign(parent_->Font());
        fontFromParent_ = false;
      }
      return;
    case CM_PARENTSHOWHINTCHANGED:
      if (parentShowHint_ && parent_ && showHint_ != parent_->ShowHint()) {
        showHint_ = parent_->ShowHint();
        Perform(CM_SHOWHINTCHANGED);
      }
      return;
    default:
      break;
  }
  DefaultHandler(message);
}

// ---- Mouse ----

// Every step after a call out checks that the handlers left this control alive.
void TControl::HandleMouseButton(TMessage& message, TMouseButton button, bool down, bool dbl) {
  const TLiveness::TWatch alive = Watch();
  const TPoint p = LParamToPoint(message.LParam);
  TShiftState shift = MouseKeysToShiftState(message.WParam);
  // Alt comes from the keyboard state and is added to the shift state built from the message's key
  // flags.
  if (KeyboardStateToShiftState().Contains(ssAlt)) shift << ssAlt;
  if (down) {
    if (dbl) shift << ssDouble;
    if (button == mbLeft) {
      // Capture on the press, so the release reaches this control even outside it.
      if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(true);
      if (controlStyle_.Contains(csClickEvents)) {
        if (dbl)
          DblClick();
        else
          controlState_ << csClicked;
        if (!alive) return;
      }
      controlState_ << csLButtonDown;
    }
    MouseDown(button, shift, p.X, p.Y);
    return;
  }
  if (button == mbLeft) {
    controlState_ >> csLButtonDown;
    if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (controlState_.Contains(csClicked)) {
      controlState_ >> csClicked;
      // A release at (-3, 10) lies outside ClientRect and gives no Click.
      if (ClientRect().Contains(p)) Click();
      if (!alive) return;
    }
  }
  MouseUp(button, shift, p.X, p.Y);
}

void TControl::HandleMouseMove(TMessage& message) {
  const TPoint p = LParamToPoint(message.LParam);
  // Hint handling runs before OnMouseMove and may free the control.
  if (Application && !Survives([&] { Application->HintMouseMessage(this, message); })) return;
  MouseMove(MouseKeysToShiftState(message.WParam), p.X, p.Y);
}

void TControl::HandleMouseWheel(TMessage& message) {
  TShiftState shift = MouseKeysToShiftState(LoWord(message.WParam));
  // The signed high word: below 0 fires OnMouseWheelDown, above 0 OnMouseWheelUp.
  const int delta = static_cast<int16_t>(HiWord(message.WParam));
  const TLiveness::TWatch alive = Watch();
  if (DoMouseWheel(shift, delta, LParamToPoint(message.LParam))) {
    message.Result = 1;
    return;
  }
  // An unhandled wheel reaches DefaultHandler, which passes it to the parent.
  if (alive) DefaultHandler(message);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  bool handled = false;
  // A handler that frees this control counts as having handled the wheel.
  if (!FireEvent(OnMouseWheel, this, shift, wheelDelta, mousePos, handled) || handled) return true;
  // The up and down events run only if OnMouseWheel left handled false; a delta of 0 fires
  // neither.
  if (wheelDelta < 0 && !FireEvent(OnMouseWheelDown, this, shift, mousePos, handled)) return true;
  if (wheelDelta > 0 && !FireEvent(OnMouseWheelUp, this, shift, mousePos, handled)) return true;
  return handled;
}

void TControl::HandleContextMenu(TMessage& message) {
  TPoint screen = LParamToPoint(message.LParam);
  // From the keyboard (-1, -1): the menu opens at the control's centre.
  if (screen.X == -1 && screen.Y == -1) screen = ClientToScreen({width_ / 2, height_ / 2});
  bool handled = false;
  // OnContextPopup gets client coordinates; if it frees the control the message counts as handled.
  if (!Survives([&] { DoContextPopup(ScreenToClient(screen), handled); })) {
    message.Result = 1;
    return;
  }
  // The control's own menu opens only when the handler did not take the click.
  if (!handled && popupMenu_) {
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(screen.X, screen.Y);
    handled = true;
  }
  if (handled) {
    message.Result = 1;
    return;
  }
  // Unhandled, DefaultHandler passes it to the parent, so an ancestor's menu can open.
  DefaultHandler(message);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
  FireEvent(OnContextPopup, this, mousePos, handled);
}

void TControl::CancelMouseMode() {
  // Drops a pending click and press, and gives up the capture only if this control holds it.
  controlState_ -= TControlState{csLButtonDown, csClicked};
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
}

bool TControl::MouseCapture() const {
  return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool value) {
  // Asking to release does nothing while another control holds the capture.
  if (value == MouseCapture()) return;
  SetCaptureControl(value ? this : nullptr);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FireEvent(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  FireEvent(OnMouseUp, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  FireEvent(OnMouseMove, this, shift, x, y);
}

void TControl::Click() {
  FireEvent(OnClick, this);
}

void TControl::DblClick() {
  FireEvent(OnDblClick, this);
}

void TControl::Resize() {
  FireEvent(OnResize, this);
}

// ---- Free functions ----

bool IsAccel(char16_t key, StringView caption) {
  // Stops before the last character: an '&' at the end has nothing to mark.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;  // "&&" is a literal ampersand
      continue;
    }
    // Captions are user text in any script: "&Файл" answers ф as "&File" answers f.
    const String a = UnicodeUpperCase(StringView(&caption[i + 1], 1));
    const String b = UnicodeUpperCase(StringView(&key, 1));
    // Only the first single '&' counts: in "&&&Edit" the pair is skipped and E is the key.
    return a == b;
  }
  return false;
}

}  // namespace vcl
