#pragma once
// The text engine of the pack's edits: the text, the caret and the selection, one editing
// primitive (replace the selection), undo and redo, and batches that show a user action's
// changes once. Keys, mouse, clipboard, search and the edit messages are in the
// zkt_base_edit_*.cpp files beside this one; the single-line edit and the memo derive from it.
//
// Positions start at 1: a caret at p stands before character p, length + 1 is the end. They
// count UTF-16 units, but the caret keys, Backspace, Delete and the mouse step by whole
// user-perceived characters.

#include <memory>
#include <vector>

#include "controls/zkt_caret.h"
#include "controls/zkt_custom_bevel_panel.h"
#include "controls/zkt_edit_types.h"
#include "core/zkt_application_types.h"
#include "platform/ui/header_control.h"

namespace vcl {
class TPopupMenu;
class TBitmap;
}  // namespace vcl

namespace zkt {

class TZKT3DCaption;
class TZKTTimer;

class TZKTBaseEdit : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTBaseEdit)

  explicit TZKTBaseEdit(vcl::TComponent* owner);
  ~TZKTBaseEdit() override;

  // ---- Text, caret and selection ----
  const String& Text() const { return text_; }
  void SetText(const String& value) override;
  int CurrentChar() const { return current_char_; }
  void SetCurrentChar(int value);
  int PrevCharPos() const { return prev_char_pos_; }
  int SelStart() const { return sel_start_; }
  void SetSelStart(int value);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int value);
  String SelText() const;
  // The editing primitive: replaces the selection by value (empty: deletes it).
  void SetSelText(const String& value);
  // Selects length characters from start; the caret goes to the selection's end (or start).
  void SetSelection(int start, int length, bool caretAtStart = false);
  bool SelMode() const { return sel_mode_; }
  void SetSelMode(bool value) { sel_mode_ = value; }
  // The selection is there but not drawn (focus left with HideSelection).
  bool NoSelection() const { return no_selection_; }

  // ---- Settings ----
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value);
  bool Modified() const { return modified_; }
  void SetModified(bool value);
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool value);
  bool AutoSelect() const { return auto_select_; }
  void SetAutoSelect(bool value) { auto_select_ = value; }
  bool OEMConvert() const { return oem_convert_; }
  void SetOEMConvert(bool value) { oem_convert_ = value; }
  TEditCharCase CharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase value);
  vcl::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(vcl::TAlignment value);
  // Characters 0 to 255 that separate words (white space above 255 always does).
  const String& Delimiters() const { return delimiters_; }
  void SetDelimiters(const String& value);
  TZKTEditOptions Options() const { return options_; }
  void SetOptions(TZKTEditOptions value);
  vcl::TColor HighlightText() const { return high_text_color_; }
  void SetHighlightText(vcl::TColor value);
  vcl::TColor HighlightBack() const { return high_back_color_; }
  void SetHighlightBack(vcl::TColor value);
  bool TabOnEnter() const { return tab_enter_; }
  void SetTabOnEnter(bool value) { tab_enter_ = value; }
  bool DraggingAllowed() const { return dragging_allowed_; }
  void SetDraggingAllowed(bool value) { dragging_allowed_ = value; }
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value);
  bool FocusOnMouseAbove() const { return focus_on_mouse_above_; }
  void SetFocusOnMouseAbove(bool value) { focus_on_mouse_above_ = value; }
  bool ForceOverwriteMode() const { return force_overwrite_; }
  void SetForceOverwriteMode(bool value) { force_overwrite_ = value; }
  bool AskForLoop() const { return ask_for_loop_; }
  void SetAskForLoop(bool value) { ask_for_loop_ = value; }
  TZKTCaret* Caret() const { return caret_.get(); }
  void SetCaret(const TZKTCaret* value);
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value);
  const String& ValidationMsgString() const { return validation_msg_; }
  void SetValidationMsgString(const String& value) { validation_msg_ = value; }
  vcl::TComponent* Validator() const { return validator_; }
  void SetValidator(vcl::TComponent* value);
  vcl::TComponent* GetValidator() const { return validator_; }
  vcl::TComponent* SpellChecker() const { return spell_checker_; }
  void SetSpellChecker(vcl::TComponent* value);
  bool Spelling() const { return spelling_; }
  void SetSpelling(bool value);

  // ---- Operations ----
  // Brackets that show their changes once, at the outermost end.
  void BeginUpdate();
  void EndUpdate();
  virtual void SelectCurrentWord();
  void SelectRightWord();
  void SelectLeftWord();
  void SelectAll();
  bool Search(const String& s, TZKTSearchStart from, bool caseSensitive, bool wholeWords,
              TZKTSearchDirection direction);
  bool SearchAndReplace(const String& s, const String& r, bool replaceAll, bool prompt,
                        TZKTSearchStart from, bool caseSensitive, bool wholeWords,
                        TZKTSearchDirection direction);
  int FoundAtPos() const { return found_at_pos_; }
  void GotoParaStart();
  void GotoParaEnd();
  void GotoNextWord();
  void GotoPrevWord();
  // Start and length of the word SelectCurrentWord selects.
  void GetCurrentWord(int& start, int& length) const;
  int GetLength() const { return static_cast<int>(text_.size()); }
  int CountWords() const;
  void Replace(int start, int count, const String& text);
  void Upper(int start, int count);
  void Lower(int start, int count);
  void Insert(int at, const String& s);
  void Add(const String& s) { SetText(text_ + s); }
  String Cut(int start, int count);
  String Copy(int start, int count) const;
  void SetSelTextBuf(const String& value) { SetSelText(value); }
  virtual String GetSelTextBuf() const { return SelText(); }
  virtual void Clear();
  void ClearSelection();
  void CopyToClipboard();
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();
  // Pastes the display's primary selection at the caret.
  void PastePrimary();
  bool CanUndo() const { return !undo_buffer_.empty(); }
  bool CanRedo() const { return !redo_buffer_.empty(); }
  void Undo();
  void Redo();
  void ClearUndo();
  const std::vector<TZKTUndoRecord>& UndoBuffer() const { return undo_buffer_; }
  const std::vector<TZKTUndoRecord>& RedoBuffer() const { return redo_buffer_; }
  void SetupEditLabel() {}
  void RespondToError(int errorLevel);
  bool SupportsDefaultIndication() const { return true; }
  // Whether a character separates words.
  bool IsDelimiter(char32_t c) const;
  // The default context menu as it would be built now (nullptr when it would be empty); it is
  // rebuilt for every request.
  vcl::TPopupMenu* BuildDefaultMenu();
  TZKTEditUpdateState UpdateState() const { return upd_state_; }
  // The rectangles of the client area inside the bevel, without the buttons, and of the text.
  const vcl::TRect& InnerRect() const { return inner_rect_; }
  const vcl::TRect& PaintRect() const { return paint_rect_; }
  const vcl::TRect& TextRect() const { return text_rect_; }
  bool Dragging() const { return dragging_; }
  // Answers the search and replace questions; by default a dialog. Returns vcl::mrYes,
  // mrNo, mrCancel or mrAll.
  std::function<int(const String& text, const String& caption, bool offerAll)> OnAsk;

  // ---- Events ----
  vcl::TNotifyEvent OnChange;
  vcl::TNotifyEvent OnModified;
  TZKTTextChangeEvent OnTextChangedAt;
  vcl::TNotifyEvent OnCursorPosChanged;
  vcl::TNotifyEvent OnValidationError;

  void Dispatch(vcl::TMessage& message) override;
  // A theme moves the text a pixel and swaps the frame.
  void DoThemeChanged() override;
  // The application-wide edit mode lacks emInsert, or this edit forces overwriting.
  bool OverwriteMode() const;

 protected:
  // ---- Hooks for descendants ----
  virtual bool CanInsertText(const String& /*value*/) { return !read_only_; }
  virtual void GetDeleteText(String& value) { value.clear(); }
  virtual void BeforeTextChange() {}
  virtual void TextDeleted(int /*pos*/, const String& /*text*/) {}
  virtual void AdjustInsertText(int /*pos*/, String& /*value*/) {}
  virtual void AfterTextChange() {}
  virtual void TextReset() {}
  virtual bool BackspaceExtendsSelection() { return false; }
  // The position nearest a client point.
  virtual int CharAtPoint(vcl::TPoint /*point*/) { return 1; }
  virtual vcl::TPoint CharPosToPoint(int /*pos*/) { return {}; }
  // Where the caret goes; scrolled and redraw tell whether the view moved to show it.
  virtual void CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) {
    x = y = -100;
    scrolled = redraw = false;
  }
  virtual int RowHeight();
  virtual void DoChanges(TZKTEditChanges /*changes*/, int /*pos*/) {}
  // Text as it may be inserted from outside (paste, replace-selection): the single-line edit
  // cuts it at its first line break and drops other control characters and lone surrogates.
  virtual String CleanInsertText(const String& value) const;
  // The caret keys before the shared handling (the single-line edit maps Up and Down).
  virtual void MapKey(uint16_t& /*key*/) {}
  virtual void PaintText(vcl::TCanvas& /*canvas*/) {}
  // Recomputes FInnerRect, FPaintRect and FTextRect.
  virtual void UpdateRects();
  // Records changes at pos; processed at once outside a batch.
  void Changed(TZKTEditChanges changes, int pos = 0);
  void ProcessChanges();
  bool Loading() const;
  bool PasswordMode() const { return password_mode_; }
  void SetPasswordMode(bool value) { password_mode_ = value; }

  void CreateWnd() override;
  void Paint() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyUp(uint16_t& key, vcl::TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;
  void DoContextPopup(vcl::TPoint mousePos, bool& handled) override;
  void BoundsChanged(bool sized) override;
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void GetChange(vcl::TObject* sender) override;

  int row_height_ = -1;
  int text_rect_border_y_ = 1;
  vcl::TRect inner_rect_;
  vcl::TRect paint_rect_;
  vcl::TRect text_rect_;
  bool cursor2end_on_select_all_ = false;
  std::unique_ptr<vcl::TBitmap> buffer_;

 private:
  // The editing primitive behind SetSelText; pasting keeps overwrite mode out.
  void ReplaceSelection(String value, bool pasting);
  // Moves the caret by clusters (shifted: extends the selection).
  void MoveCaret(int pos, bool extend);
  void UpdateSelection(bool extend);
  void Typed(char16_t key);
  void TypeText(String value);
  void DeleteBackward();
  // Selects from the caret to the word boundary before or after it.
  void SelectWordAway(bool forward);
  void DeleteForward();
  void UndoRedo(bool redo);
  int SearchFrom(const String& s, int start, bool caseSensitive, bool wholeWords, bool down) const;
  int Ask(const String& text, const String& caption, bool offerAll, bool offerCancel);
  bool HandleEditMessage(vcl::TMessage& message);
  void ShowContextMenu(vcl::TPoint screen);
  void OfferPrimary();
  void EndMouseSelection();
  void MouseTimer(vcl::TObject*);
  void StartMouseTimer();
  void StopMouseTimer();
  void UpdateCaretShape();
  void SetNoSelection(bool value);
  int Clamp(int pos) const;
  // Cuts a range (start, count) to the text.
  void ClampRange(int& start, int& count) const;
  // The position at a client point, on a cluster boundary.
  int HitPos(vcl::TPoint point);

  String text_;
  int current_char_ = 1;
  int prev_char_pos_ = 1;
  int sel_start_ = 1;
  int sel_length_ = 0;
  int max_length_ = 0;
  bool read_only_ = false;
  bool modified_ = false;
  bool hide_selection_ = true;
  bool auto_select_ = false;
  bool oem_convert_ = false;
  TEditCharCase char_case_ = ecNormal;
  vcl::TAlignment alignment_ = vcl::taLeftJustify;
  String delimiters_ = u" ";
  TZKTEditOptions options_ = kDefaultEditOptions;
  std::vector<TZKTUndoRecord> undo_buffer_;
  std::vector<TZKTUndoRecord> redo_buffer_;
  bool undoing_ = false;
  bool redoing_ = false;
  TZKTEditUpdateState upd_state_;
  int update_level_ = 0;
  bool processing_ = false;
  bool insert_ = false;
  bool sel_mode_ = false;
  bool no_selection_ = false;
  bool dragging_ = false;
  bool left_button_pressed_ = false;
  bool user_select_ = true;
  bool user_drag_ = true;
  bool dragging_allowed_ = true;
  bool is_deleting_ = false;
  bool is_pasting_ = false;
  bool force_overwrite_ = false;
  bool searching_ = false;
  int found_at_pos_ = 0;
  bool ask_for_loop_ = true;
  vcl::TColor high_text_color_ = vcl::clHighlightText;
  vcl::TColor high_back_color_ = vcl::clHighlight;
  bool tab_enter_ = false;
  bool use_global_timer_ = false;
  bool focus_on_mouse_above_ = false;
  bool password_mode_ = false;
  bool mouse_clicking_ = false;
  // Click tracking for the third click.
  uint32_t last_click_time_ = 0;
  int first_click_x_ = 0;
  int first_click_y_ = 0;
  int click_count_ = 0;
  vcl::TPoint last_mouse_;
  vcl::TCursor saved_cursor_ = 0;
  char16_t pending_high_ = 0;
  String offered_primary_;
  std::unique_ptr<TZKTTimer> timer_;
  std::unique_ptr<TZKTCaret> caret_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  vcl::TPopupMenu* def_popup_menu_ = nullptr;
  vcl::TComponent* validator_ = nullptr;
  String validation_msg_;
  vcl::TComponent* spell_checker_ = nullptr;
  bool spelling_ = false;
  int error_indication_ = 0;
};

}  // namespace zkt
