/*
 * Shows a prompt, a check list box and "Select all" and "Select none" buttons, with a red-coloured
 * reason line beside them. The items and the stored checks are copied into the list, and each
 * change of checks runs CountVerdict, which sets the reason text and enables OK only when the
 * count is within MinChecked and MaxChecked. Only a confirmed dialog copies the list's checks back
 * into checked_, sized to Items.
 */
#include "dialogs/zkt_check_list_dlg.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "controls/zkt_check_list_box.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCheckListDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTCheckListDlg, p) {
  using D = TZKTCheckListDlg;
  p.Object(u"Items", &D::Items);
  p.Str(u"Prompt", &D::Prompt, &D::SetPrompt);
  p.Int(u"MinChecked", &D::MinChecked, &D::SetMinChecked).Default(0);
  p.Int(u"MaxChecked", &D::MaxChecked, &D::SetMaxChecked).Default(0);
}

namespace {

constexpr int kBodyWidth = 320;
constexpr int kPromptHeight = 28;
constexpr int kListHeight = 180;
constexpr int kRowHeight = 25;
constexpr int kSelectWidth = 80;

TZKTButton* AddSelectButton(vcl::TForm& form, int left, int top, const String& caption) {
  auto* button = new TZKTButton(&form);
  button->SetParent(&form);
  button->SetBounds(left, top, kSelectWidth, kRowHeight);
  button->SetCaption(caption);
  return button;
}

}  // namespace

TZKTCheckListDlg::TZKTCheckListDlg(TComponent* owner)
    : TZKTButtonDialog(owner), items_(std::make_unique<vcl::TStringList>()) {}

TZKTCheckListDlg::~TZKTCheckListDlg() = default;

vcl::TStrings* TZKTCheckListDlg::Items() const {
  return items_.get();
}

void TZKTCheckListDlg::SetItems(const vcl::TStrings* value) {
  items_->Assign(value);
}

bool TZKTCheckListDlg::Checked(int index) const {
  // Indexes outside the stored checks, including negative ones, read as unchecked.
  return index >= 0 && index < static_cast<int>(checked_.size()) && checked_[index];
}

void TZKTCheckListDlg::SetChecked(int index, bool value) {
  if (index < 0) return;
  // Setting a check past the end grows the vector with false, so checks may be set before the
  // items exist.
  if (index >= static_cast<int>(checked_.size())) checked_.resize(index + 1, false);
  checked_[index] = value;
}

int TZKTCheckListDlg::CheckedCount() const {
  int count = 0;
  // Only checks that belong to existing items are counted; stored checks beyond Items' count are
  // ignored.
  for (int i = 0; i < items_->Count(); ++i) count += Checked(i) ? 1 : 0;
  return count;
}

String TZKTCheckListDlg::CountVerdict(int count) const {
  // The lower limit is tested first. With MinChecked 2 and one entry checked, the answer is "Check
  // at least 2 entries.". A MinChecked of 0 never fails.
  if (count < min_checked_)
    return min_checked_ == 1 ? String(u"Check at least one entry.")
                             : u"Check at least " + vcl::IntToStr(min_checked_) + u" entries.";
  // A MaxChecked of 0 sets no upper limit.
  if (max_checked_ > 0 && count > max_checked_)
    return max_checked_ == 1 ? String(u"Check at most one entry.")
                             : u"Check at most " + vcl::IntToStr(max_checked_) + u" entries.";
  return String();
}

bool TZKTCheckListDlg::Execute() {
  // The body stacks the prompt, the list, a 6-pixel gap and the row of select buttons: 28 + 180 +
  // 6 + 25 = 239 pixels.
  TDialogForm dialog = NewDialogForm(kBodyWidth, kPromptHeight + kListHeight + 6 + kRowHeight);
  vcl::TForm& form = *dialog.Form;
  auto* prompt = new TZKTDlgText(&form);
  prompt->SetParent(&form);
  prompt->SetBounds(kMargin, kMargin, kBodyWidth, kPromptHeight - 4);
  prompt->SetWordWrap(true);
  prompt->SetCaption(prompt_);

  auto* list = new TZKTCheckListBox(&form);
  list->SetParent(&form);
  list->SetBounds(kMargin, kMargin + kPromptHeight, kBodyWidth, kListHeight);
  list->SetTabOrder(0);
  list->Items()->Assign(items_.get());
  for (int i = 0; i < items_->Count(); ++i) list->SetChecked(i, Checked(i));

  const int row_top = kMargin + kPromptHeight + kListHeight + 6;
  TZKTButton* all = AddSelectButton(form, kMargin, row_top, u"Select all");
  TZKTButton* none = AddSelectButton(form, kMargin + kSelectWidth + 6, row_top, u"Select none");
  auto* reason = new TZKTDlgText(&form);
  reason->SetParent(&form);
  const int reason_left = kMargin + 2 * (kSelectWidth + 6);
  // The reason text fills the rest of the row to the right edge of the body, starting after the
  // two select buttons and their gaps.
  reason->SetBounds(reason_left, row_top, kBodyWidth + kMargin - reason_left, kRowHeight);
  reason->SetParentFont(false);
  reason->Font()->SetColor(vcl::TColor(0x000000C0));

  TZKTButton* const ok = dialog.Ok;
  const auto check = [this, list, reason, ok](vcl::TObject*) {
    const String verdict = CountVerdict(list->CheckedCount());
    reason->SetCaption(verdict);
    ok->SetEnabled(verdict.empty());
  };
  const auto check_every = [list, check](bool value) {
    // Items that are not enabled keep their checks under "Select all" and "Select none".
    return [list, check, value](vcl::TObject* sender) {
      for (int i = 0; i < list->Items()->Count(); ++i)
        if (list->ItemEnabled(i)) list->SetChecked(i, value);
      // The check runs again after the checks are set by code, so the reason and OK follow the new
      // count.
      check(sender);
    };
  };
  list->OnClickCheck = check;
  all->OnClick = check_every(true);
  none->OnClick = check_every(false);
  // The first check sets the reason and OK for the initial checks before the form shows.
  check(list);
  if (list->Items()->Count() > 0) list->SetItemIndex(0);

  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TModalResult result = Run(dialog, u"Choose");
  if (!alive || result != vcl::mrOk) return false;
  // checked_ is rebuilt to exactly Items' count, which drops any checks set past the end of the
  // list.
  checked_.assign(items_->Count(), false);
  for (int i = 0; i < items_->Count() && i < list->Items()->Count(); ++i)
    checked_[i] = list->Checked(i);
  return true;
}

}  // namespace zkt
