#pragma once
// The canvas: draws into a TBitmap with the classic integer rules.
//
// Coordinates are logical: logical (0, 0) lies at device pixel Origin() of the bitmap, so a
// parent can paint a child into the same backing bitmap by moving the origin and limiting the
// device clip. Pixel (x, y) is the unit square whose top-left corner is (x, y).
//
// Integer rules:
// - A rectangle (l, t, r, b) covers columns l .. r-1 and rows t .. b-1. Filled shapes drawn with
//   a pen cover exactly their bounding rectangle; with a null pen (psClear) their interior is one
//   pixel smaller on the right and bottom.
// - Lines cover their first point and not their last.
// - Polygons fill the pixels (x, y) whose point (x, y) lies inside the outline; a point on a
//   left or top edge is inside, on a right or bottom edge outside.
// - Ellipses fill the pixels whose centre (x + 0.5, y + 0.5) lies inside the ellipse inscribed
//   in the bounding rectangle (reduced by one on the right and bottom for a null pen); the
//   one-pixel outline is the set of filled pixels with a four-neighbour outside the ellipse.
// - A pen of width w > 1 covers, across a line at c, the pixels c - w/2 .. c - w/2 + w - 1.
//   psInsideFrame shrinks the outline of closed shapes so the pen stays inside the bounds.
// - Shapes (outline and interior) combine with the bitmap by Pen()->Mode(); FillRect, FrameRect,
//   FillRegion and the blits do not.
//
// Drawing writes opaque pixels (alpha 255) unless a blit carries the source's alpha.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ustring.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/region.h"

namespace vcl {

class TBitmap;
class TGraphic;
struct CanvasPath;
struct DrawTextLayout;

// Ternary raster operations of the blits, by their classic values: the high byte of the low
// word is the truth table over pattern (brush), source and destination bits.
using TCopyMode = uint32_t;
constexpr TCopyMode SRCCOPY = 0x00CC0020;
constexpr TCopyMode SRCPAINT = 0x00EE0086;
constexpr TCopyMode SRCAND = 0x008800C6;
constexpr TCopyMode SRCINVERT = 0x00660046;
constexpr TCopyMode SRCERASE = 0x00440328;
constexpr TCopyMode NOTSRCCOPY = 0x00330008;
constexpr TCopyMode NOTSRCERASE = 0x001100A6;
constexpr TCopyMode MERGECOPY = 0x00C000CA;
constexpr TCopyMode MERGEPAINT = 0x00BB0226;
constexpr TCopyMode PATCOPY = 0x00F00021;
constexpr TCopyMode PATPAINT = 0x00FB0A09;
constexpr TCopyMode PATINVERT = 0x005A0049;
constexpr TCopyMode DSTINVERT = 0x00550009;
constexpr TCopyMode BLACKNESS = 0x00000042;
constexpr TCopyMode WHITENESS = 0x00FF0062;
constexpr TCopyMode cmSrcCopy = SRCCOPY;

// Edge kinds of DrawEdge (rings) and its flags.
constexpr unsigned BDR_RAISEDOUTER = 0x1;
constexpr unsigned BDR_SUNKENOUTER = 0x2;
constexpr unsigned BDR_RAISEDINNER = 0x4;
constexpr unsigned BDR_SUNKENINNER = 0x8;
constexpr unsigned BDR_OUTER = 0x3;
constexpr unsigned BDR_INNER = 0xC;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr unsigned BF_LEFT = 0x1;
constexpr unsigned BF_TOP = 0x2;
constexpr unsigned BF_RIGHT = 0x4;
constexpr unsigned BF_BOTTOM = 0x8;
constexpr unsigned BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr unsigned BF_TOPRIGHT = BF_TOP | BF_RIGHT;
constexpr unsigned BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT;
constexpr unsigned BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr unsigned BF_DIAGONAL = 0x10;
constexpr unsigned BF_DIAGONAL_ENDTOPRIGHT = BF_DIAGONAL | BF_TOP | BF_RIGHT;
constexpr unsigned BF_DIAGONAL_ENDTOPLEFT = BF_DIAGONAL | BF_TOP | BF_LEFT;
constexpr unsigned BF_DIAGONAL_ENDBOTTOMLEFT = BF_DIAGONAL | BF_BOTTOM | BF_LEFT;
constexpr unsigned BF_DIAGONAL_ENDBOTTOMRIGHT = BF_DIAGONAL | BF_BOTTOM | BF_RIGHT;
constexpr unsigned BF_MIDDLE = 0x800;
constexpr unsigned BF_SOFT = 0x1000;
constexpr unsigned BF_ADJUST = 0x2000;
constexpr unsigned BF_FLAT = 0x4000;
constexpr unsigned BF_MONO = 0x8000;

// DrawFrameControl kinds and states.
constexpr unsigned DFC_CAPTION = 1;
constexpr unsigned DFC_MENU = 2;
constexpr unsigned DFC_SCROLL = 3;
constexpr unsigned DFC_BUTTON = 4;
constexpr unsigned DFCS_CAPTIONCLOSE = 0x0;
constexpr unsigned DFCS_CAPTIONMIN = 0x1;
constexpr unsigned DFCS_CAPTIONMAX = 0x2;
constexpr unsigned DFCS_CAPTIONRESTORE = 0x3;
constexpr unsigned DFCS_CAPTIONHELP = 0x4;
constexpr unsigned DFCS_MENUARROW = 0x0;
constexpr unsigned DFCS_MENUCHECK = 0x1;
constexpr unsigned DFCS_MENUBULLET = 0x2;
constexpr unsigned DFCS_MENUARROWRIGHT = 0x4;
constexpr unsigned DFCS_SCROLLUP = 0x0;
constexpr unsigned DFCS_SCROLLDOWN = 0x1;
constexpr unsigned DFCS_SCROLLLEFT = 0x2;
constexpr unsigned DFCS_SCROLLRIGHT = 0x3;
constexpr unsigned DFCS_SCROLLCOMBOBOX = 0x5;
constexpr unsigned DFCS_SCROLLSIZEGRIP = 0x8;
constexpr unsigned DFCS_BUTTONCHECK = 0x0;
constexpr unsigned DFCS_BUTTONRADIOIMAGE = 0x1;
constexpr unsigned DFCS_BUTTONRADIOMASK = 0x2;
constexpr unsigned DFCS_BUTTONRADIO = 0x4;
constexpr unsigned DFCS_BUTTON3STATE = 0x8;
constexpr unsigned DFCS_BUTTONPUSH = 0x10;
constexpr unsigned DFCS_INACTIVE = 0x100;
constexpr unsigned DFCS_PUSHED = 0x200;
constexpr unsigned DFCS_CHECKED = 0x400;
constexpr unsigned DFCS_TRANSPARENT = 0x800;
constexpr unsigned DFCS_HOT = 0x1000;
constexpr unsigned DFCS_ADJUSTRECT = 0x2000;
constexpr unsigned DFCS_FLAT = 0x4000;
constexpr unsigned DFCS_MONO = 0x8000;

// Text alignment (SetTextAlign), classic values.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
constexpr unsigned TA_UPDATECP = 1;
// ExtTextOut options.
constexpr unsigned ETO_OPAQUE = 0x2;
constexpr unsigned ETO_CLIPPED = 0x4;

enum TFillMode { fmAlternate, fmWinding };
// Whether the gaps of dashed pens and hatches, and the cells behind text, are painted with the
// background colour. Changing the brush sets opaque with the brush colour for a solid brush and
// transparent for any other; SetBackgroundMode/Color override that until the next brush change.
enum TBackgroundMode { bmTransparent, bmOpaque };

// Blending of AlphaBlend: each source pixel is weighted by ConstantAlpha / 255 and, with
// PerPixelAlpha, by its own alpha; the source colours are then taken as premultiplied.
struct TBlendFunction {
  uint8_t ConstantAlpha = 255;
  bool PerPixelAlpha = false;
};

class TCanvas : public TPersistent {
  VCL_DECLARE_CLASS(TCanvas)

  explicit TCanvas(TBitmap& target);
  ~TCanvas() override;

  TBitmap& Target() const { return target_; }

  TPen* Pen() const { return pen_.get(); }
  TBrush* Brush() const { return brush_.get(); }
  TFont* Font() const { return font_.get(); }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }
  TFillMode PolyFillMode() const { return fillMode_; }
  void SetPolyFillMode(TFillMode mode) { fillMode_ = mode; }
  TBackgroundMode BackgroundMode() const { return bkMode_; }
  void SetBackgroundMode(TBackgroundMode mode) { bkMode_ = mode; }
  TColor BackgroundColor() const { return bkColor_; }
  void SetBackgroundColor(TColor color) { bkColor_ = color; }
  // Where hatches and patterns start, in logical coordinates (default (0, 0)).
  TPoint BrushOrigin() const { return brushOrigin_; }
  void SetBrushOrigin(TPoint origin) { brushOrigin_ = origin; }

  // --- Origin and clipping ---
  // Device pixel of logical (0, 0).
  TPoint Origin() const { return origin_; }
  void SetOrigin(TPoint origin) {
    origin_ = origin;
    ClipChanged();
  }
  void MoveOrigin(int dx, int dy) { SetOrigin({origin_.X + dx, origin_.Y + dy}); }
  // A clip in device coordinates that the drawing code cannot widen: the part of the bitmap a
  // window may paint. Selecting or clearing the clip region never leaves it.
  void SetDeviceClipRegion(const TRegion& deviceRegion);
  void ClearDeviceClipRegion();
  // The clip region in logical coordinates; nullptr removes it.
  void SelectClipRegion(const TRegion* region);
  // Combines the clip region with region (logical); without a clip region, the whole bitmap
  // is combined.
  void CombineClipRegion(const TRegion& region, TRegionCombineMode mode);
  void IntersectClipRect(const TRect& rect);
  void ExcludeClipRect(const TRect& rect);
  bool HasClipRegion() const { return clip_.has_value(); }
  // The logical bounding box of what can be painted.
  TRect ClipRect() const;
  // True when some pixel of rect (logical) can be painted.
  bool RectVisible(const TRect& rect) const;

  // Saves pen, brush, font, modes, colours, origins, pen position and clip. Returns the new
  // depth (1 for the first save).
  int SaveState();
  // Restores the state saved at depth (negative: relative, -1 = the last save) and drops
  // every later save. Returns false when there is no such save.
  bool RestoreState(int depth = -1);

  // --- Pixels and lines ---
  TColor Pixel(int x, int y) const;  // clNone outside the bitmap
  void SetPixel(int x, int y, TColor color);
  // Copies pixels to (x, y) .. (x + size - 1, y) and to the rows below it, rows in all,
  // through the clip: a picture whose rows repeat is painted without a bitmap of its own.
  void DrawPixelRow(int x, int y, std::span<const TPixel> pixels, int rows = 1);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  // Cubic Bézier segments: start point, then three points per segment.
  void PolyBezier(std::span<const TPoint> points);

  // --- Shapes ---
  void FillRect(const TRect& rect);
  // True when FillRect(rect) would change no pixel: the last drawing operation was a solid
  // fill of a rectangle that holds rect, in the brush's present colour, and neither the clip
  // nor the origin moved since. Pixels written straight into the bitmap are not seen.
  bool FillWouldRepeat(const TRect& rect) const;
  void FrameRect(const TRect& rect);  // one-pixel frame in the brush
  void InvertRect(const TRect& rect);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Arcs run counter-clockwise from the ray towards (x3, y3) to the ray towards (x4, y4) on the
  // ellipse inscribed in (x1, y1, x2, y2).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Polygon(std::span<const TPoint> points);
  void FillRegion(const TRegion& region);  // logical coordinates, the brush
  void FrameRegion(const TRegion& region, int width, int height);
  // Fills rect with the brush combined by a raster operation (PATCOPY, PATINVERT, DSTINVERT …).
  void PatBlt(const TRect& rect, TCopyMode rop);

  // --- Edges and controls ---
  // Draws the rings of edge on the sides of flags; with BF_ADJUST moves rect inside them.
  // See canvas_edge.cpp for the colours and corner rules.
  bool DrawEdge(TRect& rect, unsigned edge, unsigned flags);
  bool DrawFrameControl(TRect& rect, unsigned kind, unsigned state);
  // Inverts every other pixel of the rectangle's one-pixel frame (xor); drawing twice restores.
  void DrawFocusRect(const TRect& rect);

  // --- Pictures ---
  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& rect, const TGraphic& graphic);
  // Copies source's sourceRect onto destRect (stretched, nearest neighbour) with CopyMode.
  void CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect);
  // Blits with a raster operation; sizes that differ stretch (nearest neighbour). A mirrored
  // rectangle (right < left or bottom < top) mirrors the picture.
  void BitBlt(int x, int y, int width, int height, const TBitmap& source, int sx, int sy,
              TCopyMode rop);
  void StretchBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                  TCopyMode rop);
  // Copies the source pixels whose colour differs from transparentColor.
  void TransparentBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                      TColor transparentColor);
  // Masked transfer: destination AND mask, then OR the source where the mask is black (mask
  // pixels count as white when their colour is not black).
  void MaskBlt(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
               const TBitmap& mask);
  void AlphaBlend(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                  TBlendFunction blend);
  // Copies the picture with the pixels of colour replaced by the brush.
  void BrushCopy(const TRect& destRect, const TBitmap& source, const TRect& sourceRect,
                 TColor color);

  // --- Paths ---
  // Between BeginPath and EndPath the outline-making calls (MoveTo, LineTo, Polyline,
  // PolyBezier, Polygon, Rectangle, Ellipse, RoundRect, TextOut …) record figures instead of
  // drawing. Text adds the outline of its glyph pixels.
  void BeginPath();
  void EndPath();
  void AbortPath();
  void CloseFigure();
  void StrokePath();
  void FillPath();
  void StrokeAndFillPath();
  // The closed path as a region (logical coordinates); ends the path.
  TRegion PathToRegion();

  // --- Text ---
  void TextOut(int x, int y, StringView text);
  void TextRect(const TRect& rect, int x, int y, StringView text);
  // advances: per character (nullptr = natural). rect used with ETO_OPAQUE / ETO_CLIPPED.
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, StringView text,
                  const int* advances = nullptr);
  int TextWidth(StringView text) const;
  int TextHeight(StringView text) const;
  TSize TextExtent(StringView text) const;
  unsigned TextAlign() const { return textAlign_; }
  void SetTextAlign(unsigned align) { textAlign_ = align; }
  int TextCharacterExtra() const { return charExtra_; }
  void SetTextCharacterExtra(int extra) { charExtra_ = extra; }
  // Lays out and draws with the DT_ flags; returns the text height. With DT_CALCRECT writes
  // the needed rectangle into rect and draws nothing.
  int DrawText(StringView text, TRect& rect, unsigned format);
  // Draws what LayoutDrawText laid out with format, moved by offset, clipped to rect unless
  // format holds DT_NOCLIP: one layout serves several places of the same text.
  void DrawLaidOutText(const DrawTextLayout& layout, TPoint offset, const TRect& rect,
                       unsigned format);

  // Fired before and after every drawing operation.
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 private:
  friend class CanvasPainter;
  friend class CanvasChange;
  struct State;

  void Changing();
  void Changed();
  void ResetBackgroundFromBrush();
  void ClipChanged() {
    clipDirty_ = true;
    lastFill_.reset();
  }
  // The device clip region combined with the logical clip, in device coordinates, clipped to
  // the bitmap.
  const TRegion& EffectiveClip() const;

  TBitmap& target_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TFont> font_;
  TCopyMode copyMode_ = SRCCOPY;
  TPoint penPos_;
  TFillMode fillMode_ = fmAlternate;
  TBackgroundMode bkMode_ = bmOpaque;
  TColor bkColor_ = clWhite;
  TPoint brushOrigin_;
  unsigned textAlign_ = TA_LEFT | TA_TOP;
  int charExtra_ = 0;

  TPoint origin_;
  std::optional<TRegion> deviceClip_;
  std::optional<TRegion> clip_;  // logical
  mutable TRegion effectiveClip_;
  mutable bool clipDirty_ = true;
  mutable TSize clipForSize_;
  // The last drawing operation when it was a solid FillRect (device coordinates); every
  // drawing operation forgets it in Changing().
  struct SolidFill {
    TRect device;
    TPixel pixel;
  };
  std::optional<SolidFill> lastFill_;

  std::vector<State> saved_;  // the first liveStates_ are saved; the rest wait for reuse
  size_t liveStates_ = 0;
  std::unique_ptr<CanvasPath> path_;
};

}  // namespace vcl
