/*
 * Implements the label base. Setters that affect layout call ReLayout, and the text flags combine
 * alignment, line mode, the accelerator setting and the options. Twinkling uses a TZKTTimer made
 * by StartTwinkle. Each tick flips twinkle_shown_ and switches between the visible and hidden
 * intervals. When the label is read from a form, starting the timer waits for Loaded. The focus
 * control is tracked through free notifications, and the caption's accelerator focuses it.
 */
#include "controls/zkt_base_label.h"

#include <algorithm>

#include "controls/zkt_messages.h"

#include "controls/zkt_panel_caption.h"
#include "core/zkt_timer.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/application.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseLabel, TZKTBaseGraphicControl)

unsigned LabelOptionFlags(TZKTLabelOptions options) {
  // {loEndEllipsis, loEditControl} gives DT_END_ELLIPSIS | DT_EDITCONTROL.
  unsigned flags = 0;
  if (options.Contains(loPathEllipsis)) flags |= vcl::DT_PATH_ELLIPSIS;
  if (options.Contains(loEndEllipsis)) flags |= vcl::DT_END_ELLIPSIS;
  if (options.Contains(loEditControl)) flags |= vcl::DT_EDITCONTROL;
  return flags;
}

unsigned LabelTextFlags(TZKTAlignment alignment, bool multiLine, bool showAccelChar,
                        TZKTLabelOptions options) {
  // Text runs left to right here, so the reading-order flags add nothing.
  unsigned flags = multiLine ? 0 : vcl::DT_SINGLELINE;
  // DT_WORDBREAK is always added, including alongside DT_SINGLELINE.
  flags |= vcl::DT_EXPANDTABS | vcl::DT_WORDBREAK | AlignmentTextFormat(alignment) |
           LabelOptionFlags(options);
  if (!showAccelChar) flags |= vcl::DT_NOPREFIX;
  return flags;
}

TZKTBaseLabel::TZKTBaseLabel(vcl::TComponent* owner) : TZKTBaseGraphicControl(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csReplicatable});
  // The qualified call goes straight to TControl's SetAutoSize.
  vcl::TControl::SetAutoSize(true);
}

TZKTBaseLabel::~TZKTBaseLabel() = default;

unsigned TZKTBaseLabel::TextFlags() const {
  return LabelTextFlags(alignment_, multi_line_, show_accel_char_, options_);
}

void TZKTBaseLabel::SetAlignment(TZKTAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  ReLayout();
}

void TZKTBaseLabel::SetShowAccelChar(bool value) {
  if (show_accel_char_ == value) return;
  show_accel_char_ = value;
  Invalidate();
}

void TZKTBaseLabel::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  ReLayout();
}

void TZKTBaseLabel::SetOptions(TZKTLabelOptions value) {
  if (options_ == value) return;
  options_ = value;
  ReLayout();
}

void TZKTBaseLabel::SetFocusControl(vcl::TWinControl* value) {
  if (focus_control_ == value) return;
  // The old control stops notifying this label and the new one starts, so Notification can clear
  // the pointer when that control is freed.
  if (focus_control_ != nullptr) focus_control_->RemoveFreeNotification(this);
  focus_control_ = value;
  if (value != nullptr) value->FreeNotification(this);
  CorrectBounds();
}

void TZKTBaseLabel::SetFontSmoothing(bool value) {
  if (font_smoothing_ == value) return;
  font_smoothing_ = value;
  ApplyFontSmoothing();
}

void TZKTBaseLabel::ApplyFontSmoothing() {
  const vcl::TFontQuality wanted = font_smoothing_ ? vcl::fqAntialiased : vcl::fqDefault;
  // FontChanged calls back here, so the quality is set only when it actually differs.
  if (Font()->Quality() != wanted) Font()->SetQuality(wanted);
}

void TZKTBaseLabel::SetTwinkleColor(vcl::TColor value) {
  if (twinkle_color_ == value) return;
  twinkle_color_ = value;
  // In the hidden twinkle phase the colour is stored without a repaint.
  if (!twinkle_shown_) Invalidate();
}

void TZKTBaseLabel::SetTwinkle(bool value) {
  if (twinkle_ == value) return;
  twinkle_ = value;
  // Read from a form, the timer waits for TwinkleVisible and UseGlobalTimer (see Loaded).
  if (ComponentState().Contains(vcl::csLoading)) return;
  StartTwinkle();
}

void TZKTBaseLabel::StartTwinkle() {
  if (twinkle_ && !ComponentState().Contains(vcl::csDesigning)) {
    // Assigning a new timer frees any earlier one. The first phase is the shown one, so the timer
    // starts with twinkle_visible_.
    twinkle_timer_ = std::make_unique<TZKTTimer>(
        twinkle_visible_, [this](vcl::TObject* sender) { TwinkleTick(sender); }, Enabled(),
        use_global_timer_);
    return;
  }
  // With twinkling off, or in design mode, the timer is freed and the label is left showing.
  twinkle_timer_.reset();
  twinkle_shown_ = true;
  Invalidate();
}

void TZKTBaseLabel::SetUseGlobalTimer(bool value) {
  if (use_global_timer_ == value) return;
  use_global_timer_ = value;
  // Without a timer the flag is only stored, and it is used when the timer is next made.
  if (twinkle_timer_ != nullptr) twinkle_timer_->SetGlobalMode(value);
}

void TZKTBaseLabel::TwinkleTick(vcl::TObject*) {
  // With both times at the default 700: shown true, then a tick makes it false and sets the
  // interval to twinkle_invisible_, and the next tick makes it true and sets twinkle_visible_.
  twinkle_shown_ = !twinkle_shown_;
  // Each phase lasts its own time: TwinkleVisible shown, TwinkleInVisible hidden.
  twinkle_timer_->SetInterval(twinkle_shown_ ? twinkle_visible_ : twinkle_invisible_);
  if (Visible()) Invalidate();
}

// The error level is ignored; the message becomes the caption.
void TZKTBaseLabel::SetErrorMessage(const vcl::String& value, int) {
  SetCaption(value);
}

void TZKTBaseLabel::ReLayout() {
  CorrectBounds();
  Invalidate();
}

bool TZKTBaseLabel::NothingToPaint() const {
  // A transparent label with no caption text has nothing of its own to draw.
  return Transparent() && GetCaptionText().empty();
}

void TZKTBaseLabel::FontChanged(vcl::TObject*) {
  ApplyFontSmoothing();
  ReLayout();
}

void TZKTBaseLabel::AdjustSize() {
  CorrectBounds();
}

bool TZKTBaseLabel::MaySize() const {
  const vcl::TComponentState state = ComponentState();
  // An aligned label gets its size from its parent, so it is left alone.
  return Align() == vcl::alNone && !IsUpdating() && !state.Contains(vcl::csLoading) &&
         !state.Contains(vcl::csReading);
}

void TZKTBaseLabel::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  // Font smoothing and bounds, skipped while loading, are applied here. Twinkling starts last,
  // once its times and timer mode have been read.
  ApplyFontSmoothing();
  CorrectBounds();
  if (twinkle_) StartTwinkle();
}

void TZKTBaseLabel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicControl::Notification(component, operation);
  if (operation == vcl::opRemove && component == focus_control_) focus_control_ = nullptr;
}

vcl::String TZKTBaseLabel::HintText() const {
  // Without loShowLabelHint the hint is empty.
  return options_.Contains(loShowLabelHint) ? Caption() : vcl::String();
}

void TZKTBaseLabel::DialogChar(vcl::TMessage& message) {
  // The key counts as handled only when it matches the caption's accelerator, even if the focus
  // control cannot take focus.
  if (!show_accel_char_ || focus_control_ == nullptr || !Enabled()) return;
  if (!vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption())) return;
  if (focus_control_->CanFocus()) focus_control_->SetFocus();
  message.Result = 1;
}

int TZKTBaseLabel::ParentControlGap() const {
  if (!StatusBarAware() || Parent() == nullptr) return 0;
  // A negative gap reported by the parent becomes 0; for example, -3 gives 0.
  return std::max(0, static_cast<int>(Parent()->Perform(ZKTM_GETCONTROLGAP)));
}

void TZKTBaseLabel::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_DIALOGCHAR:
      DialogChar(message);
      return;
    case vcl::CM_TEXTCHANGED:
      // The inherited handling runs first, so relayout measures the new caption.
      TZKTBaseGraphicControl::Dispatch(message);
      ReLayout();
      return;
    case ZKTM_CONTROLGAPCHANGED:
      if (StatusBarAware()) ReLayout();
      return;
    case vcl::CM_FONTCHANGED:
      TZKTBaseGraphicControl::Dispatch(message);
      // While loading, this is skipped; Loaded does the same work.
      if (!ComponentState().Contains(vcl::csLoading)) FontChanged(Font());
      return;
    case vcl::CM_ENABLEDCHANGED:
      TZKTBaseGraphicControl::Dispatch(message);
      // The twinkle timer is enabled and disabled along with the label.
      if (twinkle_timer_) twinkle_timer_->SetEnabled(Enabled());
      return;
    case vcl::CM_HINTSHOW: {
      auto* info = reinterpret_cast<vcl::THintInfo*>(message.LParam);
      // The label's own non-empty hint takes precedence; the caption hint is filled in before the
      // inherited handling.
      if (info != nullptr && Hint().empty()) info->HintStr = HintText();
      TZKTBaseGraphicControl::Dispatch(message);
      return;
    }
    default:
      TZKTBaseGraphicControl::Dispatch(message);
  }
}

}  // namespace zkt
