#pragma once
// Live demos of the combos that drop a control. The calculator combo prices an order line in
// the chosen kind of number; the calendar combos book a stay, the return never before the
// departure, with the calendar in the chosen colours; the track bar combo sets a volume shown
// in the chosen format. Each page tells the value and the events the last choice fired.

#include <vector>

#include "platform/ui/form.h"

namespace zkt {
class TZKTCalculatorComboBox;
class TZKTCalendarCombo;
class TZKTTrackBarComboBox;
}  // namespace zkt

namespace panoshow {

// The events the last choice fired, for a page's report line: a choice starts a new line.
class TChoiceEvents {
 public:
  void Note(const char16_t* event);
  void Start() { events_.clear(); }
  vcl::String Line() const;

 private:
  std::vector<vcl::String> events_;
};

// Registers the combos these pages' form files name.
void RegisterPickerComboClasses();

}  // namespace panoshow

class TfrmTZKTCalculatorCombo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalculatorCombo)
  explicit TfrmTZKTCalculatorCombo(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCalculatorComboBox* demo = nullptr;
  void kindChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void Report();
  panoshow::TChoiceEvents events_;
};

class TfrmTZKTCalendarCombo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalendarCombo)
  explicit TfrmTZKTCalendarCombo(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCalendarCombo* demo = nullptr;
  zkt::TZKTCalendarCombo* back = nullptr;
  void schemeChange(vcl::TObject* sender, int index);
  void boundedChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report();
  panoshow::TChoiceEvents events_;
};

class TfrmTZKTTrackBarCombo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTrackBarCombo)
  explicit TfrmTZKTTrackBarCombo(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTrackBarComboBox* demo = nullptr;
  void formatChange(vcl::TObject* sender, int index);
  void ticksChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report();
  panoshow::TChoiceEvents events_;
};
