/*
 * A dialog-bordered form whose caption falls back to its own, whose close box cancels rather than
 * closes, and whose modal run lets the hook see the form before it shows.
 */
#include "dialogs/common/zkt_ole_dlg_form.h"

#include "platform/ui/messages.h"

namespace zkt {

TZKTOleDlgForm::TZKTOleDlgForm(const char16_t* caption, const char16_t* own_caption)
    : vcl::TForm(nullptr) {
  SetBorderStyle(vcl::bsDialog);
  SetBorderIcons({vcl::biSystemMenu});
  SetCaption(caption && *caption ? vcl::String(caption) : vcl::String(own_caption));
}

bool TZKTOleDlgForm::RunModal(LPOFNHOOKPROC hook, vcl::LPARAM structure) {
  const auto alive = Watch();
  SendInitToHook(hook, Handle(), structure);
  // A hook that closed or freed the form keeps it from being shown at all.
  if (!alive || cancelled_) return false;
  return ShowModal() == vcl::mrOk && alive;
}

void TZKTOleDlgForm::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::WM_CLOSE) {
    cancelled_ = true;
    if (FormState().Contains(vcl::fsModal)) SetModalResult(vcl::mrCancel);
    return;
  }
  vcl::TForm::Dispatch(message);
}

}  // namespace zkt
