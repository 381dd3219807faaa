#pragma once
// The information label: a message of a kind (information, warning, error, success) in the
// kind's colours beside its badge, closed by its button or faded into the parent's background
// a while after it was shown.

#include <memory>

#include "controls/zkt_base_graphic_control.h"

namespace vcl {
class TGraphic;
}

namespace zkt {

class TZKTTimer;

enum TZKTInformationKind { ikInformation, ikWarning, ikError, ikSuccess };
VCL_ENUM_IDENTS(TZKTInformationKind, ikInformation, ikWarning, ikError, ikSuccess)

class TZKTInformationLabel : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTInformationLabel)
  explicit TZKTInformationLabel(vcl::TComponent* owner);
  ~TZKTInformationLabel() override;

  TZKTInformationKind Kind() const { return kind_; }
  void SetKind(TZKTInformationKind value);
  bool CloseButton() const { return close_button_; }
  void SetCloseButton(bool value);
  // Milliseconds a shown message stays before it fades; 0 keeps it until closed.
  int FadeAfter() const { return fade_after_; }
  void SetFadeAfter(int value);
  // Ticks of the fade, kFadeInterval apart; at least 1.
  int FadeSteps() const { return fade_steps_; }
  void SetFadeSteps(int value) { fade_steps_ = value < 1 ? 1 : value; }

  // Shows the message anew: visible, unfaded, its fade counted from now.
  void ShowMessage(TZKTInformationKind kind, const vcl::String& text);
  // Hides the label and fires OnClose; the handler may free it.
  void Close();
  // Fade steps taken so far (0 while the message stands).
  int FadeStep() const { return fade_step_; }
  // Where the close button is, in client pixels; empty without one.
  vcl::TRect CloseButtonRect() const;

  static constexpr int kFadeInterval = 50;

  vcl::TNotifyEvent OnClose;

 protected:
  void Loaded() override;
  void Paint() override;
  void Dispatch(vcl::TMessage& message) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

 private:
  // Paints the unfaded label onto canvas in rect.
  void PaintFace(vcl::TCanvas& canvas, const vcl::TRect& rect);
  // Counts FadeAfter from now, or stops the timer.
  void StartWaiting();
  void TimerTick();
  vcl::TColor FadeTarget() const;

  TZKTInformationKind kind_ = ikInformation;
  bool close_button_ = true;
  int fade_after_ = 0;
  int fade_steps_ = 10;
  int fade_step_ = 0;
  std::unique_ptr<vcl::TGraphic> badge_;
  std::unique_ptr<TZKTTimer> timer_;
};

// The face and frame colours of a kind.
vcl::TColor InformationBackColor(TZKTInformationKind kind);
vcl::TColor InformationFrameColor(TZKTInformationKind kind);

}  // namespace zkt
