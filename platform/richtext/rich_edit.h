#pragma once
// TRichEdit: a windowed control over a rich-text document, with selection, character
// attributes of the selection, searching, line and column of positions, automatic address
// detection, and formatting and drawing of page ranges for its owners to render with.

#include <memory>

#include "platform/base/set.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_strings.h"
#include "platform/richtext/rich_layout.h"
#include "platform/ui/custom_control.h"

namespace vcl {

enum TSearchType { stWholeWord, stMatchCase, stBackward };
using TSearchTypes = Set<TSearchType>;

class TRichEdit : public TCustomControl {
  VCL_DECLARE_CLASS(TRichEdit)

  explicit TRichEdit(TComponent* owner);
  ~TRichEdit() override;

  TRichEditStrings* Lines() const { return lines_.get(); }
  void SetLines(const TStrings* value) { lines_->Assign(value); }
  const rich::TRichDocument& Document() const { return doc_; }
  const String& Text() const { return doc_.Text(); }
  int GetTextLen() const { return doc_.Length(); }
  // The characters of the range that exist.
  String GetTextRange(int start, int length) const;

  // ---- selection; positions are clamped to the text
  int SelStart() const { return sel_start_; }
  void SetSelStart(int value) { SetSel(value, 0); }
  int SelLength() const { return sel_length_; }
  void SetSelLength(int value) { SetSel(sel_start_, value); }
  void SetSel(int start, int length);
  void SelectAll() { SetSel(0, GetTextLen()); }
  String SelText() const { return GetTextRange(sel_start_, sel_length_); }
  // Replaces the selection, whose format the new text takes (an empty selection: that of the
  // character before it), and puts the caret after it. A selection holding protected text is
  // left as it is, and false answered.
  bool SetSelText(StringView text);

  // ---- attributes of the selection: Booleans answer whether every selected character has
  // them, the others come from the first selected character (an empty selection: the one
  // before the caret).
  bool SelLink() const;
  void SetSelLink(bool value);
  bool SelProtected() const;
  void SetSelProtected(bool value);
  bool SelHidden() const;
  void SetSelHidden(bool value);
  TColor SelColor() const;  // clNone: the automatic colour
  void SetSelColor(TColor value);
  TColor SelBackColor() const;  // clNone: no background of its own
  void SetSelBackColor(TColor value);
  int SelSize() const;  // points
  void SetSelSize(int points);

  // Position of what inside [start, start + length), searching from the end with stBackward;
  // -1 when not found.
  int FindText(StringView what, int start, int length, TSearchTypes options) const;
  // The paragraph (Y, the index in Lines) and the column (X) of the caret, or of a position.
  TPoint CaretPos() const { return PositionOf(sel_start_); }
  TPoint PositionOf(int pos) const;

  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  bool AutoURLDetect() const { return auto_url_detect_; }
  void SetAutoURLDetect(bool value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  TColor LinkColor() const { return link_color_; }
  void SetLinkColor(TColor value);
  // Off, pictures are left out of drawing (a map of character colours wants no picture's).
  bool DrawPictures() const { return draw_pictures_; }
  void SetDrawPictures(bool value);
  // The colour of pages where no text paints (the resolved Color unless a descendant says
  // otherwise).
  virtual TColor BackgroundColor() const;

  // ---- pages: pixels at 96 per inch; pageWidth rich::kUnlimitedWidth does not wrap
  rich::TRichLayout FormatRange(int firstChar, int pageWidth, int maxHeight) const;
  void PaintRange(TCanvas& canvas, const rich::TRichLayout& layout, const TRect& page) const;

  TNotifyEvent OnChange;

 protected:
  void Paint() override;

 private:
  friend class TRichEditStrings;
  rich::TCharFormat BaseFormat() const;
  // Replaces the range without looking at protection; fires the change.
  void ReplaceRange(int start, int length, StringView text, const rich::TCharFormat& format);
  void ChangeSelection(const std::function<void(rich::TCharFormat&)>& change);
  bool AllSelected(bool rich::TCharFormat::*attribute) const;
  const rich::TCharFormat& FirstSelected() const;
  void DocumentChanged();
  void LoadDocument(
      const std::function<void(rich::TRichDocument&, const rich::TCharFormat&)>& read);

  rich::TRichDocument doc_;
  std::unique_ptr<TRichEditStrings> lines_;
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool modified_ = false;
  bool auto_url_detect_ = false;
  bool word_wrap_ = true;
  TColor link_color_ = clBlue;
  bool draw_pictures_ = true;
  bool updating_ = false;
};

}  // namespace vcl
