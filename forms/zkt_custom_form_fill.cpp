/*
 * Implements the form background component. It hooks its owner form's window and answers
 * erase-background messages in one of two ways: it hands the canvas to OnPaint, or it draws a
 * buffer the size of the client area that descendants fill through PaintBack. The buffer back_ is
 * shared state. Image list changes and paint-mode changes drop it, and a resize makes DrawBuffered
 * rebuild it at the new size. Each of these is followed by BackUpdate, so that transparent
 * controls reached through the owner's Controls list refresh their copies. The image list is
 * followed through both a change link and a free notification, so the two are always registered
 * and removed together.
 */
#include "forms/zkt_custom_form_fill.h"

#include "controls/zkt_list_drawing.h"
#include "core/zkt_container.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TMessage;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomFormFill, TZKTWndProcComponent)

namespace {

// The ImageList reference is written out only when MarkerOfList has no marker for the list; a list
// that has a marker is written by DefineProperties instead.
bool IsImageListStored(const TZKTCustomFormFill& fill) {
  return MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(fill.ImageList())).empty();
}

}  // namespace

VCL_PUBLISH(TZKTCustomFormFill, p) {
  p.Str(u"About", &TZKTCustomFormFill::About, &TZKTCustomFormFill::SetAbout);
  p.Bool(u"DefaultFill", &TZKTCustomFormFill::DefaultFill, &TZKTCustomFormFill::SetDefaultFill)
      .Default(true);
  p.Bool(u"Enabled", &TZKTCustomFormFill::Enabled, &TZKTCustomFormFill::SetEnabled).Default(true);
  p.Reference(u"ImageList", &TZKTCustomFormFill::ImageList, &TZKTCustomFormFill::SetImageList)
      .Stored(&IsImageListStored);
  p.Int(u"ImageIndex", &TZKTCustomFormFill::ImageIndex, &TZKTCustomFormFill::SetImageIndex)
      .Default(0);
  p.Int(u"ListIndex", &TZKTCustomFormFill::ListIndex, &TZKTCustomFormFill::SetListIndex).Default(0);
  p.Enum(u"PaintMode", &TZKTCustomFormFill::PaintMode, &TZKTCustomFormFill::SetPaintMode)
      .Default(pcControl);
  p.Event(u"OnPaint", &TZKTCustomFormFill::OnPaint);
}

TZKTCustomFormFill::TZKTCustomFormFill(TComponent* owner) : TZKTWndProcComponent(owner) {
  // Image list changes go to the virtual ImageListChange, so descendants can reload their picture
  // from the list.
  link_.OnChange = [this](TObject* sender) { ImageListChange(sender); };
}

TZKTCustomFormFill::~TZKTCustomFormFill() {
  // The callback is cleared first, so that no change the list reports from here on reaches
  // ImageListChange.
  link_.OnChange = nullptr;
  if (ImageList() != nullptr) ImageList()->UnRegisterChanges(&link_);
  // The qualified call runs this class's unhook, which also makes the owner repaint without the
  // fill.
  TZKTCustomFormFill::UnhookWindow();
}

// ---- The picture

void TZKTCustomFormFill::SetImageList(vcl::TCustomImageList* value) {
  // The old list is let go of on both channels before switching, so it no longer reports changes
  // or its removal to this fill.
  if (vcl::TCustomImageList* old = ImageList()) {
    old->UnRegisterChanges(&link_);
    old->RemoveFreeNotification(this);
  }
  // The address is kept apart from the link because Notification must compare it after the list
  // may already be gone.
  linked_list_ = value;
  if (value != nullptr) {
    value->RegisterChanges(&link_);
    value->FreeNotification(this);
  }
  // This runs even for the same list or for none, so the buffer is always dropped and the form
  // repaints.
  ImageListChange(this);
}

void TZKTCustomFormFill::SetImageIndex(int value) {
  // With no list there is no picture to redraw, so only the field changes.
  if (value < 0 || value == image_index_) return;
  image_index_ = value;
  if (ImageList() != nullptr) ImageListChange(this);
}

void TZKTCustomFormFill::SetListIndex(int value) {
  if (value < 0 || value == list_index_) return;
  list_index_ = value;
  if (ImageList() != nullptr) ImageListChange(this);
}

bool TZKTCustomFormFill::PictureValid() const {
  return IsValidListImage(ImageList(), list_index_, image_index_);
}

// The buffer is dropped before the repaint so the repaint rebuilds it; BackUpdate then lets
// transparent controls copy the new background.
void TZKTCustomFormFill::ImageListChange(TObject*) {
  FreeBack();
  InvalidateOwner(true);
  BackUpdate();
}

void TZKTCustomFormFill::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  // Only the removal of the list this fill linked to matters; every other notification stops here.
  if (operation != vcl::opRemove || component == nullptr || component != linked_list_) return;
  // A list being destroyed has already let go of the link; one merely removed has not.
  if (ImageList() == component) ImageList()->UnRegisterChanges(&link_);
  // Clearing the address keeps later notifications from matching a list that is gone.
  linked_list_ = nullptr;
  ImageListChange(this);
}

void TZKTCustomFormFill::DefineProperties(vcl::TFiler& filer) {
  TZKTWndProcComponent::DefineProperties(filer);
  // When a marker is read back, the lambda relinks through SetImageList, so the change link and
  // free notification are set up exactly as for a direct assignment.
  DefineGlobalListMarker(filer, ImageList(),
                         [this](TZKTCustomImageList* list) { SetImageList(list); });
}

void TZKTCustomFormFill::SetPaintMode(TZKTPaintMode value) {
  if (paint_mode_ == value) return;
  paint_mode_ = value;
  Change();
}

// ---- Hooking and messages

void TZKTCustomFormFill::HookWindow() {
  TZKTWndProcComponent::HookWindow();
  // Any hook made outside streaming repaints the owner at once, so the fill appears.
  if (!ComponentState().Contains(vcl::csLoading)) InvalidateOwner(true);
}

void TZKTCustomFormFill::UnhookWindow() {
  TZKTWndProcComponent::UnhookWindow();
  InvalidateOwner(true);
}

void TZKTCustomFormFill::WndProc(TMessage& message) {
  // The fill handles messages only while it is enabled and neither it nor its owner is going away;
  // every message except a handled erase still reaches the base procedure.
  if (Enabled() && !ComponentState().Contains(vcl::csDestroying) && !OwnerGoing()) {
    switch (message.Msg) {
      case vcl::WM_SIZE:
        // The buffer is not dropped here: DrawBuffered rebuilds it on the next erase because its
        // size no longer matches the client area.
        Invalidate(erase_back_);
        BackUpdate();
        break;
      case vcl::WM_ERASEBKGND:
        // For this message WParam carries a canvas pointer; setting Result to 1 and returning
        // skips the base procedure, so the form's own erasing does not run.
        if (message.WParam != 0 && EraseBackground(*reinterpret_cast<TCanvas*>(message.WParam))) {
          message.Result = 1;
          return;
        }
        break;
      case vcl::WM_HSCROLL:
      case vcl::WM_VSCROLL:
        // A scroll only repaints without erasing, and the transparent controls update.
        Invalidate(false);
        BackUpdate();
        break;
      default:
        break;
    }
  }
  TZKTWndProcComponent::WndProc(message);
}

void TZKTCustomFormFill::Invalidate(bool erase) const {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  const vcl::HWND handle = WndHandle();
  // Without a window system or a handle there is nothing to invalidate yet.
  if (system == nullptr || handle == 0) return;
  if (vcl::TWindow* window = system->Find(handle))
    system->Painter().Invalidate(*window, nullptr, erase);
}

void TZKTCustomFormFill::InvalidateOwner(bool erase) {
  const auto* control = dynamic_cast<const vcl::TWinControl*>(Owner());
  // Only a windowed owner that already has a handle is repainted.
  if (OwnerGoing() || control == nullptr || !control->HandleAllocated()) return;
  Invalidate(erase);
}

void TZKTCustomFormFill::Change() {
  // At design time the buffer is kept and no repaint is forced; the base Change still runs.
  if (Enabled() && !Designing()) {
    FreeBack();
    InvalidateOwner(true);
    BackUpdate();
  }
  TZKTWndProcComponent::Change();
}

// ---- Painting

TRect TZKTCustomFormFill::OwnerClientRect() const {
  const auto* control = dynamic_cast<const vcl::TControl*>(Owner());
  // If the owner is not a control, the result is an empty rectangle.
  return control != nullptr ? vcl::Rect(0, 0, control->ClientWidth(), control->ClientHeight())
                            : TRect{};
}

vcl::TColor TZKTCustomFormFill::OwnerColor() const {
  const auto* control = dynamic_cast<const vcl::TControl*>(Owner());
  return control != nullptr ? control->Color() : vcl::clBtnFace;
}

bool TZKTCustomFormFill::EraseBackground(TCanvas& canvas) {
  return OwnerDrawBackground(canvas);
}

bool TZKTCustomFormFill::OwnerDrawBackground(TCanvas& canvas) {
  const vcl::TComponentState state = ComponentState();
  // Returning false lets the form erase itself. That happens while loading or destroying, and
  // whenever the mode is not owner-draw or no OnPaint handler is set.
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csDestroying) ||
      paint_mode_ != pcOwnerDraw || !OnPaint)
    return false;
  const TRect client = OwnerClientRect();
  // With DefaultFill on, the owner's colour is laid under whatever the event paints.
  if (default_fill_) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(OwnerColor());
    canvas.FillRect(client);
  }
  // The event's sender is the owner form, not this component.
  OnPaint(Owner(), canvas, client);
  return true;
}

void TZKTCustomFormFill::DrawBuffered(TCanvas& canvas) {
  const TRect client = OwnerClientRect();
  // A missing buffer, or one whose size differs from the client area, is rebuilt. For example,
  // after the client grows from 400x300 to 500x300, the rectangles differ and a new 500x300 bitmap
  // is painted.
  if (!back_ || vcl::Rect(0, 0, back_->Width(), back_->Height()) != client) {
    back_ = std::make_unique<vcl::TBitmap>(client.Width(), client.Height());
    // Whatever the background leaves uncovered shows the form's own colour.
    TCanvas& target = *back_->Canvas();
    if (!BackCoversClient()) {
      target.Brush()->SetStyle(vcl::bsSolid);
      target.Brush()->SetColor(OwnerColor());
      target.FillRect(client);
    }
    PaintBack(target, client);
  }
  // The buffer is in client coordinates, so it is drawn at the origin.
  canvas.Draw(0, 0, *back_);
}

// ---- The background interface

bool TZKTCustomFormFill::BackDrawArea(TCanvas& canvas, TRect& dest, vcl::TPoint& src, unsigned) {
  // Without a buffer nothing is copied and the caller gets false.
  if (!back_) return false;
  // The source has dest's size at src. For example, dest 20x10 with src (30,40) copies the
  // buffer's rectangle (30,40)-(50,50).
  const TRect source = vcl::Bounds(src.X, src.Y, dest.Width(), dest.Height());
  canvas.CopyRect(dest, *back_->Canvas(), source);
  return true;
}

std::vector<vcl::TColor> TZKTCustomFormFill::BackBitmapPalette() {
  return back_ ? back_->Palette() : std::vector<vcl::TColor>{};
}

int TZKTCustomFormFill::BackControlCount() {
  const auto* owner = dynamic_cast<const vcl::TWinControl*>(Owner());
  // The count is zero when the owner is not windowed or is going away, which also keeps
  // BackControl from touching it.
  return owner != nullptr && !OwnerGoing() ? owner->ControlCount() : 0;
}

vcl::TControl* TZKTCustomFormFill::BackControl(int index) {
  if (index < 0 || index >= BackControlCount()) return nullptr;
  // The static_cast holds because a count above zero proves the dynamic_cast to TWinControl
  // succeeded.
  return static_cast<const vcl::TWinControl*>(Owner())->Controls(index);
}

void TZKTCustomFormFill::BackUpdate() {
  // Each child that implements IZKTBackground refreshes its background; other controls are
  // skipped. The count is read again on each pass.
  for (int i = 0; i < BackControlCount(); ++i)
    if (auto* background = dynamic_cast<IZKTBackground*>(BackControl(i))) background->BackUpdate();
}

}  // namespace zkt
