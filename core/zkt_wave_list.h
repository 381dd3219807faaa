#pragma once
// A list of wave sounds, each kept as the bytes of its wave file.

#include <memory>

#include "core/zkt_custom_container.h"

namespace zkt {

class TZKTWaveListItem : public TZKTListItem {
  VCL_DECLARE_CLASS(TZKTWaveListItem)

  explicit TZKTWaveListItem(TComponent* owner);

  vcl::TMemoryStream* Wave() const { return wave_.get(); }
  bool Empty() const override;
  void FreeData() override;
  void LoadFromFile(const String& file_name);
  void SaveToFile(const String& file_name) const;

 protected:
  // Stored as the wave file's bytes, compressed or behind a byte count.
  void ReadData(vcl::TStream& stream, unsigned flags) override;
  void WriteData(vcl::TStream& stream) const override;
  void AssignData(const TZKTListItem& source) override;

 private:
  std::unique_ptr<vcl::TMemoryStream> wave_;
};

class TZKTWaveList : public TZKTCustomContainer {
  VCL_DECLARE_CLASS(TZKTWaveList)

  explicit TZKTWaveList(TComponent* owner);

  TZKTWaveListItem* GetArrayItem(int index) const {
    return ItemAs<TZKTWaveListItem>(ItemList(), index);
  }
  TZKTWaveListItem* GetArrayNameItem(StringView name) const {
    return ItemNamed<TZKTWaveListItem>(ItemList(), name);
  }
};

}  // namespace zkt
