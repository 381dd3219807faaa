// Shows single-line edits for people to look at: on the left in each frame state (normal,
// focused, flat, flat under the mouse, disabled, read-only), on the right a mask edit of each
// kind (telephone, hexadecimal integer, float, currency, date, time); the classic look above,
// the themed look below.
//   edit_gallery [output.png]
// The edits with buttons go beside it as output_buttons.png: spin edits of each value type, the
// browse, file and calculator edits, and the colour and calendar edits with their drop-downs
// open.

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_browse_edit.h"
#include "controls/zkt_calculator_edit.h"
#include "controls/zkt_calendar_edit.h"
#include "controls/zkt_color_edit.h"
#include "controls/zkt_drop_down_window.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_ext_spin_edit.h"
#include "controls/zkt_file_edit.h"
#include "controls/zkt_mask_edit.h"
#include "controls/zkt_special_buttons.h"
#include "core/zkt_application.h"
#include "platform/os/date_time.h"

using namespace zkt;

namespace {

// kHeight = 6*30 + 10 = 190.
constexpr int kWidth = 520, kRowHeight = 30, kRows = 6, kHeight = kRows * kRowHeight + 10;
// Captions go at x = 8 for the left column and at kMaskLeft - 84 = 266 for the right column, in
// front of the edits.
constexpr int kEditLeft = 90, kMaskLeft = 350, kEditWidth = 160;

// Listed in the same order in which Render sets up the rows: rows 2 and 3 are flat, row 4 is
// disabled and row 5 is read-only.
const char* const kStates[kRows] = {"Normal",    "Focused",  "Flat",
                                    "Flat, hot", "Disabled", "Read-only"};
const char* const kMasks[kRows] = {"Telephone", "Hex integer", "Float", "Currency", "Date", "Time"};

template <typename Edit>
Edit* Place(vcl::TForm* form, int x, int row) {
  // The form owns the edit and is its parent. Row r sits at y = 8 + r*30 and is 160 x 21.
  auto* edit = new Edit(form);
  edit->SetParent(form);
  edit->Font()->SetName(u"Tahoma");
  edit->Font()->SetHeight(-11);
  edit->SetBounds(x, 8 + row * kRowHeight, kEditWidth, 21);
  return edit;
}

// Takes no look flag; RenderBothLooks turns theme services off or on around each call.
std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clBtnFace);
  TZKTEdit* states[kRows];
  for (int row = 0; row < kRows; ++row) {
    states[row] = Place<TZKTEdit>(form, kEditLeft, row);
    states[row]->SetText(u"The quick fox");
  }
  // Rows 2 and 3 are set up alike; row 3 becomes the hot one only because the pointer is moved
  // over it below.
  states[2]->SetFlat(true);
  states[3]->SetFlat(true);
  states[4]->SetEnabled(false);
  states[5]->SetReadOnly(true);

  TZKTMaskEdit* masks[kRows];
  for (int row = 0; row < kRows; ++row) masks[row] = Place<TZKTMaskEdit>(form, kMaskLeft, row);
  masks[0]->SetMask(u"\\(000\\)\\ 000\\-0000");
  // Only the digits are supplied; the mask lays out its literal characters around them.
  masks[0]->SetUnMaskedText(u"030123");
  masks[1]->SetMaskType(meInteger);
  masks[1]->SetNumberBase(16);
  masks[1]->SetAsInteger(48879);
  masks[2]->SetMaskType(meFloat);
  masks[2]->SetAsFloat(-12.375);
  masks[3]->SetMaskType(meCurrency);
  masks[3]->SetAsCurrency(-1234.5);
  masks[4]->SetMaskType(meDate);
  masks[4]->SetAsDate(46368);  // 12 December 2026
  masks[5]->SetMaskType(meTime);
  masks[5]->SetAsTime(0.6);  // 14:24

  // The form's messages are handled before the focus moves and again after, so the focused frame
  // is drawn.
  vcl::Application->ProcessMessages();
  states[1]->SetFocus();
  vcl::Application->ProcessMessages();
  const vcl::TPoint hot =
      states[3]->ClientToScreen({states[3]->Width() / 2, states[3]->Height() / 2});
  session.Input().MouseMove(hot.X, hot.Y);
  // CaptureAndFree handles messages first, so the mouse move is processed before the capture. It
  // then deletes the form, so each look starts from a new form.
  auto picture = gallery::CaptureAndFree(session, form);
  vcl::TCanvas& canvas = *picture->Canvas();
  // Captions are drawn on the captured bitmap, not on the form, 4 pixels below each edit's top.
  for (int row = 0; row < kRows; ++row) {
    gallery::Label(canvas, 8, 12 + row * kRowHeight, kStates[row]);
    gallery::Label(canvas, kMaskLeft - 84, 12 + row * kRowHeight, kMasks[row]);
  }
  return picture;
}

// The edits with buttons: a column of closed ones under their captions, and the colour and
// calendar edits beside them, each open in turn.
constexpr int kButtonsWidth = 740, kButtonsRows = 7;
// 8 + 7*30 + 30 = 248.
constexpr int kButtonsHeight = 8 + kButtonsRows * kRowHeight + 30;
// The drop-downs start at x = 300 and x = 500.
constexpr int kDropLeft = 300, kDropGap = 200;

const char* const kButtonEdits[kButtonsRows] = {
    "Spin, whole", "Spin, decimal", "Spin, hex", "Browse", "File open", "File save", "Calculator"};

// The custom buttons of `edit` in the look asked for.
void ThemeButtons(TZKTCustomEdit& edit, bool themed) {
  // ttmNone gives the classic look and ttmPlatform the themed look.
  for (int i = 0; i < edit.CustomButtons()->Count(); ++i)
    edit.CustomButtons()->Items(i)->SetThemeMode(themed ? ttmPlatform : ttmNone);
}

std::unique_ptr<vcl::TBitmap> RenderButtonEdits(vcl::THeadlessSession& session, bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kButtonsWidth, kButtonsHeight, vcl::clBtnFace);
  // The pointer is parked on the form's last pixel (739,247) before any edit exists, so no button
  // is drawn hot.
  session.Input().MouseMove(kButtonsWidth - 1, kButtonsHeight - 1);  // over none of them
  auto* whole = Place<TZKTExtSpinEdit>(form, kEditLeft, 0);
  whole->SetMaxValue(100);
  whole->SetValue(42);
  auto* decimal = Place<TZKTExtSpinEdit>(form, kEditLeft, 1);
  decimal->SetValueType(vtFloat);
  decimal->SetMinValue(-10);
  decimal->SetDecimals(2);
  decimal->SetValue(-3.75);
  auto* hex = Place<TZKTExtSpinEdit>(form, kEditLeft, 2);
  hex->SetValueType(vtHex);
  hex->SetMaxValue(0xFFFF);
  hex->SetValue(0xBEEF);
  Place<TZKTBrowseEdit>(form, kEditLeft, 3)->SetText(u"Harbour at dawn");
  Place<TZKTFileOpenEdit>(form, kEditLeft, 4)->SetFileName(u"~/posters/harbour.png");
  Place<TZKTFileSaveEdit>(form, kEditLeft, 5)->SetCueBanner(u"Save as\u2026");
  auto* calculator = Place<TZKTCalculatorEdit>(form, kEditLeft, 6);
  calculator->SetEditType(ntFloat);
  calculator->SetAsFloat(12.5);
  // Only controls that are TZKTCustomEdit have their buttons themed. The colour and calendar edits
  // are created after this loop and take their look from SetThemeMode below.
  for (int i = 0; i < form->ControlCount(); ++i)
    if (auto* edit = dynamic_cast<TZKTCustomEdit*>(form->Controls(i))) ThemeButtons(*edit, themed);

  auto* color = new TZKTColorEdit(form);
  auto* calendar = new TZKTCalendarEdit(form);
  int x = kDropLeft;
  // Both pointers are cast to the common base so the initializer list has one type. Each control
  // sits at y = 24, below its caption at y = 8, the second 200 pixels to the right of the first.
  for (TZKTCustomComboBox* combo :
       {static_cast<TZKTCustomComboBox*>(color), static_cast<TZKTCustomComboBox*>(calendar)}) {
    combo->SetParent(form);
    combo->Font()->SetName(u"Tahoma");
    combo->Font()->SetHeight(-11);
    combo->SetThemeMode(themed ? ttmPlatform : ttmNone);
    combo->SetBounds(x, 24, kEditWidth, 21);
    x += kDropGap;
  }
  color->SetColor(vcl::clTeal);
  calendar->SetDateFormat(u"yyyy-mm-dd");
  calendar->SetDate(vcl::EncodeDate(2026, 12, 14));
  // Each drop-down is opened in turn. The rectangle of its window is copied from the screen onto a
  // sheet of 740 x 248, and the form is deleted afterwards.
  auto picture = gallery::CaptureOpenAndFree<TZKTCustomComboBox>(session, form, {color, calendar},
                                                                 kButtonsWidth, kButtonsHeight);
  vcl::TCanvas& canvas = *picture->Canvas();
  for (int row = 0; row < kButtonsRows; ++row)
    gallery::Label(canvas, 8, 12 + row * kRowHeight, kButtonEdits[row]);
  gallery::Label(canvas, kDropLeft, 8, "Colour, open");
  gallery::Label(canvas, kDropLeft + kDropGap, 8, "Calendar, open");
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "edit_gallery.png";
  vcl::THeadlessSession session({1000, 700});
  TZKTApplicationScope application;
  // The lambda ignores the flag, because Render reads the look from theme services.
  const gallery::TLooks looks = gallery::RenderBothLooks([&](bool) { return Render(session); });
  auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, false);
  gallery::WritePng(sheet.get(), output);
  const gallery::TLooks buttons =
      gallery::RenderBothLooks([&](bool themed) { return RenderButtonEdits(session, themed); });
  auto buttons_sheet = gallery::LooksSheet(buttons, kButtonsWidth, kButtonsHeight, false);
  // SiblingName turns "edit_gallery.png" into "edit_gallery_buttons.png".
  gallery::WritePng(buttons_sheet.get(), gallery::SiblingName(output, "_buttons"));
  return 0;
}
