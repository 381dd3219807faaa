/*
 * Meters that show a percentage as a bar. TZKTBaseMeter keeps percent_ (0..100) and user_value_
 * (between the limits) in step, deriving each from the other with ties-to-even rounding. It holds
 * back all of them while a form loads and settles them in Loaded. Paint draws the frame, splits
 * the inner rectangle into filled and unfilled parts, and hands them to the subclass's PaintBar.
 * TZKTCustomProgress paints those parts as a solid bar, small blocks, a themed chunk or through
 * OnPaint. TZKTCustomProgressFill paints the filled part with a fill object. PaintText writes the
 * percent or the caption across both parts.
 */
#include "controls/zkt_progress.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseMeterBevel, TZKTBevel)
VCL_IMPLEMENT_CLASS(TZKTBaseMeter, TZKTGraphicControl)
VCL_IMPLEMENT_CLASS(TZKTSmallBar, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTCustomProgress, TZKTBaseMeter)
VCL_IMPLEMENT_CLASS(TZKTProgress, TZKTCustomProgress)
VCL_IMPLEMENT_CLASS(TZKTCustomProgressFill, TZKTBaseMeter)
VCL_IMPLEMENT_CLASS(TZKTProgressFill, TZKTCustomProgressFill)

VCL_PUBLISH(TZKTSmallBar, p) {
  using S = TZKTSmallBar;
  p.Bool(u"AutoSize", &S::AutoSize, &S::SetAutoSize).Default(true);
  p.Int(u"BarCount", &S::BarCount, &S::SetBarCount).Default(10);
  p.Color(u"BarColor", &S::BarColor, &S::SetBarColor).Default(vcl::clNavy);
  p.Int(u"HSpace", &S::HSpace, &S::SetHSpace).Default(3);
  p.Int(u"VSpace", &S::VSpace, &S::SetVSpace).Default(3);
}

namespace {

// What both published meters store. The limits come before the values, so a form written by
// hand in that order reads as it looks; the values take effect together when loading ends
// either way.
template <typename P, typename Publisher>
void PublishMeter(Publisher& p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(vcl::taCenter);
  p.Object(u"BackFX", &P::BackFX);
  p.Enum(u"Bar3D", &P::Bar3D, &P::SetBar3D).Default(lsNone);
  p.Object(u"Bevel", &P::Bevel);
  p.Int(u"Delta", &P::Delta, &P::SetDelta).Default(1);
  p.Enum(u"Direction", &P::Direction, &P::SetDirection).Default(mdHorizontal);
  p.Object(u"Font3D", &P::Font3D);
  p.Int(u"MaxValue", &P::MaxValue, &P::SetMaxValue).Default(100);
  p.Int(u"MinValue", &P::MinValue, &P::SetMinValue).Default(0);
  p.Enum(u"OptionsText", &P::OptionsText, &P::SetOptionsText).Default(toNoText);
  p.Int(u"Position", &P::Position, &P::SetPosition).Default(0);
  p.Int(u"Step", &P::Step, &P::SetStep).Default(10);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmNone);
  p.Bool(u"UseFontColor", &P::UseFontColor, &P::SetUseFontColor).Default(false);
  p.Int(u"UserValue", &P::UserValue, &P::SetUserValue).Default(0);
  p.template Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

int Clamp100(int value) {
  return std::clamp(value, 0, 100);
}

}  // namespace

VCL_PUBLISH(TZKTProgress, p) {
  using P = TZKTProgress;
  PublishMeter<P>(p);
  p.Color(u"BarColor", &P::BarColor, &P::SetBarColor).Default(vcl::clNavy);
  p.Object(u"SmallBar", &P::SmallBar);
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(pgSmallBar);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(true);
  p.Event<TZKTProgressColorEvent>(u"OnGetColor", &P::OnGetColor);
  p.Event<TZKTProgressPaintEvent>(u"OnPaint", &P::OnPaint);
}

VCL_PUBLISH(TZKTProgressFill, p) {
  using P = TZKTProgressFill;
  PublishMeter<P>(p);
  p.Color(u"BrushBackColor", &P::BrushBackColor, &P::SetBrushBackColor).Default(vcl::clBtnFace);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clWindow).Stored(&P::IsColorStored);
  p.Object(u"FillObject", &P::FillObject);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
}

// Rounds num / den to the nearest integer, with ties going to the even one; den must be positive.
// The C++ quotient truncates toward zero, so a negative remainder is first put into floor form.
// For example, -250 / 100 gives q = -2 and r = -50, which becomes q = -3 and r = 50; twice r
// equals den and q is odd, so the result is -2. 250 / 100 stays 2, and 350 / 100 becomes 4.
int64_t RoundDivEven(int64_t num, int64_t den) {
  int64_t q = num / den, r = num % den;
  if (r < 0) {  // floor division
    --q;
    r += den;
  }
  const int64_t twice = 2 * r;
  if (twice > den || (twice == den && (q & 1) != 0)) ++q;
  return q;
}

// ---- TZKTBaseMeterBevel ----

TZKTBaseMeterBevel::TZKTBaseMeterBevel(vcl::TPersistent* owner) : TZKTBevel(owner) {
  SetStyleOuter(bvLowered);
}

// ---- TZKTBaseMeter ----

TZKTBaseMeter::TZKTBaseMeter(vcl::TComponent* owner)
    : TZKTGraphicControl(owner,
                         [](vcl::TPersistent* control) -> std::unique_ptr<TZKTBevel> {
                           // The base builds the bevel through this maker, so every meter has the
                           // lowered meter bevel from the start.
                           return std::make_unique<TZKTBaseMeterBevel>(control);
                         }),
      font3d_(std::make_unique<TZKT3DCaption>(this)) {
  // 3D caption changes reach GetChange like any other sub-object change.
  font3d_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  // Without csSetCaption, the caption is not filled with the component's name when the component
  // is named.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csSetCaption});
  SetTransparent(false);
  SetBounds(Left(), Top(), 80, 20);
}

TZKTBaseMeter::~TZKTBaseMeter() {
  // The caption is destroyed after this body, so its callback is cleared first; a late change then
  // cannot reach a meter that is being torn down.
  font3d_->SetOnChange(nullptr);
}

void TZKTBaseMeter::DeriveUserValue() {
  // int64 keeps max - min from overflowing for wide limits. Example: limits -50..50 and percent 25
  // give 25 * 100 / 100 = 25, plus -50, so -25.
  const int64_t span = static_cast<int64_t>(max_value_) - min_value_;
  user_value_ = static_cast<int>(RoundDivEven(percent_ * span, 100) + min_value_);
}

void TZKTBaseMeter::DerivePosition() {
  const int64_t span = static_cast<int64_t>(max_value_) - min_value_;
  if (span <= 0) {
    percent_ = 0;
    return;
  }
  const int64_t offset = static_cast<int64_t>(user_value_) - min_value_;
  // Example: limits 0..200 and user 101 give 10100 / 200 = 50.5, a tie, which rounds to even 50.
  // The clamp holds the percent in 0..100 even when the user value lies outside the limits.
  percent_ = static_cast<int>(std::clamp<int64_t>(RoundDivEven(offset * 100, span), 0, 100));
}

void TZKTBaseMeter::SetPosition(int value) {
  value = Clamp100(value);
  // While loading, the percent is only recorded; Loaded decides whether it or UserValue wins.
  if (ComponentState().Contains(vcl::csLoading)) {
    percent_ = value;
    read_position_ = true;
    return;
  }
  const int oldUser = user_value_;
  const bool same = value == percent_;
  percent_ = value;
  DeriveUserValue();
  // This also counts as a change when the percent is the same but the rederived user value moved.
  // With limits 0..200 and user 101 at 50 percent, SetPosition(50) sets the user value to 100.
  if (!same || oldUser != user_value_) ValueChanged();
}

void TZKTBaseMeter::SetUserValue(int value) {
  // A value read during loading is kept unclamped; Loaded clamps it once the final limits are
  // known.
  if (ComponentState().Contains(vcl::csLoading)) {
    user_value_ = value;
    read_user_ = true;
    return;
  }
  value = std::clamp(value, min_value_, max_value_);
  if (value == user_value_) return;
  user_value_ = value;
  DerivePosition();
  ValueChanged();
}

void TZKTBaseMeter::SetLimit(int value, bool isMax) {
  if (ComponentState().Contains(vcl::csLoading)) {
    (isMax ? loaded_max_ : loaded_min_) = value;
    (isMax ? read_max_ : read_min_) = true;
    return;
  }
  // The new limit and the other limit are put in order, so a maximum set below the minimum swaps
  // them: with limits 0..100, SetMaxValue(-10) gives -10..0. A value equal to the other limit is
  // ignored, since it would leave no span.
  const int other = isMax ? min_value_ : max_value_;
  if (value == other || value == (isMax ? max_value_ : min_value_)) return;
  min_value_ = std::min(value, other);
  max_value_ = std::max(value, other);
  // A user value left outside the limits moves to the new maximum when MaxValue was set, and to
  // the new minimum otherwise; in the example above, 50 becomes 0.
  if (user_value_ < min_value_ || user_value_ > max_value_)
    user_value_ = isMax ? max_value_ : min_value_;
  DerivePosition();
  // This calls FullRepaint, not ValueChanged, so the Delta threshold cannot hold back a rescaled
  // bar.
  FullRepaint();
}

void TZKTBaseMeter::SetMinValue(int value) {
  SetLimit(value, false);
}

void TZKTBaseMeter::SetMaxValue(int value) {
  SetLimit(value, true);
}

void TZKTBaseMeter::Loaded() {
  TZKTGraphicControl::Loaded();
  // Limits that the file did not hold keep their current values.
  int lo = read_min_ ? loaded_min_ : min_value_;
  int hi = read_max_ ? loaded_max_ : max_value_;
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) {
    // Equal limits would leave no scale: the file's upper limit moves one up.
    if (hi < INT_MAX)
      ++hi;
    else
      --lo;
  }
  min_value_ = lo;
  max_value_ = hi;
  user_value_ = std::clamp(user_value_, min_value_, max_value_);
  // If the file held Position but not UserValue, the percent sets the user value. Otherwise the
  // user value sets the percent, and when both were read, both stay as read.
  if (read_position_ && !read_user_)
    DeriveUserValue();
  else if (!read_position_)
    DerivePosition();
  read_min_ = read_max_ = read_position_ = read_user_ = false;
  FullRepaint();
}

void TZKTBaseMeter::SetStep(int value) {
  step_ = Clamp100(value);
}

void TZKTBaseMeter::Add(int value) {
  if (value == 0) return;
  // The step is clamped to -100..100 first, so percent_ plus it cannot overflow int.
  SetPosition(Clamp100(percent_ + std::clamp(value, -100, 100)));
}

void TZKTBaseMeter::Sub(int value) {
  if (value == 0) return;
  SetPosition(Clamp100(percent_ - std::clamp(value, -100, 100)));
}

int TZKTBaseMeter::GetExtend(int percent, int extent) {
  if (extent <= 0) return 0;
  // The result truncates: 37 percent of 80 pixels is 2960 / 100 = 29.
  return std::min<int>(extent, static_cast<int>(static_cast<int64_t>(percent) * extent / 100));
}

void TZKTBaseMeter::SetDirection(TZKTMeterDirection value) {
  if (direction_ == value) return;
  direction_ = value;
  FullRepaint();
}

void TZKTBaseMeter::SetOptionsText(TZKTMeterTextOptions value) {
  if (text_options_ == value) return;
  text_options_ = value;
  FullRepaint();
}

void TZKTBaseMeter::SetAlignment(vcl::TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  FullRepaint();
}

void TZKTBaseMeter::SetUseFontColor(bool value) {
  if (use_font_color_ == value) return;
  use_font_color_ = value;
  FullRepaint();
}

void TZKTBaseMeter::SetFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

void TZKTBaseMeter::FullRepaint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  Invalidate();
}

// The quick path: a change smaller than Delta waits, except a move onto 0 or 100.
void TZKTBaseMeter::ValueChanged() {
  // Nothing happens during a paint, which sets old_value_ itself, or while loading, since Loaded
  // repaints.
  if (drawing_ || ComponentState().Contains(vcl::csLoading)) return;
  // Delta 0 counts as 1, and a negative old_value_ always repaints. Example with Delta 5 and a
  // last paint at 40: 43 and 44 wait and 45 repaints. A move from 2 to 0 repaints even though it
  // is under Delta.
  const int delta = delta_ == 0 ? 1 : delta_;
  const int p = percent_;
  if (old_value_ >= 0 && std::abs(p - old_value_) < delta &&
      !(p != old_value_ && (p == 0 || p == 100)))
    return;
  Invalidate();
}

bool TZKTBaseMeter::PaintsThemedFrame() const {
  return IsThemed() || (vcl::ThemeServices().Enabled() && Bevel()->Mode() == bmWindows);
}

void TZKTBaseMeter::Paint() {
  if (ComponentState().Contains(vcl::csLoading) || drawing_) return;
  // A paint that resized the control draws nothing more.
  if (FitSize()) return;
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  const int p = percent_;
  // drawing_ keeps nested paints and ValueChanged out until this paint ends; the watch tells
  // whether an event freed the control.
  drawing_ = true;
  const vcl::TLiveness::TWatch alive = Watch();
  try {
    vcl::TRect inner;
    if (PaintsThemedFrame()) {
      const vcl::TThemedElementDetails frame{Vertical() ? vcl::TThemedPart::ProgressBarVert
                                                        : vcl::TThemedPart::ProgressBar};
      if (!Transparent()) {
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(client);
      }
      vcl::ThemeServices().DrawElement(canvas, frame, client);
      inner = vcl::ThemeServices().ContentRect(frame, client);
      // A theme that reports no content area gets a one-pixel inset.
      if (inner.IsEmpty())
        inner = vcl::Rect(client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1);
    } else {
      // PaintBevel draws the frame and answers the rectangle inside it.
      inner = Bevel()->PaintBevel(canvas, client, Transparent());
      if (!Transparent() && !inner.IsEmpty()) {
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(inner);
      }
    }
    // A bevel wider than the control leaves no room for a bar.
    if (inner.IsEmpty() || inner.Width() <= 0 || inner.Height() <= 0) {
      // old_value_ is still updated, so ValueChanged measures from this paint.
      old_value_ = p;
      drawing_ = false;
      return;
    }
    vcl::TRect filled = inner, unfilled = inner;
    // Example: an inner area 80 wide at left 0 and 25 percent give e = 20. Horizontal fills 0..20
    // and leaves 20..80; reverse fills 60..80 and leaves 0..60.
    const int e = GetExtend(p, Vertical() ? inner.Height() : inner.Width());
    switch (direction_) {
      case mdHorizontal:
        filled.Right = inner.Left + e;
        unfilled.Left = filled.Right;
        break;
      case mdVertical:
        filled.Bottom = inner.Top + e;
        unfilled.Top = filled.Bottom;
        break;
      case mdHorizontalReverse:
        filled.Left = inner.Right - e;
        unfilled.Right = filled.Left;
        break;
      case mdVerticalReverse:
        filled.Top = inner.Bottom - e;
        unfilled.Bottom = filled.Top;
        break;
    }
    // On false the control is gone, so nothing after this may touch it.
    if (!PaintBar(canvas, filled, unfilled, inner, p)) return;  // freed by an event
  } catch (const std::exception&) {
    // A failing paint leaves the control partly drawn; it never reaches the application.
  }
  if (!alive) return;
  old_value_ = p;
  drawing_ = false;
}

void TZKTBaseMeter::PaintText(vcl::TCanvas& canvas, const vcl::TRect& filled,
                              const vcl::TRect& unfilled, const vcl::TRect& inner,
                              vcl::TColor barColor) {
  if (text_options_ == toNoText) return;
  const String text = text_options_ == toCaption ? Caption() : vcl::IntToStr(percent_) + u"%";
  unsigned format = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;
  format |= alignment_ == vcl::taCenter         ? vcl::DT_CENTER
            : alignment_ == vcl::taRightJustify ? vcl::DT_RIGHT
                                                : vcl::DT_LEFT;
  const unsigned enabled = Enabled() ? k3DTextEnabled : 0u;
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  // With UseFontColor, the text is drawn once, in the font's colour, clipped to the whole inner
  // area.
  if (use_font_color_) {
    Draw3DText(canvas, text, font3d_.get(), &inner, enabled | k3DTextClip, format, inner);
    return;
  }
  const auto part = [&](const vcl::TRect& clip, vcl::TColor color) {
    if (clip.IsEmpty()) return;
    canvas.Font()->SetColor(color);
    Draw3DText(canvas, text, font3d_.get(), &clip, enabled | k3DTextClip, format, inner);
  };
  // Otherwise the text is drawn twice, each time clipped to one part but laid out over inner so
  // the halves join. Over the bar it uses the control's Color and over the empty part the bar's
  // colour, so each half contrasts with what lies under it.
  part(filled, Color());
  part(unfilled, barColor);
}

void TZKTBaseMeter::Dispatch(vcl::TMessage& message) {
  // The base handles the message first; a repaint follows only when the shown text depends on the
  // message.
  TZKTGraphicControl::Dispatch(message);
  switch (message.Msg) {
    case vcl::CM_TEXTCHANGED:
      if (text_options_ == toCaption) FullRepaint();
      break;
    case vcl::CM_FONTCHANGED:
    case vcl::CM_ENABLEDCHANGED:
      if (text_options_ != toNoText) FullRepaint();
      break;
    default:
      break;
  }
}

// ---- TZKTSmallBar ----

void TZKTSmallBar::Assign(const vcl::TPersistent* source) {
  const auto* bar = dynamic_cast<const TZKTSmallBar*>(source);
  // Anything that is not a small bar goes to the base Assign.
  if (bar == nullptr) return TZKTObject::Assign(source);
  auto_size_ = bar->auto_size_;
  bar_count_ = bar->bar_count_;
  bar_color_ = bar->bar_color_;
  h_space_ = bar->h_space_;
  v_space_ = bar->v_space_;
  // All five fields are copied before a single Change, so the owner repaints once.
  Change();
}

int TZKTSmallBar::GetBarExtend(TZKTMeterDirection direction, int w, int h) const {
  const int n = Blocks();
  const bool vertical = direction == mdVertical || direction == mdVerticalReverse;
  // Each of the n blocks owns one gap, and what remains is shared out. Example: width 100, HSpace
  // 3 and 10 blocks give (100 - 30) / 10 = 7 pixels per block. A negative remainder gives 0.
  const int length = vertical ? h - v_space_ * n : w - h_space_ * n;
  return std::max(0, length / n);
}

// ---- TZKTCustomProgress ----

TZKTCustomProgress::TZKTCustomProgress(vcl::TComponent* owner)
    : TZKTBaseMeter(owner), small_bar_(std::make_unique<TZKTSmallBar>(this)) {
  small_bar_->SetOnChange([this](vcl::TObject*) {
    // A changed small bar clears the refused size so FitSize may ask again.
    asked_size_ = {-1, -1};
    FullRepaint();
  });
  SetTransparent(true);
}

TZKTCustomProgress::~TZKTCustomProgress() {
  small_bar_->SetOnChange(nullptr);
}

void TZKTCustomProgress::SetBarColor(vcl::TColor value) {
  if (bar_color_ == value) return;
  bar_color_ = value;
  FullRepaint();
}

void TZKTCustomProgress::SetBar3D(TZKTBorderStyle value) {
  if (bar3d_ == value) return;
  bar3d_ = value;
  FullRepaint();
}

void TZKTCustomProgress::SetStyle(TZKTProgressStyle value) {
  if (style_ == value) return;
  style_ = value;
  asked_size_ = {-1, -1};
  if ((value == pgSmallBar || value == pgSmallBarColor) &&
      !ComponentState().Contains(vcl::csLoading))
    SetDelta(static_cast<uint8_t>((100 / small_bar_->Blocks()) / 2));
  FullRepaint();
}

TZKTProgressStyle TZKTCustomProgress::StyleInUse() const {
  // A themed meter always draws the themed bar, and a themed bar asked for without themes falls
  // back to small blocks.
  if (IsThemed()) return pgXPBar;
  if (style_ == pgXPBar && !vcl::ThemeServices().Enabled()) return pgSmallBar;
  return style_;
}

bool TZKTCustomProgress::FitSize() {
  const TZKTProgressStyle style = StyleInUse();
  // Only the small-bar styles with AutoSize on and no Align resize themselves.
  if ((style != pgSmallBar && style != pgSmallBarColor) || !small_bar_->AutoSize() ||
      Align() != vcl::alNone)
    return false;
  const int bevel = Bevel()->BevelExtend();
  const int n = small_bar_->Blocks();
  int w = Width(), h = Height();
  // The size is trimmed to exactly n blocks and gaps, plus a trailing gap and the bevel. Example:
  // width 80, bevel 1, 10 blocks and HSpace 3 give an inner 78 and blocks of 4, so the width
  // becomes (4 + 3) * 10 + 3 + 2 = 75.
  const int e = small_bar_->GetBarExtend(Direction(), w - 2 * bevel, h - 2 * bevel);
  if (Vertical())
    h = (e + small_bar_->VSpace()) * n + small_bar_->VSpace() + 2 * bevel;
  else
    w = (e + small_bar_->HSpace()) * n + small_bar_->HSpace() + 2 * bevel;
  if (w == Width() && h == Height()) return false;
  // A size the layout refused once is not asked for again at every paint.
  if (asked_size_ == vcl::TSize{w, h}) return false;
  asked_size_ = {w, h};
  SetBounds(Left(), Top(), w, h);
  // The answer is true only when the layout granted the size, which tells Paint to stop.
  return Width() == w && Height() == h;
}

bool TZKTCustomProgress::PaintBlocks(vcl::TCanvas& canvas, const vcl::TRect& filled,
                                     const vcl::TRect& inner, int percent, bool eventColors) {
  const TZKTSmallBar& bar = *small_bar_;
  const int count = bar.Blocks();
  const int e = bar.GetBarExtend(Direction(), inner.Width(), inner.Height());
  canvas.Brush()->SetStyle(vcl::bsSolid);
  // When there is too little room for blocks, one rectangle inset by the gaps stands for the whole
  // filled part; it is drawn only above 0 percent.
  if (e <= 0) {
    vcl::TRect r = filled;
    r.Left += bar.HSpace();
    r.Right -= bar.HSpace();
    r.Top += bar.VSpace();
    r.Bottom -= bar.VSpace();
    canvas.Brush()->SetColor(bar.BarColor());
    if (percent > 0 && !r.IsEmpty() && r.Width() > 0 && r.Height() > 0) canvas.FillRect(r);
    return true;
  }
  // The lit blocks round to even: 25 percent of 10 blocks is 2.5, giving 2, and 35 percent gives
  // 4.
  const int n = static_cast<int>(RoundDivEven(static_cast<int64_t>(percent) * count, 100));
  const int hs = bar.HSpace(), vs = bar.VSpace();
  const bool reverse = Direction() == mdHorizontalReverse || Direction() == mdVerticalReverse;
  const vcl::TLiveness::TWatch alive = Watch();
  for (int k = 0; k < n; ++k) {
    vcl::TColor color = bar.BarColor();
    if (eventColors && OnGetColor) {
      OnGetColor(this, static_cast<uint8_t>(k), color);
      // OnGetColor may free the control; returning false stops the paint.
      if (!alive) return false;
    }
    // Reverse directions count slots from the far end, so the lit blocks grow from the right or
    // the bottom.
    const int slot = reverse ? count - 1 - k : k;
    vcl::TRect r;
    if (Vertical()) {
      const int f = vs + e;
      r = vcl::Rect(inner.Left + hs, inner.Top + slot * f + vs, inner.Right - hs,
                    inner.Top + (slot + 1) * f);
    } else {
      // Slot s spans from s * (HSpace + e) + HSpace to (s + 1) * (HSpace + e). With HSpace 3 and e
      // 4, slot 0 is 3..7 and slot 1 is 10..14.
      const int f = hs + e;
      r = vcl::Rect(inner.Left + slot * f + hs, inner.Top + vs, inner.Left + (slot + 1) * f,
                    inner.Bottom - vs);
    }
    canvas.Brush()->SetColor(color);
    canvas.FillRect(r);
  }
  return true;
}

bool TZKTCustomProgress::PaintBar(vcl::TCanvas& canvas, const vcl::TRect& filled,
                                  const vcl::TRect& unfilled, const vcl::TRect& inner,
                                  int percent) {
  switch (StyleInUse()) {
    case pgBar:
      if (!filled.IsEmpty()) {
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(bar_color_);
        canvas.FillRect(filled);
        // The border is drawn only once something is filled.
        if (percent > 0) {
          vcl::TRect frame = filled;
          DrawStandardBorder(canvas, frame, bar3d_, 0);
        }
      }
      PaintText(canvas, filled, unfilled, inner, bar_color_);
      return true;
    case pgSmallBar:
    case pgSmallBarColor:
      if (!PaintBlocks(canvas, filled, inner, percent, StyleInUse() == pgSmallBarColor))
        return false;
      PaintText(canvas, filled, unfilled, inner, small_bar_->BarColor());
      return true;
    case pgOwnerDraw:
      if (OnPaint) {
        const vcl::TLiveness::TWatch alive = Watch();
        OnPaint(this, canvas, filled, unfilled, inner);
        // Answers whether the control survived the handler.
        return static_cast<bool>(alive);
      }
      return true;
    case pgXPBar:
      if (!filled.IsEmpty())
        vcl::ThemeServices().DrawElement(
            canvas,
            {Vertical() ? vcl::TThemedPart::ProgressChunkVert : vcl::TThemedPart::ProgressChunk},
            filled);
      return true;
  }
  return true;
}

// ---- TZKTCustomProgressFill ----

TZKTCustomProgressFill::TZKTCustomProgressFill(vcl::TComponent* owner)
    : TZKTBaseMeter(owner), fill_object_(std::make_unique<TZKTFillObject>()) {
  // Fill object changes reach GetChange like other sub-object changes.
  fill_object_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  SetColor(vcl::clWindow);
}

TZKTCustomProgressFill::~TZKTCustomProgressFill() {
  fill_object_->SetOnChange(nullptr);
}

void TZKTCustomProgressFill::SetBar3D(TZKTBorderStyle value) {
  if (bar3d_ == value) return;
  bar3d_ = value;
  FullRepaint();
}

void TZKTCustomProgressFill::SetBrushBackColor(vcl::TColor value) {
  if (back_color_ == value) return;
  back_color_ = value;
  FullRepaint();
}

void TZKTCustomProgressFill::SetFillObject(const TZKTFillObject* value) {
  fill_object_->Assign(value);
}

void TZKTCustomProgressFill::LoadFillListBitmap() {
  vcl::TBitmap& picture = *fill_object_->ListBitmap();
  // A failed load empties the picture, so a removed list or a bad index leaves no old image
  // behind.
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture))
    picture.SetSize(0, 0);
}

void TZKTCustomProgressFill::GetChange(vcl::TObject* sender) {
  // The list bitmap is reloaded when the meter itself or its image list reports a change.
  if (sender == this || (sender != nullptr && sender == ImageList())) LoadFillListBitmap();
  TZKTBaseMeter::GetChange(sender);
}

void TZKTCustomProgressFill::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  const bool listGone = operation == vcl::opRemove && component != nullptr &&
                        component == static_cast<vcl::TComponent*>(ImageList());
  // When the image list is being removed, the base notification runs inside BeginUpdate. The
  // bitmap is then reloaded, and a single Invalidate follows EndUpdate(false).
  if (listGone) BeginUpdate();
  TZKTBaseMeter::Notification(component, operation);
  if (!listGone) return;
  LoadFillListBitmap();
  EndUpdate(false);
  Invalidate();
}

bool TZKTCustomProgressFill::PaintBar(vcl::TCanvas& canvas, const vcl::TRect& filled,
                                      const vcl::TRect& unfilled, const vcl::TRect& inner,
                                      int percent) {
  if (!filled.IsEmpty() && filled.Width() > 0 && filled.Height() > 0) {
    canvas.SaveState();
    // Clipping to filled keeps the fill out of the empty part; the state is restored before the
    // border and text are drawn.
    canvas.IntersectClipRect(filled);
    constexpr int32_t kClipPosition = 0;
    fill_object_->ClipFill(canvas, filled, back_color_, kClipPosition);
    canvas.RestoreState();
    if (percent > 0) {
      vcl::TRect frame = filled;
      DrawStandardBorder(canvas, frame, bar3d_, 0);
    }
  }
  const TZKTFillStyle style = fill_object_->Style();
  const bool picture =
      style == sfBrushBitmap || style == sfBitmap || style == sfBitmapList || style == sfGradient;
  PaintText(canvas, filled, unfilled, inner,
            picture ? Font()->Color() : fill_object_->Brush()->Color());
  return true;
}

}  // namespace zkt
