/*
 * Turns the abstract Cell lookup into every picture operation of the list. Each query or draw asks
 * a descendant for the cell (bitmap, rectangle, optional mask, keyed flag), then copies, samples
 * or draws that rectangle. Draw, DrawExt and ClipDraw all go through ClipDrawn, which settles the
 * transparent colour and hands the cell to DrawPictureCell for clipped placement. Assign copies
 * items and the pixel format between related list classes, and DefineProperties stores the design
 * position.
 */
#include "core/zkt_custom_image_list.h"

#include "core/zkt_graph_fills.h"

#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomImageList, vcl::TCustomImageList)
VCL_PUBLISH(TZKTCustomImageList, p) {
  p.Str(u"About", &TZKTCustomImageList::About, &TZKTCustomImageList::SetAbout);
}

TZKTCustomImageList::TZKTCustomImageList(TComponent* owner, const vcl::TClassInfo& item_class,
                                         TZKTListItemClassType type)
    : TZKTItemListHost<vcl::TCustomImageList>(owner),
      items_(
          *this, item_class, type, [this] { Change(); },
          [this](TZKTListItem& item) { PrepareItem(item); }) {}

TZKTCustomImageList::~TZKTCustomImageList() {
  items_.BeginUpdate();
  items_.Clear();
}

// The base hook leaves items as they are; descendants override it.
void TZKTCustomImageList::PrepareItem(TZKTListItem&) const {}

TRect TZKTCustomImageList::ItemRect(int list_index, int index) const {
  TZKTPictureCell cell;
  // A picture that is not there gives an empty rectangle rather than a failure.
  return Cell(list_index, index, cell) ? cell.Rect : TRect{};
}

bool TZKTCustomImageList::GetBitmapItem(int list_index, int index, TBitmap* bitmap) const {
  TZKTPictureCell cell;
  if (bitmap == nullptr || !Cell(list_index, index, cell)) return false;
  // The bitmap takes the cell's size. For example, a 16x16 cell at (32,0) copies source columns
  // 32..47 into 0..15.
  bitmap->SetSize(cell.Rect.Width(), cell.Rect.Height());
  bitmap->Canvas()->BitBlt(0, 0, cell.Rect.Width(), cell.Rect.Height(), *cell.Bitmap,
                           cell.Rect.Left, cell.Rect.Top, vcl::SRCCOPY);
  return true;
}

std::vector<TColor> TZKTCustomImageList::Palette(int list_index) const {
  TZKTPictureCell cell;
  // The palette is read from item 0's bitmap, so it stands for the whole list index. With no item
  // 0 the palette is empty.
  return Cell(list_index, 0, cell) ? cell.Bitmap->Palette() : std::vector<TColor>{};
}

TColor TZKTCustomImageList::TransparentColor(int list_index, int index) const {
  TZKTPictureCell cell;
  if (!Cell(list_index, index, cell) || cell.Rect.IsEmpty()) return vcl::clWhite;
  return vcl::PixelToRGB(cell.Bitmap->ScanLine(cell.Rect.Bottom - 1)[cell.Rect.Left]);
}

TColor TZKTCustomImageList::GetColorAtPoint(const TPoint& point, int list_index, int index) const {
  TZKTPictureCell cell;
  if (!Cell(list_index, index, cell)) return vcl::clNone;
  // The point is relative to the cell. For example, (3,4) in a cell at (32,0) reads bitmap pixel
  // (35,4); a point past the cell's edge gives clNone.
  const TPoint at{cell.Rect.Left + point.X, cell.Rect.Top + point.Y};
  if (!cell.Rect.Contains(at)) return vcl::clNone;
  return vcl::PixelToRGB(cell.Bitmap->ScanLine(at.Y)[at.X]);
}

void TZKTCustomImageList::Draw(TCanvas& canvas, int x, int y, int list_index, int index) const {
  // The target size is the list's width (tp 0) and height (tp 1) at the given position, with no
  // placement flags.
  DrawExt(canvas, vcl::Bounds(x, y, Dimensions(list_index, 0), Dimensions(list_index, 1)), 0,
          list_index, index);
}

TRect TZKTCustomImageList::DrawExt(TCanvas& canvas, const TRect& target, unsigned flags,
                                   int list_index, int index) const {
  // No shift and clNone, so ClipDrawn looks up the cell's own transparent colour.
  return ClipDrawn(canvas, target, flags, {0, 0}, vcl::clNone, list_index, index);
}

void TZKTCustomImageList::ClipDraw(TCanvas& canvas, const TRect& target, unsigned flags,
                                   const TPoint& pos, TColor transparent_color, int list_index,
                                   int index) const {
  ClipDrawn(canvas, target, flags, pos, transparent_color, list_index, index);
}

TRect TZKTCustomImageList::ClipDrawn(TCanvas& canvas, const TRect& target, unsigned flags,
                                     const TPoint& pos, TColor transparent_color, int list_index,
                                     int index) const {
  TZKTPictureCell cell;
  if (!Cell(list_index, index, cell)) return {};
  // clNone stands for the picture's own colour, its bottom-left pixel.
  if (transparent_color == vcl::clNone) transparent_color = TransparentColor(list_index, index);
  return DrawPictureCell(canvas, target, flags, pos, transparent_color, cell);
}

// The cell goes through the pack's picture placement with the caller's flags: a masked cell
// with its mask, a keyed one with the transparent colour, any other as it is unless the caller
// asks for the colour.
TRect DrawPictureCell(TCanvas& canvas, const TRect& target, unsigned flags, const TPoint& pos,
                      TColor transparent_color, const TZKTPictureCell& cell) {
  // A missing bitmap or an empty target draws nothing and returns an empty rectangle.
  if (cell.Bitmap == nullptr || target.IsEmpty()) return {};
  const int w = cell.Rect.Width(), h = cell.Rect.Height();
  // The cell is copied into a bitmap of its own, so the placement routine sees only this picture
  // and not the whole strip it lies in.
  TBitmap picture(w, h);
  picture.Canvas()->BitBlt(0, 0, w, h, *cell.Bitmap, cell.Rect.Left, cell.Rect.Top, vcl::SRCCOPY);
  TBitmap mask;
  TZKTPictureTransfer transfer;
  if (cell.Mask != nullptr) {
    mask.SetSize(w, h);
    mask.Canvas()->BitBlt(0, 0, w, h, *cell.Mask, cell.Rect.Left, cell.Rect.Top, vcl::SRCCOPY);
    transfer.Mask = &mask;
    // A mask takes precedence over any colour. Each branch adds the flag that goes with the
    // transfer field it filled.
    flags |= kDrawMask;
  } else if (cell.Keyed || (flags & kDrawTransparentColor)) {
    transfer.Color = transparent_color;
    flags |= kDrawGivenColor;
  }
  // The clip is saved and restored around the draw, so the caller's canvas clip is the same
  // afterwards.
  canvas.SaveState();
  canvas.IntersectClipRect(target);
  TRect drawn;
  DrawBitmapInRect(canvas, vcl::OffsetRect(target, pos.X, pos.Y), picture, drawn, 0, flags,
                   transfer);
  canvas.RestoreState();
  // A shifted placement can reach outside target. For example, pos (10,0) pushes the right edge
  // past it, so the result is cut back to target.
  return IntersectRect(drawn, target);
}

void TZKTCustomImageList::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTCustomImageList*>(source);
  if (other == nullptr || !(other->ClassInfo().InheritsFrom(ClassInfo()) ||
                            ClassInfo().InheritsFrom(other->ClassInfo()))) {
    TZKTItemListHost<vcl::TCustomImageList>::Assign(source);
    return;
  }
  items_.BeginUpdate();
  items_.Clear();
  items_.SetDefaultCompressed(other->DefaultCompressed());
  // Unlike the container's Assign, this also copies the default pixel format.
  default_pixel_format_ = other->default_pixel_format_;
  items_.AddList(other->items_);
  items_.EndUpdate(true);
}

void TZKTCustomImageList::DefineProperties(vcl::TFiler& filer) {
  TZKTItemListHost<vcl::TCustomImageList>::DefineProperties(filer);
  // Left and Top are written only when nonzero, so a list at design position (0,0) stores neither.
  filer.DefineProperty(
      u"Left", [this](vcl::TReader& r) { design_position_.X = static_cast<int>(r.ReadInteger()); },
      [this](vcl::TWriter& w) { w.WriteInteger(design_position_.X); }, design_position_.X != 0);
  filer.DefineProperty(
      u"Top", [this](vcl::TReader& r) { design_position_.Y = static_cast<int>(r.ReadInteger()); },
      [this](vcl::TWriter& w) { w.WriteInteger(design_position_.Y); }, design_position_.Y != 0);
}

}  // namespace zkt
