#include "platform/ui/data_module.h"

#include "platform/ui/form_loader.h"
#include "platform/ui/screen.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TDataModule, TComponent)

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {
  if (Screen) Screen->AddDataModule(this);
}

TDataModule::~TDataModule() {
  if (Screen) Screen->RemoveDataModule(this);
}

void TDataModule::AfterConstruction() {
  LoadFormResource(*this);
  if (OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() {
  if (destroyFired_) return;
  destroyFired_ = true;
  if (OnDestroy) OnDestroy(this);
}

}  // namespace vcl
