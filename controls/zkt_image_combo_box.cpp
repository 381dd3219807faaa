/*
 * A combo box that draws a picture before each list line and before its closed value. Picture
 * sizes come from ListPictureSize, which it shares with the image list box. DrawListItem fills the
 * line, draws the picture inside a gap, then draws the text shifted past the picture, while
 * ListItemHeight makes each line tall enough for it. ValuePictureWidth reserves room in the closed
 * combo and DrawValuePicture fills that room. OnGetImageIndex can send a line to another picture,
 * and GetChange redoes the layout when the pictures change.
 */
#include "controls/zkt_image_combo_box.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_picture_combo_support.h"
#include "core/zkt_custom_image_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

namespace zkt {
namespace {

// Space on either side of a line's picture.
constexpr int kPictureGap = 2;

}  // namespace

using P = TZKTImageComboBox;

VCL_IMPLEMENT_CLASS(TZKTImageComboBox, TZKTCustomComboBox)

// Style and the lines come before the text and the index that refer to them.
VCL_PUBLISH(TZKTImageComboBox, p) {
  // Style is loaded first, so the lines, Text and ItemIndex are applied to a combo that already
  // has its final style.
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(csDropDownList);
  p.Reference(u"Images", &P::Images, &P::SetImages);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Object(u"Items", &P::Items);
  p.Bool(u"Sorted", &P::Sorted, &P::SetSorted).Default(false);
  p.Str(u"Text", &P::Text, &P::SetText);
  p.Int(u"ItemIndex", &P::ItemIndex, &P::SetItemIndex).Default(-1);
  p.Bool(u"AutoComplete", &P::AutoComplete, &P::SetAutoComplete).Default(true);
  PublishComboEngine(p);
  p.Event<TZKTGetImageIndexEvent>(u"OnGetImageIndex", &P::OnGetImageIndex);
}

TZKTImageComboBox::TZKTImageComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  // Setting the style here makes the real style match the published default, so an unstored Style
  // still loads as csDropDownList.
  SetStyle(csDropDownList);
}

void TZKTImageComboBox::GetChange(vcl::TObject* sender) {
  TZKTCustomComboBox::GetChange(sender);
  // ValuePictureWidth depends on the picture size, so the parts are laid out again whenever the
  // pictures change.
  LayoutParts();
  // The list part may not exist yet; when it does, it is repainted with the new pictures.
  if (ListPart() != nullptr) ListPart()->Invalidate();
}

int TZKTImageComboBox::ItemImageIndex(int index) {
  // The line's own index is the default. The handler can replace it through its reference
  // argument.
  int image = index;
  if (OnGetImageIndex) OnGetImageIndex(this, index, image);
  return image;
}

vcl::TSize TZKTImageComboBox::PictureSize() const {
  return ListPictureSize(Images(), ListIndex());
}

// The picture at left, centred in the band's height; nothing for a picture the list lacks.
void TZKTImageComboBox::DrawPicture(vcl::TCanvas& canvas, int image, int left,
                                    const vcl::TRect& band) {
  const vcl::TCustomImageList* list = Images();
  // A picture the list lacks, such as -1, leaves its room empty and draws nothing.
  if (!IsValidListImage(list, ListIndex(), image)) return;
  const vcl::TSize size = PictureSize();
  // Centres the picture in the band: a 20-pixel band and a 16-pixel picture give top = band.Top +
  // 2.
  const int top = band.Top + (band.Height() - size.cy) / 2;
  // A pack list draws the picture of its ListIndex-th list through DrawListImage. Any other list
  // draws itself, greyed when the combo is disabled.
  if (dynamic_cast<const TZKTCustomImageList*>(list) != nullptr) {
    DrawListImage(canvas, vcl::Bounds(left, top, size.cx, size.cy), 0, image, ListIndex(), list);
    return;
  }
  list->Draw(canvas, left, top, image, vcl::dsTransparent, vcl::itImage, Enabled());
}

void TZKTImageComboBox::DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                                     vcl::TOwnerDrawState state) {
  FillComboLine(canvas, rect, state, ListPart()->Color(), ListPart()->Font()->Color());
  const vcl::TSize size = PictureSize();
  DrawPicture(canvas, ItemImageIndex(index), rect.Left + kPictureGap, rect);
  // With 16-pixel pictures the text starts 16 + 4 + 1 = 21 pixels in. Without pictures it starts 2
  // pixels in.
  const int textLeft = rect.Left + (size.cx > 0 ? size.cx + 2 * kPictureGap + 1 : 2);
  DrawComboLineText(canvas, rect, textLeft, Items()->Strings(index));
}

int TZKTImageComboBox::ListItemHeight(int index) {
  // A line is never shorter than the picture plus 2, so 16-pixel pictures give lines of at least
  // 18 pixels.
  return std::max(TZKTCustomComboBox::ListItemHeight(index), PictureSize().cy + 2);
}

int TZKTImageComboBox::ValuePictureWidth() const {
  const int width = PictureSize().cx;
  // A 16-pixel picture reserves 20 pixels. Zero-width pictures reserve nothing, so the text keeps
  // its place.
  return width > 0 ? width + 2 * kPictureGap : 0;
}

void TZKTImageComboBox::DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  // With no selected value (ItemIndex -1) the reserved room stays empty.
  if (ItemIndex() >= 0)
    DrawPicture(canvas, ItemImageIndex(ItemIndex()), rect.Left + kPictureGap, rect);
}

}  // namespace zkt
