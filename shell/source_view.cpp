/*
 * Builds the source view: a note row, hidden unless a note is given, above a tab control that
 * holds a find row and the memo. ShowSources copies the demo's sources, keeps pointers into that
 * copy for each named file (form file, header, unit, in that order) and makes one tab per file.
 * Every tab change runs ShowFile. ShowFile colours a file as C++, or, when its name ends in .txt,
 * as a form file once the form hider has taken out non-visual components, and it writes a status
 * line. The find field's keys and the memo's Ctrl+F and F3 events all lead to FocusFind or
 * FindNext. FindNext searches from the cursor and, failing that, once more from the file's far
 * end.
 */
#include "shell/source_view.h"

#include "controls/zkt_edit.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_tab_strip.h"
#include "platform/graphics/font.h"
#include "shell/source_memo.h"
#include "system/zkt_hide_non_vc.h"

namespace panoshow {

using vcl::String;

VCL_IMPLEMENT_CLASS(TDemoSourceView, zkt::TZKTSimplePanel)

namespace {

constexpr int kFindRowHeight = 28;
constexpr int kNoteRowHeight = 26;

// Keeps Enter and Escape, which a shown demo's default and cancel buttons would take otherwise.
class TFindField : public zkt::TZKTEdit {
 public:
  using zkt::TZKTEdit::TZKTEdit;

  // Answering CM_WANTSPECIALKEY with 1 claims Enter and Escape for the edit, so they reach its
  // OnKeyDown (FindKeyDown) instead of the form's buttons. Every other message goes on to the base
  // edit.
  void Dispatch(vcl::TMessage& message) override {
    if (message.Msg == vcl::CM_WANTSPECIALKEY &&
        (message.WParam == vcl::VK_RETURN || message.WParam == vcl::VK_ESCAPE)) {
      message.Result = 1;
      return;
    }
    zkt::TZKTEdit::Dispatch(message);
  }
};

// The label belongs to owner, which frees it, but sits in parent; auto size is off, so the bounds
// set after this call hold.
zkt::TZKTSimpleLabel* AddLabel(vcl::TComponent* owner, vcl::TWinControl* parent) {
  auto* label = new zkt::TZKTSimpleLabel(owner);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  return label;
}

// Counts line breaks and adds one for a last line that has none. So "a\nb" and "a\nb\n" both give
// "2 lines", and an empty text gives "0 lines".
String LinesOf(const String& text) {
  int lines = text.empty() || text.back() == u'\n' ? 0 : 1;
  for (const char16_t c : text) lines += c == u'\n';
  return vcl::IntToStr(lines) + (lines == 1 ? u" line" : u" lines");
}

}  // namespace

TDemoSourceView::TDemoSourceView(vcl::TComponent* owner) : zkt::TZKTSimplePanel(owner) {
  note_row_ = new zkt::TZKTSimplePanel(this);
  note_row_->SetParent(this);
  // Aligned to the top above the tabs, which fill the rest; it stays hidden until ShowSources gets
  // a note.
  note_row_->SetAlign(vcl::alTop);
  note_row_->SetHeight(kNoteRowHeight);
  note_row_->SetVisible(false);
  note_ = AddLabel(this, note_row_);
  note_->SetBounds(8, 5, 700, 16);
  note_->Font()->SetColor(vcl::clMaroon);

  tabs_ = new zkt::TZKTTabControl(this);
  tabs_->SetParent(this);
  tabs_->SetAlign(vcl::alClient);
  // Runs after the tab changes, so TabIndex is already the new tab.
  tabs_->OnChange = [this](vcl::TObject*) { ShowFile(tabs_->TabIndex()); };

  find_row_ = new zkt::TZKTSimplePanel(this);
  // The find row and the memo live inside the tab control: the row on top, the memo filling what
  // is left.
  find_row_->SetParent(tabs_);
  find_row_->SetAlign(vcl::alTop);
  find_row_->SetHeight(kFindRowHeight);
  zkt::TZKTSimpleLabel* caption = AddLabel(this, find_row_);
  caption->SetBounds(6, 7, 34, 16);
  caption->SetCaption(u"Find:");
  find_ = new TFindField(this);
  find_->SetParent(find_row_);
  find_->SetBounds(42, 3, 220, 22);
  find_->SetCueBanner(u"Ctrl+F, then Enter for the next");
  // Enter reaches this handler because TFindField claims it; see FindKeyDown.
  find_->OnKeyDown = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState shift) {
    FindKeyDown(key, shift);
  };
  status_ = AddLabel(this, find_row_);
  status_->SetBounds(274, 7, 420, 16);

  memo_ = new TSourceMemo(this);
  memo_->SetParent(tabs_);
  memo_->SetAlign(vcl::alClient);
  memo_->SetAskForLoop(false);
  // Ctrl+F in the memo moves to the find field; F3 and Shift+F3 search without leaving the memo.
  memo_->OnFindRequest = [this](vcl::TObject*) { FocusFind(); };
  memo_->OnFindAgain = [this](vcl::TObject*) { FindNext(true); };
  memo_->OnFindBack = [this](vcl::TObject*) { FindNext(false); };
}

void TDemoSourceView::ShowSources(const TDemoSources& sources, const String& note) {
  // files_ points at members of this copy, not at the caller's argument, so the pointers outlive
  // the call.
  sources_ = sources;
  files_.clear();
  // Files without a name get no tab, so tab i always matches files_[i].
  for (const TSourceText* file : {&sources_.FormFile, &sources_.Header, &sources_.Unit})
    if (!file->Name.empty()) files_.push_back(file);
  note_->SetCaption(note);
  note_row_->SetVisible(!note.empty());
  tabs_->Tabs()->Clear();
  for (const TSourceText* file : files_) tabs_->Tabs()->Add(file->Name);
  // With no files the index is -1, which ShowFile answers with an empty memo.
  tabs_->SetTabIndex(files_.empty() ? -1 : 0);
  ShowFile(tabs_->TabIndex());
}

bool TDemoSourceView::NoteShown() const {
  return note_row_->Visible();
}

void TDemoSourceView::ShowFile(int tab) {
  // Out of range, including -1 when there are no files: the memo is cleared and the status is
  // emptied.
  if (tab < 0 || tab >= static_cast<int>(files_.size())) {
    memo_->ShowSource(String(), TSourceLanguage::Cpp);
    status_->SetCaption(String());
    return;
  }
  const TSourceText& file = *files_[static_cast<size_t>(tab)];
  // A name ending in .txt marks a form file; every other file is coloured as C++.
  const bool formFile = file.Name.ends_with(u".txt");
  if (!formFile) {
    memo_->ShowSource(file.Text, TSourceLanguage::Cpp);
    status_->SetCaption(file.Name + u", " + LinesOf(file.Text) + u", read-only");
    return;
  }
  // The form's own hider may keep its non-visual components out of view.
  const zkt::TZKTFormView view = zkt::HideNonVisualObjects(file.Text);
  // The memo shows the hider's text, so both the line numbers and the status line's count describe
  // what is shown, not the file as stored.
  memo_->ShowSource(view.Text, TSourceLanguage::FormFile);
  String hidden;
  if (view.Hidden > 0)
    hidden =
        u", " + vcl::IntToStr(view.Hidden) +
        (view.Hidden == 1 ? u" non-visual component hidden" : u" non-visual components hidden");
  // For example: "Unit1.txt, 40 lines, 2 non-visual components hidden, read-only".
  status_->SetCaption(file.Name + u", " + LinesOf(view.Text) + hidden + u", read-only");
}

bool TDemoSourceView::FindNext(bool forward) {
  const String what = find_->Text();
  // An empty field searches for nothing and leaves the status line as it was.
  if (what.empty()) return false;
  const zkt::TZKTSearchDirection direction = forward ? zkt::sdDown : zkt::sdUp;
  // The first search runs from the cursor in the chosen direction. If it misses, a second search
  // starts from the top (forward) or the bottom (backward), which goes round the file's end. Only
  // when both miss is the text absent.
  const bool found =
      memo_->Search(what, zkt::stCursor, false, false, direction) ||
      memo_->Search(what, forward ? zkt::stTop : zkt::stBottom, false, false, direction);
  if (!found) {
    status_->SetCaption(u"\u201C" + what + u"\u201D is not in this file");
    return false;
  }
  // Row() is 0-based and is shown 1-based; with word wrap off, each row is one line.
  status_->SetCaption(u"\u201C" + what + u"\u201D on line " + vcl::IntToStr(memo_->Row() + 1));
  return true;
}

void TDemoSourceView::FocusFind() {
  find_->SetFocus();
  find_->SelectAll();
}

void TDemoSourceView::FindKeyDown(uint16_t& key, vcl::TShiftState shift) {
  // Enter and F3 search forward, and either key with Shift searches backward. Zeroing the key
  // keeps the edit from acting on it.
  if (key == vcl::VK_RETURN || key == kKeyF3) {
    key = 0;
    FindNext(!shift.Contains(vcl::ssShift));
  } else if (key == vcl::VK_ESCAPE || key == vcl::VK_DOWN) {
    key = 0;
    memo_->SetFocus();
  }
}

}  // namespace panoshow
