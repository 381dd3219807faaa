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
  explicit Format(unsigned format) : bits(format) {
    if (Has(DT_TABSTOP)) {
      tabChars = static_cast<int>((format & kTabStopBits) >> 8);
      if (tabChars == 0) tabChars = kDefaultTabChars;
      bits &= ~kTabStopBits;
    }
  }
  bool Has(unsigned flag) const { return (bits & flag) != 0; }
  bool AnyEllipsis() const { return Has(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS); }

  unsigned bits;
  int tabChars = kDefaultTabChars;
};

std::vector<int> AdvancesOf(const TFont& font, StringView text) {
  std::vector<int> advances = CumulativeExtents(font, text);
  for (size_t i = advances.size(); i-- > 1;) advances[i] -= advances[i - 1];
  return advances;
}

// A line as it is shown: its characters, their advances and the underlined one.
struct ShownLine {
  String Text;
  std::vector<int> Advances;
  int Underlined = -1;

  void Append(const SpanMeasure& source, size_t start, size_t end, int sourceUnderlined) {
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
    shown.Advances.push_back(line.Advances[visual.Source[k]]);
    if (static_cast<int>(visual.Source[k]) == line.Underlined)
      shown.Underlined = static_cast<int>(k);
  }
  return shown;
}

// Cuts the shown line into runs at its tabs (when they expand) and places them from x.
void PlaceRuns(const ShownLine& line, int tabWidth, int x, int y, bool prefixOnly,
               std::vector<DrawTextRun>& runs) {
  const SpanMeasure measure(line.Text, line.Advances, tabWidth);
  int pen = 0;
  size_t segment = 0;
  DrawTextRun run{x, y, {}};
  auto flush = [&](size_t end) {
    run.Text = prefixOnly ? String() : line.Text.substr(segment, end - segment);
    if (!run.Text.empty() || run.UnderlineRight > run.UnderlineLeft) runs.push_back(run);
    run = DrawTextRun{x + pen, y, {}};
  };
  for (size_t i = 0; i < line.Text.size(); ++i) {
    const int advance = measure.Advance(i, pen);
    if (tabWidth > 0 && line.Text[i] == u'\t') {
      flush(i);
      pen += advance;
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
  for (size_t k = ellipses.size(); k-- > 0;) {
    if (!ellipses[k]) continue;
    const bool toEnd = textContinuesBelow && k + 1 == ellipses.size();
    const size_t from = source.Source[ellipses[k]->HeadEnd];
    const size_t to = toEnd ? original.size() : source.Source[ellipses[k]->TailStart];
    modified.replace(from, to - from, kDots);
  }
  return modified;
}

}  // namespace

DrawTextLayout LayoutDrawText(const TFont& font, StringView text, const TRect& rect,
                              unsigned format) {
  const Format f(format);
  const bool calcRect = f.Has(DT_CALCRECT);
  const bool singleLine = f.Has(DT_SINGLELINE);
  text::PrefixedText source =
      f.Has(DT_NOPREFIX) ? text::KeepPrefixes(text) : text::StripPrefixes(text);
  if (f.Has(DT_HIDEPREFIX)) source.Underlined = -1;

  const TTextMetric& metrics = GetTextMetrics(font);
  const int lineHeight =
      std::max(1, metrics.Height + (f.Has(DT_EXTERNALLEADING) ? metrics.ExternalLeading : 0));
  const int tabWidth = f.Has(DT_EXPANDTABS) ? f.tabChars * metrics.AveCharWidth : 0;
  const SpanMeasure measure(source.Text, AdvancesOf(font, source.Text), tabWidth);
  const int maxWidth = rect.Width();
  const std::vector<LineSpan> lines = text::BreakLines(
      measure,
      {singleLine, f.Has(DT_WORDBREAK), f.Has(DT_EDITCONTROL) && f.Has(DT_WORDBREAK), maxWidth});

  // An edit control shows no partly visible line at the bottom, but always its first line.
  size_t shownCount = lines.size();
  if (f.Has(DT_EDITCONTROL) && !singleLine && !calcRect) {
    shownCount = std::min(shownCount, static_cast<size_t>(std::max(1, rect.Height() / lineHeight)));
  }
  const bool textContinuesBelow = shownCount < lines.size();

  const SpanMeasure dots(kDots, AdvancesOf(font, kDots), 0);
  const int dotsWidth = dots.Width(0, dots.Text().size());

  DrawTextLayout layout{{}, {}, 0};
  std::vector<std::optional<Ellipsis>> ellipses;
  int widest = 0;
  int lastBottom = rect.Top;
  for (size_t k = 0; k < lines.size(); ++k) {
    const LineSpan& line = lines[k];
    const bool lastShown = k + 1 == shownCount;
    std::optional<Ellipsis> ellipsis;
    if (!calcRect && f.AnyEllipsis() && k < shownCount) {
      const bool continues = lastShown && textContinuesBelow;
      const bool applies = f.Has(DT_WORD_ELLIPSIS) || line.EndsParagraph || continues;
      const bool tooWide = measure.Width(line.Start, line.End) > maxWidth;
      if (applies && (tooWide || (continues && f.Has(DT_END_ELLIPSIS)))) {
        ellipsis = f.Has(DT_PATH_ELLIPSIS) && !continues
                       ? text::PathEllipsis(measure, line, dotsWidth, maxWidth)
                       : text::EndEllipsis(measure, line, dotsWidth, maxWidth);
      }
    }

    ShownLine shown;
    if (ellipsis) {
      shown.Append(measure, line.Start, ellipsis->HeadEnd, source.Underlined);
      shown.Append(dots, 0, dots.Text().size(), -1);
      const int tailOffset = static_cast<int>(shown.Text.size());
      ShownLine tail;
      tail.Append(measure, ellipsis->TailStart, line.End, source.Underlined);
      if (tail.Underlined >= 0) shown.Underlined = tailOffset + tail.Underlined;
      shown.Text += tail.Text;
      shown.Advances.insert(shown.Advances.end(), tail.Advances.begin(), tail.Advances.end());
    } else {
      shown.Append(measure, line.Start, line.End, source.Underlined);
    }
    if (f.Has(DT_RTLREADING)) shown = ReadRightToLeft(shown);

    const int width = SpanMeasure(shown.Text, shown.Advances, tabWidth).Width(0, shown.Text.size());
    widest = std::max(widest, width);
    if (k < shownCount) {
      ellipses.push_back(ellipsis);
      int x = rect.Left;
      if (f.Has(DT_CENTER)) {
        x += (maxWidth - width) / 2;
      } else if (f.Has(DT_RIGHT)) {
        x = rect.Right - width;
      }
      int y = rect.Top + static_cast<int>(k) * lineHeight;
      if (singleLine && f.Has(DT_VCENTER)) {
        y = rect.Top + (rect.Height() - lineHeight) / 2;
      } else if (singleLine && f.Has(DT_BOTTOM)) {
        y = rect.Bottom - lineHeight;
      }
      lastBottom = y + lineHeight;
      PlaceRuns(shown, tabWidth, x, y, f.Has(DT_PREFIXONLY), layout.Runs);
    }
  }

  const int textHeight = static_cast<int>(lines.size()) * lineHeight;
  layout.Height = textHeight;
  if (singleLine && !calcRect && !lines.empty() && f.Has(DT_VCENTER | DT_BOTTOM)) {
    layout.Height = lastBottom - rect.Top;
  }
  layout.Bounds = {rect.Left, rect.Top, rect.Left + widest, rect.Top + textHeight};
  const bool shortened =
      std::any_of(ellipses.begin(), ellipses.end(), [](const auto& e) { return e.has_value(); });
  if (shortened && f.Has(DT_MODIFYSTRING) && f.Has(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) {
    layout.ModifiedText = ModifiedText(text, source, ellipses, textContinuesBelow);
  }
  return layout;
}

}  // namespace vcl
