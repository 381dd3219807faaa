#include "system/zkt_starter.h"

#include <cerrno>

#include "controls/zkt_date_time.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/os/date_time.h"
#include "platform/os/shell_execute.h"
#include "system/zkt_starter_environment.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomStarter, TZKTCustomComponent)
VCL_IMPLEMENT_CLASS(TZKTStarter, TZKTCustomStarter)

VCL_PUBLISH(TZKTStarter, p) {
  using P = TZKTStarter;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AutoStart", &P::AutoStart, &P::SetAutoStart).Default(false);
  p.Str(u"Command", &P::Command, &P::SetCommand);
  p.Str(u"DefaultDir", &P::DefaultDir, &P::SetDefaultDir);
  p.Str(u"Parameters", &P::Parameters, &P::SetParameters);
  p.Enum(u"StartOperation", &P::StartOperation, &P::SetStartOperation).Default(smOpen);
  p.Enum(u"StartOption", &P::StartOption, &P::SetStartOption).Default(soSW_SHOW);
  p.Object(u"StartTime", &P::StartTime);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Bool(u"Wait", &P::Wait, &P::SetWait).Default(false);
  // The events are fields of the base class.
  const auto event = [&p](vcl::StringView name, TNotifyEvent TZKTCustomStarter::*field) {
    p.Event(
        name, [field](const P& o) -> const TNotifyEvent& { return o.*field; },
        [field](P& o, TNotifyEvent handler) { o.*field = std::move(handler); });
  };
  event(u"OnAfterStart", &P::OnAfterStart);
  event(u"OnBeforeStart", &P::OnBeforeStart);
  event(u"OnError", &P::OnError);
  event(u"OnFinished", &P::OnFinished);
}

namespace {

// The folder part of a path with its closing '/': "/" for "/", "./" for a bare name.
String FolderWithDelimiter(const String& path) {
  const size_t slash = path.rfind(u'/');
  return slash == String::npos ? String(u"./") : path.substr(0, slash + 1);
}

}  // namespace

int StarterShowCommand(TZKTStarterOptions option) {
  switch (option) {
    case soSW_HIDE:
      return 0;
    case soSW_MAXIMIZE:
    case soSW_SHOWMAXIMIZED:
      return 3;
    case soSW_MINIMIZE:
      return 6;
    case soSW_RESTORE:
      return 9;
    case soSW_SHOW:
      return 5;
    case soSW_SHOWMINIMIZED:
      return 2;
    case soSW_SHOWMINNOACTIVE:
      return 7;
    case soSW_SHOWNA:
      return 8;
    case soSW_SHOWNORMAL:
      return 1;
  }
  return 5;
}

const char16_t* StarterVerb(TZKTStarterOperation operation) {
  switch (operation) {
    case smOpen:
      return u"open";
    case smPrint:
      return u"print";
    case smExplore:
      return u"explore";
    case smEdit:
      return u"edit";
    case smProperties:
      return u"properties";
  }
  return u"open";
}

TZKTCustomStarter::TZKTCustomStarter(TComponent* owner)
    : TZKTCustomComponent(owner),
      start_time_(std::make_unique<TZKTDateTime>(this)),
      start_timer_(std::make_unique<TZKTTimer>(
          kStartTimerInterval, [this](TObject*) { StartTimerTick(); }, false, false)) {}

TZKTCustomStarter::~TZKTCustomStarter() = default;

void TZKTCustomStarter::SetAutoStart(bool value) {
  auto_start_ = value;
  start_timer_->SetInterval(kStartTimerInterval);
  start_timer_->SetEnabled(value);
}

void TZKTCustomStarter::SetStartTime(const TZKTDateTime* value) {
  start_time_->Assign(value);
}

void TZKTCustomStarter::SetUseGlobalTimer(bool value) {
  if (value == use_global_timer_) return;
  start_timer_->SetGlobalMode(value);
  use_global_timer_ = value;
}

bool TZKTCustomStarter::Fire(const TNotifyEvent& handler) {
  if (!handler) return true;
  const vcl::TLiveness::TWatch alive = Watch();
  const TNotifyEvent call = handler;
  call(this);
  return static_cast<bool>(alive);
}

void TZKTCustomStarter::Execute() {
  process_.reset();
  finish_timer_.reset();
  if (!Fire(OnBeforeStart)) return;
  vcl::TShellExecuteRequest request;
  request.Verb = StarterVerb(operation_);
  if (operation_ == smProperties) {
    // The item's own sheet: no parameters, folder or show option of the other verbs.
    request.File = ExpandEnvironment(command_);
    request.ShowCommand = 1;
  } else {
    request.ShowCommand = StarterShowCommand(option_);
    if (operation_ == smExplore) {
      request.File = FolderWithDelimiter(command_);
    } else {
      request.File = command_;
      request.Parameters = parameters_;
      request.Directory = default_dir_;
    }
  }
  vcl::TShellExecuteResult result = vcl::ShellExecute(request);
  process_ = std::move(result.Process);
  if (!result.Success()) {
    last_error_ = result.Code;
    if (!Fire(OnError)) return;
  } else {
    last_error_ = 0;
    if (OnFinished) {
      finish_timer_ = std::make_unique<TZKTTimer>(
          kFinishTimerInterval, [this](TObject*) { FinishTimerTick(); }, true, use_global_timer_);
    }
    if (wait_ && process_) process_->WaitFor(-1);
  }
  Fire(OnAfterStart);
}

void TZKTCustomStarter::FinishTimerTick() {
  if (process_ && process_->ExitCode() == vcl::STILL_ACTIVE) return;
  process_.reset();
  // The timer goes within its own tick; TZKTTimer allows that.
  finish_timer_.reset();
  Fire(OnFinished);
}

void TZKTCustomStarter::StartTimerTick() {
  if (ComponentState().Contains(vcl::csDesigning)) return;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  const vcl::TDateTime now = vcl::Now();
  vcl::DecodeDate(now, year, month, day);
  vcl::DecodeTime(now, hour, minute, second, millisecond);
  const TZKTDateTime& at = *start_time_;
  if (year != at.Year() || month != at.Month() || day != at.Day() || hour != at.Hour() ||
      minute != at.Minute() || second != at.Second())
    return;
  const int64_t thisSecond = static_cast<int64_t>(vcl::EncodeDate(year, month, day)) * 86400 +
                             hour * 3600 + minute * 60 + second;
  if (thisSecond == auto_started_second_) return;
  auto_started_second_ = thisSecond;
  Execute();
}

void TZKTCustomStarter::TerminateProcess() {
  if (!process_) {
    last_error_ = EBADF;
    return;
  }
  last_error_ = process_->Terminate(1) ? 0 : ESRCH;
}

}  // namespace zkt
