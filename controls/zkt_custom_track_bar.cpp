/*
 * Implements a track bar drawn on a panel. Setters store a value, and those that change the
 * thumb's shape rebuild it before repainting. BuildThumb either draws a two-cell picture (normal
 * and pressed, keyed on olive) or takes its size from a custom or list picture. ComputeGeometry
 * turns the margin, track width and position into content, track and thumb rectangles that Paint,
 * ValueAt and the mouse code read. Keys, the wheel, click paging on a repeat timer and thumb
 * dragging all produce a value, pass it through OnTrack, which may change or refuse it, and then
 * call SetPosition, which fires OnChange. Calls that run user code go through Survives or Watch,
 * and the method stops when they report false.
 */
#include "controls/zkt_custom_track_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_messages.h"
#include "core/zkt_application.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/application.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

namespace {

// Repeat interval handed to the paging timer while the mouse is held beside the thumb.
constexpr uint16_t kPageRepeat = 300;
// Background and transparent colour of the built thumb picture, so only the drawn shape shows.
constexpr vcl::TColor kKeyColor = vcl::clOlive;

using vcl::TPoint;
using vcl::TRect;

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTCustomTrackBar, TZKTCustomPanel)

TZKTCustomTrackBar::TZKTCustomTrackBar(vcl::TComponent* owner)
    : TZKTCustomPanel(owner),
      thumb_(std::make_unique<vcl::TBitmap>()),
      track_fill_(std::make_unique<TZKTFillObject>(this)) {
  // Opaque, with no parent background drawn beneath and no child controls accepted.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground, vcl::csAcceptsControls});
  SetThemeMode(ttmNone);
  SetTabStop(true);
  SetColor(vcl::clBtnFace);
  SetBounds(Left(), Top(), 220, 35);
  // No fill style means Paint fills the track in track_color_; any later change to the fill
  // repaints.
  track_fill_->SetStyle(sfNone);
  track_fill_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  BuildThumb();
}

TZKTCustomTrackBar::~TZKTCustomTrackBar() {
  // Stops the paging timer, whose callback uses this object, before the other members are
  // destroyed.
  timer_.reset();
}

// Takes 64 bits, so sums such as position plus page size that would overflow an int are clamped
// before narrowing. It relies on min_ ≤ max_, which every range setter and Assign keep.
int TZKTCustomTrackBar::Clamp(int64_t value) const {
  return static_cast<int>(std::clamp<int64_t>(value, min_, max_));
}

void TZKTCustomTrackBar::Changed() {
  Invalidate();
}

// ---- Settings ----

void TZKTCustomTrackBar::SetRange(int minValue, int maxValue) {
  // Forces max up to min (SetRange(10, 5) gives 10..10) and puts the position at min directly,
  // with no geometry update, repaint or OnChange.
  min_ = minValue;
  max_ = std::max(minValue, maxValue);
  position_ = minValue;
}

void TZKTCustomTrackBar::SetMinValue(int value) {
  if (min_ == value) return;
  // Raising min past max drags max along; the position is then clamped again, which may fire
  // OnChange.
  min_ = value;
  max_ = std::max(max_, value);
  SetPosition(position_);
  Changed();
}

void TZKTCustomTrackBar::SetMaxValue(int value) {
  if (max_ == value) return;
  max_ = value;
  min_ = std::min(min_, value);
  SetPosition(position_);
  Changed();
}

void TZKTCustomTrackBar::SetPosition(int value) {
  value = Clamp(value);
  if (value == position_) return;
  position_ = value;
  ComputeGeometry();
  Invalidate();
  FireEvent(OnChange, this);
}

void TZKTCustomTrackBar::SetOrientation(TZKTOrientation value) {
  if (orientation_ == value) return;
  orientation_ = value;
  BuildThumb();
  Changed();
}

void TZKTCustomTrackBar::SetMargin(int value) {
  // Zero and negative margins are ignored.
  if (value <= 0 || margin_ == value) return;
  margin_ = value;
  BuildThumb();
  Changed();
}

void TZKTCustomTrackBar::SetTrackWidth(int value) {
  // Widths below 3 are ignored.
  if (value < 3 || track_width_ == value) return;
  track_width_ = value;
  BuildThumb();
  Changed();
}

void TZKTCustomTrackBar::SetTrackBorderStyle(TZKTBorderStyle value) {
  if (track_border_style_ == value) return;
  track_border_style_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetTrackBorder(int value) {
  if (track_border_ == value) return;
  track_border_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetTrackColor(vcl::TColor value) {
  if (track_color_ == value) return;
  track_color_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetTrackFillObject(const TZKTFillObject* value) {
  track_fill_->Assign(value);
}

void TZKTCustomTrackBar::SetTrackTransparent(bool value) {
  if (track_transparent_ == value) return;
  track_transparent_ = value;
  // GetChange runs again, so a list picture is reloaded as the thumb.
  GetChange(this);
  Changed();
}

void TZKTCustomTrackBar::SetThumbStyle(TZKTThumbStyle value) {
  if (thumb_style_ == value) return;
  thumb_style_ = value;
  BuildThumb();
  Changed();
}

void TZKTCustomTrackBar::SetThumbColor(vcl::TColor value) {
  if (thumb_color_ == value) return;
  thumb_color_ = value;
  BuildThumb();
  Changed();
}

// An empty or null picture clears the stored thumb. It falls back to the standard style only when
// a custom style has no image list to draw from; a given picture becomes the custom thumb and
// detaches the image list.
void TZKTCustomTrackBar::SetThumb(const vcl::TBitmap* value) {
  if (value == nullptr || value->Empty()) {
    thumb_ = std::make_unique<vcl::TBitmap>();
    if (thumb_style_ == tsCustom && ImageList() == nullptr) {
      thumb_style_ = tsStandard;
      BuildThumb();
    }
    Changed();
    return;
  }
  thumb_->Assign(value);
  thumb_style_ = tsCustom;
  SetImageList(nullptr);
  thumb_master_.Assign(thumb_.get());
  BuildThumb();
  Changed();
}

// Only a picture given through SetThumb is streamed; one loaded from an image list is not.
bool TZKTCustomTrackBar::IsThumbStored() const {
  return thumb_style_ == tsCustom && ImageList() == nullptr && !thumb_->Empty();
}

void TZKTCustomTrackBar::SetTickStyle(TZKTTickStyle value) {
  if (tick_style_ == value) return;
  tick_style_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetTickMarks(TZKTTickMarks value) {
  if (tick_marks_ == value) return;
  tick_marks_ = value;
  BuildThumb();
  Changed();
}

void TZKTCustomTrackBar::SetTickLength(int value) {
  if (tick_length_ == value) return;
  tick_length_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetTickGap(int value) {
  if (value < -1 || tick_gap_ == value) return;
  tick_gap_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetTickColor(vcl::TColor value) {
  if (tick_color_ == value) return;
  tick_color_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetUseFocusColor(bool value) {
  if (use_focus_color_ == value) return;
  use_focus_color_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetFocusColor(vcl::TColor value) {
  if (focus_color_ == value) return;
  focus_color_ = value;
  Changed();
}

void TZKTCustomTrackBar::SetUseGlobalTimer(bool value) {
  // Applies to a running timer at once; a timer created later takes the value when it is made.
  use_global_timer_ = value;
  if (timer_) timer_->SetGlobalMode(value);
}

// Fields are copied directly rather than through the setters, so the thumb is built and repainted
// once at the end.
void TZKTCustomTrackBar::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTCustomTrackBar*>(source);
  if (other == nullptr) return TZKTCustomPanel::Assign(source);
  track_fill_->Assign(other->track_fill_.get());
  track_transparent_ = other->track_transparent_;
  thumb_style_ = other->thumb_style_;
  focus_style_ = other->focus_style_;
  use_focus_color_ = other->use_focus_color_;
  focus_color_ = other->focus_color_;
  thumb_->Assign(other->thumb_.get());
  // Only a custom thumb's picture is copied; the other styles are drawn again by BuildThumb below.
  if (thumb_style_ == tsCustom) thumb_master_.Assign(&other->thumb_master_);
  page_size_ = other->page_size_;
  tick_length_ = other->tick_length_;
  thumb_color_ = other->thumb_color_;
  min_ = other->min_;
  max_ = other->max_;
  track_width_ = other->track_width_;
  line_size_ = other->line_size_;
  orientation_ = other->orientation_;
  // min_ and max_ are copied first, so the position is clamped against the new range.
  position_ = Clamp(other->position_);
  tick_style_ = other->tick_style_;
  tick_marks_ = other->tick_marks_;
  tick_gap_ = other->tick_gap_;
  tick_color_ = other->tick_color_;
  track_border_ = other->track_border_;
  track_border_style_ = other->track_border_style_;
  SetTransparent(other->Transparent());
  BackFX()->Assign(other->BackFX());
  SetCursor(other->Cursor());
  SetEnabled(other->Enabled());
  Font()->Assign(other->Font());
  SetColor(other->Color());
  BuildThumb();
  Changed();
}

bool TZKTCustomTrackBar::isTransparentSet() {
  return Transparent() || track_transparent_;
}

// ---- Thumb picture ----

int TZKTCustomTrackBar::EffectiveTrackWidth() const {
  // The track width capped to fit the content after the margin, and never below 1. With margin 2
  // on 220 × 35, the content is 216 × 31, so a track width of 30 becomes min(30, 31 − 9, 216) =
  // 22, and a cell of 22 + 8, made odd, still fits in 31.
  const TRect c = vcl::InflateRect(ClientRect(), -margin_, -margin_);
  const int along = std::max(0, orientation_ == toHorizontal ? c.Width() : c.Height());
  const int across = std::max(0, orientation_ == toHorizontal ? c.Height() : c.Width());
  // The cell is the track width along the bar and 8 more (made odd) across it.
  return std::max(1, std::min({track_width_, across - 9, along}));
}

void TZKTCustomTrackBar::BuildThumb() {
  // Skipped while loading; Loaded builds it once all properties are read.
  if (ComponentState().Contains(vcl::csLoading)) return;
  // A custom picture holds two cells side by side, so one cell is half its width. thumb_width_ is
  // always the thumb's length along the travel and thumb_height_ its size across, with the axes
  // swapped when vertical.
  if (thumb_style_ == tsCustom) {
    if (!thumb_master_.Empty()) {
      const bool horizontal = orientation_ == toHorizontal;
      thumb_width_ = horizontal ? thumb_master_.Width() / 2 : thumb_master_.Height();
      thumb_height_ = horizontal ? thumb_master_.Height() : thumb_master_.Width() / 2;
      fh_ = thumb_width_ / 2;
    }
    return;
  }
  // A drawn thumb drops any custom picture and detaches the image list.
  thumb_ = std::make_unique<vcl::TBitmap>();
  if (ImageList() != nullptr) SetImageList(nullptr);
  const bool horizontal = orientation_ == toHorizontal;
  const int t = EffectiveTrackWidth();
  built_track_width_ = t;
  // The cell is t along the track and t + 8 across. Pointed cells are made odd so the point sits
  // on a middle pixel: t = 10 horizontal gives 11 × 19, with the tip between columns 4 and 6
  // around m = 5.
  int w = horizontal ? t : t + 8;
  int h = horizontal ? t + 8 : t;
  if (tick_marks_ != tmBoth) {
    if (w % 2 == 0) ++w;
    if (h % 2 == 0) ++h;
  }
  // The normal cell is at x = 0 and the pressed cell at x = w.
  thumb_master_.SetSize(2 * w, h);
  vcl::TCanvas& canvas = *thumb_master_.Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(kKeyColor);
  canvas.FillRect(vcl::Rect(0, 0, 2 * w, h));
  thumb_master_.SetTransparentColor(kKeyColor);
  thumb_master_.SetTransparent(true);

  if (IsThemed()) {
    using vcl::TThemedPart;
    static constexpr TThemedPart kParts[2][3] = {
        {TThemedPart::TrackBarThumb, TThemedPart::TrackBarThumbDown, TThemedPart::TrackBarThumbUp},
        {TThemedPart::TrackBarThumbVert, TThemedPart::TrackBarThumbRight,
         TThemedPart::TrackBarThumbLeft}};
    // tick_marks_ is used as the column index, so its enumerators' order must match the three
    // parts in each row.
    const TThemedPart part = kParts[horizontal ? 0 : 1][tick_marks_];
    for (int cell = 0; cell < 2; ++cell) {
      // Both cells are drawn disabled when the control is disabled; otherwise cell 1 is the
      // pressed look.
      const vcl::TThemedState state = !Enabled()  ? vcl::TThemedState::Disabled
                                      : cell == 1 ? vcl::TThemedState::Pressed
                                                  : vcl::TThemedState::Normal;
      vcl::ThemeServices().DrawElement(canvas, {part, state}, vcl::Bounds(cell * w, 0, w, h));
    }
  } else {
    for (int cell = 0; cell < 2; ++cell)
      DrawThumbCell(canvas, cell, vcl::Bounds(cell * w, 0, w, h));
  }
  thumb_width_ = horizontal ? w : h;
  thumb_height_ = horizontal ? h : w;
  fh_ = thumb_width_ / 2;
}

// With ticks on both sides the cell is a plain rectangle, raised in the standard style. Otherwise
// it is a six-cornered shape pointing toward the tick side, outlined in the highlight colour, with
// dark and shadow lines on its far edges in the standard style. The pressed cell takes a pattern
// brush built from the thumb colour unless the style is flat.
void TZKTCustomTrackBar::DrawThumbCell(vcl::TCanvas& canvas, int cell, const TRect& r) {
  const int w = r.Width();
  const int h = r.Height();
  canvas.SaveState();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(thumb_color_);
  if (cell == 1 && thumb_style_ != tsFlat && ZKTApplication != nullptr)
    canvas.Brush()->SetBitmap(ZKTApplication->GetBrushBitmap(vcl::ColorToRGB(thumb_color_)));
  if (tick_marks_ == tmBoth) {
    canvas.FillRect(r);
    if (thumb_style_ == tsStandard) {
      TRect frame = r;
      DrawStandardBorder(canvas, frame, lsRaisedExt, 0);
    }
    canvas.RestoreState();
    return;
  }
  const bool horizontal = orientation_ == toHorizontal;
  const int m = horizontal ? w / 2 : h / 2;
  std::array<TPoint, 6> corners;
  std::array<TPoint, 4> dark;
  std::array<TPoint, 4> shadow;
  int darkCount = 3;
  // Four cases: horizontal with ticks below points down, other horizontal cells point up, vertical
  // with ticks at the right points right, and the rest point left. The down and right points need
  // only three line points, the others four.
  if (horizontal && tick_marks_ == tmBottomRight) {
    corners = {{{0, 2}, {0, h - m}, {m - 1, h - 1}, {m + 1, h - 1}, {w - 1, h - m}, {w - 1, 2}}};
    dark = {{{w - 1, 2}, {w - 1, h - m}, {m, h}}};
    shadow = {{{w - 2, 3}, {w - 2, h - m}, {m, h - 1}}};
  } else if (horizontal) {
    corners = {{{0, h - 3}, {0, m - 1}, {m - 1, 0}, {m + 1, 0}, {w - 1, m - 1}, {w - 1, h - 3}}};
    dark = {{{0, h - 3}, {w - 1, h - 3}, {w - 1, m - 1}, {m, -1}}};
    shadow = {{{1, h - 4}, {w - 2, h - 4}, {w - 2, m - 1}, {m, 0}}};
    darkCount = 4;
  } else if (tick_marks_ == tmBottomRight) {
    corners = {{{2, 0}, {2, h - 1}, {w - m, h - 1}, {w - 1, m + 1}, {w - 1, m - 1}, {w - m, 0}}};
    dark = {{{2, h - 1}, {w - m, h - 1}, {w, m}}};
    shadow = {{{3, h - 2}, {w - m, h - 2}, {w - 1, m}}};
  } else {
    corners = {{{w - 3, 0}, {w - 3, h - 1}, {m - 1, h - 1}, {0, m + 1}, {0, m - 1}, {m - 1, 0}}};
    dark = {{{w - 3, 0}, {w - 3, h - 1}, {m - 1, h - 1}, {-1, m}}};
    shadow = {{{w - 4, 1}, {w - 4, h - 2}, {m - 1, h - 2}, {0, m}}};
    darkCount = 4;
  }
  // The points are worked out relative to the cell and then moved to r's origin, so one set of
  // numbers serves both cells.
  for (TPoint& p : corners) p = {p.X + r.Left, p.Y + r.Top};
  for (TPoint& p : dark) p = {p.X + r.Left, p.Y + r.Top};
  for (TPoint& p : shadow) p = {p.X + r.Left, p.Y + r.Top};
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetColor(thumb_style_ == tsStandard ? vcl::clBtnHighlight : thumb_color_);
  canvas.Polygon(corners);
  if (thumb_style_ == tsStandard) {
    canvas.Pen()->SetColor(vcl::cl3DDkShadow);
    canvas.Polyline(std::span<const TPoint>(dark.data(), darkCount));
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.Polyline(std::span<const TPoint>(shadow.data(), darkCount));
  }
  canvas.RestoreState();
}

// A valid list picture replaces the thumb: it becomes the master, the streamed picture is cleared,
// and BuildThumb's custom branch takes its size.
void TZKTCustomTrackBar::GetChange(vcl::TObject* sender) {
  TZKTCustomPanel::GetChange(sender);
  // A list picture becomes the thumb.
  if (ImageList() != nullptr && !ComponentState().Contains(vcl::csLoading) &&
      IsValidListImage(ImageList(), ListIndex(), ImageIndex())) {
    vcl::TBitmap picture;
    if (LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture)) {
      thumb_style_ = tsCustom;
      thumb_ = std::make_unique<vcl::TBitmap>();
      thumb_master_.Assign(&picture);
      BuildThumb();
      Invalidate();
    }
  }
}

// ---- Geometry ----

void TZKTCustomTrackBar::ComputeGeometry() {
  TRect c = vcl::InflateRect(ClientRect(), -margin_, -margin_);
  // A margin past the middle leaves an empty content rectangle.
  if (c.Right < c.Left) c.Right = c.Left;
  if (c.Bottom < c.Top) c.Bottom = c.Top;
  c_rect_ = c;
  fmyw_ = c.Width();
  fmyh_ = c.Height();
  // Drawn thumbs use the width they were built for, so track and thumb agree even after the track
  // width was capped.
  const int t = thumb_style_ == tsCustom ? track_width_ : std::max(1, built_track_width_);
  const int h = fh_;
  // The track is inset by fh_ at each end. Without ticks, or with ticks below, it sits near the
  // top; with ticks above it sits near the bottom; with ticks on both sides it is centred. For
  // content 31 high and t = 10 on both sides, it starts 10 pixels down.
  if (orientation_ == toHorizontal) {
    int top;
    if (tick_style_ == tsNone || tick_marks_ == tmBottomRight)
      top = c.Top + t / 2 + 1;
    else if (tick_marks_ == tmTopLeft)
      top = c.Top + fmyh_ - t - t / 2;
    else
      top = c.Top + (fmyh_ - t) / 2;
    track_rect_ = vcl::Rect(c.Left + h, top, c.Left + h + std::max(0, fmyw_ - 2 * h), top + t);
  } else {
    int left;
    if (tick_style_ == tsNone || tick_marks_ == tmBottomRight)
      left = c.Left + t / 2;
    else if (tick_marks_ == tmTopLeft)
      left = c.Left + fmyw_ - t - t / 2;
    else
      left = c.Left + (fmyw_ - t) / 2;
    track_rect_ = vcl::Rect(left, c.Top + h, left + t, c.Top + h + std::max(0, fmyh_ - 2 * h));
  }
  b_rect_ = ThumbRectFor(position_);
}

// The thumb's leading edge lies room × offset / range past the content start, where room is the
// content length minus the thumb length. With content 216, thumb 11, range 100 and value 50, that
// is 205 × 50 / 100 = 102. The vertical bar counts from the bottom, so min is at the bottom.
// Across the track, the thumb is centred on it.
TRect TZKTCustomTrackBar::ThumbRectFor(int value) const {
  const int64_t range = int64_t{max_} - min_;
  const int64_t offset = int64_t{value} - min_;
  const int t = track_rect_.Width() > 0 && orientation_ == toVertical ? track_rect_.Width()
                                                                      : track_rect_.Height();
  if (orientation_ == toHorizontal) {
    const int64_t room = std::max(0, fmyw_ - thumb_width_);
    // Equal limits: the thumb stands at the start.
    const int left = static_cast<int>(range > 0 ? room * offset / range : 0) + c_rect_.Left;
    const int top = track_rect_.Top - (thumb_height_ - t) / 2;
    return vcl::Bounds(left, top, thumb_width_, thumb_height_);
  }
  const int64_t room = std::max(0, fmyh_ - thumb_width_);
  const int top =
      c_rect_.Top + fmyh_ - static_cast<int>(range > 0 ? room * offset / range : 0) - thumb_width_;
  const int left = track_rect_.Left - (thumb_height_ - t) / 2;
  return vcl::Bounds(left, top, thumb_height_, thumb_width_);
}

// The step is tick_gap_ when it is above 1, otherwise 1, and is raised so there are no more ticks
// than pixels of travel. A range of 1000 over 205 pixels gives ceil(1000 / 205) = 5. Max gets a
// tick only when the range is a multiple of the step; the 64-bit counter cannot overflow near the
// top of the int range.
std::vector<int> TZKTCustomTrackBar::TickValues() const {
  std::vector<int> values;
  const int64_t range = int64_t{max_} - min_;
  int64_t step = tick_gap_ > 1 ? tick_gap_ : 1;
  // At most one tick per pixel of travel.
  const int64_t travel = std::max(1, (orientation_ == toHorizontal ? fmyw_ : fmyh_) - thumb_width_);
  step = std::max(step, (range + travel - 1) / travel);
  for (int64_t s = min_; s <= max_; s += step) values.push_back(static_cast<int>(s));
  return values;
}

// Maps a pointer position to a value, measuring from fh_ in from the start. Horizontal with length
// 216 and fh_ 5 gives den 211; x = 110 gives num 105, and over a range of 100 the product 10500
// divided by 211 is 49 remainder 161. Since 322 > 211, the result rounds up to min + 50.
int TZKTCustomTrackBar::ValueAt(int x, int y) const {
  const bool horizontal = orientation_ == toHorizontal;
  const int den = (horizontal ? fmyw_ : fmyh_) - fh_;
  // Content narrower than half a thumb: nothing to drag along.
  if (den <= 0 || (horizontal ? fmyw_ : fmyh_) < thumb_width_ / 2) return position_;
  // Outside 0..den the value is an end of the range; inside, num x range fits 64 bits.
  const int64_t num =
      std::clamp<int64_t>(horizontal ? int64_t{x} - fh_ : int64_t{fmyh_} - fh_ - y, 0, den);
  // num / den of the range, rounded to the nearest value, halves to the even one.
  const int64_t product = num * (int64_t{max_} - min_);
  int64_t q = product / den;
  const int64_t r = product % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return static_cast<int>(std::clamp<int64_t>(q + min_, min_, max_));
}

// ---- Painting ----

void TZKTCustomTrackBar::DrawTicks(vcl::TCanvas& canvas) {
  if (tick_style_ == tsNone) return;
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetColor(tick_color_);
  canvas.Font()->Assign(Font());
  const bool horizontal = orientation_ == toHorizontal;
  const bool first = tick_marks_ == tmBoth || tick_marks_ == tmTopLeft;
  const bool second = tick_marks_ == tmBoth || tick_marks_ == tmBottomRight;
  const int64_t range = int64_t{max_} - min_;
  const vcl::TLiveness::TWatch alive = Watch();
  for (int s : TickValues()) {
    TPoint a1, a2, b1, b2;
    if (horizontal) {
      const int x =
          c_rect_.Left + fh_ +
          static_cast<int>(
              range > 0 ? (int64_t{s} - min_) * std::max(0, fmyw_ - thumb_width_) / range : 0);
      a1 = {x, c_rect_.Top};
      a2 = {x, c_rect_.Top + tick_length_};
      b1 = {x, c_rect_.Bottom - tick_length_};
      b2 = {x, c_rect_.Bottom};
    } else {
      const TRect r = ThumbRectFor(s);
      const int y = r.Top + r.Height() / 2;
      a1 = {c_rect_.Left, y};
      a2 = {c_rect_.Left + tick_length_, y};
      b1 = {c_rect_.Right - tick_length_, y};
      b2 = {c_rect_.Right, y};
    }
    if (tick_style_ == tsOwnerDraw) {
      if (first && !FireEvent(OnDrawTick, this, canvas, s, a1)) return;
      if (second && !FireEvent(OnDrawTick, this, canvas, s, b1)) return;
      continue;
    }
    if (first) canvas.MoveTo(a1.X, a1.Y), canvas.LineTo(a2.X, a2.Y);
    if (second) canvas.MoveTo(b1.X, b1.Y), canvas.LineTo(b2.X, b2.Y);
  }
  (void)alive;
}

void TZKTCustomTrackBar::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  // A margin or size change can alter the capped track width, so a drawn thumb is rebuilt here
  // before the geometry is taken.
  if (built_track_width_ != EffectiveTrackWidth() && thumb_style_ != tsCustom) BuildThumb();
  ComputeGeometry();
  PaintBackground(canvas);
  const bool themed = IsThemed();
  TRect r = track_rect_;
  // A themed track is drawn as the platform element and filled inside its content rectangle; an
  // unthemed one gets the bordered frame and is inset by track_border_.
  if (themed) {
    const vcl::TThemedElementDetails details{orientation_ == toHorizontal
                                                 ? vcl::TThemedPart::TrackBarTrack
                                                 : vcl::TThemedPart::TrackBarTrackVert};
    vcl::ThemeServices().DrawElement(canvas, details, r);
    r = vcl::ThemeServices().ContentRect(details, r);
  } else if (!r.IsEmpty()) {
    DrawStandardBorder(canvas, r, track_border_style_, 0);
    r = vcl::InflateRect(r, -track_border_, -track_border_);
  }
  if (!r.IsEmpty()) {
    if (!track_transparent_) {
      if (track_fill_->Style() != sfNone || themed) {
        track_fill_->FillCanvas(canvas, r, Color());
      } else {
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(track_color_);
        canvas.FillRect(r);
      }
    } else if (!(Transparent() && !themed)) {
      TRect dest = r;
      TPoint src = r.TopLeft();
      BackDrawArea(canvas, dest, src, 0);
    }
  }
  const vcl::TLiveness::TWatch alive = Watch();
  DrawTicks(canvas);
  // The tick handlers may run user code; if the watch taken before them fails, painting stops
  // here.
  if (!alive) return;
  // The thumb: the pressed cell while dragged or disabled.
  if (!thumb_master_.Empty() && thumb_width_ > 0) {
    // One cell is copied out of the master. Drawn thumbs always keep the key colour see-through,
    // while a custom picture does so only when it was transparent itself.
    const int cell = sliding_ || !Enabled() ? 1 : 0;
    const int cw = thumb_master_.Width() / 2;
    vcl::TBitmap picture;
    picture.SetSize(cw, thumb_master_.Height());
    picture.Canvas()->CopyRect(vcl::Rect(0, 0, cw, thumb_master_.Height()), *thumb_master_.Canvas(),
                               vcl::Rect(cell * cw, 0, (cell + 1) * cw, thumb_master_.Height()));
    picture.SetAlphaFormat(thumb_master_.AlphaFormat());
    if (thumb_style_ != tsCustom || thumb_master_.Transparent()) {
      picture.SetTransparentColor(thumb_master_.TransparentColor());
      picture.SetTransparent(true);
    }
    canvas.Draw(b_rect_.Left, b_rect_.Top, picture);
  }
  // The focus mark is a dotted rectangle in focus_color_ or, without it, the platform's focus
  // rectangle.
  if (Focused() && focus_style_ == tbFocus) {
    if (use_focus_color_) {
      canvas.Pen()->SetColor(focus_color_);
      canvas.Pen()->SetStyle(vcl::psDot);
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Rectangle(ClientRect());
      canvas.Pen()->SetStyle(vcl::psSolid);
    } else {
      canvas.DrawFocusRect(ClientRect());
    }
  }
  FireEvent(OnDrawFrame, this);
}

// Does the work that loading skipped: a streamed custom picture becomes the master, the thumb is
// built, tbNoFocus turns off the tab stop, and a list picture is picked up.
void TZKTCustomTrackBar::Loaded() {
  TZKTCustomPanel::Loaded();
  if (thumb_style_ == tsCustom && !thumb_->Empty()) thumb_master_.Assign(thumb_.get());
  BuildThumb();
  if (focus_style_ == tbNoFocus) SetTabStop(false);
  GetChange(this);
}

// Only a size change that alters the capped track width rebuilds a drawn thumb.
void TZKTCustomTrackBar::BoundsChanged(bool sized) {
  TZKTCustomPanel::BoundsChanged(sized);
  if (sized && thumb_style_ != tsCustom && built_track_width_ != EffectiveTrackWidth())
    BuildThumb();
}

// ---- Keys, wheel, mouse ----

bool TZKTCustomTrackBar::Track(vcl::TScrollCode code, int& value) {
  return FireEvent(OnTrack, this, code, value);
}

// Page Up and Up/Right raise the value, while Page Down and Left/Down lower it. The 64-bit sum is
// clamped, offered to OnTrack, applied, and then reported again with scEndScroll, whose answer is
// not used.
void TZKTCustomTrackBar::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if (!Survives([&] { TZKTCustomPanel::KeyDown(key, shift); })) return;
  int64_t value;
  vcl::TScrollCode code;
  switch (key) {
    case vcl::VK_PRIOR:
      value = int64_t{position_} + page_size_, code = vcl::scPageUp;
      break;
    case vcl::VK_NEXT:
      value = int64_t{position_} - page_size_, code = vcl::scPageDown;
      break;
    case vcl::VK_END:
      value = max_, code = vcl::scBottom;
      break;
    case vcl::VK_HOME:
      value = min_, code = vcl::scTop;
      break;
    case vcl::VK_LEFT:
    case vcl::VK_DOWN:
      value = int64_t{position_} - line_size_, code = vcl::scLineDown;
      break;
    case vcl::VK_UP:
    case vcl::VK_RIGHT:
      value = int64_t{position_} + line_size_, code = vcl::scLineUp;
      break;
    default:
      return;
  }
  int v = Clamp(value);
  if (!Track(code, v)) return;
  if (!Survives([&] { SetPosition(v); })) return;
  int pos = position_;
  Track(vcl::scEndScroll, pos);
}

bool TZKTCustomTrackBar::DoMouseWheel(vcl::TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (ComponentState().Contains(vcl::csDesigning))
    return TZKTCustomPanel::DoMouseWheel(shift, wheelDelta, mousePos);
  // Outside design time the wheel is always handled: each notch below zero acts as Down, any other
  // as Up, so each moves by one line_size_.
  uint16_t key = wheelDelta < 0 ? vcl::VK_DOWN : vcl::VK_UP;
  KeyDown(key, shift);
  return true;
}

// True while the pointer is still beyond the thumb's edge in the paging direction. Direction 1
// lowers the value, which means left of the thumb when horizontal and below it when vertical;
// direction 2 raises it.
bool TZKTCustomTrackBar::ThumbBeforeMouse() const {
  const TRect& t = b_rect_;
  if (orientation_ == toHorizontal)
    return direction_ == 1 ? mouse_pos_.X < t.Left : mouse_pos_.X >= t.Right;
  return direction_ == 2 ? mouse_pos_.Y < t.Top : mouse_pos_.Y >= t.Bottom;
}

// Only the first step of a click asks OnTrack; timer repeats apply the page step without it.
// Returns false when the position could not be applied.
bool TZKTCustomTrackBar::PageStep(bool fireTrack) {
  const bool down = direction_ == 1;
  int v = Clamp(int64_t{position_} + (down ? -int64_t{page_size_} : int64_t{page_size_}));
  if (fireTrack && !Track(down ? vcl::scPageDown : vcl::scPageUp, v)) return false;
  if (v != position_) {
    if (vcl::Application != nullptr) vcl::Application->CancelHint();
    if (!Survives([&] { SetPosition(v); })) return false;
  }
  return true;
}

void TZKTCustomTrackBar::CancelMouse() {
  timer_.reset();
  if (sliding_) {
    sliding_ = false;
    Invalidate();
  }
}

void TZKTCustomTrackBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (focus_style_ != tbNoFocus && !Focused() && CanFocus())
    if (!Survives([this] { SetFocus(); })) return;
  if (!Survives([&] { TZKTCustomPanel::MouseDown(button, shift, x, y); })) return;
  if (button != vcl::mbLeft) return;
  ComputeGeometry();
  mouse_pos_ = {x, y};
  // A press on the thumb starts a drag; anywhere else on the bar pages toward the pointer.
  if (b_rect_.Contains(mouse_pos_)) {
    sliding_ = true;
    Invalidate();
    return;
  }
  if (orientation_ == toHorizontal)
    direction_ = x < b_rect_.Left ? 1 : 2;
  else
    direction_ = y < b_rect_.Top ? 2 : 1;
  // The timer is made once per press, since MouseUp and CancelMouse discard it, and the first page
  // step happens at once below.
  if (!timer_)
    timer_ = std::make_unique<TZKTTimer>(
        kPageRepeat,
        [this](vcl::TObject*) {
          // Repeating stops when capture is lost, when the pointer leaves the client area, or when
          // the thumb has reached the pointer.
          if (!MouseCapture()) return CancelMouse();
          ComputeGeometry();
          const int before = position_;
          if (!ClientRect().Contains(mouse_pos_) || !ThumbBeforeMouse()) return CancelMouse();
          // After a failed step, members are not touched again.
          if (!PageStep(false)) return;
          // At the range's end there is nothing more to page.
          if (position_ == before) CancelMouse();
        },
        true, use_global_timer_);
  PageStep(true);
}

void TZKTCustomTrackBar::MouseMove(vcl::TShiftState shift, int x, int y) {
  // Stored even when not dragging, so the paging timer follows the pointer.
  mouse_pos_ = {x, y};
  if (!Survives([&] { TZKTCustomPanel::MouseMove(shift, x, y); })) return;
  if (!sliding_) return;
  int v = ValueAt(x, y);
  if (!Track(vcl::scTrack, v)) return;
  if (v != position_) {
    if (vcl::Application != nullptr) vcl::Application->CancelHint();
    SetPosition(v);
  }
}

// Paging stops first. A left-button drag is then confirmed with scPosition, and every release ends
// with scEndScroll, whose possibly changed value is applied.
void TZKTCustomTrackBar::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  timer_.reset();
  if (!Survives([&] { TZKTCustomPanel::MouseUp(button, shift, x, y); })) return;
  if (button == vcl::mbLeft) {
    if (sliding_) {
      int pos = position_;
      if (!Track(vcl::scPosition, pos)) return;
      if (!Survives([&] { SetPosition(pos); })) return;
    }
    if (sliding_) {
      sliding_ = false;
      Invalidate();
    }
  }
  int pos = position_;
  if (!Track(vcl::scEndScroll, pos)) return;
  SetPosition(pos);
}

void TZKTCustomTrackBar::DoEnter() {
  if (!Survives([this] { TZKTCustomPanel::DoEnter(); })) return;
  Invalidate();
}

void TZKTCustomTrackBar::DoExit() {
  if (!Survives([this] { TZKTCustomPanel::DoExit(); })) return;
  Invalidate();
}

void TZKTCustomTrackBar::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_GETDLGCODE:
      // Asks the dialog to pass arrow keys here instead of using them to move focus.
      message.Result = vcl::DLGC_WANTARROWS;
      return;
    case vcl::WM_CANCELMODE:
      CancelMouse();
      break;
    case vcl::WM_CAPTURECHANGED:
      // Cancels only when capture moved to another window; a zero LParam is ignored.
      if (message.LParam != 0 && static_cast<vcl::HWND>(message.LParam) != Handle()) CancelMouse();
      break;
    // The thumb cells depend on the enabled state, so any drag or paging ends and the thumb is
    // drawn again.
    case vcl::CM_ENABLEDCHANGED:
      CancelMouse();
      BuildThumb();
      Invalidate();
      break;
    case vcl::CM_VISIBLECHANGED:
      if (!Visible()) CancelMouse();
      break;
    case vcl::WM_THEMECHANGED:
    // The base class handles the theme change first so the thumb is rebuilt with the new theme;
    // returning avoids dispatching the message twice.
    case ZKTM_THEMECHANGED:
      TZKTCustomPanel::Dispatch(message);
      BuildThumb();
      Invalidate();
      return;
    default:
      break;
  }
  TZKTCustomPanel::Dispatch(message);
}

}  // namespace zkt
