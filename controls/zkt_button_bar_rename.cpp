/*
 * Calls EndRename on the bar for Enter (keep) and Escape (drop), consuming the key, and with true
 * when focus leaves; answers WM_GETDLGCODE asking for all keys so a dialog does not take them.
 */
#include "controls/zkt_button_bar_rename.h"

#include "controls/zkt_button_bar.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTButtonBarRenameEdit, vcl::TEdit)

TZKTButtonBarRenameEdit::TZKTButtonBarRenameEdit(TZKTButtonBar* bar) : vcl::TEdit(bar), bar_(bar) {
  SetVisible(false);
}

void TZKTButtonBarRenameEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if (key == vcl::VK_RETURN || key == vcl::VK_ESCAPE) {
    const bool keep = key == vcl::VK_RETURN;
    key = 0;
    bar_->EndRename(keep);
    return;
  }
  vcl::TEdit::KeyDown(key, shift);
}

void TZKTButtonBarRenameEdit::DoExit() {
  vcl::TEdit::DoExit();
  bar_->EndRename(true);
}

void TZKTButtonBarRenameEdit::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::WM_GETDLGCODE) {
    message.Result = vcl::DLGC_WANTARROWS | vcl::DLGC_WANTCHARS | vcl::DLGC_WANTALLKEYS;
    return;
  }
  vcl::TEdit::Dispatch(message);
}

}  // namespace zkt
