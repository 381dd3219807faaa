/*
 * Implements the rich edit control over a rich::TRichDocument it owns. The selection is two
 * clamped integers; attribute getters read formats from the document, and setters rewrite the
 * selected range through ChangeFormat. Text edits go through ReplaceRange and loads through
 * LoadDocument, and both end in DocumentChanged. DocumentChanged marks addresses when detection is
 * on, repaints, and fires OnChange unless an update is under way. Each paint lays the document out
 * afresh from character 0 and draws it with the control's colours.
 */
#include "platform/richtext/rich_edit.h"

#include <algorithm>

#include "platform/base/unicode_text.h"
#include "platform/graphics/system_colors.h"
#include "platform/richtext/address_detection.h"
#include "platform/richtext/rich_painter.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TRichEdit, TCustomControl)

TRichEdit::TRichEdit(TComponent* owner)
    : TCustomControl(owner), lines_(std::make_unique<TRichEditStrings>(*this)) {
  // A new control has a default size of 185 by 89 and a window-coloured background.
  SetBounds(Left(), Top(), 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
}

TRichEdit::~TRichEdit() = default;

String TRichEdit::GetTextRange(int start, int length) const {
  // The range is clamped, so asking past the end answers only the characters that exist.
  start = std::clamp(start, 0, GetTextLen());
  length = std::clamp(length, 0, GetTextLen() - start);
  return doc_.Text().substr(start, length);
}

void TRichEdit::SetSel(int start, int length) {
  start = std::clamp(start, 0, GetTextLen());
  sel_start_ = start;
  // Length is clamped after start, so SetSel(3, 10) on a five-character text selects positions 3
  // and 4.
  sel_length_ = std::clamp(length, 0, GetTextLen() - start);
}

bool TRichEdit::SetSelText(StringView text) {
  // An empty selection checks nothing, so inserting at a caret is never refused.
  for (int i = sel_start_; i < sel_start_ + sel_length_; ++i) {
    if (doc_.CharFormat(i).Protected) return false;
  }
  rich::TCharFormat format = FirstSelected();
  // Inserted text does not carry on a link it lands in or beside.
  format.Link = false;
  ReplaceRange(sel_start_, sel_length_, text, format);
  SetSel(sel_start_ + static_cast<int>(text.size()), 0);
  return true;
}

const rich::TCharFormat& TRichEdit::FirstSelected() const {
  // Picks the first selected character, else the one before the caret, else the first character,
  // else the default format of an empty text.
  if (sel_length_ > 0) return doc_.CharFormat(sel_start_);
  if (sel_start_ > 0) return doc_.CharFormat(sel_start_ - 1);
  return GetTextLen() > 0 ? doc_.CharFormat(0) : doc_.DefaultCharFormat();
}

bool TRichEdit::AllSelected(bool rich::TCharFormat::*attribute) const {
  // An empty selection reports the attribute of the character that FirstSelected picks.
  if (sel_length_ == 0) return FirstSelected().*attribute;
  for (int i = sel_start_; i < sel_start_ + sel_length_; ++i) {
    if (!(doc_.CharFormat(i).*attribute)) return false;
  }
  return true;
}

void TRichEdit::ChangeSelection(const std::function<void(rich::TCharFormat&)>& change) {
  // With nothing selected, no format changes. This path neither sets Modified nor fires OnChange;
  // it only repaints.
  if (sel_length_ == 0) return;
  doc_.ChangeFormat(sel_start_, sel_length_, change);
  if (HandleAllocated()) Invalidate();
}

bool TRichEdit::SelLink() const {
  return AllSelected(&rich::TCharFormat::Link);
}
void TRichEdit::SetSelLink(bool value) {
  ChangeSelection([value](rich::TCharFormat& f) { f.Link = value; });
}
bool TRichEdit::SelProtected() const {
  return AllSelected(&rich::TCharFormat::Protected);
}
void TRichEdit::SetSelProtected(bool value) {
  ChangeSelection([value](rich::TCharFormat& f) { f.Protected = value; });
}
bool TRichEdit::SelHidden() const {
  return AllSelected(&rich::TCharFormat::Hidden);
}
void TRichEdit::SetSelHidden(bool value) {
  ChangeSelection([value](rich::TCharFormat& f) { f.Hidden = value; });
}
TColor TRichEdit::SelColor() const {
  return FirstSelected().Color;
}
void TRichEdit::SetSelColor(TColor value) {
  ChangeSelection([value](rich::TCharFormat& f) { f.Color = value; });
}
TColor TRichEdit::SelBackColor() const {
  return FirstSelected().BackColor;
}
void TRichEdit::SetSelBackColor(TColor value) {
  ChangeSelection([value](rich::TCharFormat& f) { f.BackColor = value; });
}
int TRichEdit::SelSize() const {
  return FirstSelected().HalfPoints / 2;
}
void TRichEdit::SetSelSize(int points) {
  // Points are clamped to 1..1638 before doubling, so SetSelSize(2000) stores 3276 half-points and
  // SelSize then answers 1638.
  const int half_points = std::clamp(points, 1, 1638) * 2;
  ChangeSelection([half_points](rich::TCharFormat& f) { f.HalfPoints = half_points; });
}

int TRichEdit::FindText(StringView what, int start, int length, TSearchTypes options) const {
  start = std::clamp(start, 0, GetTextLen());
  length = std::clamp(length, 0, GetTextLen() - start);
  const auto n = static_cast<int>(what.size());
  // An empty pattern, or one longer than the range, never matches.
  if (n == 0 || n > length) return -1;
  String lowered_text, lowered_what;
  StringView text = doc_.Text();
  if (!options.Contains(stMatchCase)) {
    // Folded one character for one, so that a place found is the same place in the text.
    lowered_text = UnicodeFoldCase(text);
    lowered_what = UnicodeFoldCase(what);
    text = lowered_text;
    what = lowered_what;
  }
  // Word characters are ASCII letters, digits, underscore and anything from U+00C0 up. Positions
  // outside the text count as non-word, so a match at either end of the text can be whole.
  auto is_word = [&](int i) {
    if (i < 0 || i >= GetTextLen()) return false;
    const char16_t c = text[i];
    return c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
           (c >= u'A' && c <= u'Z') || c >= 0xC0;
  };
  auto whole = [&](int at) {
    // With stWholeWord, the characters just before the match and just after it must both be
    // non-word.
    return !options.Contains(stWholeWord) || (!is_word(at - 1) && !is_word(at + n));
  };
  const StringView range = text.substr(start, length);
  if (options.Contains(stBackward)) {
    // rfind from npos takes the last match, and each rejected match moves the search to one place
    // before it. With range "abab" and pattern "ab", matches 2 and then 0 are tried.
    for (size_t from = StringView::npos;;) {
      const size_t at = range.rfind(what, from);
      if (at == StringView::npos) return -1;
      if (whole(start + static_cast<int>(at))) return start + static_cast<int>(at);
      // After a rejected match at 0 there is nowhere earlier to look, and at - 1 would wrap.
      if (at == 0) return -1;
      from = at - 1;
    }
  }
  for (size_t from = 0;;) {
    const size_t at = range.find(what, from);
    if (at == StringView::npos) return -1;
    if (whole(start + static_cast<int>(at))) return start + static_cast<int>(at);
    // Stepping only one past the match lets overlapping matches be tried.
    from = at + 1;
  }
}

TPoint TRichEdit::PositionOf(int pos) const {
  pos = std::clamp(pos, 0, GetTextLen());
  const int paragraph = doc_.ParagraphOf(pos);
  // In text "ab\rcd", pos 4 is in paragraph 1, which starts at 3, so the point is (1, 1).
  return {pos - doc_.ParagraphStart(paragraph), paragraph};
}

void TRichEdit::SetAutoURLDetect(bool value) {
  if (auto_url_detect_ == value) return;
  auto_url_detect_ = value;
  // Turning detection off leaves existing marks in place.
  if (value) {
    rich::MarkAddresses(doc_);
    if (HandleAllocated()) Invalidate();
  }
}

void TRichEdit::SetWordWrap(bool value) {
  if (word_wrap_ == value) return;
  word_wrap_ = value;
  if (HandleAllocated()) Invalidate();
}

void TRichEdit::SetLinkColor(TColor value) {
  if (link_color_ == value) return;
  link_color_ = value;
  if (HandleAllocated()) Invalidate();
}

void TRichEdit::SetDrawPictures(bool value) {
  if (draw_pictures_ == value) return;
  draw_pictures_ = value;
  if (HandleAllocated()) Invalidate();
}

TColor TRichEdit::BackgroundColor() const {
  return ColorToRGB(Color());
}

rich::TRichLayout TRichEdit::FormatRange(int firstChar, int pageWidth, int maxHeight) const {
  rich::TRichFonts fonts(doc_);
  return rich::LayoutDocument(doc_, fonts, firstChar, pageWidth, maxHeight);
}

void TRichEdit::PaintRange(TCanvas& canvas, const rich::TRichLayout& layout,
                           const TRect& page) const {
  rich::TRichFonts fonts(doc_);
  const rich::TPaintColors colors{BackgroundColor(), ColorToRGB(Font()->Color()),
                                  ColorToRGB(link_color_), draw_pictures_};
  rich::PaintLayout(canvas, doc_, fonts, layout, page, colors);
}

void TRichEdit::Paint() {
  const TRect client = ClientRect();
  const auto layout =
      FormatRange(0, word_wrap_ ? client.Width() : rich::kUnlimitedWidth, client.Height());
  PaintRange(*Canvas(), layout, client);
}

rich::TCharFormat TRichEdit::BaseFormat() const {
  rich::TCharFormat format;
  // A font size of 10 gives 20 half-points; any size under 1 point becomes 2.
  format.HalfPoints = std::max(2, Font()->Size() * 2);
  format.Style = Font()->Style();
  return format;
}

void TRichEdit::ReplaceRange(int start, int length, StringView text,
                             const rich::TCharFormat& format) {
  doc_.Replace(start, length, text, format);
  // Re-clamps the selection to the new text length, which may have shrunk.
  SetSel(sel_start_, sel_length_);
  modified_ = true;
  DocumentChanged();
}

void TRichEdit::LoadDocument(
    const std::function<void(rich::TRichDocument&, const rich::TCharFormat&)>& read) {
  // Entry 0 of the font table becomes the control's font before the reader runs, and the base
  // format carries the font's size and style.
  doc_.SetFirstFont({Font()->Name(), Font()->Charset()});
  read(doc_, BaseFormat());
  // A load puts the caret at the start and leaves the control unmodified.
  SetSel(0, 0);
  modified_ = false;
  DocumentChanged();
}

void TRichEdit::DocumentChanged() {
  // After every change, addresses are marked again over the whole document.
  if (auto_url_detect_) rich::MarkAddresses(doc_);
  if (HandleAllocated()) Invalidate();
  if (!updating_ && OnChange) OnChange(this);
}

}  // namespace vcl
