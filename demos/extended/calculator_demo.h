#pragma once
// The live demo of the calculator from the extended section: a calculator to key sums into with
// the mouse or the keyboard, its paper tape listed beside it, its key style and number format
// picked by the page's groups, and each finished calculation reported under it.

#include "platform/ui/form.h"

namespace zkt {
class TZKTCalculator;
class TZKTListBox;
}  // namespace zkt

namespace panoshow {
class TShowcase;
// The top of the pad in three key styles, display looks, and one value in each number format.
void ShowCalculatorLooks(TShowcase& showcase);
}  // namespace panoshow

class TfrmTZKTCalculator : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalculator)
  explicit TfrmTZKTCalculator(vcl::TComponent* owner) : vcl::TForm(owner) {}

  zkt::TZKTCalculator* demo = nullptr;
  zkt::TZKTListBox* tape = nullptr;

  void demoWork(vcl::TObject* sender, const vcl::String& line);
  void demoCalc(vcl::TObject* sender);
  void keysChange(vcl::TObject* sender, int index);
  void formatChange(vcl::TObject* sender, int index);
  void clearTapeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  int calculations_ = 0;
};
