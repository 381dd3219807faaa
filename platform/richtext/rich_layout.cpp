#include "platform/richtext/rich_layout.h"

#include <algorithm>

namespace vcl::rich {
namespace {

constexpr int kDefaultCellTwips = 1440;  // a cell the row does not define

class LineBuilder {
 public:
  LineBuilder(const TRichDocument& doc, TRichFonts& fonts, int page_width)
      : doc_(doc), text_(doc.Text()), fonts_(fonts), left_edge_(0), right_edge_(page_width) {}

  // The band lines are laid out in: the page, or a table cell.
  void SetBand(int left, int right) {
    left_edge_ = left;
    right_edge_ = right;
  }

  // Natural widths of one paragraph's characters (breaks, tabs and hidden ones 0).
  void MeasureParagraph(int start, int end) {
    widths_.assign(end - start + 1, 0);  // the paragraph end too
    para_start_ = start;
    for (int i = start; i < end;) {
      const TCharFormat& format = doc_.CharFormat(i);
      int run_end = i;
      const bool small = ShownSmall(format, text_[i]);
      while (run_end < end && doc_.CharFormat(run_end) == format && !IsSpecial(text_[run_end]) &&
             ShownSmall(format, text_[run_end]) == small)
        ++run_end;
      if (run_end == i) {
        if (!format.Hidden && text_[i] == kObjectCharacter) widths_[i - start] = PictureSize(i).X;
        ++i;
        continue;
      }
      if (!format.Hidden) {
        const TCharFormat drawn = ShownFormat(format, text_[i]);
        const String shown = DisplayText(drawn, StringView(text_).substr(i, run_end - i));
        const auto extents = CumulativeExtents(fonts_.For(drawn), shown);
        for (int k = 0; k < run_end - i; ++k)
          widths_[i - start + k] = extents[k] - (k > 0 ? extents[k - 1] : 0);
      }
      i = run_end;
    }
  }

  // Lays out one line starting at start inside the paragraph [para_start, para_end).
  TLayoutLine Line(int start, int para_end, const TParaFormat& para, bool first_line) {
    const int left =
        left_edge_ +
        std::max(0, TwipsToPixels(para.LeftIndent + (first_line ? para.FirstIndent : 0)));
    const int right = right_edge_ == kUnlimitedWidth
                          ? kUnlimitedWidth
                          : std::max(left + 1, right_edge_ - TwipsToPixels(para.RightIndent));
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
    Space(line, para, first_line, end > para_end || end >= doc_.Length());
    return line;
  }

  // The size of the picture of an object character in pixels; 0 x 0 for a stray one.
  TPoint PictureSize(int pos) const {
    const int index = doc_.CharFormat(pos).Picture;
    if (index < 0 || index >= static_cast<int>(doc_.Pictures().size())) return {0, 0};
    const TRichPicture& picture = doc_.Pictures()[index];
    return {TwipsToPixels(picture.Width), TwipsToPixels(picture.Height)};
  }

 private:
  static bool IsSpecial(char16_t c) {
    return c == u'\t' || c == kLineBreak || c == kParagraphEnd || c == kObjectCharacter;
  }

  int Advance(int i, int x, const TParaFormat& para) const {
    if (doc_.CharFormat(i).Hidden) return 0;
    if (text_[i] == u'\t') return NextTabStop(x, para) - x;
    return widths_[i - para_start_];
  }

  int NextTabStop(int x, const TParaFormat& para) const {
    for (int tab : para.Tabs) {
      const int stop = left_edge_ + TwipsToPixels(tab);
      if (stop > x) return stop;
    }
    const int step = TwipsToPixels(kDefaultTabTwips);
    return left_edge_ + ((x - left_edge_) / step + 1) * step;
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
      if (c == u'\t' || c == kObjectCharacter) last_break = i + 1;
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
      if (text_[i] == kObjectCharacter) {  // a picture stands on the baseline
        ascent = std::max(ascent, PictureSize(i).Y);
        continue;
      }
      const TTextMetric& m = fonts_.Metrics(ShownFormat(format, text_[i]));
      const int shift = BaselineShift(format);
      ascent = std::max(ascent, m.Ascent + shift);
      descent = std::max(descent, m.Descent - shift);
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

  // Line spacing below the text; space before the paragraph above its first line, space after
  // it below its last.
  static void Space(TLayoutLine& line, const TParaFormat& para, bool first_line, bool last_line) {
    const int natural = line.Height;
    if (para.LineMultiple && para.LineSpacing > 0) {
      line.Height = static_cast<int>(int64_t{natural} * para.LineSpacing / 240);
    } else if (!para.LineMultiple && para.LineSpacing > 0) {
      line.Height = std::max(natural, TwipsToPixels(para.LineSpacing));
    } else if (!para.LineMultiple && para.LineSpacing < 0) {
      line.Height = TwipsToPixels(-para.LineSpacing);
    }
    if (first_line) {
      const int before = TwipsToPixels(para.SpaceBefore);
      line.Ascent += before;
      line.Height += before;
    }
    if (last_line) line.Height += TwipsToPixels(para.SpaceAfter);
  }

  const TRichDocument& doc_;
  const String& text_;
  TRichFonts& fonts_;
  int left_edge_;
  int right_edge_;
  std::vector<int> widths_;
  int para_start_ = 0;
};

// Lines of one paragraph from pos (a line start in it), tops from top; stops before a line
// that would end below max_bottom unless out is still empty. Answers where it stopped: the
// first character not laid out, or -1.
int LayParagraph(const TRichDocument& doc, LineBuilder& builder, int paragraph, int pos, int& top,
                 int max_bottom, std::vector<TLayoutLine>& out) {
  const int para_start = doc.ParagraphStart(paragraph);
  const int para_end = doc.ParagraphEnd(paragraph);
  builder.MeasureParagraph(para_start, para_end);
  const TParaFormat& para = doc.ParaFormat(paragraph);
  do {
    TLayoutLine line = builder.Line(pos, para_end, para, pos == para_start);
    if (!out.empty() && top + line.Height > max_bottom) return pos;
    line.Top = top;
    top += line.Height;
    pos = std::max(line.End, pos + 1);
    out.push_back(std::move(line));
  } while (pos <= para_end && pos < doc.Length() && doc.ParagraphOf(pos) == paragraph);
  return -1;
}

bool InRow(const TRichDocument& doc, int paragraph, int row) {
  return paragraph < doc.ParagraphCount() && doc.ParaFormat(paragraph).Row == row;
}

// The last paragraph of the table row that starts at first.
int RowEnd(const TRichDocument& doc, int first) {
  const int row = doc.ParaFormat(first).Row;
  int last = first;
  while (!doc.ParaFormat(last).RowEnd && InRow(doc, last + 1, row) &&
         doc.ParagraphStart(last + 1) < doc.Length())
    ++last;
  return last;
}

// Lays out the row of paragraphs [first, last] with its top at 0: each cell's paragraphs in
// the cell's band, the frames of the cells as high as the row.
int LayRow(const TRichDocument& doc, LineBuilder& builder, int first, int last,
           std::vector<TLayoutLine>& lines, std::vector<TLayoutBox>& boxes) {
  const int index = doc.ParaFormat(first).Row;
  static const TTableRow kNoRow;
  const TTableRow& row =
      index >= 0 && index < static_cast<int>(doc.Rows().size()) ? doc.Rows()[index] : kNoRow;
  int cells = static_cast<int>(row.Cells.size());
  for (int p = first; p <= last; ++p) cells = std::max(cells, doc.ParaFormat(p).Cell + 1);
  // Cell edges in twips from the row's left edge.
  std::vector<int> edges(cells + 1, 0);
  for (int c = 0; c < cells; ++c) {
    const int defined =
        c < static_cast<int>(row.Cells.size()) ? row.Cells[c].Right : edges[c] + kDefaultCellTwips;
    edges[c + 1] = std::max(defined, edges[c]);
  }
  const int gap = TwipsToPixels(row.Gap);
  std::vector<int> heights(cells, 0);
  for (int p = first; p <= last; ++p) {
    const int cell = doc.ParaFormat(p).Cell;
    const int left = TwipsToPixels(row.Left + edges[cell]);
    const int right = TwipsToPixels(row.Left + edges[cell + 1]);
    builder.SetBand(left + gap, std::max(left + gap + 1, right - gap));
    std::vector<TLayoutLine> cell_lines;
    LayParagraph(doc, builder, p, doc.ParagraphStart(p), heights[cell], INT_MAX, cell_lines);
    for (auto& line : cell_lines) lines.push_back(std::move(line));
  }
  const int height = std::max(1, *std::max_element(heights.begin(), heights.end()));
  for (int c = 0; c < static_cast<int>(row.Cells.size()); ++c) {
    if (row.Cells[c].Borders == 0) continue;
    boxes.push_back({Rect(TwipsToPixels(row.Left + edges[c]), 0,
                          TwipsToPixels(row.Left + edges[c + 1]), height),
                     row.Cells[c].Borders});
  }
  return height;
}

}  // namespace

TRichLayout LayoutDocument(const TRichDocument& doc, TRichFonts& fonts, int firstChar,
                           int pageWidth, int maxHeight) {
  TRichLayout layout;
  LineBuilder builder(doc, fonts, pageWidth);
  int pos = std::clamp(firstChar, 0, doc.Length());
  for (int paragraph = doc.ParagraphOf(pos); paragraph < doc.ParagraphCount(); ++paragraph) {
    const int para_start = doc.ParagraphStart(paragraph);
    // The empty paragraph after a document's last paragraph end (or of an empty document)
    // takes no room.
    if (para_start == doc.Length()) break;
    if (doc.ParaFormat(paragraph).Row >= 0) {
      const int last = RowEnd(doc, paragraph);
      std::vector<TLayoutLine> lines;
      std::vector<TLayoutBox> boxes;
      const int height = LayRow(doc, builder, paragraph, last, lines, boxes);
      builder.SetBand(0, pageWidth);
      if (!layout.Lines.empty() && layout.Height + height > maxHeight) {
        layout.NextChar = para_start;
        return layout;
      }
      for (auto& line : lines) {
        line.Top += layout.Height;
        layout.Lines.push_back(std::move(line));
      }
      for (auto& box : boxes) {
        box.Rect.Top += layout.Height;
        box.Rect.Bottom += layout.Height;
        layout.Boxes.push_back(box);
      }
      layout.Height += height;
      paragraph = last;
      pos = std::min(doc.ParagraphEnd(last) + 1, doc.Length());
      continue;
    }
    const int stopped = LayParagraph(doc, builder, paragraph, std::max(pos, para_start),
                                     layout.Height, maxHeight, layout.Lines);
    if (stopped >= 0) {
      layout.NextChar = stopped;
      return layout;
    }
    pos = std::min(doc.ParagraphEnd(paragraph) + 1, doc.Length());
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
