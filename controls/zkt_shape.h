#pragma once
// The pack's geometric shapes: eleven outlines and a "teeth" rectangle with one zigzag side,
// as property objects, one routine that turns a shape and a box into its points, and one that
// draws them with a drop shadow, a face and a plain or two-coloured outline.

#include <memory>
#include <vector>

#include "controls/zkt_control_types.h"
#include "core/zkt_caption.h"
#include "core/zkt_object.h"
#include "core/zkt_simple_bevel.h"
#include "platform/base/geometry.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/region.h"

namespace vcl {
class TBitmap;
class TCanvas;
}  // namespace vcl

namespace zkt {

enum TZKTShapeType {
  stEllipse,
  stRectangle,
  stRoundRect,
  stDirectUp,
  stDirectRight,
  stDirectDown,
  stDirectLeft,
  stDiamond,
  stComb,
  stOctagon,
  stStar
};
VCL_ENUM_IDENTS(TZKTShapeType, stEllipse, stRectangle, stRoundRect, stDirectUp, stDirectRight,
                stDirectDown, stDirectLeft, stDiamond, stComb, stOctagon, stStar)

// The zigzag side of a teeth outline.
enum TZKTDirection { tdRight, tdDown, tdLeft, tdUp };
VCL_ENUM_IDENTS(TZKTDirection, tdRight, tdDown, tdLeft, tdUp)

// A shape with its outline, brush, corner size, shadow and squareness.
class TZKTShape : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTShape)

  explicit TZKTShape(TPersistent* owner = nullptr);
  ~TZKTShape() override;

  void Assign(const TPersistent* source) override;

  TZKTSimpleBevel* Bevel() const { return bevel_.get(); }
  void SetBevel(const TZKTSimpleBevel* value) { bevel_->Assign(value); }
  vcl::TBrush* Brush() const { return brush_.get(); }
  void SetBrush(const vcl::TBrush* value) { brush_->Assign(value); }
  // The corner of a rounded rectangle as a percentage of the box's shorter side (0..100).
  TZKTPercent RoundPercent() const { return round_percent_; }
  void SetRoundPercent(TZKTPercent value);
  TZKTShadow* Shadow() const { return shadow_.get(); }
  void SetShadow(const TZKTShadow* value) { shadow_->Assign(value); }
  TZKTShapeType Shape() const { return shape_; }
  void SetShape(TZKTShapeType value) { Store(shape_, value); }
  // Draw in the centred square of the box.
  bool Square() const { return square_; }
  void SetSquare(bool value) { Store(square_, value); }

 private:
  void PartChanged(vcl::TObject*) { Change(); }

  std::unique_ptr<TZKTSimpleBevel> bevel_;
  std::unique_ptr<vcl::TBrush> brush_;
  TZKTPercent round_percent_ = 33;
  std::unique_ptr<TZKTShadow> shadow_;
  TZKTShapeType shape_ = stRectangle;
  bool square_ = false;
};

// A rectangle with one zigzag side. For tdRight and tdLeft, Width is a tooth's depth and Height
// its step along the side; for tdDown and tdUp the other way round. Values below 1 count as 1.
class TZKTTeeth : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTTeeth)

  explicit TZKTTeeth(TPersistent* owner = nullptr) : TZKTObject(owner) {}

  void Assign(const TPersistent* source) override;

  int Count() const { return count_; }
  void SetCount(int value) { Store(count_, value); }
  TZKTDirection Direction() const { return direction_; }
  void SetDirection(TZKTDirection value) { Store(direction_, value); }
  // The zigzag starts at the outer edge.
  bool Offset() const { return offset_; }
  void SetOffset(bool value) { Store(offset_, value); }
  // The step follows from Count and the side's length; else from Width or Height.
  bool SetPerCount() const { return set_per_count_; }
  void SetSetPerCount(bool value) { Store(set_per_count_, value); }
  int Width() const { return width_; }
  void SetWidth(int value) { Store(width_, value); }
  int Height() const { return height_; }
  void SetHeight(int value) { Store(height_, value); }

  // The depth of a tooth across its side (Width or Height by direction), at least 1.
  int Depth() const;

 private:
  int count_ = 10;
  TZKTDirection direction_ = tdRight;
  bool offset_ = true;
  bool set_per_count_ = true;
  int width_ = 10;
  int height_ = 0;
};

// The points of a shape in a box of the given size. Outer points (the shadow and hit tests)
// lie in the box (D, D, w, h), D pixels right and down of where the face is drawn; the inner
// points are the outer ones moved in by half the pen (r = bw div 2 at top and left,
// s = (bw - 1) div 2 at bottom and right). Ellipse and rectangle hold their two corners, the
// rounded rectangle also its corner size as a third point (k, k); teeth hold the same points
// twice.
struct TZKTShapePoints {
  TZKTShapeType Shape = stRectangle;
  bool Teeth = false;
  int Depth = 0;     // the shadow depth D
  int PenWidth = 1;  // bw
  vcl::TRect Box;    // (L, T, R, Bm)
  std::vector<vcl::TPoint> Outer;
  std::vector<vcl::TPoint> Inner;
};

// The shadow depth a shadow stands for: 0 with hssNone.
int ShapeShadowDepth(const TZKTShadow& shadow);
// The box of a w x h area, D pixels in at the top and left, or its centred square.
vcl::TRect ShapeBox(int width, int height, int depth, bool square);
TZKTShapePoints CalcShapePoints(TZKTShapeType shape, int width, int height, int depth,
                                int bevelWidth, bool square, TZKTPercent roundPercent);
TZKTShapePoints CalcTeethPoints(const TZKTTeeth& teeth, int width, int height, int depth,
                                bool square);

// The region of the outer outline (winding rule), moved by (dx, dy).
vcl::TRegion ShapeRegion(const TZKTShapePoints& points, int dx = 0, int dy = 0);

// What DrawShape draws with.
struct TZKTShapeLook {
  vcl::TColor FaceColor = vcl::clWhite;  // the brush colour
  vcl::TBrushStyle BrushStyle = vcl::bsSolid;
  vcl::TColor BackColor = vcl::clBtnFace;  // beneath a hatched brush
  const vcl::TBitmap* Picture = nullptr;   // shown inside the face instead of the brush
  TZKTShadowStyle ShadowStyle = hssNone;
  vcl::TColor ShadowColor = vcl::clBtnShadow;
  int BevelWidth = 0;
  TZKTSimpleBevelStyle BevelStyle = sbNormal;
  vcl::TColor BevelColor = vcl::clBlack;
  vcl::TColor LightColor = vcl::clBtnHighlight;
  vcl::TColor ShadowBevelColor = vcl::clBtnShadow;
  bool DrawShadow = true;
  // The face is drawn this far right and down of its place (a pressed button).
  vcl::TPoint FaceOffset;
};

// Draws shadow, face and outline of points onto canvas at origin (the box's (0, 0)).
void DrawShape(vcl::TCanvas& canvas, const TZKTShapePoints& points, const TZKTShapeLook& look,
               vcl::TPoint origin = {});
// The look of a shape object with its own brush and shadow.
TZKTShapeLook ShapeLook(const TZKTSimpleBevel& bevel, const vcl::TBrush& brush,
                        const TZKTShadow& shadow, vcl::TColor backColor);

}  // namespace zkt
