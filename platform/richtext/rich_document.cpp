/*
 * Stores a document as one text string with a parallel vector of indices into a table of distinct
 * character formats, plus one paragraph format for each carriage return and one more. Replace and
 * ChangeFormat are the only edits of characters, and both intern formats through FormatIndex so
 * that equal formats share one index. Paragraph start positions are cached in a mutable index.
 * ParagraphOf, ParagraphStart and ParagraphEnd rebuild that index lazily after a change marks it
 * stale, while appends at the end extend it in place.
 */
#include "platform/richtext/rich_document.h"

#include <algorithm>

namespace vcl::rich {

// The font table and the paragraph list start non-empty, which SetFirstFont and the
// paragraphs_[paragraph] read in Replace rely on.
TRichDocument::TRichDocument(TFontEntry defaultFont) {
  fonts_.push_back(std::move(defaultFont));
  paragraphs_.emplace_back();
}

int TRichDocument::AddFont(const TFontEntry& font) {
  // Fonts compare by value, so adding an equal entry again answers the first index and the table
  // holds no duplicates.
  auto it = std::find(fonts_.begin(), fonts_.end(), font);
  if (it != fonts_.end()) return static_cast<int>(it - fonts_.begin());
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size()) - 1;
}

int TRichDocument::AddPicture(TRichPicture picture) {
  pictures_.push_back(std::move(picture));
  return static_cast<int>(pictures_.size()) - 1;
}

int TRichDocument::AddRow(TTableRow row) {
  rows_.push_back(std::move(row));
  return static_cast<int>(rows_.size()) - 1;
}

const TCharFormat& TRichDocument::CharFormat(int pos) const {
  // With no characters, every position reads the default format; otherwise pos is clamped, so in
  // text "ab" CharFormat(2) answers the format of 'b'.
  if (text_.empty()) return default_format_;
  pos = std::clamp(pos, 0, Length() - 1);
  return formats_[char_formats_[pos]];
}

size_t TCharFormatHash::operator()(const TCharFormat& f) const {
  // Each field is folded into h, so formats that are equal field by field hash alike; the flags
  // and the two small enums share one word, with Position from bit 5 and Underline from bit 8.
  size_t h = std::hash<int>()(f.Font);
  auto mix = [&h](uint64_t v) {
    h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15 + (h << 6) + (h >> 2);
  };
  mix(static_cast<uint64_t>(f.HalfPoints));
  mix(f.Style.Bits());
  mix(f.Color);
  mix(f.BackColor);
  mix((f.Hidden ? 1 : 0) | (f.Protected ? 2 : 0) | (f.Link ? 4 : 0) | (f.Caps ? 8 : 0) |
      (f.SmallCaps ? 16 : 0) | (static_cast<uint64_t>(f.Position) << 5) |
      (static_cast<uint64_t>(f.Underline) << 8));
  mix(static_cast<uint64_t>(static_cast<int64_t>(f.Raise)));
  mix(static_cast<uint64_t>(static_cast<int64_t>(f.Picture)));
  return h;
}

// Interns format: an equal entry already in the table answers its index, otherwise the format is
// appended. Only Clear removes entries.
uint32_t TRichDocument::FormatIndex(const TCharFormat& format) {
  const auto found = format_index_.find(format);
  if (found != format_index_.end()) return found->second;
  formats_.push_back(format);
  const auto index = static_cast<uint32_t>(formats_.size() - 1);
  format_index_.emplace(format, index);
  return index;
}

void TRichDocument::Clamp(int& start, int& length) const {
  start = std::clamp(start, 0, Length());
  // start is clamped first so that Length() - start is never negative.
  length = std::clamp(length, 0, Length() - start);
}

void TRichDocument::IndexParagraphs() const {
  if (starts_valid_) return;
  // Every paragraph starts at 0 or just after a carriage return; text "ab\rcd" gives starts {0,
  // 3}.
  paragraph_starts_.assign(1, 0);
  for (int i = 0; i < Length(); ++i) {
    if (text_[i] == kParagraphEnd) paragraph_starts_.push_back(i + 1);
  }
  starts_valid_ = true;
}

int TRichDocument::ParagraphOf(int pos) const {
  IndexParagraphs();
  // upper_bound finds the first start beyond pos, and the start before it is pos's paragraph. With
  // starts {0, 3}, the carriage return at 2 is in paragraph 0 and pos 3 is in paragraph 1.
  auto it = std::upper_bound(paragraph_starts_.begin(), paragraph_starts_.end(), pos);
  return std::max(0, static_cast<int>(it - paragraph_starts_.begin()) - 1);
}

int TRichDocument::ParagraphStart(int paragraph) const {
  IndexParagraphs();
  return paragraph_starts_[std::clamp(paragraph, 0, ParagraphCount() - 1)];
}

int TRichDocument::ParagraphEnd(int paragraph) const {
  IndexParagraphs();
  if (paragraph + 1 >= ParagraphCount()) return Length();
  // The next paragraph's start less one is the position of this paragraph's carriage return.
  return paragraph_starts_[paragraph + 1] - 1;
}

void TRichDocument::SetParaFormat(int paragraph, const TParaFormat& format) {
  if (paragraph >= 0 && paragraph < ParagraphCount()) paragraphs_[paragraph] = format;
}

void TRichDocument::Replace(int start, int length, StringView text, const TCharFormat& format) {
  Clamp(start, length);
  // Readers append run after run: keep the paragraph index up to date instead of rebuilding it.
  const bool append = start == Length() && length == 0;
  // An append lands in the last paragraph, so the index is not consulted and stays valid.
  const int paragraph = append ? ParagraphCount() - 1 : ParagraphOf(start);
  const auto removed_ends =
      std::count(text_.begin() + start, text_.begin() + start + length, kParagraphEnd);
  const auto added_ends = std::count(text.begin(), text.end(), kParagraphEnd);

  const uint32_t index = FormatIndex(format);
  text_.replace(start, length, text);
  char_formats_.erase(char_formats_.begin() + start, char_formats_.begin() + start + length);
  char_formats_.insert(char_formats_.begin() + start, text.size(), index);

  // Each removed carriage return drops the paragraph after it, so a joined paragraph keeps the
  // first one's format; each added carriage return inserts a copy of that format.
  paragraphs_.erase(paragraphs_.begin() + paragraph + 1,
                    paragraphs_.begin() + paragraph + 1 + removed_ends);
  const TParaFormat split = paragraphs_[paragraph];
  paragraphs_.insert(paragraphs_.begin() + paragraph + 1, added_ends, split);
  if (append && starts_valid_) {
    // Appending "x\ry" at Length 5 adds one start, 5 + 1 + 1 = 7, just past the new carriage
    // return.
    for (size_t k = 0; k < text.size(); ++k) {
      if (text[k] == kParagraphEnd) paragraph_starts_.push_back(start + static_cast<int>(k) + 1);
    }
  } else {
    starts_valid_ = false;
  }
}

void TRichDocument::ChangeFormat(int start, int length,
                                 const std::function<void(TCharFormat&)>& change) {
  Clamp(start, length);
  // Neighbours share formats: remember what each old format became.
  std::unordered_map<uint32_t, uint32_t> changed;
  // The map holds one entry per distinct old format, so change and FormatIndex run once per format
  // rather than once per character.
  for (int i = start; i < start + length; ++i) {
    const uint32_t old = char_formats_[i];
    auto it = changed.find(old);
    if (it == changed.end()) {
      TCharFormat format = formats_[old];
      change(format);
      it = changed.emplace(old, FormatIndex(format)).first;
    }
    char_formats_[i] = it->second;
  }
}

void TRichDocument::Clear() {
  text_.clear();
  char_formats_.clear();
  formats_.clear();
  format_index_.clear();
  paragraphs_.assign(1, TParaFormat{});
  // Entry 0, the default font, survives. The format table empties along with the text, and an
  // empty text's index is just {0}, so the index stays valid.
  fonts_.resize(1);
  pictures_.clear();
  rows_.clear();
  paragraph_starts_.assign(1, 0);
  starts_valid_ = true;
}

}  // namespace vcl::rich
