// Reads arbitrary bytes as a mask edit's type, mask and settings, then a sequence of typed
// characters, pastes, keys (the field steps among them), selections and values given to it:
// nothing may crash, hang or leak, and a mask edit's text always keeps the mask's length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "controls/zkt_mask_edit.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"

namespace {

class TFuzzMaskEdit : public zkt::TZKTMaskEdit {
 public:
  using zkt::TZKTMaskEdit::TZKTMaskEdit;
  void Key(uint16_t key, vcl::TShiftState shift) { KeyDown(key, shift); }
  void Char(char16_t c) { KeyPress(c); }
  void Leave() { DoExit(); }
};

struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 320, 80);
    form->Show();
  }
};

constexpr uint16_t kKeys[] = {vcl::VK_LEFT,   vcl::VK_RIGHT,  vcl::VK_HOME, vcl::VK_END,
                              vcl::VK_BACK,   vcl::VK_DELETE, vcl::VK_UP,   vcl::VK_DOWN,
                              vcl::VK_RETURN, vcl::VK_INSERT, 'V',          'X'};
constexpr double kValues[] = {0,        -1,        2.5,     255,    -1e300,  1e300,
                              46000.75, 2958465.5, -693594, 9.3e18, 0.999999};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  size_t i = 0;
  const auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
  auto* edit = new TFuzzMaskEdit(fixture->form);
  edit->SetParent(fixture->form);
  edit->SetBounds(4, 4, 200, 21);
  edit->OnUserRule = [](vcl::TObject*, bool& ok, char16_t c, int at) { ok = (c + at) % 2 == 0; };
  const uint8_t type = next();
  edit->SetNumberBase(2 + next() % 35);
  edit->SetDecimals(next() % 6);
  if (type & 0x80) edit->SetSuffix(u" kg");
  if (type & 0x40) edit->SetSuppressBlankCharOnDelete(true);
  if (type & 0x20) edit->SetBlankChar(static_cast<char16_t>(next()));
  // The mask: up to 24 units, each any byte.
  vcl::String mask;
  const int maskLength = next() % 25;
  for (int j = 0; j < maskLength; ++j) mask += static_cast<char16_t>(next());
  edit->SetMask(mask);
  edit->SetMaskType(static_cast<zkt::TZKTMaskType>(type % 11));
  edit->SetFocus();
  int steps = 0;
  while (i < size && steps++ < 300) {
    const uint8_t op = next();
    switch (op % 7) {
      case 0:
      case 1: {
        const char16_t c = static_cast<char16_t>(next() | (next() << 8));
        edit->Char(c);
        break;
      }
      case 2: {
        const uint8_t k = next();
        vcl::TShiftState shift;
        if (k & 0x10) shift << vcl::ssShift;
        if (k & 0x20) shift << vcl::ssCtrl;
        edit->Key(kKeys[k % 12], shift);
        break;
      }
      case 3: {
        vcl::String text;
        const int n = next() % 40;
        for (int j = 0; j < n; ++j) text += static_cast<char16_t>(next() | (next() << 8));
        vcl::Clipboard()->SetAsText(text);
        edit->PasteFromClipboard();
        break;
      }
      case 4:
        edit->SetSelection(static_cast<int8_t>(next()), static_cast<int8_t>(next()));
        break;
      case 5:
        edit->SetValue(kValues[next() % 11]);
        break;
      case 6:
        try {
          (void)edit->GetAsCurrency();
          (void)edit->GetAsString();
          if (op & 0x80) (void)edit->GetAsDateTime();
          if (op & 0x40) (void)edit->GetAsFloat();
        } catch (const zkt::EZKTWrongDataType&) {
        }
        edit->Leave();
        break;
    }
    if (edit->MaskType() == zkt::meMask && edit->Text().size() != edit->MaskPositions().size())
      std::abort();
  }
  delete edit;
  return 0;
}
