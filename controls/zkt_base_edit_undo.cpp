// The edit engine's undo and redo: each record is one replacement; replaying it pushes its
// inverse onto the other stack.

#include <algorithm>

#include "controls/zkt_base_edit.h"

namespace zkt {

void TZKTBaseEdit::UndoRedo(bool redo) {
  std::vector<TZKTUndoRecord>& stack = redo ? redo_buffer_ : undo_buffer_;
  if (stack.empty() || !CanInsertText(String())) return;
  const TZKTUndoRecord record = stack.back();
  stack.pop_back();
  const vcl::TLiveness::TWatch alive = Watch();
  BeginUpdate();
  bool& replaying = redo ? redoing_ : undoing_;
  replaying = true;
  sel_start_ = Clamp(record.selstart);
  sel_length_ = std::clamp(record.newlength, 0, GetLength() + 1 - sel_start_);
  ReplaceSelection(record.oldText, true);
  if (!alive) return;
  replaying = false;
  prev_char_pos_ = current_char_;
  current_char_ = Clamp(record.current);
  sel_start_ = Clamp(record.selstart);
  sel_length_ = std::clamp(record.sellength, 0, GetLength() + 1 - sel_start_);
  Changed({euCursorChanged, euTextAppearance});
  EndUpdate();
}

void TZKTBaseEdit::Undo() {
  UndoRedo(false);
}

void TZKTBaseEdit::Redo() {
  UndoRedo(true);
}

void TZKTBaseEdit::ClearUndo() {
  undo_buffer_.clear();
  redo_buffer_.clear();
}

}  // namespace zkt
