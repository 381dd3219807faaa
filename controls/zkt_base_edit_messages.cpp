// The edit engine's clipboard (CLIPBOARD and the primary selection), its default context menu,
// its questions, and the platform's edit-control messages (0-based positions).

#include <algorithm>

#include "controls/zkt_base_edit.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/edit_messages.h"
#include "platform/ui/form.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

// ---- Clipboard ----

void TZKTBaseEdit::CopyToClipboard() {
  // A password never leaves its field.
  if (!options_.Contains(eoAllowCopy) || password_mode_ || sel_length_ == 0) return;
  // With copying disabled or an empty selection, the clipboard keeps its previous contents.
  vcl::Clipboard()->SetAsText(SelText());
}

void TZKTBaseEdit::CutToClipboard() {
  if (!options_.Contains(eoAllowCut) || password_mode_ || read_only_ || sel_length_ == 0) return;
  vcl::Clipboard()->SetAsText(SelText());
  // The clipboard is written before the selection is cleared, so the cut text is kept.
  ClearSelection();
}

void TZKTBaseEdit::PasteFromClipboard() {
  if (!options_.Contains(eoAllowPaste) || read_only_) return;
  // An empty result after CleanInsertText returns early, so an empty paste never deletes the
  // current selection.
  const String text = CleanInsertText(vcl::Clipboard()->AsText());
  if (text.empty()) return;
  ReplaceSelection(text, true);
}

void TZKTBaseEdit::PastePrimary() {
  // Unlike PasteFromClipboard, the primary paste ignores eoAllowPaste; only read-only blocks it.
  if (read_only_) return;
  const String text = CleanInsertText(vcl::Clipboard()->PrimaryText());
  if (text.empty()) return;
  ReplaceSelection(text, true);
}

void TZKTBaseEdit::OfferPrimary() {
  // The selection is published as the primary selection only when focused, non-empty and not a
  // password.
  if (password_mode_ || sel_length_ == 0 || !Focused()) return;
  String selected = SelText();
  // offered_primary_ remembers the last text published, so the same selection is not pushed again.
  if (selected == offered_primary_) return;
  offered_primary_ = selected;
  vcl::Clipboard()->SetPrimaryText(offered_primary_);
}

// ---- Context menu ----

vcl::TPopupMenu* TZKTBaseEdit::BuildDefaultMenu() {
  // The previous default menu is freed and a new one built each time, so the enabled states
  // reflect the current selection, clipboard and undo state.
  delete def_popup_menu_;
  def_popup_menu_ = nullptr;
  auto* menu = new vcl::TPopupMenu(this);
  const bool hasSelection = sel_length_ > 0;
  // Each item is created with the menu as its owner. A null action leaves OnClick unset, which the
  // separators use; the action is captured by value in the click handler.
  const auto add = [&](const String& caption, bool enabled, std::function<void()> action) {
    auto* item = new vcl::TMenuItem(menu);
    item->SetCaption(caption);
    item->SetEnabled(enabled);
    if (action) item->OnClick = [action](vcl::TObject*) { action(); };
    menu->Items()->Add(item);
  };
  // Undo and Delete are always listed; Cut, Copy and Paste appear only when their option is set.
  add(u"&Undo", CanUndo() && !read_only_, [this] { Undo(); });
  add(u"-", true, nullptr);
  if (options_.Contains(eoAllowCut))
    add(u"&Cut", hasSelection && !read_only_ && !password_mode_, [this] { CutToClipboard(); });
  if (options_.Contains(eoAllowCopy))
    add(u"&Copy", hasSelection && !password_mode_, [this] { CopyToClipboard(); });
  if (options_.Contains(eoAllowPaste))
    add(u"&Paste", vcl::Clipboard()->HasText() && !read_only_, [this] { PasteFromClipboard(); });
  add(u"&Delete", hasSelection && !read_only_, [this] { ClearSelection(); });
  add(u"-", true, nullptr);
  add(u"Select all", !text_.empty(), [this] { SelectAll(); });
  def_popup_menu_ = menu;
  return menu;
}

void TZKTBaseEdit::ShowContextMenu(vcl::TPoint screen) {
  // An assigned PopupMenu or eoSuppressDefaultMenu leaves the menu to others.
  if (PopupMenu() != nullptr || options_.Contains(eoSuppressDefaultMenu)) return;
  vcl::TPopupMenu* menu = BuildDefaultMenu();
  if (menu && menu->Items()->HasVisibleItems()) menu->Popup(screen.X, screen.Y);
}

void TZKTBaseEdit::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
  // If the base handler reports the control gone, the event is marked handled so no menu is shown
  // for it.
  if (!Survives([&] { TZKTCustomBevelPanel::DoContextPopup(mousePos, handled); })) {
    handled = true;
    return;
  }
  // A menu already shown by the base, or a custom one, stops here; the client point is converted
  // to screen coordinates for the popup.
  if (handled || PopupMenu() != nullptr || options_.Contains(eoSuppressDefaultMenu)) return;
  handled = true;
  ShowContextMenu(ClientToScreen(mousePos));
}

// ---- Questions ----

int TZKTBaseEdit::Ask(const String& text, const String& caption, bool offerAll, bool offerCancel) {
  if (OnAsk) {
    // The handler is copied before the call, and offerCancel is not passed to it.
    const auto handler = OnAsk;
    return handler(text, caption, offerAll);
  }
  // Without cancel the buttons are Yes and No; with cancel they are Yes, No and Cancel, plus an
  // "all" choice when offerAll is set.
  const uint32_t buttons = !offerCancel ? vcl::MB_YESNO
                           : offerAll   ? vcl::MB_YESNOCANCELALL
                                        : vcl::MB_YESNOCANCEL;
  return vcl::MessageBox(text, caption, buttons | vcl::MB_ICONQUESTION);
}

// ---- Messages ----

bool TZKTBaseEdit::HandleEditMessage(vcl::TMessage& message) {
  using namespace vcl;
  const int length = GetLength();
  // 0-based positions from outside, clamped to the text.
  const auto at = [length](intptr_t value) {
    // Positions are clamped to the text: with length 10, at(-5) is 0 and at(99) is 10.
    return static_cast<int>(std::clamp<intptr_t>(value, 0, length));
  };
  switch (message.Msg) {
    case WM_GETTEXTLENGTH:
      message.Result = length;
      return true;
    case WM_GETTEXT:
      // LParam here points to a String that receives the whole text, not to a character buffer;
      // the result is the length.
      if (message.LParam) *reinterpret_cast<String*>(message.LParam) = text_;
      message.Result = length;
      return true;
    case WM_SETTEXT:
      // A null LParam clears the text.
      SetText(message.LParam ? String(reinterpret_cast<const char16_t*>(message.LParam))
                             : String());
      message.Result = 1;
      return true;
    case WM_CUT:
      if (Enabled()) CutToClipboard();
      return true;
    case WM_COPY:
      CopyToClipboard();
      return true;
    case WM_PASTE:
      if (Enabled()) PasteFromClipboard();
      return true;
    case WM_CLEAR:
      ClearSelection();
      return true;
    case WM_GETDLGCODE:
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return true;
    case EM_GETSEL: {
      // Engine positions are 1-based, so sel_start_ 3 and length 2 report start 2 and end 4. The
      // packed result keeps only 16 bits of each, while the pointers receive the full values.
      const int start = sel_start_ - 1, end = sel_start_ - 1 + sel_length_;
      if (message.WParam) *reinterpret_cast<int*>(message.WParam) = start;
      if (message.LParam) *reinterpret_cast<int*>(message.LParam) = end;
      message.Result = (start & 0xFFFF) | ((end & 0xFFFF) << 16);
      return true;
    }
    case EM_SETSEL: {
      const auto start = static_cast<intptr_t>(static_cast<int32_t>(message.WParam));
      const auto end = static_cast<intptr_t>(static_cast<int32_t>(message.LParam));
      // 0x7FFFFFFF collapses the selection at the caret, and (0, -1) selects everything. Otherwise
      // order does not matter: (7, 2) gives SetSelection(3, 5), and any negative end runs to the
      // end of the text.
      if (start == 0x7FFFFFFF) {
        SetSelection(current_char_, 0);
      } else if (start == 0 && end == -1) {
        SetSelection(1, length);
      } else {
        const int a = at(start), b = end < 0 ? length : at(end);
        SetSelection(std::min(a, b) + 1, std::abs(b - a));
      }
      return true;
    }
    case EM_GETRECT:
      if (message.LParam) *reinterpret_cast<TRect*>(message.LParam) = text_rect_;
      return true;
    case EM_GETMODIFY:
      message.Result = modified_ ? 1 : 0;
      return true;
    case EM_SETMODIFY:
      SetModified(message.WParam != 0);
      return true;
    case EM_GETLINECOUNT:
      message.Result = 1;
      return true;
    case EM_LIMITTEXT:
      SetMaxLength(static_cast<int>(
          std::clamp<intptr_t>(static_cast<intptr_t>(message.WParam), 0, 0x7FFFFFFF)));
      return true;
    case EM_GETLIMITTEXT:
      message.Result = max_length_;
      return true;
    case EM_CANUNDO:
      message.Result = CanUndo() ? 1 : 0;
      return true;
    case EM_UNDO: {
      const vcl::TLiveness::TWatch alive = Watch();
      Undo();
      // EM_UNDO reports whether undo is still possible afterwards; WM_UNDO reports 1 when the undo
      // buffer shrank or the control was destroyed.
      message.Result = alive && CanUndo() ? 1 : 0;
      return true;
    }
    case WM_UNDO: {
      const vcl::TLiveness::TWatch alive = Watch();
      const size_t before = undo_buffer_.size();
      Undo();
      message.Result = !alive || undo_buffer_.size() < before ? 1 : 0;
      return true;
    }
    case EM_EMPTYUNDOBUFFER:
      ClearUndo();
      return true;
    case EM_REPLACESEL: {
      const String text = message.LParam
                              ? CleanInsertText(*reinterpret_cast<const String*>(message.LParam))
                              : String();
      if (!Survives([&] { ReplaceSelection(text, true); })) return true;
      // A zero WParam makes the replacement non-undoable by clearing the undo history afterwards.
      if (message.WParam == 0) ClearUndo();
      return true;
    }
    case EM_SETREADONLY:
      SetReadOnly(message.WParam != 0);
      message.Result = 1;
      return true;
    case EM_POSFROMCHAR: {
      const auto index = static_cast<intptr_t>(message.WParam);
      // An index outside 0 to length - 1 yields -1; otherwise the 0-based index becomes the
      // 1-based position for CharPosToPoint.
      if (index < 0 || index >= length) {
        message.Result = -1;
        return true;
      }
      message.Result = PointToLParam(CharPosToPoint(static_cast<int>(index) + 1));
      return true;
    }
    case EM_CHARFROMPOS:
      message.Result = Clamp(CharAtPoint(LParamToPoint(message.LParam))) - 1;
      return true;
    case EM_LINEINDEX:
      message.Result = static_cast<intptr_t>(message.WParam) > 0 ? -1 : 0;
      return true;
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
      message.Result = 0;
      return true;
    case EM_LINELENGTH:
      message.Result = length;
      return true;
    case EM_GETLINE:
      message.Result = 0;
      if (!message.LParam || message.WParam != 0) return true;
      *reinterpret_cast<String*>(message.LParam) = text_;
      message.Result = length;
      return true;
    case EM_SCROLLCARET:
      // Scrolling to the caret only signals a cursor-appearance change.
      Changed({euCursorAppearance});
      return true;
    case EM_LINESCROLL:
      return true;
    default:
      return false;
  }
}

void TZKTBaseEdit::Dispatch(vcl::TMessage& message) {
  // Edit messages handled here never reach the base Dispatch.
  if (HandleEditMessage(message)) return;
  switch (message.Msg) {
    case vcl::WM_CAPTURECHANGED:
      // Losing the mouse while the button is still down (another window took it) ends the
      // selection or drag where it stands; our own release comes with the button up.
      if ((left_button_pressed_ && ControlState().Contains(vcl::csLButtonDown)) ||
          (left_button_pressed_ && message.LParam != 0 && !MouseCapture()))
        EndMouseSelection();
      break;
    case vcl::WM_CANCELMODE:
    case vcl::CM_CANCELMODE:
      // A cancel-mode message ends a selection or drag in progress without changing the text.
      if (left_button_pressed_) EndMouseSelection();
      break;
    default:
      break;
  }
  // Every other message, and the capture and cancel messages after their handling above, go on to
  // the base class.
  TZKTCustomBevelPanel::Dispatch(message);
}

}  // namespace zkt
