/*
 * Gives the owner form's window a non-rectangular outline and paints its client background.
 * Changes to the region object, the fill object or the linked image list all lead to Changed,
 * which drops the cached background. Unless Busy, Changed also recomputes the outline through
 * ReRegion, repaints the form and tells transparent children through BackUpdate. ReRegion resizes
 * the form to a bitmap shape, takes the region object's region into window coordinates, adds the
 * shadow copy, keeps or cuts the title strip, and hands the form only a region that differs from
 * the last one. The hooked window procedure turns hits on empty client area into caption hits for
 * dragging, rebuilds on resize and paints the background on erase; the background interface lets
 * children copy from the same bitmap.
 */
#include "forms/zkt_form_shape.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_container.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TMessage;

VCL_IMPLEMENT_CLASS(TZKTFormShape, TZKTWndProcComponent)

namespace {

bool IsImageListStored(const TZKTFormShape& shape) {
  // A list that has a container marker is not stored as a reference; DefineProperties writes its
  // marker instead.
  return MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(shape.ImageList())).empty();
}

}  // namespace

VCL_PUBLISH(TZKTFormShape, p) {
  p.Str(u"About", &TZKTFormShape::About, &TZKTFormShape::SetAbout);
  p.Bool(u"Enabled", &TZKTFormShape::Enabled, &TZKTFormShape::SetEnabled).Default(true);
  p.Object(u"Region", &TZKTFormShape::Region);
  p.Bool(u"ShowFormCaption", &TZKTFormShape::ShowFormCaption, &TZKTFormShape::SetShowFormCaption)
      .Default(true);
  p.Bool(u"FormDragable", &TZKTFormShape::FormDragable, &TZKTFormShape::SetFormDragable)
      .Default(true);
  p.Bool(u"UseRgnBitmap", &TZKTFormShape::UseRgnBitmap, &TZKTFormShape::SetUseRgnBitmap)
      .Default(true);
  p.Object(u"FillObject", &TZKTFormShape::FillObject);
  p.Reference(u"ImageList", &TZKTFormShape::ImageList, &TZKTFormShape::SetImageList)
      .Stored(&IsImageListStored);
  p.Int(u"ListIndex", &TZKTFormShape::ListIndex, &TZKTFormShape::SetListIndex).Default(0);
  p.Int(u"ImageIndex", &TZKTFormShape::ImageIndex, &TZKTFormShape::SetImageIndex).Default(0);
}

TZKTFormShape::TZKTFormShape(TComponent* owner)
    : TZKTWndProcComponent(owner),
      region_(std::make_unique<TZKTBorderRegion>()),
      fill_(std::make_unique<TZKTFillObject>()) {
  // At design time, throws EZKTOneInstError when IsSingleInstanceOn rejects this owner, before any
  // callback is wired.
  if (owner != nullptr && owner->ComponentState().Contains(vcl::csDesigning) &&
      !IsSingleInstanceOn(owner, this, false))
    throw EZKTOneInstError(ClassName(), 0);
  // All three sources of change end in Changed, the image list by way of ImageListChange.
  region_->SetOnChange([this](TObject*) { Changed(); });
  fill_->SetOnChange([this](TObject*) { Changed(); });
  link_.OnChange = [this](TObject*) { ImageListChange(); };
}

TZKTFormShape::~TZKTFormShape() {
  // Callbacks are cleared first, so nothing the members do during teardown reaches this object.
  region_->SetOnChange(nullptr);
  fill_->SetOnChange(nullptr);
  link_.OnChange = nullptr;
  if (ImageList() != nullptr) ImageList()->UnRegisterChanges(&link_);
  // The window keeps no outline of a component that is gone.
  if (!OwnerGoing() && window_region_) {
    if (auto* form = WndOwner()) form->SetWindowRegion(std::nullopt);
  }
  TZKTWndProcComponent::UnhookWindow();
}

bool TZKTFormShape::Busy() const {
  const vcl::TComponentState state = ComponentState();
  // While any of these hold, Changed and ReRegion do nothing; Loaded runs Changed once loading
  // ends.
  return state.Contains(vcl::csLoading) || state.Contains(vcl::csReading) ||
         state.Contains(vcl::csDestroying) || OwnerGoing();
}

void TZKTFormShape::EnabledChanged() {
  if (Busy()) return;
  if (Enabled()) {
    // Enabling rebuilds the outline; disabling drops the window region only if one was set.
    ReRegion();
  } else if (window_region_) {
    window_region_.reset();
    if (auto* form = WndOwner()) form->SetWindowRegion(std::nullopt);
  }
  InvalidateOwner();
}

void TZKTFormShape::SetShowFormCaption(bool value) {
  if (show_form_caption_ == value) return;
  show_form_caption_ = value;
  ReRegion();
}

void TZKTFormShape::SetUseRgnBitmap(bool value) {
  if (use_rgn_bitmap_ == value) return;
  use_rgn_bitmap_ = value;
  Change();
  InvalidateOwner();
}

void TZKTFormShape::SetImageList(vcl::TCustomImageList* value) {
  if (vcl::TCustomImageList* old = ImageList()) {
    old->UnRegisterChanges(&link_);
    old->RemoveFreeNotification(this);
  }
  linked_list_ = value;
  if (value != nullptr) {
    value->RegisterChanges(&link_);
    value->FreeNotification(this);
  }
  ImageListChange();
}

void TZKTFormShape::SetListIndex(int value) {
  // Negative indexes are ignored, and the current value stays.
  if (value < 0 || value == list_index_) return;
  list_index_ = value;
  ImageListChange();
}

void TZKTFormShape::SetImageIndex(int value) {
  if (value < 0 || value == image_index_) return;
  image_index_ = value;
  ImageListChange();
}

void TZKTFormShape::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  // Only the removal of the linked list matters; the change link is unregistered only if it still
  // reports that list.
  if (operation != vcl::opRemove || component == nullptr || component != linked_list_) return;
  if (ImageList() == component) ImageList()->UnRegisterChanges(&link_);
  linked_list_ = nullptr;
  ImageListChange();
}

void TZKTFormShape::DefineProperties(vcl::TFiler& filer) {
  TZKTWndProcComponent::DefineProperties(filer);
  DefineGlobalListMarker(filer, ImageList(),
                         [this](TZKTCustomImageList* list) { SetImageList(list); });
}

void TZKTFormShape::ImageListChange() {
  vcl::TBitmap& picture = *fill_->ListBitmap();
  // When the image cannot be loaded the picture is emptied to 0 by 0, so no earlier picture
  // remains.
  if (!LoadListBitmap(ImageList(), list_index_, image_index_, vcl::clNone, &picture))
    picture.SetSize(0, 0);
  Changed();
}

void TZKTFormShape::Changed() {
  // The cached background is dropped even while Busy, so the next paint rebuilds it with the new
  // fill.
  back_.reset();
  if (Busy()) return;
  ReRegion();
  InvalidateOwner();
  UpdateTransparentControls();
}

void TZKTFormShape::Loaded() {
  TZKTWndProcComponent::Loaded();
  // Changed was skipped during loading, so it runs once here.
  if (Enabled()) Changed();
}

void TZKTFormShape::ReRegion() {
  auto* form = WndOwner();
  // in_reregion_ blocks re-entry: SetBounds below can lead back here through WM_SIZE.
  if (form == nullptr || in_reregion_ || Busy() || !Enabled()) return;
  in_reregion_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{in_reregion_};
  const bool designing = Designing();
  region_->SetDesigning(designing);
  // The frame as the form has it: the client area sits frame pixels in on the left, right and
  // bottom, and frame plus caption pixels down.
  auto frameOf = [&] { return std::max(0, (form->Width() - form->ClientWidth()) / 2); };
  auto captionOf = [&](int frame) {
    return std::max(0, form->Height() - form->ClientHeight() - 2 * frame);
  };
  int frame = frameOf();
  int caption = captionOf(frame);
  const bool child = form->Parent() != nullptr;
  const int depth = region_->ShadowShown() ? region_->Shadow()->Depth() : 0;
  vcl::TBitmap* border = region_->Mask()->BorderBmp();
  // A top-level form with a bitmap shape is sized so its client fits the bitmap plus the shadow
  // depth: a 200x100 bitmap, depth 5, frame 8 and caption 23 give 221x144.
  if (!child && region_->Shape() == rsBitmap && !border->Empty()) {
    form->SetBounds(form->Left(), form->Top(), border->Width() + depth + 2 * frame,
                    border->Height() + caption + 2 * frame + depth);
    // Frame and caption are measured again because the new size may change them.
    frame = frameOf();
    caption = captionOf(frame);
  }
  caption_height_ = caption;
  // The client area plus a pixel on each side, in client coordinates: with the numbers above,
  // (-1,-1,401,301).
  region_rect_ =
      TRect{-1, -1, form->Width() - 2 * frame + 1, form->Height() - 2 * frame - caption + 1};
  // The title bar and top frame in window coordinates, 416x31 in the example.
  const TRect strip{0, 0, form->Width(), caption + frame};
  std::optional<TRegion> result;
  if (child) {
    result = TRegion(strip);
  } else {
    // A stored outline or point list is worked out only where the window is.
    region_->SetVisibleRect(
        TRect{-frame, -(caption + frame), form->Width() - frame, form->Height() - frame - caption});
    region_->CreateRegion(region_rect_);
    if (region_->CurrentRegion()) {
      // Moves the region from client to window coordinates.
      TRegion shaped = region_->CurrentRegion()->Offsetted(frame, caption + frame);
      // The shadow depth adds a copy moved down and right by depth pixels.
      if (depth > 0) shaped = TRegion::Combine(shaped, shaped.Offsetted(depth, depth), vcl::RGN_OR);
      const bool keepCaption =
          (show_form_caption_ && form->BorderStyle() != vcl::bsNone) || designing;
      // The strip is added when the caption is kept and cut out otherwise; at design time it is
      // always kept.
      shaped = TRegion::Combine(shaped, TRegion(strip), keepCaption ? vcl::RGN_OR : vcl::RGN_DIFF);
      // An empty result stays nullopt, which leaves the form rectangular.
      if (!shaped.IsEmpty()) result = std::move(shaped);
    }
  }
  // An unchanged region is not handed to the form again.
  if (result == window_region_) return;
  window_region_ = std::move(result);
  // At design time the region is recorded but not applied, so the form's window stays rectangular.
  if (!designing) form->SetWindowRegion(window_region_);
}

void TZKTFormShape::SetRegionShape(const TRegion& region) {
  region_->SetUserRgn(region);
  ReRegion();
}

void TZKTFormShape::SetPolygonShape(std::span<const TPoint> points) {
  region_->SetUserPolygonRgn(points);
  ReRegion();
}

void TZKTFormShape::SetBitmapShape(const vcl::TBitmap& bitmap, TColor transparentColor) {
  const bool wasEnabled = Enabled();
  // While disabled, the change callbacks reach Changed but ReRegion returns at once; Restore then
  // enables again, and EnabledChanged runs ReRegion once if the component was enabled.
  SetEnabled(false);
  // Enabled again however the work ends.
  struct Restore {
    TZKTFormShape* self;
    bool enabled;
    ~Restore() { self->SetEnabled(enabled); }
  } restore{this, wasEnabled};
  const TRegion region = BitmapShapeRegion(bitmap, transparentColor);
  region_->BeginUpdate();
  region_->SetShape(rsUserRegion);
  region_->SetUserRgn(region);
  region_->EndUpdate(false);
}

void TZKTFormShape::PaintBorder(TCanvas& canvas) {
  auto* form = WndOwner();
  if (form == nullptr) return;
  const TRect client{0, 0, form->ClientWidth(), form->ClientHeight()};
  vcl::TBitmap* border = region_->Mask()->BorderBmp();
  // Bitmap borders, a fill and a plain form colour are the three cases; the region shape is
  // painted over each.
  if (use_rgn_bitmap_ && region_->Shape() == rsBitmap) {
    if (Designing()) {
      // At design time only the mask's outline is framed.
      if (auto mask = region_->Mask()->Region()) canvas.FrameRegion(*mask, 1, 1);
    } else if (!border->Empty()) {
      canvas.Draw(0, 0, *border);
    }
  } else if (fill_->Style() != sfNone) {
    // The cache is rebuilt when missing or sized differently from the client, filled with the form
    // colour before the fill draws on it.
    if (!back_ || back_->Width() != client.Width() || back_->Height() != client.Height()) {
      back_ = std::make_unique<vcl::TBitmap>(client.Width(), client.Height());
      TCanvas& target = *back_->Canvas();
      target.Brush()->SetStyle(vcl::bsSolid);
      target.Brush()->SetColor(form->Color());
      target.FillRect(client);
      fill_->FillCanvas(target, client, form->Color());
    }
    // At design time the cache is built but not drawn.
    if (!Designing()) canvas.Draw(0, 0, *back_);
  } else {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(form->Color());
    canvas.FillRect(client);
  }
  region_->PaintRegionShape(canvas, client);
}

void TZKTFormShape::WndProc(TMessage& message) {
  auto* form = WndOwner();
  if (!Enabled() || form == nullptr || ComponentState().Contains(vcl::csDestroying) ||
      OwnerGoing()) {
    TZKTWndProcComponent::WndProc(message);
    return;
  }
  switch (message.Msg) {
    case vcl::WM_NCHITTEST: {
      CallPreviousWndProc(message);
      // Only client hits change, and none while a right button press that began on a non-client
      // hit is down.
      if (message.Result != vcl::HTCLIENT || !form_dragable_ || right_down_) return;
      // LParam packs signed 16-bit screen coordinates, x low and y high; the casts keep negative
      // positions negative.
      const TPoint screen{static_cast<int16_t>(message.LParam & 0xFFFF),
                          static_cast<int16_t>((message.LParam >> 16) & 0xFFFF)};
      // Children keep their own points; only empty client area moves the form.
      if (form->ControlAtPos(form->ScreenToClient(screen), true, true) == nullptr)
        message.Result = vcl::HTCAPTION;
      return;
    }
    case vcl::WM_NCRBUTTONDOWN:
      right_down_ = true;
      break;
    case vcl::WM_NCRBUTTONUP:
    case vcl::WM_CAPTURECHANGED:
      right_down_ = false;
      break;
    case vcl::WM_SIZE:
      // The previous procedure runs first, so the form has its new size before the outline and
      // background are rebuilt.
      CallPreviousWndProc(message);
      back_.reset();
      ReRegion();
      InvalidateOwner();
      UpdateTransparentControls();
      return;
    case vcl::WM_ERASEBKGND:
      // WParam carries the canvas; a result of 1 reports the background as erased.
      if (message.WParam != 0) {
        PaintBorder(*reinterpret_cast<TCanvas*>(message.WParam));
        message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TZKTWndProcComponent::WndProc(message);
}

void TZKTFormShape::InvalidateOwner() {
  // Skips invalidation while the owner is being torn down.
  if (OwnerGoing()) return;
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  const vcl::HWND handle = WndHandle();
  if (system == nullptr || handle == 0) return;
  if (vcl::TWindow* window = system->Find(handle))
    system->Painter().Invalidate(*window, nullptr, true);
}

// ---- The background interface

vcl::TBitmap* TZKTFormShape::BackBitmap() {
  // Chooses the same source that PaintBorder draws from.
  if (use_rgn_bitmap_ && region_->Shape() == rsBitmap) return region_->Mask()->BorderBmp();
  if (fill_->Style() != sfNone) return back_.get();
  return nullptr;
}

bool TZKTFormShape::BackBitmapCheck() {
  if (use_rgn_bitmap_ && region_->Shape() == rsBitmap)
    return !region_->Mask()->BorderBmp()->Empty();
  // The fill cache counts only outside design time and once a paint has built it.
  return fill_->Style() != sfNone && !Designing() && back_ && !back_->Empty();
}

bool TZKTFormShape::BackDrawArea(TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src, unsigned) {
  if (!BackBitmapCheck()) return false;
  vcl::TBitmap* back = BackBitmap();
  // Copies a dest-sized block from src in the background bitmap.
  canvas.CopyRect(dest, *back->Canvas(), vcl::Bounds(src.X, src.Y, dest.Width(), dest.Height()));
  return true;
}

std::vector<vcl::TColor> TZKTFormShape::BackBitmapPalette() {
  vcl::TBitmap* back = BackBitmap();
  return back != nullptr ? back->Palette() : std::vector<vcl::TColor>{};
}

void TZKTFormShape::BackUpdate() {
  UpdateTransparentControls();
}

void TZKTFormShape::UpdateTransparentControls() {
  auto* form = WndOwner();
  if (form == nullptr || OwnerGoing()) return;
  // Only direct children that implement the background interface are told.
  for (int i = 0; i < form->ControlCount(); ++i)
    if (auto* background = dynamic_cast<IZKTBackground*>(form->Controls(i)))
      background->BackUpdate();
}

}  // namespace zkt
