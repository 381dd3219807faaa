// Draws one of each primitive into a picture for people to look at:
//   graphics_gallery [output.png]
#include <cstdio>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"

using namespace vcl;

namespace {

// Side of each gallery cell. The picture is 8 cells across and 5 down.
constexpr int kCell = 96;

// The top-left corner of gallery cell (column, row), after labelling it.
TPoint Cell(TCanvas& canvas, int column, int row, const char* label) {
  // The drawing starts 8 pixels into the cell, and the label sits 66 pixels lower.
  const TPoint p{column * kCell + 8, row * kCell + 8};
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetStyle({});
  // Later cells change the font's name, height, style and orientation, so each label sets them all
  // again.
  canvas.Font()->SetOrientation(0);
  canvas.Font()->SetColor(clBlack);
  // A transparent background keeps the label from painting over the cell face.
  canvas.SetBackgroundMode(bmTransparent);
  canvas.TextOut(p.X, p.Y + 66, AsciiToString(label));
  return p;
}

// Restores the pen and brush between cells. It leaves the font, background mode and fill mode as
// they are, which is why the fill mode is restored by hand after the star.
void Reset(TCanvas& canvas) {
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetStyle(psSolid);
  canvas.Pen()->SetMode(pmCopy);
  canvas.Brush()->SetBitmap(nullptr);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(RGB(255, 200, 120));
}

}  // namespace

int main(int argc, char** argv) {
  TPngImage output;
  TBitmap& bitmap = output.Bitmap();
  bitmap.SetSize(8 * kCell, 5 * kCell);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  // Fills the face before Reset sets the peach brush used by the shapes.
  canvas.FillRect({0, 0, bitmap.Width(), bitmap.Height()});

  Reset(canvas);
  TPoint p = Cell(canvas, 0, 0, "Rectangle");
  canvas.Rectangle(p.X, p.Y, p.X + 60, p.Y + 40);
  canvas.Pen()->SetWidth(4);
  // The 4-pixel rectangle overlaps the thin one.
  canvas.Rectangle(p.X + 20, p.Y + 30, p.X + 76, p.Y + 60);

  Reset(canvas);
  p = Cell(canvas, 1, 0, "Ellipse");
  canvas.Ellipse(p.X, p.Y, p.X + 60, p.Y + 40);
  canvas.Pen()->SetStyle(psClear);
  canvas.Brush()->SetColor(clNavy);
  // No outline: the navy ellipse shows the brush alone.
  canvas.Ellipse(p.X + 50, p.Y + 30, p.X + 78, p.Y + 58);

  Reset(canvas);
  p = Cell(canvas, 2, 0, "RoundRect");
  canvas.RoundRect(p.X, p.Y, p.X + 76, p.Y + 56, 24, 18);

  Reset(canvas);
  p = Cell(canvas, 3, 0, "Pie, Chord, Arc");
  canvas.Pie(p.X, p.Y, p.X + 40, p.Y + 40, p.X + 40, p.Y + 20, p.X + 20, p.Y);
  canvas.Chord(p.X + 36, p.Y, p.X + 76, p.Y + 40, p.X + 76, p.Y + 30, p.X + 36, p.Y + 10);
  canvas.Pen()->SetWidth(3);
  canvas.Arc(p.X + 10, p.Y + 30, p.X + 70, p.Y + 60, p.X + 70, p.Y + 45, p.X + 10, p.Y + 45);

  Reset(canvas);
  p = Cell(canvas, 4, 0, "Polygon winding");
  // The vertices are visited as a five-pointed star; winding fills its centre pentagon, which
  // even-odd would leave empty.
  const TPoint star[] = {{p.X + 38, p.Y},
                         {p.X + 60, p.Y + 58},
                         {p.X + 2, p.Y + 20},
                         {p.X + 74, p.Y + 20},
                         {p.X + 16, p.Y + 58}};
  canvas.SetPolyFillMode(fmWinding);
  canvas.Polygon(star);
  // Put back so later polygons use the alternate mode.
  canvas.SetPolyFillMode(fmAlternate);

  Reset(canvas);
  p = Cell(canvas, 5, 0, "Pen styles");
  const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot};
  for (int i = 0; i < 5; ++i) {
    canvas.Pen()->SetStyle(styles[i]);
    canvas.MoveTo(p.X, p.Y + 4 + i * 11);
    // Each line drops 2i pixels over its length, so the later styles are shown on a slope too.
    canvas.LineTo(p.X + 78, p.Y + 4 + i * 11 + i * 2);
  }

  Reset(canvas);
  p = Cell(canvas, 6, 0, "Hatches");
  const TBrushStyle hatches[] = {bsHorizontal, bsVertical, bsFDiagonal,
                                 bsBDiagonal,  bsCross,    bsDiagCross};
  canvas.Brush()->SetColor(clNavy);
  for (int i = 0; i < 6; ++i) {
    canvas.Brush()->SetStyle(hatches[i]);
    // Six 24 x 28 tiles in two rows of three.
    canvas.FillRect(Bounds(p.X + (i % 3) * 26, p.Y + (i / 3) * 30, 24, 28));
  }

  Reset(canvas);
  p = Cell(canvas, 7, 0, "Lines, xor");
  for (int i = 0; i < 8; ++i) {
    canvas.MoveTo(p.X + 38, p.Y + 28);
    // Spokes from (38, 28) to offsets of -38, 0 or 38 across and -28, 0 or 28 down.
    canvas.LineTo(p.X + 38 + (i % 3 - 1) * 38, p.Y + 28 + (i / 3 - 1) * 28);
  }
  canvas.Pen()->SetMode(pmXor);
  canvas.Pen()->SetColor(clWhite);
  canvas.Brush()->SetColor(clWhite);
  // The white xor pen and brush invert the spokes and face under the square.
  canvas.Rectangle(p.X + 20, p.Y + 10, p.X + 60, p.Y + 50);

  const std::pair<unsigned, const char*> edges[] = {{EDGE_RAISED, "EDGE_RAISED"},
                                                    {EDGE_SUNKEN, "EDGE_SUNKEN"},
                                                    {EDGE_ETCHED, "EDGE_ETCHED"},
                                                    {EDGE_BUMP, "EDGE_BUMP"}};
  for (int i = 0; i < 4; ++i) {
    p = Cell(canvas, i, 1, edges[i].second);
    TRect r = Bounds(p.X, p.Y, 76, 56);
    // BF_ADJUST shrinks r past the edge it draws, so the soft edge drawn next is nested inside it.
    canvas.DrawEdge(r, edges[i].first, BF_RECT | BF_MIDDLE | BF_ADJUST);
    canvas.DrawEdge(r, edges[i].first, BF_RECT | BF_SOFT);
  }
  p = Cell(canvas, 4, 1, "Diagonal edges");
  for (unsigned i = 0; i < 4; ++i) {
    const unsigned ends[] = {BF_DIAGONAL_ENDTOPRIGHT, BF_DIAGONAL_ENDTOPLEFT,
                             BF_DIAGONAL_ENDBOTTOMLEFT, BF_DIAGONAL_ENDBOTTOMRIGHT};
    TRect r =
        Bounds(p.X + static_cast<int>(i % 2) * 40, p.Y + static_cast<int>(i / 2) * 30, 28, 28);
    // Four 28 x 28 squares in a 2 x 2 layout, each with a different diagonal end.
    canvas.DrawEdge(r, EDGE_RAISED, ends[i] | BF_MIDDLE);
  }
  p = Cell(canvas, 5, 1, "Flat, mono, focus");
  TRect flat = Bounds(p.X, p.Y, 36, 28), mono = Bounds(p.X + 40, p.Y, 36, 28);
  canvas.DrawEdge(flat, EDGE_SUNKEN, BF_RECT | BF_FLAT | BF_MIDDLE);
  canvas.DrawEdge(mono, EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE);
  canvas.DrawFocusRect(Bounds(p.X, p.Y + 34, 76, 24));

  const std::pair<unsigned, unsigned> controls[] = {
      {DFC_CAPTION, DFCS_CAPTIONCLOSE},
      {DFC_CAPTION, DFCS_CAPTIONMIN},
      {DFC_CAPTION, DFCS_CAPTIONMAX},
      {DFC_CAPTION, DFCS_CAPTIONRESTORE},
      {DFC_CAPTION, DFCS_CAPTIONHELP},
      {DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_INACTIVE},
      {DFC_SCROLL, DFCS_SCROLLUP},
      {DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED},
      {DFC_SCROLL, DFCS_SCROLLLEFT},
      {DFC_SCROLL, DFCS_SCROLLRIGHT},
      {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},
      {DFC_BUTTON, DFCS_BUTTONPUSH},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
      {DFC_BUTTON, DFCS_BUTTONCHECK},
      {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
      {DFC_BUTTON, DFCS_BUTTONRADIO},
      {DFC_MENU, DFCS_MENUCHECK},
      {DFC_MENU, DFCS_MENUBULLET},
      {DFC_MENU, DFCS_MENUARROWRIGHT}};
  p = Cell(canvas, 6, 1, "Frame controls");
  for (int i = 0; i < 20; ++i) {
    // Ten per row at an 18-pixel pitch, starting 4 pixels into cell column 6, so the two rows run
    // on into column 7.
    TRect r = Bounds(6 * kCell + 4 + (i % 10) * 18, kCell + 8 + (i / 10) * 24, 16, 16);
    canvas.DrawFrameControl(r, controls[i].first, controls[i].second);
  }

  // Blits and alpha.
  TBitmap sprite(24, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      sprite.ScanLine(y)[x] = (x - 12) * (x - 12) + (y - 12) * (y - 12) < 100
                                  ? RGBToPixel(RGB(x * 10, 80, y * 10))
                                  : RGBToPixel(clFuchsia);
  p = Cell(canvas, 0, 2, "Stretch, colour key");
  canvas.StretchBlt(Bounds(p.X, p.Y, 36, 36), sprite, {0, 0, 24, 24}, SRCCOPY);
  // Stretched from 24 x 24 to 36 x 56, with the fuchsia pixels left out.
  canvas.TransparentBlt(Bounds(p.X + 38, p.Y, 36, 56), sprite, {0, 0, 24, 24}, clFuchsia);

  p = Cell(canvas, 1, 2, "AlphaBlend");
  TBitmap glow(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      // Alpha falls from 255 at (32, 24) by a quarter of the squared distance, stopping at 0; at
      // distance 20 it is 155.
      const int a = std::max(0, 255 - ((x - 32) * (x - 32) + (y - 24) * (y - 24)) / 4);
      // The colour channels a and 3a/4 never exceed the alpha a, as premultiplied pixels need.
      glow.ScanLine(y)[x] = MakePixel(a, a * 3 / 4, 0, a);  // premultiplied orange
    }
  Reset(canvas);
  canvas.Rectangle(p.X, p.Y, p.X + 76, p.Y + 56);
  canvas.AlphaBlend(Bounds(p.X + 6, p.Y + 4, 64, 48), glow, {0, 0, 64, 48}, {255, true});

  p = Cell(canvas, 2, 2, "Raster ops");
  // The teal brush is the pattern for MERGECOPY and PATINVERT.
  canvas.Brush()->SetColor(clTeal);
  const TCopyMode rops[] = {SRCCOPY,    SRCAND,    SRCPAINT,  SRCINVERT,
                            NOTSRCCOPY, MERGECOPY, PATINVERT, DSTINVERT};
  for (int i = 0; i < 8; ++i)
    canvas.StretchBlt(Bounds(p.X + (i % 4) * 19, p.Y + (i / 4) * 28, 18, 26), sprite,
                      {0, 0, 24, 24}, rops[i]);

  p = Cell(canvas, 3, 2, "Clip region");
  // Restored after the fill so later cells draw unclipped.
  canvas.SaveState();
  const TRegion hole =
      TRegion::Combine(TRegion::CreateEllipse(Bounds(p.X, p.Y, 76, 56)),
                       TRegion::CreateEllipse(Bounds(p.X + 20, p.Y + 14, 36, 28)), RGN_DIFF);
  canvas.SelectClipRegion(&hole);
  canvas.Brush()->SetStyle(bsDiagCross);
  canvas.Brush()->SetColor(clMaroon);
  canvas.FillRect(Bounds(p.X, p.Y, 76, 56));
  canvas.RestoreState();

  p = Cell(canvas, 4, 2, "Path text");
  canvas.Font()->SetName(u"Arial");
  canvas.Font()->SetHeight(-40);
  canvas.Font()->SetStyle({fsBold});
  canvas.BeginPath();
  canvas.TextOut(p.X, p.Y, u"Zk");
  canvas.EndPath();
  canvas.Brush()->SetColor(clYellow);
  canvas.Pen()->SetColor(clMaroon);
  // The text is recorded into the path rather than drawn, then outlined in maroon and filled in
  // yellow.
  canvas.StrokeAndFillPath();

  p = Cell(canvas, 5, 2, "Rotated text");
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-14);
  // Orientation is in tenths of a degree; 450 gives 45 degrees. Cell puts it back to 0.
  canvas.Font()->SetOrientation(450);
  canvas.TextOut(p.X + 4, p.Y + 50, u"Rotated 45");
  canvas.Font()->SetOrientation(900);
  canvas.TextOut(p.X + 60, p.Y + 60, u"Up");

  p = Cell(canvas, 6, 2, "DrawText");
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  TRect box = Bounds(p.X, p.Y, 80, 56);
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect(box);
  canvas.SetBackgroundMode(bmTransparent);
  canvas.DrawText(u"&Word break and an end ellipsis in a small box", box,
                  DT_WORDBREAK | DT_END_ELLIPSIS | DT_CENTER);

  p = Cell(canvas, 7, 2, "Text styles");
  canvas.Font()->SetHeight(-12);
  canvas.Font()->SetStyle({fsBold});
  canvas.TextOut(p.X, p.Y, u"Bold");
  canvas.Font()->SetStyle({fsItalic, fsUnderline});
  canvas.TextOut(p.X, p.Y + 16, u"Italic");
  canvas.Font()->SetStyle({fsStrikeOut});
  canvas.Font()->SetQuality(fqNonAntialiased);
  canvas.TextOut(p.X, p.Y + 32, u"Struck, aliased");
  // Cell does not reset quality, so it is restored here.
  canvas.Font()->SetQuality(fqDefault);

  // Gradient bands and polylines.
  p = Cell(canvas, 0, 3, "Per-line gradient");
  for (int y = 0; y < 56; ++y) {
    // Over 56 rows, red falls from 255 to 35 and green rises from 0 to 220, so both stay in range.
    canvas.Brush()->SetColor(RGB(255 - y * 4, y * 4, 128));
    canvas.FillRect(Bounds(p.X, p.Y + y, 76, 1));
  }
  Reset(canvas);
  p = Cell(canvas, 1, 3, "PolyBezier");
  const TPoint curve[] = {
      {p.X, p.Y + 50}, {p.X + 10, p.Y - 20}, {p.X + 60, p.Y + 80}, {p.X + 76, p.Y + 10}};
  canvas.Pen()->SetWidth(2);
  canvas.PolyBezier(curve);
  Reset(canvas);
  p = Cell(canvas, 2, 3, "Inside frame");
  canvas.Pen()->SetWidth(6);
  canvas.Pen()->SetStyle(psInsideFrame);
  // The 6-pixel pen stays inside the box, and the red one-pixel rectangle drawn after it marks
  // that box.
  canvas.Ellipse(p.X, p.Y, p.X + 76, p.Y + 56);
  canvas.Pen()->SetColor(clRed);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetStyle(psSolid);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Rectangle(p.X, p.Y, p.X + 76, p.Y + 56);

  // The frame controls again at 32 pixels, the size of a large caption.
  for (int i = 0; i < 20; ++i) {
    // The 32-pixel controls at a 36-pixel pitch span from cell column 3 across four cells, in rows
    // 3 and 4.
    TRect r = Bounds(3 * kCell + 8 + (i % 10) * 36, 3 * kCell + 8 + (i / 10) * 36, 32, 32);
    canvas.DrawFrameControl(r, controls[i].first, controls[i].second);
  }

  // The file name defaults when no argument is given.
  const std::string path = argc > 1 ? argv[1] : "graphics_gallery.png";
  output.SaveToFile(Utf8ToString(path));
  std::printf("wrote %s\n", path.c_str());
  return 0;
}
