#pragma once
// Completion for the published edit: a string list of the pack proposes the rest of what is
// typed, and what the user leaves or confirms with Enter can join the list.

#include <functional>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace vcl {
class TStrings;
}

namespace zkt {

class TZKTStringList;

enum TZKTAutoCompleteMode { amText, amPopup };
VCL_ENUM_IDENTS(TZKTAutoCompleteMode, amText, amPopup)
using TZKTAutoCompleteModes = vcl::Set<TZKTAutoCompleteMode>;

enum TZKTAutoAddMode { aaControlExit, aaControlReturn };
VCL_ENUM_IDENTS(TZKTAutoAddMode, aaControlExit, aaControlReturn)
using TZKTAutoAddModes = vcl::Set<TZKTAutoAddMode>;

// handled: the handler added the text itself; accept: the text may join the list.
using TZKTAutoCompleteAddEvent = std::function<void(vcl::TObject* sender, vcl::TObject* edit,
                                                    bool& handled, bool& accept, String& text)>;
using TZKTAutoCompleteSelectEvent =
    std::function<void(vcl::TObject* sender, vcl::TObject* edit, const String& text)>;

class TZKTEditAutoComplete : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTEditAutoComplete)

  explicit TZKTEditAutoComplete(vcl::TComponent* owner);
  ~TZKTEditAutoComplete() override;

  TZKTStringList* StringList() const { return string_list_; }
  void SetStringList(TZKTStringList* value);
  int StringListIndex() const { return string_list_index_; }
  void SetStringListIndex(int value) { string_list_index_ = value; }
  TZKTAutoCompleteModes Mode() const { return mode_; }
  void SetMode(TZKTAutoCompleteModes value) { mode_ = value; }
  TZKTAutoAddModes AddUnknownOn() const { return add_unknown_on_; }
  void SetAddUnknownOn(TZKTAutoAddModes value) { add_unknown_on_ = value; }
  bool CaseSensitive() const { return case_sensitive_; }
  void SetCaseSensitive(bool value) { case_sensitive_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  bool IsExact() const { return is_exact_; }
  void SetIsExact(bool value) { is_exact_ = value; }

  // The selected list's lines, or nullptr.
  vcl::TStrings* Lines() const;
  // The first entry that equals typed (IsExact) or begins with it; empty when none.
  String Proposal(const String& typed) const;
  // Tells OnSelect that the user picked text from the list; false when the handler freed this.
  bool Selected(vcl::TObject* edit, const String& text) {
    return FireEvent(OnSelect, this, edit, text);
  }
  // Every entry that equals typed (IsExact) or begins with it, in list order.
  void Matches(const String& typed, vcl::TStrings& out) const;
  // Adds text unless an equal entry exists, asking OnAdd first; true when it joined the list.
  bool AddUnknown(vcl::TObject* edit, String text);

  TZKTAutoCompleteAddEvent OnAdd;
  TZKTAutoCompleteSelectEvent OnSelect;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  TZKTStringList* string_list_ = nullptr;
  int string_list_index_ = 0;
  TZKTAutoCompleteModes mode_{amText};
  TZKTAutoAddModes add_unknown_on_;
  bool case_sensitive_ = true;
  bool enabled_ = true;
  bool is_exact_ = false;
};

}  // namespace zkt
