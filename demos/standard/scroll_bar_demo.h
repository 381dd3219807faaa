#pragma once
// Live demo of the scroll bar: a bar to scroll with arrows, track, thumb and keys, its range,
// steps, kind and thumb changeable, and the scroll codes listed as they arrive.

#include "platform/ui/form.h"
#include "platform/ui/scroll_bar.h"

namespace zkt {
class TZKTScrollBar;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTScrollBar : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTScrollBar)
  explicit TfrmTZKTScrollBar(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTScrollBar* demo = nullptr;
  zkt::TZKTListBox* codes = nullptr;
  void demoScroll(vcl::TObject* sender, vcl::TScrollCode code, int& pos);
  void kindChange(vcl::TObject* sender, int index);
  void rangeChange(vcl::TObject* sender, int index);
  void stepsChange(vcl::TObject* sender, int index);
  void thumbChange(vcl::TObject* sender, int index);
  void optionChange(vcl::TObject* sender);
  // The name of a scroll code as the list shows it.
  static vcl::String CodeName(vcl::TScrollCode code);

 protected:
  void Loaded() override;

 private:
  void ShowPosition();
};
