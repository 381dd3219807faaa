#pragma once
// Live demo of the hook component: a panel whose messages a hook sees before the panel does,
// reported as they come or only those of a chosen list, and stopped there when asked; the
// showcase holds three panels with a hook each.

#include <deque>

#include "platform/ui/form.h"

namespace zkt {
class TZKTHookComponent;
class TZKTSimpleLabel;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterHookDemoClasses();
}  // namespace panoshow

class TfrmTZKTHookComponent : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTHookComponent)
  explicit TfrmTZKTHookComponent(vcl::TComponent* owner) : vcl::TForm(owner) {}
  ~TfrmTZKTHookComponent() override;

  zkt::TZKTHookComponent* demo = nullptr;

  void filterChange(vcl::TObject* sender, int index);
  void blockChange(vcl::TObject* sender);
  void activeChange(vcl::TObject* sender);
  void clearClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  void Report(const vcl::TMessage& message);

  zkt::TZKTSimpleLabel* log_ = nullptr;
  // The latest reports, newest first.
  std::deque<vcl::String> lines_;
  int reported_ = 0;
  int presses_ = 0;
  bool block_ = false;
};
