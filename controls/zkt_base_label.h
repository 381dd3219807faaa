#pragma once
// The base of the pack's labels: nine alignments, auto-size, the accelerator that focuses
// another control, multi-line text, blinking ("twinkling") on a timer and font smoothing.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "core/zkt_fill_types.h"
#include "platform/base/set.h"

namespace zkt {

class TZKTTimer;

enum TZKTLabelOption { loPathEllipsis, loEndEllipsis, loEditControl, loShowLabelHint };
VCL_ENUM_IDENTS(TZKTLabelOption, loPathEllipsis, loEndEllipsis, loEditControl, loShowLabelHint)
using TZKTLabelOptions = vcl::Set<TZKTLabelOption>;

// The text-drawing flags the options add.
unsigned LabelOptionFlags(TZKTLabelOptions options);
// The full flags a label draws with.
unsigned LabelTextFlags(TZKTAlignment alignment, bool multiLine, bool showAccelChar,
                        TZKTLabelOptions options);

class TZKTBaseLabel : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTBaseLabel)
  explicit TZKTBaseLabel(vcl::TComponent* owner);
  ~TZKTBaseLabel() override;

  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value);
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  TZKTLabelOptions Options() const { return options_; }
  void SetOptions(TZKTLabelOptions value);
  vcl::TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(vcl::TWinControl* value);
  bool FontSmoothing() const { return font_smoothing_; }
  void SetFontSmoothing(bool value);

  bool Twinkle() const { return twinkle_; }
  void SetTwinkle(bool value);
  uint16_t TwinkleVisible() const { return twinkle_visible_; }
  void SetTwinkleVisible(uint16_t value) { twinkle_visible_ = value; }
  uint16_t TwinkleInVisible() const { return twinkle_invisible_; }
  void SetTwinkleInVisible(uint16_t value) { twinkle_invisible_ = value; }
  vcl::TColor TwinkleColor() const { return twinkle_color_; }
  void SetTwinkleColor(vcl::TColor value);
  bool UseGlobalTimer() const { return use_global_timer_; }
  // A running twinkle timer changes its mode at once.
  void SetUseGlobalTimer(bool value);
  // False in the hidden phase of twinkling.
  bool TwinkleShown() const { return twinkle_shown_; }

  // Labels serve as message displays for validating controls.
  const vcl::String& GetLastErrorMessage() const { return Caption(); }
  void SetErrorMessage(const vcl::String& value, int errorLevel);

  // ---- Virtual operations of the labels ----
  // Corrects the bounds, then repaints.
  virtual void ReLayout();
  virtual bool NothingToPaint() const;
  virtual vcl::String GetCaptionText() const { return Caption(); }
  virtual void FontChanged(vcl::TObject* sender);
  // The auto-size operation.
  virtual void CorrectBounds() {}
  virtual bool StatusBarAware() const { return false; }
  // The gap a status bar asks its labels to keep at their left, for a label aware of it.
  int ParentControlGap() const;

  // The flags the caption is drawn with.
  unsigned TextFlags() const;
  void AdjustSize() override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  // Updates are not suspended and the label is neither loading nor aligned to its parent.
  bool MaySize() const;
  // The hint shown for a label whose own hint is empty.
  virtual vcl::String HintText() const;
  // The font after a change: its smoothing as the label wants it.
  void ApplyFontSmoothing();

 private:
  void TwinkleTick(vcl::TObject* sender);
  // Makes the twinkle timer while Twinkle is on (outside design mode), else frees it.
  void StartTwinkle();
  void DialogChar(vcl::TMessage& message);

  TZKTAlignment alignment_ = agTopLeft;
  bool show_accel_char_ = true;
  bool multi_line_ = false;
  TZKTLabelOptions options_;
  vcl::TWinControl* focus_control_ = nullptr;
  bool font_smoothing_ = false;
  bool twinkle_ = false;
  uint16_t twinkle_visible_ = 700;
  uint16_t twinkle_invisible_ = 700;
  vcl::TColor twinkle_color_ = vcl::clNone;
  bool use_global_timer_ = false;
  bool twinkle_shown_ = true;
  std::unique_ptr<TZKTTimer> twinkle_timer_;
};

}  // namespace zkt
