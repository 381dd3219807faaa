/*
 * Shows one picture from an image list inside a windowless control. NImagePictureRect turns the
 * picture size and the Stretch, Center and Proportional options into a target rectangle. Paint
 * then copies the picture into that rectangle pixel by pixel, scaling by nearest neighbour and
 * skipping pixels the list's mask marks. The three option setters share SetOption, which reports a
 * change only when the value really differs.
 */
#include "controls/zkt_n_image.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"

namespace zkt {

using P = TZKTNImage;

VCL_IMPLEMENT_CLASS(TZKTNImage, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTNImage, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"Center", &P::Center, &P::SetCenter).Default(false);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Reference(u"Images", &P::Images, &P::SetImages);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Bool(u"Proportional", &P::Proportional, &P::SetProportional).Default(false);
  p.Bool(u"Stretch", &P::Stretch, &P::SetStretch).Default(false);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

vcl::TRect NImagePictureRect(const vcl::TRect& client, int pictureWidth, int pictureHeight,
                             bool stretch, bool center, bool proportional) {
  int width = pictureWidth;
  int height = pictureHeight;
  const int room_width = client.Width();
  const int room_height = client.Height();
  // The proportional branch runs only when both picture sides are positive and the picture must be
  // resized, because Stretch is on or it overflows the client. Example: client 100x50 and picture
  // 200x50 give 100*50 = 5000 <= 50*200 = 10000. The width is then the limiting side: height
  // becomes 50*100/200 = 25 and width becomes 100.
  if (proportional && width > 0 && height > 0 &&
      (stretch || width > room_width || height > room_height)) {
    // The smaller of the two scales, compared without rounding: w / W against h / H.
    if (static_cast<long long>(room_width) * height <=
        static_cast<long long>(room_height) * width) {
      height = static_cast<int>(static_cast<long long>(height) * room_width / width);
      width = room_width;
    } else {
      width = static_cast<int>(static_cast<long long>(width) * room_height / height);
      height = room_height;
    }
  } else if (stretch) {
    width = room_width;
    height = room_height;
  }
  int left = client.Left;
  int top = client.Top;
  if (center) {
    // A picture larger than the room gets a negative offset and overhangs both sides. For example,
    // room 100 and width 300 give left -100. Paint clips it to the client.
    left += (room_width - width) / 2;
    top += (room_height - height) / 2;
  }
  return vcl::Bounds(left, top, width, height);
}

TZKTNImage::TZKTNImage(vcl::TComponent* owner) : TZKTBaseGraphicControl(owner) {
  SetParentColor(true);
  // Keeps the current position and only sets the default 105x105 size.
  SetBounds(Left(), Top(), 105, 105);
}

void TZKTNImage::SetOption(bool& option, bool value) {
  if (option == value) return;
  option = value;
  GetChange(this);
}

void TZKTNImage::SetStretch(bool value) {
  SetOption(stretch_, value);
}
void TZKTNImage::SetCenter(bool value) {
  SetOption(center_, value);
}
void TZKTNImage::SetProportional(bool value) {
  SetOption(proportional_, value);
}

void TZKTNImage::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  // When Transparent, no background is painted, so unmasked areas keep whatever lies beneath the
  // control.
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  const vcl::TCustomImageList* list = Images();
  vcl::TBitmap picture;
  // With no list, or no picture at ImageIndex, the control paints as its base class does.
  if (list == nullptr || !list->GetBitmap(ImageIndex(), &picture)) {
    TZKTBaseGraphicControl::Paint();
    return;
  }
  vcl::TBitmap mask;
  list->GetMask(ImageIndex(), &mask);
  const vcl::TRect target = NImagePictureRect(ClientRect(), picture.Width(), picture.Height(),
                                              stretch_, center_, proportional_);
  // Also keeps the divisions by target.Height() and target.Width() below away from zero.
  if (target.IsEmpty()) return;
  // Each target pixel takes the picture pixel it falls on; masked pixels leave what is below.
  const vcl::TRect visible = vcl::IntersectRect(target, ClientRect());
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    // Nearest-neighbour row. For a 10-pixel-high picture in a 20-pixel target, row offset 5 reads
    // source row 5*10/20 = 2. Because y stays inside the target, source_y stays within
    // 0..Height-1.
    const int source_y = (y - target.Top) * picture.Height() / target.Height();
    const vcl::TPixel* row = picture.ScanLine(source_y);
    const vcl::TPixel* mask_row = mask.ScanLine(source_y);
    for (int x = visible.Left; x < visible.Right; ++x) {
      const int source_x = (x - target.Left) * picture.Width() / target.Width();
      if (mask_row[source_x] == 0xFFFFFFFFu) continue;
      canvas.SetPixel(x, y, vcl::PixelToRGB(row[source_x]));
    }
  }
}

}  // namespace zkt
