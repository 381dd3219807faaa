/*
 * Shows the lines of a string list as 3D caption text that scrolls inside the control, driven by a
 * timer-backed drive object and its scroller. Measure takes the height of one line and the length
 * of the content (all lines stacked, or one joined row across), then hands them and the visible
 * size to the scroller and lets the drive restart its timer. Paint reads line_height_ and the
 * scroller's copy offsets, so it relies on a Measure since the last change. Measuring is skipped
 * while loading, and Loaded catches up. Calls that can run user code are wrapped so that nothing
 * is touched after the control is freed.
 */
#include "controls/zkt_scroll_text.h"

#include "core/zkt_graph_text3d.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTScrollText, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTScrollText, p) {
  using S = TZKTScrollText;
  p.Bool(u"Active", &S::Active, &S::SetActive).Default(true);
  p.Color(u"Color", &S::Color, &S::SetColor).Stored(&S::IsColorStored);
  p.Enum(u"Direction", &S::Direction, &S::SetDirection).Default(tsdUp);
  p.Object(u"Font3D", &S::Font3D);
  p.Int(u"Gap", &S::Gap, &S::SetGap).Default(0);
  p.Int(u"Interval", &S::Interval, &S::SetInterval).Default(30);
  p.Object(u"Lines", &S::Lines);
  p.Bool(u"Loop", &S::Loop, &S::SetLoop).Default(true);
  p.Bool(u"PauseOnHover", &S::PauseOnHover, &S::SetPauseOnHover).Default(false);
  p.Enum(u"ScrollMode", &S::ScrollMode, &S::SetScrollMode).Default(smSmooth);
  p.Int(u"Speed", &S::Speed, &S::SetSpeed).Default(1);
  p.Bool(u"Transparent", &S::Transparent, &S::SetTransparent).Default(true);
  p.template Event<vcl::TNotifyEvent>(u"OnEndOfText", &S::OnEndOfText);
}

namespace {

// Single lines, the accelerator character drawn as it stands.
constexpr unsigned kLineFormat = vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;

}  // namespace

TZKTScrollText::TZKTScrollText(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner),
      lines_(std::make_unique<vcl::TStringList>()),
      font_3d_(std::make_unique<TZKT3DCaption>(this)),
      drive_({.may_run =
                  [this] {
                    // The drive runs only at run time, never while designing or loading.
                    return !ComponentState().Contains(vcl::csDesigning) &&
                           !ComponentState().Contains(vcl::csLoading);
                  },
              .repaint = [this] { Invalidate(); },
              .end_of_text =
                  [this] {
                    // Returning false tells the drive that OnEndOfText freed the control, so it
                    // must not touch it again.
                    const vcl::TLiveness::TWatch alive = Watch();
                    if (OnEndOfText) OnEndOfText(this);
                    return static_cast<bool>(alive);
                  }}),
      parent_wheel_(*this, [this](vcl::TShiftState shift, int delta, vcl::TPoint screen) {
        return DoMouseWheel(shift, delta, screen);
      }) {
  // Inside the constructor this runs this class's SetBounds, which measures because lines_ already
  // exists.
  SetBounds(Left(), Top(), 160, 80);
  // Any change to the text or the 3D font measures again before the repaint.
  lines_->OnChange = [this](vcl::TObject*) {
    Measure();
    Invalidate();
  };
  font_3d_->SetOnChange([this](vcl::TObject*) {
    Measure();
    Invalidate();
  });
}

TZKTScrollText::~TZKTScrollText() {
  // Clears the handlers so that tearing down the list and the caption can no longer call into this
  // control.
  lines_->OnChange = nullptr;
  font_3d_->SetOnChange(nullptr);
}

void TZKTScrollText::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  Measure();
}

void TZKTScrollText::SetDirection(TZKTScrollTextDirection value) {
  // The same direction does nothing. A new one rewinds, so the offset starts again for the new
  // axis.
  if (value == Scroller().Direction()) return;
  drive_.Scroller().SetDirection(value);
  drive_.Scroller().Rewind();
  Measure();
  Invalidate();
}

void TZKTScrollText::SetGap(int value) {
  drive_.Scroller().SetGap(value);
  Measure();
}

void TZKTScrollText::SetLoop(bool value) {
  drive_.Scroller().SetLoop(value);
  Measure();
}

void TZKTScrollText::SetBounds(int left, int top, int width, int height) {
  // OnResize may free the control.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTBaseGraphicControl::SetBounds(left, top, width, height);
  // Measures only if OnResize did not free the control and the list exists.
  if (alive && lines_) Measure();
}

void TZKTScrollText::SetParent(vcl::TWinControl* parent) {
  if (!Survives([&] { TZKTBaseGraphicControl::SetParent(parent); })) return;
  parent_wheel_.ParentChanged();
}

void TZKTScrollText::Dispatch(vcl::TMessage& message) {
  TZKTBaseGraphicControl::Dispatch(message);
  // A font change alters the line height, so the base handling is followed by a new measure.
  if (message.Msg == vcl::CM_FONTCHANGED) Measure();
}

vcl::String TZKTScrollText::RowText() const {
  vcl::String row;
  for (int i = 0; i < lines_->Count(); ++i) {
    // Across, the lines are joined into one row with three spaces between them.
    if (i > 0) row += u"   ";
    row += lines_->Strings(i);
  }
  return row;
}

void TZKTScrollText::Measure() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  // The 32767-wide cell keeps the sample on one unbroken line. Its height becomes the line height,
  // at least 1.
  vcl::TRect cell = vcl::Rect(0, 0, 32767, 0);
  Calc3DTextRect(u"Ag", font_3d_.get(), cell, kLineFormat, 0, false, false, *Font());
  line_height_ = std::max(cell.Height(), 1);
  int content = 0;
  if (lines_->Count() > 0) {
    if (Scroller().Vertical()) {
      // For example, 5 lines of 14 px give a content length of 70.
      content = lines_->Count() * line_height_;
    } else {
      vcl::TRect row = vcl::Rect(0, 0, 32767, 0);
      Calc3DTextRect(RowText(), font_3d_.get(), row, kLineFormat, 0, false, false, *Font());
      content = row.Width();
    }
  }
  const bool vertical = Scroller().Vertical();
  // Passes the content length, the visible length (height or width), and a step of one line down
  // or 16 px across.
  drive_.Scroller().SetExtents(content, vertical ? Height() : Width(),
                               vertical ? line_height_ : 16);
  drive_.UpdateTimer();
}

void TZKTScrollText::MouseEnter() {
  if (!Survives([&] { TZKTBaseGraphicControl::MouseEnter(); })) return;
  drive_.SetHovered(true);
}

void TZKTScrollText::MouseExit() {
  if (!Survives([&] { TZKTBaseGraphicControl::MouseExit(); })) return;
  drive_.SetHovered(false);
}

bool TZKTScrollText::DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) {
  bool handled = false;
  // If the base wheel handling freed the control, the wheel is reported as handled and the drive
  // is not touched.
  if (!Survives(
          [&] { handled = TZKTBaseGraphicControl::DoMouseWheel(shift, wheelDelta, mousePos); }))
    return true;
  // The drive gets the wheel only when the base did not handle it.
  return handled || drive_.Wheel(wheelDelta);
}

void TZKTScrollText::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  // An opaque control fills its background before the base paint.
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  TZKTBaseGraphicControl::Paint();
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->Assign(Font());
  const unsigned flags = (Enabled() ? k3DTextEnabled : 0) | k3DTextClip;
  const bool vertical = Scroller().Vertical();
  const vcl::String row = vertical ? vcl::String() : RowText();
  // The scroller may give more than one offset. Each offset is drawn as a full copy of the text.
  for (const int at : Scroller().CopyOffsets()) {
    if (!vertical) {
      // Across, the one line stands in the middle of the height.
      const int top = client.Top + (client.Height() - line_height_) / 2;
      const vcl::TRect target =
          vcl::Rect(client.Left + at, top, client.Right + 32767, top + line_height_);
      Draw3DText(canvas, row, font_3d_.get(), &client, flags, kLineFormat, target);
      continue;
    }
    for (int i = 0; i < lines_->Count(); ++i) {
      const int top = client.Top + at + i * line_height_;
      // Lines lying wholly above or below the client are skipped.
      if (top + line_height_ <= client.Top || top >= client.Bottom) continue;
      const vcl::TRect target = vcl::Rect(client.Left, top, client.Right, top + line_height_);
      Draw3DText(canvas, lines_->Strings(i), font_3d_.get(), &client, flags, kLineFormat, target);
    }
  }
}

}  // namespace zkt
