#pragma once
// One entry of a pack list: a name, a free number, whether its data is stored compressed,
// and the data itself, defined by each item class. Items are stored inside their list in
// form files, each with its stream as the binary property "Internal".

#include <cstdint>

#include "core/zkt_custom_component.h"
#include "core/zkt_list_types.h"
#include "platform/base/stream.h"

namespace zkt {

class TZKTItemList;

class TZKTListItem : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTListItem)

  explicit TZKTListItem(TComponent* owner) : TZKTCustomComponent(owner) {}
  ~TZKTListItem() override;

  const String& Description() const { return description_; }
  void SetDescription(const String& value) { description_ = value; }
  uint16_t Ident() const { return ident_; }
  void SetIdent(uint16_t value) { ident_ = value; }
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }

  // The list holding this item, or nullptr; ListIndex is -1 then.
  TZKTItemList* List() const { return list_; }
  int ListIndex() const;
  virtual bool Empty() const = 0;
  virtual void FreeData() = 0;

  void LoadFromStream(vcl::TStream& stream);
  void SaveToStream(vcl::TStream& stream) const;

  // From an item of the same class: Compressed, Description, Ident and the data.
  void Assign(const vcl::TPersistent* source) override;

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  // An item read from a form joins the list it is stored inside.
  void SetParentComponent(TComponent* parent) override;
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  // The data after the header; flags are the whole flags byte read.
  virtual void ReadData(vcl::TStream& stream, unsigned flags) = 0;
  virtual void WriteData(vcl::TStream& stream) const = 0;
  // Flags beyond compression, description and ident (data present, pixel format).
  virtual unsigned DataFlags() const { return Empty() ? 0 : kItemData; }
  virtual void AssignData(const TZKTListItem& source) = 0;

 private:
  friend class TZKTItemList;
  String description_;
  uint16_t ident_ = 0;
  bool compressed_ = false;
  TZKTItemList* list_ = nullptr;
};

}  // namespace zkt
