// Shows the calculator dialog and the calculator edit for people to look at: the dialog as it
// opens on a value with a custom button and a filled caption, and calculator edits of each
// number type; the classic look on the left, the themed look on the right.
//   calculator_gallery [output.png]

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_calculator_edit.h"
#include "core/zkt_application.h"

using namespace zkt;

namespace {

constexpr int kWidth = 300, kDialogHeight = 300, kRowHeight = 28;
constexpr int kEditLeft = 110, kEditWidth = 150;

const struct {
  const char* caption;
  TZKTNumberType type;
  double value;
} kEdits[] = {{"Integer", ntInteger, 1754},
              {"Float", ntFloat, 3.14159},
              {"Fixed", ntFloatFixed, 2.5},
              {"Number", ntFloatNumber, 1234567.25},
              {"Currency", ntCurrency, -42.5}};
constexpr int kEditRows = std::size(kEdits);
constexpr int kHeight = kDialogHeight + kEditRows * kRowHeight + 8;

// The dialog's window as it shows, keyed up to a running calculation.
std::unique_ptr<vcl::TBitmap> RenderDialog(vcl::THeadlessSession& session) {
  TZKTCalculatorDlg dialog(nullptr);
  dialog.SetValue(12.5L);
  dialog.SetCustomButton(u"Memo");
  dialog.SetCaptionFill(true);
  dialog.SetPosition(bpTopLeft);
  std::unique_ptr<vcl::TBitmap> picture;
  dialog.OnCustomize = [&](vcl::TObject* sender) {
    auto& form = *static_cast<vcl::TCustomForm*>(sender);
    form.OnShow = [&](vcl::TObject*) {
      session.Backend().OnWait = [&](int) {
        if (picture) return;
        picture = session.Backend().CaptureWindow(form.Handle());
        form.SetModalResult(vcl::mrCancel);
      };
    };
  };
  dialog.Execute();
  session.Backend().OnWait = nullptr;
  return picture;
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session) {
  const std::unique_ptr<vcl::TBitmap> dialog = RenderDialog(session);
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clBtnFace);
  for (int row = 0; row < kEditRows; ++row) {
    auto* edit = new TZKTCalculatorEdit(form);
    edit->SetParent(form);
    edit->Font()->SetName(u"Tahoma");
    edit->Font()->SetHeight(-11);
    edit->SetBounds(kEditLeft, kDialogHeight + 4 + row * kRowHeight, kEditWidth, 21);
    edit->SetEditType(kEdits[row].type);
    edit->SetValue(kEdits[row].value);
  }
  // The edits lay their buttons out again on a posted size message; the capture pumps once more.
  vcl::Application->ProcessMessages();
  auto picture = gallery::CaptureAndFree(session, form);
  vcl::TCanvas& canvas = *picture->Canvas();
  canvas.Draw(8, 8, *dialog);
  for (int row = 0; row < kEditRows; ++row)
    gallery::Label(canvas, 8, kDialogHeight + 8 + row * kRowHeight, kEdits[row].caption);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "calculator_gallery.png";
  vcl::THeadlessSession session({1000, 700});
  TZKTApplicationScope application;
  const gallery::TLooks looks = gallery::RenderBothLooks([&](bool) { return Render(session); });
  auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, true);
  gallery::WritePng(sheet.get(), output);
  return 0;
}
