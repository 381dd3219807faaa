/*
 * Implements TZKTFill. The caption and the fill object report their changes through GetChange.
 * GetChange keeps Transparent in step with the fill and reloads the fill's list bitmap from
 * ImageList, ListIndex and ImageIndex. Paint draws the bevel first, then fills the area inside it
 * and draws the caption there. With nothing to draw, it falls back to the base painting.
 */
#include "controls/zkt_fill_control.h"

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_panel_caption.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using P = TZKTFill;

VCL_IMPLEMENT_CLASS(TZKTFill, TZKTGraphicControl)

VCL_PUBLISH(TZKTFill, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"Caption", &P::Caption);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clWindow).Stored(&P::IsColorStored);
  p.Object(u"FillObject", &P::FillObject);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTFill::TZKTFill(vcl::TComponent* owner)
    : TZKTGraphicControl(owner),
      caption_(std::make_unique<TZKTCaption>()),
      fill_object_(std::make_unique<TZKTFillObject>()) {
  // Both owned objects route their changes through GetChange, which repaints via the base class.
  caption_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  fill_object_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  // The control starts as transparent as its fill.
  SetTransparent(fill_object_->Transparent());
}

TZKTFill::~TZKTFill() {
  // The callbacks capture this, and the objects outlive the destructor body, so the callbacks are
  // cleared first.
  caption_->SetOnChange(nullptr);
  fill_object_->SetOnChange(nullptr);
}

void TZKTFill::SetCaption(const TZKTCaption* value) {
  caption_->Assign(value);
}

void TZKTFill::SetFillObject(const TZKTFillObject* value) {
  fill_object_->Assign(value);
}

bool TZKTFill::GetEmpty() const {
  // The control counts as empty only when the fill is empty, the bevel has no extent and the
  // caption text is empty.
  return fill_object_->Empty() && Bevel()->BevelExtend() == 0 && caption_->Caption().empty();
}

void TZKTFill::LoadFillListBitmap() {
  vcl::TBitmap& picture = *fill_object_->ListBitmap();
  // A failed load sizes the bitmap 0×0, so no earlier picture keeps showing.
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture))
    picture.SetSize(0, 0);
}

void TZKTFill::GetChange(vcl::TObject* sender) {
  if (sender == fill_object_.get()) SetTransparent(fill_object_->Transparent());
  // The null check stops a null sender from matching a control that has no image list.
  if (sender == this || (sender != nullptr && sender == ImageList())) LoadFillListBitmap();
  TZKTGraphicControl::GetChange(sender);
}

// A list going away is forgotten without painting at once: an immediate paint would reach
// siblings that still hold the list.
void TZKTFill::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  // The list is compared before the inherited handling, which may already forget it.
  const bool listGone = operation == vcl::opRemove && component != nullptr &&
                        component == static_cast<vcl::TComponent*>(ImageList());
  if (listGone) BeginUpdate();
  TZKTGraphicControl::Notification(component, operation);
  if (!listGone) return;
  LoadFillListBitmap();
  // EndUpdate(false) ends the update without painting. Invalidate only schedules the repaint.
  EndUpdate(false);
  Invalidate();
}

void TZKTFill::Paint() {
  // Properties may be half set while loading, so nothing is drawn.
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (GetEmpty()) return TZKTBaseGraphicControl::Paint();
  vcl::TCanvas& canvas = *Canvas();
  try {
    const vcl::TRect inner = Bevel()->PaintBevel(canvas, ClientRect(), Transparent());
    // The fill and caption go inside the bevel only.
    if (inner.IsEmpty()) return;  // a bevel wider than the control leaves no room
    // The canvas clips in the control's own coordinates, so no position is added to the clip.
    constexpr int32_t kClipPosition = 0;
    fill_object_->ClipFill(canvas, inner, Color(), kClipPosition);
    TZKTDrawTextStyles flags{dtClip};
    if (Enabled()) flags += TZKTDrawTextStyles{dtEnabled};
    // The caption is drawn over the brush colour the fill left on the canvas.
    caption_->DrawCaption(canvas, caption_->Caption(), inner, flags, canvas.Brush()->Color(),
                          kClipPosition);
  } catch (const std::exception&) {
    // A failing paint leaves the control partly drawn; it never reaches the application.
  }
}

}  // namespace zkt
