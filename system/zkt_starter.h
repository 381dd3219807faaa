#pragma once
// TZKTStarter: starts a program, opens a document, folder or address, or applies a verb to a file
// through the platform's shell execute; it can wait for the process it started, report its end,
// start itself at a set second, and end the process.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "platform/os/process.h"

namespace zkt {

class TZKTDateTime;
class TZKTTimer;

enum TZKTStarterOperation { smOpen, smPrint, smExplore, smEdit, smProperties };
VCL_ENUM_IDENTS(TZKTStarterOperation, smOpen, smPrint, smExplore, smEdit, smProperties)

// How the started window is shown; a hint only on this desktop.
enum TZKTStarterOptions {
  soSW_HIDE,
  soSW_MAXIMIZE,
  soSW_MINIMIZE,
  soSW_RESTORE,
  soSW_SHOW,
  soSW_SHOWMAXIMIZED,
  soSW_SHOWMINIMIZED,
  soSW_SHOWMINNOACTIVE,
  soSW_SHOWNA,
  soSW_SHOWNORMAL
};
VCL_ENUM_IDENTS(TZKTStarterOptions, soSW_HIDE, soSW_MAXIMIZE, soSW_MINIMIZE, soSW_RESTORE,
                soSW_SHOW, soSW_SHOWMAXIMIZED, soSW_SHOWMINIMIZED, soSW_SHOWMINNOACTIVE,
                soSW_SHOWNA, soSW_SHOWNORMAL)

// The show command of an option, as the shell numbers it.
int StarterShowCommand(TZKTStarterOptions option);
// The shell verb of an operation: "open", "print", "explore", "edit" or "properties".
const char16_t* StarterVerb(TZKTStarterOperation operation);

class TZKTCustomStarter : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTCustomStarter)

  explicit TZKTCustomStarter(TComponent* owner);
  // The started process keeps running.
  ~TZKTCustomStarter() override;

  TZKTStarterOperation StartOperation() const { return operation_; }
  void SetStartOperation(TZKTStarterOperation value) { operation_ = value; }
  TZKTStarterOptions StartOption() const { return option_; }
  void SetStartOption(TZKTStarterOptions value) { option_ = value; }
  const String& Command() const { return command_; }
  void SetCommand(const String& value) { command_ = value; }
  const String& Parameters() const { return parameters_; }
  void SetParameters(const String& value) { parameters_ = value; }
  const String& DefaultDir() const { return default_dir_; }
  void SetDefaultDir(const String& value) { default_dir_ = value; }
  bool Wait() const { return wait_; }
  void SetWait(bool value) { wait_ = value; }

  // Starts at StartTime: a one-second timer compares the clock's date and time to the second.
  bool AutoStart() const { return auto_start_; }
  void SetAutoStart(bool value);
  TZKTDateTime* StartTime() const { return start_time_.get(); }
  void SetStartTime(const TZKTDateTime* value);
  // Moves the start-time timer to or from the application's timer pool; a finish timer made
  // later goes there too. Raises EOutOfResources when the pool has no room.
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value);

  // The shell's error code of the last start (0 after a start that worked), or the system's
  // error number of the last TerminateProcess (0 when it ended the process).
  int LastError() const { return last_error_; }
  // True while a started process is held.
  bool HasProcess() const { return process_.has_value(); }

  // Starts Command with the current settings. With OnFinished a finish timer asks every 500 ms
  // whether the process has ended; a start drops the finish timer of the one before.
  virtual void Execute();
  // Ends the started process at once with exit code 1. Without a process the error is EBADF,
  // with one that had already ended ESRCH.
  void TerminateProcess();

  TNotifyEvent OnBeforeStart;
  TNotifyEvent OnAfterStart;
  TNotifyEvent OnError;
  TNotifyEvent OnFinished;

  static constexpr uint16_t kStartTimerInterval = 1000;
  static constexpr uint16_t kFinishTimerInterval = 500;

 private:
  void StartTimerTick();
  void FinishTimerTick();
  // Fires a handler; false when it freed this component.
  bool Fire(const TNotifyEvent& handler);

  TZKTStarterOperation operation_ = smOpen;
  TZKTStarterOptions option_ = soSW_SHOW;
  String command_;
  String parameters_;
  String default_dir_;
  bool auto_start_ = false;
  bool wait_ = false;
  bool use_global_timer_ = false;
  int last_error_ = 0;
  // The second of the last automatic start, so that two ticks within one second (the timer
  // pool restarts its count whenever a timer joins it) start once.
  int64_t auto_started_second_ = -1;
  std::unique_ptr<TZKTDateTime> start_time_;
  std::unique_ptr<TZKTTimer> start_timer_;
  // Present only while an end is awaited.
  std::unique_ptr<TZKTTimer> finish_timer_;
  std::optional<vcl::TProcess> process_;
};

class TZKTStarter : public TZKTCustomStarter {
  VCL_DECLARE_CLASS(TZKTStarter)
  explicit TZKTStarter(TComponent* owner) : TZKTCustomStarter(owner) {}
};

}  // namespace zkt
