/*
 * Builds the window list from the screen's forms, runs it as a modal dialog and switches to the
 * chosen form. Every listed form gets a liveness watch before the dialog opens, kept in step with
 * the list items by index, so a form freed while the list is open is never switched to. The chosen
 * form's watch is kept so that SelectedForm returns nullptr once that form is freed.
 */
#include "dialogs/zkt_window_list_dlg.h"

#include "controls/zkt_button.h"
#include "controls/zkt_ext_list_box.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/ui/screen.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTWindowListDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTWindowListDlg, p) {
  using D = TZKTWindowListDlg;
  // The published default matches options_ in the header: minimised forms are listed and hidden
  // ones are not.
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTWindowListOptions{wlMinimized});
}

namespace {

constexpr int kListWidth = 300;
constexpr int kListHeight = 200;

// Shown, restored, in front and active.
void SwitchTo(vcl::TCustomForm& form) {
  // Show comes first so a hidden form is visible before it is restored; focus is set only when the
  // form can take it.
  form.Show();
  if (form.WindowState() == vcl::wsMinimized) form.SetWindowState(vcl::wsNormal);
  form.BringToFront();
  if (form.CanFocus()) form.SetFocus();
}

}  // namespace

vcl::TCustomForm* TZKTWindowListDlg::SelectedForm() const {
  // Both checks are needed: the optional is empty until a confirmed run, and the watch lapses when
  // the form is freed.
  return selected_alive_ && *selected_alive_ ? selected_ : nullptr;
}

std::vector<vcl::TCustomForm*> TZKTWindowListDlg::ListedForms() {
  std::vector<vcl::TCustomForm*> listed;
  if (vcl::Screen == nullptr) return listed;
  const vcl::TLiveness::TWatch alive = Watch();
  for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
    vcl::TCustomForm* form = vcl::Screen->Forms(i);
    if (form == OpenForm()) continue;
    // A form passes when it is visible or wlHidden is set, and when it is not minimised or
    // wlMinimized is set. OnFilter only sees forms that passed, so in effect it can only take a
    // form out.
    bool shown = (form->Visible() || options_.Contains(wlHidden)) &&
                 (form->WindowState() != vcl::wsMinimized || options_.Contains(wlMinimized));
    if (shown && OnFilter) {
      OnFilter(this, form, shown);
      // A filter that frees this dialog ends the listing with nothing.
      if (!alive) return {};
    }
    if (shown) listed.push_back(form);
  }
  return listed;
}

bool TZKTWindowListDlg::Execute() {
  // Cleared first, so a cancelled or failed run leaves SelectedForm at nullptr.
  selected_ = nullptr;
  selected_alive_.reset();
  const vcl::TLiveness::TWatch alive = Watch();
  std::vector<vcl::TCustomForm*> forms = ListedForms();
  if (!alive) return false;
  std::vector<vcl::TLiveness::TWatch> forms_alive;
  for (vcl::TCustomForm* form : forms) forms_alive.push_back(form->Watch());

  TDialogForm dialog = NewDialogForm(kListWidth, kListHeight);
  vcl::TForm& form = *dialog.Form;
  auto* list = new TZKTExtListBox(&form);
  list->SetParent(&form);
  list->SetBounds(kMargin, kMargin, kListWidth, kListHeight);
  list->SetTabOrder(0);
  for (vcl::TCustomForm* listed : forms) {
    // A form without a caption is shown by its name; a minimised form is marked as minimised even
    // when it is also hidden.
    String caption = listed->Caption().empty() ? listed->Name() : listed->Caption();
    if (listed->WindowState() == vcl::wsMinimized)
      caption += u" (minimised)";
    else if (!listed->Visible())
      caption += u" (hidden)";
    list->Items()->Add(caption);
  }
  if (!forms.empty()) list->SetItemIndex(0);
  // With no forms, nothing is selected and OK stays disabled.
  dialog.Ok->SetEnabled(!forms.empty());
  list->OnDblClick = [list, &form](vcl::TObject*) {
    if (list->ItemIndex() >= 0) form.SetModalResult(vcl::mrOk);
  };

  const vcl::TModalResult result = Run(dialog, u"Windows");
  if (!alive || result != vcl::mrOk) return false;
  const int index = list->ItemIndex();
  // The index is checked against forms, and the watch taken before the run rejects a form freed in
  // the meantime.
  if (index < 0 || index >= static_cast<int>(forms.size()) || !forms_alive[index]) return false;
  selected_ = forms[index];
  selected_alive_ = forms_alive[index];
  SwitchTo(*selected_);
  return true;
}

}  // namespace zkt
