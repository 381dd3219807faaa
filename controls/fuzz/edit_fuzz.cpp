// Reads arbitrary bytes as a sequence of keys, typed characters, pastes, selections, undos and
// redos given to a single-line edit: nothing may crash, hang or leak, and undoing every step
// gives the starting text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"

namespace {

// The protected handlers, reached as the window's messages reach them.
class TFuzzEdit : public zkt::TZKTEdit {
 public:
  using zkt::TZKTEdit::TZKTEdit;
  void Key(uint16_t key, vcl::TShiftState shift) { KeyDown(key, shift); }
  void Char(char16_t c) { KeyPress(c); }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  auto* edit = new TFuzzEdit(fixture->form);
  edit->SetParent(fixture->form);
  edit->SetBounds(4, 4, 200, 21);
  const vcl::String start = u"start \u00e9 text";
  edit->SetText(start);
  edit->SetFocus();
  vcl::Clipboard()->SetAsText(u"clip");
  size_t i = 0;
  const auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
  int steps = 0;
  while (i < size && steps++ < 400) {
    const uint8_t op = next();
    switch (op % 6) {
      case 0:
      case 1: {  // one UTF-16 unit typed, any value
        const char16_t c = static_cast<char16_t>(next() | (next() << 8));
        edit->Char(c);
        break;
      }
      case 2: {  // a key with Shift, Ctrl and Alt from the high bits
        const uint8_t k = next();
        vcl::TShiftState shift;
        if (k & 0x10) shift << vcl::ssShift;
        if (k & 0x20) shift << vcl::ssCtrl;
        if (k & 0x40) shift << vcl::ssAlt;
        edit->Key(kKeys[k % 16], shift);
        break;
      }
      case 3: {  // paste a text of up to 64 units, any values
        vcl::String text;
        const int n = next() % 65;
        for (int j = 0; j < n; ++j) text += static_cast<char16_t>(next() | (next() << 8));
        vcl::Clipboard()->SetAsText(text);
        edit->PasteFromClipboard();
        break;
      }
      case 4:  // a selection anywhere, even outside the text
        edit->SetSelection(static_cast<int8_t>(next()), static_cast<int8_t>(next()));
        break;
      case 5:
        if (op & 0x80)
          edit->Redo();
        else
          edit->Undo();
        break;
    }
  }
  while (edit->CanUndo()) edit->Undo();
  if (edit->Text() != start) std::abort();
  delete edit;
  return 0;
}
