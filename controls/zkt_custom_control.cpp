/*
 * Implements the windowed base control, whose background comes from a theme's parent background,
 * from the parent background chain (optionally run through a bitmap effect), or from a plain fill.
 * Appearance queries go to the face controller when one is attached and fall back to the control's
 * own properties otherwise, and focus, hover and enabled changes reach the controller through
 * FaceStateChanged. Dispatch sends non-client hit tests to HitTest, which answers HTCAPTION or a
 * sizing code for run-time moving and sizing, and records a start rectangle that WindowMoved
 * compares when the move loop ends. Transparency and theme changes recompute csOpaque and may
 * re-create the window, either at once or through a posted kRecreatePending that merges nested
 * requests into the outermost waiting ancestor.
 */
#include "controls/zkt_custom_control.h"

#include "controls/zkt_background_chain.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TMessage;
using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomControl, TZKTBaseCustomControl)

namespace {

// Posted to a control that asked for its window to be re-created.
constexpr vcl::UINT kRecreatePending = vcl::WM_APP + 0x5A1;
// Side in pixels of the square size grip in the bottom-right corner of the client area, as
// GripRect builds it.
constexpr int kGripSize = 16;

// Which sizing answer a client point gives with bands of sense pixels along the edges.
vcl::LRESULT SizingBand(const TRect& client, TPoint p, int sense) {
  // Example: client 0,0,100,40 with sense 4 gives inner 4,4,96,36, so (98,38) is HTBOTTOMRIGHT,
  // (50,2) is HTTOP and (50,20) is HTCLIENT; the bottom band is tested before the top, so where
  // the bands overlap on a very short client the bottom answer wins.
  const TRect inner = vcl::InflateRect(client, -sense, -sense);
  const bool left = p.X < inner.Left;
  const bool right = p.X >= inner.Right;
  if (p.Y >= inner.Bottom)
    return right ? vcl::HTBOTTOMRIGHT : left ? vcl::HTBOTTOMLEFT : vcl::HTBOTTOM;
  if (p.Y < inner.Top) return right ? vcl::HTTOPRIGHT : left ? vcl::HTTOPLEFT : vcl::HTTOP;
  if (right) return vcl::HTRIGHT;
  if (left) return vcl::HTLEFT;
  return vcl::HTCLIENT;
}

// The range check relies on the edge and corner codes lying between HTLEFT and HTBOTTOMRIGHT, as
// in the Windows hit-test numbering.
bool IsSizingAnswer(vcl::LRESULT hit) {
  return hit >= vcl::HTLEFT && hit <= vcl::HTBOTTOMRIGHT;
}

}  // namespace

TZKTCustomControl::TZKTCustomControl(vcl::TComponent* owner)
    : TZKTBaseCustomControl(owner), back_fx_(std::make_unique<TZKTBitmapEffectObject>(this)) {
  BeginUpdate();
  SetColor(vcl::clBtnFace);
  SetBounds(Left(), Top(), 100, 40);
  SetTabStop(false);
  // csOpaque is changed here directly rather than through UpdateOpaque; Loaded recomputes it once
  // the streamed properties are in.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csOpaque} +
                  vcl::TControlStyle{vcl::csParentBackground});
  // Changes to the background effect take the same GetChange path as image-list and
  // face-controller changes.
  back_fx_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  EndUpdate(false);
}

TZKTCustomControl::~TZKTCustomControl() {
  // Detaching the controller unregisters this control and drops its free notification before the
  // control goes away.
  SetFaceController(nullptr);
  back_fx_->SetOnChange(nullptr);
}

// ---- Appearance ----

bool TZKTCustomControl::UpdateOpaque() {
  // Example: not transparent, themed, and with the parent background gives opaque false, so
  // csOpaque is removed. A false return (no change) lets callers skip ZKTM_TRANSPARENCYCHANGED and
  // the window re-creation it causes.
  const bool opaque = !(transparent_ || (IsThemed() && ParentBackground()));
  if (ControlStyle().Contains(vcl::csOpaque) == opaque) return false;
  if (opaque)
    SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque});
  else
    SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csOpaque});
  return true;
}

void TZKTCustomControl::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  // Perform handles the message synchronously, so TransparencyChanged may re-create the window
  // before this returns.
  if (UpdateOpaque()) Perform(ZKTM_TRANSPARENCYCHANGED);
}

void TZKTCustomControl::SetParentBackground(bool value) {
  if (ParentBackground() == value) return;
  TZKTBaseCustomControl::SetParentBackground(value);
  // While updating, only csOpaque changes and no message is sent; Loaded recomputes csOpaque
  // afterwards.
  if (UpdateOpaque() && !IsUpdating()) Perform(ZKTM_TRANSPARENCYCHANGED);
}

void TZKTCustomControl::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
  // Invalidate covers the client area; PaintFlatBorder also invalidates the window tree, so the
  // non-client border redraws.
  PaintFlatBorder();
}

void TZKTCustomControl::SetBackFX(const TZKTBitmapEffectObject* value) {
  back_fx_->Assign(value);
}

void TZKTCustomControl::SetSizeGrip(bool value) {
  if (show_grip_ == value) return;
  show_grip_ = value;
  // HitTest reads show_grip_: with the grip on, only the grip square sizes and the edge bands are
  // ignored.
  Realign();
  Invalidate();
}

TRect TZKTCustomControl::GripRect() const {
  const TRect client = ClientRect();
  // Example: a 100x40 client gives the grip square 84,24,100,40.
  return vcl::Rect(client.Right - kGripSize, client.Bottom - kGripSize, client.Right,
                   client.Bottom);
}

void TZKTCustomControl::GetChange(vcl::TObject* sender) {
  TZKTBaseCustomControl::GetChange(sender);
}

// ---- Theme ----

void TZKTCustomControl::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  // While global mode is on, changing the control's own mode causes no refresh here.
  if (!theme_global_mode_) DoThemeChanged();
}

void TZKTCustomControl::SetThemeGlobalMode(bool value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  DoThemeChanged();
}

void TZKTCustomControl::SetParentThemeMode(bool value) {
  if (parent_theme_mode_ == value) return;
  parent_theme_mode_ = value;
  DoThemeChanged();
}

bool TZKTCustomControl::IsThemed() const {
  // Every mode themes only while the theme service is on: while it is off, the parent's mode
  // need not be looked up.
  if (!vcl::ThemeServices().Enabled()) return false;
  return ThemeModeThemes(
      EffectiveThemeMode(*this, theme_mode_, theme_global_mode_, parent_theme_mode_));
}

void TZKTCustomControl::DoThemeChanged() {
  // Nothing happens at design time, and children are not told either. UpdateOpaque runs before
  // Invalidate so the repaint sees the new csOpaque; its result is ignored, so no re-creation
  // happens here.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  UpdateOpaque();
  Invalidate();
  NotifyThemeChildren();
}

void TZKTCustomControl::NotifyThemeChildren() {
  // Each child that is a TZKTCustomControl handles ZKTM_THEMECHANGED with DoThemeChanged, so the
  // change walks down the whole tree.
  NotifyControls(ZKTM_THEMECHANGED);
}

void TZKTCustomControl::RequestRecreate() {
  // Without a handle there is nothing to re-create; if a request is already pending, its posted
  // message covers this one.
  if (!HandleAllocated() || recreate_pending_) return;
  recreate_pending_ = true;
  vcl::TWindowSystem::Current().PostMessage(Handle(), kRecreatePending);
}

void TZKTCustomControl::RunPendingRecreate() {
  if (!recreate_pending_) return;
  // The outermost waiting ancestor re-creates the whole subtree in one go.
  TZKTCustomControl* target = this;
  // The loop runs to the top, keeping the last waiting TZKTCustomControl it meets and passing over
  // other ancestors. Example: A (pending) holds B (pending), which holds this control; A
  // re-creates, and because CreateWnd clears the flag, a control whose window was re-created with
  // A finds nothing pending when its own message arrives.
  for (vcl::TWinControl* p = Parent(); p != nullptr; p = p->Parent())
    if (auto* control = dynamic_cast<TZKTCustomControl*>(p); control && control->recreate_pending_)
      target = control;
  target->recreate_pending_ = false;
  target->RecreateWnd();
}

void TZKTCustomControl::CreateWnd() {
  // A new window makes any waiting request moot.
  recreate_pending_ = false;
  TZKTBaseCustomControl::CreateWnd();
}

// ---- Face controller ----

void TZKTCustomControl::SetFaceController(TZKTFaceController* controller) {
  if (face_controller_ == controller) return;
  // The field changes first, then the old controller is detached and the new one attached; passing
  // null only detaches.
  TZKTFaceController* old = face_controller_;
  face_controller_ = controller;
  if (old != nullptr) {
    old->RemoveFreeNotification(this);
    old->UnregisterControl(this);
  }
  if (controller != nullptr) {
    controller->FreeNotification(this);
    controller->RegisterControl(this);
  }
  GetChange(this);
}

void TZKTCustomControl::FaceStateChanged() {
  if (face_controller_ != nullptr) face_controller_->StateChanged(this);
}

vcl::TFont* TZKTCustomControl::GetFaceFont() const {
  // The font falls back to the control's own font when the controller returns none, while
  // transparency, XP and 3D borders, and back color fall back only when no controller is attached.
  vcl::TFont* font = face_controller_ ? face_controller_->GetFont(this) : nullptr;
  return font != nullptr ? font : Font();
}

TZKT3DCaption* TZKTCustomControl::GetFaceFont3D() const {
  // Without a controller, the 3D caption, fill object and bevel getters return null.
  return face_controller_ ? face_controller_->GetFont3D(this) : nullptr;
}

bool TZKTCustomControl::GetFaceTransparent() const {
  return face_controller_ ? face_controller_->GetTransparent(this) : transparent_;
}

bool TZKTCustomControl::GetFaceBorderCtlXP() const {
  return face_controller_ ? face_controller_->GetBorderCtlXP(this) : IsCtlXP();
}

vcl::TColor TZKTCustomControl::GetFaceBackColor() const {
  return face_controller_ ? face_controller_->GetBackColor(this) : Color();
}

TZKTFillObject* TZKTCustomControl::GetFaceFillObject() const {
  return face_controller_ ? face_controller_->GetFillObject(this) : nullptr;
}

TZKTBitmapEffectObject* TZKTCustomControl::GetFaceBackFX() const {
  // The controller's effect wins when it returns one; otherwise the control's own back_fx_ is
  // used.
  TZKTBitmapEffectObject* fx = face_controller_ ? face_controller_->GetBackFX(this) : nullptr;
  return fx != nullptr ? fx : back_fx_.get();
}

bool TZKTCustomControl::GetFaceBorderCtl3D() const {
  return face_controller_ ? face_controller_->GetBorderCtl3D(this) : Ctl3D();
}

TZKTBevel* TZKTCustomControl::GetFaceBevel() const {
  return face_controller_ ? face_controller_->GetBevel(this) : nullptr;
}

// ---- Background interface ----

vcl::TBitmap* TZKTCustomControl::BackBitmap() {
  return ChainBackBitmap(*this);
}

bool TZKTCustomControl::BackBitmapCheck() {
  return ChainBackBitmapCheck(*this, *this);
}

TPoint TZKTCustomControl::BackMapPoint(TPoint value) {
  const TPoint p = ChainBackMapPoint(*this, value);
  // Adds half the non-client size on each axis. Example: Width 104 and ClientWidth 100 shift X by
  // 2, which assumes an equal border on both sides.
  return {p.X + (Width() - ClientWidth()) / 2, p.Y + (Height() - ClientHeight()) / 2};
}

std::vector<vcl::TColor> TZKTCustomControl::BackBitmapPalette() {
  vcl::TBitmap* back = BackBitmap();
  // Without a background bitmap the palette is empty.
  return back != nullptr ? back->Palette() : std::vector<vcl::TColor>{};
}

bool TZKTCustomControl::UsesParentBackground() {
  return GetFaceTransparent() && BackBitmapCheck();
}

bool TZKTCustomControl::BackDrawArea(vcl::TCanvas& canvas, TRect& dest, TPoint& src, unsigned) {
  // flags are not used. A false return (no bitmap, or the chain check fails) makes PaintBackground
  // fall back to a plain fill.
  vcl::TBitmap* back = BackBitmap();
  if (back == nullptr || !BackBitmapCheck()) return false;
  const TPoint origin = BackMapPoint({0, 0});
  const TRect area = vcl::Bounds(origin.X, origin.Y, ClientWidth(), ClientHeight());
  TZKTBitmapEffectObject* fx = GetFaceBackFX();
  // Without an effect, with the effect disabled, or with fwd_back_fx_ set, the pixels are copied
  // straight from the background bitmap. Example: origin 10,5, dest 0,0,20,20 and src 3,0 read
  // 13,5,33,25.
  if (fx == nullptr || !fx->Enabled() || fwd_back_fx_) {
    canvas.CopyRect(dest, *back->Canvas(),
                    vcl::OffsetRect(dest, src.X + area.Left, src.Y + area.Top));
    return true;
  }
  // The client-sized area is processed into a bitmap whose origin is the area's corner, so only
  // src offsets the copy.
  vcl::TBitmap processed(area.Width(), area.Height());
  fx->DrawCopyFromRect(*back, area, processed);
  canvas.CopyRect(dest, *processed.Canvas(), vcl::OffsetRect(dest, src.X, src.Y));
  return true;
}

void TZKTCustomControl::BackUpdate() {
  // Skipped during a transition. Destroying the effect buffer makes the next processed draw start
  // over; children that implement IZKTBackground are refreshed in turn, down the tree.
  if (IsInTransition()) return;
  back_fx_->DestroyBuffer();
  Invalidate();
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* child = dynamic_cast<IZKTBackground*>(Controls(i))) child->BackUpdate();
}

void TZKTCustomControl::BoundsChanged(bool sized) {
  TZKTBaseCustomControl::BoundsChanged(sized);
  // A control using the parent background refreshes on any move because the background under it
  // shifts; an opaque control repaints only when its size changed.
  if (IsInTransition() || Parent() == nullptr) return;
  if (UsesParentBackground())
    BackUpdate();
  else if (sized)
    Invalidate();
}

// ---- Painting ----

void TZKTCustomControl::CreateParams(vcl::TCreateParams& params) {
  TZKTBaseCustomControl::CreateParams(params);
  // WS_CLIPCHILDREN keeps painting off child windows; dropping CS_HREDRAW and CS_VREDRAW stops a
  // full repaint on each resize, leaving BoundsChanged to decide.
  params.Style |= vcl::WS_CLIPCHILDREN;
  params.ClassStyle &= ~(vcl::CS_HREDRAW | vcl::CS_VREDRAW);
}

void TZKTCustomControl::PaintBackground(vcl::TCanvas& canvas) {
  // In this case csOpaque is off, so EraseBackground has already drawn the theme's parent
  // background.
  if (IsThemed() && ParentBackground()) return;
  if (UsesParentBackground()) {
    TRect dest = ClientRect();
    TPoint src{0, 0};
    // If the chain cannot draw, the code falls through to the plain fill.
    if (BackDrawArea(canvas, dest, src, 0)) return;
  }
  canvas.Brush()->SetColor(GetFaceBackColor());
  // Mostly the erase just left this very fill.
  if (!canvas.FillWouldRepeat(ClientRect())) canvas.FillRect(ClientRect());
}

void TZKTCustomControl::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  PaintBackground(canvas);
  // GetEmpty is false unless a subclass overrides it, so only such subclasses show the dashed
  // design frame.
  if (ComponentState().Contains(vcl::csDesigning) && GetEmpty()) {
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.Pen()->SetStyle(vcl::psDash);
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Rectangle(ClientRect());
  }
}

void TZKTCustomControl::EraseBackground(vcl::TCanvas& canvas) {
  // Transparent controls using the chain erase nothing here; PaintBackground draws the chain
  // bitmap instead.
  if (IsThemed() && !ControlStyle().Contains(vcl::csOpaque)) {
    vcl::ThemeServices().DrawParentBackground(*this, canvas, nullptr);
    return;
  }
  if (UsesParentBackground()) return;
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
}

void TZKTCustomControl::PaintFlatBorder() {
  if (!HandleAllocated()) return;
  // If no window is found for the handle, nothing is invalidated.
  if (vcl::TWindow* window = vcl::TWindowSystem::Current().Find(Handle()))
    vcl::TWindowSystem::Current().Painter().InvalidateTree(*window);
}

void TZKTCustomControl::PaintHotBorder() {
  PaintFlatBorder();
}

void TZKTCustomControl::PaintThemedBorder(vcl::TCanvas& windowCanvas, const TRect& rect) {
  vcl::TThemedElementDetails details{vcl::TThemedPart::EditFrame};
  // Priority is disabled, then pressed (only for controls that implement the pressable interface),
  // then hot, then focused; otherwise the state keeps its default.
  const auto* pressable = dynamic_cast<const IZKTFaceControllerPressable*>(this);
  if (!Enabled())
    details.State = vcl::TThemedState::Disabled;
  else if (pressable != nullptr && pressable->IsPressed())
    details.State = vcl::TThemedState::Pressed;
  else if (mouse_above_)
    details.State = vcl::TThemedState::Hot;
  else if (entered_)
    details.State = vcl::TThemedState::Focused;
  vcl::ThemeServices().DrawElement(windowCanvas, details, rect);
}

void TZKTCustomControl::PaintWindowBorder(vcl::TCanvas& canvas, bool hot) {
  // r covers the whole window in window coordinates, border included.
  TRect r = vcl::Rect(0, 0, Width(), Height());
  if (hot) {
    if (IsThemed()) return PaintThemedBorder(canvas, r);
    canvas.Brush()->SetColor(vcl::clWindowFrame);
    // The hot 3D look is a window-frame rectangle shifted one pixel down-right, a button-face
    // rectangle shifted up-left, and a sunken outer edge over the full rectangle.
    if (GetFaceBorderCtl3D()) {
      canvas.FrameRect(vcl::Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom));
      canvas.Brush()->SetColor(vcl::clBtnFace);
      canvas.FrameRect(vcl::Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1));
      canvas.DrawEdge(r, vcl::BDR_SUNKENOUTER, vcl::BF_RECT);
    } else {
      canvas.FrameRect(r);
    }
    return;
  }
  if (IsThemed()) return PaintThemedBorder(canvas, r);
  // A border that is not hot is blended into the face with button-face frames: one pixel wide, or
  // two with a 3D border.
  canvas.Brush()->SetColor(vcl::clBtnFace);
  canvas.FrameRect(r);
  if (GetFaceBorderCtl3D()) canvas.FrameRect(vcl::InflateRect(r, -1, -1));
}

// ---- Focus and the mouse ----

void TZKTCustomControl::DoEnter() {
  if (!Survives([this] { TZKTBaseCustomControl::DoEnter(); })) return;
  entered_ = true;
  FaceStateChanged();
  // The hot border is drawn on entry only for flat controls or those with a face controller, while
  // DoExit always redraws the plain border.
  if (flat_ || face_controller_ != nullptr) PaintHotBorder();
}

void TZKTCustomControl::DoExit() {
  if (!Survives([this] { TZKTBaseCustomControl::DoExit(); })) return;
  entered_ = false;
  FaceStateChanged();
  PaintFlatBorder();
}

void TZKTCustomControl::MouseEnter() {
  if (!Survives([this] { TZKTBaseCustomControl::MouseEnter(); })) return;
  mouse_above_ = true;
  // internal_mouse_above_ keeps a repeated enter from running the controller update twice.
  if (face_controller_ != nullptr && !internal_mouse_above_) {
    internal_mouse_above_ = true;
    FaceStateChanged();
    Realign();
    GetChange(this);
    BackUpdate();
  }
}

void TZKTCustomControl::MouseExit() {
  // Cleared first so the border redraw below sees the control as not hot.
  mouse_above_ = false;
  if (!entered_ && flat_ && !internal_mouse_above_) PaintFlatBorder();
  if (face_controller_ != nullptr && internal_mouse_above_) {
    const TPoint cursor = ScreenToClient(vcl::TWindowSystem::Current().CursorPos());
    // An exit caused by moving onto a child inside the client area keeps the hover state; it ends
    // only when the cursor is really outside or the control is hidden.
    if (!ClientRect().Contains(cursor) || !Showing()) {
      internal_mouse_above_ = false;
      FaceStateChanged();
      Realign();
      GetChange(this);
      BackUpdate();
    }
  }
  TZKTBaseCustomControl::MouseExit();
}

void TZKTCustomControl::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseCustomControl::Notification(component, operation);
  image_link_.Notification(component, operation);
  if (operation != vcl::opRemove) return;
  if (component == face_controller_) {
    // The controller is going away, so it is cleared without unregistering.
    face_controller_ = nullptr;
    GetChange(this);
  }
}

void TZKTCustomControl::Loaded() {
  TZKTBaseCustomControl::Loaded();
  // Recomputes csOpaque from the loaded properties without sending ZKTM_TRANSPARENCYCHANGED.
  UpdateOpaque();
}

// ---- Moving and sizing ----

vcl::LRESULT TZKTCustomControl::HitTest(TMessage& message) {
  // The base answer comes first and is kept when the control is locked, at design time, or not
  // over the client. Example: sizing allowed, no grip, sense 4, a 100x40 client and point 50,38
  // give HTBOTTOM before moving is considered.
  TZKTBaseCustomControl::Dispatch(message);
  const vcl::LRESULT hit = message.Result;
  if (locked_ || ComponentState().Contains(vcl::csDesigning) || hit != vcl::HTCLIENT) return hit;
  const TPoint p = ScreenToClient(vcl::LParamToPoint(message.LParam));
  if (allow_size_) {
    if (show_grip_) {
      if (GripRect().Contains(p)) return vcl::HTBOTTOMRIGHT;
    } else if (const vcl::LRESULT band = SizingBand(ClientRect(), p, border_sense_);
               band != vcl::HTCLIENT) {
      return band;
    }
  }
  if (Align() == vcl::alNone && allow_move_ && ClientRect().Contains(p)) {
    // Graphic children too: a label or button over the point must still get its clicks.
    const bool overChild = windowed_ && ControlAtPos(p, true, true) != nullptr;
    if (!overChild) return vcl::HTCAPTION;
  }
  return hit;
}

void TZKTCustomControl::WindowMoved() {
  if (!moving_) return;
  // moving_ is set on a caption press and cleared here, so OnMove fires at most once per press.
  moving_ = false;
  // A press and release in place ends the move loop without a move.
  if (BoundsRect() != move_start_) FireEvent(OnMove, this);
}

// ---- Messages ----

void TZKTCustomControl::TransparencyChanged() {
  // A hidden or handleless control is not re-created here.
  if (Visible() && HandleAllocated()) RecreateWnd();
}

void TZKTCustomControl::ThemeMessage() {
  if (!ComponentState().Contains(vcl::csDesigning)) DoThemeChanged();
}

void TZKTCustomControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_NCHITTEST:
      message.Result = HitTest(message);
      return;
    case vcl::WM_NCLBUTTONDOWN: {
      // WParam carries the hit code that HitTest answered; break lets the base start the system
      // move or size loop after BringToFront.
      const vcl::LRESULT hit = static_cast<vcl::LRESULT>(message.WParam);
      const bool moves = hit == vcl::HTCAPTION && allow_move_;
      const bool sizes = IsSizingAnswer(hit) && allow_size_;
      if (moves) {
        moving_ = true;
        move_start_ = BoundsRect();
      }
      if ((moves || sizes) && auto_bring_) BringToFront();
      break;
    }
    case vcl::WM_EXITSIZEMOVE:
      // The base handler runs inside Survives, and a false result ends handling before any member
      // is used; the other cases follow the same pattern.
      if (!Survives([&] { TZKTBaseCustomControl::Dispatch(message); })) return;
      WindowMoved();
      return;
    case vcl::WM_NCPAINT:
      if (!Survives([&] { TZKTBaseCustomControl::Dispatch(message); })) return;
      // WParam carries the canvas here; zero means no border is painted. The border is hot while
      // focused or hovered.
      if (flat_ && message.WParam)
        PaintWindowBorder(*reinterpret_cast<vcl::TCanvas*>(message.WParam),
                          entered_ || mouse_above_);
      return;
    case vcl::WM_SETFOCUS:
      if (!Survives([&] { TZKTBaseCustomControl::Dispatch(message); })) return;
      // OnAfterEnter fires from a posted message, after focus handling has finished.
      vcl::TWindowSystem::Current().PostMessage(Handle(), ZKTM_AFTERENTER);
      if (face_controller_ != nullptr) GetChange(this);
      return;
    case vcl::WM_KILLFOCUS:
      if (!Survives([&] { TZKTBaseCustomControl::Dispatch(message); })) return;
      if (HandleAllocated()) vcl::TWindowSystem::Current().PostMessage(Handle(), ZKTM_AFTEREXIT);
      if (face_controller_ != nullptr) GetChange(this);
      return;
    case ZKTM_AFTERENTER:
      FireEvent(OnAfterEnter, this);
      return;
    case ZKTM_AFTEREXIT:
      FireEvent(OnAfterExit, this);
      return;
    case vcl::CM_ENABLEDCHANGED:
      FaceStateChanged();
      // break lets the base handler also see the enabled change.
      break;
    case vcl::CM_SYSCOLORCHANGE:
    case vcl::WM_SYSCOLORCHANGE:
      // Only a non-transparent control repaints; both cases still reach the base handler.
      if (!transparent_) Invalidate();
      break;
    case ZKTM_TRANSPARENCYCHANGED:
      TransparencyChanged();
      return;
    case ZKTM_BACKGROUNDCHANGED:
      BackUpdate();
      return;
    case ZKTM_PARENTSCROLLED:
      // The control itself is not refreshed here; each child handles ZKTM_BACKGROUNDCHANGED with
      // BackUpdate.
      if (UsesParentBackground()) NotifyControls(ZKTM_BACKGROUNDCHANGED);
      return;
    case vcl::WM_THEMECHANGED:
    case ZKTM_THEMECHANGED:
      ThemeMessage();
      return;
    case kRecreatePending:
      RunPendingRecreate();
      return;
    default:
      break;
  }
  TZKTBaseCustomControl::Dispatch(message);
}

}  // namespace zkt
