#pragma once
// Live demo of the alarm component: the showcase lists a program's alarms with their next
// occurrences; the live part adds alarms a few seconds ahead, switches the component on, logs
// what fires (in priority order when asked) and keeps the list in an ini file of its own
// temporary folder. The layout is the form file beside this one.

#include <cstdint>

#include "demos/system/timer_ini_demos.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTAlarmComponent;
class TZKTAlarmItem;
class TZKTIniCtrl;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTAlarmComponent : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTAlarmComponent)
  explicit TfrmTZKTAlarmComponent(vcl::TComponent* owner);
  ~TfrmTZKTAlarmComponent() override;
  zkt::TZKTAlarmComponent* demo = nullptr;
  zkt::TZKTIniCtrl* ini = nullptr;

  void demoAlarm(vcl::TObject* sender, zkt::TZKTAlarmItem* item);
  void activeChange(vcl::TObject* sender);
  void priorityChange(vcl::TObject* sender);
  void btnFixedClick(vcl::TObject* sender);
  void btnSeriesClick(vcl::TObject* sender);
  void btnTogetherClick(vcl::TObject* sender);
  void btnRemoveClick(vcl::TObject* sender);
  void btnSaveClick(vcl::TObject* sender);
  void btnLoadClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // The showcase: a program's alarms and their next occurrences, from a fixed Monday.
  void ShowLooks();
  // Lists the alarms with what they do and how often they fired.
  void ShowItems();
  void ShowState();
  void Report(const vcl::String& text);
  // Points the ini control at the ini file in the demo's own folder, made when first needed.
  void UseOwnIniFile();
  int AddAlarm(const vcl::String& caption, double secondsAhead, int64_t repeat, int64_t interval,
               int64_t priority);

  TScratchFolder folder_{"zkt-alarm-demo"};
  int64_t next_ident_ = 1;
  int added_ = 0;
};
