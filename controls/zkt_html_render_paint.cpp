// The painting side of the HTML engine: walks the measured items line by line and draws them
// from their cached widths and heights; embedded controls are placed where their boxes fall.

#include <algorithm>

#include "controls/zkt_html_layout.h"
#include "controls/zkt_html_paint.h"
#include "controls/zkt_html_render.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/ui/win_control.h"

namespace zkt {

namespace {

using vcl::TPoint;
using vcl::TRect;

// Paints one pass over the items. It keeps a running line top, height, baseline depth and x; each
// line-start item resets them, and every other item draws at x_ and then advances it. Text
// coordinates reach the target through shift_ and embedded controls through place_shift_. The walk
// stops at the first line starting below stop_below_.
class THTMLPainter {
 public:
  // origin: where r's top-left corner lies on the target; visible: the part of the target
  // that can show anything.
  THTMLPainter(TZKTHTMLRender& render, TZKTHTMLData& data, THTMLPaintTarget& target, TPoint origin,
               TPoint src, const TRect& r, const TRect& visible, const TZKTHTMLPaintColors& colors)
      : render_(render),
        data_(data),
        target_(target),
        canvas_(target.Canvas()),
        shift_{origin.X - src.X, origin.Y - src.Y},
        place_shift_{r.Left - src.X, r.Top - src.Y},
        rect_width_(r.Width()),
        visible_top_(visible.Top - shift_.Y),
        stop_below_(visible.Bottom - origin.Y + 1 + src.Y),
        colors_(colors) {}

  void Paint();

 private:
  TRect Shifted(const TRect& box) const { return vcl::OffsetRect(box, shift_.X, shift_.Y); }
  // For example, line top 40, height 20 and depth 4 put the baseline at 56.
  int Baseline() const { return line_top_ + line_height_ - depth_; }
  void StartLine(TZKTHTMLBreakItem& start);
  void Marker(TZKTHTMLBreakItem& start);
  void TextRun(TZKTHTMLItem& item);
  void Picture(TZKTHTMLItem& item);
  void Rule(const TZKTHTMLItem& item);
  // The box of an input item or control: the item's own height, bottom-aligned with the line
  // (below its line gap).
  TRect ItemBox(const TZKTHTMLItem& item) const;
  void PlaceControl(TZKTHTMLControlItem& item, const TRect& box);
  TColor TextColor(const TZKTHTMLItem& item) const;
  TColor BackColor(const TZKTHTMLItem& item) const;
  bool Explicit(const TZKTHTMLItem& item) const { return item.FFntCnt != 0; }

  TZKTHTMLRender& render_;
  TZKTHTMLData& data_;
  THTMLPaintTarget& target_;
  vcl::TCanvas& canvas_;
  TPoint shift_;        // target position = text position + shift_
  TPoint place_shift_;  // host position of embedded controls = text position + place_shift_
  int rect_width_;
  int visible_top_;  // text coordinate of the highest visible row
  int stop_below_;
  TZKTHTMLPaintColors colors_;

  TZKTHTMLBreakItem* line_ = nullptr;
  int line_top_ = 0;
  int line_height_ = 0;
  int depth_ = 0;
  int x_ = 0;
  // Lines wholly above the visible rows walk without drawing.
  bool draw_ = true;
};

void THTMLPainter::Paint() {
  for (int i = 0; i < data_.ItemCount(); ++i) {
    TZKTHTMLItem& item = *data_.Item(i);
    if (IsHTMLLineStart(item.FItemType)) {
      // The first line starts at 0, and each later line starts below the previous line's height.
      if (line_ != nullptr) line_top_ += line_height_;
      // Line tops only grow, so once one line starts below the visible rows, every later one does
      // too.
      if (line_top_ > stop_below_) return;
      StartLine(static_cast<TZKTHTMLBreakItem&>(item));
      continue;
    }
    switch (item.FItemType) {
      case hitChar:
      case hitVar:
        TextRun(item);
        // x advances even on undrawn lines, because x_ is measured from each line's own start.
        x_ += item.FWidth;
        break;
      case hitIndent:
        x_ = (item.FBoolState & kHTMLAbsoluteIndentState) != 0 ? item.FWidth : x_ + item.FWidth;
        break;
      case hitBitmap:
        if (draw_) Picture(item);
        x_ += item.FWidth + 1;
        break;
      case hitHR:
        if (draw_) Rule(item);
        break;
      case hitInput:
        if (draw_) target_.Input(static_cast<TZKTHTMLInputItem&>(item), Shifted(ItemBox(item)));
        x_ += item.FWidth;
        break;
      case hitControl:
        // Controls are placed even when draw_ is false, so a control on a line scrolled above the
        // view moves with it.
        PlaceControl(static_cast<TZKTHTMLControlItem&>(item),
                     vcl::OffsetRect(ItemBox(item), place_shift_.X, place_shift_.Y));
        x_ += item.FWidth;
        break;
      default:
        break;
    }
  }
}

void THTMLPainter::StartLine(TZKTHTMLBreakItem& start) {
  line_ = &start;
  line_height_ = start.FHeight;
  depth_ = start.BaselineDepth();
  x_ = HTMLLineStartX(start, rect_width_);
  // A superscript rises by at most half a line above its line.
  draw_ = line_top_ + 2 * line_height_ > visible_top_;
  // The number width is reset on each paint and set again by Marker; ItemAt reads the value left
  // here.
  start.FNumberWidth = 0;
  if (start.FItemType == hitLI) Marker(start);
}

void THTMLPainter::Marker(TZKTHTMLBreakItem& start) {
  const int w = start.GetWidth();
  // The marker square is centred on the part of the line above the baseline.
  const int top = line_top_ + (line_height_ - depth_ - w) / 2;
  const TRect box = vcl::Rect(x_ - w - 1, top, x_ - 1, top + w);
  const bool own = !colors_.UseOverColors || Explicit(start);
  const TColor color = own ? start.FontColor : colors_.Color;
  const TColor back = own ? start.FontBgColor : colors_.BkColor;
  // An entry number below 1 draws a bullet, 5 pixels left of the box before x_.
  if (start.FListItemN < 1) {
    if (draw_) target_.Bullet(Shifted(vcl::OffsetRect(box, -5, 0)), color);
    return;
  }
  // The number keeps whatever font the canvas holds now, and always the entry's own colour.
  const String number = vcl::IntToStr(start.FListItemN) + u".";
  if (draw_) target_.Text(x_ + shift_.X, Baseline() + shift_.Y, number, start.FontColor, back);
  // The number is measured with the canvas's current font on each paint, and it pushes the line's
  // text right.
  start.FNumberWidth = canvas_.TextWidth(number);
  x_ += start.FNumberWidth;
}

TColor THTMLPainter::TextColor(const TZKTHTMLItem& item) const {
  TColor color;
  // A selected item's colour beats a link colour, and a link without a colour of its own uses the
  // data's link colour.
  if (&item == data_.SelectedItem()) {
    color = colors_.UseOverColors ? colors_.SelColor : data_.HighlightColor();
  } else if (item.IsLink()) {
    color = item.FontColor != vcl::clNone ? item.FontColor : data_.LinkColor();
  } else {
    color = !colors_.UseOverColors || Explicit(item) ? item.FontColor : colors_.Color;
  }
  // Every colour passes through AdjustHTMLColor, which does nothing when AdjustFromColor is
  // clNone.
  return AdjustHTMLColor(color, colors_.AdjustFromColor);
}

TColor THTMLPainter::BackColor(const TZKTHTMLItem& item) const {
  if (&item == data_.SelectedItem()) {
    return colors_.UseOverColors ? colors_.SelBkColor : data_.HighlightBgColor();
  }
  if (colors_.UseOverColors && !Explicit(item)) return colors_.BkColor;
  return item.FontBgColor;
}

void THTMLPainter::TextRun(TZKTHTMLItem& item) {
  if (!draw_) return;
  vcl::StringView text = item.FText;
  // Leading spaces are dropped at a line's start; an all-space run draws nothing, though Paint
  // still advances x_ by its full width.
  if (x_ == 0) {
    const size_t first = text.find_first_not_of(u' ');
    text = first == vcl::StringView::npos ? vcl::StringView() : text.substr(first);
  }
  if (text.empty()) return;
  SelectHTMLFont(canvas_, item);
  if (item.IsLink()) canvas_.Font()->SetStyle(data_.LinkStyle());
  int baseline = Baseline();
  // A subscript drops by a quarter of its height and a superscript rises by half, matching ItemAt.
  if (item.IsSub()) baseline += item.FHeight / 4;
  if (item.IsSuper()) baseline -= item.FHeight / 2;
  target_.Run(item, x_ + shift_.X, baseline + shift_.Y, text, TextColor(item), BackColor(item));
}

void THTMLPainter::Picture(TZKTHTMLItem& item) {
  vcl::TPicture picture;
  // Pictures are fetched through the events on each paint.
  render_.GetPicture(item.FText, picture);
  const vcl::TGraphic* graphic = picture.Graphic();
  if (graphic == nullptr || graphic->Empty()) return;
  const int gap = data_.LineGap();
  const auto* bitmap = dynamic_cast<const vcl::TBitmap*>(graphic);
  if (item.FTransparent && bitmap != nullptr) {
    // The colour treated as transparent is the first pixel of the bitmap's bottom row; only
    // TBitmap graphics take this path, and others are stretched.
    const TColor key = vcl::PixelToRGB(bitmap->ScanLine(bitmap->Height() - 1)[0]);
    target_.TransparentPicture(x_ + shift_.X, line_top_ + gap + shift_.Y, item.FWidth,
                               item.FHeight - gap, *bitmap, key);
    return;
  }
  // Stretched pictures are bottom-aligned with the line bottom plus the line gap.
  const int bottom = line_top_ + line_height_ + gap;
  target_.StretchPicture(Shifted(vcl::Rect(x_, bottom - item.FHeight, x_ + item.FWidth, bottom)),
                         *graphic);
}

void THTMLPainter::Rule(const TZKTHTMLItem& item) {
  const int top = line_top_ + line_height_ / 2;
  // A rule with no width reaches the wider of the line's width and the rect width plus one.
  const int right =
      item.FWidth != 0 ? x_ + item.FWidth : std::max<int>(line_->FWidth, rect_width_ + 1);
  target_.Rule(Shifted(vcl::Rect(x_, top, right, top + 2)));
}

TRect THTMLPainter::ItemBox(const TZKTHTMLItem& item) const {
  const int gap = data_.LineGap();
  const int top = line_top_ + line_height_ + gap - item.FHeight;
  // For example, line top 0, height 20, gap 2 and item height 16 give a box from row 6 to row 20.
  return vcl::Rect(x_, top, x_ + item.FWidth, top + std::max(0, item.FHeight - gap));
}

void THTMLPainter::PlaceControl(TZKTHTMLControlItem& item, const TRect& box) {
  vcl::TControl* control = item.Control();
  if (control == nullptr) return;
  int x = 0;
  int y = 0;
  if (render_.OnAdjustControlPosition) {
    render_.OnAdjustControlPosition(&render_, control, data_.AuxData(), x, y);
  }
  vcl::TWinControl* parent = nullptr;
  TPoint at;
  vcl::TControl* host = render_.Control();
  // A control owned by a windowed control is placed in it, at its box plus the data's offsets.
  // Otherwise it goes into the host's parent at the host's position. With neither, it stays where
  // it is but still gets its visibility.
  if (auto* owner = dynamic_cast<vcl::TWinControl*>(control->Owner())) {
    parent = owner;
    at = {x + box.Left + data_.HOffset(), y + box.Top + data_.VOffset()};
  } else if (host != nullptr && host->Parent() != nullptr) {
    parent = host->Parent();
    at = {host->Left() + x + box.Left, host->Top() + y + box.Top};
  }
  // Only what changed is touched, so a paint never asks for another.
  if (parent != nullptr) {
    if (control->Parent() != parent) control->SetParent(parent);
    if (control->Left() != at.X || control->Top() != at.Y) {
      control->SetBounds(at.X, at.Y, control->Width(), control->Height());
    }
  }
  // Without a visibility handler every control is shown.
  bool visible = true;
  if (render_.OnSetControlVisibility) {
    render_.OnSetControlVisibility(&render_, control, data_.AuxData(), visible);
  }
  if (control->Visible() != visible) control->SetVisible(visible);
}

// Keeps the canvas's text alignment across a paint.
class TTextAlignScope {
 public:
  // Baseline alignment makes the y given to Text and Run a baseline.
  explicit TTextAlignScope(vcl::TCanvas& canvas) : canvas_(canvas), saved_(canvas.TextAlign()) {
    canvas.SetTextAlign(vcl::TA_LEFT | vcl::TA_BASELINE);
  }
  ~TTextAlignScope() { canvas_.SetTextAlign(saved_); }
  TTextAlignScope(const TTextAlignScope&) = delete;
  TTextAlignScope& operator=(const TTextAlignScope&) = delete;

 private:
  vcl::TCanvas& canvas_;
  unsigned saved_;
};

}  // namespace

void TZKTHTMLRender::DrawText(vcl::TCanvas& canvas, vcl::TPoint srcPoint, const vcl::TRect& r,
                              TColor adjustFromColor) {
  DrawTextEx(canvas, srcPoint, r, false, vcl::clNone, vcl::clNone, vcl::clNone, vcl::clNone,
             adjustFromColor);
}

void TZKTHTMLRender::DrawTextEx(vcl::TCanvas& canvas, vcl::TPoint srcPoint, const vcl::TRect& r,
                                bool useOverColors, TColor color, TColor bkColor, TColor selColor,
                                TColor selBkColor, TColor adjustFromColor) {
  const TZKTHTMLPaintColors colors{useOverColors, color,      bkColor,
                                   selColor,      selBkColor, adjustFromColor};
  // The unbuffered path clips and paints through PaintTo.
  if (!double_buffered_) {
    THTMLPaintTarget target(canvas);
    PaintTo(target, srcPoint, r, colors);
    return;
  }
  if (data_ == nullptr || r.IsEmpty()) return;
  // The rect is stored for ItemAt and the mouse transfers.
  data_->SetRect(r);
  // Only the part of r that can show anything is buffered, so a tall text costs no more
  // memory than the screen it is shown on.
  const TRect visible = vcl::IntersectRect(r, canvas.ClipRect());
  if (visible.IsEmpty()) return;
  // For example, r (0, 0, 300, 2000) under clip (0, 0, 300, 400) needs a 300 by 400 buffer.
  paint_buffer_->SetSize(visible.Width(), visible.Height());
  vcl::TCanvas& buffer = *paint_buffer_->Canvas();
  const TRect whole = vcl::Rect(0, 0, visible.Width(), visible.Height());
  // The pixels already on the canvas are copied in first, so runs without a background keep what
  // was under them.
  buffer.CopyRect(whole, canvas, visible);
  buffer.Brush()->SetColor(canvas.Brush()->Color());
  TTextAlignScope align(buffer);
  THTMLPaintTarget target(buffer);
  // The origin is r's corner relative to the buffer and is negative when r starts above the clip.
  THTMLPainter(*this, *data_, target, {r.Left - visible.Left, r.Top - visible.Top}, srcPoint, r,
               whole, colors)
      .Paint();
  canvas.BitBlt(visible.Left, visible.Top, visible.Width(), visible.Height(), *paint_buffer_, 0, 0,
                vcl::SRCCOPY);
}

void TZKTHTMLRender::PaintTo(THTMLPaintTarget& target, vcl::TPoint srcPoint, const vcl::TRect& r,
                             const TZKTHTMLPaintColors& colors) {
  if (data_ == nullptr || r.IsEmpty()) return;
  data_->SetRect(r);
  vcl::TCanvas& canvas = target.Canvas();
  const TRect visible = vcl::IntersectRect(r, canvas.ClipRect());
  if (visible.IsEmpty()) return;
  // The canvas state is saved so the narrowed clip is undone after painting.
  const int saved = canvas.SaveState();
  canvas.IntersectClipRect(r);
  {
    TTextAlignScope align(canvas);
    THTMLPainter(*this, *data_, target, {r.Left, r.Top}, srcPoint, r, visible, colors).Paint();
  }
  canvas.RestoreState(saved);
}

}  // namespace zkt
