/*
 * Measures items in fonts put on a canvas and lays the item list out in lines. MeasureHTMLLines
 * splits the list at each line-start item, sums widths and takes the largest heights and baseline
 * depths. It stores them in the line start and the data's TextSize.
 */
#include "controls/zkt_html_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"

namespace zkt {

int HTMLItemFontHeight(const TZKTHTMLItem& item) {
  if (!item.IsSub() && !item.IsSuper()) return item.FontHeight;
  // E.g. a sub or superscript of −12 becomes −10; a height of 2 becomes 1.
  const int magnitude = std::max(1, std::abs(item.FontHeight) - 2);
  return item.FontHeight < 0 ? -magnitude : magnitude;
}

void SelectHTMLFont(vcl::TCanvas& canvas, const TZKTHTMLItem& item) {
  vcl::TFont& font = *canvas.Font();
  font.SetName(item.FFontRef);
  font.SetHeight(HTMLItemFontHeight(item));
  font.SetStyle(item.FontStyle);
  if (item.FOwner != nullptr) font.SetCharset(item.FOwner->Charset());
}

int HTMLTextWidth(vcl::TCanvas& canvas, const TZKTHTMLItem& item, vcl::StringView text) {
  SelectHTMLFont(canvas, item);
  return vcl::TextWidth(*canvas.Font(), text);
}

void MeasureHTMLLines(TZKTHTMLData& data) {
  const int count = data.ItemCount();
  int64_t widest = 0;
  int64_t total = 0;
  int index = 0;
  while (index < count) {
    // A line runs from index up to the next line start; its first item belongs to it whatever its
    // type.
    int end = index + 1;
    while (end < count && !IsHTMLLineStart(data.Item(end)->FItemType)) ++end;
    // Null when the list does not begin with a break item; that line still counts in TextSize but
    // is stored nowhere.
    auto* start = dynamic_cast<TZKTHTMLBreakItem*>(data.Item(index));
    int64_t running = 0;
    int height = 0;
    int depth = 0;
    for (int i = index; i < end; ++i) {
      TZKTHTMLItem& item = *data.Item(i);
      int base = 0;
      // Only the line's first item uses GetLineHeight, told whether it is alone on its line.
      int h = (i == index && start != nullptr) ? start->GetLineHeight(base, end == index + 1)
                                               : item.GetHeight(base);
      const int w = item.GetWidth();
      item.FWidth = HTMLSize(w);
      item.FHeight = HTMLSize(h);
      // An absolute indent replaces the width gathered so far instead of adding to it.
      if (item.FItemType == hitIndent && (item.FBoolState & kHTMLAbsoluteIndentState) != 0) {
        running = w;
      } else {
        running += w;
      }
      if (item.FItemType == hitChar || item.FItemType == hitVar) {
        // For text 16 high, a subscript lowers the baseline by 4 and grows to 20; a superscript
        // raises it by 8 and grows to 26.
        if (item.IsSub()) {
          base += h / 4;
          h += h / 4;
        } else if (item.IsSuper()) {
          base -= h / 2;
          h += 2 * h / 3;
        }
      }
      height = std::max(height, h);
      depth = std::max(depth, base);
    }
    // Lines wider than the 16-bit fields count with the width they store.
    const uint16_t lineWidth = HTMLSize(running + (start != nullptr ? start->FIndent : 0));
    if (start != nullptr) {
      start->FWidth = lineWidth;
      start->FHeight = HTMLSize(height);
      start->FParams = (start->FParams & 0xFFFF) | (static_cast<uint32_t>(HTMLSize(depth)) << 16);
    }
    widest = std::max<int64_t>(widest, lineWidth);
    // Every line, the last included, adds the line gap.
    total += height + data.LineGap();
    index = end;
  }
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  data.SetTextSize({static_cast<int>(std::clamp<int64_t>(widest, 0, kMax)),
                    static_cast<int>(std::clamp<int64_t>(total, 0, kMax))});
}

}  // namespace zkt
