/*
 * Turns a text, a rectangle and DrawText format bits into placed runs without drawing anything.
 * Layouter strips or keeps the prefixes, measures the whole text once and breaks it into lines.
 * For each line it picks an ellipsis, builds the line as shown (head, dots, tail, reordered right
 * to left on request), positions it and cuts it into runs at tabs. Height, Bounds and the modified
 * string come out of the same pass. Indices into the measured text map back to the caller's text
 * through PrefixedText's Source table.
 */
#include "platform/graphics/text/draw_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/graphics/text/ellipsis.h"
#include "platform/graphics/text/line_breaking.h"
#include "platform/graphics/text/prefix_text.h"
#include "platform/graphics/text/rtl_order.h"
#include "platform/graphics/text/text_engine.h"

namespace vcl {

namespace {

using text::Ellipsis;
using text::LineSpan;
using text::SpanMeasure;

constexpr char16_t kDots[] = u"...";
constexpr int kDefaultTabChars = 8;
constexpr unsigned kTabStopBits = 0xFF00;

// The format with its tab-stop byte taken out.
struct Format {
  explicit Format(unsigned format) : Bits(format) {
    if (Has(DT_TABSTOP)) {
      // The tab-stop byte is bits 8..15, so DT_TABSTOP | 0x0400 gives 4 characters and a zero byte
      // gives 8. Clearing those bits keeps the byte from being read as DT_NOCLIP, DT_CALCRECT or
      // other flags in that range.
      TabChars = static_cast<int>((format & kTabStopBits) >> 8);
      if (TabChars == 0) TabChars = kDefaultTabChars;
      Bits &= ~kTabStopBits;
    }
  }
  bool Has(unsigned flag) const { return (Bits & flag) != 0; }
  bool AnyEllipsis() const { return Has(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS); }

  unsigned Bits;
  int TabChars = kDefaultTabChars;
};

std::vector<int> AdvancesOf(const TFont& font, StringView text) {
  std::vector<int> advances = CumulativeExtents(font, text);
  // CumulativeExtents gives running totals. Subtracting from the back keeps each previous total
  // unchanged until it is used, so {5, 11, 14} becomes {5, 6, 3}.
  for (size_t i = advances.size(); i-- > 1;) advances[i] -= advances[i - 1];
  return advances;
}

// A line as it is shown: its characters, their advances and the underlined one.
struct ShownLine {
  String Text;
  std::vector<int> Advances;
  int Underlined = -1;

  void Append(const SpanMeasure& source, size_t start, size_t end, int sourceUnderlined) {
    // The source index is translated into this line's Text only when it falls inside [start, end);
    // otherwise the earlier value stays.
    if (sourceUnderlined >= static_cast<int>(start) && sourceUnderlined < static_cast<int>(end)) {
      Underlined = static_cast<int>(Text.size()) + sourceUnderlined - static_cast<int>(start);
    }
    Text.append(source.Text().substr(start, end - start));
    Advances.insert(Advances.end(), source.Advances().begin() + static_cast<std::ptrdiff_t>(start),
                    source.Advances().begin() + static_cast<std::ptrdiff_t>(end));
  }
};

ShownLine ReadRightToLeft(const ShownLine& line) {
  const text::VisualLine visual = text::RightToLeftVisualOrder(line.Text);
  ShownLine shown{visual.Text, {}, -1};
  for (size_t k = 0; k < visual.Source.size(); ++k) {
    // visual.Source[k] is the source index of the k-th shown character, so advances and the
    // underline move with their characters.
    shown.Advances.push_back(line.Advances[visual.Source[k]]);
    if (static_cast<int>(visual.Source[k]) == line.Underlined)
      shown.Underlined = static_cast<int>(k);
  }
  return shown;
}

// Cuts the shown line into runs at its tabs (when they expand) and places them from x.
void PlaceRuns(const ShownLine& line, int tabWidth, int x, int y, bool prefixOnly,
               std::vector<DrawTextRun>& runs) {
  // pen counts from the line's start and is passed to Advance, so a tab can reach the next stop
  // measured from the line's start.
  const SpanMeasure measure(line.Text, line.Advances, tabWidth);
  int pen = 0;
  size_t segment = 0;
  DrawTextRun run{x, y, {}};
  // A run is kept if it has text or an underline, so adjacent tabs add no empty runs and
  // DT_PREFIXONLY still yields the underline run. The next run starts at the current pen.
  auto flush = [&](size_t end) {
    run.Text = prefixOnly ? String() : line.Text.substr(segment, end - segment);
    if (!run.Text.empty() || run.UnderlineRight > run.UnderlineLeft) runs.push_back(run);
    run = DrawTextRun{x + pen, y, {}};
  };
  for (size_t i = 0; i < line.Text.size(); ++i) {
    const int advance = measure.Advance(i, pen);
    // Without DT_EXPANDTABS the tab stays in the text as an ordinary character.
    if (tabWidth > 0 && line.Text[i] == u'\t') {
      flush(i);
      pen += advance;
      // flush placed the new run before the tab's advance was added, so X is moved past the tab
      // here.
      run.X = x + pen;
      segment = i + 1;
      continue;
    }
    if (static_cast<int>(i) == line.Underlined) {
      run.UnderlineLeft = x + pen;
      run.UnderlineRight = x + pen + advance;
    }
    pen += advance;
  }
  flush(line.Text.size());
}

// The text as shortened: each shortened line's removed characters become the dots; when the
// text continues below the last shown line, everything after that line's head goes.
String ModifiedText(StringView original, const text::PrefixedText& source,
                    const std::vector<std::optional<Ellipsis>>& ellipses, bool textContinuesBelow) {
  String modified(original);
  // Replacing from the last line backwards keeps the original-text offsets of earlier lines valid.
  // Each Source lookup maps a stripped index to the caller's text.
  for (size_t k = ellipses.size(); k-- > 0;) {
    if (!ellipses[k]) continue;
    // ellipses holds one entry per shown line, so k + 1 == size is the last shown line.
    const bool toEnd = textContinuesBelow && k + 1 == ellipses.size();
    const size_t from = source.Source[ellipses[k]->HeadEnd];
    const size_t to = toEnd ? original.size() : source.Source[ellipses[k]->TailStart];
    modified.replace(from, to - from, kDots);
  }
  return modified;
}

// Lays out one text in one rectangle; each step reads the shared measurements.
class Layouter {
 public:
  // The initialisers depend on each other in declaration order: measure_ needs source_ and
  // tabWidth_, and tabWidth_ needs metrics_. The fields must keep that order.
  Layouter(const TFont& font, StringView text, const TRect& rect, unsigned format)
      : format_(format),
        rect_(rect),
        source_(format_.Has(DT_NOPREFIX) ? text::KeepPrefixes(text) : text::StripPrefixes(text)),
        metrics_(GetTextMetrics(font)),
        lineHeight_(std::max(
            1, metrics_.Height + (format_.Has(DT_EXTERNALLEADING) ? metrics_.ExternalLeading : 0))),
        tabWidth_(format_.Has(DT_EXPANDTABS) ? format_.TabChars * metrics_.AveCharWidth : 0),
        measure_(source_.Text, AdvancesOf(font, source_.Text), tabWidth_),
        dots_(format_.AnyEllipsis()
                  ? std::optional<SpanMeasure>(std::in_place, kDots, AdvancesOf(font, kDots), 0)
                  : std::nullopt) {
    // DT_HIDEPREFIX still strips the '&' but drops the underline index. Measurement does not read
    // it, so clearing it after measure_ is built is enough.
    if (format_.Has(DT_HIDEPREFIX)) source_.Underlined = -1;
  }

  DrawTextLayout Run(StringView original) {
    const bool singleLine = format_.Has(DT_SINGLELINE);
    const bool wordBreak = format_.Has(DT_WORDBREAK);
    const std::vector<LineSpan> lines = text::BreakLines(
        measure_, {singleLine, wordBreak, wordBreak && format_.Has(DT_EDITCONTROL), rect_.Width()});
    const size_t shownCount = ShownLineCount(lines.size());
    const bool textContinuesBelow = shownCount < lines.size();

    DrawTextLayout layout{{}, {}, 0};
    std::vector<std::optional<Ellipsis>> ellipses;
    int widest = 0;
    int lastBottom = rect_.Top;
    // Lines that are left out still go through Show, so widest, and with it Bounds, covers every
    // line.
    for (size_t k = 0; k < lines.size(); ++k) {
      const bool shown = k < shownCount;
      const bool continues = textContinuesBelow && k + 1 == shownCount;
      const std::optional<Ellipsis> ellipsis =
          shown ? ChooseEllipsis(lines[k], continues) : std::nullopt;
      const ShownLine line = Show(lines[k], ellipsis);
      const int width = SpanMeasure(line.Text, line.Advances, tabWidth_).Width(0, line.Text.size());
      widest = std::max(widest, width);
      if (!shown) continue;
      ellipses.push_back(ellipsis);
      const TPoint at = LinePosition(k, width);
      lastBottom = at.Y + lineHeight_;
      PlaceRuns(line, tabWidth_, at.X, at.Y, format_.Has(DT_PREFIXONLY), layout.Runs);
    }

    const int textHeight = static_cast<int>(lines.size()) * lineHeight_;
    layout.Height = textHeight;
    // Example: rect top 0, bottom 30, line height 12 with DT_VCENTER gives y 9, lastBottom 21 and
    // Height 21.
    if (singleLine && !format_.Has(DT_CALCRECT) && !lines.empty() &&
        format_.Has(DT_VCENTER | DT_BOTTOM)) {
      layout.Height = lastBottom - rect_.Top;
    }
    layout.Bounds = {rect_.Left, rect_.Top, rect_.Left + widest, rect_.Top + textHeight};
    const bool shortened =
        std::any_of(ellipses.begin(), ellipses.end(), [](const auto& e) { return e.has_value(); });
    // A word ellipsis alone never fills ModifiedText; DT_END_ELLIPSIS or DT_PATH_ELLIPSIS must be
    // set.
    if (shortened && format_.Has(DT_MODIFYSTRING) &&
        format_.Has(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) {
      layout.ModifiedText = ModifiedText(original, source_, ellipses, textContinuesBelow);
    }
    return layout;
  }

 private:
  // An edit control shows no partly visible line at the bottom, but always its first line.
  size_t ShownLineCount(size_t lineCount) const {
    if (!format_.Has(DT_EDITCONTROL) || format_.Has(DT_SINGLELINE) || format_.Has(DT_CALCRECT)) {
      return lineCount;
    }
    // A rect 30 high with 12-pixel lines shows 2 lines; one 5 high still shows 1.
    return std::min(lineCount, static_cast<size_t>(std::max(1, rect_.Height() / lineHeight_)));
  }

  std::optional<Ellipsis> ChooseEllipsis(const LineSpan& line, bool textContinuesBelow) const {
    if (format_.Has(DT_CALCRECT) || !format_.AnyEllipsis()) return std::nullopt;
    const int maxWidth = rect_.Width();
    // A word ellipsis can shorten any line. The others shorten only a paragraph's last line or the
    // last shown line above left-out lines. With DT_END_ELLIPSIS that last shown line gets dots
    // even when it fits.
    const bool applies = format_.Has(DT_WORD_ELLIPSIS) || line.EndsParagraph || textContinuesBelow;
    const bool tooWide = measure_.Width(line.Start, line.End) > maxWidth;
    const bool marksMore = textContinuesBelow && format_.Has(DT_END_ELLIPSIS);
    if (!applies || !(tooWide || marksMore)) return std::nullopt;
    // dots_ is set whenever AnyEllipsis holds, which the early return guarantees here.
    const int dotsWidth = dots_->Width(0, dots_->Text().size());
    // The line marking left-out text always ends in dots, never gets a path ellipsis.
    return format_.Has(DT_PATH_ELLIPSIS) && !textContinuesBelow
               ? text::PathEllipsis(measure_, line, dotsWidth, maxWidth)
               : text::EndEllipsis(measure_, line, dotsWidth, maxWidth);
  }

  ShownLine Show(const LineSpan& line, const std::optional<Ellipsis>& ellipsis) const {
    ShownLine shown;
    if (!ellipsis) {
      shown.Append(measure_, line.Start, line.End, source_.Underlined);
    } else {
      shown.Append(measure_, line.Start, ellipsis->HeadEnd, source_.Underlined);
      // The dots carry no underline; the head and tail keep the source underline only when it
      // falls inside them.
      shown.Append(*dots_, 0, dots_->Text().size(), -1);
      shown.Append(measure_, ellipsis->TailStart, line.End, source_.Underlined);
    }
    // Reordering happens after the dots are inserted, so the dots move with the rest of the line.
    return format_.Has(DT_RTLREADING) ? ReadRightToLeft(shown) : shown;
  }

  TPoint LinePosition(size_t index, int width) const {
    int x = rect_.Left;
    if (format_.Has(DT_CENTER)) {
      // Integer division rounds toward zero: in a rect 10 wide, a 15-wide line starts at Left - 2.
      x += (rect_.Width() - width) / 2;
    } else if (format_.Has(DT_RIGHT)) {
      x = rect_.Right - width;
    }
    int y = rect_.Top + static_cast<int>(index) * lineHeight_;
    // Vertical placement applies to single-line text only; otherwise lines stack from the top.
    if (format_.Has(DT_SINGLELINE) && format_.Has(DT_VCENTER)) {
      y = rect_.Top + (rect_.Height() - lineHeight_) / 2;
    } else if (format_.Has(DT_SINGLELINE) && format_.Has(DT_BOTTOM)) {
      y = rect_.Bottom - lineHeight_;
    }
    return {x, y};
  }

  const Format format_;
  const TRect rect_;
  text::PrefixedText source_;
  const TTextMetric& metrics_;
  const int lineHeight_;
  const int tabWidth_;
  const SpanMeasure measure_;
  // Measured only for the formats that may shorten a line.
  const std::optional<SpanMeasure> dots_;
};

}  // namespace

DrawTextLayout LayoutDrawText(const TFont& font, StringView text, const TRect& rect,
                              unsigned format) {
  // The text is passed twice because Layouter keeps only the stripped form, while ModifiedText
  // edits the caller's original.
  return Layouter(font, text, rect, format).Run(text);
}

}  // namespace vcl
