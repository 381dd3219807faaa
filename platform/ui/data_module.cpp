#include "platform/ui/data_module.h"

#include <cstdio>
#include <exception>

#include "platform/ui/form_loader.h"
#include "platform/ui/screen.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TDataModule, TComponent)

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {
  if (Screen) Screen->AddDataModule(this);
}

TDataModule::~TDataModule() {
  // Deleted without BeforeDestruction, a data module still fires OnDestroy once; nothing it
  // raises may leave a destructor.
  if (!destroyFired_) {
    try {
      TDataModule::BeforeDestruction();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: OnDestroy: %s\n", StringToUtf8(Name()).c_str(), error.what());
    }
  }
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
