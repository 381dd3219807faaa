// Draws every bevel, border and gradient style into a picture for people to look at:
//   core_gallery [output.png]
#include <cstdio>
#include <string>

#include "core/zkt_bevel.h"
#include "core/zkt_gradient.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"

using namespace zkt;

namespace {

// Each cell is 104 x 84. Its face rectangle is 88 x 54, inset 8 from the left and 6 from the top,
// and its label is written 58 pixels below the face's top.
constexpr int kCellWidth = 104;
constexpr int kCellHeight = 84;
constexpr int kColumns = 10;

class Gallery {
 public:
  // Room for seven rows of ten cells. The whole picture starts in the button face colour, so each
  // bevel is drawn on the same background.
  Gallery() : bitmap_(kColumns * kCellWidth, 7 * kCellHeight) {
    canvas().Brush()->SetColor(vcl::clBtnFace);
    canvas().FillRect({0, 0, bitmap_.Width(), bitmap_.Height()});
  }
  vcl::TCanvas& canvas() { return *bitmap_.Canvas(); }

  // The face rectangle of the next cell, after labelling it.
  vcl::TRect Next(const vcl::String& label) {
    // Cells fill row by row: index 13 is column 3 of row 1, so its face starts at (3 x 104 + 8, 1
    // x 84 + 6) = (320, 90).
    const int column = index_ % kColumns, row = index_ / kColumns;
    ++index_;
    const vcl::TPoint p{column * kCellWidth + 8, row * kCellHeight + 6};
    canvas().Font()->SetName(u"Tahoma");
    canvas().Font()->SetHeight(-11);
    canvas().Font()->SetColor(vcl::clBlack);
    canvas().SetBackgroundMode(vcl::bmTransparent);
    canvas().TextOut(p.X, p.Y + 58, label);
    return vcl::Bounds(p.X, p.Y, kCellWidth - 16, 54);
  }
  // Rounds index_ up to the next multiple of kColumns, so 13 becomes (13 + 9) / 10 x 10 = 20. At
  // the start of a row it stays where it is, so no empty row is left.
  void NextRow() { index_ = (index_ + kColumns - 1) / kColumns * kColumns; }
  void Save(const char* file) {
    vcl::TPngImage png;
    // The bitmap is copied into a PNG image, which does the writing.
    png.Assign(&bitmap_);
    png.SaveToFile(vcl::Utf8ToString(file));
  }

 private:
  vcl::TBitmap bitmap_;
  int index_ = 0;
};

template <typename Enum>
vcl::String NameOf(Enum value) {
  // Turns an enumerator into its declared name for a cell label.
  return *vcl::EnumInfo<Enum>().NameOf(value);
}

void PaintBevel(Gallery& gallery, const TZKTBevel& bevel, const vcl::String& label) {
  const vcl::TRect cell = gallery.Next(label);
  gallery.canvas().Brush()->SetColor(vcl::clBtnFace);
  // The bevel is painted over the button face brush and returns its inner face. That face is then
  // filled in the window colour, so the bevel's width shows against it.
  const vcl::TRect face = bevel.PaintBevel(gallery.canvas(), cell, false);
  gallery.canvas().Brush()->SetColor(vcl::clWindow);
  gallery.canvas().FillRect(face);
}

}  // namespace

int main(int argc, char** argv) {
  Gallery gallery;
  // One cell per outer style from bvLowered to bvFlat, each 3 pixels wide outside and inside; the
  // loop relies on these enumerators being consecutive.
  for (int style = bvLowered; style <= bvFlat; ++style) {
    TZKTBevel bevel(nullptr);
    bevel.SetStyleOuter(static_cast<TZKTBevelStyle>(style));
    bevel.SetWidthOuter(3);
    bevel.SetWidthInner(3);
    PaintBevel(gallery, bevel, NameOf(static_cast<TZKTBevelStyle>(style)) + u" 3");
  }
  {
    TZKTBevel bevel(nullptr);
    bevel.SetStyleOuter(bvRaised);
    bevel.SetStyleInner(bvLowered);
    bevel.SetBorderWidth(3);
    bevel.SetBorderColor(vcl::clSilver);
    PaintBevel(gallery, bevel, u"raised+lowered");
  }
  {
    TZKTBevel bevel(nullptr);
    bevel.SetStyleOuter(bvFrameLowered);
    bevel.SetBorderInnerWidth(4);
    bevel.SetBorderColor(vcl::clTeal);
    PaintBevel(gallery, bevel, u"frame+space 4");
  }
  // Each family of styles starts on a new row.
  gallery.NextRow();
  for (int style = lsNone; style <= lsDoubleLowered; ++style) {
    TZKTBevel bevel(nullptr);
    bevel.SetStandardStyle(static_cast<TZKTBorderStyle>(style));
    bevel.SetMode(bmStandard);
    PaintBevel(gallery, bevel, NameOf(static_cast<TZKTBorderStyle>(style)));
  }
  gallery.NextRow();
  for (int style = etRaisedInner; style <= etSunken; ++style) {
    TZKTBevel bevel(nullptr);
    bevel.SetEdgeStyle(static_cast<TZKTEdgeStyle>(style));
    bevel.SetMode(bmEdge);
    PaintBevel(gallery, bevel, NameOf(static_cast<TZKTEdgeStyle>(style)));
  }
  {
    TZKTBevel bevel(nullptr);
    bevel.SetBorderSides({fsTop, fsLeft});
    bevel.SetMode(bmEdge);
    PaintBevel(gallery, bevel, u"edge top+left");
  }
  {
    TZKTBevel bevel(nullptr);
    bevel.SetMode(bmWindows);
    PaintBevel(gallery, bevel, u"bmWindows");
  }
  gallery.NextRow();
  // Two-colour gradients, navy to aqua in 64 steps, one cell per style.
  for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
    TZKTGradient gradient(nullptr);
    gradient.SetColor(vcl::clNavy);
    gradient.SetEndColor(vcl::clAqua);
    gradient.SetColorCount(64);
    gradient.SetStyle(static_cast<TZKTGradientStyle>(style));
    gradient.PaintGradient(gallery.canvas(),
                           gallery.Next(NameOf(static_cast<TZKTGradientStyle>(style))));
  }
  for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
    TZKTGradient gradient(nullptr);
    gradient.SetTwoColors(false);
    gradient.SetColorCount(96);
    // TwoColors is switched off and a list of five colours, including clNone, is set; every cell
    // of this loop gets the same label.
    gradient.SetColors({vcl::clRed, vcl::clYellow, vcl::clNone, vcl::clLime, vcl::clBlue});
    gradient.SetStyle(static_cast<TZKTGradientStyle>(style));
    gradient.PaintGradient(gallery.canvas(), gallery.Next(u"multi, step"));
  }
  // Without an argument the picture goes to core_gallery.png in the working directory.
  const char* file = argc > 1 ? argv[1] : "core_gallery.png";
  gallery.Save(file);
  std::printf("wrote %s\n", file);
  return 0;
}
