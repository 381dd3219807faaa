// The memo's lines as a list: reads and writes go through the memo's line operations, loading
// and saving through its whole text.

#include "controls/zkt_memo.h"
#include "platform/base/encoding.h"
#include "platform/base/stream.h"
#include "platform/base/strings.h"

namespace zkt {

// Presents a memo's text as a string list by forwarding each read and edit to the memo's own line
// operations. Add returns the line count after the addition, not an index. Bulk copies bracket the
// memo or the target list in BeginUpdate/EndUpdate, and AddStrings ends the memo's update only if
// its watch still reports the memo alive after the loop. Assign and the load paths replace the
// whole text through SetText, joining a plain string list with CRLF, while Loaded appends when
// additive_load_ is set. Saving writes the encoding's preamble and then the text, uses UTF-8
// without a byte order mark for a null encoding, and the W variants use TEncoding::Unicode.
TZKTMemoStrings::TZKTMemoStrings(TZKTCustomMemo* memo) : TZKTObject(memo), memo_(memo) {}

int TZKTMemoStrings::Count() const {
  return memo_->Layout().LineCount();
}

String TZKTMemoStrings::Get(int index) const {
  return memo_->GetLine(index);
}

void TZKTMemoStrings::Put(int index, const String& s) {
  memo_->SetLine(index, s);
}

String TZKTMemoStrings::Text() const {
  return memo_->Text();
}

void TZKTMemoStrings::SetText(const String& value) {
  memo_->SetText(value);
}

int TZKTMemoStrings::Add(const String& s) {
  memo_->AddLine(s);
  return Count();
}

void TZKTMemoStrings::Insert(int index, const String& s) {
  memo_->InsertAtLine(index, s);
}

void TZKTMemoStrings::Delete(int index) {
  memo_->DeleteLine(index);
}

void TZKTMemoStrings::Move(int curIndex, int newIndex) {
  memo_->MoveLine(curIndex, newIndex);
}

void TZKTMemoStrings::Exchange(int index1, int index2) {
  memo_->ExchangeLines(index1, index2);
}

void TZKTMemoStrings::BeginUpdate() {
  memo_->BeginUpdate();
}

void TZKTMemoStrings::EndUpdate() {
  memo_->EndUpdate();
}

void TZKTMemoStrings::AddStrings(const vcl::TStrings* value) {
  if (value == nullptr) return;
  const vcl::TLiveness::TWatch alive = memo_->Watch();
  memo_->BeginUpdate();
  for (int i = 0; i < value->Count(); ++i) memo_->AddLine(value->Get(i));
  if (alive) memo_->EndUpdate();
}

void TZKTMemoStrings::GetAsStrings(vcl::TStrings* value) const {
  if (value == nullptr) return;
  value->BeginUpdate();
  value->Clear();
  for (int i = 0; i < Count(); ++i) value->Add(Get(i));
  value->EndUpdate();
}

void TZKTMemoStrings::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTMemoStrings*>(source)) {
    additive_load_ = other->additive_load_;
    SetText(other->Text());
    return;
  }
  if (const auto* strings = dynamic_cast<const vcl::TStrings*>(source)) {
    String text;
    for (int i = 0; i < strings->Count(); ++i) {
      if (i > 0) text += u"\r\n";
      text += strings->Get(i);
    }
    SetText(text);
    return;
  }
  TZKTObject::Assign(source);
}

void TZKTMemoStrings::Loaded(const String& text) {
  SetText(additive_load_ ? memo_->Text() + text : text);
}

void TZKTMemoStrings::LoadFromStream(vcl::TStream& stream, const vcl::TEncoding* encoding) {
  const std::vector<uint8_t> bytes = stream.ReadToEnd();
  Loaded(vcl::DecodeText(bytes, encoding));
}

void TZKTMemoStrings::SaveToStream(vcl::TStream& stream, const vcl::TEncoding* encoding) const {
  if (encoding == nullptr) encoding = &vcl::TEncoding::UTF8NoBOM();
  const auto mark = encoding->Preamble();
  if (!mark.empty()) stream.WriteBuffer(mark.data(), static_cast<int64_t>(mark.size()));
  const std::vector<uint8_t> bytes = encoding->GetBytes(Text());
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TZKTMemoStrings::LoadFromFile(const String& fileName, const vcl::TEncoding* encoding) {
  vcl::TFileStream file(fileName, vcl::fmOpenRead | vcl::fmShareDenyWrite);
  LoadFromStream(file, encoding);
}

void TZKTMemoStrings::SaveToFile(const String& fileName, const vcl::TEncoding* encoding) const {
  vcl::TFileStream file(fileName, vcl::fmCreate);
  SaveToStream(file, encoding);
}

void TZKTMemoStrings::LoadFromStreamW(vcl::TStream& stream) {
  LoadFromStream(stream, &vcl::TEncoding::Unicode());
}

void TZKTMemoStrings::SaveToStreamW(vcl::TStream& stream) const {
  SaveToStream(stream, &vcl::TEncoding::Unicode());
}

void TZKTMemoStrings::LoadFromFileW(const String& fileName) {
  LoadFromFile(fileName, &vcl::TEncoding::Unicode());
}

void TZKTMemoStrings::SaveToFileW(const String& fileName) const {
  SaveToFile(fileName, &vcl::TEncoding::Unicode());
}

}  // namespace zkt
