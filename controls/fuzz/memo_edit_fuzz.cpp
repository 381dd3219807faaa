// Reads arbitrary bytes as keys, typed characters, pastes, selections, line operations, undos
// and redos given to a memo at a width the first byte chooses: nothing may crash, hang or leak,
// the rows must cover the text, and undoing every step gives the starting text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_memo.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"

namespace {

// The protected handlers, reached as the window's messages reach them.
class TFuzzMemo : public zkt::TZKTMemo {
 public:
  using zkt::TZKTMemo::TZKTMemo;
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
    form->SetBounds(0, 0, 320, 200);
    form->Show();
  }
};

constexpr uint16_t kKeys[] = {vcl::VK_LEFT,
                              vcl::VK_RIGHT,
                              vcl::VK_UP,
                              vcl::VK_DOWN,
                              vcl::VK_PRIOR,
                              vcl::VK_NEXT,
                              vcl::VK_HOME,
                              vcl::VK_END,
                              vcl::VK_BACK,
                              vcl::VK_DELETE,
                              vcl::VK_RETURN,
                              vcl::VK_TAB,
                              'A',
                              'V',
                              'X',
                              'Z'};

void CheckRows(TFuzzMemo& memo) {
  zkt::TZKTMemoTextLayout& layout = memo.Layout();
  int pos = 1, row = 0;
  for (int line = 0; line < layout.LineCount(); ++line) {
    int start = 0, count = 0;
    layout.GetLineInfo(line, false, start, count);
    if (start < pos) std::abort();
    pos = start;
    do {
      const zkt::TZKTMemoRow r = layout.GetRowInfo(row++);
      if (r.Line != line || r.CharPos != pos) std::abort();
      pos += r.CharCount;
    } while (pos < start + count);
  }
  if (row != layout.RowCount() || pos > memo.GetLength() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  if (size < 1) return 0;
  auto* memo = new TFuzzMemo(fixture->form);
  memo->SetParent(fixture->form);
  memo->SetBounds(4, 4, 8 + data[0] % 160, 30 + data[0] % 90);
  memo->SetWordWrap((data[0] & 1) == 0);
  memo->SetWantTabs((data[0] & 2) != 0);
  memo->SetScrollBars(zkt::TZKTMemoScrollBarKind::skAuto);
  const vcl::String start = u"first line of text\r\nsecond\rthird\n\r\nlast one here";
  memo->SetText(start);
  memo->SetFocus();
  vcl::Clipboard()->SetAsText(u"clip\r\nboard");
  size_t i = 1;
  const auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
  int steps = 0;
  while (i < size && steps++ < 300) {
    const uint8_t op = next();
    switch (op % 7) {
      case 0:
      case 1: {  // one UTF-16 unit typed, any value
        const char16_t c = static_cast<char16_t>(next() | (next() << 8));
        memo->Char(c);
        break;
      }
      case 2: {  // a key with Shift, Ctrl and Alt from the high bits
        const uint8_t k = next();
        vcl::TShiftState shift;
        if (k & 0x10) shift << vcl::ssShift;
        if (k & 0x20) shift << vcl::ssCtrl;
        if (k & 0x40) shift << vcl::ssAlt;
        memo->Key(kKeys[k % 16], shift);
        break;
      }
      case 3: {  // paste a text of up to 32 units, any values
        vcl::String text;
        const int n = next() % 33;
        for (int j = 0; j < n; ++j) text += static_cast<char16_t>(next() | (next() << 8));
        vcl::Clipboard()->SetAsText(text);
        memo->PasteFromClipboard();
        break;
      }
      case 4:  // a selection anywhere, even outside the text
        memo->SetSelection(static_cast<int8_t>(next()), static_cast<int8_t>(next()));
        break;
      case 5: {  // a line operation with indexes in and out of range
        const int a = static_cast<int8_t>(next()) % 8, b = static_cast<int8_t>(next()) % 8;
        switch (op / 7 % 6) {
          case 0:
            memo->SetLine(a, u"set");
            break;
          case 1:
            memo->InsertAtLine(a, u"ins");
            break;
          case 2:
            memo->DeleteLine(a);
            break;
          case 3:
            memo->MoveLine(a, b);
            break;
          case 4:
            memo->ExchangeLines(a, b);
            break;
          default:
            memo->AddLine(u"add");
            break;
        }
        break;
      }
      case 6:
        if (op & 0x80)
          memo->Redo();
        else
          memo->Undo();
        break;
    }
    vcl::Application->ProcessMessages();
    CheckRows(*memo);
  }
  while (memo->CanUndo()) memo->Undo();
  if (memo->Text() != start) std::abort();
  delete memo;
  return 0;
}
