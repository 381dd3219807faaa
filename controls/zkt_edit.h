#pragma once
// The published single-line edit, with completion from a string list.

#include "controls/zkt_custom_edit.h"

namespace zkt {

class TZKTEditAutoComplete;
class TZKTEditCompletionList;

class TZKTEdit : public TZKTCustomEdit {
  VCL_DECLARE_CLASS(TZKTEdit)

  explicit TZKTEdit(vcl::TComponent* owner);
  ~TZKTEdit() override;

  TZKTEditAutoComplete* AutoComplete() const { return auto_complete_; }
  // The drop-down list of completion while it shows, else nullptr.
  TZKTEditCompletionList* CompletionList() const;
  void SetAutoComplete(TZKTEditAutoComplete* value);
  // The password character as a one-character text (empty: none), for form files.
  String PasswordCharText() const { return PasswordChar() ? String(1, PasswordChar()) : String(); }
  void SetPasswordCharText(const String& value) { SetPasswordChar(value.empty() ? 0 : value[0]); }

 protected:
  bool BackspaceExtendsSelection() override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void DoExit() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  bool Completing() const;
  bool Listing() const;
  void Complete();
  // Shows the entries that begin with the text, or closes the list when there are none.
  void UpdateList();
  void CloseList();
  void Pick(const String& text);

  TZKTEditAutoComplete* auto_complete_ = nullptr;
  TZKTEditCompletionList* list_ = nullptr;
};

}  // namespace zkt
