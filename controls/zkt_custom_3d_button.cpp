/*
 * Keeps six equally sized cells in one bitmap (TZKTClip) and paints a button from them: cells 0 to
 * 2 are the up, down and disabled pictures, cells 3 to 5 their masks. The cells arrive either
 * through Set3DPics or from the stream, where CellCount, CellWidth and CellBitmap may be read in
 * any order; counts read before the bitmap wait in stored_count_ and stored_width_. Every change
 * of the cells calls ForgetFaces and LookChanged. Paint picks a picture from Enabled and State,
 * asks FaceOf for its cached runs of shown pixels at the clipped size, and draws them row by row
 * before the content. HitTest reads the up mask directly from the cell bitmap.
 */
#include "controls/zkt_custom_3d_button.h"

#include <algorithm>
#include <vector>

#include "core/zkt_list_bitmaps.h"
#include "core/zkt_list_io.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::TRect;
using P = TZKTCustom3DButton;

VCL_IMPLEMENT_CLASS(TZKTCustom3DButton, TZKTBaseGraphicButton)

VCL_PUBLISH(TZKTCustom3DButton, p) {
  // Compressed and PixelFormat are the settings WriteCellBitmap passes on when it stores the cell
  // bitmap.
  p.Bool(u"AllowAllUp", &P::AllowAllUp, &P::SetAllowAllUp).Default(false);
  p.Int(u"GroupIndex", &P::GroupIndex, &P::SetGroupIndex).Default(0);
  p.Bool(u"Pressed", &P::Pressed, &P::SetPressed).Default(false);
  p.Color(u"ColorLight", &P::ColorLight, &P::SetColorLight).Default(vcl::clBtnHighlight);
  p.Color(u"ColorShadow", &P::ColorShadow, &P::SetColorShadow).Default(vcl::clBtnShadow);
  p.Color(u"ColorBevel", &P::ColorBevel, &P::SetColorBevel).Default(vcl::clBlack);
  p.Color(u"ColorDisabled", &P::ColorDisabled, &P::SetColorDisabled).Default(vcl::clWhite);
  p.Bool(u"Compressed", &P::Compressed, &P::SetCompressed).Default(false);
  p.Enum(u"PixelFormat", &P::PixelFormat, &P::SetPixelFormat).Default(spfDefault);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
}

// ---- TZKTClip ----

TZKTClip::TZKTClip() : cell_bitmap_(std::make_unique<vcl::TBitmap>()) {}
TZKTClip::~TZKTClip() = default;

bool TZKTClip::Empty() const {
  return cell_bitmap_->Empty();
}

void TZKTClip::Clear() {
  cell_bitmap_->SetSize(0, 0);
  cell_width_ = cell_height_ = count_ = 0;
}

// Example: a 300-wide bitmap with a count of 6 gives 50-wide cells; a negative count becomes 0.
void TZKTClip::SetCount(int value) {
  count_ = std::max(value, 0);
  // A count of 0 leaves every cell missing, never a division by zero.
  cell_width_ = count_ > 0 ? cell_bitmap_->Width() / count_ : 0;
}

// Example: with 50 by 40 cells, index 3 gives (150, 0, 200, 40), which turns empty if the bitmap
// is narrower than 200 or lower than 40.
TRect TZKTClip::CellRect(int index) const {
  if (index < 0 || index >= count_ || cell_width_ <= 0 || cell_height_ <= 0) return {};
  const TRect r = vcl::Bounds(index * cell_width_, 0, cell_width_, cell_height_);
  if (r.Right > cell_bitmap_->Width() || r.Bottom > cell_bitmap_->Height()) return {};
  return r;
}

// Pictures after the first are stretched into the cell size that picture 0 set, not kept at their
// own size.
void TZKTClip::SetPicture(int index, const vcl::TBitmap& bitmap) {
  if (index < 0 || bitmap.Empty()) return;
  if (index == 0) {
    cell_width_ = bitmap.Width();
    cell_height_ = bitmap.Height();
  }
  // Until picture 0 has set a cell size, every other picture is dropped.
  if (cell_width_ <= 0 || cell_height_ <= 0) return;
  const int count = std::max(count_, index + 1);
  // The bitmap is rebuilt when the clip must grow or the cell size no longer matches its shape.
  // Example: 2 cells of width 50 and index 4 give a 250-wide white bitmap, with cells 2 and 3 left
  // white. Only the old cells that CellRect still finds at the current cell size are copied
  // across.
  if (count != count_ || cell_bitmap_->Width() != count * cell_width_ ||
      cell_bitmap_->Height() != cell_height_) {
    vcl::TBitmap grown(count * cell_width_, cell_height_);
    grown.Fill(vcl::RGBToPixel(vcl::clWhite));
    const int keep = std::min(count_, count);
    for (int i = 0; i < keep; ++i) {
      const TRect old = CellRect(i);
      if (!old.IsEmpty())
        grown.Canvas()->CopyRect(vcl::Bounds(i * cell_width_, 0, cell_width_, cell_height_),
                                 *cell_bitmap_->Canvas(), old);
    }
    cell_bitmap_->Assign(&grown);
    count_ = count;
  }
  cell_bitmap_->Canvas()->StretchDraw(
      vcl::Bounds(index * cell_width_, 0, cell_width_, cell_height_), bitmap);
}

void TZKTClip::SetPictures(std::span<const vcl::TBitmap* const> bitmaps) {
  // The first picture sets the cell size, so when it is empty the clip stays as it was.
  if (bitmaps.empty() || bitmaps[0]->Empty()) return;
  // The same cells as SetPicture one at a time, with the bitmap sized once: as many cells as
  // reach the last picture, white where a picture is missing.
  int count = 0;
  // Example: pictures up, down, empty, maskUp, empty, empty give a count of 4.
  for (size_t i = 0; i < bitmaps.size(); ++i)
    if (!bitmaps[i]->Empty()) count = static_cast<int>(i) + 1;
  cell_width_ = bitmaps[0]->Width();
  cell_height_ = bitmaps[0]->Height();
  auto cells = std::make_unique<vcl::TBitmap>(count * cell_width_, cell_height_);
  cells->Fill(vcl::RGBToPixel(vcl::clWhite));
  for (int i = 0; i < count; ++i)
    if (!bitmaps[i]->Empty())
      cells->Canvas()->StretchDraw(vcl::Bounds(i * cell_width_, 0, cell_width_, cell_height_),
                                   *bitmaps[i]);
  cell_bitmap_ = std::move(cells);
  count_ = count;
}

bool TZKTClip::GetPicture(int index, vcl::TBitmap& bitmap) const {
  const TRect r = CellRect(index);
  if (r.IsEmpty()) return false;
  bitmap.SetSize(r.Width(), r.Height());
  bitmap.Canvas()->CopyRect(vcl::Bounds(0, 0, r.Width(), r.Height()), *cell_bitmap_->Canvas(), r);
  return true;
}

// The count and width are taken as given, clamped at 0. CellRect later turns a cell that runs past
// the bitmap's width into an empty rect.
void TZKTClip::Load(const vcl::TBitmap& bitmap, int count, int cellWidth) {
  cell_bitmap_->Assign(&bitmap);
  count_ = std::max(count, 0);
  cell_width_ = std::max(cellWidth, 0);
  cell_height_ = cell_bitmap_->Height();
}

void TZKTClip::SetCells(int count, int cellWidth) {
  count_ = std::max(count, 0);
  cell_width_ = std::max(cellWidth, 0);
  cell_height_ = cell_bitmap_->Height();
}

// ---- TZKTCustom3DButton ----

TZKTCustom3DButton::TZKTCustom3DButton(vcl::TComponent* owner) : TZKTBaseGraphicButton(owner) {
  SetBounds(Left(), Top(), 50, 50);
  SetTransparent(false);
}

TZKTCustom3DButton::~TZKTCustom3DButton() = default;

// The order of the six pointers fixes cells 0 to 2 as pictures and 3 to 5 as their masks, which
// Paint, FaceOf and HitTest address as picture and picture + 3.
void TZKTCustom3DButton::Set3DPics(const vcl::TBitmap& up, const vcl::TBitmap& down,
                                   const vcl::TBitmap& disabled, const vcl::TBitmap& maskUp,
                                   const vcl::TBitmap& maskDown, const vcl::TBitmap& maskDisabled) {
  if (up.Empty()) return;
  clip_.Clear();
  const vcl::TBitmap* cells[] = {&up, &down, &disabled, &maskUp, &maskDown, &maskDisabled};
  clip_.SetPictures(cells);
  ForgetFaces();
  LookChanged();
}

// A flag byte comes first, so ReadCellBitmap knows whether the data that follows is compressed.
void TZKTCustom3DButton::WriteCellBitmap(vcl::TStream& stream) const {
  WriteUInt8(stream, compressed_ ? kItemCompressed : 0);
  WriteBitmapData(stream, clip_.CellBitmap(), pixel_format_, compressed_);
}

void TZKTCustom3DButton::ReadCellBitmap(vcl::TStream& stream) {
  const bool compressed = (ReadUInt8(stream) & kItemCompressed) != 0;
  vcl::TBitmap bitmap;
  ReadBitmapData(stream, compressed, bitmap);
  // Without a stored count, 6 cells are assumed and the width is derived from it. Example: a
  // 300-wide bitmap gives 50-wide cells.
  const int count = stored_count_ >= 0 ? stored_count_ : 6;
  const int width = stored_width_ >= 0 ? stored_width_ : (count > 0 ? bitmap.Width() / count : 0);
  clip_.Load(bitmap, count, width);
  ForgetFaces();
  LookChanged();
}

// All three properties are written only while the clip holds a bitmap. The readers clamp their
// input: the count to 0..65536 and the width to 0..1048576.
void TZKTCustom3DButton::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseGraphicButton::DefineProperties(filer);
  const bool hasCells = !clip_.Empty();
  filer.DefineProperty(
      u"CellCount",
      [this](vcl::TReader& reader) {
        stored_count_ = static_cast<int>(std::clamp<int64_t>(reader.ReadInteger(), 0, 1 << 16));
        // When the bitmap came first, the count applies to it at once; otherwise it waits in
        // stored_count_ for ReadCellBitmap.
        if (!clip_.Empty()) clip_.SetCells(stored_count_, clip_.CellWidth());
        ForgetFaces();
      },
      [this](vcl::TWriter& writer) { writer.WriteInteger(clip_.Count()); }, hasCells);
  filer.DefineProperty(
      u"CellWidth",
      [this](vcl::TReader& reader) {
        stored_width_ = static_cast<int>(std::clamp<int64_t>(reader.ReadInteger(), 0, 1 << 20));
        if (!clip_.Empty()) clip_.SetCells(clip_.Count(), stored_width_);
        ForgetFaces();
      },
      [this](vcl::TWriter& writer) { writer.WriteInteger(clip_.CellWidth()); }, hasCells);
  filer.DefineBinaryProperty(
      u"CellBitmap", [this](vcl::TStream& stream) { ReadCellBitmap(stream); },
      [this](vcl::TStream& stream) { WriteCellBitmap(stream); }, hasCells);
}

// A point outside the base class's hit area never hits. A button without pictures hits everywhere
// inside that area; otherwise it hits only where the up mask pixel is exactly black.
bool TZKTCustom3DButton::HitTest(int x, int y) const {
  if (!TZKTBaseGraphicButton::HitTest(x, y)) return false;
  if (clip_.Empty()) return true;
  // The up mask is read only inside its cell, where it is drawn.
  const TRect mask = clip_.CellRect(3);
  if (mask.IsEmpty() || x >= mask.Width() || y >= mask.Height()) return false;
  return vcl::PixelToRGB(clip_.CellBitmap().ScanLine(y)[mask.Left + x]) == vcl::clBlack;
}

void TZKTCustom3DButton::ForgetFaces() {
  // A reset face has a width and height of -1, which no requested size matches, so the next FaceOf
  // rebuilds it.
  for (Face& face : faces_) face = Face{};
}

// A face is cached for one requested size. Example: a 60 by 40 cell in a 50 by 50 client is asked
// for at 50 by 40 and rebuilt only when that pair changes or ForgetFaces runs.
const TZKTCustom3DButton::Face& TZKTCustom3DButton::FaceOf(int picture, int width, int height) {
  Face& face = faces_[picture];
  if (face.width == width && face.height == height) return face;
  face = Face{};
  face.width = width;
  face.height = height;
  if (width > 0 && height > 0) face.pixels.reserve(static_cast<size_t>(width) * height);
  const TRect cell = clip_.CellRect(picture), mask = clip_.CellRect(picture + 3);
  const vcl::TBitmap& cells = clip_.CellBitmap();
  // The picture's bottom-left pixel is its transparent colour. Pixels compare by colour alone
  // and reach the canvas opaque.
  const vcl::TPixel transparent = cells.ScanLine(cell.Bottom - 1)[cell.Left] & vcl::kColorMask;
  for (int y = 0; y < height; ++y) {
    const vcl::TPixel* pic = cells.ScanLine(y) + cell.Left;
    const vcl::TPixel* shape = cells.ScanLine(y) + mask.Left;
    Face::Run run{0, y, 0, 0};
    for (int x = 0; x < width; ++x) {
      const vcl::TPixel c = pic[x] & vcl::kColorMask;
      // A pixel is shown where its mask pixel has no colour bits set and it differs from the
      // transparent colour. Consecutive shown pixels form one run, whose start indexes
      // face.pixels.
      if ((shape[x] & vcl::kColorMask) == 0 && c != transparent) {
        if (run.length == 0) {
          run.x = x;
          run.start = static_cast<int>(face.pixels.size());
        }
        face.pixels.push_back(c | vcl::kAlphaMask);
        ++run.length;
      } else if (run.length > 0) {
        face.runs.push_back(run);
        run.length = 0;
      }
    }
    // A run that reaches the row's end is closed here, since no later pixel ends it.
    if (run.length > 0) face.runs.push_back(run);
  }
  return face;
}

void TZKTCustom3DButton::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  const TZKTButtonState state = State();
  // These three states draw the down picture and shift the content.
  const bool pressed = state == bsOptionSet || state == bsDown || state == bsDropDownOpen;
  // Without pictures the button shows a frame in the button text colour, with its content inside.
  if (clip_.Empty()) {
    canvas.Brush()->SetColor(vcl::clBtnText);
    canvas.FrameRect(client);
    DrawContent(canvas, client, 0);
    return;
  }
  // Disabled wins over pressed: a disabled button always shows picture 2.
  int picture = 0;
  if (!Enabled())
    picture = 2;
  else if (pressed)
    picture = 1;
  const TRect cell = clip_.CellRect(picture), mask = clip_.CellRect(picture + 3);
  if (!cell.IsEmpty() && !mask.IsEmpty()) {
    const int w = std::min(cell.Width(), client.Width()),
              h = std::min(cell.Height(), client.Height());
    for (const Face::Run& run : FaceOf(picture, w, h).runs)
      canvas.DrawPixelRow(run.x, run.y,
                          std::span(faces_[picture].pixels).subspan(run.start, run.length));
  }
  TRect content = client;
  // The content moves one pixel right and down while pressed.
  if (pressed) content = {content.Left + 1, content.Top + 1, content.Right + 1, content.Bottom + 1};
  DrawContent(canvas, content, 0);
}

}  // namespace zkt
