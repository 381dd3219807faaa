#pragma once
// Asks the user to check entries of a list under a prompt, with "Select all" and "Select none";
// OK stays disabled while fewer than MinChecked or more than MaxChecked are checked.

#include <memory>
#include <vector>

#include "dialogs/zkt_button_dialog.h"

namespace vcl {
class TStringList;
class TStrings;
}  // namespace vcl

namespace zkt {

class TZKTCheckListDlg : public TZKTButtonDialog {
  VCL_DECLARE_CLASS(TZKTCheckListDlg)
  explicit TZKTCheckListDlg(TComponent* owner);
  ~TZKTCheckListDlg() override;

  vcl::TStrings* Items() const;
  void SetItems(const vcl::TStrings* value);
  // The check of entry index; false past the checks set. A confirmed dialog leaves the user's.
  bool Checked(int index) const;
  void SetChecked(int index, bool value);
  int CheckedCount() const;
  const String& Prompt() const { return prompt_; }
  void SetPrompt(const String& value) { prompt_ = value; }
  int MinChecked() const { return min_checked_; }
  void SetMinChecked(int value) { min_checked_ = value; }
  // 0: no upper limit.
  int MaxChecked() const { return max_checked_; }
  void SetMaxChecked(int value) { max_checked_ = value; }

  // Empty when count checks are allowed, else the reason they are not.
  String CountVerdict(int count) const;
  bool Execute() override;

 private:
  std::unique_ptr<vcl::TStringList> items_;
  std::vector<bool> checked_;
  String prompt_;
  int min_checked_ = 0;
  int max_checked_ = 0;
};

}  // namespace zkt
