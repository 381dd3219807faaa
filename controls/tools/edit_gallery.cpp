// Shows single-line edits for people to look at: on the left in each frame state (normal,
// focused, flat, flat under the mouse, disabled, read-only), on the right a mask edit of each
// kind (telephone, hexadecimal integer, float, currency, date, time); the classic look above,
// the themed look below.
//   edit_gallery [output.png]

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_mask_edit.h"
#include "core/zkt_application.h"

using namespace zkt;

namespace {

constexpr int kWidth = 520, kRowHeight = 30, kRows = 6, kHeight = kRows * kRowHeight + 10;
constexpr int kEditLeft = 90, kMaskLeft = 350, kEditWidth = 160;

const char* const kStates[kRows] = {"Normal",    "Focused",  "Flat",
                                    "Flat, hot", "Disabled", "Read-only"};
const char* const kMasks[kRows] = {"Telephone", "Hex integer", "Float", "Currency", "Date", "Time"};

template <typename Edit>
Edit* Place(vcl::TForm* form, int x, int row) {
  auto* edit = new Edit(form);
  edit->SetParent(form);
  edit->Font()->SetName(u"Tahoma");
  edit->Font()->SetHeight(-11);
  edit->SetBounds(x, 8 + row * kRowHeight, kEditWidth, 21);
  return edit;
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clBtnFace);
  TZKTEdit* states[kRows];
  for (int row = 0; row < kRows; ++row) {
    states[row] = Place<TZKTEdit>(form, kEditLeft, row);
    states[row]->SetText(u"The quick fox");
  }
  states[2]->SetFlat(true);
  states[3]->SetFlat(true);
  states[4]->SetEnabled(false);
  states[5]->SetReadOnly(true);

  TZKTMaskEdit* masks[kRows];
  for (int row = 0; row < kRows; ++row) masks[row] = Place<TZKTMaskEdit>(form, kMaskLeft, row);
  masks[0]->SetMask(u"\\(000\\)\\ 000\\-0000");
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

  vcl::Application->ProcessMessages();
  states[1]->SetFocus();
  vcl::Application->ProcessMessages();
  const vcl::TPoint hot =
      states[3]->ClientToScreen({states[3]->Width() / 2, states[3]->Height() / 2});
  session.Input().MouseMove(hot.X, hot.Y);
  auto picture = gallery::CaptureAndFree(session, form);
  vcl::TCanvas& canvas = *picture->Canvas();
  for (int row = 0; row < kRows; ++row) {
    gallery::Label(canvas, 8, 12 + row * kRowHeight, kStates[row]);
    gallery::Label(canvas, kMaskLeft - 84, 12 + row * kRowHeight, kMasks[row]);
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "edit_gallery.png";
  vcl::THeadlessSession session({1000, 700});
  TZKTApplicationScope application;
  const gallery::TLooks looks = gallery::RenderBothLooks([&](bool) { return Render(session); });
  auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, false);
  gallery::WritePng(sheet.get(), output);
  return 0;
}
