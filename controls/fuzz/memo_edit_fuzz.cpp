// Reads arbitrary bytes as keys, typed characters, pastes, selections, line operations, undos
// and redos given to a memo at a width the first byte chooses: nothing may crash, hang or leak,
// the rows must cover the text, and undoing every step gives the starting text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/fuzz/edit_fuzz_input.h"
#include "controls/zkt_memo.h"

namespace {

using TFuzzMemo = zkt::fuzz::TTypedInto<zkt::TZKTMemo>;

// Sixteen keys, so a key byte's low four bits pick one and bits 0x10 to 0x40 give its shift state;
// 0x35, for instance, presses VK_NEXT with Shift and Ctrl.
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

// Texts of up to 32 units are pasted.
constexpr zkt::fuzz::TTyping kTyping{kKeys, true, 32};

// Walks the lines in order; each line's rows must follow one another, each starting where the last
// ended, until they reach the line's end.
void CheckRows(TFuzzMemo& memo) {
  zkt::TZKTMemoTextLayout& layout = memo.Layout();
  int pos = 1, row = 0;
  for (int line = 0; line < layout.LineCount(); ++line) {
    int start = 0, count = 0;
    layout.GetLineInfo(line, false, start, count);
    // A line may not start before the previous line's rows ended, so rows never overlap.
    if (start < pos) std::abort();
    pos = start;
    // The do-while gives an empty line one row of its own.
    do {
      const zkt::TZKTMemoRow r = layout.GetRowInfo(row++);
      if (r.Line != line || r.CharPos != pos) std::abort();
      pos += r.CharCount;
    } while (pos < start + count);
  }
  // Every row is visited, and the walk ends at most one past the text.
  if (row != layout.RowCount() || pos > memo.GetLength() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* host = new zkt::fuzz::TEditHost(320, 200);
  if (size < 1) return 0;
  auto* memo = new TFuzzMemo(host->form);
  memo->SetParent(host->form);
  // The first byte sets the size and flags; 200 gives a 48 by 50 memo, wrapped because it is even,
  // without tabs because bit 2 is clear.
  memo->SetBounds(4, 4, 8 + data[0] % 160, 30 + data[0] % 90);
  memo->SetWordWrap((data[0] & 1) == 0);
  memo->SetWantTabs((data[0] & 2) != 0);
  memo->SetScrollBars(zkt::TZKTMemoScrollBarKind::skAuto);
  const vcl::String start = u"first line of text\r\nsecond\rthird\n\r\nlast one here";
  memo->SetText(start);
  memo->SetFocus();
  vcl::Clipboard()->SetAsText(u"clip\r\nboard");
  zkt::fuzz::TInputBytes bytes(data + 1, size - 1);
  int steps = 0;
  while (bytes.More() && steps++ < 300) {
    const uint8_t op = bytes.Next();
    switch (op % 7) {
      case 5: {  // a line operation with indexes in and out of range
        // A signed byte modulo 8 gives -7 to 7, so negative and too-large line indexes are tried.
        const int a = static_cast<int8_t>(bytes.Next()) % 8,
                  b = static_cast<int8_t>(bytes.Next()) % 8;
        // Which line operation runs comes from the op byte's quotient by 7.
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
      default:
        zkt::fuzz::Type(*memo, bytes, op % 7, kTyping);
        break;
    }
    // Queued messages run before the rows are checked.
    vcl::Application->ProcessMessages();
    CheckRows(*memo);
  }
  while (memo->CanUndo()) memo->Undo();
  if (memo->Text() != start) std::abort();
  delete memo;
  return 0;
}
