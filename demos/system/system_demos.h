#pragma once
// Live demos of system components: the stop watch (its showcase times the page's loading and
// the ticks of three timers, each watch in a format of its own) and the version information
// (its showcase lists every field of the block read, the live part picks the file).

#include "demos/system/timer_ini_demos.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTSimpleLabel;
class TZKTStopWatch;
class TZKTVersionInfo;
}  // namespace zkt

class TfrmTZKTStopWatch : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTStopWatch)
  explicit TfrmTZKTStopWatch(vcl::TComponent* owner);
  zkt::TZKTStopWatch* watch = nullptr;
  // The showcase's watches: the page's loading, then one lap timer each.
  static constexpr int kShowcaseWatches = 4;

  void btnStartClick(vcl::TObject* sender);
  void btnStopClick(vcl::TObject* sender);
  // Times sorting numbers with the live watch.
  void btnTaskClick(vcl::TObject* sender);
  void digitsChange(vcl::TObject* sender, int index);
  void formatChange(vcl::TObject* sender, int index);
  void hourglassChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  // A tick of lap timer n (1 to kShowcaseWatches - 1) ends its watch's lap and starts the next.
  void LapTick(int n);
  // Shows the last run again after its format changed, when there was one.
  void ShowLastRun();
  // Lists the run that just ended, newest first.
  void AddRun(const vcl::String& what);

  // Started before the form file is read, stopped once it is.
  zkt::TZKTStopWatch* load_watch_ = nullptr;
  zkt::TZKTStopWatch* lap_watches_[kShowcaseWatches] = {};
  zkt::TZKTSimpleLabel* readings_[kShowcaseWatches] = {};
  zkt::TZKTSimpleLabel* lap_counts_[kShowcaseWatches] = {};
  int laps_[kShowcaseWatches] = {};
  int runs_ = 0;
};

class TfrmTZKTVersionInfo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTVersionInfo)
  explicit TfrmTZKTVersionInfo(vcl::TComponent* owner);
  zkt::TZKTVersionInfo* info = nullptr;
  void btnReadClick(vcl::TObject* sender);
  void fileChange(vcl::TObject* sender, int index);
  // Puts the version block's values into the page's labels and the showcase.
  void ShowValues();
  // The file the "A text file it wrote" choice reads, written when first asked for; empty when
  // no folder could be made.
  const std::string& WrittenFile();

 protected:
  void Loaded() override;

 private:
  void ShowLooks();

  TScratchFolder folder_{"zkt-version-demo"};
  std::string written_file_;
  // The showcase's value labels, in the order ShowValues fills them.
  std::vector<zkt::TZKTSimpleLabel*> fields_;
};
