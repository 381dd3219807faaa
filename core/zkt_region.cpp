/*
 * Builds window shapes as regions and paints their shadows and borders. TZKTRegion turns its Shape
 * and a rectangle into current_ through CreateRegion. CreateRegion calls ShapeRegion with the
 * rectangle from ShapeRect and, for bitmap, user-region and point-list shapes, a stored region.
 * SetRegion gives the owner window current_ united with its shadow copy, and FreeRegion takes it
 * back. PaintRegionShape draws the shadow ring and, where a border object exists, border rings
 * peeled off current_. Changes in the mask, shadow, border and point list all reach the region's
 * Change.
 */
#include "core/zkt_region.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "core/zkt_lz_payload.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/stream.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap_region.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster/scan_convert.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRegionBorder, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTRgnShadow, TZKTShadow)
VCL_IMPLEMENT_CLASS(TZKTRegionMask, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTRegion, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTBorderRegion, TZKTRegion)

VCL_PUBLISH(TZKTRegionBorder, p) {
  p.Enum(u"Style", &TZKTRegionBorder::Style, &TZKTRegionBorder::SetStyle).Default(rbSingle);
  p.Int(u"Width", &TZKTRegionBorder::Width, &TZKTRegionBorder::SetWidth).Default(2);
  p.Color(u"LightColor", &TZKTRegionBorder::LightColor, &TZKTRegionBorder::SetLightColor)
      .Default(vcl::clBtnHighlight);
  p.Color(u"ShadowColor", &TZKTRegionBorder::ShadowColor, &TZKTRegionBorder::SetShadowColor)
      .Default(vcl::clBtnShadow);
  p.Color(u"SingleColor", &TZKTRegionBorder::SingleColor, &TZKTRegionBorder::SetSingleColor)
      .Default(0);
}

VCL_PUBLISH(TZKTRgnShadow, p) {
  p.Enum(u"Style", &TZKTRgnShadow::Style, &TZKTRgnShadow::SetStyle).Default(hssNone);
}

VCL_PUBLISH(TZKTRegionMask, p) {
  p.Int(u"RegionDataSize", &TZKTRegionMask::RegionDataSize, &TZKTRegionMask::SetRegionDataSize)
      .Default(0);
  p.Bool(u"Compressed", &TZKTRegionMask::Compressed, &TZKTRegionMask::SetCompressed).Default(false);
  p.Enum(u"PixelFormat", &TZKTRegionMask::PixelFormat, &TZKTRegionMask::SetPixelFormat)
      .Default(spfDefault);
}

VCL_PUBLISH(TZKTRegion, p) {
  p.Enum(u"Shape", &TZKTRegion::Shape, &TZKTRegion::SetShape).Default(rsRoundRect);
  p.Enum(u"ExtPos", &TZKTRegion::ExtPos, &TZKTRegion::SetExtPos).Default(epLeftTop);
  p.Object(u"Mask", &TZKTRegion::Mask);
  p.Int(u"RoundX", &TZKTRegion::RoundX, &TZKTRegion::SetRoundX).Default(20);
  p.Int(u"RoundY", &TZKTRegion::RoundY, &TZKTRegion::SetRoundY).Default(20);
  p.Object(u"Shadow", &TZKTRegion::Shadow);
}

VCL_PUBLISH(TZKTBorderRegion, p) {
  p.Object(u"Border", &TZKTBorderRegion::Border);
}

namespace {

// Rounds to nearest, halves to even.
int RoundEven(double value) {
  // nearbyint follows the current rounding mode, which is to nearest by default, so 2.5 becomes 2
  // and 3.5 becomes 4.
  return static_cast<int>(std::nearbyint(value));
}

TRegion Polygon(std::initializer_list<TPoint> points) {
  std::vector<TPoint> list(points);
  // Alternate filling counts a point as inside when a ray from it crosses the outline an odd
  // number of times, so parts where the outline crosses itself come out as holes.
  return TRegion::CreatePolygon(list, vcl::ALTERNATE);
}

TRegion Unite(const TRegion& a, const TRegion& b) {
  return TRegion::Combine(a, b, vcl::RGN_OR);
}
TRegion Minus(const TRegion& a, const TRegion& b) {
  return TRegion::Combine(a, b, vcl::RGN_DIFF);
}
TRegion Within(const TRegion& a, const TRect& bounds) {
  return TRegion::Combine(a, TRegion(bounds), vcl::RGN_AND);
}

// The pixels of the polygon (alternate filling) within bounds: rows outside them cost nothing,
// however far the points reach.
TRegion PolygonWithin(std::span<const TPoint> points, const TRect& bounds) {
  vcl::TRegionBuilder builder;
  int row = 0;
  bool started = false;
  // Spans arrive per row; a row is opened in the builder only when y changes, so several spans of
  // one row share a single BeginRow.
  vcl::raster::PolygonSpans(points, false, {bounds.Top, bounds.Bottom}, [&](int y, int x0, int x1) {
    x0 = std::max(x0, bounds.Left);
    x1 = std::min(x1, bounds.Right);
    // A span lying wholly left or right of bounds is dropped once it is clipped.
    if (x1 <= x0) return;
    if (!started || y != row) {
      builder.BeginRow(y);
      row = y;
      started = true;
    }
    builder.AddSpan(x0, x1);
  });
  return builder.Finish();
}

// The corner an attachment sits at, and the side of the body named first.
struct Attachment {
  bool left;         // corner on the left side
  bool top;          // corner on the top side
  bool firstIsEdge;  // first-named side is top or bottom (else left or right)
};

// Maps each extension position to its corner and to whether the nose's base lies on a horizontal
// edge (top or bottom) or a vertical one.
Attachment AttachmentOf(TZKTExtPos pos) {
  switch (pos) {
    case epLeftTop:
      return {true, true, false};
    case epTopLeft:
      return {true, true, true};
    case epTopRight:
      return {false, true, true};
    case epRightTop:
      return {false, true, false};
    case epRightBottom:
      return {false, false, false};
    case epBottomRight:
      return {false, false, true};
    case epBottomLeft:
      return {true, false, true};
    case epLeftBottom:
      return {true, false, false};
  }
  // Reached only for a value outside the enum; it behaves as epLeftTop.
  return {true, true, false};
}

// The rectangle moved in by n on the two sides meeting at the attachment's corner.
TRect Body(const TRect& r, const Attachment& at, int n) {
  // For example, r (0,0,100,80) with the bottom-right corner and n 10 gives the body (0,0,90,70).
  // The extension fills the freed strips near that corner.
  TRect body = r;
  if (at.top)
    body.Top += n;
  else
    body.Bottom -= n;
  if (at.left)
    body.Left += n;
  else
    body.Right -= n;
  return body;
}

// The triangle of a nose: tip at the outer corner, base on the first-named side of the body,
// b and b + d away from the body's corner.
TRegion Nose(const TRect& r, const Attachment& at, int n, int b) {
  // d is the diagonal n·√2 rounded: n 10 gives 14. The base is therefore as long as the tip's
  // diagonal distance from the body's corner.
  const int d = RoundEven(std::sqrt(2.0 * n * n));
  const TPoint tip{at.left ? r.Left : r.Right, at.top ? r.Top : r.Bottom};
  const int sx = at.left ? 1 : -1;
  const int sy = at.top ? 1 : -1;
  const TPoint corner{tip.X + sx * n, tip.Y + sy * n};
  // For epTopLeft with r at (0,0), n 10 and b 5, the tip is (0,0) and the body corner is (10,10).
  // The base then runs along y 10 from x 15 to x 29.
  if (at.firstIsEdge)
    return Polygon({tip, {corner.X + sx * b, corner.Y}, {corner.X + sx * (b + d), corner.Y}});
  return Polygon({tip, {corner.X, corner.Y + sy * b}, {corner.X, corner.Y + sy * (b + d)}});
}

// The chain of circles from the outer corner to the body's corner.
TRegion Bubbles(const TRect& r, const Attachment& at, int a) {
  const int count = TZKTRegion::kBubbleCount;
  const int ox = at.left ? r.Left : r.Right;
  const int oy = at.top ? r.Top : r.Bottom;
  const int sx = at.left ? 1 : -1;
  const int sy = at.top ? 1 : -1;
  TRegion chain;
  // count + 2 circles in all. The first, at phi 0, is centred on the outer corner with diameter 0,
  // so it adds nothing. The last, at phi π/2, is centred on the body's corner (a in on both axes).
  for (int i = 0; i <= count + 1; ++i) {
    // Diameters grow linearly with i, in steps of a·π/(2·count²), so the chain swells towards the
    // body.
    const int diameter = RoundEven(i * a * std::numbers::pi / (2.0 * count * count));
    const int radius = diameter / 2;
    const double phi = i * (std::numbers::pi / 2) / (count + 1);
    const int c = RoundEven(a * std::cos(phi));
    const int s = RoundEven(a * std::sin(phi));
    // The arc's centre lies on the second-named side, a away from the outer corner.
    TPoint centre = at.firstIsEdge ? TPoint{ox + sx * s, oy + sy * a - sy * c}
                                   : TPoint{ox + sx * a - sx * c, oy + sy * s};
    chain = Unite(chain, TRegion::CreateEllipse(TRect{centre.X - radius, centre.Y - radius,
                                                      centre.X + radius, centre.Y + radius}));
  }
  return chain;
}

// The two bites out of a shield's top. Everything above the top edge goes too: a fixed
// 40-pixel strip would leave the top of a tall shield's ellipse floating over the caption.
TRegion ShieldCuts(int w, int h) {
  // Each ellipse is w wide and 2·(h/5) high, centred on (0,0) and (w,0), and bites one top corner.
  // For example, w 100 and h 100 give (-50,-20,50,20) and (50,-20,150,20).
  TRegion cuts = TRegion::CreateEllipse(TRect{-(w / 2), -(h / 5), w / 2, h / 5});
  cuts = Unite(cuts, TRegion::CreateEllipse(TRect{w / 2, -(h / 5), w + w / 2, h / 5}));
  // The strip reaches 2h + 40 above y 0 and from -w to 2w across, so it covers any shield ellipse
  // built from the same w and h.
  return Unite(cuts, TRegion(TRect{-w, -2 * h - 40, 2 * w, 0}));
}

}  // namespace

std::optional<TRegion> ShapeRegion(TZKTRegionShape shape, const TRect& r,
                                   const TZKTShapeParams& params) {
  // L, T, R, B and W, H come from r. The shield shapes use only W and H and are laid out from the
  // origin.
  const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
  const int W = R - L, H = B - T;
  const Attachment at = AttachmentOf(params.ExtPos);
  TRegion region;
  switch (shape) {
    case rsRect:
      region = TRegion(r);
      break;
    case rsRoundRect:
      region = TRegion::CreateRoundRect(r, params.RoundX, params.RoundY);
      break;
    case rsBitmap:
    case rsUserRegion:
    case rsPointList:
      // These shapes only return the caller's stored region; when none is given there is no shape
      // at all.
      if (params.Stored == nullptr) return std::nullopt;
      region = *params.Stored;
      break;
    case rsNoseRect: {
      // The nose takes a tenth of the width: W 100 gives a 10-pixel inset on the two sides meeting
      // at the corner.
      const int n = W / 10;
      region = Unite(TRegion(Body(r, at, n)), Nose(r, at, n, 5));
      break;
    }
    case rsRoundNoseRect: {
      const int n = W / 10;
      // The base starts one rounding radius along its side, so it begins where the rounded corner
      // ends.
      const int b = at.firstIsEdge ? params.RoundX : params.RoundY;
      region = Unite(TRegion::CreateRoundRect(Body(r, at, n), params.RoundX, params.RoundY),
                     Nose(r, at, n, b));
      break;
    }
    case rsElliptic:
      region = TRegion::CreateEllipse(r);
      break;
    case rsStar: {
      // With r (0,0,100,100), the ten points are (50,0), (65,38), (100,38), (70,60), (85,100),
      // (50,75), (15,100), (30,60), (0,38) and (35,38). These alternate outer tips and inner
      // corners without crossing.
      const int y38 = T + RoundEven(0.38 * H);
      region = Polygon({{L + W / 2, T},
                        {L + RoundEven(0.65 * W), y38},
                        {R, y38},
                        {L + RoundEven(0.7 * W), T + RoundEven(0.6 * H)},
                        {L + RoundEven(0.85 * W), B},
                        {L + W / 2, T + RoundEven(0.75 * H)},
                        {L + RoundEven(0.15 * W), B},
                        {L + RoundEven(0.3 * W), T + RoundEven(0.6 * H)},
                        {L, y38},
                        {L + RoundEven(0.35 * W), y38}});
      break;
    }
    case rsRoundShield:
      // With W 100 and H 100, the ellipse is (0,-80,100,100), so only its lower part lies at y ≥
      // 0. The cuts then remove everything above y 0 and the two top corners.
      region = Minus(TRegion::CreateEllipse(TRect{0, H / 5 - H, W, H}), ShieldCuts(W, H));
      break;
    case rsSharpShield: {
      // Two ellipses centred on x 0 and x W overlap in a lens that is pointed at the top and
      // bottom. For example, H 70 gives y1 -80 and y2 80.
      const int y1 = -(8 * H) / 7, y2 = (8 * H) / 7;
      region = TRegion::Combine(TRegion::CreateEllipse(TRect{-W, y1, W, y2}),
                                TRegion::CreateEllipse(TRect{0, y1, 2 * W, y2}), vcl::RGN_AND);
      region = Minus(region, ShieldCuts(W, H));
      break;
    }
    case rsDiamond:
      region = Polygon({{L + W / 2, T}, {L, T + H / 2}, {L + W / 2, B}, {R, T + H / 2}});
      break;
    case rsOctagon: {
      // The width and the height are each cut in thirds: W 90 and H 60 give corners cut 30 across
      // and 20 down.
      const int s = W / 3, t = H / 3;
      region = Polygon({{L + 2 * s, T},
                        {L + s, T},
                        {L, T + t},
                        {L, T + 2 * t},
                        {L + s, B},
                        {L + 2 * s, B},
                        {R, T + 2 * t},
                        {R, T + t}});
      break;
    }
    case rsComb: {
      // A hexagon whose points are at mid-width on the top and bottom edges, and whose sides are
      // straight from a quarter to three quarters of the height.
      const int q = H / 4;
      region = Polygon(
          {{L + W / 2, T}, {L, T + q}, {L, T + 3 * q}, {L + W / 2, B}, {R, T + 3 * q}, {R, T + q}});
      break;
    }
    case rsHalfRound:
      // The ellipse's centre lies on r's top edge (its box runs from 2T - B to B), so the half
      // falling inside r is the lower half.
      region = TRegion::CreateEllipse(TRect{L, 2 * T - B, R, B});
      break;
    case rsThinkBubble:
    case rsRoundThinkBubble:
    case rsEllipticThinkBubble: {
      // The body gives up a sixth of the width on the two sides meeting at the corner, and the
      // bubble chain fills that space.
      const int a = W / 6;
      const TRect body = Body(r, at, a);
      if (shape == rsThinkBubble) {
        region = TRegion(body);
      } else if (shape == rsRoundThinkBubble) {
        region = TRegion::CreateRoundRect(body, params.RoundX, params.RoundY);
      } else {
        region = TRegion::CreateEllipse(body);
      }
      region = Unite(region, Bubbles(r, at, a));
      break;
    }
  }
  // Returns nothing for a degenerate rectangle or a stored region that is empty, so callers never
  // receive an empty shape.
  if (region.IsEmpty()) return std::nullopt;
  return region;
}

TRegion BitmapShapeRegion(const vcl::TBitmap& bitmap, TColor keyColor) {
  const int w = bitmap.Width(), h = bitmap.Height();
  // Smaller bitmaps have no inner area once the one-pixel frame is taken off, so they give an
  // empty region.
  if (w < 3 || h < 3) return {};
  // Palette bitmaps hold their pixels as colours of their palette already, so one comparison
  // with the key colour serves every depth: the key colour's pixels form the window.
  const TRegion others = vcl::RegionFromBitmap(bitmap, keyColor);
  // The outermost pixel frame never belongs to the shape: a 10x8 bitmap yields at most (1,1,9,7).
  return Minus(TRegion(TRect{1, 1, w - 1, h - 1}), others);
}

namespace {

// Pixel mask of a region over its bounds, for walking its outline. A frame of empty pixels
// around the bounds lets every pixel look at its four neighbours without a bounds test.
class Mask {
 public:
  // stride_ is the width plus 2, giving one frame column on each side; there is also a frame row
  // above and below.
  explicit Mask(const TRegion& region) : bounds_(region.Bounds()) {
    stride_ = static_cast<size_t>(bounds_.Right - bounds_.Left) + 2;
    bits_.assign(stride_ * (static_cast<size_t>(bounds_.Bottom - bounds_.Top) + 2), kOut);
    // Every rectangle of the region is filled row by row as kIn; everything else, including the
    // frame, stays kOut.
    for (const TRect& r : region.Rects())
      for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(bits_.begin() + Index(r.Left, y), r.Right - r.Left, kIn);
  }
  // Removes the outermost ring and adds it to upperLeft and lowerRight, each pixel to the half
  // of the outline it faces.
  void Peel(vcl::TRegionBuilder& upperLeft, vcl::TRegionBuilder& lowerRight) {
    // A pixel of this ring stays marked (kPeeled) until the ring is done, so its neighbours
    // still see it as inside.
    peeled_.clear();
    for (int y = bounds_.Top; y < bounds_.Bottom; ++y) {
      uint8_t* row = &bits_[Index(bounds_.Left, y)];
      const uint8_t* above = row - stride_;
      const uint8_t* below = row + stride_;
      const int w = bounds_.Right - bounds_.Left;
      Half ul(upperLeft, y, bounds_.Left), lr(lowerRight, y, bounds_.Left);
      for (int i = 0; i < w; ++i) {
        // A settled block of 8 is skipped at once: i += 7, plus the loop's ++i, moves to the next
        // block.
        if (i + 8 <= w && Settled(row + i, above + i, below + i)) {
          i += 7;
          continue;
        }
        if (row[i] == kOut) continue;
        const bool up = above[i] == kOut, down = below[i] == kOut;
        const bool left = row[i - 1] == kOut, right = row[i + 1] == kOut;
        // Only pixels with at least one outside neighbour (up, down, left or right) are on the
        // ring.
        if (!(up || down || left || right)) continue;
        row[i] = kPeeled;
        peeled_.push_back(&row[i]);
        // The side the outline faces: up or left is the upper-left half. Where it faces both
        // halves equally (the bottom-left and top-right corners), the edge runs of a drawn
        // rectangle decide: the bottom edge owns its corner, the top edge the other.
        const int facing = (right ? 1 : 0) - (left ? 1 : 0) + (down ? 1 : 0) - (up ? 1 : 0);
        // Example: a top-left corner pixel has up and left outside, so facing is -2 and it goes to
        // the upper-left half. A bottom-left corner has left and down outside, so facing is 0 with
        // down set, and it goes to the lower-right half.
        if (facing > 0 || (facing == 0 && down)) {
          lr.Add(i);
        } else {
          ul.Add(i);
        }
      }
      ul.Flush();
      lr.Flush();
    }
    // The ring is cleared only after the whole pass, so the next Peel sees the next ring in.
    for (uint8_t* p : peeled_) *p = kOut;
  }

 private:
  static constexpr uint8_t kOut = 0, kIn = 1, kPeeled = 2;

  // The runs of one row that go to one half, joined before they reach the builder.
  class Half {
   public:
    Half(vcl::TRegionBuilder& builder, int y, int left) : builder_(builder), y_(y), left_(left) {}
    void Add(int i) {
      // Consecutive pixels extend the current run; a gap sends the finished run to the builder
      // first. Both fields start at -1, so the first Add always opens a run.
      if (run_end_ == i) {
        ++run_end_;
        return;
      }
      Flush();
      run_start_ = i;
      run_end_ = i + 1;
    }
    void Flush() {
      // An empty run is ignored. BeginRow is issued once per row, and only for a row that has a
      // span.
      if (run_start_ == run_end_) return;
      if (!row_started_) {
        builder_.BeginRow(y_);
        row_started_ = true;
      }
      builder_.AddSpan(left_ + run_start_, left_ + run_end_);
      run_start_ = run_end_ = -1;
    }

   private:
    vcl::TRegionBuilder& builder_;
    int y_, left_;
    int run_start_ = -1, run_end_ = -1;
    bool row_started_ = false;
  };

  // Whether none of the 8 pixels from row on can be on this ring: all outside, or all inside
  // with every neighbour inside.
  static bool Settled(const uint8_t* row, const uint8_t* above, const uint8_t* below) {
    // kAllIn has every byte equal to kIn. Pixels marked kPeeled match neither pattern, so blocks
    // holding them are always checked one by one.
    constexpr uint64_t kAllOut = 0, kAllIn = 0x0101010101010101u * kIn;
    const uint64_t here = Load8(row);
    if (here == kAllOut) return true;
    // Loads shifted by one byte test the left and right neighbours of all 8 pixels; the frame
    // makes those reads stay inside bits_.
    return here == kAllIn && Load8(above) == kAllIn && Load8(below) == kAllIn &&
           Load8(row - 1) == kAllIn && Load8(row + 1) == kAllIn;
  }
  static uint64_t Load8(const uint8_t* p) {
    uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
  }
  size_t Index(int x, int y) const {
    // The +1 on each axis skips the frame, so (bounds_.Left, bounds_.Top) maps to row 1, column 1.
    return static_cast<size_t>(y - bounds_.Top + 1) * stride_ +
           static_cast<size_t>(x - bounds_.Left + 1);
  }
  TRect bounds_;
  size_t stride_ = 0;
  std::vector<uint8_t> bits_;
  std::vector<uint8_t*> peeled_;
};

void FillInColor(vcl::TCanvas& canvas, const TRegion& region, TColor color) {
  // clNone leaves the region unpainted, which is how a ring half is skipped.
  if (color == vcl::clNone || region.IsEmpty()) return;
  canvas.Brush()->SetColor(color);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.FillRegion(region);
}

// The pixels of the region whose four neighbours all lie in it too.
TRegion Inner(const TRegion& region) {
  TRegion inner = region;
  for (const auto& [dx, dy] :
       {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
    inner = TRegion::Combine(inner, region.Offsetted(dx, dy), vcl::RGN_AND);
  return inner;
}

// One colour all round: the rings are the region less its inside peeled width times, found by
// region intersections and filled at once.
void PaintSingleRings(vcl::TCanvas& canvas, const TRegion& region, int width, TColor color) {
  TRegion inner = region;
  // A 10x10 square with width 2 shrinks to 6x6, so the ring is 100 - 36 = 64 pixels. The loop
  // stops early when nothing is left inside.
  for (int ring = 0; ring < width && !inner.IsEmpty(); ++ring) inner = Inner(inner);
  FillInColor(canvas, TRegion::Combine(region, inner, vcl::RGN_DIFF), color);
}

// Each ring, outermost first, painted in (upper-left colour, lower-right colour); clNone leaves
// that half alone.
void PaintPeeledRings(vcl::TCanvas& canvas, const TRegion& region, TZKTRegionBorderStyle style,
                      int width, TColor light, TColor shadow, TColor single) {
  // One entry per ring to peel, in the order they are peeled from the outside in.
  std::vector<std::pair<TColor, TColor>> rings;
  auto add = [&](TColor ul, TColor lr) {
    for (int i = 0; i < width; ++i) rings.emplace_back(ul, lr);
  };
  switch (style) {
    case rbNone:
    // Neither style draws peeled rings: rbNone draws nothing and rbSingle is drawn by
    // PaintSingleRings.
    case rbSingle:
      return;
    case rbRaised:
      add(light, shadow);
      break;
    case rbLowered:
      add(shadow, light);
      break;
    case rbSingleRaised:
      // The two-colour styles peel 2·width rings: width rings of the single colour outside, then
      // width rings of the light and shadow colours.
      add(single, single);
      add(light, shadow);
      break;
    case rbSingleLowered:
      add(single, single);
      add(shadow, light);
      break;
    case rbRaisedpsb:
      add(light, single);
      add(vcl::clNone, shadow);
      break;
    case rbLoweredpsb:
      add(shadow, single);
      add(vcl::clNone, light);
      break;
  }
  // The mask is built once, and each Peel takes the next ring in. When the region is thinner than
  // the ring count, later peels find nothing and paint nothing.
  Mask mask(region);
  for (const auto& [ul, lr] : rings) {
    vcl::TRegionBuilder upperLeft, lowerRight;
    mask.Peel(upperLeft, lowerRight);
    FillInColor(canvas, upperLeft.Finish(), ul);
    FillInColor(canvas, lowerRight.Finish(), lr);
  }
}

}  // namespace

void PaintRegionBorder(vcl::TCanvas& canvas, const TRegion& region, TZKTRegionBorderStyle style,
                       int width, TColor light, TColor shadow, TColor single) {
  // Nothing is drawn, and the brush is left untouched, for rbNone, a width of zero or less, or an
  // empty region.
  if (style == rbNone || width <= 0 || region.IsEmpty()) return;
  // FillInColor sets the brush's colour and style, so both are saved here and restored afterwards.
  const vcl::TBrushStyle oldStyle = canvas.Brush()->Style();
  const TColor oldColor = canvas.Brush()->Color();
  if (style == rbSingle)
    PaintSingleRings(canvas, region, width, single);
  else
    PaintPeeledRings(canvas, region, style, width, light, shadow, single);
  canvas.Brush()->SetColor(oldColor);
  canvas.Brush()->SetStyle(oldStyle);
}

// ---- TZKTPointList

TPoint TZKTPointList::GetPoint(int index) const {
  // An out-of-range index raises EListError with the index in its message.
  CheckIndex(index);
  return points_[index];
}

void TZKTPointList::PutPoint(int index, TPoint point) {
  CheckIndex(index);
  points_[index] = point;
  Changed();
}

int TZKTPointList::AddPoint(TPoint point) {
  points_.push_back(point);
  Changed();
  // Returns the new point's index, which is always the last one.
  return Count() - 1;
}

void TZKTPointList::DeletePoint(int index) {
  CheckIndex(index);
  points_.erase(points_.begin() + index);
  Changed();
}

void TZKTPointList::Clear() {
  // Clearing an empty list sends no change.
  if (points_.empty()) return;
  points_.clear();
  Changed();
}

void TZKTPointList::Assign(std::span<const TPoint> points) {
  // Reports a change even when the new points equal the old ones.
  points_.assign(points.begin(), points.end());
  Changed();
}

std::unique_ptr<TZKTPointList> TZKTPointList::Clone() const {
  // Only the points are copied; the copy has no OnChange handler and no open update.
  auto copy = std::make_unique<TZKTPointList>();
  copy->points_ = points_;
  return copy;
}

void TZKTPointList::EndUpdate() {
  // Extra EndUpdate calls leave the count at 0. A change held back during the update fires once
  // when the count reaches 0.
  if (updates_ > 0) --updates_;
  if (updates_ == 0 && pending_) {
    pending_ = false;
    if (OnChange) OnChange();
  }
}

void TZKTPointList::Changed() {
  // Inside an update, changes are only noted, so a batch of edits sends a single notification at
  // the end.
  if (updates_ > 0) {
    pending_ = true;
    return;
  }
  if (OnChange) OnChange();
}

void TZKTPointList::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(index) + u")");
}

// ---- TZKTRegionBorder

void TZKTRegionBorder::SetWidth(int value) {
  // A negative width is stored as 0, and Store reports a change only when the value actually
  // differs.
  Store(width_, std::max(0, value));
}

void TZKTRegionBorder::Assign(const TPersistent* source) {
  // Fields are copied directly rather than through their setters, so the whole copy reports a
  // single Change.
  if (auto* other = dynamic_cast<const TZKTRegionBorder*>(source)) {
    style_ = other->style_;
    width_ = other->width_;
    light_ = other->light_;
    shadow_ = other->shadow_;
    single_ = other->single_;
    Change();
    return;
  }
  TZKTObject::Assign(source);
}

// ---- TZKTRgnShadow

TZKTRgnShadow::TZKTRgnShadow(TPersistent* owner) : TZKTShadow(owner) {
  // A region shadow starts with no style, which matches its published default hssNone.
  SetStyle(hssNone);
}

// ---- TZKTRegionMask

TZKTRegionMask::TZKTRegionMask(TPersistent* owner) : TZKTObject(owner) {}
TZKTRegionMask::~TZKTRegionMask() = default;

void TZKTRegionMask::SetRegionDataSize(int value) {
  // The size is the data's: a stored size never makes or cuts data, only 0 frees it.
  if (value == 0) FreeMem();
}

void TZKTRegionMask::GetMem(int size) {
  // The size is clamped to 0 through 16,777,216 bytes, and the buffer is filled with zeros.
  data_.assign(static_cast<size_t>(std::clamp(size, 0, 1 << 24)), 0);
  Change();
}

void TZKTRegionMask::FreeMem() {
  // Freeing data that is already empty sends no change.
  if (data_.empty()) return;
  data_.clear();
  data_.shrink_to_fit();
  Change();
}

void TZKTRegionMask::GetRegionData(const TRegion& region) {
  data_ = region.Data();
  Change();
}

std::optional<TRegion> TZKTRegionMask::Region() const {
  // No data, data that fails to decode, and data that decodes to an empty region all give no
  // region.
  if (data_.empty()) return std::nullopt;
  try {
    TRegion region = TRegion::FromData(data_);
    if (region.IsEmpty()) return std::nullopt;
    return region;
  } catch (const vcl::Exception&) {
    return std::nullopt;
  }
}

void TZKTRegionMask::CreateBorderUpBmp() {
  // The picture is made only when it is missing; an existing one is kept as it is.
  if (!border_up_) border_up_ = std::make_unique<vcl::TBitmap>();
}

void TZKTRegionMask::CreateBorderDnBmp() {
  if (!border_dn_) border_dn_ = std::make_unique<vcl::TBitmap>();
}

void TZKTRegionMask::Assign(const TPersistent* source) {
  if (auto* other = dynamic_cast<const TZKTRegionMask*>(source)) {
    // A source without region data leaves this mask's own data in place.
    if (!other->data_.empty()) data_ = other->data_;
    border_.Assign(&other->border_);
    auto copy = [](const std::unique_ptr<vcl::TBitmap>& from, std::unique_ptr<vcl::TBitmap>& to) {
      // A missing source picture drops this mask's picture; otherwise the picture is made if
      // needed and its contents are copied.
      if (!from) {
        to.reset();
        return;
      }
      if (!to) to = std::make_unique<vcl::TBitmap>();
      to->Assign(from.get());
    };
    copy(other->border_up_, border_up_);
    copy(other->border_dn_, border_dn_);
    compressed_ = other->compressed_;
    Change();
    return;
  }
  TZKTObject::Assign(source);
}

void TZKTRegionMask::ReadBitmap(vcl::TStream& stream, vcl::TBitmap& bitmap) {
  // A damaged picture is dropped; the rest of the form still loads.
  try {
    // Stored form: a flag byte, then either an LZ payload (flag not 0) or a 32-bit size followed
    // by that many raw bytes.
    uint8_t flag = 0;
    stream.ReadBuffer(&flag, 1);
    std::vector<uint8_t> bytes;
    if (flag != 0) {
      bytes = LZReadPayload(stream);
    } else {
      uint32_t size = 0;
      stream.ReadBuffer(&size, 4);
      const int64_t left = stream.Size() - stream.Position();
      // The size is checked against the bytes left before any memory is reserved. For example, a
      // size of 1,000,000,000 with 100 bytes left raises EInvalidGraphic, which is caught below.
      if (size > left) throw vcl::EInvalidGraphic(u"Bitmap data is cut short");
      bytes.resize(size);
      if (size > 0) stream.ReadBuffer(bytes.data(), size);
    }
    bitmap.LoadFromBytes(bytes);
    // Set only after the picture has loaded, so the next write keeps the form this picture was
    // read in.
    compressed_ = flag != 0;
  } catch (const vcl::Exception&) {
    // On any failure the picture is left empty and compressed_ keeps its previous value.
    bitmap.SetSize(0, 0);
  }
}

void TZKTRegionMask::WriteBitmap(vcl::TStream& stream, const vcl::TBitmap& bitmap) const {
  const uint8_t flag = compressed_ ? 1 : 0;
  stream.WriteBuffer(&flag, 1);
  const std::vector<uint8_t> bytes = bitmap.SaveToBytes();
  if (compressed_) {
    LZWritePayload(stream, bytes);
  } else {
    // The size is written in the machine's byte order, just as ReadBitmap reads it back.
    const auto size = static_cast<uint32_t>(bytes.size());
    stream.WriteBuffer(&size, 4);
    stream.WriteBuffer(bytes.data(), size);
  }
}

void TZKTRegionMask::DefineProperties(vcl::TFiler& filer) {
  TZKTObject::DefineProperties(filer);
  filer.DefineBinaryProperty(
      u"RegionData",
      [this](vcl::TStream& s) {
        // The stream is read whole from position 0, whatever its current position.
        std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(0, s.Size())));
        s.SetPosition(0);
        if (!bytes.empty()) s.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
        // Only data that reads as a region is kept; anything else is dropped.
        try {
          (void)TRegion::FromData(bytes);
          // Bytes are kept only after FromData has accepted them, so Region() later finds either
          // decodable data or none.
          data_ = std::move(bytes);
        } catch (const vcl::Exception&) {
          data_.clear();
        }
      },
      [this](vcl::TStream& s) { s.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size())); },
      !data_.empty());
  // The border picture is always there; the up and down pictures are made when first read.
  filer.DefineBinaryProperty(
      u"BorderBmp", [this](vcl::TStream& s) { ReadBitmap(s, border_); },
      [this](vcl::TStream& s) { WriteBitmap(s, border_); }, !border_.Empty());
  // filer and bitmap are captured by reference. bitmap refers to the member, so a picture made on
  // reading stays with the mask.
  const auto madeOnRead = [&](const char16_t* name, std::unique_ptr<vcl::TBitmap>& bitmap) {
    filer.DefineBinaryProperty(
        name,
        [this, &bitmap](vcl::TStream& s) {
          if (!bitmap) bitmap = std::make_unique<vcl::TBitmap>();
          ReadBitmap(s, *bitmap);
        },
        [this, &bitmap](vcl::TStream& s) { WriteBitmap(s, *bitmap); }, bitmap && !bitmap->Empty());
  };
  madeOnRead(u"BorderUpBmp", border_up_);
  madeOnRead(u"BorderDnBmp", border_dn_);
}

// ---- TZKTRegion

TZKTRegion::TZKTRegion(TPersistent* owner)
    : TZKTObject(owner),
      mask_(std::make_unique<TZKTRegionMask>(this)),
      shadow_(std::make_unique<TZKTRgnShadow>(this)) {
  // Changes in the mask and the shadow come back through GetChange, and so count as changes of
  // this region.
  mask_->SetOnChange([this](TObject* sender) { GetChange(sender); });
  shadow_->SetOnChange([this](TObject* sender) { GetChange(sender); });
  // Edits to the point list reach the region only through PointsChanged, which ignores them unless
  // the shape is rsPointList.
  points_.OnChange = [this] { PointsChanged(); };
}

TZKTRegion::~TZKTRegion() = default;

void TZKTRegion::SetShape(TZKTRegionShape value) {
  if (shape_ == value) return;
  // The window region is taken back before the shape changes. The new shape reaches the window
  // only through a later CreateRegion and SetRegion.
  FreeRegion();
  shape_ = value;
  // Switching to the point-list shape drops any user region and rebuilds the polygon from the
  // stored points.
  if (shape_ == rsPointList) {
    user_.reset();
    KeepPolygon(points_.Points());
  }
  Change();
}

void TZKTRegion::KeepPolygon(std::span<const TPoint> points) {
  // Fewer than 3 points make no polygon, and UserRegion then falls back to the user region.
  if (points.size() >= 3) {
    user_polygon_.assign(points.begin(), points.end());
  } else {
    user_polygon_.clear();
  }
}

void TZKTRegion::PointsChanged() {
  if (shape_ != rsPointList) return;
  user_.reset();
  KeepPolygon(points_.Points());
  Change();
}

void TZKTRegion::Assign(const TPersistent* source) {
  if (auto* other = dynamic_cast<const TZKTRegion*>(source)) {
    shape_ = other->shape_;
    round_x_ = other->round_x_;
    round_y_ = other->round_y_;
    ext_pos_ = other->ext_pos_;
    // The shadow and mask assignments each report through GetChange before the final Change.
    shadow_->Assign(other->shadow_.get());
    mask_->Assign(other->mask_.get());
    user_ = other->user_;
    user_polygon_ = other->user_polygon_;
    // Assigning the points calls PointsChanged. For the point-list shape this rebuilds the polygon
    // from those same points and drops user_.
    points_.Assign(other->points_.Points());
    Change();
    return;
  }
  TZKTObject::Assign(source);
}

void TZKTRegion::DefineProperties(vcl::TFiler& filer) {
  TZKTObject::DefineProperties(filer);
  filer.DefineProperty(
      u"PointList",
      [this](vcl::TReader& reader) {
        std::vector<int64_t> values;
        bool bad = false;
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
          // Only integers are collected; every other known kind is read past so the list stays in
          // step, and marked bad.
          switch (reader.NextValue()) {
            case vcl::TValueKind::Integer:
              values.push_back(reader.ReadInteger());
              break;
            case vcl::TValueKind::Float:
              (void)reader.ReadFloat(), bad = true;
              break;
            case vcl::TValueKind::String:
              (void)reader.ReadString(), bad = true;
              break;
            case vcl::TValueKind::Ident:
              (void)reader.ReadIdent(), bad = true;
              break;
            case vcl::TValueKind::Boolean:
              (void)reader.ReadBoolean(), bad = true;
              break;
            case vcl::TValueKind::Binary:
              (void)reader.ReadBinary(), bad = true;
              break;
            default:
              // An unknown value kind ends reading with an error instead of being skipped.
              reader.Fail(u"Point list holds a value that is no number");
          }
        }
        reader.ReadListEnd();
        // A list with an odd count or other values is dropped whole.
        if (bad || values.size() % 2 != 0) return;
        // The update batches the additions, so the list sends a single change for the whole list.
        points_.BeginUpdate();
        for (size_t i = 0; i + 1 < values.size(); i += 2) {
          const auto clamp = [](int64_t v) {
            // Each coordinate is held to -1,000,000 through 1,000,000 before it is narrowed to
            // int.
            return static_cast<int>(std::clamp<int64_t>(v, -1000000, 1000000));
          };
          points_.AddPoint(clamp(values[i]), clamp(values[i + 1]));
        }
        points_.EndUpdate();
      },
      [this](vcl::TWriter& writer) {
        writer.WriteListBegin();
        // Written as a flat list X, Y, X, Y, which is the order the reader pairs them in.
        for (const TPoint& p : points_.Points()) {
          writer.WriteInteger(p.X);
          writer.WriteInteger(p.Y);
        }
        writer.WriteListEnd();
      },
      points_.Count() > 0);
}

TRect TZKTRegion::ShapeRect(const TRect& rect) const {
  // The shape is shifted by offset_. When a shadow is set, it also gives up the shadow depth on
  // the right and bottom. For example, (0,0,200,100) with depth 5 becomes (0,0,195,95), and the
  // shadow copy moved by (5,5) ends at (200,100).
  TRect r = rect;
  r.Left += offset_.X;
  r.Right += offset_.X;
  r.Top += offset_.Y;
  r.Bottom += offset_.Y;
  if (shadow_->Style() != hssNone) {
    r.Right -= shadow_->Depth();
    r.Bottom -= shadow_->Depth();
  }
  return r;
}

TRect TZKTRegion::StoredBounds(const TRect& rect) const {
  // visible_, when set, replaces the given rectangle. A shown shadow widens it left and up by the
  // depth.
  TRect bounds = visible_.value_or(rect);
  if (ShadowShown()) {
    bounds.Left -= shadow_->Depth();
    bounds.Top -= shadow_->Depth();
  }
  return bounds;
}

void TZKTRegion::CreateRegion(const TRect& rect) {
  std::optional<TRegion> stored;
  if (shape_ == rsBitmap) {
    stored = mask_->Region();
    // The mask's region is clipped to the stored bounds before it becomes the shape.
    if (stored) stored = Within(*stored, StoredBounds(rect));
  } else if (shape_ == rsUserRegion && designing_) {
    current_ = TRegion(ShapeRect(rect));
    if (current_->IsEmpty()) current_.reset();
    return;
  } else if (shape_ == rsUserRegion || shape_ == rsPointList) {
    stored = UserRegion(StoredBounds(rect));
  }
  // params points at stored, which lives until the end of this function and so outlasts the
  // ShapeRegion call.
  const TZKTShapeParams params{ext_pos_, round_x_, round_y_, stored ? &*stored : nullptr};
  current_ = ShapeRegion(shape_, ShapeRect(rect), params);
}

void TZKTRegion::CreateSpecialRectRgn(const TRect& rect) {
  // The rectangle is used as it is, without ShapeRect's offset or shadow inset; an empty rectangle
  // gives no region.
  current_ = TRegion(rect);
  if (current_->IsEmpty()) current_.reset();
}

std::optional<TRegion> TZKTRegion::RegionWithShadow() const {
  if (!current_) return std::nullopt;
  if (!ShadowShown()) return current_;
  const int d = shadow_->Depth();
  // The shadow is the same shape moved by depth on both axes, so the window keeps both the shape
  // and its shadow.
  return Unite(*current_, current_->Offsetted(d, d));
}

void TZKTRegion::SetRegion() {
  // Without a window nothing is applied, and applied_ keeps its value.
  if (owner_window_ == nullptr) return;
  owner_window_->SetWindowRegion(RegionWithShadow());
  // applied_ records whether a shape was handed over, so FreeRegion clears only a region set here.
  applied_ = current_.has_value();
}

void TZKTRegion::FreeRegion() {
  // The window's region is reset only if this object set one; applied_ is cleared either way.
  if (owner_window_ != nullptr && applied_) owner_window_->SetWindowRegion(std::nullopt);
  applied_ = false;
}

void TZKTRegion::DrawShadow(vcl::TCanvas& canvas, const TRect& rect) {
  if (!current_ || !ShadowShown()) return;
  const int d = shadow_->Depth();
  // Only the part on the painted rectangle is worked out.
  const TRegion ring = Within(Minus(current_->Offsetted(d, d), *current_), rect);
  if (shadow_->Style() == hssSolid) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(shadow_->Color());
    canvas.FillRegion(ring);
  } else {
    // Traced: every other pixel (those with x + y even), as a dither of the shadow colour over
    // what lies below, band by band of the ring.
    canvas.Brush()->SetColor(shadow_->Color());
    canvas.Brush()->SetStyle(vcl::bsSolid);
    vcl::TRegionBuilder builder;
    const std::vector<TRect>& rects = ring.Rects();
    // Rectangles sharing the Top of a group's first rectangle are taken as one band, and their
    // rows are filled together.
    for (size_t band = 0; band < rects.size();) {
      size_t end = band;
      while (end < rects.size() && rects[end].Top == rects[band].Top) ++end;
      for (int y = rects[band].Top; y < rects[band].Bottom; ++y) {
        builder.BeginRow(y);
        for (size_t i = band; i < end; ++i)
          for (int x = rects[i].Left + ((rects[i].Left + y) & 1); x < rects[i].Right; x += 2)
            builder.AddSpan(x, x + 1);
      }
      band = end;
    }
    canvas.FillRegion(builder.Finish());
  }
  // The canvas is left with a clear brush and a solid copy pen.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Pen()->SetMode(vcl::pmCopy);
  canvas.Pen()->SetStyle(vcl::psSolid);
}

void TZKTRegion::PaintRegionShape(vcl::TCanvas& canvas, const TRect& rect) {
  canvas.Brush()->SetStyle(vcl::bsClear);
  DrawShadow(canvas, rect);
  const TZKTRegionBorder* border = BorderObject();
  // The shadow is painted first so the border lies over it. Bitmap and user-region shapes, and
  // regions with no border object, get no border.
  if (border == nullptr || !current_ || shape_ == rsBitmap || shape_ == rsUserRegion) return;
  // ColorToRGB turns system colours such as clBtnHighlight into plain RGB colours before they are
  // painted.
  PaintRegionBorder(canvas, *current_, border->Style(), border->Width(),
                    vcl::ColorToRGB(border->LightColor()), vcl::ColorToRGB(border->ShadowColor()),
                    vcl::ColorToRGB(border->SingleColor()));
}

void TZKTRegion::SetUserRgn(const TRegion& region) {
  // The polygon is cleared because UserRegion prefers it; without this the new region would be
  // ignored.
  user_polygon_.clear();
  if (region.IsEmpty()) {
    user_.reset();
  } else {
    user_ = region;
  }
  Change();
}

void TZKTRegion::SetUserPolygonRgn(std::span<const TPoint> points) {
  // shape_ is rsRect while the points are assigned, so PointsChanged returns at once. The polygon
  // is then kept directly from points, and a single Change is reported.
  const TZKTRegionShape keep = shape_;
  shape_ = rsRect;  // the point list's own rebuild waits for the polygon below
  points_.Assign(points);
  shape_ = keep;
  user_.reset();
  KeepPolygon(points);
  Change();
}

std::optional<TRegion> TZKTRegion::UserRegion(const TRect& bounds) const {
  TRegion region;
  // A polygon, when there is one, takes precedence over user_. Either way only the part within
  // bounds is kept, and an empty result gives no region.
  if (!user_polygon_.empty()) {
    region = PolygonWithin(user_polygon_, bounds);
  } else if (user_) {
    region = Within(*user_, bounds);
  }
  if (region.IsEmpty()) return std::nullopt;
  return region;
}

// ---- TZKTBorderRegion

TZKTBorderRegion::TZKTBorderRegion(TPersistent* owner)
    : TZKTRegion(owner), border_(std::make_unique<TZKTRegionBorder>(this)) {
  // Border changes come back through GetChange, like those of the mask and the shadow.
  border_->SetOnChange([this](TObject* sender) { GetChange(sender); });
}

TZKTBorderRegion::~TZKTBorderRegion() = default;

void TZKTBorderRegion::Assign(const TPersistent* source) {
  // The border is copied first; the base Assign that follows ends with the Change that reports it.
  if (auto* other = dynamic_cast<const TZKTBorderRegion*>(source))
    border_->Assign(other->border_.get());
  TZKTRegion::Assign(source);
}

}  // namespace zkt
