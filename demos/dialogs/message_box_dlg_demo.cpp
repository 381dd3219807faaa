/*
 * Builds the message dialog's demo page from two things: a row of still cards made of the
 * program's own panels, labels and buttons, and a live TZKTMessageBoxDlg named "demo" from the
 * page's form file. Loaded draws the cards, finds the dialog, and gives it a help handler and,
 * when the page has one, a wave list holding a generated tone. The check box handlers then switch
 * the dialog's filled caption, show-again box, button titles and chime. openClick reads the kind,
 * button set and text from the page's controls, runs the dialog, and writes the answer and the
 * ShowAgain state into labels it finds by name.
 */
#include "demos/dialogs/message_box_dlg_demo.h"

#include "controls/zkt_button.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_glyph_label.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_glyph_layout.h"
#include "core/zkt_wave_list.h"
#include "demos/container/command_icons.h"
#include "demos/container/wave_facts.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using panoshow::TCommandIcon;
using vcl::String;
using zkt::TMsgDlgButtons;

namespace {

// One kind for each item of the "kind" radio group, in item order; openClick picks one by the
// group's ItemIndex.
constexpr zkt::TMsgDlgType kKinds[] = {zkt::mtInformation, zkt::mtWarning, zkt::mtError,
                                       zkt::mtConfirmation, zkt::mtCustom};
// One button set for each item of the "buttons" group, in item order; the sixth set puts five
// buttons on the dialog.
const TMsgDlgButtons kButtonSets[] = {
    {zkt::mbOK},
    {zkt::mbOK, zkt::mbCancel},
    {zkt::mbYes, zkt::mbNo},
    {zkt::mbYes, zkt::mbNo, zkt::mbCancel},
    {zkt::mbAbort, zkt::mbRetry, zkt::mbIgnore},
    {zkt::mbYes, zkt::mbYesToAll, zkt::mbNo, zkt::mbNoToAll, zkt::mbCancel},
    {zkt::mbOK, zkt::mbHelp},
};

// Turns the number Execute returned into the name of its button, for 1 to 7 and 12 to 14; any
// other number reads "nothing". So 6 gives "Yes", and openClick shows "The answer was Yes (6)".
String AnswerName(int result) {
  switch (result) {
    case 1:
      return u"OK";
    case 2:
      return u"Cancel";
    case 3:
      return u"Abort";
    case 4:
      return u"Retry";
    case 5:
      return u"Ignore";
    case 6:
      return u"Yes";
    case 7:
      return u"No";
    case 12:
      return u"All";
    case 13:
      return u"No to All";
    case 14:
      return u"Yes to All";
    default:
      return u"nothing";
  }
}

// A small still card of a message: its badge and text, and its buttons under them.
void Card(panoshow::TShowcase& showcase, vcl::TForm& page, vcl::TCustomImageList* icons, int x,
          int icon, const char16_t* text, std::initializer_list<const char16_t*> buttons) {
  // Each card is 168 by 124 at top 24, so cards at x 10, 186, 362 and 538 sit 8 pixels apart.
  auto* card = showcase.Add<zkt::TZKTSimplePanel>(x, 24, 168, 124);
  card->SetColor(vcl::clBtnFace);
  card->Bevel()->SetMode(zkt::bmStandard);
  card->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
  auto* label = new zkt::TZKTGlyphLabel(&page);
  label->SetParent(card);
  label->SetAutoSize(false);
  label->SetBounds(2, 2, 164, 76);
  label->SetWordWrap(true);
  label->Layout()->SetOffsetX(8);
  label->Layout()->SetOffsetY(8);
  label->Layout()->SetSpacing(8);
  // A negative icon leaves the label without an image list, which gives a text-only card; the four
  // cards here pass 0 to 3.
  if (icon >= 0) {
    label->SetImageList(icons);
    label->SetImageIndex(icon);
  }
  label->SetCaption(text);
  const int count = static_cast<int>(buttons.size());
  // Centres the row of buttons. They are 48 wide on a 52 step, so the row is count*52-4 wide and
  // starts at half of what is left: three buttons give (168-156+4)/2 = 8, and one gives 60.
  int left = (168 - count * 52 + 4) / 2;
  for (const char16_t* caption : buttons) {
    auto* button = new zkt::TZKTButton(&page);
    button->SetParent(card);
    button->SetBounds(left, 88, 48, 23);
    button->SetCaption(caption);
    // The cards are still pictures, so their buttons stay out of the tab order.
    button->SetTabStop(false);
    left += 52;
  }
}

void ShowMessageBoxLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  const TCommandIcon badges[] = {TCommandIcon::Information, TCommandIcon::Warning,
                                 TCommandIcon::Error, TCommandIcon::Question};
  // One image list owned by the page serves all four cards. The strip is drawn in the order of
  // badges, so index 0 is Information and 3 is Question, the indexes Card gets below.
  auto* icons = new vcl::TCustomImageList(&page);
  icons->SetSize(24, 24);
  icons->AddMasked(panoshow::DrawCommandStrip(badges, 24).get(), panoshow::kIconKeyColor);
  showcase.Heading(10, 6, 690, u"the kinds: information, warning, error and question");
  Card(showcase, page, icons, 10, 0, u"Your album was saved.", {u"OK"});
  Card(showcase, page, icons, 186, 1, u"The memory card is almost full.", {u"OK", u"Cancel"});
  Card(showcase, page, icons, 362, 2, u"The picture could not be read.", {u"Abort", u"Retry"});
  Card(showcase, page, icons, 538, 3, u"Save the changes to \"Harbour\"?",
       {u"Yes", u"No", u"Cancel"});
}

}  // namespace

// Publishing the handlers by name lets the page's form file bind its events to them, so each
// string must match the name used there.
VCL_IMPLEMENT_CLASS(TfrmTZKTMessageBoxDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMessageBoxDlg, p) {
  using F = TfrmTZKTMessageBoxDlg;
  p.Method(u"openClick", &F::openClick);
  p.Method(u"fillChange", &F::fillChange);
  p.Method(u"againChange", &F::againChange);
  p.Method(u"titlesChange", &F::titlesChange);
  p.Method(u"chimeChange", &F::chimeChange);
}

void TfrmTZKTMessageBoxDlg::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowMessageBoxLooks(showcase, *this);
  demo = Find<zkt::TZKTMessageBoxDlg>(*this, u"demo");
  // Without a dialog named "demo" the page keeps only the cards, and every handler below does
  // nothing.
  if (demo == nullptr) return;
  // The chime the dialog may play as it opens: a short tone of our own.
  if (auto* waves = Find<zkt::TZKTWaveList>(*this, u"chimes")) {
    auto* chime = new zkt::TZKTWaveListItem(waves);
    chime->SetParentComponent(waves);
    const std::vector<uint8_t> bytes =
        panoshow::MakeToneWave({panoshow::TToneShape::Chime, 880, 400});
    // The generated tone's bytes go into the item's wave in one write, with the vector's size as
    // the length.
    chime->Wave()->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
    demo->SetWaveList(waves);
  }
  // The help press is reported in the "help" label, which openClick clears before each run.
  demo->OnHelpClick = [this](vcl::TObject*) { Tell(u"help", u"The Help button was pressed"); };
}

void TfrmTZKTMessageBoxDlg::Tell(const String& label, const String& line) {
  if (auto* target = Find<zkt::TZKTSimpleLabel>(*this, label)) target->SetCaption(line);
}

void TfrmTZKTMessageBoxDlg::openClick(vcl::TObject*) {
  if (demo == nullptr) return;
  auto* kind = Find<zkt::TZKTRadioGroup>(*this, u"kind");
  auto* buttons = Find<zkt::TZKTRadioGroup>(*this, u"buttons");
  auto* text = Find<zkt::TZKTEdit>(*this, u"message");
  // Clears the help note left by an earlier run, so any line there belongs to this run.
  Tell(u"help", String());
  const vcl::TLiveness::TWatch alive = Watch();
  // A missing control falls back to an empty message, or to index 0 for Pick, which chooses the
  // entry from each table.
  const int answer =
      demo->Execute(u"Panoshow", text != nullptr ? text->Text() : String(),
                    panoshow::Pick(kButtonSets, buttons != nullptr ? buttons->ItemIndex() : 0),
                    panoshow::Pick(kKinds, kind != nullptr ? kind->ItemIndex() : 0), 0, -1, -1, 0);
  // If the watch taken before Execute reports false, the method returns without writing to any
  // label of this form.
  if (!alive) return;
  Tell(u"result", u"The answer was " + AnswerName(answer) + u" (" + vcl::IntToStr(answer) + u")");
  // ShowAgain is read after the run, so it tells what the user left in the dialog's box this time.
  Tell(u"showagain", demo->ShowAgain() ? u"ShowAgain is true: the message may come again"
                                       : u"ShowAgain is false: the user asked not to see it again");
}

void TfrmTZKTMessageBoxDlg::fillChange(vcl::TObject* sender) {
  // CheckedBox reads the sender's tick. The handlers below follow the same pattern, and each does
  // nothing without a dialog.
  if (demo) demo->SetCaptionFill(panoshow::CheckedBox(sender));
}

void TfrmTZKTMessageBoxDlg::againChange(vcl::TObject* sender) {
  if (demo) demo->SetShowAgainBox(panoshow::CheckedBox(sender));
}

void TfrmTZKTMessageBoxDlg::titlesChange(vcl::TObject* sender) {
  // Lines by the kinds' order: Yes, No, OK, Cancel.
  if (demo)
    demo->ButtonTitles()->SetText(panoshow::CheckedBox(sender) ? u"&Keep\n&Discard\nFine\nBack"
                                                               : u"");
}

void TfrmTZKTMessageBoxDlg::chimeChange(vcl::TObject* sender) {
  if (demo) demo->SetPlayWave(panoshow::CheckedBox(sender));
}
