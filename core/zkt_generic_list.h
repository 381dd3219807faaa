#pragma once
// A list of byte blocks, each with the name of the file it came from.

#include <memory>

#include "core/zkt_custom_container.h"

namespace zkt {

class TZKTGenericListItem : public TZKTListItem {
  VCL_DECLARE_CLASS(TZKTGenericListItem)

  explicit TZKTGenericListItem(TComponent* owner);

  vcl::TMemoryStream* Data() const { return data_.get(); }
  const String& FileName() const { return file_name_; }
  void SetFileName(const String& value) { file_name_ = value; }
  bool Empty() const override { return data_->Size() == 0; }
  void FreeData() override { data_->Clear(); }

  // Keeps the name part of the path; a missing file empties the item.
  void LoadFromFile(const String& file_name);
  void SaveToFile(const String& file_name) const;
  // Writes the data to a new private file in the temporary directory, named "tmp…", and
  // returns its name; an empty name when no file could be made.
  String SaveToTempFile() const;

 protected:
  void ReadData(vcl::TStream& stream, unsigned flags) override;
  void WriteData(vcl::TStream& stream) const override;
  void AssignData(const TZKTListItem& source) override;

 private:
  std::unique_ptr<vcl::TMemoryStream> data_;
  String file_name_;
};

class TZKTGenericList : public TZKTCustomContainer {
  VCL_DECLARE_CLASS(TZKTGenericList)

  explicit TZKTGenericList(TComponent* owner);

  TZKTGenericListItem* GetArrayItem(int index) const {
    return ItemAs<TZKTGenericListItem>(ItemList(), index);
  }
  TZKTGenericListItem* GetArrayNameItem(StringView name) const {
    return ItemNamed<TZKTGenericListItem>(ItemList(), name);
  }
};

}  // namespace zkt
