#pragma once
// TEdit: a single-line text box with a caret and a selection; it takes typed characters (which
// replace the selection), Backspace, Delete and the caret keys, and places the caret where it is
// clicked.

#include "platform/ui/custom_control.h"

namespace vcl {

class TEdit : public TCustomControl {
  VCL_DECLARE_CLASS(TEdit)

  explicit TEdit(TComponent* owner);

  // Caret position in characters, 0 to the text's length.
  int SelStart() const { return sel_start_; }
  void SetSelStart(int value);
  // Characters selected after SelStart; 0 when nothing is selected.
  int SelLength() const { return sel_length_; }
  void SetSelLength(int value);
  void SelectAll();
  // 0: no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value) { max_length_ = value < 0 ? 0 : value; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }

  void SetText(const String& text) override;

  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  // Keeps the caret keys and characters from the form's dialog handling.
  void Dispatch(TMessage& message) override;

 private:
  static constexpr int kTextMargin = 3;
  // Replaces the text and moves the caret, then reports the change.
  void Edit(const String& text, int caret);
  // The text without the selection; the caret goes to where it was. False when none.
  bool DeleteSelection();

  int sel_start_ = 0;
  int sel_length_ = 0;
  int max_length_ = 0;
  bool read_only_ = false;
};

}  // namespace vcl
