#pragma once
// Persistent window outlines: a shape scaled to a rectangle (eighteen kinds, with noses and
// think-bubble chains at any of eight corners), a stored region, a polygon of points, or a
// region taken from a bitmap, with a border painted along the outline and a drop shadow.
// The form shape uses them for its form; other shaped controls can too.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/zkt_caption.h"
#include "core/zkt_list_types.h"
#include "core/zkt_object.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/region.h"

namespace vcl {
class TCanvas;
class TWinControl;
}  // namespace vcl

namespace zkt {

using vcl::TColor;
using vcl::TPoint;
using vcl::TRect;
using vcl::TRegion;

enum TZKTRegionShape {
  rsRect,
  rsRoundRect,
  rsBitmap,
  rsNoseRect,
  rsRoundNoseRect,
  rsElliptic,
  rsStar,
  rsRoundShield,
  rsSharpShield,
  rsDiamond,
  rsOctagon,
  rsComb,
  rsHalfRound,
  rsUserRegion,
  rsThinkBubble,
  rsRoundThinkBubble,
  rsEllipticThinkBubble,
  rsPointList
};
VCL_ENUM_IDENTS(TZKTRegionShape, rsRect, rsRoundRect, rsBitmap, rsNoseRect, rsRoundNoseRect,
                rsElliptic, rsStar, rsRoundShield, rsSharpShield, rsDiamond, rsOctagon, rsComb,
                rsHalfRound, rsUserRegion, rsThinkBubble, rsRoundThinkBubble, rsEllipticThinkBubble,
                rsPointList)

// Where a nose or a bubble chain sits: the side of the body first, then the corner it is near.
enum TZKTExtPos {
  epLeftTop,
  epTopLeft,
  epTopRight,
  epRightTop,
  epRightBottom,
  epBottomRight,
  epBottomLeft,
  epLeftBottom
};
VCL_ENUM_IDENTS(TZKTExtPos, epLeftTop, epTopLeft, epTopRight, epRightTop, epRightBottom,
                epBottomRight, epBottomLeft, epLeftBottom)

enum TZKTRegionBorderStyle {
  rbNone,
  rbLowered,
  rbRaised,
  rbSingle,
  rbSingleRaised,
  rbSingleLowered,
  rbRaisedpsb,
  rbLoweredpsb
};
VCL_ENUM_IDENTS(TZKTRegionBorderStyle, rbNone, rbLowered, rbRaised, rbSingle, rbSingleRaised,
                rbSingleLowered, rbRaisedpsb, rbLoweredpsb)

// What a shape needs beyond its kind and rectangle.
struct TZKTShapeParams {
  TZKTExtPos ExtPos = epLeftTop;
  int RoundX = 20;
  int RoundY = 20;
  // The stored region of rsBitmap, rsUserRegion and rsPointList.
  const TRegion* Stored = nullptr;
};

// The shape's region for rect; nullopt when the shape covers no pixel (no stored region, an
// empty rectangle), so the caller keeps its rectangular outline.
std::optional<TRegion> ShapeRegion(TZKTRegionShape shape, const TRect& rect,
                                   const TZKTShapeParams& params);

// The region a bitmap gives a window: the pixels of keyColor, without the outermost pixel
// frame. Empty for a bitmap under 3 x 3 or without a pixel of the key colour.
TRegion BitmapShapeRegion(const vcl::TBitmap& bitmap, TColor keyColor);

// Paints a border of the given style along the region's outline, width pixels deep per edge,
// inside the region: upper and left edges in the first colour, lower and right in the second.
void PaintRegionBorder(vcl::TCanvas& canvas, const TRegion& region, TZKTRegionBorderStyle style,
                       int width, TColor light, TColor shadow, TColor single);

class TZKTPointList {
 public:
  TZKTPointList() = default;
  TZKTPointList(const TZKTPointList&) = delete;
  TZKTPointList& operator=(const TZKTPointList&) = delete;

  int Count() const { return static_cast<int>(points_.size()); }
  const std::vector<TPoint>& Points() const { return points_; }
  // Raises EListError outside 0..Count-1.
  TPoint GetPoint(int index) const;
  void PutPoint(int index, TPoint point);
  int AddPoint(TPoint point);
  int AddPoint(int x, int y) { return AddPoint(TPoint{x, y}); }
  void DeletePoint(int index);
  void Clear();
  void Assign(std::span<const TPoint> points);
  std::unique_ptr<TZKTPointList> Clone() const;
  // Changes inside the bracket report once, at its end.
  void BeginUpdate() { ++updates_; }
  void EndUpdate();

  std::function<void()> OnChange;

 private:
  void Changed();
  void CheckIndex(int index) const;

  std::vector<TPoint> points_;
  int updates_ = 0;
  bool pending_ = false;
};

class TZKTRegionBorder : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTRegionBorder)

  explicit TZKTRegionBorder(TPersistent* owner = nullptr) : TZKTObject(owner) {}
  void Assign(const TPersistent* source) override;

  TZKTRegionBorderStyle Style() const { return style_; }
  void SetStyle(TZKTRegionBorderStyle value) { Store(style_, value); }
  // 0 or more.
  int Width() const { return width_; }
  void SetWidth(int value);
  TColor LightColor() const { return light_; }
  void SetLightColor(TColor value) { Store(light_, value); }
  TColor ShadowColor() const { return shadow_; }
  void SetShadowColor(TColor value) { Store(shadow_, value); }
  TColor SingleColor() const { return single_; }
  void SetSingleColor(TColor value) { Store(single_, value); }

 private:
  TZKTRegionBorderStyle style_ = rbSingle;
  int width_ = 2;
  TColor light_ = vcl::clBtnHighlight;
  TColor shadow_ = vcl::clBtnShadow;
  TColor single_ = 0;
};

// A shadow that is off until a style is chosen.
class TZKTRgnShadow : public TZKTShadow {
  VCL_DECLARE_CLASS(TZKTRgnShadow)

  explicit TZKTRgnShadow(TPersistent* owner = nullptr);
};

class TZKTRegionMask : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTRegionMask)

  explicit TZKTRegionMask(TPersistent* owner = nullptr);
  ~TZKTRegionMask() override;
  void Assign(const TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

  // The byte size of the region data held; it follows the data, and setting it to 0 frees
  // the data (other values are ignored).
  int RegionDataSize() const { return static_cast<int>(data_.size()); }
  void SetRegionDataSize(int value);
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { Store(compressed_, value); }
  TZKTSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TZKTSavePixelFormat value) { Store(pixel_format_, value); }

  const std::vector<uint8_t>& RegionData() const { return data_; }
  // The stored region; nullopt without data or when the data is not a valid region.
  std::optional<TRegion> Region() const;
  // A zeroed block of size bytes, for code that fills it itself.
  void GetMem(int size);
  void FreeMem();
  void GetRegionData(const TRegion& region);

  vcl::TBitmap* BorderBmp() { return &border_; }
  vcl::TBitmap* BorderUpBmp() { return border_up_.get(); }
  vcl::TBitmap* BorderDnBmp() { return border_dn_.get(); }
  void CreateBorderUpBmp();
  void CreateBorderDnBmp();

 private:
  void ReadBitmap(vcl::TStream& stream, vcl::TBitmap& bitmap);
  void WriteBitmap(vcl::TStream& stream, const vcl::TBitmap& bitmap) const;

  std::vector<uint8_t> data_;
  bool compressed_ = false;
  TZKTSavePixelFormat pixel_format_ = spfDefault;
  vcl::TBitmap border_;
  std::unique_ptr<vcl::TBitmap> border_up_;
  std::unique_ptr<vcl::TBitmap> border_dn_;
};

class TZKTRegion : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTRegion)

  explicit TZKTRegion(TPersistent* owner = nullptr);
  ~TZKTRegion() override;
  void Assign(const TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

  TZKTPointList* Points() { return &points_; }
  TZKTRegionShape Shape() const { return shape_; }
  void SetShape(TZKTRegionShape value);
  TZKTExtPos ExtPos() const { return ext_pos_; }
  void SetExtPos(TZKTExtPos value) { Store(ext_pos_, value); }
  TZKTRegionMask* Mask() const { return mask_.get(); }
  void SetMask(const TZKTRegionMask* value) { mask_->Assign(value); }
  int RoundX() const { return round_x_; }
  void SetRoundX(int value) { Store(round_x_, value); }
  int RoundY() const { return round_y_; }
  void SetRoundY(int value) { Store(round_y_, value); }
  TZKTRgnShadow* Shadow() const { return shadow_.get(); }
  void SetShadow(const TZKTRgnShadow* value) { shadow_->Assign(value); }

  // The window the region shapes; set by its user.
  vcl::TWinControl* OwnerWindow() const { return owner_window_; }
  void SetOwnerWindow(vcl::TWinControl* window) { owner_window_ = window; }
  TPoint Offset() const { return offset_; }
  void SetOffset(TPoint value) { offset_ = value; }
  void SetNoShadow(bool value) { no_shadow_ = value; }
  bool ShadowShown() const { return shadow_->Style() != hssNone && !no_shadow_; }
  // The shape at design time shows as its rectangle where a stored region would be used.
  void SetDesigning(bool value) { designing_ = value; }

  // Where the region can show, in the coordinates of the rectangle CreateRegion gets (for a
  // form: its window). A stored region or polygon is kept to it, and to the strip of the shadow
  // depth above and left of it whose shadow falls inside, so parts no one sees cost no work.
  // Without one, the rectangle CreateRegion gets bounds them.
  const std::optional<TRect>& VisibleRect() const { return visible_; }
  void SetVisibleRect(const std::optional<TRect>& value) { visible_ = value; }

  // Builds the shape for rect into the current region (nullopt when it covers nothing).
  virtual void CreateRegion(const TRect& rect);
  void CreateSpecialRectRgn(const TRect& rect);
  const std::optional<TRegion>& CurrentRegion() const { return current_; }
  // The current region with its shadow, as the owner window gets it.
  std::optional<TRegion> RegionWithShadow() const;
  // Gives the owner window the current region (with shadow), or removes it without one.
  void SetRegion();
  void FreeRegion();
  virtual void DrawShadow(vcl::TCanvas& canvas, const TRect& rect);
  virtual void PaintRegionShape(vcl::TCanvas& canvas, const TRect& rect);
  void SetUserRgn(const TRegion& region);
  // The polygon (alternate filling) is kept as its points and filled only where it can show,
  // when a region is made.
  void SetUserPolygonRgn(std::span<const TPoint> points);
  bool HasUserRegion() const { return user_.has_value() || !user_polygon_.empty(); }
  // The stored user region within bounds (a polygon is filled only there); nullopt without
  // one or when nothing of it lies within bounds.
  std::optional<TRegion> UserRegion(const TRect& bounds) const;

  static constexpr int kBubbleCount = 4;

 protected:
  // The border painted along the outline; the plain region has none.
  virtual const class TZKTRegionBorder* BorderObject() const { return nullptr; }
  // The rectangle a shape is made for, after the offset and the shadow.
  TRect ShapeRect(const TRect& rect) const;
  // Where stored shapes are kept to when made for rect (see SetVisibleRect).
  TRect StoredBounds(const TRect& rect) const;

 private:
  void PointsChanged();
  void KeepPolygon(std::span<const TPoint> points);

  TZKTPointList points_;
  TZKTRegionShape shape_ = rsRoundRect;
  TZKTExtPos ext_pos_ = epLeftTop;
  std::unique_ptr<TZKTRegionMask> mask_;
  int round_x_ = 20;
  int round_y_ = 20;
  std::unique_ptr<TZKTRgnShadow> shadow_;
  vcl::TWinControl* owner_window_ = nullptr;
  std::optional<TRegion> current_;
  bool applied_ = false;
  std::optional<TRegion> user_;
  // A user polygon of three points or more, filled when a region is made; empty without one.
  std::vector<TPoint> user_polygon_;
  std::optional<TRect> visible_;
  TPoint offset_{0, 0};
  bool no_shadow_ = false;
  bool designing_ = false;
};

class TZKTBorderRegion : public TZKTRegion {
  VCL_DECLARE_CLASS(TZKTBorderRegion)

  explicit TZKTBorderRegion(TPersistent* owner = nullptr);
  ~TZKTBorderRegion() override;
  void Assign(const TPersistent* source) override;

  TZKTRegionBorder* Border() const { return border_.get(); }
  void SetBorder(const TZKTRegionBorder* value) { border_->Assign(value); }

 protected:
  const TZKTRegionBorder* BorderObject() const override { return border_.get(); }

 private:
  std::unique_ptr<TZKTRegionBorder> border_;
};

}  // namespace zkt
