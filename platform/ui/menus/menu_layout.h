#pragma once
// Where the items of a menu level go: a column in a pop-up menu window, or rows of a menu
// bar that wrap when the width runs out. Both measure with MenuFont.

#include <functional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/menus/menu_item.h"

namespace vcl {

class TPopupLayout {
 public:
  static constexpr int kBorder = 3;
  static constexpr int kSeparatorHeight = 8;
  static constexpr int kArrowWidth = 16;
  static constexpr int kShortCutGap = 16;

  // leftMargin: room kept free left of the items, inside the border (a banner's).
  TPopupLayout(const TMenuItem& parent, const TCustomImageList* images, int leftMargin = 0);

  // The whole window, border included.
  TSize Size() const { return size_; }
  // In window coordinates; empty for an item that is not shown.
  TRect ItemRect(int index) const { return rects_[static_cast<size_t>(index)]; }
  int Count() const { return static_cast<int>(rects_.size()); }
  // The shown item under a window point, or -1.
  int ItemAt(TPoint p) const;
  // Width of the column of marks and images at the left of each item.
  int GutterWidth() const { return gutter_; }
  // Left edge of the shortcut texts, from the item's left edge.
  int ShortCutLeft() const { return shortCutLeft_; }
  int LeftMargin() const { return leftMargin_; }

 private:
  std::vector<TRect> rects_;
  TSize size_;
  int gutter_ = 0;
  int shortCutLeft_ = 0;
  int leftMargin_ = 0;
};

class TMenuBarLayout {
 public:
  static constexpr int kItemPadding = 7;

  // width: the band's width; items wrap into further rows when they do not fit.
  TMenuBarLayout(const TMenuItem& root, int width);

  int Height() const { return height_; }
  // In band coordinates; empty for an item that is not shown.
  TRect ItemRect(int index) const { return rects_[static_cast<size_t>(index)]; }
  int Count() const { return static_cast<int>(rects_.size()); }
  int ItemAt(TPoint p) const;

 private:
  std::vector<TRect> rects_;
  int height_ = 0;
};

// The height of one text row of the menu font.
int MenuRowHeight();

// The index after (or before) `from` among count, wrapping, for which usable holds; -1 when
// none does. From -1 the search starts at the first (or the last) index.
int StepIndex(int from, int count, bool forward, const std::function<bool(int)>& usable);

}  // namespace vcl
