#pragma once
// Live demo of the program starter: its showcase says what each operation does on this desktop
// and in which order the events of a start come; the live part starts a small job the page
// writes in a private folder (or any command), waits for it, ends it, or starts it ten seconds
// later, and lists the events and result codes as they come.

#include <string>

#include "demos/system/timer_ini_demos.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTStarter;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTStarter : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTStarter)
  explicit TfrmTZKTStarter(vcl::TComponent* owner);
  zkt::TZKTStarter* starter = nullptr;
  zkt::TZKTListBox* events = nullptr;
  // The seconds between "Start" and a timed start.
  static constexpr int kDelaySeconds = 10;

  void btnStartClick(vcl::TObject* sender);
  void btnEndClick(vcl::TObject* sender);
  void starterBeforeStart(vcl::TObject* sender);
  void starterAfterStart(vcl::TObject* sender);
  void starterError(vcl::TObject* sender);
  void starterFinished(vcl::TObject* sender);

  // The page's private folder, ending in "/", and the job it wrote there ("sleep" for as many
  // seconds as its parameter says); empty when no folder could be made.
  const vcl::String& Folder() const { return folder_path_; }
  const vcl::String& Job() const { return job_; }

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  // Puts the live part's settings into the starter.
  void ApplySettings();
  // Lists an event with the time, newest first.
  void Log(const vcl::String& text);
  void SetStatus(const vcl::String& text);

  TScratchFolder folder_{"zkt-starter-demo"};
  vcl::String folder_path_;
  vcl::String job_;
};
