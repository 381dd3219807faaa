/*
 * Implements mouse enter and exit pairing for the base control, and repaint-on-change for the
 * graphic base. The background effect, the image-list link and the setters all call GetChange.
 * GetChange repaints unless an update bracket is open, the component is loading, reading or being
 * destroyed, or the parent has no window handle. SetTransparent toggles csOpaque and sends
 * ZKTM_TRANSPARENCYCHANGED to the control itself, and Dispatch answers that message by
 * invalidating. Background requests go to the chain helpers. SetBounds compares the bounds before
 * and after the call to report position and size changes.
 */
#include "controls/zkt_base_graphic_control.h"

#include "controls/zkt_background_chain.h"
#include "controls/zkt_messages.h"
#include "core/zkt_effects.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/win_control.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTBaseControl, TGraphicControl)
VCL_IMPLEMENT_CLASS(TZKTBaseGraphicControl, TZKTBaseControl)

// ---- TZKTBaseControl ----

TZKTBaseControl::TZKTBaseControl(vcl::TComponent* owner) : TGraphicControl(owner) {}

void TZKTBaseControl::MouseEnter() {
  // A designing or disabled control sets no enter_fired_, so MouseExit later drops the matching
  // leave as well.
  if (ComponentState().Contains(vcl::csDesigning) || !Enabled()) return;
  enter_fired_ = true;
  FireEvent(OnMouseEnter, this);
}

void TZKTBaseControl::MouseExit() {
  // Only an exit that follows a fired enter gets through, so handlers always see the events in
  // enter/exit pairs.
  if (!enter_fired_) return;
  enter_fired_ = false;
  FireEvent(OnMouseExit, this);
}

void TZKTBaseControl::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    // Both mouse messages end here and never reach TGraphicControl::Dispatch.
    case vcl::CM_MOUSEENTER:
      MouseEnter();
      return;
    case vcl::CM_MOUSELEAVE:
      MouseExit();
      return;
    default:
      TGraphicControl::Dispatch(message);
  }
}

// ---- TZKTBaseGraphicControl ----

TZKTBaseGraphicControl::TZKTBaseGraphicControl(vcl::TComponent* owner)
    : TZKTBaseControl(owner), back_fx_(std::make_unique<TZKTBitmapEffectObject>(this)) {
  // The control starts non-opaque to match transparent_ = true, and it is marked replicatable.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csOpaque} +
                  vcl::TControlStyle{vcl::csReplicatable});
  // Inside this constructor the call resolves to this class's SetBounds. It keeps the position and
  // sets a 30 by 30 size.
  SetBounds(Left(), Top(), 30, 30);
  // Any change to the effect's settings takes the same GetChange path as other property changes.
  back_fx_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTBaseGraphicControl::~TZKTBaseGraphicControl() {
  // The callback is cleared before back_fx_ is destroyed along with the members, so the effect
  // cannot call GetChange on a control that is going away.
  back_fx_->SetOnChange(nullptr);
}

// GetChange uses this to skip repaints while streaming in or tearing down.
bool TZKTBaseGraphicControl::IsInTransition() const {
  const vcl::TComponentState state = ComponentState();
  return state.Contains(vcl::csLoading) || state.Contains(vcl::csReading) ||
         state.Contains(vcl::csDestroying);
}

void TZKTBaseGraphicControl::EndUpdate(bool repaint) {
  // An unmatched EndUpdate is ignored. With two BeginUpdate calls, the first EndUpdate(true)
  // leaves the count at 1 and draws nothing; the second brings it to 0 and repaints.
  // EndUpdate(false) on the outermost bracket never repaints.
  if (update_count_ == 0) return;
  --update_count_;
  if (update_count_ == 0 && repaint) GetChange(this);
}

void TZKTBaseGraphicControl::GetChange(vcl::TObject*) {
  if (IsUpdating() || IsInTransition()) return;
  // Without a parent, or a parent window handle, there is nothing to draw on yet.
  if (Parent() == nullptr || !Parent()->HandleAllocated()) return;
  // The parent repaints beneath a transparent control first; an opaque one is shown at once.
  if (transparent_)
    Invalidate();
  else
    Repaint();
}

void TZKTBaseGraphicControl::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  if (value)
    SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csOpaque});
  else
    SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque});
  // Perform delivers the message to this control's own Dispatch, which invalidates the control if
  // it is visible.
  Perform(ZKTM_TRANSPARENCYCHANGED);
}

void TZKTBaseGraphicControl::SetBackFX(const TZKTBitmapEffectObject* value) {
  // The owned back_fx_ object stays in place. value is handed to its Assign instead of replacing
  // the pointer.
  back_fx_->Assign(value);
}

void TZKTBaseGraphicControl::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseControl::Notification(component, operation);
  // The image link gets every notification the control gets.
  image_link_.Notification(component, operation);
}

// ---- Theme ----

void TZKTBaseGraphicControl::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  // While global mode is on, a local mode change does not trigger DoThemeChanged.
  if (!theme_global_mode_) DoThemeChanged();
}

void TZKTBaseGraphicControl::SetThemeGlobalMode(bool value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  DoThemeChanged();
}

void TZKTBaseGraphicControl::SetParentThemeMode(bool value) {
  if (parent_theme_mode_ == value) return;
  parent_theme_mode_ = value;
  DoThemeChanged();
}

bool TZKTBaseGraphicControl::IsThemed() const {
  // The stored mode, the global flag and the parent flag are combined by EffectiveThemeMode before
  // ThemeModeThemes decides.
  return ThemeModeThemes(
      EffectiveThemeMode(*this, theme_mode_, theme_global_mode_, parent_theme_mode_));
}

void TZKTBaseGraphicControl::DoThemeChanged() {
  // A control whose own mode is ttmNone is not invalidated here, whatever the global or parent
  // modes are.
  if (theme_mode_ != ttmNone) Invalidate();
}

// ---- Bounds ----

void TZKTBaseGraphicControl::SetBounds(int left, int top, int width, int height) {
  const TRect old = BoundsRect();
  // If Survives returns false, neither the comparison nor the event happens.
  if (!Survives([&] { TZKTBaseControl::SetBounds(left, top, width, height); })) return;
  const TRect now = BoundsRect();
  TZKTBoundsChangeStates changes;
  // Moving from (10,10) to (20,10) at the same size gives {bcPos}. Also changing the width to 40
  // gives {bcPos, bcSize}.
  if (now.TopLeft() != old.TopLeft()) changes += TZKTBoundsChangeStates{bcPos};
  if (now.Width() != old.Width() || now.Height() != old.Height())
    changes += TZKTBoundsChangeStates{bcSize};
  // No event fires while loading, even when the bounds changed.
  if (!changes.Empty() && !ComponentState().Contains(vcl::csLoading))
    FireEvent(OnBoundsChange, this, changes);
}

// ---- Background interface ----

vcl::TBitmap* TZKTBaseGraphicControl::BackBitmap() {
  return ChainBackBitmap(*this);
}

bool TZKTBaseGraphicControl::BackBitmapCheck() {
  return ChainBackBitmapCheck(*this, *this);
}

TPoint TZKTBaseGraphicControl::BackMapPoint(TPoint value) {
  return ChainBackMapPoint(*this, value);
}

std::vector<vcl::TColor> TZKTBaseGraphicControl::BackBitmapPalette() {
  vcl::TBitmap* back = BackBitmap();
  // Without a background bitmap, the palette is empty.
  return back != nullptr ? back->Palette() : std::vector<vcl::TColor>{};
}

bool TZKTBaseGraphicControl::BackDrawArea(vcl::TCanvas& canvas, TRect& dest, TPoint& src,
                                          unsigned) {
  vcl::TBitmap* back = BackBitmap();
  if (back == nullptr) return false;
  const TPoint from = BackMapPoint(src);
  // src is mapped into background coordinates, and a block the size of dest is copied. For
  // example, dest 40x20 with src mapped to (100,50) copies Bounds(100,50,40,20). The flags are not
  // used.
  canvas.CopyRect(dest, *back->Canvas(), vcl::Bounds(from.X, from.Y, dest.Width(), dest.Height()));
  return true;
}

void TZKTBaseGraphicControl::BackUpdate() {
  // Only a transparent control with a valid background drops its effect buffer and repaints.
  if (!transparent_ || !BackBitmapCheck()) return;
  back_fx_->DestroyBuffer();
  Invalidate();
}

// ---- Painting and messages ----

void TZKTBaseGraphicControl::Paint() {
  // At runtime this base draws nothing.
  if (!ComponentState().Contains(vcl::csDesigning)) return;
  vcl::TCanvas& canvas = *Canvas();
  canvas.Pen()->SetColor(vcl::clBlack);
  canvas.Pen()->SetStyle(vcl::psDash);
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Rectangle(ClientRect());
}

void TZKTBaseGraphicControl::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_PAINT:
      // painting_ is cleared on both the normal path and the exception path, so Painting() is
      // never left true after a throw.
      painting_ = true;
      try {
        TZKTBaseControl::Dispatch(message);
      } catch (...) {
        painting_ = false;
        throw;
      }
      painting_ = false;
      return;
    case ZKTM_TRANSPARENCYCHANGED:
      // A hidden control skips the repaint.
      if (Visible()) Invalidate();
      return;
    case ZKTM_BACKGROUNDCHANGED:
      BackUpdate();
      return;
    case vcl::WM_THEMECHANGED:
    case ZKTM_THEMECHANGED:
      DoThemeChanged();
      return;
    case vcl::CM_SYSCOLORCHANGE:
      // A transparent control ignores system colour changes.
      if (!transparent_) Invalidate();
      return;
    default:
      TZKTBaseControl::Dispatch(message);
  }
}

}  // namespace zkt
