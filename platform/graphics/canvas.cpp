/*
 * Holds the canvas's drawing state (pen, brush, font, modes, colours, origin and clips) and turns
 * it into what painting needs: a device clip, and paint sources for the brush, the pen and the
 * gaps. The effective clip is cached until ClipChanged marks it dirty or the bitmap's size
 * changes. SaveState and RestoreState keep a stack in saved_ whose first liveStates_ entries are
 * live; entries above them stay allocated for reuse. Pixel writes go through a CanvasPainter built
 * from this canvas.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/canvas_path.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TCanvas, TPersistent)

// Restored states stay in saved_ behind the live ones, so that later saves copy into their
// pen, brush and font instead of making new ones: a paint saves and restores around every
// graphic child and every text.
struct TCanvas::State {
  std::unique_ptr<TPen> pen;
  std::unique_ptr<TBrush> brush;
  std::unique_ptr<TFont> font;
  TCopyMode copyMode;
  TPoint penPos;
  TFillMode fillMode;
  TBackgroundMode bkMode;
  TColor bkColor;
  TPoint brushOrigin;
  unsigned textAlign;
  int charExtra;
  TPoint origin;
  std::optional<TRegion> clip;
};

TCanvas::TCanvas(TBitmap& target)
    : target_(target),
      pen_(std::make_unique<TPen>()),
      brush_(std::make_unique<TBrush>()),
      font_(std::make_unique<TFont>()) {
  // Every brush change overwrites the background mode and colour, so SetBackgroundMode/Color only
  // hold until the brush next changes.
  brush_->OnChange = [this](TObject*) { ResetBackgroundFromBrush(); };
}

TCanvas::~TCanvas() = default;

void TCanvas::Changing() {
  // Any drawing operation forgets the last solid fill, so FillWouldRepeat only matches a fill that
  // was the latest operation.
  lastFill_.reset();
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

void TCanvas::ResetBackgroundFromBrush() {
  if (brush_->Style() == bsSolid) {
    bkMode_ = bmOpaque;
    bkColor_ = brush_->Color();
  } else {
    bkMode_ = bmTransparent;
  }
}

// --- Clipping ---

void TCanvas::SetDeviceClipRegion(const TRegion& deviceRegion) {
  deviceClip_ = deviceRegion;
  ClipChanged();
}

void TCanvas::ClearDeviceClipRegion() {
  deviceClip_.reset();
  ClipChanged();
}

void TCanvas::SelectClipRegion(const TRegion* region) {
  if (region)
    clip_ = *region;
  else
    clip_.reset();
  ClipChanged();
}

void TCanvas::CombineClipRegion(const TRegion& region, TRegionCombineMode mode) {
  // With no logical clip, the whole bitmap is used in logical coordinates: a 100x50 bitmap with
  // origin (10, 5) gives (-10, -5, 90, 45).
  const TRegion current =
      clip_
          ? *clip_
          : TRegion(OffsetRect({0, 0, target_.Width(), target_.Height()}, -origin_.X, -origin_.Y));
  clip_ = TRegion::Combine(current, region, mode);
  ClipChanged();
}

void TCanvas::IntersectClipRect(const TRect& rect) {
  CombineClipRegion(TRegion(rect), RGN_AND);
}

void TCanvas::ExcludeClipRect(const TRect& rect) {
  CombineClipRegion(TRegion(rect), RGN_DIFF);
}

const TRegion& TCanvas::EffectiveClip() const {
  const TSize size{target_.Width(), target_.Height()};
  // The cache is kept until ClipChanged sets clipDirty_ or the bitmap is resized.
  if (!clipDirty_ && size == clipForSize_) return effectiveClip_;
  const auto simple = [](const std::optional<TRegion>& region) {
    return !region || region->Rects().size() <= 1;
  };
  if (simple(deviceClip_) && simple(clip_)) {
    // Mostly each clip is one rectangle or none: the clip is where the rectangles meet.
    TRect box{0, 0, size.cx, size.cy};
    if (deviceClip_) box = IntersectRect(box, deviceClip_->Bounds());
    // The logical clip is moved by the origin into device coordinates before the rectangles meet.
    if (clip_) box = IntersectRect(box, OffsetRect(clip_->Bounds(), origin_.X, origin_.Y));
    effectiveClip_ = TRegion(box);
  } else {
    // A window's device clip lies inside the bitmap: it is its own meeting with the bitmap.
    const TRect bitmapRect{0, 0, size.cx, size.cy};
    TRegion bounded;
    const TRegion* device = &bounded;
    // A device clip that already lies inside the bitmap is used as it is, which saves a region
    // combine; otherwise it is first intersected with the bitmap.
    if (deviceClip_ && IntersectRect(deviceClip_->Bounds(), bitmapRect) == deviceClip_->Bounds())
      device = &*deviceClip_;
    else if (deviceClip_)
      bounded = TRegion::Combine(TRegion(bitmapRect), *deviceClip_, RGN_AND);
    else
      bounded = TRegion(bitmapRect);
    effectiveClip_ =
        clip_ ? TRegion::Combine(*device, clip_->Offsetted(origin_.X, origin_.Y), RGN_AND)
              : *device;
  }
  clipForSize_ = size;
  clipDirty_ = false;
  return effectiveClip_;
}

TRect TCanvas::ClipRect() const {
  return OffsetRect(EffectiveClip().Bounds(), -origin_.X, -origin_.Y);
}

bool TCanvas::RectVisible(const TRect& rect) const {
  return EffectiveClip().RectInRegion(OffsetRect(rect, origin_.X, origin_.Y));
}

// --- Saved states ---

int TCanvas::SaveState() {
  // The post-increment makes depth the index of the new entry.
  const size_t depth = liveStates_++;
  // An entry is only added when no freed entry waits above the live ones.
  if (depth == saved_.size()) {
    saved_.emplace_back();
    saved_.back().pen = std::make_unique<TPen>();
    saved_.back().brush = std::make_unique<TBrush>();
    saved_.back().font = std::make_unique<TFont>();
  }
  State& state = saved_[depth];
  state.pen->Assign(pen_.get());
  state.brush->Assign(brush_.get());
  state.font->Assign(font_.get());
  state.copyMode = copyMode_;
  state.penPos = penPos_;
  state.fillMode = fillMode_;
  state.bkMode = bkMode_;
  state.bkColor = bkColor_;
  state.brushOrigin = brushOrigin_;
  state.textAlign = textAlign_;
  state.charExtra = charExtra_;
  state.origin = origin_;
  state.clip = clip_;
  // The returned depth is 1-based, so the first save returns 1.
  return static_cast<int>(depth + 1);
}

bool TCanvas::RestoreState(int depth) {
  const int count = static_cast<int>(liveStates_);
  // With three live saves, depth -1 gives index 2 and depth 2 gives index 1; restoring index 1
  // leaves liveStates_ at 1, which drops the second and third saves.
  const int index = depth < 0 ? count + depth : depth - 1;
  if (index < 0 || index >= count) return false;
  State& state = saved_[static_cast<size_t>(index)];
  pen_->Assign(state.pen.get());
  brush_->Assign(state.brush.get());
  font_->Assign(state.font.get());
  copyMode_ = state.copyMode;
  penPos_ = state.penPos;
  fillMode_ = state.fillMode;
  // The background fields are set after brush_->Assign, whose change callback has just reset them
  // from the brush, so the saved values win.
  bkMode_ = state.bkMode;
  bkColor_ = state.bkColor;
  brushOrigin_ = state.brushOrigin;
  textAlign_ = state.textAlign;
  charExtra_ = state.charExtra;
  origin_ = state.origin;
  // The clip can be moved out because this entry is no longer live once liveStates_ drops to
  // index.
  clip_ = std::move(state.clip);
  ClipChanged();
  liveStates_ = static_cast<size_t>(index);
  return true;
}

// --- Pixels ---

TColor TCanvas::Pixel(int x, int y) const {
  // Logical coordinates are shifted by the origin; a point off the bitmap reads as clNone even
  // when it lies inside the logical space.
  const TPoint p = CanvasPainter(*this).ToDevice({x, y});
  if (p.X < 0 || p.Y < 0 || p.X >= target_.Width() || p.Y >= target_.Height()) return clNone;
  return PixelToRGB(target_.ScanLine(p.Y)[p.X]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  CanvasChange change(*this);
  const CanvasPainter painter(*this);
  const TPoint p = painter.ToDevice({x, y});
  painter.CopyPainter().Point(p.X, p.Y, raster::PaintSource::Solid(RGBToPixel(ColorToRGB(color))));
}

void TCanvas::DrawPixelRow(int x, int y, std::span<const TPixel> pixels, int rows) {
  if (pixels.empty() || rows <= 0) return;
  CanvasChange change(*this);
  const CanvasPainter painter(*this);
  const TRect device = painter.DeviceRect({x, y, x + static_cast<int>(pixels.size()), y + rows});
  const raster::Painter copy = painter.CopyPainter();
  const TRect& clip = painter.Clip().Bounds();
  // Rows are limited to the clip's bounding box, and ForEachVisible then yields only the clipped
  // runs of each row.
  for (int row = std::max(device.Top, clip.Top); row < std::min(device.Bottom, clip.Bottom);
       ++row) {
    TPixel* target = target_.ScanLine(row);
    copy.ForEachVisible(row, device.Left, device.Right, [&](int x0, int x1) {
      // Each row copies from the same pixels, offset by the run's start relative to device.Left,
      // so a run cut by the clip still takes the matching pixels.
      std::copy(pixels.begin() + (x0 - device.Left), pixels.begin() + (x1 - device.Left),
                target + x0);
    });
  }
}

// --- Paint sources ---

raster::PaintSource CanvasPainter::BrushSource() const {
  const TBrush& brush = *canvas_.brush_;
  // A clear brush paints nothing even when a pattern bitmap is set.
  if (brush.Style() == bsClear) return raster::PaintSource::None();
  const TPoint origin = ToDevice(canvas_.brushOrigin_);
  // A pattern bitmap takes precedence over every hatch style and over solid.
  if (brush.Bitmap()) return raster::PaintSource::Pattern(*brush.Bitmap(), origin);
  const TPixel color = RGBToPixel(ColorToRGB(brush.Color()));
  if (brush.Style() == bsSolid) return raster::PaintSource::Solid(color);
  // Hatches carry the background colour and mode, so the pixels between lines are painted only
  // when the background is opaque.
  return raster::PaintSource::Hatch(brush.Style(), color, RGBToPixel(ColorToRGB(canvas_.bkColor_)),
                                    canvas_.bkMode_ == bmOpaque, origin);
}

raster::PaintSource CanvasPainter::PenSource() const {
  if (canvas_.pen_->Style() == psClear) return raster::PaintSource::None();
  return raster::PaintSource::Solid(RGBToPixel(ColorToRGB(canvas_.pen_->Color())));
}

raster::PaintSource CanvasPainter::GapSource() const {
  // In transparent mode the gaps of dashed pens and hatches are left untouched.
  if (canvas_.bkMode_ != bmOpaque) return raster::PaintSource::None();
  return raster::PaintSource::Solid(RGBToPixel(ColorToRGB(canvas_.bkColor_)));
}

unsigned CanvasPainter::PenRop() const {
  // Indexed by the pen's mode, which must be one of these sixteen entries.
  static constexpr unsigned kTables[] = {0, 15, 10, 5, 12, 3, 13, 4, 11, 2, 14, 1, 8, 7, 6, 9};
  return kTables[canvas_.pen_->Mode()];
}

}  // namespace vcl
