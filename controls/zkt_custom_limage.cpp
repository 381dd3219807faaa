/*
 * Implements the list-image control. HasPicture checks the image link against the list, and
 * DrawFlags turns the style and bevel into drawing flags. Paint fills the background, draws the
 * bevel, and draws the picture inside the area the bevel leaves. Property changes go through
 * GetChange, which first lets sbAutosize resize the control.
 */
#include "controls/zkt_custom_limage.h"

#include "controls/zkt_list_drawing.h"
#include "core/zkt_bevel.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_fill_types.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomLImage, TZKTBaseImage)

TZKTCustomLImage::TZKTCustomLImage(vcl::TComponent* owner) : TZKTBaseImage(owner) {
  SetColor(vcl::clWindow);
  SetParentColor(true);
}

void TZKTCustomLImage::SetSilentMove(bool value) {
  if (silent_move_ == value) return;
  silent_move_ = value;
  GetChange(this);
}

void TZKTCustomLImage::SetForceTransparent(bool value) {
  if (force_transparent_ == value) return;
  force_transparent_ = value;
  GetChange(this);
}

bool TZKTCustomLImage::HasPicture() const {
  return IsValidListImage(ImageList(), ListIndex(), ImageIndex());
}

unsigned TZKTCustomLImage::DrawFlags() const {
  const unsigned flags = BitmapStyleDrawFlags(Style(), Bevel()->BevelExtend());
  return force_transparent_ ? flags | kDrawTransparentColor : flags;
}

vcl::TSize TZKTCustomLImage::WantedSize() const {
  const int frame = 2 * Bevel()->BevelExtend();
  // With no picture, an autosized control asks for a 20-pixel square plus twice the bevel extent.
  if (!HasPicture()) return {frame + 20, frame + 20};
  const vcl::TCustomImageList& list = *ImageList();
  // A TZKTCustomImageList can give each list index its own dimensions. Other lists use one width
  // and height for all pictures.
  if (const auto* pack = dynamic_cast<const TZKTCustomImageList*>(&list))
    return {pack->Dimensions(ListIndex(), 0) + frame, pack->Dimensions(ListIndex(), 1) + frame};
  return {list.Width() + frame, list.Height() + frame};
}

bool TZKTCustomLImage::AutoSizeChanged() {
  if (Style() != sbAutosize) return false;
  const vcl::TSize wanted = WantedSize();
  // Example: if the picture wants 36×36 but the layout keeps the control at 30×30, that size is
  // remembered and not asked for again. Reaching 36×36 later clears the memory.
  if (wanted == vcl::TSize{Width(), Height()}) {
    refused_size_.reset();
    return false;
  }
  if (refused_size_ == wanted) return false;
  SetBounds(Left(), Top(), wanted.cx, wanted.cy);
  if (wanted == vcl::TSize{Width(), Height()}) return true;
  refused_size_ = wanted;
  return false;
}

void TZKTCustomLImage::GetChange(vcl::TObject* sender) {
  // A resize that succeeds repaints with the new bounds, so the change is not passed on a second
  // time.
  if (!IsUpdating() && !IsInTransition() && Parent() != nullptr && AutoSizeChanged()) return;
  TZKTBaseImage::GetChange(sender);
}

// A list going away is forgotten without painting at once: an immediate paint would reach
// siblings that still hold the list.
void TZKTCustomLImage::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  const bool listGone = operation == vcl::opRemove && component != nullptr &&
                        component == static_cast<vcl::TComponent*>(ImageList());
  // Updates are held while the base class forgets the list, then released without a paint and only
  // invalidated.
  if (listGone) BeginUpdate();
  TZKTBaseImage::Notification(component, operation);
  if (!listGone) return;
  EndUpdate(false);
  Invalidate();
}

void TZKTCustomLImage::PaintPicture(vcl::TCanvas& canvas, const TRect& target) {
  // The canvas is true colour: the list's palette (QuickDraw off) would change no pixel.
  if (silent_move_ && BackBitmapCheck()) {
    // The parent's background and the picture are composed off-screen and copied in a single draw.
    vcl::TBitmap offscreen(target.Width(), target.Height());
    TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
    vcl::TPoint from = target.TopLeft();
    BackDrawArea(*offscreen.Canvas(), area, from, 0);
    DrawListImage(*offscreen.Canvas(), area, DrawFlags(), ImageIndex(), ListIndex(), ImageList());
    canvas.Draw(target.Left, target.Top, offscreen);
    return;
  }
  // The canvas clips in the control's own coordinates, so no position is added to the clip.
  DrawListImage(canvas, target, DrawFlags(), ImageIndex(), ListIndex(), ImageList());
}

void TZKTCustomLImage::Paint() {
  if (ComponentState().Contains(vcl::csLoading) || AutoSizeChanged()) return;
  if (Width() <= 0 || Height() <= 0) return;
  vcl::TCanvas& canvas = *Canvas();
  const bool picture = HasPicture();
  if (!Transparent()) {
    // With SilentMove drawing a picture over the parent's background, a solid fill first would
    // only be painted over again.
    if (!silent_move_ || !picture || !BackBitmapCheck()) {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(Color());
      canvas.FillRect(ClientRect());
    }
  } else if (!picture && Bevel()->BevelExtend() == 0) {
    // A transparent control with no picture and no bevel paints nothing of its own, so the base
    // graphic control paints it.
    return TZKTBaseGraphicControl::Paint();
  }
  const TRect target = Bevel()->PaintBevel(canvas, ClientRect(), Transparent());
  if (!picture || target.IsEmpty()) return;
  try {
    PaintPicture(canvas, target);
  } catch (const vcl::Exception&) {
    // A picture the platform cannot draw leaves the bevel and background standing.
  }
}

}  // namespace zkt
