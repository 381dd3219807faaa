#pragma once
// The visual examples: a small host form with its own form display and five speed buttons that
// switch between five example forms made of the pack's controls.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormDisplay;
}

class TfrmExampleMain : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmExampleMain)
  explicit TfrmExampleMain(vcl::TComponent* owner);

  zkt::TZKTFormDisplay* display = nullptr;

  void FormCreate(vcl::TObject* sender);
  // Shows the example whose number is the button's tag.
  void btnExampleClick(vcl::TObject* sender);
  void ShowExample(int number);
  int ShownExample() const { return shown_; }

 protected:
  void Loaded() override;

 private:
  int shown_ = 0;
};

#define ZKT_DECLARE_EXAMPLE(Name)                                \
  class Name : public vcl::TForm {                               \
    VCL_DECLARE_CLASS(Name)                                      \
    explicit Name(vcl::TComponent* owner) : vcl::TForm(owner) {} \
  };
ZKT_DECLARE_EXAMPLE(TfrmExample1)
ZKT_DECLARE_EXAMPLE(TfrmExample2)
ZKT_DECLARE_EXAMPLE(TfrmExample3)
ZKT_DECLARE_EXAMPLE(TfrmExample4)
ZKT_DECLARE_EXAMPLE(TfrmExample5)
#undef ZKT_DECLARE_EXAMPLE
