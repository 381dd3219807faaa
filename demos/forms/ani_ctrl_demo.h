#pragma once
// Live demo of the picture strip player: three strips drawn in code play in the showcase; the
// live player takes a strip, a speed and a number of rounds, plays a chosen range and says
// which frame it shows and when it stopped.

#include "platform/ui/form.h"

namespace zkt {
class TZKTAniCtrl;
class TZKTSimpleLabel;
}  // namespace zkt

namespace vcl {
class TBitmap;
}

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterAniCtrlDemoClasses();
// Strip `which` (0 a turning wheel, 1 a bouncing ball, 2 a pulse) of `frames` frames of
// size x size pixels.
void DrawDemoStrip(vcl::TBitmap& strip, int which, int frames, int size);
}  // namespace panoshow

class TfrmTZKTAniCtrl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTAniCtrl)
  explicit TfrmTZKTAniCtrl(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTAniCtrl* demo = nullptr;
  void stripChange(vcl::TObject* sender, int index);
  void speedChange(vcl::TObject* sender, int index);
  void roundsChange(vcl::TObject* sender, int index);
  void stretchChange(vcl::TObject* sender);
  void playClick(vcl::TObject* sender);
  void rangeClick(vcl::TObject* sender);
  void stopClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Say(const vcl::String& text);

  zkt::TZKTSimpleLabel* state_ = nullptr;
  int frames_shown_ = 0;
};
