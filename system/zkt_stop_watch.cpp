#include "system/zkt_stop_watch.h"

#include "core/zkt_application.h"
#include "platform/base/published.h"
#include "platform/os/clock.h"
#include "platform/os/float_format.h"
#include "platform/ui/control.h"
#include "platform/ui/screen.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTStopWatch, TZKTCustomComponent)

VCL_PUBLISH(TZKTStopWatch, p) {
  p.Str(u"About", &TZKTStopWatch::About, &TZKTStopWatch::SetAbout);
  p.Reference(u"Control", &TZKTStopWatch::Control, &TZKTStopWatch::SetControl);
  p.Int(u"Digits", &TZKTStopWatch::Digits, &TZKTStopWatch::SetDigits).Default(2);
  p.Str(u"Caption", &TZKTStopWatch::Caption, &TZKTStopWatch::SetCaption).Default(String(u"Time: "));
  p.Str(u"Suffix", &TZKTStopWatch::Suffix, &TZKTStopWatch::SetSuffix);
  p.Bool(u"WaitCursor", &TZKTStopWatch::WaitCursor, &TZKTStopWatch::SetWaitCursor).Default(false);
}

namespace {

constexpr int kNumberPrecision = 16;

double CounterFrequency() {
  return ZKTApplication != nullptr ? ZKTApplication->TimerFrequency()
                                   : static_cast<double>(vcl::QueryPerformanceFrequency());
}

}  // namespace

TZKTStopWatch::TZKTStopWatch(TComponent* owner) : TZKTCustomComponent(owner) {}

void TZKTStopWatch::SetControl(vcl::TControl* value) {
  if (value == control_) return;
  if (control_ != nullptr) control_->RemoveFreeNotification(this);
  control_ = value;
  if (control_ != nullptr) control_->FreeNotification(this);
}

void TZKTStopWatch::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation == vcl::opRemove && component == control_) control_ = nullptr;
}

void TZKTStopWatch::SetActive(bool value) {
  if (value)
    Start();
  else
    Stop();
}

void TZKTStopWatch::ShowCaption(const String& text) {
  const vcl::TPropInfo* caption = vcl::FindProperty(control_->ClassInfo(), u"Caption");
  if (caption != nullptr && caption->Kind == vcl::TPropKind::String && caption->SetString)
    caption->SetString(*control_, text);
}

void TZKTStopWatch::Start() {
  if (running_) Stop();
  result_ = 0;
  running_ = true;
  if (wait_cursor_ && vcl::Screen != nullptr) vcl::Screen->SetCursor(vcl::crHourGlass);
  if (control_ != nullptr) {
    ShowCaption(caption_);
    control_->SetEnabled(false);
  }
  start_count_ = vcl::QueryPerformanceCounter();
}

double TZKTStopWatch::Stop() {
  if (!running_) return 0;
  const int64_t elapsed = vcl::QueryPerformanceCounter() - start_count_;
  result_ = static_cast<double>(elapsed) / CounterFrequency();
  running_ = false;
  if (wait_cursor_ && vcl::Screen != nullptr) vcl::Screen->SetCursor(vcl::crDefault);
  if (control_ != nullptr) {
    ShowCaption(DisplayCaption());
    control_->SetEnabled(true);
  }
  return result_;
}

String TZKTStopWatch::TimeString() const {
  return vcl::FloatToStrF(result_, vcl::ffNumber, kNumberPrecision, digits_);
}

}  // namespace zkt
