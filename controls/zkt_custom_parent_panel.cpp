/*
 * Keeps a control-sized bitmap, back_, holding either the image-list picture tiled over the client
 * area or, for a transparent panel that passes its background effect, a copy of the background
 * beneath it with the effect drawn in. UpdateBackBuffer builds or drops that bitmap; it runs on
 * load, on resize, on property changes through GetChange and from BackUpdate. The
 * background-interface overrides answer from the buffer first, then from a form display hosting
 * the panel's form, then from the bevel-panel base, so transparent children read whichever source
 * is present. Paint draws that background, then the bevel, or a dashed outline at design time when
 * the panel is empty.
 */
#include "controls/zkt_custom_parent_panel.h"

#include "controls/zkt_list_drawing.h"
#include "core/zkt_bevel.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill_types.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomParentPanel, TZKTCustomBevelPanel)

TZKTCustomParentPanel::TZKTCustomParentPanel(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner) {}

TZKTCustomParentPanel::TZKTCustomParentPanel(vcl::TComponent* owner, TBevelMaker makeBevel)
    : TZKTCustomBevelPanel(owner, makeBevel) {}

TZKTCustomParentPanel::~TZKTCustomParentPanel() = default;

void TZKTCustomParentPanel::SetFDSupport(bool value) {
  if (fd_support_ == value) return;
  fd_support_ = value;
  const vcl::TComponentState state = ComponentState();
  // While loading, Loaded rebuilds the buffer afterwards; at design time no rebuild is made here.
  if (!state.Contains(vcl::csLoading) && !state.Contains(vcl::csDesigning)) BackUpdate();
}

void TZKTCustomParentPanel::SetBackFXPass(bool value) {
  if (FwdBackFX() == value) return;
  SetFwdBackFX(value);
  // With the effect as sender, GetChange rebuilds the buffer and has the base repaint the
  // transparent children.
  GetChange(GetFaceBackFX());
}

void TZKTCustomParentPanel::SetTransparent(bool value) {
  if (Transparent() == value) return;
  TZKTCustomBevelPanel::SetTransparent(value);
  // Passing this as sender rebuilds the buffer, because transparency selects between the tiled
  // picture and the copied background.
  GetChange(this);
}

bool TZKTCustomParentPanel::IMLEmpty() const {
  return !IsValidListImage(ImageList(), ListIndex(), ImageIndex());
}

bool TZKTCustomParentPanel::GetEmpty() const {
  // Empty only when the base reports empty and the image link names no picture, so a panel showing
  // just a list picture still paints its bevel.
  return TZKTCustomBevelPanel::GetEmpty() && IMLEmpty();
}

// ---- The buffer ----

void TZKTCustomParentPanel::DropBuffer() {
  back_.reset();
  // The next paint must redraw without the buffer.
  SetNeedInvalidate(true);
}

bool TZKTCustomParentPanel::BufferCoversClient() const {
  if (back_ == nullptr) return false;
  const TRect buffer = vcl::Rect(0, 0, back_->Width(), back_->Height());
  // Taken from the bounds: while a resize is reported the window's client area is still the
  // old one.
  return buffer.Contains({0, 0}) && buffer.Contains({Width(), Height()});
}

void TZKTCustomParentPanel::CopyBackgroundIntoBuffer() {
  // Reset first: with back_ null, BackBitmap and BackDrawArea below reach the form display or the
  // base, so the copy shows what lies beneath the panel, not the old buffer.
  back_.reset();
  if (Width() <= 0 || Height() <= 0 || BackBitmap() == nullptr) return;
  vcl::TBitmap copy(Width() + 1, Height() + 1);
  TRect dest = ClientRect();
  TPoint src{0, 0};
  // A failed draw leaves back_ null, so children fall back to the background beneath.
  if (!BackDrawArea(*copy.Canvas(), dest, src, 0)) return;
  back_ = std::make_unique<vcl::TBitmap>();
  back_->Assign(&copy);
  // The effect is drawn once, into the 24-bit buffer, so children reading it see it without
  // applying it again.
  back_->SetPixelFormat(vcl::pf24bit);
  GetFaceBackFX()->Draw(*back_);
}

void TZKTCustomParentPanel::UpdateBackBuffer(bool force) {
  const bool transparent = GetFaceTransparent();
  const bool passEffect = GetFaceBackFX()->Enabled() && BackFXPass();
  // A zero-sized panel has nothing to buffer.
  if ((IMLEmpty() && !transparent) || (transparent && !passEffect) || Width() <= 0 || Height() <= 0)
    return DropBuffer();
  // Without force a larger buffer is kept: a 200x100 buffer survives a resize to 150x80 but a
  // resize to 250x100 rebuilds it.
  if (!force && BufferCoversClient()) return;
  if (transparent) return CopyBackgroundIntoBuffer();
  if (back_ == nullptr) back_ = std::make_unique<vcl::TBitmap>();
  back_->SetSize(Width(), Height());
  // The screen is true colour, so the palette flag selects nothing; it is kept for the lists
  // that read it.
  DrawListImage(*back_->Canvas(), vcl::Rect(0, 0, back_->Width(), back_->Height()),
                kDrawTile | kDrawPalette, ImageIndex(), ListIndex(), ImageList());
}

// ---- The form display case ----

bool TZKTCustomParentPanel::InFormDisplayCase() const {
  return OfferingFormDisplay() != nullptr;
}

TZKTCustomControl* TZKTCustomParentPanel::OfferingFormDisplay() const {
  // Only a transparent panel with FDSupport set can take the display's background.
  if (!fd_support_ || !Transparent()) return nullptr;
  auto* form = dynamic_cast<vcl::TCustomForm*>(Parent());
  if (form == nullptr) return nullptr;
  // Forms are hosted as children only by a form display.
  auto* display = dynamic_cast<TZKTCustomControl*>(form->Parent());
  // The display must report a background of its own.
  if (display == nullptr || !display->BackBitmapCheck()) return nullptr;
  return display;
}

namespace {

// A client point of control in the client coordinates of its ancestor.
TPoint InAncestor(const vcl::TControl& control, const vcl::TWinControl& ancestor, TPoint p) {
  // Mapped through screen coordinates, so any depth of nesting between the two is covered.
  return ancestor.ScreenToClient(control.ClientToScreen(p));
}

}  // namespace

// ---- Background interface ----

vcl::TBitmap* TZKTCustomParentPanel::BackBitmap() {
  // The buffer wins over the display, and the display over the base class.
  if (back_ != nullptr) return back_.get();
  if (TZKTCustomControl* display = OfferingFormDisplay()) return display->BackBitmap();
  return TZKTCustomBevelPanel::BackBitmap();
}

bool TZKTCustomParentPanel::BackBitmapCheck() {
  if (InFormDisplayCase()) return true;
  // An opaque panel offers a background only while its tiled buffer exists.
  if (!GetFaceTransparent()) return back_ != nullptr;
  return TZKTCustomBevelPanel::BackBitmapCheck();
}

TPoint TZKTCustomParentPanel::BackMapPoint(TPoint value) {
  // The buffer is in the panel's own coordinates, so the point needs no mapping.
  if (back_ != nullptr) return value;
  if (TZKTCustomControl* display = OfferingFormDisplay())
    return display->BackMapPoint(InAncestor(*this, *display, value));
  return TZKTCustomBevelPanel::BackMapPoint(value);
}

bool TZKTCustomParentPanel::BackDrawArea(vcl::TCanvas& canvas, TRect& dest, TPoint& src,
                                         unsigned flags) {
  // Returning false while loading makes callers paint their own background.
  if (ComponentState().Contains(vcl::csLoading)) return false;
  if (back_ == nullptr) {
    if (TZKTCustomControl* display = OfferingFormDisplay()) {
      TPoint mapped = InAncestor(*this, *display, src);
      return display->BackDrawArea(canvas, dest, mapped, flags);
    }
    return TZKTCustomBevelPanel::BackDrawArea(canvas, dest, src, flags);
  }
  // Palette selection is a no-op on a true-colour canvas, so QuickDraw changes nothing here.
  const vcl::TCanvas& buffer = *back_->Canvas();
  // A whole-client request copies only the part inside the canvas clip, at the same position.
  if (dest == ClientRect()) {
    const TRect area = vcl::IntersectRect(canvas.ClipRect(), dest);
    canvas.CopyRect(area, buffer, area);
  } else {
    // Otherwise the source is shifted by src: dest (10,10,30,20) with src (5,0) reads the buffer
    // rectangle starting at (15,10), 20 by 10 pixels.
    canvas.CopyRect(dest, buffer,
                    vcl::Bounds(dest.Left + src.X, dest.Top + src.Y, dest.Width(), dest.Height()));
  }
  return true;
}

void TZKTCustomParentPanel::BackUpdate() {
  // The buffer is rebuilt before the base tells children to repaint, so they read the new picture.
  if (BackFXPass()) UpdateBackBuffer(true);
  TZKTCustomBevelPanel::BackUpdate();
}

bool TZKTCustomParentPanel::UsesParentBackground() {
  return back_ != nullptr || BackBitmapCheck();
}

// ---- Changes ----

void TZKTCustomParentPanel::GetChange(vcl::TObject* sender) {
  // Changes during a transition are ignored; nothing is rebuilt.
  if (IsInTransition()) return;
  UpdateBackBuffer(true);
  // Bevel changes go to the base after the buffer is rebuilt; they do not trigger the children's
  // background update.
  if (sender == Bevel()) return TZKTCustomBevelPanel::GetChange(sender);
  // The picture under transparent children changed: they repaint too.
  if (sender == this || sender == ImageList() || sender == GetFaceBackFX())
    TZKTCustomBevelPanel::BackUpdate();
  else
    Invalidate();
}

void TZKTCustomParentPanel::Loaded() {
  TZKTCustomBevelPanel::Loaded();
  // The buffer is built once loading ends, since the setters and BoundsChanged skip it while
  // loading.
  UpdateBackBuffer(true);
}

void TZKTCustomParentPanel::BoundsChanged(bool sized) {
  if (sized && !ComponentState().Contains(vcl::csLoading)) UpdateBackBuffer(false);
  TZKTCustomBevelPanel::BoundsChanged(sized);
}

// ---- Painting ----

void TZKTCustomParentPanel::PaintBackground(vcl::TCanvas& canvas) {
  if (UsesParentBackground()) {
    TRect dest = ClientRect();
    TPoint src{0, 0};
    // If the background cannot be drawn, the base paints its own.
    if (BackDrawArea(canvas, dest, src, 0)) return;
  }
  TZKTCustomBevelPanel::PaintBackground(canvas);
}

void TZKTCustomParentPanel::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  PaintBackground(canvas);
  if (!GetEmpty()) {
    Bevel()->PaintBevel(canvas, ClientRect(), true);
  } else if (ComponentState().Contains(vcl::csDesigning)) {
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.Pen()->SetStyle(vcl::psDash);
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Rectangle(ClientRect());
  }
}

}  // namespace zkt
