// DrawFrameControl: buttons, check boxes, radio buttons, caption and scroll buttons and menu
// marks, drawn from edges and small glyph pictures that grow in whole-pixel steps.
#include <array>
#include <string_view>

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

namespace {

using Glyph = std::array<std::string_view, 9>;  // rows of '#' (ink) and '.'; unused rows empty

// Each glyph is a picture of up to nine rows, and every row of one glyph must have the same
// length. GlyphWidth reads only the first row, and DrawGlyph indexes every row up to that width.
constexpr Glyph kCheck = {"......#", ".....##", "#...###", "##.###.",
                          "#####..", ".###...", "..#...."};
constexpr Glyph kClose = {"##....##", ".##..##.", "..####..", "...##...",
                          "..####..", ".##..##.", "##....##"};
constexpr Glyph kMinimize = {"......", "......", "......", "......", "......", "######", "######"};
constexpr Glyph kMaximize = {"#########", "#########", "#.......#", "#.......#",
                             "#.......#", "#.......#", "#########"};
constexpr Glyph kRestore = {"...######", "...######", "...#....#", "######..#", "######..#",
                            "#....####", "#....#...", "#....#...", "######..."};
constexpr Glyph kHelp = {"..####..", ".##..##.", ".....##.", "....##..",
                         "...##...", "........", "...##..."};
constexpr Glyph kArrowUp = {"...#...", "..###..", ".#####.", "#######"};
constexpr Glyph kArrowDown = {"#######", ".#####.", "..###..", "...#..."};
constexpr Glyph kArrowLeft = {"...#", "..##", ".###", "####", ".###", "..##", "...#"};
constexpr Glyph kArrowRight = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
constexpr Glyph kBullet = {".##.", "####", "####", ".##."};

// The width comes from row 0 alone, so a shorter later row would be read past its end when the
// glyph is scaled and drawn.
int GlyphWidth(const Glyph& g) {
  return static_cast<int>(g[0].size());
}
// Counts rows up to the first empty one, with at most nine rows. kRestore fills all nine rows, and
// most glyphs stop at four or seven.
int GlyphHeight(const Glyph& g) {
  int h = 0;
  while (h < static_cast<int>(g.size()) && !g[static_cast<size_t>(h)].empty()) ++h;
  return h;
}

// Draws glyph centred in box, scaled by the largest whole factor that fits the box less a
// margin (at least 1).
void DrawGlyph(raster::Painter& painter, const TRect& box, const Glyph& glyph, TColor color,
               int margin, TPoint shift = {}) {
  // The scale is the largest whole factor whose scaled glyph fits inside the box after removing
  // margin on each side. For example, kClose (8x7) in a 20x20 box with margin 2 gets min(16/8,
  // 16/7) = 2, so it draws 16x14 pixels starting 2 in from the left and 3 down from the top. In a
  // box too small for the glyph, the scale stays 1 and the offsets turn negative, so the glyph
  // spreads past the box.
  const int gw = GlyphWidth(glyph), gh = GlyphHeight(glyph);
  const int scale =
      std::max(1, std::min((box.Width() - 2 * margin) / gw, (box.Height() - 2 * margin) / gh));
  const int left = box.Left + (box.Width() - gw * scale) / 2 + shift.X;
  const int top = box.Top + (box.Height() - gh * scale) / 2 + shift.Y;
  const auto ink = raster::PaintSource::Solid(RGBToPixel(ColorToRGB(color)));
  // Each output pixel maps back to glyph cell (u/scale, v/scale), so every '#' becomes a solid
  // scale-by-scale block.
  for (int v = 0; v < gh * scale; ++v)
    for (int u = 0; u < gw * scale; ++u)
      if (glyph[static_cast<size_t>(v / scale)][static_cast<size_t>(u / scale)] == '#')
        painter.Point(left + u, top + v, ink);
}

// A glyph in its normal colour, or embossed (highlight below right, shadow on top) when
// inactive.
void DrawStateGlyph(raster::Painter& painter, const TRect& box, const Glyph& glyph, TColor color,
                    unsigned state, int margin, TPoint shift = {}) {
  // The highlight copy is drawn first, one pixel down and right. The shadow copy then covers it
  // everywhere except along the lower-right edges. Reversing the order would hide the shadow.
  if (state & DFCS_INACTIVE) {
    DrawGlyph(painter, box, glyph, clBtnHighlight, margin, {shift.X + 1, shift.Y + 1});
    DrawGlyph(painter, box, glyph, clBtnShadow, margin, shift);
  } else {
    DrawGlyph(painter, box, glyph, color, margin, shift);
  }
}

// The square at the left of rect, vertically centred, of the given side.
TRect LeftSquare(const TRect& rect, int side) {
  // Centres the square vertically. For example, a rect 20 high with side 13 puts the square's top
  // 3 pixels below rect.Top.
  const int top = rect.Top + (rect.Height() - side) / 2;
  return {rect.Left, top, rect.Left + side, top + side};
}

}  // namespace

// Canvas calls such as DrawEdge, FillRect and Ellipse take the caller's logical rects. The raster
// painter works in device coordinates, so every glyph box passes through DeviceRect first. An
// unknown kind returns false after drawing nothing, though the change notifications still fire.
bool TCanvas::DrawFrameControl(TRect& rect, unsigned kind, unsigned state) {
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  raster::Painter painter = access.CopyPainter();
  const TRect device = access.DeviceRect(rect);
  const bool pushed = state & DFCS_PUSHED;
  // Pushed buttons draw their glyph one pixel down and right.
  const TPoint shift = pushed ? TPoint{1, 1} : TPoint{};

  // Saves the state and makes the brush a plain solid colour.
  auto solidBrush = [&](TColor color) {
    // Every use of this helper must be paired with a RestoreState, because it saves the state
    // before it changes the brush. Each branch below restores the state before returning or before
    // drawing a glyph.
    SaveState();
    brush_->SetBitmap(nullptr);
    brush_->SetStyle(bsSolid);
    brush_->SetColor(color);
  };

  // A raised button face (sunken or flat when pushed); returns the face inside the edge.
  auto buttonFace = [&](TRect r) {
    // BF_ADJUST shrinks the local copy r to the area inside the rings. The caller's rect changes
    // only when it assigns the returned rect.
    unsigned flags = BF_RECT | BF_MIDDLE | BF_ADJUST;
    unsigned edge = pushed ? EDGE_SUNKEN : EDGE_RAISED;
    if (state & DFCS_FLAT) flags |= BF_FLAT;
    if (state & DFCS_MONO) flags |= BF_MONO;
    // A pushed scroll button gets only the sunken outer border, drawn with BF_FLAT.
    if (pushed && kind == DFC_SCROLL) edge = BDR_SUNKENOUTER, flags |= BF_FLAT;
    DrawEdge(r, edge, flags);
    // For FLAT or MONO, DrawEdge fills the middle with clWindow, so the face is painted over again
    // in clBtnFace.
    if (flags & (BF_FLAT | BF_MONO)) {
      // Flat and mono faces keep the button colour.
      solidBrush(clBtnFace);
      FillRect(r);
      RestoreState();
    }
    return r;
  };

  switch (kind) {
    case DFC_BUTTON: {
      if (state & DFCS_BUTTONPUSH) {
        TRect face = buttonFace(rect);
        if (state & DFCS_ADJUSTRECT) rect = face;
        return true;
      }
      // The glyph square is at most 13 pixels and never larger than the rect's shorter side.
      const int side = std::min({13, rect.Width(), rect.Height()});
      if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
        const TRect box = LeftSquare(rect, side);
        solidBrush(clWhite);
        // A clear pen lets the ellipses fill without an outline. Style and mode were changed after
        // the save, so RestoreState undoes them.
        pen_->SetStyle(psClear);
        pen_->SetMode(pmCopy);
        if (state & DFCS_BUTTONRADIOMASK) {
          FillRect(box);
          brush_->SetColor(clBlack);
          Ellipse(box.Left, box.Top, box.Right + 1, box.Bottom + 1);
          RestoreState();
          return true;
        }
        // Outer ring shadow / highlight, inner ring dark shadow / light, then the face.
        const TColor face = (state & (DFCS_INACTIVE | DFCS_PUSHED)) ? clBtnFace : clWindow;
        pen_->SetStyle(psSolid);
        brush_->SetStyle(bsClear);
        const TRect inner = InflateRect(box, -1, -1);
        pen_->SetColor(clBtnHighlight);
        // First draws the whole circle in highlight with no fill. The arc between the two corner
        // points then repaints its half in shadow, leaving highlight only on the other half.
        Ellipse(box);
        pen_->SetColor(clBtnShadow);
        Arc(box.Left, box.Top, box.Right, box.Bottom, box.Right, box.Top, box.Left, box.Bottom);
        pen_->SetColor(cl3DLight);
        brush_->SetColor(face);
        // This ellipse fills the interior with the face colour and outlines it in 3D light. The
        // dark-shadow arc then covers half of that outline, as on the outer ring.
        Ellipse(inner);
        pen_->SetColor(cl3DDkShadow);
        Arc(inner.Left, inner.Top, inner.Right, inner.Bottom, inner.Right, inner.Top, inner.Left,
            inner.Bottom);
        // State is restored before the bullet because the glyph goes through the raster painter,
        // not the pen or brush. For example, with side 13 the margin is 4, so kBullet (4x4) gets
        // scale 1 and sits 4 pixels in from the box's left and top.
        RestoreState();
        if (state & DFCS_CHECKED)
          DrawGlyph(painter, access.DeviceRect(box), kBullet,
                    (state & DFCS_INACTIVE) ? clGrayText : clWindowText, side / 3);
        return true;
      }
      // Check box (two-state or three-state).
      TRect box = LeftSquare(rect, side);
      const bool threeState = state & DFCS_BUTTON3STATE;
      TRect inside = box;
      // Flat and mono boxes draw a one-pixel frame and shrink by one pixel. Otherwise DrawEdge
      // with BF_ADJUST shrinks inside past the sunken rings.
      if (state & (DFCS_FLAT | DFCS_MONO)) {
        solidBrush((state & DFCS_MONO) ? clWindowFrame : clBtnShadow);
        FrameRect(box);
        RestoreState();
        inside = InflateRect(box, -1, -1);
      } else {
        DrawEdge(inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
      }
      // A grey face marks the inactive, pushed and three-state checked cases.
      solidBrush((state & (DFCS_INACTIVE | DFCS_PUSHED)) || (threeState && (state & DFCS_CHECKED))
                     ? clBtnFace
                     : clWindow);
      FillRect(inside);
      RestoreState();
      if (state & DFCS_CHECKED) {
        // A three-state check is always drawn in shadow grey, even when active. For example, with
        // side 13 and two sunken rings, inside is 9x9, so kCheck (7x7) with margin 1 gets scale 1
        // and sits 1 pixel in from each side.
        const TColor ink = threeState                ? clBtnShadow
                           : (state & DFCS_INACTIVE) ? clGrayText
                                                     : clWindowText;
        DrawGlyph(painter, access.DeviceRect(inside), kCheck, ink, 1);
      }
      return true;
    }
    case DFC_CAPTION: {
      const TRect face = access.DeviceRect(buttonFace(rect));
      const Glyph* glyph = &kClose;
      // The low byte selects the picture and the higher bits carry flags. Any value not listed,
      // including the close code, keeps the cross.
      switch (state & 0xFF) {
        case DFCS_CAPTIONMIN:
          glyph = &kMinimize;
          break;
        case DFCS_CAPTIONMAX:
          glyph = &kMaximize;
          break;
        case DFCS_CAPTIONRESTORE:
          glyph = &kRestore;
          break;
        case DFCS_CAPTIONHELP:
          glyph = &kHelp;
          break;
        default:
          break;
      }
      DrawStateGlyph(painter, face, *glyph, clBtnText, state, 2, shift);
      return true;
    }
    case DFC_SCROLL: {
      const unsigned part = state & 0xFF;
      // The face is filled in logical coordinates, and the grip is then drawn in device
      // coordinates in the n-by-n square at the bottom-right corner.
      if (part == DFCS_SCROLLSIZEGRIP) {
        solidBrush(clBtnFace);
        FillRect(rect);
        RestoreState();
        // Three pairs of diagonal lines, highlight then shadow, towards the bottom-right corner.
        const int n = std::min(device.Width(), device.Height());
        const auto light = raster::PaintSource::Solid(RGBToPixel(ColorToRGB(clBtnHighlight)));
        const auto dark = raster::PaintSource::Solid(RGBToPixel(ColorToRGB(clBtnShadow)));
        for (int i = 0; i < n; ++i)
          for (int k = 0; k < n; ++k) {
            // Skipping d < 1 leaves the upper-left triangle and the anti-diagonal empty.
            const int d = (i + k) - (n - 1);  // 0 on the anti-diagonal through the corner
            if (d < 1) continue;
            // The pattern repeats every four diagonals: highlight, shadow, shadow, then a gap. For
            // example, with n = 12 the values d = 1..11 give three highlight/shadow/shadow groups,
            // with gaps at d = 4 and d = 8.
            const int phase = (d - 1) % 4;
            if (phase == 3) continue;
            painter.Point(device.Right - n + i, device.Bottom - n + k, phase == 0 ? light : dark);
          }
        return true;
      }
      const TRect face = access.DeviceRect(buttonFace(rect));
      // Any part other than up, left or right draws the down arrow.
      const Glyph* glyph = &kArrowDown;
      if (part == DFCS_SCROLLUP) glyph = &kArrowUp;
      if (part == DFCS_SCROLLLEFT) glyph = &kArrowLeft;
      if (part == DFCS_SCROLLRIGHT) glyph = &kArrowRight;
      DrawStateGlyph(painter, face, *glyph, clBtnText, state, 3, shift);
      return true;
    }
    // Menu marks get no button face, and the glyph is drawn straight onto the device rect.
    case DFC_MENU: {
      const Glyph* glyph = &kArrowRight;
      if ((state & 0xFF) == DFCS_MENUCHECK) glyph = &kCheck;
      if ((state & 0xFF) == DFCS_MENUBULLET) glyph = &kBullet;
      DrawStateGlyph(painter, device, *glyph, clMenuText, state, 2);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vcl
