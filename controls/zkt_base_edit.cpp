// The edit engine's state: properties, change batches, the caret and the selection, the editing
// primitive and the range operations.

#include "controls/zkt_base_edit.h"

#include <algorithm>
#include <string>

#include "controls/zkt_edit_units.h"
#include "controls/zkt_messages.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_timer.h"
#include "platform/base/unicode_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

namespace units = edit_units;

namespace {

// Case is converted by the user's language with eoUserLocale (a Turkish "i" becomes "İ"), else
// by the rules every language shares.
std::string CaseLocale(TZKTEditOptions options) {
  return options.Contains(eoUserLocale) ? vcl::UserTextLocale() : std::string();
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTBaseEdit, TZKTCustomBevelPanel)

TZKTEditChanges ChangeClosure(TZKTEditChanges c) {
  // Repeats until no rule adds a flag, because the rules feed each other. For example,
  // {euTextChanged} gains euTextLayout, then euScrbarShowing, euCursorAppearance and
  // euTextAppearance, and then euScrbarParams on a later pass.
  for (;;) {
    const TZKTEditChanges before = c;
    if (c.Contains(euScrbarShowing)) c << euScrbarParams;
    if (c.Contains(euCursorChanged)) c << euCursorAppearance;
    if (c.Contains(euTextAppearance)) c << euScrbarParams;
    if (c.Contains(euTextLayout)) c << euScrbarShowing << euCursorAppearance << euTextAppearance;
    if (c.Contains(euTextChanged)) c << euTextLayout;
    if (c.Contains(euSpellSettings)) c << euTextAppearance;
    if (c == before) return c;
  }
}

TZKTBaseEdit::TZKTBaseEdit(vcl::TComponent* owner) : TZKTCustomBevelPanel(owner) {
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csSetCaption, vcl::csAcceptsControls});
  caret_ = std::make_unique<TZKTCaret>(this);
  // A caret property change rebuilds the caret's shape, and a 3D font change relays out the text.
  caret_->SetOnChange([this](vcl::TObject*) { UpdateCaretShape(); });
  font3d_ = std::make_unique<TZKT3DCaption>(this);
  font3d_->SetOnChange([this](vcl::TObject*) { Changed({euTextLayout}); });
  SetParentColor(false);
  SetColor(vcl::clWindow);
  SetCursor(vcl::crIBeam);
  SetTabStop(true);
  // The sunken two-pixel frame of a text field.
  Bevel()->SetMode(bmStandard);
  Bevel()->SetStandardStyle(lsLoweredExt);
  SetHeight(21);
}

TZKTBaseEdit::~TZKTBaseEdit() {
  EndLiveness();
  timer_.reset();
  if (caret_) caret_->Disable();
  // A control destroyed during a mouse drag releases the capture and restores the screen cursor it
  // saved.
  if (vcl::GetCaptureControl() == this) vcl::SetCaptureControl(nullptr);
  if (dragging_) vcl::Screen->SetCursor(saved_cursor_);
}

bool TZKTBaseEdit::Loading() const {
  // Destruction counts as loading, so no changes are shown or events fired while the edit is torn
  // down.
  return ComponentState().Contains(vcl::csLoading) || ComponentState().Contains(vcl::csDestroying);
}

int TZKTBaseEdit::Clamp(int pos) const {
  // Valid caret positions run from 1 to length + 1. With "abc", 0 becomes 1 and 9 becomes 4.
  return std::clamp(pos, 1, GetLength() + 1);
}

// ---- Batches ----

void TZKTBaseEdit::BeginUpdate() {
  ++update_level_;
}

void TZKTBaseEdit::EndUpdate() {
  // Changes are processed only when the outermost bracket closes; an extra EndUpdate at level zero
  // is ignored.
  if (update_level_ > 0 && --update_level_ == 0) ProcessChanges();
}

void TZKTBaseEdit::Changed(TZKTEditChanges changes, int pos) {
  const TZKTEditChanges closed = ChangeClosure(changes);
  // Within a batch, TextChangedAt keeps the earliest text position. A change at 5 followed by one
  // at 2 reports 2.
  if (closed.Contains(euTextChanged) &&
      (!upd_state_.Changes.Contains(euTextChanged) || pos < upd_state_.TextChangedAt))
    upd_state_.TextChangedAt = pos;
  upd_state_.Changes += closed;
  // A layout change drops the cached row height, so RowHeight measures it again.
  if (closed.Contains(euTextLayout)) row_height_ = -1;
  // DoChanges sees every change at once, even inside a batch; only the display and the events wait
  // for ProcessChanges.
  DoChanges(closed, pos);
  if (update_level_ == 0) ProcessChanges();
}

void TZKTBaseEdit::ProcessChanges() {
  // Changed calls made while processing, such as from CaretPoint, only add to the new upd_state_,
  // which waits for the next ProcessChanges.
  if (processing_) return;
  const TZKTEditUpdateState state = upd_state_;
  // The batch is taken and cleared first, so changes raised by the handlers below start a new
  // batch. While loading, the taken batch is simply dropped.
  upd_state_ = {};
  if (state.Changes.Empty() || Loading()) return;
  TZKTEditChanges changes = state.Changes;
  processing_ = true;
  if (HandleAllocated()) {
    if (changes.Contains(euTextAppearance)) Invalidate();
    if (changes.Contains(euCursorAppearance)) {
      // -100 puts the caret outside any client area when no position is given.
      int x = -100, y = -100;
      // The query may scroll the text to show the caret; once the scroll holds, the caret
      // stays where the last query put it.
      for (int round = 0; round < 4; ++round) {
        bool scrolled = false, redraw = false;
        CaretPoint(x, y, scrolled, redraw);
        if (!scrolled && !redraw) break;
        Invalidate();
      }
      if (Focused()) {
        // A caret outside the text rectangle horizontally is parked at -100 rather than drawn over
        // the frame.
        const bool inside = x >= text_rect_.Left && x <= text_rect_.Right;
        if (!caret_->Created()) UpdateCaretShape();
        caret_->SetPos(inside ? x : -100, inside ? y : -100);
      }
    }
  }
  processing_ = false;
  OfferPrimary();
  const vcl::TLiveness::TWatch alive = Watch();
  if (changes.Contains(euTextChanged)) {
    // A false result from FireEvent ends processing here, so the events after it are not fired.
    // The order is OnTextChangedAt, OnChange, OnModified, then OnCursorPosChanged.
    if (!FireEvent(OnTextChangedAt, this, state.TextChangedAt)) return;
    if (!FireEvent(OnChange, this)) return;
  }
  if (changes.Contains(euModified) && !FireEvent(OnModified, this)) return;
  if (changes.Contains(euCursorChanged)) FireEvent(OnCursorPosChanged, this);
}

int TZKTBaseEdit::RowHeight() {
  if (row_height_ < 0) {
    // "Gg" measures a row with capitals and descenders; the shadow styles add their depth below
    // it.
    row_height_ = vcl::TextExtent(*Font(), u"Gg").cy;
    const TZKTThreeDStyle style = font3d_->Style();
    if (style == tdSunkenShadow || style == tdRaisedShadow || style == tdShadow)
      row_height_ += font3d_->ShadowDepth();
  }
  return row_height_;
}

void TZKTBaseEdit::UpdateRects() {
  inner_rect_ = ClientRect();
  AdjustClientRect(inner_rect_);
  paint_rect_ = inner_rect_;
  text_rect_border_y_ = options_.Contains(eoNarrowHeight) ? 0 : 1;
  // The text lies one pixel inside the paint rectangle on each side, and text_rect_border_y_
  // pixels in at top and bottom. A paint rectangle of (2, 2, 100, 19) gives (3, 3, 99, 18), and
  // under a theme (4, 4, 100, 19).
  text_rect_ = vcl::Rect(paint_rect_.Left + 1, paint_rect_.Top + text_rect_border_y_,
                         paint_rect_.Right - 1, paint_rect_.Bottom - text_rect_border_y_);
  if (IsThemed()) text_rect_ = vcl::OffsetRect(text_rect_, 1, 1);
}

// ---- Properties ----

void TZKTBaseEdit::SetText(const String& value) {
  if (value == text_) return;
  String text = value;
  // While a form is read, the limit may come after the text: it applies to typing only.
  if (max_length_ > 0 && static_cast<int>(text.size()) > max_length_ && !Loading())
    text.resize(static_cast<size_t>(units::BoundaryAtOrBefore(text, max_length_)));
  text_ = std::move(text);
  prev_char_pos_ = current_char_;
  // New text puts the caret and an empty selection at the start; TextReset runs inside the
  // bracket, so its changes are shown together with the text.
  current_char_ = 1;
  sel_start_ = 1;
  sel_length_ = 0;
  BeginUpdate();
  Changed({euTextLayout, euCursorChanged});
  TextReset();
  EndUpdate();
}

void TZKTBaseEdit::SetCurrentChar(int value) {
  // Shift in the application's edit mode extends the selection, as does SelMode.
  const bool extend = sel_mode_ || (ZKTApplication && ZKTApplication->EditMode().Contains(emShift));
  MoveCaret(value, extend);
}

void TZKTBaseEdit::MoveCaret(int pos, bool extend) {
  BeginUpdate();
  // The old caret is kept in prev_char_pos_, which UpdateSelection uses to find the end that
  // moves.
  prev_char_pos_ = current_char_;
  current_char_ = Clamp(pos);
  UpdateSelection(extend);
  Changed({euCursorChanged});
  EndUpdate();
}

void TZKTBaseEdit::UpdateSelection(bool extend) {
  // While text is typed or dragged, the selection is set by that operation, not by caret moves.
  if (insert_ || dragging_) return;
  const int oldStart = sel_start_, oldLength = sel_length_;
  if (!extend) {
    sel_start_ = current_char_;
    sel_length_ = 0;
  } else {
    // The end that stood at the previous caret follows the caret; the other end stays.
    int anchor = prev_char_pos_;
    if (sel_length_ > 0)
      anchor = prev_char_pos_ == sel_start_ ? sel_start_ + sel_length_ : sel_start_;
    sel_start_ = std::min(anchor, current_char_);
    sel_length_ = std::abs(current_char_ - anchor);
  }
  // A repaint is asked for only when a non-empty selection appears, changes or vanishes.
  if ((oldStart != sel_start_ || oldLength != sel_length_) && (oldLength > 0 || sel_length_ > 0))
    Changed({euCursorAppearance, euTextAppearance});
}

void TZKTBaseEdit::SetSelStart(int value) {
  SetSelection(value, 0);
}

void TZKTBaseEdit::SetSelLength(int value) {
  SetSelection(sel_start_, value);
}

void TZKTBaseEdit::SetSelection(int start, int length, bool caretAtStart) {
  ClampRange(start, length);
  BeginUpdate();
  if (start != sel_start_ || length != sel_length_) Changed({euTextAppearance});
  sel_start_ = start;
  sel_length_ = length;
  // SetSelection(2, 3) leaves the caret at 5 with prev_char_pos_ 2; with caretAtStart the caret is
  // at 2 and prev_char_pos_ is 5.
  prev_char_pos_ = caretAtStart ? start + length : start;
  current_char_ = caretAtStart ? start : start + length;
  Changed({euCursorChanged});
  EndUpdate();
}

String TZKTBaseEdit::SelText() const {
  return Copy(sel_start_, sel_length_);
}

void TZKTBaseEdit::SetSelText(const String& value) {
  ReplaceSelection(value, false);
}

void TZKTBaseEdit::SetMaxLength(int value) {
  // Negative values become 0, and 0 leaves the length unlimited wherever max_length_ is checked.
  max_length_ = std::max(0, value);
}

void TZKTBaseEdit::SetReadOnly(bool value) {
  if (read_only_ == value) return;
  read_only_ = value;
  Changed({euTextAppearance});
}

void TZKTBaseEdit::SetModified(bool value) {
  if (modified_ == value) return;
  modified_ = value;
  // Clearing Modified raises no change and no event.
  if (value) Changed({euModified});
}

void TZKTBaseEdit::SetHideSelection(bool value) {
  if (hide_selection_ == value) return;
  hide_selection_ = value;
  // A focused edit keeps its selection shown; DoExit applies HideSelection when focus leaves.
  if (!Focused()) SetNoSelection(value);
}

void TZKTBaseEdit::SetNoSelection(bool value) {
  if (no_selection_ == value) return;
  no_selection_ = value;
  if (sel_length_ > 0) Changed({euTextAppearance});
}

void TZKTBaseEdit::SetCharCase(TEditCharCase value) {
  if (char_case_ == value) return;
  char_case_ = value;
  // During loading the case is only stored; afterwards the text is converted through SetText,
  // which also moves the caret to the start.
  if (Loading()) return;
  if (value == ecUpperCase) SetText(units::UpperCase(text_, CaseLocale(options_)));
  if (value == ecLowerCase) SetText(units::LowerCase(text_, CaseLocale(options_)));
}

void TZKTBaseEdit::SetAlignment(vcl::TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed({euTextLayout});
}

void TZKTBaseEdit::SetDelimiters(const String& value) {
  String kept;
  for (char16_t c : value)
    if (c <= 255 && kept.find(c) == String::npos) kept += c;
  delimiters_ = kept;
}

void TZKTBaseEdit::SetOptions(TZKTEditOptions value) {
  if (options_ == value) return;
  options_ = value;
  // eoNarrowHeight changes the text rectangle, so the rectangles are recomputed before the
  // relayout.
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTBaseEdit::SetHighlightText(vcl::TColor value) {
  if (high_text_color_ == value) return;
  high_text_color_ = value;
  Changed({euTextAppearance});
}

void TZKTBaseEdit::SetHighlightBack(vcl::TColor value) {
  if (high_back_color_ == value) return;
  high_back_color_ = value;
  Changed({euTextAppearance});
}

void TZKTBaseEdit::SetUseGlobalTimer(bool value) {
  if (use_global_timer_ == value) return;
  use_global_timer_ = value;
  // Without a timer yet, the setting is only stored for when one exists.
  if (timer_) timer_->SetGlobalMode(value);
}

void TZKTBaseEdit::SetCaret(const TZKTCaret* value) {
  caret_->Assign(value);
}

void TZKTBaseEdit::SetFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

void TZKTBaseEdit::SetValidator(vcl::TComponent* value) {
  if (validator_ == value) return;
  if (validator_) validator_->RemoveFreeNotification(this);
  validator_ = value;
  // Free notification lets Notification clear the pointer when the component is removed.
  if (validator_) validator_->FreeNotification(this);
}

void TZKTBaseEdit::SetSpellChecker(vcl::TComponent* value) {
  if (spell_checker_ == value) return;
  if (spell_checker_) spell_checker_->RemoveFreeNotification(this);
  spell_checker_ = value;
  if (spell_checker_) spell_checker_->FreeNotification(this);
  Changed({euSpellSettings});
}

void TZKTBaseEdit::SetSpelling(bool value) {
  if (spelling_ == value) return;
  spelling_ = value;
  Changed({euSpellSettings});
}

void TZKTBaseEdit::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomBevelPanel::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  if (component == validator_) validator_ = nullptr;
  if (component == spell_checker_) spell_checker_ = nullptr;
  // The default popup menu pointer is cleared the same way, so it never outlives its menu.
  if (component == def_popup_menu_) def_popup_menu_ = nullptr;
}

void TZKTBaseEdit::GetChange(vcl::TObject* sender) {
  // A bevel change can move the client area, so the text rectangle follows it.
  TZKTCustomBevelPanel::GetChange(sender);
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTBaseEdit::DoThemeChanged() {
  TZKTCustomBevelPanel::DoThemeChanged();
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTBaseEdit::RespondToError(int errorLevel) {
  error_indication_ = errorLevel;
  // Level 0 records that no error is shown and fires nothing.
  if (errorLevel > 0) FireEvent(OnValidationError, this);
}

bool TZKTBaseEdit::OverwriteMode() const {
  // With no ZKTApplication, the edit inserts unless overwriting is forced.
  return force_overwrite_ || (ZKTApplication && !ZKTApplication->EditMode().Contains(emInsert));
}

// ---- The editing primitive ----

String TZKTBaseEdit::CleanInsertText(const String& value) const {
  String out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    // u"ab\tc\r\nd" gives "abc": the tab is a control character, and everything from the CR on is
    // cut.
    if (c == u'\r' || c == u'\n') break;  // one line only: the rest of the text is dropped
    if (c < 32 || c == 0x7F) continue;
    const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
    // A high half followed by a low half is copied as one pair; the index skips the low half.
    if (high && i + 1 < value.size() && value[i + 1] >= 0xDC00 && value[i + 1] <= 0xDFFF) {
      out += c;
      out += value[++i];
      continue;
    }
    if (high || low) continue;  // a lone half of a pair is no character
    out += c;
  }
  return out;
}

void TZKTBaseEdit::ReplaceSelection(String value, bool pasting) {
  // Deletions also ask CanInsertText, with an empty value, so a read-only edit refuses them too.
  if (!CanInsertText(value)) return;
  // Replaying undo or redo skips overwrite widening, AdjustInsertText and the length limit, so the
  // recorded text goes back exactly.
  const bool replaying = undoing_ || redoing_;
  const vcl::TLiveness::TWatch alive = Watch();
  BeginUpdate();
  is_deleting_ = value.empty();
  // Deleting a selection lets a descendant put replacement text in value; by default it stays
  // empty.
  if (is_deleting_ && sel_length_ > 0) GetDeleteText(value);
  BeforeTextChange();
  const int caretBefore = current_char_;
  sel_start_ = Clamp(sel_start_);
  // The selection is forced into the text before erasing. In a 5-unit text, start 4 with length 10
  // becomes length 2.
  sel_length_ = std::clamp(sel_length_, 0, GetLength() + 1 - sel_start_);
  // Overwriting takes the user-perceived character after the caret (a CR LF pair is one).
  if (sel_length_ == 0 && !pasting && !replaying && !value.empty() && OverwriteMode() &&
      sel_start_ <= GetLength())
    sel_length_ = units::NextBoundary(text_, sel_start_ - 1) + 1 - sel_start_;
  const int start = sel_start_;
  const String oldText =
      text_.substr(static_cast<size_t>(start - 1), static_cast<size_t>(sel_length_));
  if (sel_length_ > 0) {
    text_.erase(static_cast<size_t>(start - 1), static_cast<size_t>(sel_length_));
    sel_length_ = 0;
    TextDeleted(start, oldText);
  }
  if (!replaying) {
    AdjustInsertText(start, value);
    // An insertion beyond the limit is dropped whole; a removed selection stays removed.
    if (max_length_ > 0 && GetLength() + static_cast<int>(value.size()) > max_length_)
      value.clear();
  }
  if (oldText.empty() && value.empty()) {
    // Nothing changed: no undo step, no change events.
    is_deleting_ = false;
    EndUpdate();
    return;
  }
  text_.insert(static_cast<size_t>(start - 1), value);
  // The record holds what really happened: after the overwrite selection, with the text that
  // went in.
  TZKTUndoRecord record{
      value,      oldText, start, static_cast<int>(oldText.size()), static_cast<int>(value.size()),
      caretBefore};
  if (undoing_) {
    redo_buffer_.push_back(std::move(record));
  } else {
    undo_buffer_.push_back(std::move(record));
    if (!redoing_) redo_buffer_.clear();
  }
  SetModified(true);
  Changed({euTextChanged}, start);
  prev_char_pos_ = current_char_;
  // The caret goes after the inserted text: "xyz" at 3 leaves it at 6.
  current_char_ = Clamp(start + static_cast<int>(value.size()));
  // During a search the selection is left for the search to set.
  if (!searching_) {
    sel_start_ = current_char_;
    sel_length_ = 0;
  }
  Changed({euCursorChanged});
  AfterTextChange();
  // When the edit is gone after AfterTextChange, no member is touched, so the bracket is not
  // closed.
  if (!alive) return;
  is_deleting_ = false;
  EndUpdate();
}

void TZKTBaseEdit::TypeText(String value) {
  if (char_case_ == ecUpperCase) value = units::UpperCase(value, CaseLocale(options_));
  if (char_case_ == ecLowerCase) value = units::LowerCase(value, CaseLocale(options_));
  const vcl::TLiveness::TWatch alive = Watch();
  insert_ = true;
  ReplaceSelection(value, false);
  // insert_ is reset only if the edit still exists.
  if (alive) insert_ = false;
}

void TZKTBaseEdit::Typed(char16_t key) {
  const bool high = key >= 0xD800 && key <= 0xDBFF, low = key >= 0xDC00 && key <= 0xDFFF;
  const char16_t waiting = pending_high_;
  // Any key clears a waiting high half, so a high half followed by an ordinary key is lost.
  pending_high_ = 0;
  if (high) {
    // The first half of a pair waits for its second; both go in as one edit.
    pending_high_ = key;
    return;
  }
  if (low) {
    // For example, U+1F600 arrives as 0xD83D and then 0xDE00 and goes in as one two-unit edit, so
    // undo removes both halves.
    if (waiting != 0) TypeText(String{waiting, key});
    return;  // a lone second half is dropped
  }
  if (key < 32 || key == 0x7F) return;
  TypeText(String(1, key));
}

void TZKTBaseEdit::DeleteBackward() {
  if (!Enabled() || read_only_) return;
  if (sel_length_ == 0 || BackspaceExtendsSelection()) {
    if (sel_start_ > 1) {
      // With no selection, the selection grows back to the previous cluster boundary, so Backspace
      // removes a whole user-perceived character.
      const int previous = units::PreviousBoundary(text_, sel_start_ - 1) + 1;
      sel_length_ += sel_start_ - previous;
      sel_start_ = previous;
    }
  }
  if (sel_length_ == 0) return;
  ReplaceSelection(String(), false);
}

void TZKTBaseEdit::DeleteForward() {
  if (read_only_ || text_.empty()) return;
  if (sel_length_ == 0) {
    // With the caret after the last character, there is nothing ahead to delete.
    if (current_char_ > GetLength()) return;
    sel_start_ = current_char_;
    sel_length_ = units::NextBoundary(text_, current_char_ - 1) + 1 - current_char_;
  }
  ReplaceSelection(String(), false);
}

// ---- Range operations ----

void TZKTBaseEdit::ClampRange(int& start, int& count) const {
  // The part of the range that lies in the text.
  if (start < 1) count -= 1 - start, start = 1;
  // Start -2 with count 5 keeps count 2 from start 1. In "abc", start 3 with count 9 becomes count
  // 1.
  start = Clamp(start);
  count = std::clamp(count, 0, GetLength() + 1 - start);
}

String TZKTBaseEdit::Copy(int start, int count) const {
  ClampRange(start, count);
  return text_.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

void TZKTBaseEdit::Replace(int start, int count, const String& text) {
  ClampRange(start, count);
  const int savedStart = sel_start_, savedLength = sel_length_;
  BeginUpdate();
  SetSelection(start, count);
  ReplaceSelection(text, true);
  // The old selection is restored by its old numbers, clamped to the new text, not shifted by the
  // replacement. pasting keeps overwrite mode from widening the range.
  SetSelection(savedStart, savedLength);
  EndUpdate();
}

void TZKTBaseEdit::Upper(int start, int count) {
  Replace(start, count, units::UpperCase(Copy(start, count), CaseLocale(options_)));
}

void TZKTBaseEdit::Lower(int start, int count) {
  Replace(start, count, units::LowerCase(Copy(start, count), CaseLocale(options_)));
}

void TZKTBaseEdit::Insert(int at, const String& s) {
  BeginUpdate();
  // Unlike Replace, the caret stays after the inserted text.
  SetSelection(at, 0);
  ReplaceSelection(s, true);
  EndUpdate();
}

String TZKTBaseEdit::Cut(int start, int count) {
  // The text is copied before it is removed, and the removal goes through undo like any edit.
  String removed = Copy(start, count);
  Replace(start, count, String());
  return removed;
}

void TZKTBaseEdit::Clear() {
  BeginUpdate();
  // Clearing goes through the editing primitive, so it can be undone and marks the text modified.
  SetSelection(1, GetLength());
  ReplaceSelection(String(), true);
  EndUpdate();
}

void TZKTBaseEdit::ClearSelection() {
  if (read_only_ || sel_length_ == 0) return;
  ReplaceSelection(String(), true);
}

// ---- Words ----

bool TZKTBaseEdit::IsDelimiter(char32_t c) const {
  // Up to 255, only the Delimiters list counts; above that, white space counts.
  if (c <= 255) return delimiters_.find(static_cast<char16_t>(c)) != String::npos;
  return units::IsWhiteSpace(c);
}

void TZKTBaseEdit::GotoPrevWord() {
  const auto delim = [this](int i) { return IsDelimiter(text_[static_cast<size_t>(i - 1)]); };
  int i = std::min(current_char_, GetLength());
  if (i > 1 && delim(i)) --i;
  while (i > 1 && !delim(i)) --i;
  MoveCaret(std::max(i, 1), sel_mode_);
}

void TZKTBaseEdit::GotoNextWord() {
  const auto delim = [this](int i) { return IsDelimiter(text_[static_cast<size_t>(i - 1)]); };
  int i = current_char_;
  // In "ab cd" with the caret at 1, the walk stops at the space and leaves the caret at 3.
  if (i < GetLength() && delim(i)) ++i;
  while (i <= GetLength() && !delim(i)) ++i;
  MoveCaret(i, sel_mode_);
}

void TZKTBaseEdit::GetCurrentWord(int& start, int& length) const {
  const auto delim = [this](int i) { return IsDelimiter(text_[static_cast<size_t>(i - 1)]); };
  int i = std::min(current_char_, GetLength());
  // An empty text gives start 1 and length 0 without reading a character.
  if (i < 1) {
    start = 1, length = 0;
    return;
  }
  if (i > 1 && delim(i)) --i;
  while (i > 1 && !delim(i)) --i;
  // The word starts after the delimiter the walk stopped at (none at the text's start).
  start = delim(i) ? i + 1 : i;
  int j = current_char_;
  while (j <= GetLength() && !delim(j)) ++j;
  // In "ab cd" with the caret at 4 or 5, the word found starts at 4 with length 2: "cd".
  length = std::max(0, j - start);
}

void TZKTBaseEdit::SelectCurrentWord() {
  int start = 1, length = 0;
  GetCurrentWord(start, length);
  SetSelection(start, length);
}

void TZKTBaseEdit::SelectLeftWord() {
  const bool mode = sel_mode_;
  const vcl::TLiveness::TWatch alive = Watch();
  // Selection mode is forced so the word move extends the selection, then restored if the edit
  // survives.
  sel_mode_ = true;
  GotoPrevWord();
  if (alive) sel_mode_ = mode;
}

void TZKTBaseEdit::SelectRightWord() {
  const bool mode = sel_mode_;
  const vcl::TLiveness::TWatch alive = Watch();
  sel_mode_ = true;
  GotoNextWord();
  if (alive) sel_mode_ = mode;
}

void TZKTBaseEdit::SelectAll() {
  BeginUpdate();
  if (cursor2end_on_select_all_) MoveCaret(GetLength() + 1, false);
  // SetSelection leaves the caret at the end of the whole text.
  SetSelection(1, GetLength());
  EndUpdate();
}

void TZKTBaseEdit::GotoParaStart() {
  MoveCaret(1, sel_mode_);
}

void TZKTBaseEdit::GotoParaEnd() {
  MoveCaret(GetLength() + 1, sel_mode_);
}

int TZKTBaseEdit::CountWords() const {
  int count = 0;
  bool inWord = false;
  for (char16_t c : text_) {
    const bool delimiter = IsDelimiter(c);
    // A word is counted at each change from a delimiter to a non-delimiter, so "  a  bb " counts
    // 2.
    if (!delimiter && !inWord) ++count;
    inWord = !delimiter;
  }
  return count;
}

// ---- Window, focus and painting ----

void TZKTBaseEdit::CreateWnd() {
  TZKTCustomBevelPanel::CreateWnd();
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTBaseEdit::BoundsChanged(bool sized) {
  TZKTCustomBevelPanel::BoundsChanged(sized);
  // A move without a resize keeps the rectangles.
  if (!sized) return;
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTBaseEdit::Loaded() {
  TZKTCustomBevelPanel::Loaded();
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTBaseEdit::UpdateCaretShape() {
  // Without a handle or focus there is no caret to shape; DoEnter builds it on focus.
  if (!HandleAllocated() || !Focused()) return;
  caret_->SetRowHeight(RowHeight());
  const bool enabled = caret_->IsEnabled();
  caret_->CreateCaret();
  if (enabled || Focused()) caret_->Enable();
}

void TZKTBaseEdit::DoEnter() {
  // Nothing more is done when Survives returns false for the inherited DoEnter.
  if (!Survives([&] { TZKTCustomBevelPanel::DoEnter(); })) return;
  UpdateRects();
  BeginUpdate();
  caret_->SetRowHeight(RowHeight());
  caret_->CreateCaret();
  caret_->Enable();
  SetNoSelection(false);
  // Focus given by a mouse click does not select all, so the click can place the caret.
  if (auto_select_ && !mouse_clicking_) SelectAll();
  Changed({euCursorAppearance, euTextAppearance});
  EndUpdate();
}

void TZKTBaseEdit::DoExit() {
  if (hide_selection_) SetNoSelection(true);
  Changed({euTextAppearance});  // the cue banner may show again
  caret_->Disable();
  caret_->DestroyCaret();
  // A high half still waiting is dropped, so it cannot pair with a key typed after focus returns.
  pending_high_ = 0;
  buffer_.reset();
  TZKTCustomBevelPanel::DoExit();
}

void TZKTBaseEdit::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (IsThemed() && vcl::ThemeServices().Enabled() && Bevel()->Mode() == bmStandard) {
    // Under a theme the standard frame is the theme's edit frame, flat or not; a flat edit
    // shows it hot under the mouse. Inside it a field keeps its own colour, as a text field
    // does in either look, unless it is transparent.
    if (Transparent()) {
      PaintBackground(*Canvas());
    } else {
      Canvas()->Brush()->SetColor(Color());
      Canvas()->FillRect(ClientRect());
    }
    vcl::TThemedElementDetails details;
    details.Part = vcl::TThemedPart::EditFrame;
    // Disabled outranks focused, which outranks hot.
    details.State = !Enabled()     ? vcl::TThemedState::Disabled
                    : Focused()    ? vcl::TThemedState::Focused
                    : MouseAbove() ? vcl::TThemedState::Hot
                                   : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(*Canvas(), details, ClientRect());
  } else {
    TZKTCustomBevelPanel::Paint();
  }
  // Before the first UpdateRects the text rectangle is empty, so it is computed before the text is
  // drawn.
  if (text_rect_.IsEmpty()) UpdateRects();
  PaintText(*Canvas());
}

}  // namespace zkt
