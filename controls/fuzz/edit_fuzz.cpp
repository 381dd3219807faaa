// Reads arbitrary bytes as a sequence of keys, typed characters, pastes, selections, undos and
// redos given to a single-line edit: nothing may crash, hang or leak, and undoing every step
// gives the starting text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/fuzz/edit_fuzz_input.h"
#include "controls/zkt_edit.h"

namespace {

using TFuzzEdit = zkt::fuzz::TTypedInto<zkt::TZKTEdit>;

constexpr uint16_t kKeys[] = {vcl::VK_LEFT,
                              vcl::VK_RIGHT,
                              vcl::VK_HOME,
                              vcl::VK_END,
                              vcl::VK_BACK,
                              vcl::VK_DELETE,
                              vcl::VK_INSERT,
                              vcl::VK_UP,
                              vcl::VK_DOWN,
                              vcl::VK_ESCAPE,
                              'A',
                              'C',
                              'V',
                              'X',
                              'Z',
                              'Y'};

// Texts of up to 64 units are pasted.
constexpr zkt::fuzz::TTyping kTyping{kKeys, true, 64};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* host = new zkt::fuzz::TEditHost(320, 80);
  auto* edit = new TFuzzEdit(host->form);
  edit->SetParent(host->form);
  edit->SetBounds(4, 4, 200, 21);
  const vcl::String start = u"start \u00e9 text";
  edit->SetText(start);
  edit->SetFocus();
  vcl::Clipboard()->SetAsText(u"clip");
  zkt::fuzz::TInputBytes bytes(data, size);
  int steps = 0;
  while (bytes.More() && steps++ < 400) {
    const uint8_t op = bytes.Next();
    if (zkt::fuzz::Type(*edit, bytes, op % 6, kTyping)) continue;
    // Step 5.
    if (op & 0x80)
      edit->Redo();
    else
      edit->Undo();
  }
  while (edit->CanUndo()) edit->Undo();
  if (edit->Text() != start) std::abort();
  delete edit;
  return 0;
}
