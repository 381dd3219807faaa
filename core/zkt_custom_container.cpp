/*
 * Builds the container's item list with a callback that sends every list change into the
 * controller's Change, so registered links hear about item edits. Assign copies items only between
 * related container classes; any other source goes to the host's Assign.
 */
#include "core/zkt_custom_container.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomContainer, TZKTBaseController)
VCL_PUBLISH(TZKTCustomContainer, p) {
  p.Bool(u"DefaultCompressed", &TZKTCustomContainer::DefaultCompressed,
         &TZKTCustomContainer::SetDefaultCompressed)
      .Default(false);
}

TZKTCustomContainer::TZKTCustomContainer(TComponent* owner, const vcl::TClassInfo& item_class,
                                         TZKTListItemClassType type)
    : TZKTItemListHost<TZKTBaseController>(owner),
      items_(
          *this, item_class, type, [this] { Change(); }, nullptr) {}

TZKTCustomContainer::~TZKTCustomContainer() {
  items_.BeginUpdate();
  items_.Clear();
}

void TZKTCustomContainer::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTCustomContainer*>(source);
  if (other == nullptr || !(other->ClassInfo().InheritsFrom(ClassInfo()) ||
                            ClassInfo().InheritsFrom(other->ClassInfo()))) {
    TZKTItemListHost<TZKTBaseController>::Assign(source);
    return;
  }
  // The clear, the compression default and the copy share one list update, which is closed with
  // notify set.
  items_.BeginUpdate();
  items_.Clear();
  items_.SetDefaultCompressed(other->DefaultCompressed());
  items_.AddList(other->items_);
  items_.EndUpdate(true);
}

}  // namespace zkt
