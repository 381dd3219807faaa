#pragma once
// The live demo of the clock from the extended section: a clock with its styles, schemes and
// modes picked by the page's controls, a stopwatch and a countdown run by buttons, an alarm a
// minute ahead, and the clock's events reported under it.

#include "platform/ui/form.h"

namespace zkt {
class TZKTClock;
}  // namespace zkt

namespace panoshow {
class TShowcase;
// The four face styles in four schemes, world clocks, a stopwatch, a countdown and digits only.
void ShowClockLooks(TShowcase& showcase);
}  // namespace panoshow

class TfrmTZKTClock : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTClock)
  explicit TfrmTZKTClock(vcl::TComponent* owner) : vcl::TForm(owner) {}

  zkt::TZKTClock* demo = nullptr;

  void demoAlarm(vcl::TObject* sender);
  void demoCountdownStart(vcl::TObject* sender);
  void demoCountdownEnd(vcl::TObject* sender);
  void demoStopWatchStart(vcl::TObject* sender);
  void demoStopWatchEnd(vcl::TObject* sender);
  void demoStopWatchPause(vcl::TObject* sender);
  void demoStopWatchResume(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);
  void schemeChange(vcl::TObject* sender, int index);
  void modeChange(vcl::TObject* sender, int index);
  void optionsChange(vcl::TObject* sender);
  void startClick(vcl::TObject* sender);
  void pauseClick(vcl::TObject* sender);
  void stopClick(vcl::TObject* sender);
  void alarmClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report(const vcl::String& text);
  bool Ticked(const char16_t* name) const;
  void SetTicked(const char16_t* name, bool value);
  // Shows the clock's mode in the mode group without starting or stopping anything.
  void ShowMode();

  bool showing_ = false;
};
