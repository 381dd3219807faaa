/*
 * Opens the ini storage a control should use: it creates the store access object that is
 * registered under kIniStoreAccessClass through the class registry, then asks it for the link's
 * store or for the global store, and reports through used which ini control was opened.
 */
#include "controls/zkt_ini_store.h"

#include "core/zkt_application.h"
#include "core/zkt_ini_store_access.h"
#include "platform/base/class_registry.h"

namespace zkt {

std::unique_ptr<vcl::TCustomIniFile> OpenControlIniStore(TZKTIniUse use, vcl::TComponent* link,
                                                         vcl::TComponent*& used) {
  used = nullptr;
  if (use == ioNone || (use == ioUseLink && link == nullptr)) return nullptr;
  const vcl::TClassInfo* cls = vcl::GetClass(kIniStoreAccessClass);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<vcl::TObject> object(cls->Create(nullptr));
  auto* access = dynamic_cast<TZKTIniStoreAccess*>(object.get());
  if (access == nullptr) return nullptr;
  auto store = access->OpenStore(use == ioUseLink ? link : nullptr);
  // used is set only when a store came back, so any failure leaves it at the nullptr set on entry.
  if (store) used = use == ioUseLink ? link : (ZKTApplication ? ZKTApplication->Ini() : nullptr);
  return store;
}

}  // namespace zkt
