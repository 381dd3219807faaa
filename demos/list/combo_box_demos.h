#pragma once
// Live demos of the combo boxes. The combo box page shows the three styles, lines its owner
// draws and the combo that drops a list with columns; its live part books a trip: a destination
// in the chosen style, the events the choice fired, and a country picked by the column chosen.
// The header list page shows flights in a drop-down that its header sorts.

#include <vector>

#include "platform/ui/form.h"

namespace zkt {
class TZKTComboBox;
class TZKTHeaderListComboBox;
class TZKTListComboBox;
}  // namespace zkt

class TfrmTZKTComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTComboBox)
  explicit TfrmTZKTComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTComboBox* demo = nullptr;
  zkt::TZKTListComboBox* country = nullptr;
  void styleChange(vcl::TObject* sender, int index);
  void sortedChange(vcl::TObject* sender);
  void completeChange(vcl::TObject* sender);
  void dropOnTypingChange(vcl::TObject* sender);
  void ownerDrawChange(vcl::TObject* sender);
  void resultColumnChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void ShowDestination();
  void Note(const char16_t* event);
  void Say(const vcl::String& label, const vcl::String& line);
  std::vector<vcl::String> events_;
};

class TfrmTZKTHeaderListComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTHeaderListComboBox)
  explicit TfrmTZKTHeaderListComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTHeaderListComboBox* demo = nullptr;
  void resultColumnChange(vcl::TObject* sender, int index);
  void sortColumnChange(vcl::TObject* sender, int index);
  void reverseChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowOrder();
};
