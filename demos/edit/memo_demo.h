#pragma once
// Live demo of the memo: a notes editor with its scroll bars, wrapping, ruled lines, a margin of
// line numbers and its alignment switched by the page's options, and where the caret stands.

#include "platform/ui/form.h"

namespace zkt {
class TZKTMemo;
}  // namespace zkt

class TfrmTZKTMemo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMemo)
  explicit TfrmTZKTMemo(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTMemo* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void barsChange(vcl::TObject* sender, int index);
  void alignmentChange(vcl::TObject* sender, int index);
  void wrapChange(vcl::TObject* sender);
  void linedChange(vcl::TObject* sender);
  void numbersChange(vcl::TObject* sender);
  void readOnlyChange(vcl::TObject* sender);
  void tabsChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report();
};
