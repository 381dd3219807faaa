/*
 * Paints a TRichLayout onto a canvas in fixed passes: the page colour, the character background
 * cells, the table cell borders, the pictures, and then the glyphs. The glyphs are drawn with a
 * transparent background so the earlier passes show through. Each pass walks the layout's lines
 * and takes positions from their X, Width, Top and Ascent. Glyphs are drawn in runs of one format
 * and one small-capital kind, each run in a font from TRichFonts. The underline kinds the font
 * does not draw are painted by hand. The canvas state is saved first and restored at the end.
 */
#include "platform/richtext/rich_painter.h"

#include <memory>

#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/png_image.h"
#include "platform/richtext/font_smoothing.h"

namespace vcl::rich {
namespace {

// Tabs, breaks, object characters and hidden text get no glyph. Pictures are painted in their own
// pass.
bool Drawn(const TRichDocument& doc, int pos) {
  const char16_t c = doc.Text()[pos];
  return !doc.CharFormat(pos).Hidden && c != u'\t' && c != kLineBreak && c != kParagraphEnd &&
         c != kObjectCharacter;
}

void PaintCells(TCanvas& canvas, const TRichDocument& doc, const TLayoutLine& line, TPoint at) {
  for (int i = line.Start; i < line.End; ++i) {
    const int k = i - line.Start;
    const TColor back = doc.CharFormat(i).BackColor;
    // A cell is skipped when it has no background colour or no width. Its rectangle spans the
    // whole line height, so neighbouring cells join into one band.
    if (back == clNone || line.Width[k] == 0) continue;
    canvas.Brush()->SetColor(back);
    canvas.FillRect(Rect(at.X + line.X[k], at.Y + line.Top, at.X + line.X[k] + line.Width[k],
                         at.Y + line.Top + line.Height));
  }
}

void Dot(TCanvas& canvas, int x, int y) {
  canvas.FillRect(Rect(x, y, x + 1, y + 1));
}

// The underlines the font does not draw: dotted, double, wavy, and under words only.
void PaintUnderline(TCanvas& canvas, const TRichDocument& doc, const TLayoutLine& line, int start,
                    int end, int x0, int y, TColor color) {
  const TCharFormat& format = doc.CharFormat(start);
  canvas.Brush()->SetColor(color);
  for (int i = start; i < end; ++i) {
    const int k = i - line.Start;
    // Each character's left edge is taken relative to the run's first character and then placed at
    // x0, the run's drawn position.
    const int left = x0 + line.X[k] - line.X[start - line.Start];
    const int right = left + line.Width[k];
    switch (format.Underline) {
      case TUnderlineKind::Single:
        break;
      case TUnderlineKind::Words:
        if (doc.Text()[i] != u' ') canvas.FillRect(Rect(left, y, right, y + 1));
        break;
      case TUnderlineKind::Double:
        canvas.FillRect(Rect(left, y, right, y + 1));
        canvas.FillRect(Rect(left, y + 2, right, y + 3));
        break;
      case TUnderlineKind::Dotted:
        for (int x = left; x < right; ++x)
          if (x % 2 == 0) Dot(canvas, x, y);
        break;
      case TUnderlineKind::Wave:
        for (int x = left; x < right; ++x)
          Dot(canvas, x, y + (x % 4 == 3 ? 1 : x % 4 == 2 ? 2 : x % 4));
        break;
    }
  }
}

void PaintGlyphs(TCanvas& canvas, const TRichDocument& doc, TRichFonts& fonts,
                 const TLayoutLine& line, TPoint at, const TPaintColors& colors) {
  const StringView text = doc.Text();
  for (int i = line.Start; i < line.End;) {
    if (!Drawn(doc, i)) {
      ++i;
      continue;
    }
    const TCharFormat& format = doc.CharFormat(i);
    // A run stops where the small-capital kind changes, because small and full-size capitals need
    // different fonts.
    const bool small = ShownSmall(format, text[i]);
    int end = i + 1;
    while (end < line.End && Drawn(doc, end) && doc.CharFormat(end) == format &&
           ShownSmall(format, text[end]) == small)
      ++end;
    const TCharFormat shown = ShownFormat(format, text[i]);
    TFont& font = *canvas.Font();
    font.Assign(&fonts.For(shown));
    font.SetQuality(FontSmoothing() ? fqDefault : fqNonAntialiased);
    const TColor color = format.Link              ? colors.Link
                         : format.Color != clNone ? format.Color
                                                  : colors.Text;
    font.SetColor(color);
    // A positive BaselineShift moves the baseline up, so it is subtracted from the line's
    // baseline.
    const int baseline = at.Y + line.Top + line.Ascent - BaselineShift(format);
    const int x = at.X + line.X[i - line.Start];
    // The text's top is the baseline minus this font's own ascent. This way runs of different
    // sizes in one line share a baseline.
    canvas.TextOut(x, baseline - fonts.Metrics(shown).Ascent,
                   DisplayText(shown, text.substr(i, end - i)));
    // A single underline, and every link, is drawn by the font itself, because EntryFor puts
    // fsUnderline into its style. Only the other kinds are painted here, one pixel below the
    // baseline.
    if (format.Style.Contains(fsUnderline) && format.Underline != TUnderlineKind::Single &&
        !format.Link) {
      PaintUnderline(canvas, doc, line, i, end, x, baseline + 1, color);
    }
    i = end;
  }
}

// A PNG or JPEG picture stretched over its box; any other kind, or data our decoders refuse,
// a frame of the box's size.
void PaintPicture(TCanvas& canvas, const TRichPicture& picture, const TRect& box, TColor frame) {
  // Only PNG and JPEG are decoded. An exception from loading or drawing falls through to the frame
  // below.
  try {
    std::unique_ptr<TRasterImage> image;
    if (picture.Kind == TPictureKind::Png) image = std::make_unique<TPngImage>();
    if (picture.Kind == TPictureKind::Jpeg) image = std::make_unique<TJPEGImage>();
    if (image) {
      image->LoadFromBytes(picture.Bytes);
      canvas.StretchDraw(box, *image);
      return;
    }
  } catch (const Exception&) {
  }
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(frame);
  canvas.FrameRect(box);
}

void PaintPictures(TCanvas& canvas, const TRichDocument& doc, const TLayoutLine& line, TPoint at,
                   TColor frame) {
  for (int i = line.Start; i < line.End; ++i) {
    if (doc.Text()[i] != kObjectCharacter || doc.CharFormat(i).Hidden) continue;
    const int index = doc.CharFormat(i).Picture;
    if (index < 0 || index >= static_cast<int>(doc.Pictures().size())) continue;
    const TRichPicture& picture = doc.Pictures()[index];
    const int k = i - line.Start;
    const int bottom = at.Y + line.Top + line.Ascent;
    const TRect box = Rect(at.X + line.X[k], bottom - TwipsToPixels(picture.Height),
                           at.X + line.X[k] + line.Width[k], bottom);
    // A picture whose box has no width or no height is not drawn at all.
    if (box.Right > box.Left && box.Bottom > box.Top) PaintPicture(canvas, picture, box, frame);
  }
}

void PaintBox(TCanvas& canvas, const TLayoutBox& box, TPoint at) {
  const TRect r = Rect(box.Rect.Left + at.X, box.Rect.Top + at.Y, box.Rect.Right + at.X,
                       box.Rect.Bottom + at.Y);
  if (box.Borders & cbLeft) canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
  if (box.Borders & cbTop) canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
  if (box.Borders & cbRight) canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
  if (box.Borders & cbBottom) canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
}

}  // namespace

void PaintLayout(TCanvas& canvas, const TRichDocument& doc, TRichFonts& fonts,
                 const TRichLayout& layout, const TRect& page, const TPaintColors& colors) {
  // The state is saved before the clip and brush change; RestoreState at the end undoes both.
  const int saved = canvas.SaveState();
  canvas.IntersectClipRect(page);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(colors.Page);
  canvas.FillRect(page);
  const TPoint at{page.Left, page.Top};
  for (const TLayoutLine& line : layout.Lines) PaintCells(canvas, doc, line, at);
  // Cell borders are filled in the automatic text colour.
  canvas.Brush()->SetColor(colors.Text);
  for (const TLayoutBox& box : layout.Boxes) PaintBox(canvas, box, at);
  if (colors.Pictures) {
    for (const TLayoutLine& line : layout.Lines) PaintPictures(canvas, doc, line, at, colors.Text);
  }
  // A transparent background keeps the character cells and pictures painted above visible behind
  // the glyphs.
  canvas.SetBackgroundMode(bmTransparent);
  for (const TLayoutLine& line : layout.Lines) PaintGlyphs(canvas, doc, fonts, line, at, colors);
  canvas.RestoreState(saved);
}

}  // namespace vcl::rich
