#pragma once
// Live demos of the fill meter and the LED label from the extended section.

#include <memory>

#include "platform/base/ustring.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTLEDLabel;
class TZKTProgressFill;
class TZKTTimerPool;
}  // namespace zkt

namespace panoshow {
class TLiveMeter;
}

class TfrmTZKTProgressFill : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTProgressFill)
  explicit TfrmTZKTProgressFill(vcl::TComponent* owner);
  ~TfrmTZKTProgressFill() override;
  zkt::TZKTProgressFill* demo = nullptr;
  panoshow::TLiveMeter* Live() const { return live_.get(); }

  void fillChange(vcl::TObject* sender, int index);
  void coloursChange(vcl::TObject* sender, int index);
  void directionChange(vcl::TObject* sender, int index);
  void textChange(vcl::TObject* sender, int index);
  void sunkenChange(vcl::TObject* sender);
  void positionChange(vcl::TObject* sender);
  void stepSubClick(vcl::TObject* sender);
  void stepAddClick(vcl::TObject* sender);
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
  void DoCreate() override;

 private:
  std::unique_ptr<panoshow::TLiveMeter> live_;
};

class TfrmTZKTLEDLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTLEDLabel)
  explicit TfrmTZKTLEDLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTLEDLabel* demo = nullptr;
  zkt::TZKTTimerPool* pool = nullptr;
  // The timer that moves the counter on while it runs, and the one that keeps the clock.
  static constexpr uint16_t kCounterTimer = 1;
  static constexpr uint16_t kClockTimer = 2;
  // The time of day as the clock shows it.
  static vcl::String ClockText();

  void showChange(vcl::TObject* sender, int index);
  void colourChange(vcl::TObject* sender, int index);
  void sizeChange(vcl::TObject* sender, int index);
  void enabledChange(vcl::TObject* sender);
  void unlitChange(vcl::TObject* sender);
  void temperatureChange(vcl::TObject* sender);
  void countDownClick(vcl::TObject* sender);
  void countUpClick(vcl::TObject* sender);
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  enum class TShown { Clock, Counter, Temperature, Text };
  void Show(TShown what);
  void Count(int by);
  void ClockTick();

  TShown shown_ = TShown::Clock;
};
