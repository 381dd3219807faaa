#pragma once
// The lines of a rich edit: one string per paragraph of its document. Streams and texts that
// open with "{\rtf" load as rich text, any other as plain text; saving writes rich text.

#include <cstdint>
#include <span>
#include <string>

#include "platform/base/strings.h"

namespace vcl {

class TRichEdit;

class TRichEditStrings : public TStrings {
  VCL_DECLARE_CLASS(TRichEditStrings)

  explicit TRichEditStrings(TRichEdit& edit) : edit_(edit) {}

  int Count() const override;
  String Get(int index) const override;
  void Put(int index, const String& s) override;
  void Insert(int index, const String& s) override;
  void Delete(int index) override;
  void Clear() override;
  // Another rich edit's lines are copied as rich text; other lists line by line.
  void Assign(const TPersistent* source) override;

  void LoadFromBytes(std::span<const uint8_t> bytes);
  void LoadFromText(StringView text);
  void LoadFromStream(TStream& stream);
  std::string RichText() const;
  void SaveToStream(TStream& stream) const;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  TRichEdit& edit_;
};

}  // namespace vcl
