#pragma once
// The base of the string, generic and wave lists: a controller holding a list of items.

#include "core/zkt_controller.h"
#include "core/zkt_item_list.h"

namespace zkt {

class TZKTCustomContainer : public TZKTItemListHost<TZKTBaseController> {
  VCL_DECLARE_CLASS(TZKTCustomContainer)

  TZKTCustomContainer(TComponent* owner, const vcl::TClassInfo& item_class,
                      TZKTListItemClassType type);
  ~TZKTCustomContainer() override;

  TZKTItemList& ItemList() const override { return items_; }
  // From a list of this class, a descendant or an ancestor: the items are copied.
  void Assign(const vcl::TPersistent* source) override;

 private:
  mutable TZKTItemList items_;
};

// The typed item access of a concrete list.
template <typename Item>
Item* ItemAs(const TZKTItemList& list, int index) {
  return static_cast<Item*>(list.GetItem(index));
}
template <typename Item>
Item* ItemNamed(const TZKTItemList& list, StringView name) {
  return static_cast<Item*>(list.GetItemByName(name));
}

}  // namespace zkt
