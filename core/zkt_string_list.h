#pragma once
// A list of string lists, each item a named set of lines.

#include <memory>

#include "core/zkt_custom_container.h"
#include "platform/base/strings.h"

namespace zkt {

// An item's text may hold this many line breaks for each byte it takes in the list: plenty for
// any text, even empty lines packed, yet it keeps a few packed bytes from making millions of
// lines.
constexpr int64_t kListLinesPerByte = 16;

class TZKTStringListItem : public TZKTListItem {
  VCL_DECLARE_CLASS(TZKTStringListItem)

  explicit TZKTStringListItem(TComponent* owner);

  vcl::TStringList* Items() const { return items_.get(); }
  // Copies the lines.
  void SetItems(const vcl::TStrings* lines) { items_->Assign(lines); }
  bool Empty() const override { return items_->Count() == 0; }
  void FreeData() override { items_->Clear(); }

 protected:
  void ReadData(vcl::TStream& stream, unsigned flags) override;
  void WriteData(vcl::TStream& stream) const override;
  void AssignData(const TZKTListItem& source) override;

 private:
  std::unique_ptr<vcl::TStringList> items_;
};

class TZKTStringList : public TZKTCustomContainer {
  VCL_DECLARE_CLASS(TZKTStringList)

  explicit TZKTStringList(TComponent* owner);

  TZKTStringListItem* GetArrayItem(int index) const {
    return ItemAs<TZKTStringListItem>(ItemList(), index);
  }
  TZKTStringListItem* GetArrayNameItem(StringView name) const {
    return ItemNamed<TZKTStringListItem>(ItemList(), name);
  }
};

}  // namespace zkt
