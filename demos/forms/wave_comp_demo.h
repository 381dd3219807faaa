#pragma once
// Live demo of the wave player: sounds made in code, played from a wave list by name or by
// index, or from a wave file the page writes; a sound that is no wave file plays nothing and
// still ends with OnDone. The showcase holds one player for each sound.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace zkt {
class TZKTSimpleLabel;
class TZKTWaveComp;
class TZKTWaveList;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterWaveCompDemoClasses();
}  // namespace panoshow

class TfrmTZKTWaveComp : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTWaveComp)
  explicit TfrmTZKTWaveComp(vcl::TComponent* owner);
  ~TfrmTZKTWaveComp() override;

  zkt::TZKTWaveComp* demo = nullptr;
  zkt::TZKTWaveList* sounds = nullptr;
  // The players of the showcase, one for each sound.
  std::vector<zkt::TZKTWaveComp*> samples;

  void sourceChange(vcl::TObject* sender, int index);
  void soundChange(vcl::TObject* sender, int index);
  void loopChange(vcl::TObject* sender);
  void playClick(vcl::TObject* sender);
  void stopClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  void Say(const vcl::String& text);
  // Points the player at the chosen sound through the chosen source.
  void Aim();

  zkt::TZKTSimpleLabel* state_ = nullptr;
  int source_ = 0;
  int sound_ = 0;
  int done_ = 0;
  // The wave file written for the file source, removed with the page.
  std::string file_;
};
