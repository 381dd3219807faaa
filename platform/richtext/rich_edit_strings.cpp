/*
 * Presents a rich edit's paragraphs as a string list. Reads index the paragraphs of the edit's
 * document. Writes go through the edit's ReplaceRange, which skips the protection check and fires
 * the edit's change. Whole loads go through LoadDocument with the rich-text or plain-text reader,
 * chosen by IsRichText, and saving writes the document back as rich text.
 */
#include "platform/richtext/rich_edit_strings.h"

#include "platform/base/stream.h"
#include "platform/richtext/rich_edit.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TRichEditStrings, TStrings)

namespace {
bool EndsWithParagraph(const rich::TRichDocument& doc) {
  return doc.Length() > 0 && doc.Text().back() == rich::kParagraphEnd;
}
}  // namespace

int TRichEditStrings::Count() const {
  const auto& doc = edit_.Document();
  // An empty document has no lines, though it holds one empty paragraph. A final carriage return
  // opens no counted line, so "a\r" is one line.
  if (doc.Length() == 0) return 0;
  return doc.ParagraphCount() - (EndsWithParagraph(doc) ? 1 : 0);
}

String TRichEditStrings::Get(int index) const {
  CheckIndex(index, Count());
  const auto& doc = edit_.Document();
  const int start = doc.ParagraphStart(index);
  return doc.Text().substr(start, doc.ParagraphEnd(index) - start);
}

void TRichEditStrings::Put(int index, const String& s) {
  CheckIndex(index, Count());
  const auto& doc = edit_.Document();
  const int start = doc.ParagraphStart(index);
  // The new text takes the format of the line's first character.
  edit_.ReplaceRange(start, doc.ParagraphEnd(index) - start, s, doc.CharFormat(start));
}

void TRichEditStrings::Insert(int index, const String& s) {
  CheckIndex(index, Count() + 1);
  const auto& doc = edit_.Document();
  // Inserting before an existing line puts the text and its own carriage return at that line's
  // start.
  if (index < Count()) {
    const int start = doc.ParagraphStart(index);
    edit_.ReplaceRange(start, 0, s + rich::kParagraphEnd, doc.CharFormat(start));
  } else {
    // At the end, a carriage return goes first only when the text does not already end with one,
    // so adding "b" to either "a" or "a\r" gives "a\rb".
    const String text = doc.Length() > 0 && !EndsWithParagraph(doc) ? rich::kParagraphEnd + s : s;
    edit_.ReplaceRange(doc.Length(), 0, text, doc.CharFormat(doc.Length()));
  }
}

void TRichEditStrings::Delete(int index) {
  CheckIndex(index, Count());
  const auto& doc = edit_.Document();
  const int start = doc.ParagraphStart(index);
  const int end = doc.ParagraphEnd(index);
  if (end < doc.Length()) {
    edit_.ReplaceRange(start, end + 1 - start, {}, doc.CharFormat(start));
  } else {  // the last line takes the paragraph end before it along
    const int from = start > 0 ? start - 1 : 0;
    edit_.ReplaceRange(from, end - from, {}, doc.CharFormat(from));
  }
}

void TRichEditStrings::Clear() {
  // Clearing loads an empty plain text through LoadDocument, which puts the caret at 0 and clears
  // Modified.
  edit_.LoadDocument([](rich::TRichDocument& doc, const rich::TCharFormat& base) {
    rich::ReadPlainText({}, base, doc);
  });
}

void TRichEditStrings::Assign(const TPersistent* source) {
  if (const auto* rich = dynamic_cast<const TRichEditStrings*>(source)) {
    // Copying through written rich text keeps the formatting that a line-by-line copy would lose.
    const std::string text = rich->RichText();
    LoadFromBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return;
  }
  TStrings::Assign(source);
}

void TRichEditStrings::LoadFromBytes(std::span<const uint8_t> bytes) {
  if (rich::IsRichText(bytes)) {
    edit_.LoadDocument([bytes](rich::TRichDocument& doc, const rich::TCharFormat& base) {
      rich::ReadRichText(bytes, base, doc);
    });
  } else {
    // Bytes that are not rich text are decoded to a string first, and LoadFromText then checks
    // that string again for rich text.
    LoadFromText(DecodeText(bytes, nullptr));
  }
}

void TRichEditStrings::LoadFromText(StringView text) {
  edit_.LoadDocument([text](rich::TRichDocument& doc, const rich::TCharFormat& base) {
    if (rich::IsRichText(text))
      rich::ReadRichText(text, base, doc);
    else
      rich::ReadPlainText(text, base, doc);
  });
}

void TRichEditStrings::LoadFromStream(TStream& stream) {
  const std::vector<uint8_t> bytes = stream.ReadToEnd();
  LoadFromBytes(bytes);
}

std::string TRichEditStrings::RichText() const {
  return rich::WriteRichText(edit_.Document());
}

void TRichEditStrings::SaveToStream(TStream& stream) const {
  const std::string text = RichText();
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

void TRichEditStrings::SetUpdateState(bool updating) {
  // OnChange is held back while an update is open and fires once when the update ends.
  edit_.updating_ = updating;
  if (!updating && edit_.OnChange) edit_.OnChange(&edit_);
}

}  // namespace vcl
