/*
 * Builds the single-line edit demo page: a showcase row of fixed samples, one live edit named
 * "demo" whose events are logged and summarised, check boxes and pickers that change its options,
 * search and replace buttons, and a city field that completes from a list. Loaded runs once after
 * the form is streamed in: it draws the samples, then looks up the live edit and event list by
 * name, then wires completion, then reports. Every handler tolerates a missing "demo" by doing
 * nothing, and Log and Report share the two labels and the event list.
 */
#include "demos/edit/edit_demo.h"

#include "controls/zkt_edit.h"
#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_caption.h"
#include "core/zkt_string_list.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"

using panoshow::Find;
using vcl::String;

namespace {

// Puts a heading at (x, y) and an edit 16 pixels below it, 160 wide, so each sample is a
// heading-and-field pair that a row of four can hold. Tab stops are off so Tab moves only through
// the live controls, and the edit is returned so the caller can set the one option the sample
// shows.
zkt::TZKTEdit* Sample(panoshow::TShowcase& showcase, int x, int y, const char16_t* heading,
                      const String& text) {
  showcase.Heading(x, y, 160, heading);
  auto* edit = showcase.Add<zkt::TZKTEdit>(x, y + 16, 160, 21);
  edit->SetText(text);
  edit->SetTabStop(false);
  return edit;
}

void ShowEditLooks(panoshow::TShowcase& showcase) {
  Sample(showcase, 10, 6, u"plain", u"Shipping address");
  // Each call sets one option on its sample; the samples sit 176 pixels apart across and 50 down,
  // in three rows of four.
  Sample(showcase, 186, 6, u"flat until focused", u"12 Harbour Lane")->SetFlat(true);
  Sample(showcase, 362, 6, u"cue banner", u"")->SetCueBanner(u"Search the catalog");
  Sample(showcase, 538, 6, u"password", u"opensesame")->SetPasswordChar(u'\u2022');
  Sample(showcase, 10, 56, u"right aligned", u"1,250.00")->SetAlignment(vcl::taRightJustify);
  Sample(showcase, 186, 56, u"centred", u"Room 4.12")->SetAlignment(vcl::taCenter);
  Sample(showcase, 362, 56, u"read-only", u"Order 10-4471")->SetReadOnly(true);
  Sample(showcase, 538, 56, u"disabled", u"Not available")->SetEnabled(false);
  auto* buttons = Sample(showcase, 10, 106, u"buttons in the frame", u"report.txt");
  buttons->CustomButtons()->Add()->SetCaption(u"...");
  auto* shadowed = Sample(showcase, 186, 106, u"shadowed 3D text", u"Spell check");
  shadowed->Font3D()->SetStyle(zkt::tdShadow);
  shadowed->Font3D()->SetShadowColor(vcl::TColor(0x00B0B0B0));
  shadowed->Font3D()->SetShadowDepth(2);
  // Auto size lets the edit grow to fit the shadow depth of 2 set above.
  shadowed->SetAutoSize(true);  // the row grows by the shadow
  auto* colours = Sample(showcase, 362, 106, u"own selection colours", u"highlighted words");
  colours->SetHighlightBack(vcl::TColor(0x0080E0FF));
  colours->SetHighlightText(vcl::clBlack);
  // The selection stays painted without focus, so the own highlight colours can be seen.
  colours->SetHideSelection(false);
  colours->SetSelection(13, 5);
  Sample(showcase, 538, 106, u"upper case", u"Postcode ab1 2cd")->SetCharCase(zkt::ecUpperCase);
}

}  // namespace

// Registers the handlers by name so the streamed form's events can bind to them; each string must
// match the event name in the form's description.
VCL_IMPLEMENT_CLASS(TfrmTZKTEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTEdit, p) {
  p.Method(u"demoChange", &TfrmTZKTEdit::demoChange);
  p.Method(u"demoTextChangedAt", &TfrmTZKTEdit::demoTextChangedAt);
  p.Method(u"demoModified", &TfrmTZKTEdit::demoModified);
  p.Method(u"demoCursorPosChanged", &TfrmTZKTEdit::demoCursorPosChanged);
  p.Method(u"readOnlyChange", &TfrmTZKTEdit::readOnlyChange);
  p.Method(u"passwordChange", &TfrmTZKTEdit::passwordChange);
  p.Method(u"flatChange", &TfrmTZKTEdit::flatChange);
  p.Method(u"upperChange", &TfrmTZKTEdit::upperChange);
  p.Method(u"alignmentChange", &TfrmTZKTEdit::alignmentChange);
  p.Method(u"limitChange", &TfrmTZKTEdit::limitChange);
  p.Method(u"undoClick", &TfrmTZKTEdit::undoClick);
  p.Method(u"redoClick", &TfrmTZKTEdit::redoClick);
  p.Method(u"findClick", &TfrmTZKTEdit::findClick);
  p.Method(u"replaceClick", &TfrmTZKTEdit::replaceClick);
}

void TfrmTZKTEdit::Loaded() {
  vcl::TForm::Loaded();
  // The showcase is built on this form before any live controls are looked up.
  panoshow::TShowcase showcase(*this);
  ShowEditLooks(showcase);
  demo = Find<zkt::TZKTEdit>(*this, u"demo");
  events = Find<zkt::TZKTListBox>(*this, u"events");
  // The city field completes from a list of the page's own.
  if (auto* city = Find<zkt::TZKTEdit>(*this, u"city")) {
    // The list and the completion object are owned by this form, so they go when the page goes;
    // the ten names become the single item's entries.
    auto* list = new zkt::TZKTStringList(this);
    auto* item = new zkt::TZKTStringListItem(list);
    item->SetParentComponent(list);
    for (const char16_t* name : {u"Aberdeen", u"Amsterdam", u"Antwerp", u"Barcelona", u"Bergen",
                                 u"Bordeaux", u"Copenhagen", u"Cork", u"Dublin", u"Dundee"})
      item->Items()->Add(name);
    auto* complete = new zkt::TZKTEditAutoComplete(this);
    complete->SetStringList(list);
    // Case-insensitive matching lets "ams" complete to "Amsterdam".
    complete->SetCaseSensitive(false);
    // A text typed that is not in the list is added to it on the aaControlReturn trigger, so the
    // list can learn.
    complete->SetAddUnknownOn({zkt::aaControlReturn});
    complete->SetMode({zkt::amText, zkt::amPopup});
    city->SetAutoComplete(complete);
  }
  // Fills the caret and count labels once, before any change event has fired.
  Report();
}

void TfrmTZKTEdit::Log(const String& line) {
  if (events == nullptr) return;
  events->Items()->Add(line);
  while (events->Items()->Count() > 200) events->Items()->Delete(0);
  // Scrolls so the newest entry is always in view.
  events->SetTopIndex(events->Items()->Count() - 1);
}

void TfrmTZKTEdit::Report() {
  if (demo == nullptr) return;
  // Each label is optional: a missing one is skipped without stopping the other.
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"caret"))
    label->SetCaption(u"Caret " + vcl::IntToStr(demo->CurrentChar()) + u", selection " +
                      vcl::IntToStr(demo->SelStart()) + u" + " + vcl::IntToStr(demo->SelLength()));
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"counts"))
    label->SetCaption(vcl::IntToStr(demo->GetLength()) + u" characters, " +
                      vcl::IntToStr(demo->CountWords()) + u" words, " +
                      vcl::IntToStr(static_cast<int>(demo->UndoBuffer().size())) + u" undo steps" +
                      (demo->Modified() ? u", modified" : u""));
}

void TfrmTZKTEdit::demoChange(vcl::TObject*) {
  Log(u"OnChange");
  Report();
}

void TfrmTZKTEdit::demoTextChangedAt(vcl::TObject*, int at) {
  Log(u"OnTextChangedAt " + vcl::IntToStr(at));
}

void TfrmTZKTEdit::demoModified(vcl::TObject*) {
  Log(u"OnModified");
  Report();
}

void TfrmTZKTEdit::demoCursorPosChanged(vcl::TObject*) {
  Report();
}

void TfrmTZKTEdit::readOnlyChange(vcl::TObject* sender) {
  if (demo) demo->SetReadOnly(panoshow::CheckedBox(sender));
}

void TfrmTZKTEdit::passwordChange(vcl::TObject* sender) {
  // Turning the box off passes the null character in place of the bullet.
  if (demo) demo->SetPasswordChar(panoshow::CheckedBox(sender) ? u'\u2022' : u'\0');
}

void TfrmTZKTEdit::flatChange(vcl::TObject* sender) {
  if (demo) demo->SetFlat(panoshow::CheckedBox(sender));
}

void TfrmTZKTEdit::upperChange(vcl::TObject* sender) {
  if (demo) demo->SetCharCase(panoshow::CheckedBox(sender) ? zkt::ecUpperCase : zkt::ecNormal);
}

void TfrmTZKTEdit::alignmentChange(vcl::TObject*, int index) {
  static constexpr vcl::TAlignment kAlignments[] = {vcl::taLeftJustify, vcl::taCenter,
                                                    vcl::taRightJustify};
  // The picker's index maps in order onto the table: 0 left, 1 centred, 2 right.
  if (demo) demo->SetAlignment(panoshow::Pick(kAlignments, index));
}

void TfrmTZKTEdit::limitChange(vcl::TObject*, int index) {
  // Index 1 sets a limit of 20 characters and index 2 a limit of 10; index 0 passes 0.
  static constexpr int kLimits[] = {0, 20, 10};
  if (demo) demo->SetMaxLength(panoshow::Pick(kLimits, index));
}

void TfrmTZKTEdit::undoClick(vcl::TObject*) {
  if (demo) demo->Undo();
}

void TfrmTZKTEdit::redoClick(vcl::TObject*) {
  if (demo) demo->Redo();
}

void TfrmTZKTEdit::findClick(vcl::TObject*) {
  auto* what = Find<zkt::TZKTEdit>(*this, u"findText");
  if (demo == nullptr || what == nullptr) return;
  // Searches downward from the caret (stCursor), so pressing Find again moves on from where the
  // caret now stands.
  const bool found = demo->Search(what->Text(), zkt::stCursor, false, false, zkt::sdDown);
  Log(found ? u"Found at " + vcl::IntToStr(demo->FoundAtPos()) : String(u"Not found"));
}

void TfrmTZKTEdit::replaceClick(vcl::TObject*) {
  auto* what = Find<zkt::TZKTEdit>(*this, u"findText");
  auto* with = Find<zkt::TZKTEdit>(*this, u"replaceText");
  if (demo == nullptr || what == nullptr || with == nullptr) return;
  // Unlike Find, this one starts from the top of the text (stTop).
  const bool replaced = demo->SearchAndReplace(what->Text(), with->Text(), true, false, zkt::stTop,
                                               false, false, zkt::sdDown);
  Log(replaced ? String(u"Replaced") : String(u"Nothing replaced"));
}
