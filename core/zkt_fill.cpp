/*
 * Paints a control's fill according to its style. TZKTShapeFill keeps the picture sources (bitmap,
 * PNG, gradient and list bitmap) together with the style and tile mode, and TZKTFillObject adds a
 * brush, placement, options and an alpha level. FillCanvas is the entry point: at full alpha it
 * paints straight through PaintInto, and below full alpha it paints into an off-screen copy of the
 * area and blends that back. PaintInto dispatches on Style and passes both bitmap styles to
 * PaintPicture. Setters call Change only when the value differs, and Assign copies everything
 * inside one BeginUpdate/EndUpdate pair.
 */
#include "core/zkt_fill.h"

#include "core/zkt_graph_fills.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"

namespace zkt {

using vcl::TBitmap;
using vcl::TCanvas;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTShapeFill, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTFillObject, TZKTShapeFill)

VCL_PUBLISH(TZKTShapeFill, p) {
  p.Object(u"Bitmap", &TZKTShapeFill::Bitmap);
  p.Object(u"Png", &TZKTShapeFill::Png);
  p.Object(u"Gradient", &TZKTShapeFill::Gradient);
  // The defaults here match the member initializers in the header (sfBrush, tmTile); the derived
  // class publishes Style again with sfNone.
  p.Enum(u"Style", &TZKTShapeFill::Style, &TZKTShapeFill::SetStyle).Default(sfBrush);
  p.Enum(u"TileMode", &TZKTShapeFill::TileMode, &TZKTShapeFill::SetTileMode).Default(tmTile);
}

VCL_PUBLISH(TZKTFillObject, p) {
  p.Enum(u"Alignment", &TZKTFillObject::Alignment, &TZKTFillObject::SetAlignment)
      .Default(agTopLeft);
  p.Int(u"OffsetX", &TZKTFillObject::OffsetX, &TZKTFillObject::SetOffsetX).Default(0);
  p.Int(u"OffsetY", &TZKTFillObject::OffsetY, &TZKTFillObject::SetOffsetY).Default(0);
  p.Object(u"Brush", &TZKTFillObject::Brush);
  // This is the same set as the options_ initializer, so a fresh object and the published default
  // agree.
  p.SetOf(u"Options", &TZKTFillObject::Options, &TZKTFillObject::SetOptions)
      .Default({foFillInner, foGrUseBitmap});
  p.Int(u"AlphaLevel", &TZKTFillObject::AlphaLevel, &TZKTFillObject::SetAlphaLevel).Default(255);
  p.Enum(u"Style", &TZKTFillObject::Style, &TZKTFillObject::SetStyle).Default(sfNone);
}

namespace {

// GetSetStr indexes this by TZKTFillStyle value, so the order must follow the enum declaration.
const char16_t* const kFillStyleNames[] = {u"None",       u"BrushBitmap", u"Brush", u"Bitmap",
                                           u"BitmapList", u"Gradient",    u"Png"};

bool IsPictureStyle(TZKTFillStyle style) {
  return style == sfBitmap || style == sfBitmapList;
}

}  // namespace

TZKTShapeFill::TZKTShapeFill(TPersistent* owner)
    : TZKTObject(owner),
      bitmap_(std::make_unique<TBitmap>()),
      png_(std::make_unique<vcl::TPngImage>()),
      gradient_(std::make_unique<TZKTGradient>(this)),
      list_bitmap_(std::make_unique<TBitmap>()) {
  // These hooks route edits made directly to the owned bitmap or gradient to GetChange.
  bitmap_->OnChange = [this](TObject* sender) { GetChange(sender); };
  gradient_->SetOnChange([this](TObject* sender) { GetChange(sender); });
}

// The hooks capture this, so they are cleared before the members are destroyed.
TZKTShapeFill::~TZKTShapeFill() {
  bitmap_->OnChange = nullptr;
  gradient_->SetOnChange(nullptr);
}

void TZKTShapeFill::SetBitmap(const TBitmap* value) {
  bitmap_->Assign(value);
}
// The PNG has no change hook, so Change is called here explicitly.
void TZKTShapeFill::SetPng(const vcl::TPngImage* value) {
  png_->Assign(value);
  Change();
}
void TZKTShapeFill::SetGradient(const TZKTGradient* value) {
  gradient_->Assign(value);
}

void TZKTShapeFill::SetStyle(TZKTFillStyle value) {
  if (style_ == value) return;
  style_ = value;
  Change();
}

void TZKTShapeFill::SetTileMode(TZKTTileMode value) {
  if (tile_mode_ == value) return;
  tile_mode_ = value;
  Change();
}

void TZKTShapeFill::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTShapeFill*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  BeginUpdate();
  AssignFill(*other);
  EndUpdate(true);
}

// Both Assign overrides call this inside their update bracket. It also copies the list bitmap.
void TZKTShapeFill::AssignFill(const TZKTShapeFill& other) {
  bitmap_->Assign(other.bitmap_.get());
  png_->Assign(other.png_.get());
  list_bitmap_->Assign(other.list_bitmap_.get());
  gradient_->Assign(other.gradient_.get());
  style_ = other.style_;
  tile_mode_ = other.tile_mode_;
}

String TZKTShapeFill::GetSetStr() const {
  return u"(" + String(kFillStyleNames[style_]) + u")";
}

// Only sfNone and the two picture styles can be empty; a brush, gradient or PNG fill never counts
// as empty here, even with an empty PNG.
bool TZKTShapeFill::Empty() const {
  if (style_ == sfNone) return true;
  const TBitmap* picture = CurrentBitmap();
  return IsPictureStyle(style_) && (picture == nullptr || picture->Empty());
}

// A brush pattern does not depend on size, and neither does a tiled picture; any other picture
// placement, and the gradient, PNG and sfNone styles, count as size dependent.
bool TZKTShapeFill::SizeDependent() const {
  if (style_ == sfBrushBitmap || style_ == sfBrush) return false;
  if (IsPictureStyle(style_)) return tile_mode_ != tmTile;
  return true;
}

const TBitmap* TZKTShapeFill::CurrentBitmap() const {
  if (style_ == sfBitmap) return bitmap_.get();
  if (style_ == sfBitmapList) return list_bitmap_.get();
  return nullptr;
}

const TZKTRampPalette* TZKTShapeFill::Palette() const {
  return style_ == sfGradient ? gradient_->Palette() : nullptr;
}

TZKTFillObject::TZKTFillObject(TPersistent* owner)
    : TZKTShapeFill(owner), brush_(std::make_unique<vcl::TBrush>()) {
  brush_->OnChange = [this](TObject* sender) { GetChange(sender); };
  // This replaces the base default sfBrush with sfNone, the default published for this class,
  // inside an update bracket.
  BeginUpdate();
  SetStyle(sfNone);
  EndUpdate(false);
}

TZKTFillObject::~TZKTFillObject() {
  brush_->OnChange = nullptr;
}

// For a plain TZKTShapeFill source this falls back to the base Assign, which copies only the
// shared fill settings.
void TZKTFillObject::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTFillObject*>(source);
  if (other == nullptr) {
    TZKTShapeFill::Assign(source);
    return;
  }
  BeginUpdate();
  AssignFill(*other);
  brush_->Assign(other->brush_.get());
  options_ = other->options_;
  alignment_ = other->alignment_;
  offset_x_ = other->offset_x_;
  offset_y_ = other->offset_y_;
  alpha_level_ = other->alpha_level_;
  EndUpdate(true);
}

void TZKTFillObject::ChangePlacement() {
  // Alignment and offsets are read only in PaintPicture's tmNone branch, so every other style and
  // mode skips the repaint.
  if (IsPictureStyle(Style()) && TileMode() == tmNone) Change();
}

void TZKTFillObject::SetAlignment(TZKTAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  ChangePlacement();
}
void TZKTFillObject::SetOffsetX(int value) {
  if (offset_x_ == value) return;
  offset_x_ = value;
  ChangePlacement();
}

void TZKTFillObject::SetOffsetY(int value) {
  if (offset_y_ == value) return;
  offset_y_ = value;
  ChangePlacement();
}
void TZKTFillObject::SetBrush(const vcl::TBrush* value) {
  brush_->Assign(value);
}

void TZKTFillObject::SetOptions(TZKTFillOptions value) {
  if (options_ == value) return;
  options_ = value;
  Change();
}

void TZKTFillObject::SetAlphaLevel(uint8_t value) {
  if (alpha_level_ == value) return;
  alpha_level_ = value;
  Change();
}

// This mirrors the painting paths: a hatched brush, or a picture that is unscaled or centred,
// leaves pixels untouched unless foFillInner paints the back colour first. Gradient, PNG and
// brush-bitmap styles count as opaque.
bool TZKTFillObject::Transparent() const {
  const bool inner = options_.Contains(foFillInner);
  switch (Style()) {
    case sfNone:
      return true;
    case sfBrush:
      return brush_->Style() != vcl::bsSolid && !inner;
    case sfBitmap:
    case sfBitmapList:
      return (TileMode() == tmNone || TileMode() == tmCenter) && !inner;
    default:
      return false;
  }
}

// Paints backColor solid over the whole target, ahead of a picture that may not cover it; without
// foFillInner it does nothing.
void TZKTFillObject::FillInner(TCanvas& canvas, const TRect& target, TColor backColor) const {
  if (!options_.Contains(foFillInner)) return;
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(backColor);
  canvas.FillRect(target);
}

bool TZKTFillObject::FillCanvas(TCanvas& canvas, const TRect& rect, TColor backColor) const {
  // At alpha 255, or with an empty rect where there is nothing to blend, the fill is painted
  // directly.
  if (alpha_level_ == 255 || rect.IsEmpty()) return PaintInto(canvas, rect, backColor);
  // Below full strength the fill is painted over a copy of what lies beneath, so pixels the
  // fill leaves alone blend with themselves.
  const int w = rect.Width(), h = rect.Height();
  // For example, rect (10,20)-(110,70) at alpha 128 makes a 100x50 layer holding the canvas pixels
  // of that rect. The fill is painted at (0,0) in the layer, and the layer is blended back over
  // the same rect.
  TBitmap layer(w, h);
  layer.Canvas()->CopyRect({0, 0, w, h}, canvas, rect);
  const bool painted = PaintInto(*layer.Canvas(), {0, 0, w, h}, backColor);
  // Nothing is blended when the style painted nothing, as with sfNone or an empty picture.
  if (painted) AlphaBlendRect(canvas, rect, layer, true, alpha_level_, {0, 0, w, h});
  return painted;
}

bool TZKTFillObject::ClipFill(TCanvas& canvas, const TRect& rect, TColor backColor,
                              int32_t offset) const {
  // The save/restore pair undoes the clip intersection below, so the caller's clip is left as it
  // was.
  canvas.SaveState();
  // An off-screen gradient is not clipped to the offset rectangle.
  if (!(Style() == sfGradient && options_.Contains(foGrUseBitmap))) {
    const vcl::TPoint shift = UnpackOffset(offset);
    canvas.IntersectClipRect(vcl::OffsetRect(rect, shift.X, shift.Y));
  }
  const bool painted = FillCanvas(canvas, rect, backColor);
  canvas.RestoreState();
  return painted;
}

bool TZKTFillObject::PaintInto(TCanvas& canvas, const TRect& target, TColor backColor) const {
  switch (Style()) {
    case sfNone:
      return false;
    case sfBrushBitmap:
      // An empty bitmap paints nothing but still reports true. The brush bitmap is reset after
      // filling so the canvas brush no longer refers to it.
      if (!Bitmap()->Empty()) {
        canvas.Brush()->SetBitmap(Bitmap());
        canvas.FillRect(target);
        canvas.Brush()->SetBitmap(nullptr);
      }
      return true;
    case sfBrush: {
      canvas.Brush()->Assign(brush_.get());
      canvas.Pen()->SetColor(backColor);
      // With foFillInner set, hatched brushes draw their gaps in backColor; otherwise the gaps let
      // what is underneath show through.
      if (brush_->Style() != vcl::bsSolid) {
        canvas.SetBackgroundColor(backColor);
        canvas.SetBackgroundMode(options_.Contains(foFillInner) ? vcl::bmOpaque
                                                                : vcl::bmTransparent);
      }
      canvas.FillRect(target);
      return true;
    }
    case sfBitmap:
    case sfBitmapList:
      return PaintPicture(canvas, target, backColor);
    case sfGradient: {
      const TZKTGradient& gradient = *Gradient();
      // The fill options and the gradient's palette setting choose the FillGradient flags.
      const unsigned flags = (options_.Contains(foGrUseBitmap) ? kGradientOffscreen : 0) |
                             (gradient.PaletteRealize() ? kGradientPalette : 0);
      FillGradient(canvas, target, gradient.Style(), 0, flags, gradient.Palette(),
                   &gradient.ColorList());
      return true;
    }
    case sfPng:
      // A PNG is drawn only for tmNone and tmStretch, and both stretch it to target; any other
      // tile mode paints nothing yet still returns true.
      if ((TileMode() == tmNone || TileMode() == tmStretch) && !Png()->Empty()) {
        canvas.StretchDraw(target, *Png());
      }
      return true;
  }
  return false;
}

bool TZKTFillObject::PaintPicture(TCanvas& canvas, const TRect& target, TColor backColor) const {
  const TBitmap& picture = *CurrentBitmap();
  // An empty picture still gets the inner back colour, but the fill reports that nothing was
  // painted.
  if (picture.Empty()) {
    FillInner(canvas, target, backColor);
    return false;
  }
  // In every mode, a bitmap marked transparent is drawn with its transparent colour left out.
  const unsigned transfer = picture.Transparent() ? kDrawTransparentColor : 0;
  TRect drawn;
  const auto place = [&](const TBitmap& bitmap, unsigned placement) {
    DrawBitmapInRect(canvas, target, bitmap, drawn, 0, placement | transfer | kDrawClip);
  };
  // Stretches the picture to width x height and tiles that strip. For a 16x16 picture in a 200x100
  // target, tmVerticalTile makes a 200x16 strip repeated down the target, and tmHorizontalTile
  // makes a 16x100 strip repeated across it.
  const auto tile_stretched = [&](int width, int height) {
    TBitmap strip(width, height);
    strip.Canvas()->StretchBlt({0, 0, width, height}, picture,
                               {0, 0, picture.Width(), picture.Height()}, vcl::SRCCOPY);
    place(strip, kDrawTile);
  };
  switch (TileMode()) {
    case tmNone: {
      FillInner(canvas, target, backColor);
      const TRect aligned =
          AlignBitmapRect(alignment_, {0, 0, picture.Width(), picture.Height()}, target);
      canvas.SaveState();
      canvas.IntersectClipRect(target);
      // Only this mode uses alignment and offsets: the picture is aligned in target, shifted by
      // OffsetX/OffsetY, and clipped to target so an offset cannot spill past it.
      DrawBitmapInRect(canvas, vcl::OffsetRect(aligned, offset_x_, offset_y_), picture, drawn, 0,
                       transfer);
      canvas.RestoreState();
      break;
    }
    // Centring may leave the edges uncovered, so the back colour is filled first, as in tmNone;
    // stretch and tile cover the target and skip this step.
    case tmCenter:
      FillInner(canvas, target, backColor);
      place(picture, kDrawCenter);
      break;
    case tmStretch:
      place(picture, kDrawStretch);
      break;
    case tmTile:
      place(picture, kDrawTile);
      break;
    case tmVerticalTile:
      tile_stretched(target.Width(), picture.Height());
      break;
    case tmHorizontalTile:
      tile_stretched(picture.Width(), target.Height());
      break;
  }
  return true;
}

}  // namespace zkt
