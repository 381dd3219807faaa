#pragma once
// The form the change-icon and insert-object dialogs are laid out on: a dialog border, the
// caller's caption or the dialog's own, a close box that cancels, and a run that lets the
// caller's hook see the dialog before it shows.

#include <memory>

#include "dialogs/common/zkt_ole_commdlg.h"
#include "platform/ui/form.h"

namespace zkt {

class TZKTOleDlgForm : public vcl::TForm {
 public:
  // An empty or missing `caption` leaves `own_caption`.
  TZKTOleDlgForm(const char16_t* caption, const char16_t* own_caption);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  // Hands `structure` to `hook` and shows the dialog; true when it was closed with OK. False
  // when the hook closed or freed it first, or it was freed while shown.
  bool RunModal(LPOFNHOOKPROC hook, vcl::LPARAM structure);

 private:
  bool cancelled_ = false;
};

// Runs the dialog (its Run gives the result) and frees it, unless something freed it while it
// ran.
template <typename TDialogForm>
unsigned RunOleDlgForm(std::unique_ptr<TDialogForm> form) {
  const auto alive = form->Watch();
  const unsigned result = form->Run();
  if (!alive) (void)form.release();
  return result;
}

}  // namespace zkt
