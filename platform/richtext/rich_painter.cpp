#include "platform/richtext/rich_painter.h"

#include "platform/richtext/font_smoothing.h"

namespace vcl::rich {
namespace {

bool Drawn(const TRichDocument& doc, int pos) {
  const char16_t c = doc.Text()[pos];
  return !doc.CharFormat(pos).Hidden && c != u'\t' && c != kLineBreak && c != kParagraphEnd;
}

void PaintCells(TCanvas& canvas, const TRichDocument& doc, const TLayoutLine& line, TPoint at) {
  for (int i = line.Start; i < line.End; ++i) {
    const int k = i - line.Start;
    const TColor back = doc.CharFormat(i).BackColor;
    if (back == clNone || line.Width[k] == 0) continue;
    canvas.Brush()->SetColor(back);
    canvas.FillRect(Rect(at.X + line.X[k], at.Y + line.Top, at.X + line.X[k] + line.Width[k],
                         at.Y + line.Top + line.Height));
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
    int end = i + 1;
    while (end < line.End && Drawn(doc, end) && doc.CharFormat(end) == format) ++end;
    TFont& font = *canvas.Font();
    font.Assign(&fonts.For(format));
    font.SetQuality(FontSmoothing() ? fqDefault : fqNonAntialiased);
    font.SetColor(format.Link ? colors.Link : format.Color != clNone ? format.Color : colors.Text);
    const int ascent = fonts.Metrics(format).Ascent;
    canvas.TextOut(at.X + line.X[i - line.Start], at.Y + line.Top + line.Ascent - ascent,
                   text.substr(i, end - i));
    i = end;
  }
}

}  // namespace

void PaintLayout(TCanvas& canvas, const TRichDocument& doc, TRichFonts& fonts,
                 const TRichLayout& layout, const TRect& page, const TPaintColors& colors) {
  const int saved = canvas.SaveState();
  canvas.IntersectClipRect(page);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(colors.Page);
  canvas.FillRect(page);
  const TPoint at{page.Left, page.Top};
  for (const TLayoutLine& line : layout.Lines) PaintCells(canvas, doc, line, at);
  canvas.SetBackgroundMode(bmTransparent);
  for (const TLayoutLine& line : layout.Lines) PaintGlyphs(canvas, doc, fonts, line, at, colors);
  canvas.RestoreState(saved);
}

}  // namespace vcl::rich
