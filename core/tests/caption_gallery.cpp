// Draws 3D captions in every style and turned, and a glyph in every button state, into a
// picture for people to look at:
//   caption_gallery [output.png]
#include <memory>

#include "core/zkt_glyph.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"

using namespace zkt;

namespace {

constexpr int kWidth = 900;

class Gallery {
 public:
  // A 900 by 560 bitmap filled with the button face colour, so unpainted parts of the picture
  // match a button background.
  Gallery() : bitmap_(kWidth, 560) {
    canvas().Brush()->SetColor(vcl::clBtnFace);
    canvas().FillRect({0, 0, bitmap_.Width(), bitmap_.Height()});
  }
  vcl::TCanvas& canvas() { return *bitmap_.Canvas(); }

  // Uses a small black bold font with a transparent background, so a label does not paint a box
  // over what lies beneath it.
  void Label(int x, int y, const vcl::String& text) {
    UseFont(-11, vcl::clBlack);
    canvas().SetBackgroundMode(vcl::bmTransparent);
    canvas().TextOut(x, y, text);
  }
  // Every piece of text in the picture uses Tahoma bold; only the height and colour vary.
  void UseFont(int height, TColor color) {
    canvas().Font()->SetName(u"Tahoma");
    canvas().Font()->SetHeight(height);
    canvas().Font()->SetStyle({vcl::fsBold});
    canvas().Font()->SetColor(color);
  }
  void Save(const char* file) {
    vcl::TPngImage png;
    png.Assign(&bitmap_);
    png.SaveToFile(vcl::Utf8ToString(file));
  }

 private:
  vcl::TBitmap bitmap_;
};

template <typename Enum>
vcl::String NameOf(Enum value) {
  // An enum value without a registered name comes back as an empty string instead of dereferencing
  // null.
  const vcl::String* name = vcl::EnumInfo<Enum>().NameOf(value);
  return name ? *name : vcl::String();
}

// A caption in one style, measured and drawn at (x, y).
void DrawStyled(Gallery& gallery, TZKTFxCaption& caption, int x, int y, vcl::StringView text) {
  gallery.UseFont(-20, vcl::clNavy);
  // The rectangle starts 400 wide and zero high. Calc3DTextRect measures the caption into it at
  // the origin, and the result is moved to (x, y) before drawing.
  vcl::TRect rect{0, 0, 400, 0};
  Calc3DTextRect(text, &caption, rect, 0, 0, true, false, *gallery.canvas().Font());
  rect = vcl::OffsetRect(rect, x, y);
  DrawCaptionText(gallery.canvas(), text, &caption, 0, rect);
}

// A glyph: a ring with a dot on a magenta key.
std::unique_ptr<vcl::TBitmap> MakeGlyph() {
  auto glyph = std::make_unique<vcl::TBitmap>(24, 24);
  vcl::TCanvas& c = *glyph->Canvas();
  c.Brush()->SetColor(vcl::RGB(255, 0, 255));
  c.FillRect({0, 0, 24, 24});
  c.Pen()->SetColor(vcl::RGB(0, 90, 160));
  c.Pen()->SetWidth(3);
  c.Brush()->SetColor(vcl::RGB(120, 190, 250));
  c.Ellipse(2, 2, 22, 22);
  c.Brush()->SetColor(vcl::RGB(230, 60, 30));
  c.Pen()->SetWidth(1);
  c.Ellipse(9, 9, 15, 15);
  return glyph;
}

// Each drop-down arrow placement beside a glyph and a caption, with the box measuring gives
// outlined in red around what was painted.
void DrawArrowPlacements(Gallery& gallery, vcl::TBitmap& picture) {
  gallery.Label(10, 340, u"arrow placements,");
  gallery.Label(10, 354, u"measured box in red");
  const TZKTArrowPosition positions[] = {apRightText, apLeftText, apRightGlyph, apLeftGlyph};
  // Four columns 170 pixels apart starting at x = 200, so the last one starts at 710.
  for (int i = 0; i < 4; ++i) {
    const int x = 200 + i * 170, y = 340;
    gallery.Label(x, y, NameOf(positions[i]));
    TZKTButtonLayout layout;
    layout.SetArrow(true);
    layout.SetArrowSize(4);
    layout.SetArrowPosition(positions[i]);
    layout.SetAlignment(agCenter);
    const vcl::TRect dest{x, y + 14, x + 160, y + 52};
    gallery.UseFont(-13, vcl::clBlack);
    vcl::TCanvas& c = gallery.canvas();
    TZKTGlyphTextRects rects;
    // The first call only measures, with dtCalculate, into a rectangle that starts at the picture
    // size. FrameRect then outlines that result in the brush colour, red.
    vcl::TRect measured{0, 0, picture.Width(), picture.Height()};
    DrawGlyphAndText(c, u"Arrow", nullptr, rects, 0, {dtCalculate}, TransparencyOf(picture), true,
                     false, layout, measured, picture.Canvas(), dest);
    c.Brush()->SetColor(vcl::clRed);
    c.FrameRect(measured);
    // A fresh rectangle is used for the real drawing, so the measured box, already framed, does
    // not feed into it.
    vcl::TRect glyph_rect{0, 0, picture.Width(), picture.Height()};
    DrawGlyphAndText(c, u"Arrow", nullptr, rects, 0, {dtEnabled}, TransparencyOf(picture), true,
                     false, layout, glyph_rect, picture.Canvas(), dest);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Gallery gallery;
  TZKTFxCaption caption;
  caption.SetLightDepth(1);
  caption.SetShadowDepth(3);
  // Styles fill rows of four, 220 pixels apart and 60 high. Style 5, for example, lands at x = 10
  // + 1 * 220 = 230 and y = 8 + 60 = 68, with the caption 14 pixels below its label.
  for (int style = tdNone; style <= tdExtrudeEnh; ++style) {
    const int x = 10 + (style % 4) * 220, y = 8 + (style / 4) * 60;
    caption.SetStyle(static_cast<TZKTThreeDStyle>(style));
    // Only the enhanced extrusion gets a black shadow colour; the shadow colour is reset before
    // the next row.
    if (style == tdExtrudeEnh) caption.SetShadowColor(vcl::clBlack);
    DrawStyled(gallery, caption, x, y + 14, u"Caption");
    gallery.Label(x, y, NameOf(caption.Style()));
  }
  caption.SetShadowColor(vcl::clBtnShadow);
  // One row at y = 188, in the extrude style, with each orientation placed by its value modulo
  // four.
  for (int o = toBottomLeft; o <= toTopRight; ++o) {
    caption.SetStyle(tdExtrude);
    caption.SetOrientation(static_cast<TZKTThreeDOrientation>(o));
    const int x = 10 + (o % 4) * 220, y = 188;
    DrawStyled(gallery, caption, x, y + 14, u"Extrude");
    gallery.Label(x, y, NameOf(caption.Orientation()));
  }
  // The turned samples use the top-left orientation. The angle goes back to 0 afterwards, so the
  // tracing sample is not turned.
  caption.SetOrientation(toTopLeft);
  const struct {
    int Angle;
    TZKTThreeDStyle Style;
  } turned[] = {
      {30, tdRaised}, {90, tdShadow}, {180, tdSunken}, {270, tdOutline}, {315, tdExtrude}};
  for (int i = 0; i < 5; ++i) {
    caption.SetStyle(turned[i].Style);
    caption.SetAngle(static_cast<TZKTAngle>(turned[i].Angle));
    const int x = 10 + i * 175, y = 250;
    DrawStyled(gallery, caption, x, y + 14, u"Turned");
    gallery.Label(x, y, vcl::IntToStr(turned[i].Angle) + u" " + NameOf(caption.Style()));
  }
  caption.SetAngle(0);
  caption.SetStyle(tdRaised);
  caption.SetTracing(3);
  // The line break makes the tracing sample two lines, as its label says.
  DrawStyled(gallery, caption, 10, 420, u"Traced\r\ntwo lines");
  gallery.Label(10, 406, u"tracing 3, two lines");

  const auto picture = MakeGlyph();
  DrawArrowPlacements(gallery, *picture);
  TZKTGlyph glyph;
  glyph.SetGlyph(picture.get());
  TZKT3DCaption plain(nullptr);  // disabled captions come out sunken and grey
  TZKTGlyphTextLayout layout(nullptr);
  layout.SetAlignText2Glyph(taBottom);
  layout.SetAlignment(agCenter);
  // One row per glyph style, 74 pixels apart, and one column per button state, 76 pixels apart
  // from x = 200. Each state gets a 72 by 68 cell outlined in the shadow colour.
  for (int style = gsStandard; style <= gsExplorer; ++style) {
    glyph.SetStyle(static_cast<TZKTGlyphStyle>(style));
    for (int state = 0; state < kButtonStateCount; ++state) {
      const int x = 200 + state * 76, y = 406 + style * 74;
      const vcl::TRect cell{x, y, x + 72, y + 68};
      gallery.canvas().Brush()->SetColor(vcl::clBtnFace);
      gallery.canvas().Pen()->SetColor(vcl::clBtnShadow);
      gallery.canvas().Rectangle(cell);
      gallery.UseFont(-11, vcl::clBlack);
      const auto s = static_cast<TZKTButtonState>(state);
      // Only the two disabled states leave out dtEnabled. dt3DDisabled is always set, so disabled
      // captions get the sunken grey look noted at the caption's declaration.
      const bool enabled = s != bsDisabledUp && s != bsDisabledDown;
      TZKTDrawTextStyles flags{dt3DDisabled};
      if (enabled) flags << dtEnabled;
      // substr(2) drops the first two characters of the state's name, so a cell shows, for
      // example, DisabledUp.
      glyph.DrawButtonGlyphAndText(gallery.canvas(), NameOf(s).substr(2), &plain, cell, s, layout,
                                   flags, false, 0);
    }
  }
  gallery.Label(10, 486, u"glyph states:");
  gallery.Label(10, 500, u"standard, explorer");
  // The first command-line argument names the output file; without one the picture goes to
  // caption_gallery.png.
  gallery.Save(argc > 1 ? argv[1] : "caption_gallery.png");
  return 0;
}
