/*
 * Shows Lines in a memo on a new dialog form, with a caption under it giving the caret's line and
 * column, and copies the memo's text back into Lines only when the run ends with OK and this
 * component still exists. The caption is refreshed from the memo's caret and change events. The
 * form's key handler turns Ctrl+Enter and Escape into modal results, and its close query asks
 * before edits are dropped. CaretPlaceText does the counting for the caption and also works on its
 * own.
 */
#include "dialogs/zkt_text_edit_dlg.h"

#include <algorithm>

#include "controls/zkt_memo.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/base/ustring.h"
#include "platform/ui/messages.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextEditDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTTextEditDlg, p) {
  using D = TZKTTextEditDlg;
  // Lines has only a getter here; the defaults below match the field initialisers in the header.
  p.Object(u"Lines", &D::Lines);
  p.Bool(u"WordWrap", &D::WordWrap, &D::SetWordWrap).Default(true);
  p.Bool(u"ReadOnly", &D::ReadOnly, &D::SetReadOnly).Default(false);
  p.Int(u"MaxLength", &D::MaxLength, &D::SetMaxLength).Default(0);
  p.Bool(u"ConfirmDiscard", &D::ConfirmDiscard, &D::SetConfirmDiscard).Default(true);
}

namespace {

// The memo's size; the dialog's client area adds a 4-pixel gap and the caption row beneath, so it
// is 240 + 4 + 18 = 262 high.
constexpr int kMemoWidth = 420;
constexpr int kMemoHeight = 240;
constexpr int kPlaceHeight = 18;

}  // namespace

String CaretPlaceText(const String& text, int pos) {
  pos = std::clamp(pos, 0, static_cast<int>(text.size()));
  const auto before = text.begin() + pos;
  const int line = 1 + static_cast<int>(std::count(text.begin(), before, u'\n'));
  const size_t line_start = text.rfind(u'\n', pos == 0 ? 0 : pos - 1);
  // With no earlier '\n' the caret is still on the first line and the column is pos + 1; pos 0
  // always gives column 1, even when the text starts with '\n'.
  const int column =
      line_start == String::npos || pos == 0 ? pos + 1 : pos - static_cast<int>(line_start);
  return u"Line " + vcl::IntToStr(line) + u", column " + vcl::IntToStr(column);
}

TZKTTextEditDlg::TZKTTextEditDlg(TComponent* owner)
    : TZKTButtonDialog(owner), lines_(std::make_unique<vcl::TStringList>()) {}

TZKTTextEditDlg::~TZKTTextEditDlg() = default;

vcl::TStrings* TZKTTextEditDlg::Lines() const {
  return lines_.get();
}

void TZKTTextEditDlg::SetLines(const vcl::TStrings* value) {
  lines_->Assign(value);
}

bool TZKTTextEditDlg::Execute() {
  TDialogForm dialog = NewDialogForm(kMemoWidth, kMemoHeight + 4 + kPlaceHeight);
  vcl::TForm& form = *dialog.Form;
  auto* memo = new TZKTMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(kMargin, kMargin, kMemoWidth, kMemoHeight);
  memo->SetTabOrder(0);
  memo->SetWordWrap(word_wrap_);
  memo->SetMaxLength(max_length_);
  String start;
  // Lines are joined with '\n' and get no trailing break, so the memo does not end with an extra
  // empty line.
  for (int i = 0; i < lines_->Count(); ++i) start += (i > 0 ? u"\n" : u"") + lines_->Strings(i);
  memo->SetText(start);
  memo->SetReadOnly(read_only_);
  // Clearing Modified after loading means only the user's edits make the close query ask.
  memo->SetModified(false);

  auto* place = new TZKTDlgText(&form);
  place->SetParent(&form);
  place->SetBounds(kMargin, kMargin + kMemoHeight + 4, kMemoWidth, kPlaceHeight);
  const auto show_place = [memo, place](vcl::TObject*) {
    place->SetCaption(CaretPlaceText(memo->Text(), memo->CurrentChar() - 1));
  };
  // The same caption update runs on caret moves and on text changes, and is called once now so the
  // caption is filled before the dialog shows.
  memo->OnCursorPosChanged = show_place;
  memo->OnChange = show_place;
  show_place(memo);

  // Ctrl+Enter accepts; Escape cancels, asking first when the text changed.
  form.OnKeyDown = [&form](vcl::TObject*, uint16_t& key, vcl::TShiftState shift) {
    if (key == vcl::VK_RETURN && shift.Contains(vcl::ssCtrl)) {
      // Zeroing the key marks it as handled so it goes no further.
      key = 0;
      form.SetModalResult(vcl::mrOk);
    } else if (key == vcl::VK_ESCAPE) {
      key = 0;
      form.SetModalResult(vcl::mrCancel);
    }
  };
  // A read-only memo cannot be edited, so it never asks.
  const bool confirm = confirm_discard_ && !read_only_;
  form.OnCloseQuery = [&form, memo, confirm](vcl::TObject*, bool& canClose) {
    // Returning leaves canClose as it came in; only a close that is not OK, with modified text,
    // gets the question, and answering No keeps the dialog open.
    if (!confirm || form.ModalResult() == vcl::mrOk || !memo->Modified()) return;
    canClose = vcl::MessageBox(u"Discard the changes?", u"Edit text",
                               vcl::MB_YESNO | vcl::MB_ICONQUESTION) == vcl::IDYES;
  };

  // The watch tells whether this component outlived the modal run, since a handler may free it;
  // lines_ is touched only when it did.
  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TModalResult result = Run(dialog, u"Edit text");
  if (!alive || result != vcl::mrOk) return false;
  lines_->SetText(memo->Text());
  return true;
}

}  // namespace zkt
