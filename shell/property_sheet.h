#pragma once
// The live property inspector: a window beside the control center with the component tree of
// the shown demo form (the form, its controls by parent and its non-visual components) and,
// for the component selected, its published properties grouped by the class that publishes
// them, each in the editor that fits it. A change goes to the live component at once; "Save
// form file…" writes the form as it now is as a text form file.

#include <string>
#include <vector>

#include "platform/base/published.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTButton;
class TZKTListBox;
class TZKTScrollBox;
class TZKTSimpleLabel;
}  // namespace zkt

namespace panoshow {

class TfrmPropertyInspector : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmPropertyInspector)

  explicit TfrmPropertyInspector(vcl::TComponent* owner);

  // Shows form's tree with the form selected; nullptr shows none.
  void Inspect(vcl::TCustomForm* form);
  // Shows the properties of component, one of the tree's; other components are ignored.
  void Select(vcl::TComponent* component);
  vcl::TCustomForm* Inspected() const { return form_; }
  vcl::TComponent* Selected() const { return selected_; }

  zkt::TZKTListBox* Tree() const { return tree_; }
  // The components in the order of the tree's lines.
  const std::vector<vcl::TComponent*>& TreeComponents() const { return components_; }
  // The editor of the property shown under that name ("Caption", "Font.Color"); nullptr when
  // the selected component shows none of that name.
  vcl::TControl* Editor(vcl::StringView name) const;
  // Scrolls the properties until the editor of that name shows; false when none shows.
  bool ScrollTo(vcl::StringView name);
  // The captions of the property groups shown, in order.
  std::vector<vcl::String> Groups() const;
  // What the last change or save came to; empty after a change that was applied.
  zkt::TZKTSimpleLabel* Status() const { return status_; }
  zkt::TZKTButton* SaveButton() const { return save_; }

  // Writes the inspected form as a text form file at path; false, with the reason in
  // Status, when there is no form or the file cannot be written.
  bool SaveFormFile(const std::string& path);

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  struct TRow {
    vcl::String Name;
    vcl::TControl* Editor;
  };

  void FillTree();
  void ClearRows();
  void AddGroup(const vcl::String& caption, int& top);
  void AddRows(vcl::TObject& instance, const std::vector<const vcl::TPropInfo*>& properties,
               const vcl::String& prefix, int depth, int& top);
  void AddRow(vcl::TObject& instance, const vcl::TPropInfo& info, const vcl::String& name,
              int& top);
  void Report(const vcl::String& message);
  void ScrollIntoView(const vcl::TControl& control);
  void AskAndSave();

  vcl::TCustomForm* form_ = nullptr;
  vcl::TComponent* selected_ = nullptr;
  std::vector<vcl::TComponent*> components_;
  std::vector<TRow> rows_;
  std::vector<vcl::TControl*> row_controls_;
  zkt::TZKTListBox* tree_ = nullptr;
  zkt::TZKTScrollBox* grid_ = nullptr;
  zkt::TZKTSimpleLabel* status_ = nullptr;
  zkt::TZKTSimpleLabel* heading_ = nullptr;
  zkt::TZKTButton* save_ = nullptr;
};

}  // namespace panoshow
