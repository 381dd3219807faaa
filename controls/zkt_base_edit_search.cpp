// The edit engine's search and search-and-replace.

#include <algorithm>

#include "controls/zkt_base_edit.h"
#include "controls/zkt_edit_units.h"
#include "platform/ui/form.h"

namespace zkt {

namespace units = edit_units;

namespace {

bool Down(TZKTSearchDirection direction) {
  return direction == sdDown || direction == sdRight;
}

}  // namespace

// Positions are 1-based, and 0 means no match. Going down, this returns the first match starting
// at or after start; going up, the last match starting at or before start. For example, with text
// "abcab", s "ab" and start 2 going down, last is 4, p runs 2, 3, 4, and the result is 4.
int TZKTBaseEdit::SearchFrom(const String& s, int start, bool caseSensitive, bool wholeWords,
                             bool down) const {
  const int n = static_cast<int>(s.size()), length = GetLength();
  // An empty key or one longer than the text finds nothing, which also keeps last at 1 or more.
  if (n == 0 || n > length) return 0;
  // Folding both text and key lets one plain compare ignore case; the whole-word test below still
  // reads the unfolded text_.
  const String text = caseSensitive ? text_ : units::FoldCase(text_);
  const String key = caseSensitive ? s : units::FoldCase(s);
  const auto delim = [&](int i) { return IsDelimiter(text_[static_cast<size_t>(i - 1)]); };
  const auto matches = [&](int p) {
    if (text.compare(static_cast<size_t>(p - 1), static_cast<size_t>(n), key) != 0) return false;
    // For a whole word, the character just before the match (if any) and the one just after it (if
    // any) must be delimiters; p + n > length means the match ends at the end of the text.
    return !wholeWords || ((p == 1 || delim(p - 1)) && (p + n > length || delim(p + n)));
  };
  // The highest position where n characters still fit.
  const int last = length - n + 1;
  if (down) {
    // A start below 1 is raised to 1; a start past last finds nothing.
    for (int p = std::max(1, start); p <= last; ++p)
      if (matches(p)) return p;
  } else {
    // A start past last is lowered to last; a start of 0 or less finds nothing.
    for (int p = std::min(last, start); p >= 1; --p)
      if (matches(p)) return p;
  }
  return 0;
}

bool TZKTBaseEdit::Search(const String& s, TZKTSearchStart from, bool caseSensitive,
                          bool wholeWords, TZKTSearchDirection direction) {
  // An empty search string finds nothing.
  if (s.empty()) return false;
  const bool down = Down(direction);
  const int n = static_cast<int>(s.size());
  int start = 1;
  // From the top going up, start 0 finds nothing, so with ask_for_loop_ the restart question comes
  // straight away. The same holds from the bottom going down, where GetLength() + 1 lies past
  // last.
  if (from == stTop) start = down ? 1 : 0;
  if (from == stBottom) start = down ? GetLength() + 1 : GetLength() - n + 1;
  // Going up from the cursor, the match must end before the selection, or before the cursor when
  // nothing is selected. For example, with sel_start_ 10 and n 3, start is 7, and a match there
  // covers 7 to 9.
  if (from == stCursor)
    start = down ? current_char_ : (sel_length_ > 0 ? sel_start_ : current_char_) - n;
  int pos = SearchFrom(s, start, caseSensitive, wholeWords, down);
  if (pos == 0 && ask_for_loop_) {
    const int answer =
        Ask(down ? u"At bottom ... restart from top?" : u"At top ... restart from bottom?",
            u"Search", false, false);
    if (answer == vcl::mrYes)
      pos = SearchFrom(s, down ? 1 : GetLength() - n + 1, caseSensitive, wholeWords, down);
  }
  if (pos == 0) return false;
  found_at_pos_ = pos;
  SetSelection(pos, n);
  return true;
}

bool TZKTBaseEdit::SearchAndReplace(const String& s, const String& r, bool replaceAll, bool prompt,
                                    TZKTSearchStart from, bool caseSensitive, bool wholeWords,
                                    TZKTSearchDirection direction) {
  if (s.empty()) return false;
  const vcl::TLiveness::TWatch alive = Watch();
  const bool down = Down(direction);
  const int n = static_cast<int>(s.size()), m = static_cast<int>(r.size());
  // Where the search began, kept in step with replacements before it: once the search has
  // wrapped it stops there, so replace-all goes round the text at most once.
  int origin = from == stTop ? 1 : from == stBottom ? GetLength() + 1 : current_char_;
  // Starting from an end and searching away from it covers the whole text, so the restart question
  // is never asked.
  bool wrapped = from == stTop ? down : from == stBottom ? !down : false;
  int cursor = from == stTop      ? (down ? 1 : 0)
               : from == stBottom ? (down ? GetLength() + 1 : GetLength() - n + 1)
                                  : (down ? current_char_ : current_char_ - n);
  bool replaced = false;
  for (;;) {
    int pos = SearchFrom(s, cursor, caseSensitive, wholeWords, down);
    if (pos == 0 && !wrapped && ask_for_loop_) {
      const int answer =
          Ask(down ? u"At bottom ... restart from top?" : u"At top ... restart from bottom?",
              u"Search", false, false);
      // The question can outlive the control; once it is gone, nothing more is touched.
      if (!alive) return replaced;
      if (answer != vcl::mrYes) break;
      wrapped = true;
      pos = SearchFrom(s, down ? 1 : GetLength() - n + 1, caseSensitive, wholeWords, down);
    }
    if (pos == 0) break;
    // After wrapping from the cursor, a match crossing origin ends the loop. Going down, one that
    // ends past origin: with origin 10 and n 3, pos 8 gives 11 > 10 and stops.
    if (wrapped && from == stCursor && (down ? pos + n > origin : pos < origin)) break;
    found_at_pos_ = pos;
    SetSelection(pos, n);
    if (!alive) return replaced;
    bool replace = true;
    if (prompt) {
      const int answer = Ask(u"Replace?", u"Search", !replaceAll, true);
      if (!alive) return replaced;
      // Cancel returns false even if earlier matches were already replaced.
      if (answer == vcl::mrCancel) return false;
      if (answer == vcl::mrNo) replace = false;
      // All replaces this match and every one after it without asking again.
      if (answer == vcl::mrAll) replaceAll = true, prompt = false;
    }
    if (replace) {
      if (read_only_) return replaced;
      searching_ = true;
      ReplaceSelection(r, true);
      searching_ = false;
      if (!alive) return true;
      replaced = true;
      // A replacement before origin shifts it. With s "ab", r "xyz", origin 10 and a match at 3,
      // origin becomes 11.
      if (pos < origin) origin += m - n;
      SetSelection(pos, m);
      if (!alive) return true;
    }
    if (!replaceAll) break;
    // Going down, the search continues past the inserted text (m) or the skipped match (n), so the
    // new text is never searched again; for example, pos 5 replaced with m 3 gives cursor 8. Going
    // up, it continues n before pos, so the next match ends before this one.
    cursor = down ? pos + (replace ? m : n) : pos - n;
    SetSelection(down ? cursor : pos, 0);
    if (!alive) return replaced;
  }
  return replaced;
}

}  // namespace zkt
