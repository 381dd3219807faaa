/*
 * A list box that draws a picture of Images before each line's text. image_link_ holds the list
 * and its ListIndex and calls back to refit and repaint whenever either changes or the list
 * reports a change. FitPictures only ever raises the item height; it runs on load, on each font
 * change and on each picture change. DrawItem paints the line itself unless an owner-draw handler
 * takes over. Notification forwards removals to the link so that a freed list is forgotten.
 */
#include "controls/zkt_image_list_box.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_custom_image_list.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

namespace {

// Room on either side of a line's picture, and above and below it.
constexpr int kPictureGap = 2;

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTImageListBox, TZKTExtListBox)

using I = TZKTImageListBox;
VCL_PUBLISH(TZKTImageListBox, p) {
  p.Reference(u"Images", &I::Images, &I::SetImages);
  p.Int(u"ListIndex", &I::ListIndex, &I::SetListIndex).Default(0);
  p.Event<TZKTGetImageIndexEvent>(u"OnGetImageIndex", &I::OnGetImageIndex);
}

TZKTImageListBox::TZKTImageListBox(vcl::TComponent* owner)
    : TZKTExtListBox(owner), image_link_(*this, [this](vcl::TObject*) {
        FitPictures();
        Invalidate();
      }) {}

int TZKTImageListBox::ItemImageIndex(int index) {
  int image = index;
  if (OnGetImageIndex) OnGetImageIndex(this, index, image);
  return image;
}

// Pack lists report a size for each list inside them, and negative dimensions become 0. Other
// lists give their own Width and Height.
vcl::TSize ListPictureSize(const vcl::TCustomImageList* list, int listIndex) {
  if (list == nullptr) return {0, 0};
  if (const auto* pack = dynamic_cast<const TZKTCustomImageList*>(list))
    return {std::max(0, pack->Dimensions(listIndex, 0)),
            std::max(0, pack->Dimensions(listIndex, 1))};
  return {list->Width(), list->Height()};
}

vcl::TSize TZKTImageListBox::PictureSize() const {
  return ListPictureSize(Images(), ListIndex());
}

void TZKTImageListBox::FitPictures() {
  // During loading, ListIndex or Images may still be unset. Loaded calls this again once all
  // properties are in.
  if (ComponentState().Contains(vcl::csLoading)) return;
  const int height = PictureSize().cy;
  // Only raises the height: a 16-pixel picture lifts an item height of 15 to 18 but leaves a
  // height of 20 alone.
  if (height > 0 && ItemHeight() < height + kPictureGap) SetItemHeight(height + kPictureGap);
}

void TZKTImageListBox::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  // In owner-draw mode with a handler, the handler draws the whole line and no picture is added.
  if (IsOwnerDraw() && OnDrawItem) {
    TZKTExtListBox::DrawItem(index, rect, state);
    return;
  }
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TSize size = PictureSize();
  // Picture gap on both sides plus one pixel: 16-pixel pictures put the text at rect.Left + 21.
  const int textLeft = rect.Left + (size.cx > 0 ? size.cx + 2 * kPictureGap + 1 : 2);
  // The picture stands on the line's own background; the highlight marks the text.
  if (!Transparent() || !PaintBackground(rect)) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
  }
  const bool selected = state.Contains(vcl::odSelected);
  if (selected) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clHighlight);
    // The highlight starts 2 pixels left of the text, past the picture's right gap. With 16-pixel
    // pictures the picture ends at Left + 18, the highlight starts at Left + 19 and the text at
    // Left + 21.
    canvas.FillRect(vcl::Rect(textLeft - 2, rect.Top, rect.Right, rect.Bottom));
  }
  const int image = ItemImageIndex(index);
  const vcl::TCustomImageList* list = Images();
  // The size check also skips drawing when the list reports zero width.
  if (size.cx > 0 && IsValidListImage(list, ListIndex(), image)) {
    const vcl::TRect place = vcl::Bounds(
        rect.Left + kPictureGap, rect.Top + (rect.Height() - size.cy) / 2, size.cx, size.cy);
    if (dynamic_cast<const TZKTCustomImageList*>(list) != nullptr)
      DrawListImage(canvas, place, 0, image, ListIndex(), list);
    else
      list->Draw(canvas, place.Left, place.Top, image, vcl::dsTransparent, vcl::itImage, Enabled());
  }
  // Selection beats the disabled grey, and the grey beats the control's own font colour.
  canvas.Font()->SetColor(selected     ? vcl::clHighlightText
                          : !Enabled() ? vcl::clGrayText
                                       : Font()->Color());
  // A clear brush keeps DrawText from painting a box behind the text over the highlight.
  canvas.Brush()->SetStyle(vcl::bsClear);
  vcl::TRect text = vcl::Rect(textLeft, rect.Top, rect.Right, rect.Bottom);
  canvas.DrawText(ItemText(index), text, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
  // The solid brush is restored for whatever draws on this canvas next.
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

void TZKTImageListBox::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTExtListBox::Notification(component, operation);
  // The link forgets its list once that list is being freed, so later drawing cannot reach it.
  image_link_.Notification(component, operation);
}

void TZKTImageListBox::Dispatch(vcl::TMessage& message) {
  // When Survives gives false, nothing more runs on this control.
  if (!Survives([&] { TZKTExtListBox::Dispatch(message); })) return;
  // An item height that follows the font still holds the pictures.
  if (message.Msg == vcl::CM_FONTCHANGED) FitPictures();
}

void TZKTImageListBox::Loaded() {
  TZKTExtListBox::Loaded();
  // The height is fitted once with every loaded property in place.
  FitPictures();
}

}  // namespace zkt
