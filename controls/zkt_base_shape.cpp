/*
 * Implements a window-less control that draws one outline (a shape type or a teeth outline) plus a
 * caption. In the fast modes the outline is painted with the brush; in the fill modes it is filled
 * with a picture that is cached in cache_bitmap_. Every property setter and every change to an
 * owned sub-object goes through GetChange, which marks the outline points stale and empties the
 * cache. Points and FillPicture rebuild only on demand. Paint, PaintTo and SaveToFile all draw
 * through DrawOne, so the screen and the saved bitmap share one drawing path.
 */
#include "controls/zkt_base_shape.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_graph_fills.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;
using P = TZKTBaseShape;

VCL_IMPLEMENT_CLASS(TZKTBaseShape, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTBaseShape, p) {
  // Each Default matches what a fresh control holds: the member initializers (clBtnFace, 33,
  // scmShapeFast, stRectangle, false) or the constructor's SetColor(clWindow) and
  // SetTransparent(true).
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"Brush", &P::Brush);
  p.Color(u"BrushBackColor", &P::BrushBackColor, &P::SetBrushBackColor).Default(vcl::clBtnFace);
  p.Object(u"Caption", &P::Caption);
  p.Bool(u"CaptionClip", &P::CaptionClip, &P::SetCaptionClip).Default(false);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clWindow).Stored(&P::IsColorStored);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Enum(u"Mode", &P::Mode, &P::SetMode).Default(scmShapeFast);
  p.Int(u"RoundPercent", &P::RoundPercent, &P::SetRoundPercent).Default(33);
  p.Object(u"Shadow", &P::Shadow);
  p.Enum(u"Shape", &P::Shape, &P::SetShape).Default(stRectangle);
  p.Object(u"ShapeFill", &P::ShapeFill);
  p.Bool(u"Square", &P::Square, &P::SetSquare).Default(false);
  p.Object(u"Teeth", &P::Teeth);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

// The sources are tried in a fixed order: a non-empty current bitmap first, whatever the style;
// then a gradient; then a non-empty PNG; and last the brush.
void PaintShapeFillPicture(vcl::TBitmap& picture, int width, int height, const TZKTShapeFill& fill,
                           const vcl::TBrush& brush, vcl::TColor color, vcl::TColor backColor) {
  // Negative sizes clamp to 0. An empty picture returns unpainted, and since it stays empty,
  // FillPicture repaints it on every call.
  picture.SetSize(std::max(width, 0), std::max(height, 0));
  if (picture.Empty()) return;
  vcl::TCanvas& canvas = *picture.Canvas();
  const TRect all{0, 0, width, height};
  const vcl::TBitmap* current = fill.CurrentBitmap();
  if (current != nullptr && !current->Empty()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(color);
    // The color is laid down first so areas a centered or untiled bitmap leaves uncovered show the
    // control color.
    canvas.FillRect(all);
    unsigned flags = 0;
    // Vertical and horizontal tiling both map to plain tiling here, and tmNone leaves the flags at
    // 0.
    switch (fill.TileMode()) {
      case tmCenter:
        flags = kDrawCenter;
        break;
      case tmStretch:
        flags = kDrawStretch;
        break;
      case tmTile:
      case tmVerticalTile:
      case tmHorizontalTile:
        flags = kDrawTile;
        break;
      case tmNone:
        break;
    }
    TRect drawn;
    DrawBitmapInRect(canvas, all, *current, drawn, 0, flags | 1);
    return;
  }
  if (fill.Style() == sfGradient) {
    fill.Gradient()->PaintGradient(canvas, all);
    return;
  }
  // A PNG style whose PNG is empty falls through to the brush fill below.
  if (fill.Style() == sfPng && !fill.Png()->Empty()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(color);
    canvas.FillRect(all);
    canvas.StretchDraw(all, *fill.Png());
    return;
  }
  // An opaque background mode makes the gaps of a hatched brush show backColor rather than
  // whatever was there before.
  canvas.SetBackgroundMode(vcl::bmOpaque);
  canvas.SetBackgroundColor(backColor);
  canvas.Brush()->Assign(&brush);
  canvas.FillRect(all);
}

TZKTBaseShape::TZKTBaseShape(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner),
      bevel_(std::make_unique<TZKTSimpleBevel>()),
      brush_(std::make_unique<vcl::TBrush>()),
      caption_(std::make_unique<TZKTCaption>()),
      shadow_(std::make_unique<TZKTShadow>()),
      teeth_(std::make_unique<TZKTTeeth>()),
      shape_fill_(std::make_unique<TZKTShapeFill>()),
      cache_bitmap_(std::make_unique<vcl::TBitmap>()) {
  SetColor(vcl::clWindow);
  SetTransparent(true);
  // The default size is 65 x 65. SetBounds is the override below, so a resize also marks the
  // points stale.
  SetBounds(Left(), Top(), 65, 65);
  // One handler serves all six owned objects, so any bevel, caption, shadow, teeth, fill or brush
  // edit invalidates the points and the fill cache.
  const auto changed = [this](vcl::TObject* sender) { GetChange(sender); };
  bevel_->SetOnChange(changed);
  caption_->SetOnChange(changed);
  shadow_->SetOnChange(changed);
  teeth_->SetOnChange(changed);
  shape_fill_->SetOnChange(changed);
  brush_->OnChange = changed;
}

// The handlers capture this and are cleared before the owned objects are freed, so no change
// raised during teardown calls back into a half-destroyed control.
TZKTBaseShape::~TZKTBaseShape() {
  bevel_->SetOnChange(nullptr);
  caption_->SetOnChange(nullptr);
  shadow_->SetOnChange(nullptr);
  teeth_->SetOnChange(nullptr);
  shape_fill_->SetOnChange(nullptr);
  brush_->OnChange = nullptr;
}

void TZKTBaseShape::SetBrushBackColor(vcl::TColor value) {
  if (brush_back_color_ == value) return;
  brush_back_color_ = value;
  GetChange(this);
}

void TZKTBaseShape::SetCaptionClip(bool value) {
  if (caption_clip_ == value) return;
  caption_clip_ = value;
  GetChange(this);
}

// The value is clamped before the comparison, so 150 is stored as 100, and a second call with 150
// then changes nothing.
void TZKTBaseShape::SetRoundPercent(TZKTPercent value) {
  value = std::clamp(value, 0, 100);
  if (round_percent_ == value) return;
  round_percent_ = value;
  GetChange(this);
}

void TZKTBaseShape::SetShape(TZKTShapeType value) {
  if (shape_ == value) return;
  shape_ = value;
  GetChange(this);
}

void TZKTBaseShape::SetSquare(bool value) {
  if (square_ == value) return;
  square_ = value;
  GetChange(this);
}

void TZKTBaseShape::SetMode(TZKTShapeControlMode value) {
  if (mode_ == value) return;
  mode_ = value;
  GetChange(this);
}

const TZKTTeeth* TZKTBaseShape::TeethInUse() const {
  return TeethMode() ? teeth_.get() : nullptr;
}

// Emptying the cache forces the next FillPicture to repaint. The image-list picture is reloaded
// only when the control itself or its image list reports the change, not when a sub-object does.
void TZKTBaseShape::GetChange(vcl::TObject* sender) {
  changed_ = true;
  cache_bitmap_->SetSize(0, 0);
  if (sender == this || (sender != nullptr && sender == ImageList())) LoadFillListBitmap();
  TZKTBaseGraphicControl::GetChange(sender);
}

// Only a size change makes the points and cache stale; a pure move keeps both, because CalcPoints
// depends on width and height alone.
void TZKTBaseShape::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width() || height != Height();
  if (resized) {
    changed_ = true;
    if (cache_bitmap_) cache_bitmap_->SetSize(0, 0);
  }
  TZKTBaseGraphicControl::SetBounds(left, top, width, height);
}

void TZKTBaseShape::LoadFillListBitmap() {
  vcl::TBitmap& picture = *shape_fill_->ListBitmap();
  // When loading fails the list picture is emptied, so a stale image from an earlier index or list
  // is not kept.
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture))
    picture.SetSize(0, 0);
}

void TZKTBaseShape::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  // When the linked image list is going away, both the list picture and the cached fill are
  // emptied so neither keeps showing its image.
  const bool listGone = operation == vcl::opRemove && component != nullptr &&
                        component == static_cast<vcl::TComponent*>(ImageList());
  TZKTBaseGraphicControl::Notification(component, operation);
  if (!listGone) return;
  shape_fill_->ListBitmap()->SetSize(0, 0);
  cache_bitmap_->SetSize(0, 0);
}

TZKTShapePoints TZKTBaseShape::CalcPoints(int width, int height) const {
  const int depth = ShapeShadowDepth(*shadow_);
  // Both branches get the shadow depth. The teeth outline ignores the shape type, bevel width and
  // round percent.
  if (TeethMode()) return CalcTeethPoints(*teeth_, width, height, depth, square_);
  return CalcShapePoints(shape_, width, height, depth, bevel_->Width(), square_, round_percent_);
}

const TZKTShapePoints& TZKTBaseShape::Points() {
  // The points are computed lazily and only once per change, however many paints come between
  // changes.
  if (changed_) {
    points_ = CalcPoints(Width(), Height());
    changed_ = false;
  }
  return points_;
}

const vcl::TBitmap& TZKTBaseShape::FillPicture(int width, int height) {
  // The cache is rebuilt when something emptied it, or when a different size is asked for. DrawOne
  // asks for Box.Right x Box.Bottom.
  if (cache_bitmap_->Empty() || cache_bitmap_->Width() != width ||
      cache_bitmap_->Height() != height)
    PaintShapeFillPicture(*cache_bitmap_, width, height, *shape_fill_, *brush_, Color(),
                          brush_back_color_);
  return *cache_bitmap_;
}

void TZKTBaseShape::DrawCaption(vcl::TCanvas& canvas, const TZKTShapePoints& points,
                                TPoint origin) {
  if (caption_->Caption().empty()) return;
  const int depth = points.Depth;
  // The caption rect is the box shifted up-left by the shadow depth and inset by the bevel width,
  // which is 0 in teeth modes. For example, box 0,0,65,65 with depth 3 and bevel 2 gives
  // -1,-1,60,60. A right-facing teeth depth of 10 then trims Right to 50.
  const int bw = TeethMode() ? 0 : bevel_->Width();
  TRect r{points.Box.Left - depth + bw, points.Box.Top - depth + bw, points.Box.Right - depth - bw,
          points.Box.Bottom - depth - bw};
  if (const TZKTTeeth* teeth = TeethInUse()) {
    const int d = teeth->Depth();
    switch (teeth->Direction()) {
      case tdRight:
        r.Right -= d;
        break;
      case tdLeft:
        r.Left += d;
        break;
      case tdDown:
        r.Bottom -= d;
        break;
      case tdUp:
        r.Top += d;
        break;
    }
  }
  // A rect that the trimming turned empty draws no caption.
  if (r.IsEmpty()) return;
  // The origin is applied only after the emptiness test, so a shifted but empty rect is still
  // skipped.
  r = {r.Left + origin.X, r.Top + origin.Y, r.Right + origin.X, r.Bottom + origin.Y};
  TZKTDrawTextStyles flags{dtClip};
  if (Enabled()) flags += TZKTDrawTextStyles{dtEnabled};
  caption_->DrawCaption(canvas, caption_->Caption(), r, flags, Color(), 0);
}

void TZKTBaseShape::DrawOne(vcl::TCanvas& canvas, const TZKTShapePoints& points, TPoint origin) {
  TZKTShapeLook look = ShapeLook(*bevel_, *brush_, *shadow_, brush_back_color_);
  // In teeth modes the bevel is drawn at most one pixel wide, whatever its configured width.
  if (TeethMode()) look.BevelWidth = bevel_->Width() > 0 ? 1 : 0;
  if (!FillMode()) {
    DrawShape(canvas, points, look, origin);
    DrawCaption(canvas, points, origin);
    return;
  }
  // The fill picture spans from 0,0 to the box's far corner, so the picture and the outline share
  // coordinates.
  const int w = points.Box.Right, h = points.Box.Bottom;
  const vcl::TBitmap& fill = FillPicture(w, h);
  if (caption_clip_) {
    // The caption goes into a copy of the fill picture and so shows only inside the shape.
    vcl::TBitmap withCaption;
    withCaption.Assign(&fill);
    // DrawCaption subtracts the depth from the box, so passing {Depth, Depth} as origin puts the
    // caption at picture coordinates.
    DrawCaption(*withCaption.Canvas(), points, {points.Depth, points.Depth});
    // withCaption is local, so look.Picture must not outlive the DrawShape call below.
    look.Picture = &withCaption;
    DrawShape(canvas, points, look, origin);
    return;
  }
  look.Picture = &fill;
  DrawShape(canvas, points, look, origin);
  DrawCaption(canvas, points, origin);
}

void TZKTBaseShape::PaintTo(vcl::TCanvas& canvas) {
  // A transparent control skips this fill and lets whatever is beneath show around the outline.
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  DrawOne(canvas, Points(), {});
}

void TZKTBaseShape::Paint() {
  // No painting happens while the control is still being read, because its properties are not all
  // set yet.
  if (ComponentState().Contains(vcl::csLoading)) return;
  try {
    PaintTo(*Canvas());
  } catch (const std::exception&) {
    // A failing paint leaves the control partly drawn; it never reaches the application.
  }
}

void TZKTBaseShape::SaveToFile(const String& fileName) {
  // The bitmap is at least 1 x 1, so a zero-sized control still yields a saveable bitmap. It is
  // filled with Color whether or not the control is transparent.
  vcl::TBitmap picture(std::max(Width(), 1), std::max(Height(), 1));
  picture.SetPixelFormat(vcl::pf24bit);
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(TRect{0, 0, picture.Width(), picture.Height()});
  DrawOne(canvas, Points(), {});
  picture.SaveToFile(fileName);
}

}  // namespace zkt
