#pragma once
// Live demo of the progress meter: every style and direction side by side with the captions a
// program would show, and a file copy to step, drag or run on a timer, in any style, direction
// and text. The live meter's controls (direction, text, step, the position slider, the run
// button) are shared with the fill meter's page.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTBaseMeter;
class TZKTProgress;
class TZKTTimerPool;
}  // namespace zkt

namespace panoshow {

// How often a running meter moves on (ms) and by how many percent.
inline constexpr uint16_t kMeterRunInterval = 100;
inline constexpr int kMeterRunStep = 2;

// The live meter of a page, with the page's controls that drive it: a slider "positionbar",
// the buttons "stepsub", "stepadd", "run", the report label "report".
class TLiveMeter {
 public:
  // horizontal and vertical are the meter's places in either orientation.
  TLiveMeter(vcl::TForm& form, zkt::TZKTBaseMeter& meter, vcl::TRect horizontal,
             vcl::TRect vertical);

  // The meter's caption for its value, written on each change.
  std::function<vcl::String(const zkt::TZKTBaseMeter&)> Caption;

  zkt::TZKTBaseMeter& Meter() const { return meter_; }
  zkt::TZKTTimerPool& Pool() const { return *pool_; }
  bool Running() const;
  void SetRunning(bool on);

  void SetDirection(int index);
  void SetText(int index);
  void SetStep(int index);
  void StepBy(int sign);
  // The slider moved.
  void FollowSlider();
  // Shows the position and value in the report label and the caption, and the slider along.
  void Report();

 private:
  void Tick();

  vcl::TForm& form_;
  zkt::TZKTBaseMeter& meter_;
  vcl::TRect horizontal_, vertical_;
  zkt::TZKTTimerPool* pool_;
  bool syncing_ = false;
};

}  // namespace panoshow

class TfrmTZKTProgress : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTProgress)
  explicit TfrmTZKTProgress(vcl::TComponent* owner);
  ~TfrmTZKTProgress() override;
  zkt::TZKTProgress* demo = nullptr;
  panoshow::TLiveMeter* Live() const { return live_.get(); }

  void styleChange(vcl::TObject* sender, int index);
  void directionChange(vcl::TObject* sender, int index);
  void textChange(vcl::TObject* sender, int index);
  void stepChange(vcl::TObject* sender, int index);
  void raisedChange(vcl::TObject* sender);
  void fontColourChange(vcl::TObject* sender);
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
