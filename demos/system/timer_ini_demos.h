#pragma once
// Live demos of the timer pool (three timers on one base period, each counting in its column)
// and of the ini control (typed values written to and read back from a chosen back end, with
// the stored text beside them). Their layouts are the form files beside this one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace zkt {
class TZKTFill;
class TZKTIniCtrl;
class TZKTSimpleLabel;
class TZKTTimerPool;
}  // namespace zkt

class TfrmTZKTTimerPool : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTimerPool)
  explicit TfrmTZKTTimerPool(vcl::TComponent* owner);
  zkt::TZKTTimerPool* pool = nullptr;
  static constexpr int kTimers = 3;

  void poolTimer(vcl::TObject* sender, uint16_t ident, int counter);
  void intervalChange(vcl::TObject* sender, int index);
  void runningChange(vcl::TObject* sender);
  // The interval the column's radio group offers at index.
  static uint16_t IntervalChoice(int index);

 protected:
  void Loaded() override;

 private:
  // The column (1 to kTimers) a control belongs to, by its Tag; 0 for none.
  static int ColumnOf(const vcl::TObject* sender);
  void ShowCount(int column);
  void ShowPoolState();
  // The showcase: timers of a program at their own rates, each filling a bar tick by tick.
  void ShowLooks();
  void SampleTick(int row);

  static constexpr int kSamples = 5;
  zkt::TZKTTimerPool* samples_ = nullptr;
  zkt::TZKTFill* bars_[kSamples] = {};
  zkt::TZKTSimpleLabel* sample_counts_[kSamples] = {};
};

// A private folder under the system's temporary folder, made when its path is first asked for
// and removed with its files when the demo goes; its path is empty when none could be made.
class TScratchFolder {
 public:
  // The folder's name starts with prefix.
  explicit TScratchFolder(const char* prefix = "zkt-ini-demo") : prefix_(prefix) {}
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  const std::string& Path() const;

 private:
  const char* prefix_;
  mutable bool asked_ = false;
  mutable std::string path_;
};

class TfrmTZKTIniCtrl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTIniCtrl)
  explicit TfrmTZKTIniCtrl(vcl::TComponent* owner);
  ~TfrmTZKTIniCtrl() override;
  zkt::TZKTIniCtrl* ini = nullptr;
  // The section and the registry key the demo keeps its values under.
  static constexpr char16_t kSection[] = u"Demo";
  static constexpr char16_t kRegPath[] = u"Software\\ZKT-Tools Demos\\Ini Control";

  void targetChange(vcl::TObject* sender, int index);
  void btnWriteClick(vcl::TObject* sender);
  void btnReadClick(vcl::TObject* sender);
  void btnClearClick(vcl::TObject* sender);
  // The stored text of the current back end, one line per entry.
  void ShowStoredText();

 protected:
  void Loaded() override;

 private:
  // Switches the back end to the choice at index of the "Stored in" group.
  void ChooseTarget(int index);
  void WriteValues();
  void ReadValues();
  void Report(const vcl::String& text);
  // Runs one use of the store; a failure of the store is shown instead of raised.
  template <typename Work>
  void Guarded(Work&& work);
  // The showcase: a program's settings written with typed writes, as stored and as read back.
  void ShowLooks();
  // Where the demo's files go.
  std::string Folder() const;

  TScratchFolder folder_;
  // The demo's registry key is removed when the demo goes, once it may have been written.
  bool registry_used_ = false;
};
