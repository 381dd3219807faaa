// Reads arbitrary bytes as a memo's file, loaded through Lines.LoadFromStream at a width the
// first bytes choose, with and without wrapping: nothing may crash, hang or leak, and the rows
// must cover every line's characters in order, each row inside its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "controls/zkt_memo.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/stream.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 400, 300);
    form->Show();
  }
};

void Check(zkt::TZKTMemo& memo) {
  zkt::TZKTMemoTextLayout& layout = memo.Layout();
  const int lines = layout.LineCount(), rows = layout.RowCount();
  if (lines < 1 || rows < lines) std::abort();
  int row = 0;
  for (int line = 0; line < lines; ++line) {
    int start = 0, count = 0;
    layout.GetLineInfo(line, false, start, count);
    int pos = start;
    do {
      const zkt::TZKTMemoRow r = layout.GetRowInfo(row);
      if (row >= rows || r.Line != line || r.CharPos != pos || r.CharCount < 0) std::abort();
      if (r.CharCount == 0 && count > 0) std::abort();  // a row always moves on
      if (layout.CharPosToRow(pos) != row) std::abort();
      pos += r.CharCount;
      ++row;
    } while (pos < start + count);
    if (pos != start + count) std::abort();
  }
  if (row != rows) std::abort();
  // Every position has a place and a point maps back into the text.
  int x = 0, y = 0;
  layout.GetCaretPos(x, y);
  const int near = layout.GetCharNear(x, y);
  if (near < 1 || near > memo.GetLength() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  if (size < 2) return 0;
  auto* memo = new zkt::TZKTMemo(fixture->form);
  memo->SetParent(fixture->form);
  memo->SetBounds(0, 0, 6 + data[0] % 200, 40 + data[1] % 120);
  memo->SetWordWrap((data[0] & 0x80) == 0);
  memo->SetScrollBars(static_cast<zkt::TZKTMemoScrollBarKind>(data[1] % 5));
  vcl::TMemoryStream stream(std::vector<uint8_t>(data + 2, data + size));
  memo->Lines()->LoadFromStream(stream);
  vcl::Application->ProcessMessages();
  Check(*memo);
  memo->SetSelection(memo->GetLength() + 1, 0);
  vcl::Application->ProcessMessages();
  Check(*memo);
  delete memo;
  return 0;
}
