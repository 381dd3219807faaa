/*
 * Builds the check list combo page: a fixed showcase of closed combos, two of them with a check
 * list box under them that pictures the dropped list, and then the live combo named demo in the
 * form file. Loaded draws the showcase, finds demo and hooks its OnChange and OnCloseUp.
 * ShowChecks rewrites the text, count and change labels from the combo's current state, and
 * changes_ is shared between it and the OnChange handler. The two buttons only call SetText and do
 * not call ShowChecks, so their labels are refreshed only through the OnChange the combo fires.
 */
#include "demos/list/check_list_combo_demo.h"

#include <initializer_list>

#include "controls/zkt_check_list_box.h"
#include "controls/zkt_check_list_combo_box.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"

using panoshow::Find;
using vcl::String;

namespace {

using TLines = std::initializer_list<const char16_t*>;

const TLines kDays = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                      u"Friday", u"Saturday", u"Sunday"};
const TLines kToppings = {u"Cheese", u"Ham", u"Mushrooms", u"Olives", u"Onions", u"Peppers"};
const TLines kChannels = {u"E-mail",     u"Text message", u"Push notification",
                          u"Phone call", u"Desk phone",   u"Pager"};

// Adds a 220 by 23 combo at x, y with the given lines; the delimiter is set before the text, so
// the toppings sample's text, joined by ", ", is given after the combo uses ", ".
zkt::TZKTCheckListComboBox* Sample(panoshow::TShowcase& showcase, int x, int y, TLines lines,
                                   const String& text, const String& delimiter = u"; ") {
  auto* combo = showcase.Add<zkt::TZKTCheckListComboBox>(x, y, 220, 23);
  // Showcase samples stay out of the tab order, so keyboard focus moves only among the live
  // controls.
  combo->SetTabStop(false);
  for (const char16_t* line : lines) combo->Items()->Add(line);
  combo->SetDelimiter(delimiter);
  combo->SetText(text);
  return combo;
}

// A closed combo with the list it drops under it, as the open combo shows it: the same lines
// with their checks, one of them highlighted.
void DroppedSample(panoshow::TShowcase& showcase, int x, const char16_t* heading, TLines lines,
                   const String& text, int highlighted) {
  showcase.Heading(x, 6, 220, heading);
  zkt::TZKTCheckListComboBox* combo = Sample(showcase, x, 24, lines, text);
  auto* list = showcase.Add<zkt::TZKTCheckListBox>(x, 47, 220, 106);
  list->SetTabStop(false);
  for (const char16_t* line : lines) list->Items()->Add(line);
  // The lines are added first so indices match the combo's; each check is then copied from the
  // combo, so the list shows the checks the combo's text gave.
  for (int i = 0; i < list->Items()->Count(); ++i) list->SetChecked(i, combo->Checked(i));
  // highlighted is a row index into lines: 3 is Thursday in kDays, 1 is Text message in kChannels.
  list->SetItemIndex(highlighted);
}

void ShowCheckListComboLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 6, 220, u"backup days: three checked");
  Sample(showcase, 10, 24, kDays, u"Monday; Wednesday; Friday");
  showcase.Heading(10, 56, 220, u"toppings joined by a comma");
  Sample(showcase, 10, 74, kToppings, u"Cheese, Olives, Peppers", u", ");
  showcase.Heading(10, 106, 220, u"nothing checked yet");
  Sample(showcase, 10, 124, kDays, String());
  // The dropped samples sit in columns at x 248 and 486, beside the closed samples at x 10.
  DroppedSample(showcase, 248, u"dropped: the checked days", kDays, u"Monday; Wednesday; Friday",
                3);
  DroppedSample(showcase, 486, u"dropped: a long text cut short", kChannels,
                u"E-mail; Push notification; Phone call; Pager", 1);
}

// Indexed by the delimiter choice in delimiterChange: 0 gives "; ", 1 gives ", ", 2 gives " / ".
constexpr const char16_t* kDelimiters[] = {u"; ", u", ", u" / "};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmZKTCheckListComboBox, vcl::TForm)
VCL_PUBLISH(TfrmZKTCheckListComboBox, p) {
  p.Method(u"delimiterChange", &TfrmZKTCheckListComboBox::delimiterChange);
  p.Method(u"workdaysClick", &TfrmZKTCheckListComboBox::workdaysClick);
  p.Method(u"clearClick", &TfrmZKTCheckListComboBox::clearClick);
}

void TfrmZKTCheckListComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowCheckListComboLooks(showcase);
  demo = Find<zkt::TZKTCheckListComboBox>(*this, u"demo");
  // Without a demo combo in the form file the page shows only the showcase.
  if (demo == nullptr) return;
  // The checks the form file names arrive once the page is read; only later changes count.
  demo->OnChange = [this](vcl::TObject*) {
    if (Showing()) ++changes_;
    // ShowChecks runs on every change, counted or not, so the text and count labels also follow
    // the checks set while the page is read.
    ShowChecks();
  };
  demo->OnCloseUp = [this](vcl::TObject*, bool) {
    Say(u"closed", u"Closed with " + vcl::IntToStr(demo->CheckedCount()) + u" checked");
  };
  // Fills the labels once before any change; changes_ is still 0, so the last label reads
  // "OnChange fired 0 times".
  ShowChecks();
}

void TfrmZKTCheckListComboBox::Say(const String& label, const String& line) {
  if (auto* target = Find<zkt::TZKTSimpleLabel>(*this, label)) target->SetCaption(line);
}

void TfrmZKTCheckListComboBox::ShowChecks() {
  if (demo == nullptr) return;
  // An empty text, as after clearClick, shows the placeholder instead of a blank.
  Say(u"text", u"Text: " + (demo->Text().empty() ? String(u"(no day checked)") : demo->Text()));
  Say(u"count", u"CheckedCount: " + vcl::IntToStr(demo->CheckedCount()));
  // Only a count of exactly 1 takes the singular, so 0 reads "0 times".
  Say(u"changes",
      u"OnChange fired " + vcl::IntToStr(changes_) + (changes_ == 1 ? u" time" : u" times"));
}

void TfrmZKTCheckListComboBox::delimiterChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // ShowChecks rereads Text, so the text label shows whatever the combo holds once the new
  // delimiter is set.
  demo->SetDelimiter(panoshow::Pick(kDelimiters, index));
  ShowChecks();
}

// One change checks the five working days, so OnChange fires once.
void TfrmZKTCheckListComboBox::workdaysClick(vcl::TObject*) {
  if (demo == nullptr) return;
  String days;
  // Joins the first five lines with the current delimiter: with "; " this gives "Monday; Tuesday;
  // Wednesday; Thursday; Friday". The i < 5 bound also stops at fewer lines.
  for (int i = 0; i < demo->Items()->Count() && i < 5; ++i)
    days += (i > 0 ? demo->Delimiter() : String()) + demo->Items()->Strings(i);
  demo->SetText(days);
}

void TfrmZKTCheckListComboBox::clearClick(vcl::TObject*) {
  if (demo == nullptr) return;
  // An empty text leaves nothing checked.
  demo->SetText(String());
}
