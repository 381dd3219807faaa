/*
 * Keeps hyperlinks and bookmarks as markup inside the rich edit's text. A link is a hidden opening
 * marker, the visible link text, and a hidden closing marker that holds its kind and address.
 * FindLink parses the link around a position, and the insert, change and delete methods edit the
 * markers around that link. MarkAllLink and MarkLinksForLabel scan the whole text and format each
 * link, keeping the user's selection and modified flag. A bookmark is a hidden run of opening
 * marker, name and closing marker, and is found by searching for that exact run.
 */
#include "controls/zkt_rich_hyper_text.h"

#include <algorithm>
#include <climits>

#include "controls/zkt_rich_edit.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRichHyperText, vcl::TPersistent)

namespace {

constexpr char16_t kLinkOpen[] = u"\x01HR\x02";
constexpr char16_t kLinkCloseStart[] = u"\x01/HR:";
constexpr char16_t kMarkEnd = u'\x02';
constexpr char16_t kBookMarkOpen[] =
    u"\x01"
    u"BM\x02";
constexpr char16_t kBookMarkClose[] = u"\x01/BM\x02";
constexpr int kOpenLength = 4;
constexpr int kCloseStartLength = 5;
constexpr int kMaxLinkDistance = 50;  // from the opening to the closing marker, exclusive

// Markers are matched case-sensitively.
const vcl::TSearchTypes kExact{vcl::stMatchCase};

String ClosingMarker(bool kind, const String& address) {
  // True kinds are written as LNK and false kinds as URL, followed by = and the address.
  return kLinkCloseStart + String(kind ? u"LNK" : u"URL") + u"=" + address + kMarkEnd;
}

// Selects a range, runs work, and puts back the selection and the modified flag.
template <typename Work>
void KeepingSelection(TZKTRichEdit& edit, Work work) {
  const int start = edit.SelStart(), length = edit.SelLength();
  const bool modified = edit.Modified();
  work();
  edit.SetSel(start, length);
  edit.SetModified(modified);
}

// Inserts hidden markup at pos.
void InsertHidden(TZKTRichEdit& edit, int pos, const String& text) {
  // The markup is inserted, selected, hidden, and cleared of link and protection formatting so it
  // never looks like link text.
  edit.SetSel(pos, 0);
  edit.SetSelText(text);
  edit.SetSel(pos, static_cast<int>(text.size()));
  edit.SetSelHidden(true);
  edit.SetSelLink(false);
  edit.SetSelProtected(false);
}

}  // namespace

bool TZKTRichHyperText::FindLink(int pos, Link& link) const {
  // Position 0 is never inside a link; InsertLink makes sure something comes before every link.
  if (!editor_ || pos <= 0) return false;
  const String& text = editor_->Text();
  const int length = editor_->GetTextLen();
  // Searching backwards from pos finds the opening marker closest before pos.
  link.open = editor_->FindText(kLinkOpen, 0, pos, kExact + vcl::TSearchTypes{vcl::stBackward});
  if (link.open < 0) return false;
  const int text_start = link.open + kOpenLength;
  // The closing marker counts only when it starts before open + kMaxLinkDistance: look no
  // further, so a scan over many markers stays linear in the text.
  const int window = std::min(length, link.open + kMaxLinkDistance - 1 + kCloseStartLength);
  link.close = editor_->FindText(kLinkCloseStart, text_start, window - text_start, kExact);
  // A closing marker directly after the opening one, meaning empty link text, is rejected.
  if (link.close <= text_start || link.close >= link.open + kMaxLinkDistance) return false;
  // pos must be inside the visible link text.
  if (pos < text_start || pos >= link.close) return false;
  const size_t kind_start = link.close + kCloseStartLength;
  const size_t end = text.find(kMarkEnd, kind_start);
  const size_t equals = text.find(u'=', kind_start);
  // A closing marker without both = and its end character is not counted as a link.
  if (end == String::npos || equals == String::npos || equals > end) return false;
  // Any kind other than URL, compared without regard to case, counts as an internal link (true).
  link.kind = !vcl::SameText(vcl::StringView(text).substr(kind_start, equals - kind_start), u"URL");
  link.address = text.substr(equals + 1, end - equals - 1);
  // close_end is one past the end of the closing marker.
  link.close_end = static_cast<int>(end) + 1;
  return true;
}

bool TZKTRichHyperText::GetLinkParams(int pos, bool& kind, String& address) const {
  Link link;
  if (!FindLink(pos, link)) return false;
  kind = link.kind;
  address = link.address;
  return true;
}

bool TZKTRichHyperText::GetLinkParams(bool& kind, String& address) const {
  // Uses the start of the selection.
  return editor_ && GetLinkParams(editor_->SelStart(), kind, address);
}

bool TZKTRichHyperText::ValidLinkSelection() const {
  if (!editor_) return false;
  bool kind;
  String address;
  // A selection that already has the link attribute counts, and so does a caret inside marked-up
  // link text.
  return (editor_->SelLength() > 0 && editor_->SelLink()) || GetLinkParams(kind, address);
}

bool TZKTRichHyperText::InsertLink(bool kind, const String& address) {
  if (!editor_ || editor_->SelLength() == 0) return false;
  const String trimmed = vcl::Trim(address);
  if (trimmed.empty()) return false;
  int start = editor_->SelStart();
  int length = editor_->SelLength();
  const String& text = editor_->Text();
  while (length > 0 && text[start + length - 1] < 32) --length;
  if (length == 0) return false;
  if (start == 0) {  // the label's scan starts at 1, so something must precede a link
    editor_->SetSel(0, 0);
    editor_->SetSelText(u" ");
    start = 1;
  }
  const int end = start + length;
  // The closing marker goes in first, so start stays correct; inserting the opening marker first
  // would shift end by kOpenLength.
  InsertHidden(*editor_, end, ClosingMarker(kind, trimmed));
  InsertHidden(*editor_, start, kLinkOpen);
  // The visible text now starts kOpenLength later and is formatted as a link.
  editor_->SetSel(start + kOpenLength, length);
  editor_->SetSelHidden(false);
  editor_->SetSelLink(true);
  editor_->SetSelProtected(editor_->ProtectLinks());
  return true;
}

bool TZKTRichHyperText::InsertLinkedText(bool kind, const String& text, const String& address) {
  if (!editor_ || text.empty() || vcl::Trim(address).empty()) return false;
  const int start = editor_->SelStart();
  editor_->SetSel(start, editor_->SelLength());
  // The selection is replaced with text; if that fails, nothing is linked.
  if (!editor_->SetSelText(text)) return false;
  editor_->SetSel(start, static_cast<int>(text.size()));
  if (!InsertLink(kind, address)) return false;
  Link link;
  // The caret ends up past the closing marker, so further typing stays outside the link.
  if (FindLink(editor_->SelStart(), link)) editor_->SetSel(link.close_end, 0);
  return true;
}

bool TZKTRichHyperText::ChangeLink(bool kind, const String& address) {
  if (!editor_) return false;
  const String trimmed = vcl::Trim(address);
  // An empty address removes the link instead.
  if (trimmed.empty()) return DeleteLink();
  Link link;
  if (!FindLink(editor_->SelStart(), link)) return false;
  const String marker = ClosingMarker(kind, trimmed);
  // The closing marker is rewritten only when it differs from the new one.
  if (editor_->GetTextRange(link.close, link.close_end - link.close) != marker) {
    editor_->SetSel(link.close, link.close_end - link.close);
    editor_->SetSelText(u"");
    InsertHidden(*editor_, link.close, marker);
  }
  editor_->SetSel(link.open + kOpenLength, link.close - link.open - kOpenLength);
  editor_->SetSelLink(true);
  return true;
}

bool TZKTRichHyperText::DeleteLink() {
  Link link;
  if (!editor_ || !FindLink(editor_->SelStart(), link)) return false;
  // The closing marker is removed first so link.open still points at the opening marker. After the
  // opening marker is removed, the text moves left by kOpenLength, which is why the length is
  // shortened by that amount.
  editor_->SetSel(link.close, link.close_end - link.close);
  editor_->SetSelText(u"");
  editor_->SetSel(link.open, kOpenLength);
  editor_->SetSelText(u"");
  editor_->SetSel(link.open, link.close - link.open - kOpenLength);
  editor_->SetSelLink(false);
  return true;
}

void TZKTRichHyperText::MarkAllLink(bool protectLinks) {
  if (!editor_) return;
  KeepingSelection(*editor_, [&] {
    Link link;
    for (int pos = 0;;) {
      const int open = editor_->FindText(kLinkOpen, pos, editor_->GetTextLen() - pos, kExact);
      if (open < 0) break;
      pos = open + kOpenLength;
      // A marker that does not form a valid link is skipped, and the search goes on just past it.
      if (!FindLink(pos, link)) continue;
      editor_->SetSel(pos, link.close - pos);
      editor_->SetSelLink(true);
      editor_->SetSelProtected(protectLinks);
      // The scan continues after the whole closing marker.
      pos = link.close_end;
    }
  });
}

void TZKTRichHyperText::MarkLinksForLabel(TZKTRichHyperLinks& links) {
  if (!editor_) return;
  KeepingSelection(*editor_, [&] {
    Link link;
    for (int pos = 1;;) {
      const int open = editor_->FindText(kLinkOpen, pos, editor_->GetTextLen() - pos, kExact);
      if (open < 0) break;
      pos = open + kOpenLength;
      if (!FindLink(pos, link)) continue;
      editor_->SetSel(pos, link.close - pos);
      // Protection is lifted around the colour change and put back afterwards.
      const bool was_protected = editor_->SelProtected();
      if (was_protected) editor_->SetSelProtected(false);
      editor_->SetSelLink(false);
      // Sets both the text and the background colour to the link's number times 8, so the rendered
      // link text carries its number. Example: the second link gets 16.
      const auto code = static_cast<vcl::TColor>(links.AddLink(link.kind, link.address) * 8);
      editor_->SetSelColor(code);
      editor_->SetSelBackColor(code);
      if (was_protected) editor_->SetSelProtected(true);
      pos = link.close;
    }
  });
}

int TZKTRichHyperText::BookMarkStart(const String& name) const {
  if (!editor_ || name.empty()) return -1;
  const String markup = kBookMarkOpen + name + kBookMarkClose;
  const int at = editor_->FindText(markup, 0, editor_->GetTextLen(), kExact);
  // Answers where the name starts, just past the opening marker.
  return at < 0 ? -1 : at + kOpenLength;
}

void TZKTRichHyperText::GetBookMarks(vcl::TStrings& list) const {
  list.Clear();
  if (!editor_) return;
  const String& text = editor_->Text();
  for (size_t pos = text.find(kBookMarkOpen); pos != String::npos;
       pos = text.find(kBookMarkOpen, pos + 1)) {
    const size_t start = pos + kOpenLength;
    const size_t end = text.find(kBookMarkClose, start);
    // An opening marker with no closing marker ends the list.
    if (end == String::npos) break;
    list.Add(text.substr(start, end - start));
  }
}

bool TZKTRichHyperText::InsertBookMark(const String& name) {
  if (!editor_ || name.empty()) return false;
  // The bookmark is inserted hidden at the caret, and the caret then moves past it.
  InsertHidden(*editor_, editor_->SelStart(), kBookMarkOpen + name + kBookMarkClose);
  editor_->SetSel(editor_->SelStart() + editor_->SelLength(), 0);
  return true;
}

bool TZKTRichHyperText::DeleteBookMark(const String& name) {
  // BookMarkStart answers -1 when there is no editor or no name, so editor_ is used below only
  // after a bookmark has been found.
  const int start = BookMarkStart(name);
  if (start < 0) return false;
  // Removes the opening marker, the name and the closing marker together.
  editor_->SetSel(start - kOpenLength, kOpenLength + static_cast<int>(name.size()) + 5);
  editor_->SetSelText(u"");
  return true;
}

bool TZKTRichHyperText::GoToBookMark(const String& name) {
  const int start = BookMarkStart(name);
  if (start < 0) return false;
  if (editor_->CanFocus()) editor_->SetFocus();
  editor_->SetSel(start, 0);
  return true;
}

vcl::TPoint TZKTRichHyperText::GetBookMarkPos(const String& name) const {
  const int start = BookMarkStart(name);
  if (start < 0) return {-1, -1};
  // The whole document is laid out from its first character at the editor's width, or at unlimited
  // width without word wrap.
  const int width = editor_->WordWrap() ? editor_->Width() : vcl::rich::kUnlimitedWidth;
  const auto layout = editor_->FormatRange(0, width, INT_MAX);
  // point starts at (-1, -1), which is also the answer for a missing bookmark.
  vcl::TPoint point{-1, -1};
  vcl::rich::CharacterPoint(layout, start, point);
  return point;
}

}  // namespace zkt
