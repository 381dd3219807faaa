/*
 * Registers the example host and its five example forms, and switches the host's form display
 * between them. The host finds its display by name in Loaded and shows example 1 from FormCreate.
 * Each button click passes its Tag to ShowExample, which swaps the active form for a newly made
 * one.
 */
#include "shell/examples/examples.h"

#include "forms/zkt_form_display.h"
#include "platform/base/published.h"

VCL_IMPLEMENT_CLASS(TfrmExampleMain, vcl::TForm)
VCL_PUBLISH(TfrmExampleMain, p) {
  // These names let the event references in the host's form file bind to its methods.
  p.Method(u"FormCreate", &TfrmExampleMain::FormCreate);
  p.Method(u"btnExampleClick", &TfrmExampleMain::btnExampleClick);
}
VCL_IMPLEMENT_CLASS(TfrmExample1, vcl::TForm)
VCL_PUBLISH(TfrmExample1, p) {}
VCL_IMPLEMENT_CLASS(TfrmExample2, vcl::TForm)
VCL_PUBLISH(TfrmExample2, p) {}
VCL_IMPLEMENT_CLASS(TfrmExample3, vcl::TForm)
VCL_PUBLISH(TfrmExample3, p) {}
VCL_IMPLEMENT_CLASS(TfrmExample4, vcl::TForm)
VCL_PUBLISH(TfrmExample4, p) {}
VCL_IMPLEMENT_CLASS(TfrmExample5, vcl::TForm)
VCL_PUBLISH(TfrmExample5, p) {}

namespace {

// Any number outside 1 to 5 gives nullptr.
vcl::TCustomForm* MakeExample(int number, vcl::TComponent* owner) {
  switch (number) {
    case 1:
      return vcl::CreateForm<TfrmExample1>(owner);
    case 2:
      return vcl::CreateForm<TfrmExample2>(owner);
    case 3:
      return vcl::CreateForm<TfrmExample3>(owner);
    case 4:
      return vcl::CreateForm<TfrmExample4>(owner);
    case 5:
      return vcl::CreateForm<TfrmExample5>(owner);
    default:
      return nullptr;
  }
}

}  // namespace

TfrmExampleMain::TfrmExampleMain(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmExampleMain::Loaded() {
  vcl::TForm::Loaded();
  // ShowExample uses display without checking it, so the form file needs a TZKTFormDisplay named
  // "display".
  display = dynamic_cast<zkt::TZKTFormDisplay*>(FindComponent(u"display"));
}

void TfrmExampleMain::FormCreate(vcl::TObject*) {
  ShowExample(1);
}

void TfrmExampleMain::btnExampleClick(vcl::TObject* sender) {
  if (const auto* button = dynamic_cast<const vcl::TControl*>(sender)) ShowExample(button->Tag());
}

void TfrmExampleMain::ShowExample(int number) {
  // Out-of-range numbers and the number already shown are ignored, so clicking the shown example's
  // button does not rebuild it. shown_ starts at 0, so the first call with 1 always shows.
  if (number < 1 || number > 5 || number == shown_) return;
  if (vcl::TCustomForm* active = display->ActiveForm()) display->RemoveForm(active, true);
  display->AddFormClass([number](vcl::TComponent* owner) { return MakeExample(number, owner); },
                        true);
  shown_ = number;
}
