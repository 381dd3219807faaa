/*
 * Adds a browse button to the edit's custom buttons and routes both its click and Ctrl+Enter into
 * Browse. Browse runs OnButtonClick when it is set, else the linked dialog on the current text.
 * Every step that can run outside code checks a liveness watch and returns false once the edit has
 * been freed, so callers never touch a dead edit.
 */
#include "controls/zkt_browse_edit.h"

#include "controls/zkt_special_buttons.h"
#include "controls/zkt_value_dialog.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTBrowseEdit;

VCL_IMPLEMENT_CLASS(TZKTBrowseEdit, TZKTEdit)

VCL_PUBLISH(TZKTBrowseEdit, p) {
  p.Reference(u"Dialog", &P::Dialog, &P::SetDialog);
  p.Event<vcl::TNotifyEvent>(u"OnButtonClick", &P::OnButtonClick);
}

TZKTBrowseEdit::TZKTBrowseEdit(vcl::TComponent* owner) : TZKTEdit(owner) {
  TZKTSpecialButton* button = CustomButtons()->Add();
  button->SetCaption(u"\u2026");
  button->SetHint(u"Browse (Ctrl+Enter)");
  button->OnClick = [this](vcl::TObject*, int) { Browse(); };
}

TZKTBrowseEdit::~TZKTBrowseEdit() {
  EndLiveness();
  // Clearing the link also drops the free notification registered on the dialog.
  SetDialog(nullptr);
}

void TZKTBrowseEdit::SetDialog(vcl::TComponent* value) {
  // Setting the same component again, or one without IZKTValueDialog, leaves the current link and
  // its free notification unchanged.
  if (value == dialog_ || (value && !dynamic_cast<IZKTValueDialog*>(value))) return;
  if (dialog_) dialog_->RemoveFreeNotification(this);
  dialog_ = value;
  if (dialog_) dialog_->FreeNotification(this);
}

bool TZKTBrowseEdit::Browse() {
  // A disabled edit does nothing but reports true, because it is still alive.
  if (!Enabled()) return true;
  const vcl::TLiveness::TWatch alive = Watch();
  if (!Focused() && CanFocus()) {
    SetFocus();
    if (!alive) return false;
  }
  if (OnButtonClick) return FireEvent(OnButtonClick, this);
  return BrowseForValue();
}

bool TZKTBrowseEdit::BrowseForValue() {
  auto* dialog = dynamic_cast<IZKTValueDialog*>(dialog_);
  if (!dialog || ReadOnly()) return true;
  String value = Text();
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = dialog->ExecuteOnValue(value);
  // The edit may go while the dialog shows.
  if (!alive) return false;
  if (!accepted) return true;
  // The selection is set only if the text change left the edit alive. The start position
  // GetLength() + 1 with length 0 puts the caret at the end of the new text.
  if (!Survives([&] { SetText(value); })) return false;
  SetSelection(GetLength() + 1, 0);
  return true;
}

void TZKTBrowseEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // Ctrl+Alt+Enter is not taken, so it still reaches the edit.
  if (key == vcl::VK_RETURN && shift.Contains(vcl::ssCtrl) && !shift.Contains(vcl::ssAlt)) {
    key = 0;
    Browse();
    return;
  }
  TZKTEdit::KeyDown(key, shift);
}

void TZKTBrowseEdit::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTEdit::Notification(component, operation);
  if (operation == vcl::opRemove && component == dialog_) dialog_ = nullptr;
}

}  // namespace zkt
