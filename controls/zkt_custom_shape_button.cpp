/*
 * A graphic button drawn as a shape. Shape, colour and fill settings each report changes to
 * ShapeChanged, which marks the outline stale, empties the cached fill picture, reloads the
 * image-list picture when needed and pushes mouse-over and shadow settings to the base button.
 * Points recomputes the outline and its hit region lazily, only after such a change or a resize,
 * and both Paint and HitTest read it from there. Paint picks the face colour for the state,
 * offsets the face when pressed, builds the fill picture in fill mode and draws the content inside
 * the bevel.
 */
#include "controls/zkt_custom_shape_button.h"

#include <algorithm>

#include "controls/zkt_base_shape.h"
#include "controls/zkt_list_drawing.h"
#include "core/zkt_container.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;
using P = TZKTCustomShapeButton;

VCL_IMPLEMENT_CLASS(TZKTCustomShapeButton, TZKTBaseGraphicButton)

VCL_PUBLISH(TZKTCustomShapeButton, p) {
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Object(u"Colors", &P::Colors);
  p.Enum(u"Mode", &P::Mode, &P::SetMode).Default(sbmShapeFast);
  p.Object(u"Shape", &P::Shape);
  p.Object(u"ShapeFill", &P::ShapeFill);
  // A list that has a global marker is saved through InternalBtn instead, so the reference is
  // stored only when the marker is empty.
  p.Reference(u"ShapeFillImageList", &P::ShapeFillImageList, &P::SetShapeFillImageList)
      .Stored(&P::IsFillListStored);
  p.Int(u"ShapeFillImageIndex", &P::ShapeFillImageIndex, &P::SetShapeFillImageIndex).Default(0);
  p.Int(u"ShapeFillListIndex", &P::ShapeFillListIndex, &P::SetShapeFillListIndex).Default(0);
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(sbsShadow);
}

TZKTCustomShapeButton::TZKTCustomShapeButton(vcl::TComponent* owner)
    : TZKTBaseGraphicButton(owner),
      shape_(std::make_unique<TZKTShape>()),
      colors_(std::make_unique<TZKTShapeButtonColor>()),
      bitmap_(std::make_unique<vcl::TBitmap>()),
      shape_fill_(std::make_unique<TZKTShapeFill>()) {
  SetColor(vcl::clBtnFace);
  SetTransparent(true);
  SetBounds(Left(), Top(), 65, 65);
  // One handler serves all three; ShapeChanged reloads the list picture only when the sender is
  // the fill.
  const auto changed = [this](vcl::TObject* sender) { ShapeChanged(sender); };
  shape_->SetOnChange(changed);
  colors_->SetOnChange(changed);
  shape_fill_->SetOnChange(changed);
  // Mouse-over and shadow settings match the defaults before the first paint.
  UpdateEngine();
}

TZKTCustomShapeButton::~TZKTCustomShapeButton() {
  shape_->SetOnChange(nullptr);
  colors_->SetOnChange(nullptr);
  shape_fill_->SetOnChange(nullptr);
}

void TZKTCustomShapeButton::SetShapeFillImageList(vcl::TCustomImageList* value) {
  if (fill_list_ == value) return;
  // Free notification lets Notification clear the pointer when the list is destroyed.
  if (fill_list_ != nullptr) fill_list_->RemoveFreeNotification(this);
  fill_list_ = value;
  if (value != nullptr) value->FreeNotification(this);
  // Passing this as sender reloads the list picture.
  ShapeChanged(this);
}

void TZKTCustomShapeButton::SetShapeFillImageIndex(int value) {
  if (fill_image_index_ == value) return;
  fill_image_index_ = value;
  ShapeChanged(this);
}

void TZKTCustomShapeButton::SetShapeFillListIndex(int value) {
  if (fill_list_index_ == value) return;
  fill_list_index_ = value;
  ShapeChanged(this);
}

void TZKTCustomShapeButton::SetStyle(TZKTShapeButtonStyle value) {
  if (style_ == value) return;
  style_ = value;
  ShapeChanged(this);
}

void TZKTCustomShapeButton::SetMode(TZKTShapeButtonMode value) {
  if (mode_ == value) return;
  mode_ = value;
  ShapeChanged(this);
}

bool TZKTCustomShapeButton::IsFillListStored() const {
  return MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(fill_list_)).empty();
}

void TZKTCustomShapeButton::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseGraphicButton::DefineProperties(filer);
  const String marker = MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(fill_list_));
  // Written only when a marker exists; reading looks the marker up among global lists, and a
  // marker with no match leaves the current list in place.
  filer.DefineProperty(
      u"InternalBtn",
      [this](vcl::TReader& reader) {
        if (TZKTCustomImageList* global = GlobalListOfMarker(reader.ReadString()))
          SetShapeFillImageList(global);
      },
      [marker](vcl::TWriter& writer) { writer.WriteString(marker); }, !marker.empty());
  // Older forms carry these; they mean nothing any more.
  filer.DefineProperty(u"CaptionClip", nullptr, nullptr, false);
  filer.DefineProperty(u"MouseOver", nullptr, nullptr, false);
}

void TZKTCustomShapeButton::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicButton::Notification(component, operation);
  // Both the list picture and the cached fill are emptied, so nothing painted from the destroyed
  // list stays.
  if (operation == vcl::opRemove && component != nullptr &&
      component == static_cast<vcl::TComponent*>(fill_list_)) {
    fill_list_ = nullptr;
    shape_fill_->ListBitmap()->SetSize(0, 0);
    bitmap_->SetSize(0, 0);
  }
}

void TZKTCustomShapeButton::LoadFillListBitmap() {
  vcl::TBitmap& picture = *shape_fill_->ListBitmap();
  // Indices below 0 are ignored.
  if (fill_image_index_ < 0 || fill_list_index_ < 0 ||
      !LoadListBitmap(fill_list_, fill_list_index_, fill_image_index_, vcl::clNone, &picture))
    picture.SetSize(0, 0);
}

void TZKTCustomShapeButton::UpdateEngine() {
  // Mouse-over is tracked only when it would change the colour.
  SetAllowMouseOver(colors_->Up() != colors_->MouseOver());
  const bool shadowStyle = style_ == sbsShadow;
  SetAllowShadow(shadowStyle);
  // Without the shadow style the base button reserves no shadow depth.
  SetShadowDepth(shadowStyle ? ShapeShadowDepth(*shape_->Shadow()) : 0);
}

void TZKTCustomShapeButton::ShapeChanged(vcl::TObject* sender) {
  changed_ = true;
  bitmap_->SetSize(0, 0);
  // Colour and shape changes keep the loaded list picture.
  if (sender == this || sender == shape_fill_.get()) LoadFillListBitmap();
  UpdateEngine();
  LookChanged();
}

void TZKTCustomShapeButton::SetBounds(int left, int top, int width, int height) {
  if (width != Width() || height != Height()) {
    changed_ = true;
    // The null check covers the case where the fill cache has not been created yet.
    if (bitmap_) bitmap_->SetSize(0, 0);
  }
  TZKTBaseGraphicButton::SetBounds(left, top, width, height);
}

const TZKTShapePoints& TZKTCustomShapeButton::Points() {
  // The depth here matches UpdateEngine, so outline and reserved shadow agree.
  if (changed_) {
    const int depth = style_ == sbsShadow ? ShapeShadowDepth(*shape_->Shadow()) : 0;
    points_ = CalcShapePoints(shape_->Shape(), Width(), Height(), depth, shape_->Bevel()->Width(),
                              shape_->Square(), shape_->RoundPercent());
    // The region is shifted up and left by the shadow depth.
    region_ = ShapeRegion(points_, -depth, -depth);
    changed_ = false;
  }
  return points_;
}

bool TZKTCustomShapeButton::HitTest(int x, int y) const {
  if (!TZKTBaseGraphicButton::HitTest(x, y)) return false;
  const TZKTShapePoints& points = const_cast<TZKTCustomShapeButton*>(this)->Points();
  if (points.Box.IsEmpty()) return true;  // without a region every point belongs to it
  return region_.PtInRegion(x, y);
}

bool TZKTCustomShapeButton::DownState() const {
  const TZKTButtonState s = State();
  // All four pressed-looking states sink the face.
  return s == bsDown || s == bsOptionSet || s == bsDropDownOpen || s == bsDisabledDown;
}

void TZKTCustomShapeButton::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  const TZKTShapePoints& points = Points();
  const TZKTSimpleBevel& bevel = *shape_->Bevel();
  TZKTShapeLook look = ShapeLook(bevel, *shape_->Brush(), *shape_->Shadow(), Color());
  look.FaceColor = colors_->ForState(State());
  const bool down = DownState();
  // In 3D style a pressed button swaps the bevel to inset and shifts the face by 2; in other
  // styles the face moves by the shadow depth and the shadow is hidden.
  if (style_ == sbs3D) {
    // A bevel of the shape's colours and width, pressed in while down.
    look.BevelStyle = down ? sbInset : sbOffset;
    if (down) look.FaceOffset = {2, 2};
  } else if (down) {
    // The face sinks onto its shadow.
    look.FaceOffset = {points.Depth, points.Depth};
    look.DrawShadow = false;
  }
  if (mode_ == sbmShapeFill) {
    // The picture covers the box from the origin to its right and bottom edges.
    const int w = points.Box.Right, h = points.Box.Bottom;
    // A cached picture is rebuilt when its size no longer matches or it is empty.
    if (bitmap_->Width() != w || bitmap_->Height() != h || bitmap_->Empty()) {
      vcl::TBrush brush;
      brush.Assign(shape_->Brush());
      brush.SetColor(look.FaceColor);
      PaintShapeFillPicture(*bitmap_, w, h, *shape_fill_, brush, look.FaceColor, Color());
    } else if (!shape_fill_->CurrentBitmap() && shape_fill_->Style() != sfGradient) {
      // A brush fill follows the state's colour.
      vcl::TBrush brush;
      brush.Assign(shape_->Brush());
      brush.SetColor(look.FaceColor);
      PaintShapeFillPicture(*bitmap_, w, h, *shape_fill_, brush, look.FaceColor, Color());
    }
    look.Picture = bitmap_.get();
  }
  DrawShape(canvas, points, look);
  const int depth = points.Depth, bw = bevel.Width();
  // The content sits inside the bevel and moves with the face: box (4,4,64,64), depth 4, bevel 2,
  // pressed 3D offset (2,2) give (4,4,60,60).
  const TRect content{points.Box.Left - depth + bw + look.FaceOffset.X,
                      points.Box.Top - depth + bw + look.FaceOffset.Y,
                      points.Box.Right - depth - bw + look.FaceOffset.X,
                      points.Box.Bottom - depth - bw + look.FaceOffset.Y};
  // A bevel as wide as the face leaves no room, and the content is skipped.
  if (!content.IsEmpty()) DrawContent(canvas, content, 0);
}

}  // namespace zkt
