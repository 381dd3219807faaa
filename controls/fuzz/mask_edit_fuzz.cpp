// Reads arbitrary bytes as a mask edit's type, mask and settings, then a sequence of typed
// characters, pastes, keys (the field steps among them), selections and values given to it:
// nothing may crash, hang or leak, and a mask edit's text always keeps the mask's length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "controls/fuzz/edit_fuzz_input.h"
#include "controls/zkt_mask_edit.h"

namespace {

class TFuzzMaskEdit : public zkt::fuzz::TTypedInto<zkt::TZKTMaskEdit> {
 public:
  using TTypedInto::TTypedInto;
  void Leave() { DoExit(); }
};

constexpr uint16_t kKeys[] = {vcl::VK_LEFT,   vcl::VK_RIGHT,  vcl::VK_HOME, vcl::VK_END,
                              vcl::VK_BACK,   vcl::VK_DELETE, vcl::VK_UP,   vcl::VK_DOWN,
                              vcl::VK_RETURN, vcl::VK_INSERT, 'V',          'X'};
constexpr double kValues[] = {0,        -1,        2.5,     255,    -1e300,  1e300,
                              46000.75, 2958465.5, -693594, 9.3e18, 0.999999};

// Keys without Alt; texts of up to 39 units are pasted.
constexpr zkt::fuzz::TTyping kTyping{kKeys, false, 39};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* host = new zkt::fuzz::TEditHost(320, 80);
  zkt::fuzz::TInputBytes bytes(data, size);
  auto* edit = new TFuzzMaskEdit(host->form);
  edit->SetParent(host->form);
  edit->SetBounds(4, 4, 200, 21);
  edit->OnUserRule = [](vcl::TObject*, bool& ok, char16_t c, int at) { ok = (c + at) % 2 == 0; };
  const uint8_t type = bytes.Next();
  edit->SetNumberBase(2 + bytes.Next() % 35);
  edit->SetDecimals(bytes.Next() % 6);
  if (type & 0x80) edit->SetSuffix(u" kg");
  if (type & 0x40) edit->SetSuppressBlankCharOnDelete(true);
  if (type & 0x20) edit->SetBlankChar(static_cast<char16_t>(bytes.Next()));
  // The mask: up to 24 units, each any byte.
  vcl::String mask;
  const int maskLength = bytes.Next() % 25;
  for (int j = 0; j < maskLength; ++j) mask += static_cast<char16_t>(bytes.Next());
  edit->SetMask(mask);
  edit->SetMaskType(static_cast<zkt::TZKTMaskType>(type % 11));
  edit->SetFocus();
  int steps = 0;
  while (bytes.More() && steps++ < 300) {
    const uint8_t op = bytes.Next();
    switch (op % 7) {
      case 5:
        edit->SetValue(kValues[bytes.Next() % 11]);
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
      default:
        zkt::fuzz::Type(*edit, bytes, op % 7, kTyping);
        break;
    }
    if (edit->MaskType() == zkt::meMask && edit->Text().size() != edit->MaskPositions().size())
      std::abort();
  }
  delete edit;
  return 0;
}
