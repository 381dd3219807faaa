// The calculator edit: its number types, its drop button opening the calculator dialog on the
// value by injected clicks, the result coming back in the edit's type, its events, and an edit
// freed while its dialog shows.

#include "controls/zkt_calculator_edit.h"

#include <string>
#include <vector>

#include "controls/tests/calculator_dlg_test_support.h"
#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_special_buttons.h"
#include "platform/base/form_streaming.h"
#include "platform/base/strings.h"

namespace zkt::testing {
namespace {

// This fixture puts calculator edits on its own form and records the dialog events in log_ in the
// order they fire, so a test can tell which ones came and which did not.
class CalculatorEditTest : public CalculatorDlgTest {
 protected:
  // It overrides the base SetUp, so each test starts with a 300 x 120 form shown at (100, 100).
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 300, 120)); }

  // form_ owns each edit and frees it. OnDlgShow keeps its sender in dialog_, so WhenIdle steps
  // can reach that dialog's calculator and buttons. Pump lets the new edit lay out before any
  // click.
  TZKTCalculatorEdit* Make(TZKTNumberType type, double value) {
    auto* edit = new TZKTCalculatorEdit(form_);
    edit->SetParent(form_);
    edit->SetBounds(10, 10, 160, 21);
    edit->SetEditType(type);
    edit->SetValue(value);
    edit->OnDlgShow = [this](vcl::TObject* sender) {
      dialog_ = dynamic_cast<TZKTCalculatorDlg*>(sender);
      log_.push_back("show");
    };
    edit->OnDlgChange = [this](vcl::TObject*) { log_.push_back("change"); };
    edit->OnDlgClose = [this](vcl::TObject*) { log_.push_back("close"); };
    Pump();
    return edit;
  }
  // Custom button 0 is the drop button. The click starts the dialog's modal loop, so a test has to
  // set its WhenIdle steps before calling this.
  void ClickDropButton(const TZKTCalculatorEdit& edit) {
    ClickOn(*edit.CustomButtons()->Items(0)->Btn());
    Pump();
  }

  vcl::TForm* form_ = nullptr;
  TZKTCalculatorDlg* dialog_ = nullptr;
  std::vector<std::string> log_;
};

// An edit with no owner and no parent is enough to check the mask and the drop button, so no form
// is needed. The float default gives meFloat, and each number type then selects its own mask.
TEST_F(CalculatorEditTest, TheNumberTypeChoosesTheMaskAndTheDropButtonShowsTheCalculator) {
  TZKTCalculatorEdit edit(nullptr);
  EXPECT_EQ(edit.MaskType(), meFloat);
  EXPECT_EQ(edit.CalcButtonStyle(), ubsExplorer);
  EXPECT_FALSE(edit.CalcButtonCtlXP());
  ASSERT_EQ(edit.CustomButtons()->Count(), 1);
  EXPECT_EQ(edit.CustomButtonWidth(), 18);
  const TZKTSpecialButton& drop = *edit.CustomButtons()->Items(0);
  EXPECT_FALSE(drop.CtlXP());
  EXPECT_EQ(drop.Btn()->GlyphKind(), gkCalculator);
  const struct {
    TZKTNumberType type;
    TZKTMaskType mask;
  } cases[] = {{ntInteger, meInteger},
               {ntFloat, meFloat},
               {ntFloatFixed, meFloatFixed},
               {ntFloatNumber, meFloatNumber},
               {ntCurrency, meCurrency}};
  for (const auto& c : cases) {
    edit.SetEditType(c.type);
    EXPECT_EQ(edit.MaskType(), c.mask) << c.type;
  }
}

// 2.5 × 3 = 7.5. The dialog opens with the edit's value, decimals, key style and type, and on Ok
// the result comes back to the edit. The events come as show, change, close in that order.
TEST_F(CalculatorEditTest, TheDropButtonOpensTheDialogOnTheValueAndTakesTheResult) {
  TZKTCalculatorEdit* edit = Make(ntFloat, 2.5);
  edit->SetDecimals(2);
  edit->SetCalcButtonStyle(ubsFlat);
  WhenIdle({[&] {
    ASSERT_NE(dialog_, nullptr);
    EXPECT_EQ(form_->ActiveControl(), edit) << "the edit takes the focus first";
    EXPECT_EQ(dialog_->Value(), 2.5L);
    EXPECT_EQ(dialog_->CalcDecimals(), 2);
    EXPECT_EQ(dialog_->CalcButtonStyle(), ubsFlat);
    EXPECT_EQ(dialog_->CalcEditType(), ntFloat);
    ClickKeys(*CalculatorOf(*dialog_), {ccMultiply, 3, ccEquals});
    ClickOn(*ButtonOf(*dialog_, u"Ok"));
  }});
  ClickDropButton(*edit);
  EXPECT_DOUBLE_EQ(edit->GetAsFloat(), 7.5);
  EXPECT_EQ(log_, (std::vector<std::string>{"show", "change", "close"}));
}

// The dialog computes 7 / 2 = 3.5, but the integer edit keeps only the whole part, 3. Replacing
// OnDlgClose reads the dialog's unrounded value, and it also means no "close" is logged here.
TEST_F(CalculatorEditTest, AWholeNumberEditTakesTheResultsWholePart) {
  TZKTCalculatorEdit* edit = Make(ntInteger, 7);
  long double result = 0;
  edit->OnDlgClose = [&](vcl::TObject*) { result = dialog_->Value(); };
  WhenIdle({[&] {
    ClickKeys(*CalculatorOf(*dialog_), {ccDivide, 2, ccEquals});
    ClickOn(*ButtonOf(*dialog_, u"Ok"));
  }});
  ClickDropButton(*edit);
  EXPECT_EQ(result, 3.5L);
  EXPECT_EQ(edit->Text(), u"3");
  EXPECT_EQ(edit->GetAsInt64(), 3);
}

// Cancel discards the 4 + 1 = 5 keyed in. The value stays 4, and "change" is missing between show
// and close.
TEST_F(CalculatorEditTest, CancelLeavesTheValueAndFiresNoChange) {
  TZKTCalculatorEdit* edit = Make(ntFloat, 4);
  WhenIdle({[&] {
    ClickKeys(*CalculatorOf(*dialog_), {ccAdd, 1, ccEquals});
    ClickOn(*ButtonOf(*dialog_, u"Cancel"));
  }});
  ClickDropButton(*edit);
  EXPECT_DOUBLE_EQ(edit->GetAsFloat(), 4.0);
  EXPECT_EQ(log_, (std::vector<std::string>{"show", "close"}));
}

// The edit goes away before, while and after its dialog shows; nothing of it is touched again
// and the dialog is freed.
TEST_F(CalculatorEditTest, AnEditFreedAroundItsDialogIsLeftAlone) {
  // The edit is freed at three moments: inside OnDlgShow, in a modal step while the dialog shows,
  // and inside OnDlgChange after Ok.
  enum class When { OnShow, WhileShowing, OnChange };
  for (const When when : {When::OnShow, When::WhileShowing, When::OnChange}) {
    TZKTCalculatorEdit* edit = Make(ntFloat, 1);
    // The lambda captures the local pointer by reference, so every handler set below deletes the
    // edit made in this round.
    const auto free_edit = [&] { delete edit; };
    if (when == When::OnShow) {
      edit->OnDlgShow = [&](vcl::TObject*) { free_edit(); };
    } else if (when == When::OnChange) {
      edit->OnDlgChange = [&](vcl::TObject*) { free_edit(); };
    }
    // The Application's component count is taken before the dialog exists. Finding the same count
    // afterwards shows the dialog was freed even though its edit is gone.
    const int components_before = vcl::Application->ComponentCount();
    // When the edit is freed on show, no step is set, so no Ok click is made in that case.
    if (when != When::OnShow)
      WhenIdle({[&] {
        if (when == When::WhileShowing) free_edit();
        ClickOn(*ButtonOf(*dialog_, u"Ok"));
      }});
    log_.clear();
    ClickDropButton(*edit);
    // Each case's handler replaced the one that logs its event; nothing comes after it.
    EXPECT_EQ(log_,
              when == When::OnShow ? std::vector<std::string>{} : std::vector<std::string>{"show"});
    EXPECT_EQ(vcl::Application->ComponentCount(), components_before) << "the dialog is freed";
    // The edit was the form's only control, so a count of zero shows its deletion also took it off
    // the form.
    EXPECT_EQ(form_->ControlCount(), 0);
  }
}

// This older form file has CalculatorBtnStyle = ubsWinXPTool, which reads as ubsExplorer with
// CtlXP set. ntCurrency in the same text selects the currency mask.
TEST_F(CalculatorEditTest, TheOlderButtonStyleIsRead) {
  const std::string text =
      "object Edit: TZKTCalculatorEdit\n  CalculatorBtnStyle = ubsWinXPTool\n"
      "  EditType = ntCurrency\nend\n";
  TZKTCalculatorEdit edit(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &edit);
  EXPECT_EQ(edit.CalcButtonStyle(), ubsExplorer);
  EXPECT_TRUE(edit.CalcButtonCtlXP());
  EXPECT_EQ(edit.MaskType(), meCurrency);
}

}  // namespace
}  // namespace zkt::testing
