#pragma once
// A longer text edited in a memo, with the caret's line and column under it. Ctrl+Enter
// accepts; Escape or Cancel after changes asks "Discard the changes?" under ConfirmDiscard.

#include <memory>

#include "dialogs/zkt_button_dialog.h"

namespace vcl {
class TStringList;
class TStrings;
}  // namespace vcl

namespace zkt {

class TZKTTextEditDlg : public TZKTButtonDialog {
  VCL_DECLARE_CLASS(TZKTTextEditDlg)
  explicit TZKTTextEditDlg(TComponent* owner);
  ~TZKTTextEditDlg() override;

  // The text shown first; a confirmed dialog leaves the text edited.
  vcl::TStrings* Lines() const;
  void SetLines(const vcl::TStrings* value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value) { word_wrap_ = value; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  // 0: no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value) { max_length_ = value; }
  bool ConfirmDiscard() const { return confirm_discard_; }
  void SetConfirmDiscard(bool value) { confirm_discard_ = value; }

  bool Execute() override;

 private:
  std::unique_ptr<vcl::TStringList> lines_;
  bool word_wrap_ = true;
  bool read_only_ = false;
  int max_length_ = 0;
  bool confirm_discard_ = true;
};

// "Line 3, column 7" for the caret after pos characters of text, whose lines end in '\n' or
// "\r\n" (both counted from 1).
String CaretPlaceText(const String& text, int pos);

}  // namespace zkt
