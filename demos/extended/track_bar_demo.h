#pragma once
// Live demo of the track bar: a slider to drag, page and step with keys and the wheel, its
// orientation, range, ticks and thumb changeable, and the track codes listed as they arrive.

#include "platform/ui/form.h"
#include "platform/ui/scroll_bar.h"

namespace zkt {
class TZKTTrackBar;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTTrackBar : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTrackBar)
  explicit TfrmTZKTTrackBar(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTrackBar* demo = nullptr;
  zkt::TZKTListBox* codes = nullptr;
  void demoChange(vcl::TObject* sender);
  void demoTrack(vcl::TObject* sender, vcl::TScrollCode code, int& pos);
  void orientationChange(vcl::TObject* sender, int index);
  void ticksChange(vcl::TObject* sender, int index);
  void thumbChange(vcl::TObject* sender, int index);
  void rangeChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
