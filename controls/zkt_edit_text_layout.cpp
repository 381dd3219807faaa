/*
 * Caches a single-line edit's shown text, the cumulative pixel extents of its characters and its
 * horizontal scroll offset, each computed lazily. Bit 1 of valid_ marks the extents and bit 2 the
 * scroll offset. Fresh extents set valid_ to exactly 1, so the scroll is recomputed after them.
 */
#include "controls/zkt_edit_text_layout.h"

#include <algorithm>

#include "controls/zkt_custom_edit.h"
#include "core/zkt_caption.h"
#include "platform/graphics/text/text_engine.h"

namespace zkt {

const String& TZKTEditTextLayout::Text() {
  if (!text_valid_) {
    const char16_t password = edit_->PasswordChar();
    // A password edit shows one password character per UTF-16 unit of the text, so extents index
    // by unit.
    text_ = password != 0 ? String(edit_->Text().size(), password) : edit_->Text();
    text_valid_ = true;
    valid_ = 0;
  }
  return text_;
}

void TZKTEditTextLayout::Measure() {
  if (valid_ & 1) return;
  const String& text = Text();
  text_dx_ = vcl::CumulativeExtents(*edit_->Font(), text, edit_->Font3D()->Tracing());
  text_width_ = text_dx_.empty() ? 0 : text_dx_.back();
  valid_ = 1;  // the scroll position follows the new extents
}

int TZKTEditTextLayout::TextWidth() {
  Measure();
  return text_width_;
}

int TZKTEditTextLayout::Extent(int count) {
  Measure();
  if (count <= 0 || text_dx_.empty()) return 0;
  // A count beyond the text gives its full width.
  return text_dx_[static_cast<size_t>(std::min<int>(count, static_cast<int>(text_dx_.size())) - 1)];
}

int TZKTEditTextLayout::CharPosToX(int pos) {
  if (pos <= 1) return 1;
  return std::min(Extent(pos - 1), TextWidth()) + 1;
}

int TZKTEditTextLayout::ScreenX(int pos) {
  return CharPosToX(pos) + edit_->TextRect().Left + ScrollOffset();
}

int TZKTEditTextLayout::CharAtX(int x) {
  Measure();
  // Measured against the boundaries where the caret stands, one pixel right of the extents
  // (see CharPosToX), so that the point of a position hits that position.
  const int local = x - edit_->TextRect().Left - ScrollOffset() - 1;
  const int length = static_cast<int>(text_dx_.size());
  // The first character whose right edge lies at or beyond local; the nearer of its edges.
  const auto it = std::lower_bound(text_dx_.begin(), text_dx_.end(), local);
  if (it == text_dx_.end()) return length + 1;
  const int i = static_cast<int>(it - text_dx_.begin()) + 1;
  const int right = *it, left = i > 1 ? text_dx_[static_cast<size_t>(i - 2)] : 0;
  return right - local <= local - left ? i + 1 : i;
}

void TZKTEditTextLayout::UpdateScroll() {
  Measure();
  const vcl::TRect& r = edit_->TextRect();
  const int w = r.Width(), t = text_width_;
  if (t > w) {
    if (caret_into_view_) {
      const int caret = CharPosToX(edit_->CurrentChar()) - 1;
      const int x = caret + scroll_offset_;
      // A caret that crossed an edge ends a quarter of the width inside it.
      if (x < 0) scroll_offset_ = w / 4 - caret;
      if (x >= w) scroll_offset_ = w - w / 4 - caret;
    }
    // Clamping keeps the text's right end from leaving the rectangle's right edge and its left end
    // from leaving the left edge.
    scroll_offset_ = std::clamp(scroll_offset_, w - t, 0);
  } else if (edit_->Alignment() == vcl::taRightJustify) {
    scroll_offset_ = w - t;
  } else if (edit_->Alignment() == vcl::taCenter) {
    scroll_offset_ = (w - t) / 2;
  } else {
    scroll_offset_ = 0;
  }
  caret_into_view_ = false;
  valid_ |= 2;
}

int TZKTEditTextLayout::ScrollOffset() {
  if (!(valid_ & 2)) UpdateScroll();
  return scroll_offset_;
}

void TZKTEditTextLayout::CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) {
  const int before = scroll_offset_;
  const bool wasValid = (valid_ & 2) != 0;
  if (!wasValid || caret_into_view_) UpdateScroll();
  // A first computation does not count as scrolling, and redraw is never set here.
  scrolled = wasValid && scroll_offset_ != before;
  redraw = false;
  x = ScreenX(edit_->CurrentChar()) - 1;
  y = edit_->TextTop();
}

void TZKTEditTextLayout::VisibleRange(int& first, int& last) {
  Measure();
  const vcl::TRect& r = edit_->TextRect();
  const int from = -ScrollOffset(), to = from + r.Width();
  // Characters whose right edge lies at or left of the visible start are skipped; last is the
  // first to reach the visible end, plus one, capped at the length.
  first =
      static_cast<int>(std::upper_bound(text_dx_.begin(), text_dx_.end(), from) - text_dx_.begin());
  last =
      static_cast<int>(std::lower_bound(text_dx_.begin(), text_dx_.end(), to) - text_dx_.begin());
  last = std::min<int>(last + 1, static_cast<int>(text_dx_.size()));
}

}  // namespace zkt
