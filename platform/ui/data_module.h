#pragma once
// TDataModule: a container of non-visual components, created like a form (from its text form
// file when one is registered for its class) and listed by the screen.

#include "platform/base/component.h"

namespace vcl {

class TDataModule : public TComponent {
  VCL_DECLARE_CLASS(TDataModule)

  explicit TDataModule(TComponent* owner);
  ~TDataModule() override;

  // Reads the text form file and fires OnCreate; BeforeDestruction fires OnDestroy.
  virtual void AfterConstruction();
  virtual void BeforeDestruction();

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

 private:
  bool destroyFired_ = false;
};

}  // namespace vcl
