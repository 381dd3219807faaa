/*
 * Binds the catalog data module's mi and ms fields to its loaded components by name, and clears
 * the global d_cdata when that instance is destroyed.
 */
#include "catalog/d_component_data.h"

#include "platform/base/published.h"

VCL_IMPLEMENT_CLASS(Td_cdata, vcl::TDataModule)
VCL_PUBLISH(Td_cdata, p) {}

Td_cdata* d_cdata = nullptr;

Td_cdata::Td_cdata(vcl::TComponent* owner) : vcl::TDataModule(owner) {}

Td_cdata::~Td_cdata() {
  if (d_cdata == this) d_cdata = nullptr;
}

void Td_cdata::Loaded() {
  vcl::TDataModule::Loaded();
  mi = dynamic_cast<zkt::TZKTImageList*>(FindComponent(u"mi"));
  ms = dynamic_cast<zkt::TZKTStringList*>(FindComponent(u"ms"));
}
