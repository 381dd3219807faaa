#pragma once
// A rich-text document: the text (hidden characters included, a carriage return ending each
// paragraph) with a format per character and per paragraph. Positions count UTF-16 units of
// that text.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/richtext/rich_format.h"

namespace vcl::rich {

struct TCharFormatHash {
  size_t operator()(const TCharFormat& f) const;
};

class TRichDocument {
 public:
  // A document of one empty paragraph whose font table holds the default font.
  explicit TRichDocument(TFontEntry defaultFont = {u"Arial", 0});

  const String& Text() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }

  const std::vector<TFontEntry>& Fonts() const { return fonts_; }
  // The default font, entry 0 of the table, which the table always keeps.
  void SetFirstFont(const TFontEntry& font) { fonts_[0] = font; }
  // Adds the font unless the table holds it; answers its index.
  int AddFont(const TFontEntry& font);

  const std::vector<TRichPicture>& Pictures() const { return pictures_; }
  int AddPicture(TRichPicture picture);
  const std::vector<TTableRow>& Rows() const { return rows_; }
  int AddRow(TTableRow row);

  // The format of the character at pos (0 <= pos < Length); at Length, the format new text
  // at the end takes.
  const TCharFormat& CharFormat(int pos) const;
  const TCharFormat& DefaultCharFormat() const { return default_format_; }
  void SetDefaultCharFormat(const TCharFormat& format) { default_format_ = format; }

  int ParagraphCount() const { return static_cast<int>(paragraphs_.size()); }
  int ParagraphOf(int pos) const;
  int ParagraphStart(int paragraph) const;
  // Position of the paragraph's carriage return, or Length for the last paragraph.
  int ParagraphEnd(int paragraph) const;
  const TParaFormat& ParaFormat(int paragraph) const { return paragraphs_[paragraph]; }
  void SetParaFormat(int paragraph, const TParaFormat& format);

  // Replaces length characters at start by text, which takes format. Positions are clamped.
  // Removing paragraph ends joins paragraphs (the first keeps its format); new ones copy the
  // format of the paragraph they split.
  void Replace(int start, int length, StringView text, const TCharFormat& format);
  void Append(StringView text, const TCharFormat& format) { Replace(Length(), 0, text, format); }
  // Changes the format of each character in the range.
  void ChangeFormat(int start, int length, const std::function<void(TCharFormat&)>& change);
  void Clear();

 private:
  uint32_t FormatIndex(const TCharFormat& format);
  void Clamp(int& start, int& length) const;
  void IndexParagraphs() const;

  String text_;
  std::vector<uint32_t> char_formats_;  // one per character, into formats_
  std::vector<TCharFormat> formats_;
  std::unordered_map<TCharFormat, uint32_t, TCharFormatHash> format_index_;
  TCharFormat default_format_;
  std::vector<TParaFormat> paragraphs_;
  std::vector<TFontEntry> fonts_;
  std::vector<TRichPicture> pictures_;
  std::vector<TTableRow> rows_;
  mutable std::vector<int> paragraph_starts_;  // rebuilt after a change of the text
  mutable bool starts_valid_ = false;
};

}  // namespace vcl::rich
