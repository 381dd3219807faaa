#pragma once
// Live demo of the send-keys component: its showcase reads a few key strings and says what
// they type; the live part types the key string of its edit into its own memo, on this
// display's keyboard, and reports a bad key when asked to.

#include "platform/ui/form.h"

namespace zkt {
class TZKTSendKeys;
class TZKTMemo;
}  // namespace zkt

class TfrmTZKTSendKeys : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSendKeys)
  explicit TfrmTZKTSendKeys(vcl::TComponent* owner);
  zkt::TZKTSendKeys* sender = nullptr;
  zkt::TZKTMemo* target = nullptr;

  void btnSendClick(vcl::TObject* sender);
  void btnClearClick(vcl::TObject* sender);
  void raiseChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  void SetStatus(const vcl::String& text);
};
