#include "platform/richtext/rich_layout.h"

#include <algorithm>

namespace vcl::rich {
namespace {

class LineBuilder {
 public:
  LineBuilder(const TRichDocument& doc, TRichFonts& fonts, int page_width)
      : doc_(doc), text_(doc.Text()), fonts_(fonts), page_width_(page_width) {}

  // Natural widths of one paragraph's characters (breaks, tabs and hidden ones 0).
  void MeasureParagraph(int start, int end) {
    widths_.assign(end - start + 1, 0);  // the paragraph end too
    para_start_ = start;
    for (int i = start; i < end;) {
      const TCharFormat& format = doc_.CharFormat(i);
      int run_end = i;
      while (run_end < end && doc_.CharFormat(run_end) == format && !IsSpecial(text_[run_end]))
        ++run_end;
      if (run_end == i) {
        ++i;
        continue;
      }
      if (!format.Hidden) {
        const auto extents =
            CumulativeExtents(fonts_.For(format), StringView(text_).substr(i, run_end - i));
        for (int k = 0; k < run_end - i; ++k)
          widths_[i - start + k] = extents[k] - (k > 0 ? extents[k - 1] : 0);
      }
      i = run_end;
    }
  }

  // Lays out one line starting at start inside the paragraph [para_start, para_end).
  TLayoutLine Line(int start, int para_end, const TParaFormat& para, bool first_line) {
    const int left =
        std::max(0, TwipsToPixels(para.LeftIndent + (first_line ? para.FirstIndent : 0)));
    const int right = page_width_ == kUnlimitedWidth
                          ? kUnlimitedWidth
                          : std::max(left + 1, page_width_ - TwipsToPixels(para.RightIndent));
    const int end = LineEnd(start, para_end, para, left, right);

    TLayoutLine line;
    line.Start = start;
    line.End = end;
    int x = left;
    for (int i = start; i < end; ++i) {
      const int w = Advance(i, x, para);
      line.X.push_back(x);
      line.Width.push_back(w);
      x += w;
    }
    Align(line, para, right);
    Measure(line);
    return line;
  }

 private:
  static bool IsSpecial(char16_t c) { return c == u'\t' || c == kLineBreak || c == kParagraphEnd; }

  int Advance(int i, int x, const TParaFormat& para) const {
    if (doc_.CharFormat(i).Hidden) return 0;
    if (text_[i] == u'\t') return NextTabStop(x, para) - x;
    return widths_[i - para_start_];
  }

  static int NextTabStop(int x, const TParaFormat& para) {
    for (int tab : para.Tabs) {
      const int stop = TwipsToPixels(tab);
      if (stop > x) return stop;
    }
    const int step = TwipsToPixels(kDefaultTabTwips);
    return (x / step + 1) * step;
  }

  // One past the line's last character: a forced break ends the line after itself; otherwise
  // the line is broken after its last blank, or inside an over-long word.
  int LineEnd(int start, int para_end, const TParaFormat& para, int left, int right) const {
    int x = left;
    int last_break = -1;
    bool placed = false;
    for (int i = start; i < para_end; ++i) {
      const char16_t c = text_[i];
      if (c == kLineBreak) return i + 1;
      const int w = Advance(i, x, para);
      if (w == 0 && c != u' ') {
        continue;
      }
      if (c == u' ') {
        x += w;
        last_break = i + 1;
        continue;
      }
      if (placed && x + w > right) return last_break > start ? last_break : i;
      x += w;
      placed = true;
      if (c == u'\t') last_break = i + 1;
    }
    return para_end < doc_.Length() ? para_end + 1 : para_end;
  }

  void Align(TLayoutLine& line, const TParaFormat& para, int right) const {
    if (para.Alignment == TParaAlignment::Left || right == kUnlimitedWidth) return;
    int content_right = -1;
    for (size_t k = 0; k < line.X.size(); ++k) {
      const char16_t c = text_[line.Start + k];
      if (line.Width[k] > 0 && c != u' ') content_right = line.X[k] + line.Width[k];
    }
    if (content_right < 0) return;
    int shift = right - content_right;
    if (para.Alignment == TParaAlignment::Center) shift /= 2;
    if (shift <= 0) return;
    for (int& x : line.X) x += shift;
  }

  void Measure(TLayoutLine& line) {
    int ascent = -1, descent = 0;
    for (int i = line.Start; i < line.End; ++i) {
      const TCharFormat& format = doc_.CharFormat(i);
      if (format.Hidden || text_[i] == kParagraphEnd || text_[i] == kLineBreak) continue;
      const TTextMetric& m = fonts_.Metrics(format);
      ascent = std::max(ascent, m.Ascent);
      descent = std::max(descent, m.Descent);
    }
    if (ascent < 0) {  // nothing visible: the height of the line's break, or of its first character
      const int at = line.End > line.Start ? line.End - 1 : line.Start;
      const TTextMetric& m = fonts_.Metrics(doc_.CharFormat(at));
      ascent = m.Ascent;
      descent = m.Descent;
    }
    line.Ascent = ascent;
    line.Height = ascent + descent;
  }

  const TRichDocument& doc_;
  const String& text_;
  TRichFonts& fonts_;
  int page_width_;
  std::vector<int> widths_;
  int para_start_ = 0;
};

}  // namespace

TRichLayout LayoutDocument(const TRichDocument& doc, TRichFonts& fonts, int firstChar,
                           int pageWidth, int maxHeight) {
  TRichLayout layout;
  LineBuilder builder(doc, fonts, pageWidth);
  int pos = std::clamp(firstChar, 0, doc.Length());
  for (int paragraph = doc.ParagraphOf(pos); paragraph < doc.ParagraphCount(); ++paragraph) {
    const int para_start = doc.ParagraphStart(paragraph);
    const int para_end = doc.ParagraphEnd(paragraph);
    // The empty paragraph after a document's last paragraph end (or of an empty document)
    // takes no room.
    if (para_start == doc.Length()) break;
    builder.MeasureParagraph(para_start, para_end);
    const TParaFormat& para = doc.ParaFormat(paragraph);
    do {
      TLayoutLine line = builder.Line(pos, para_end, para, pos == para_start);
      if (!layout.Lines.empty() && layout.Height + line.Height > maxHeight) {
        layout.NextChar = pos;
        return layout;
      }
      line.Top = layout.Height;
      layout.Height += line.Height;
      pos = std::max(line.End, pos + 1);
      layout.Lines.push_back(std::move(line));
    } while (pos <= para_end && pos < doc.Length() && doc.ParagraphOf(pos) == paragraph);
    pos = std::max(pos, std::min(para_end + 1, doc.Length()));
  }
  return layout;
}

bool CharacterPoint(const TRichLayout& layout, int pos, TPoint& point) {
  for (const TLayoutLine& line : layout.Lines) {
    if (pos >= line.Start && pos < line.End) {
      point = {line.X[pos - line.Start], line.Top};
      return true;
    }
  }
  return false;
}

}  // namespace vcl::rich
