/*
 * Works out where each item of one menu level goes, measuring text in the menu font on a 1x1
 * bitmap's canvas. A popup layout first finds the widest caption and shortcut, then stacks the
 * rows. A bar layout places items left to right and wraps them. Both keep one rectangle per item,
 * empty when the item is not shown, so index i always matches parent.Items(i).
 */
#include "platform/ui/menus/menu_layout.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/menus/menu.h"

namespace vcl {
namespace {

// A canvas that measures text in the menu font, bold for default items.
class TMenuMeasure {
 public:
  TMenuMeasure() : bitmap_(1, 1) { bitmap_.Canvas()->Font()->Assign(&MenuFont()); }
  int Width(StringView text, bool bold) {
    TFont* font = bitmap_.Canvas()->Font();
    font->SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    return bitmap_.Canvas()->TextWidth(text);
  }
  int Height() { return bitmap_.Canvas()->TextHeight(u"Mg"); }

 private:
  TBitmap bitmap_;
};

int IndexAt(const std::vector<TRect>& rects, TPoint p) {
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

}  // namespace

// From -1, the first step lands on 0 going forward or on count-1 going backward. The double modulo
// keeps negatives in range: from 0 backward with count 5, (-1 % 5 + 5) % 5 = 4. Each index is
// tried once, with `from` itself last. With count 0 nothing is tried and -1 comes back.
int StepIndex(int from, int count, bool forward, const std::function<bool(int)>& usable) {
  if (from < 0) from = forward ? -1 : count;
  for (int step = 1; step <= count; ++step) {
    const int i = ((from + (forward ? step : -step)) % count + count) % count;
    if (usable(i)) return i;
  }
  return -1;
}

int MenuRowHeight() {
  return TMenuMeasure().Height() + 6;
}

TPopupLayout::TPopupLayout(const TMenuItem& parent, const TCustomImageList* images, int leftMargin)
    : leftMargin_(std::max(0, leftMargin)) {
  TMenuMeasure measure;
  const int textRow = measure.Height() + 6;
  const int imageWidth = images ? images->Width() : 0;
  const int imageRow = images ? images->Height() + 4 : 0;
  gutter_ = std::max(18, imageWidth + 6);
  int textWidth = 0, shortCutWidth = 0;
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem* item = parent.Items(i);
    if (!item->Visible() || item->IsLine()) continue;
    textWidth = std::max(textWidth, measure.Width(StripHotkey(item->Caption()), item->Default()));
    const String shortCut = ShortCutToText(item->ShortCut());
    if (!shortCut.empty()) shortCutWidth = std::max(shortCutWidth, measure.Width(shortCut, false));
  }
  shortCutLeft_ = gutter_ + textWidth + kShortCutGap;
  // With no shortcut at all, half the gap is taken back. A gutter of 18 and text of 60 give
  // 18+60+16-8+16 = 102, while a 40-wide shortcut gives 18+60+16+40+16 = 150.
  const int itemWidth =
      shortCutLeft_ + (shortCutWidth ? shortCutWidth : -kShortCutGap / 2) + kArrowWidth;
  int y = kBorder;
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem* item = parent.Items(i);
    if (!item->Visible()) {
      rects_.push_back({});
      continue;
    }
    const int height = item->IsLine() ? kSeparatorHeight : std::max(textRow, imageRow);
    rects_.push_back(Bounds(kBorder + leftMargin_, y, itemWidth, height));
    y += height;
  }
  size_ = {leftMargin_ + itemWidth + 2 * kBorder, y + kBorder};
}

int TPopupLayout::ItemAt(TPoint p) const {
  return IndexAt(rects_, p);
}

TMenuBarLayout::TMenuBarLayout(const TMenuItem& root, int width) {
  TMenuMeasure measure;
  const int row = measure.Height() + 6;
  int x = 0, y = 0;
  bool any = false;
  for (int i = 0; i < root.Count(); ++i) {
    const TMenuItem* item = root.Items(i);
    if (!item->Visible() || item->IsLine()) {
      rects_.push_back({});
      continue;
    }
    const int itemWidth =
        measure.Width(StripHotkey(item->Caption()), item->Default()) + 2 * kItemPadding;
    // Wrapping only when x > 0 keeps every row's first item in place, even when it is wider than
    // the band.
    if (x > 0 && x + itemWidth > width) x = 0, y += row;
    rects_.push_back(Bounds(x, y, itemWidth, row));
    x += itemWidth;
    any = true;
  }
  // A bar with no shown item takes no height.
  height_ = any ? y + row : 0;
}

int TMenuBarLayout::ItemAt(TPoint p) const {
  return IndexAt(rects_, p);
}

}  // namespace vcl
