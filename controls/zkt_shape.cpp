/*
 * Builds outline points for a set of shape types and for a toothed rectangle, then paints them.
 * CalcShapePoints and CalcTeethPoints fill a TZKTShapePoints with the box, Outer points used by
 * the shadow and ShapeRegion, and Inner points pulled in by the pen width for the drawn outline.
 * For ellipse, rectangle and rounded rectangle, the first two points are box corners and a third
 * holds the corner size. DrawShape paints shadow, face and bevel from a TZKTShapeLook that
 * ShapeLook gathers from a bevel, brush and shadow.
 */
#include "controls/zkt_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTShape, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTTeeth, TZKTObject)

VCL_PUBLISH(TZKTShape, p) {
  using S = TZKTShape;
  p.Object(u"Bevel", &S::Bevel);
  p.Object(u"Brush", &S::Brush);
  p.Int(u"RoundPercent", &S::RoundPercent, &S::SetRoundPercent).Default(33);
  p.Object(u"Shadow", &S::Shadow);
  p.Enum(u"Shape", &S::Shape, &S::SetShape).Default(stRectangle);
  p.Bool(u"Square", &S::Square, &S::SetSquare).Default(false);
}

VCL_PUBLISH(TZKTTeeth, p) {
  using T = TZKTTeeth;
  p.Int(u"Count", &T::Count, &T::SetCount).Default(10);
  p.Enum(u"Direction", &T::Direction, &T::SetDirection).Default(tdRight);
  p.Bool(u"Offset", &T::Offset, &T::SetOffset).Default(true);
  p.Bool(u"SetPerCount", &T::SetPerCount, &T::SetSetPerCount).Default(true);
  p.Int(u"Width", &T::Width, &T::SetWidth).Default(10);
  p.Int(u"Height", &T::Height, &T::SetHeight).Default(0);
}

// ---- TZKTShape ----

TZKTShape::TZKTShape(TPersistent* owner)
    : TZKTObject(owner),
      bevel_(std::make_unique<TZKTSimpleBevel>()),
      brush_(std::make_unique<vcl::TBrush>()),
      shadow_(std::make_unique<TZKTShadow>()) {
  brush_->SetColor(vcl::clWhite);
  bevel_->SetOnChange([this](vcl::TObject* sender) { PartChanged(sender); });
  shadow_->SetOnChange([this](vcl::TObject* sender) { PartChanged(sender); });
  brush_->OnChange = [this](vcl::TObject* sender) { PartChanged(sender); };
}

TZKTShape::~TZKTShape() {
  // Clearing the handlers keeps the parts, destroyed after this body, from calling PartChanged on
  // a shape already being torn down.
  bevel_->SetOnChange(nullptr);
  shadow_->SetOnChange(nullptr);
  brush_->OnChange = nullptr;
}

void TZKTShape::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTShape*>(source);
  if (other == nullptr) return TZKTObject::Assign(source);
  BeginUpdate();
  bevel_->Assign(other->bevel_.get());
  brush_->Assign(other->brush_.get());
  shadow_->Assign(other->shadow_.get());
  round_percent_ = other->round_percent_;
  shape_ = other->shape_;
  square_ = other->square_;
  EndUpdate(true);
}

void TZKTShape::SetRoundPercent(TZKTPercent value) {
  // Out-of-range percentages are clamped, so 150 is stored as 100.
  Store(round_percent_, std::clamp(value, 0, 100));
}

// ---- TZKTTeeth ----

void TZKTTeeth::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTTeeth*>(source);
  if (other == nullptr) return TZKTObject::Assign(source);
  count_ = other->count_;
  direction_ = other->direction_;
  offset_ = other->offset_;
  set_per_count_ = other->set_per_count_;
  width_ = other->width_;
  height_ = other->height_;
  Change();
}

int TZKTTeeth::Depth() const {
  // The tooth depth is the size across the toothed side: Width when teeth run down the left or
  // right side, Height along the top or bottom, never below 1.
  return std::max(1, direction_ == tdRight || direction_ == tdLeft ? width_ : height_);
}

// ---- Geometry ----

namespace {

// Rounds half to even.
int RoundEven(double value) {
  // std::nearbyint uses the current rounding mode, by default to nearest with ties to even: 2.5
  // gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int ShapeShadowDepth(const TZKTShadow& shadow) {
  return shadow.Style() == hssNone ? 0 : shadow.Depth();
}

TRect ShapeBox(int width, int height, int depth, bool square) {
  // The box runs from (depth, depth) to the full width and height. DrawShape paints the shadow in
  // it and the face depth pixels up and to the left.
  TRect box{depth, depth, width, height};
  if (square) {
    if (height < width) {
      // Example: 100 x 60 with depth 4 and square set splits the extra 40 columns, giving Left 24
      // and Right 80, a 56 x 56 box.
      box.Left = depth + (width - height) / 2;
      box.Right = width - (width - height) / 2;
    } else {
      box.Top = depth + (height - width) / 2;
      box.Bottom = height - (height - width) / 2;
    }
  }
  // A shadow deeper than the area leaves an empty box, never an inverted one.
  box.Right = std::max(box.Right, box.Left);
  box.Bottom = std::max(box.Bottom, box.Top);
  return box;
}

TZKTShapePoints CalcShapePoints(TZKTShapeType shape, int width, int height, int depth,
                                int bevelWidth, bool square, TZKTPercent roundPercent) {
  TZKTShapePoints result;
  result.Shape = shape;
  result.Depth = depth;
  const int bw = std::max(bevelWidth, 1);
  result.PenWidth = bw;
  // r and s split the pen width between the top-left and bottom-right insets of the Inner outline:
  // width 3 gives 1 and 1, width 4 gives 2 and 1.
  const int r = bw / 2, s = (bw - 1) / 2;
  const TRect box = ShapeBox(width, height, depth, square);
  result.Box = box;
  const int L = box.Left, T = box.Top, R = box.Right, Bm = box.Bottom;
  const int mx = L + (R - L) / 2, my = T + (Bm - T) / 2;
  auto& o = result.Outer;
  auto& i = result.Inner;
  switch (shape) {
    case stEllipse:
    case stRectangle:
      o = {{L, T}, {R, Bm}};
      i = {{L + r, T + r}, {R - s, Bm - s}};
      break;
    case stRoundRect: {
      // Example: 100 x 60 with depth 4 at 33% gives 56 * 33 / 100 = 18.
      const int k = std::max(0, std::min(width - depth, height - depth)) * roundPercent / 100;
      o = {{L, T}, {R, Bm}, {k, k}};
      // The Inner corner stores k plus depth; DrawShape subtracts depth again, so the drawn
      // outline also uses k.
      i = {{L + r, T + r}, {R, Bm}, {k + depth, k + depth}};
      break;
    }
    case stDirectUp:
      // Each stDirect shape is a triangle whose tip sits at the middle of the side it is named
      // after.
      o = {{mx, T}, {R, Bm}, {L, Bm}};
      i = {{mx, T + r}, {R - s, Bm - s}, {L + 2 * r, Bm}};
      break;
    case stDirectRight:
      o = {{L, T}, {R, my}, {L, Bm}};
      i = {{L + r, T + r}, {R - s, my}, {L + r, Bm - s}};
      break;
    case stDirectDown:
      o = {{L, T}, {R, T}, {mx, Bm}};
      i = {{L + r, T + r}, {R - s, T + r}, {mx, Bm}};
      break;
    case stDirectLeft:
      o = {{R, T}, {L, my}, {R, Bm}};
      i = {{R - s, T + r}, {L + r, my}, {R - s, Bm - s}};
      break;
    case stDiamond:
      o = {{mx, T}, {R, my}, {mx, Bm}, {L, my}};
      i = {{mx, T + r}, {R - s, my}, {mx, Bm - s}, {L + r, my}};
      break;
    case stComb: {
      // Example: a height of 50 gives c = 10, so the vertical sides run from T + 10 to T + 40,
      // between pointed top and bottom middles.
      const int c = RoundEven((Bm - T) / 5.0);
      o = {{mx, T}, {R, T + c}, {R, T + 4 * c}, {mx, Bm}, {L, T + 4 * c}, {L, T + c}};
      i = {{mx, T + r},  {R - s, T + c + r},     {R - s, T + 4 * c + r},
           {mx, Bm - s}, {L + r, T + 4 * c + r}, {L + r, T + c + r}};
      break;
    }
    case stOctagon: {
      const double root2 = std::sqrt(2.0);
      // The cut cx is chosen so that cut, √2 times the cut, and cut span the box, giving equal
      // edges. Example: a width of 100 gives cx = 29 and ex = 41, so the top edge runs from L + 29
      // to L + 70.
      const int cx = RoundEven((R - L) / (2 + root2)), cy = RoundEven((Bm - T) / (2 + root2));
      const int ex = RoundEven(root2 * cx), ey = RoundEven(root2 * cy);
      o = {{L + cx, T},       {L + cx + ex, T}, {R, T + cy},      {R, T + cy + ey},
           {L + cx + ex, Bm}, {L + cx, Bm},     {L, T + cy + ey}, {L, T + cy}};
      i = {{L + cx + r, T + r},      {L + cx + ex + r, T + r},  {R - s, T + cy + r},
           {R - s, T + cy + ey + r}, {L + cx + ex + r, Bm - s}, {L + cx + r, Bm - s},
           {L + r, T + cy + ey + r}, {L + r, T + cy + r}};
      break;
    }
    case stStar: {
      const int W = R - L, H = Bm - T;
      // Star vertices are fixed fractions of the box, rounded half to even.
      const auto x = [&](double f) { return L + RoundEven(f * W); };
      const auto y = [&](double f) { return T + RoundEven(f * H); };
      o = {{mx, T},       {x(0.65), y(0.38)}, {R, y(0.38)},  {x(0.7), y(0.6)},
           {x(0.85), Bm}, {mx, y(0.75)},      {x(0.15), Bm}, {x(0.3), y(0.6)},
           {L, y(0.38)},  {x(0.35), y(0.38)}};
      i = {{mx, T + r},       {x(0.65), y(0.38)}, {R - s, y(0.38)},  {x(0.7), y(0.6)},
           {x(0.85), Bm - s}, {mx, y(0.75)},      {x(0.15), Bm - s}, {x(0.3), y(0.6)},
           {L + s, y(0.38)},  {x(0.35), y(0.38)}};
      break;
    }
  }
  return result;
}

TZKTShapePoints CalcTeethPoints(const TZKTTeeth& teeth, int width, int height, int depth,
                                bool square) {
  TZKTShapePoints result;
  result.Teeth = true;
  result.Shape = stRectangle;
  result.Depth = depth;
  result.PenWidth = 1;
  const TRect box = ShapeBox(width, height, depth, square);
  result.Box = box;
  const int L = box.Left, T = box.Top, R = box.Right, Bm = box.Bottom;
  const TZKTDirection dir = teeth.Direction();
  const bool vertical = dir == tdRight || dir == tdLeft;  // the zigzag runs down a side
  const int side = vertical ? Bm - T : R - L;
  // Tooth sizes below 1 count as 1: a default Height of 0 would divide by zero.
  int w = std::max(1, teeth.Width()), h = std::max(1, teeth.Height());
  // step aliases the tooth size along the toothed side, h when vertical and w otherwise, so the
  // assignment below changes that size.
  int& step = vertical ? h : w;
  // n counts zigzag segments, two per tooth. With SetPerCount it is twice Count; otherwise it is
  // twice the number of steps that fit the side.
  int n;
  if (teeth.SetPerCount())
    n = 2 * std::max(1, teeth.Count());
  else
    n = 2 * RoundEven(static_cast<double>(side) / step);
  // At most one zigzag point per pixel of the side.
  n = std::clamp(n, 0, std::max(side, 0));
  // Example: a 100-pixel side with Count 10 gives n = 20 and a step of 5, so zigzag points fall
  // every 5 pixels.
  if (teeth.SetPerCount() && n > 0) step = std::max(1, RoundEven(static_cast<double>(side) / n));
  // With Offset the zigzag starts on the box edge; without it, one tooth depth inside. The plain
  // sides end at that same point.
  const int o = teeth.Offset() ? 0 : 1;
  const auto t = [&](int k) { return teeth.Offset() ? k % 2 : (k + 1) % 2; };
  std::vector<TPoint> pts;
  pts.reserve(static_cast<size_t>(n) + 6);
  switch (dir) {
    case tdRight:
      // The first four points trace the three plain sides, with right and bottom less 1 to stay on
      // the last pixel. The zigzag points follow, clamped to the box, and a final point closes at
      // the far edge.
      pts = {{R - w * o - 1, Bm - 1}, {L, Bm - 1}, {L, T}, {R - w * o - 1, T}};
      for (int k = 0; k <= n; ++k) pts.push_back({R - w * t(k) - 1, std::min(T + h * k, Bm)});
      pts.push_back({R - w * t(n) - 1, Bm});
      break;
    case tdDown:
      pts = {{R - 1, Bm - h * o}, {R - 1, T}, {L, T}, {L, Bm - h * o}};
      for (int k = 0; k <= n; ++k) pts.push_back({std::min(L + w * k, R), Bm - h * t(k)});
      pts.push_back({R, Bm - h * t(n)});
      break;
    case tdLeft:
      pts = {{L + w * o, Bm - 1}, {R - 1, Bm - 1}, {R - 1, T}, {L + w * o, T}};
      for (int k = 0; k <= n; ++k) pts.push_back({L + w * t(k), std::min(T + h * k, Bm)});
      pts.push_back({L + w * t(n), Bm});
      break;
    case tdUp:
      pts = {{R - 1, T + h * o}, {R - 1, Bm - 1}, {L, Bm - 1}, {L, T + h * o}};
      for (int k = 0; k <= n; ++k) pts.push_back({std::min(L + w * k, R), T + h * t(k)});
      pts.push_back({R, T + h * t(n)});
      break;
  }
  result.Outer = pts;
  result.Inner = std::move(pts);
  return result;
}

namespace {

std::vector<TPoint> Moved(const std::vector<TPoint>& points, int dx, int dy) {
  std::vector<TPoint> moved(points);
  for (TPoint& p : moved) p = {p.X + dx, p.Y + dy};
  return moved;
}

bool IsPolygon(const TZKTShapePoints& points) {
  return points.Teeth ||
         (points.Shape != stEllipse && points.Shape != stRectangle && points.Shape != stRoundRect);
}

TRect BoxOf(const std::vector<TPoint>& points, int dx, int dy) {
  return TRect{points[0].X + dx, points[0].Y + dy, points[1].X + dx, points[1].Y + dy};
}

// The region above the line from the box's bottom-left to its top-right corner.
vcl::TRegion UpperLeftHalf(const TRect& box) {
  const TPoint a{box.Right, box.Top}, b{box.Left, box.Bottom};
  // Example: box (0, 0, 10, 10) gives a = (10, 0) and b = (0, 10). The diagonal is extended to
  // (20, -10) and (-10, 20) and closed at (-36, -36), covering the box above the diagonal.
  const int far = box.Width() + box.Height() + 16;
  const TPoint pts[] = {{2 * a.X - b.X, 2 * a.Y - b.Y},
                        {2 * b.X - a.X, 2 * b.Y - a.Y},
                        {box.Left - far, box.Top - far}};
  return vcl::TRegion::CreatePolygon(pts, vcl::WINDING);
}

void DrawOutlineShape(vcl::TCanvas& canvas, const TZKTShapePoints& points, int dx, int dy,
                      int corner) {
  // Outlines use Inner points and the corner passed in; FillOuterShape uses Outer and the corner
  // stored there.
  if (IsPolygon(points)) {
    const auto pts = Moved(points.Inner, dx, dy);
    canvas.Polygon(pts);
    return;
  }
  const TRect r = BoxOf(points.Inner, dx, dy);
  if (points.Shape == stEllipse)
    canvas.Ellipse(r);
  else if (points.Shape == stRoundRect)
    canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
  else
    canvas.Rectangle(r);
}

void FillOuterShape(vcl::TCanvas& canvas, const TZKTShapePoints& points, int dx, int dy) {
  if (IsPolygon(points)) {
    const auto pts = Moved(points.Outer, dx, dy);
    canvas.Polygon(pts);
    return;
  }
  const TRect r = BoxOf(points.Outer, dx, dy);
  if (points.Shape == stEllipse)
    canvas.Ellipse(r);
  else if (points.Shape == stRoundRect)
    canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, points.Outer[2].X, points.Outer[2].Y);
  else
    canvas.Rectangle(r);
}

void DrawShadow(vcl::TCanvas& canvas, const TZKTShapePoints& points, const TZKTShapeLook& look,
                TPoint origin) {
  if (look.ShadowStyle == hssTracing) {
    // The application's dither of the shadow colour over white (every other pixel), the white
    // left as it is, over the pixels the solid shadow covers.
    const TRect box = points.Box;
    // Sized to the box's far corner, the mask's pixel coordinates are the shape's own; origin is
    // added only when plotting.
    vcl::TBitmap mask(box.Right, box.Bottom);
    mask.Fill(vcl::RGBToPixel(vcl::clBlack));
    vcl::TCanvas& mc = *mask.Canvas();
    mc.Pen()->SetStyle(vcl::psClear);
    mc.Brush()->SetColor(vcl::clWhite);
    FillOuterShape(mc, points, 0, 0);
    for (int y = box.Top; y < box.Bottom; ++y) {
      const vcl::TPixel* row = mask.ScanLine(y);
      // The start offset keeps x + y odd, so the dots form a checkerboard whose phase alternates
      // row by row.
      for (int x = box.Left + ((box.Left + y + 1) & 1); x < box.Right; x += 2)
        if (vcl::PixelToRGB(row[x]) == vcl::clWhite)
          canvas.SetPixel(x + origin.X, y + origin.Y, look.ShadowColor);
    }
    return;
  }
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(look.ShadowColor);
  FillOuterShape(canvas, points, origin.X, origin.Y);
}

// The face shows picture through a white mask of the shape.
void DrawPictureFace(vcl::TCanvas& canvas, const TZKTShapePoints& points, const TZKTShapeLook& look,
                     int fx, int fy, int corner) {
  const TRect box = points.Box;
  // Built like the tracing mask, but the shape is drawn depth pixels up and left, where the face
  // lies.
  vcl::TBitmap mask(box.Right, box.Bottom);
  mask.SetPixelFormat(vcl::pf24bit);
  mask.Fill(vcl::RGBToPixel(vcl::clBlack));
  vcl::TCanvas& mc = *mask.Canvas();
  mc.Brush()->SetStyle(vcl::bsSolid);
  mc.Brush()->SetColor(vcl::clWhite);
  // With a bevel, the white pen lets the outline's band into the mask as well.
  if (look.BevelWidth > 0) {
    mc.Pen()->SetStyle(vcl::psSolid);
    mc.Pen()->SetColor(vcl::clWhite);
    mc.Pen()->SetWidth(points.PenWidth);
  } else {
    mc.Pen()->SetStyle(vcl::psClear);
  }
  DrawOutlineShape(mc, points, -points.Depth, -points.Depth, corner);
  const vcl::TBitmap& picture = *look.Picture;
  // Only the area covered by both the mask and the picture is drawn, so a smaller picture leaves
  // the rest of the face unpainted.
  const int w = std::min(mask.Width(), picture.Width()),
            h = std::min(mask.Height(), picture.Height());
  // Each run of the mask's white pixels takes the picture's pixels, made opaque.
  std::vector<vcl::TPixel> run;
  for (int y = 0; y < h; ++y) {
    const vcl::TPixel* m = mask.ScanLine(y);
    const vcl::TPixel* src = picture.ScanLine(y);
    for (int x = 0; x < w;) {
      if (vcl::PixelToRGB(m[x]) != vcl::clWhite) {
        ++x;
        continue;
      }
      const int start = x;
      run.clear();
      for (; x < w && vcl::PixelToRGB(m[x]) == vcl::clWhite; ++x)
        run.push_back(src[x] | vcl::kAlphaMask);
      // Adding depth back to fx and fy puts picture pixel (x, y) at origin plus FaceOffset plus
      // (x, y).
      canvas.DrawPixelRow(start + fx + points.Depth, y + fy + points.Depth, run);
    }
  }
}

void DrawTwoColourBevel(vcl::TCanvas& canvas, const TZKTShapePoints& points,
                        const TZKTShapeLook& look, int dx, int dy, int corner) {
  const bool inset = look.BevelStyle == sbInset;
  const vcl::TColor upperLeft = inset ? look.ShadowBevelColor : look.LightColor;
  const vcl::TColor lowerRight = inset ? look.LightColor : look.ShadowBevelColor;
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetWidth(points.PenWidth);
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Lower-right edges are drawn first and upper-left edges second, so the upper-left colour wins
  // at the two corners they share. The -1 keeps the lines on the last covered pixel.
  if (points.Shape == stRectangle && !points.Teeth) {
    const TRect r = BoxOf(points.Inner, dx, dy);
    const int right = r.Right - 1, bottom = r.Bottom - 1;
    canvas.Pen()->SetColor(lowerRight);
    const TPoint lr[] = {{right, r.Top}, {right, bottom}, {r.Left, bottom}};
    canvas.Polyline(lr);
    canvas.Pen()->SetColor(upperLeft);
    const TPoint ul[] = {{r.Left, bottom}, {r.Left, r.Top}, {right, r.Top}};
    canvas.Polyline(ul);
    return;
  }
  if (!IsPolygon(points)) {
    // Curves are split by the box's rising diagonal: the outline in the lower-right colour,
    // then the part above the diagonal again in the upper-left colour.
    canvas.Pen()->SetColor(lowerRight);
    DrawOutlineShape(canvas, points, dx, dy, corner);
    const int saved = canvas.SaveState();
    canvas.CombineClipRegion(UpperLeftHalf(BoxOf(points.Inner, dx, dy)), vcl::RGN_AND);
    canvas.Pen()->SetColor(upperLeft);
    DrawOutlineShape(canvas, points, dx, dy, corner);
    canvas.RestoreState(saved);
    return;
  }
  // Straight sides by the direction they face: up, or left when level, is the upper-left part.
  const auto pts = Moved(points.Inner, dx, dy);
  // This is twice the signed area, by the shoelace sum. Its sign gives the winding, so the normal
  // below points outward either way.
  long long area = 0;
  for (size_t k = 0; k < pts.size(); ++k) {
    const TPoint a = pts[k], b = pts[(k + 1) % pts.size()];
    area += static_cast<long long>(a.X) * b.Y - static_cast<long long>(b.X) * a.Y;
  }
  const int sign = area >= 0 ? 1 : -1;
  for (int pass = 0; pass < 2; ++pass) {
    canvas.Pen()->SetColor(pass == 0 ? lowerRight : upperLeft);
    for (size_t k = 0; k < pts.size(); ++k) {
      const TPoint a = pts[k], b = pts[(k + 1) % pts.size()];
      const int nx = sign * (b.Y - a.Y), ny = sign * (a.X - b.X);  // outward normal
      // Example: a diamond (5, 0), (10, 5), (5, 10), (0, 5) sums to 100, so sign is 1. The
      // top-to-right edge gets normal (5, -5) and is upper; right-to-bottom gets (5, 5) and is
      // lower.
      const bool upper = ny < 0 || (ny == 0 && nx < 0);
      if (upper != (pass == 1) || a == b) continue;
      canvas.MoveTo(a.X, a.Y);
      canvas.LineTo(b.X, b.Y);
    }
  }
}

}  // namespace

vcl::TRegion ShapeRegion(const TZKTShapePoints& points, int dx, int dy) {
  if (points.Box.IsEmpty() || points.Outer.size() < 2) return {};
  if (IsPolygon(points))
    return vcl::TRegion::CreatePolygon(Moved(points.Outer, dx, dy), vcl::WINDING);
  const TRect r = BoxOf(points.Outer, dx, dy);
  if (points.Shape == stEllipse) return vcl::TRegion::CreateEllipse(r);
  if (points.Shape == stRoundRect)
    return vcl::TRegion::CreateRoundRect(r, points.Outer[2].X, points.Outer[2].Y);
  return vcl::TRegion::CreateRect(r);
}

void DrawShape(vcl::TCanvas& canvas, const TZKTShapePoints& points, const TZKTShapeLook& look,
               TPoint origin) {
  if (points.Box.IsEmpty() || points.Inner.size() < 2) return;
  // Pen, brush and background changes below are undone by the RestoreState at the end.
  const int saved = canvas.SaveState();
  const int depth = points.Depth;
  if (look.DrawShadow && depth > 0 && look.ShadowStyle != hssNone)
    DrawShadow(canvas, points, look, origin);

  // The face sits depth pixels up and left of the shadow, then moved by FaceOffset. With depth 4
  // and no offset, it starts 4 pixels above and left of the shadow.
  const int fx = origin.X + look.FaceOffset.X - depth, fy = origin.Y + look.FaceOffset.Y - depth;
  const int corner = points.Shape == stRoundRect && !points.Teeth ? points.Inner[2].X - depth : 0;
  // A two-colour bevel is drawn over the finished face; a normal bevel is just the face's outline
  // in BevelColor.
  const bool twoColour = look.BevelWidth > 0 && look.BevelStyle != sbNormal;
  if (look.Picture != nullptr && !look.Picture->Empty()) {
    DrawPictureFace(canvas, points, look, fx, fy, corner);
    if (look.BevelWidth > 0 && !twoColour) {
      canvas.Pen()->SetStyle(vcl::psSolid);
      canvas.Pen()->SetWidth(points.PenWidth);
      canvas.Pen()->SetColor(look.BevelColor);
      canvas.Brush()->SetStyle(vcl::bsClear);
      DrawOutlineShape(canvas, points, fx, fy, corner);
    }
  } else {
    if (look.BevelWidth > 0) {
      canvas.Pen()->SetStyle(vcl::psSolid);
      canvas.Pen()->SetWidth(points.PenWidth);
      // For a two-colour bevel, the outline first takes the face colour, and DrawTwoColourBevel
      // then draws the lit and shaded edges over it.
      canvas.Pen()->SetColor(twoColour ? look.FaceColor : look.BevelColor);
    } else {
      canvas.Pen()->SetStyle(vcl::psClear);
    }
    canvas.Brush()->SetStyle(look.BrushStyle);
    canvas.Brush()->SetColor(look.FaceColor);
    canvas.SetBackgroundMode(vcl::bmOpaque);
    canvas.SetBackgroundColor(look.BackColor);
    DrawOutlineShape(canvas, points, fx, fy, corner);
  }
  if (twoColour) DrawTwoColourBevel(canvas, points, look, fx, fy, corner);
  canvas.RestoreState(saved);
}

TZKTShapeLook ShapeLook(const TZKTSimpleBevel& bevel, const vcl::TBrush& brush,
                        const TZKTShadow& shadow, vcl::TColor backColor) {
  // Only colours and styles come from the parts; Picture, FaceOffset and DrawShadow keep the
  // look's initial values for the caller to set.
  TZKTShapeLook look;
  look.FaceColor = brush.Color();
  look.BrushStyle = brush.Style();
  look.BackColor = backColor;
  look.ShadowStyle = shadow.Style();
  look.ShadowColor = shadow.Color();
  look.BevelWidth = bevel.Width();
  look.BevelStyle = bevel.Style();
  look.BevelColor = bevel.Color();
  look.LightColor = bevel.LightColor();
  look.ShadowBevelColor = bevel.ShadowColor();
  return look;
}

}  // namespace zkt
