/*
 * Base for components whose settings are kept by an ini control. The owner must be a form or data
 * module, and the constructor links the owner's only ini control, if it has exactly one. IniUse
 * picks the linked control or the global one. Once loaded outside design time, restoring is
 * chained onto the owner's OnCreate and saving onto its OnDestroy.
 */
#include "system/zkt_custom_ini_component.h"

#include "core/zkt_ini_store_access.h"
#include "platform/base/published.h"
#include "platform/ui/data_module.h"
#include "platform/ui/form.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomIniComponent, TZKTCustomComponent)

VCL_PUBLISH(TZKTCustomIniComponent, p) {
  p.Reference(u"IniLink", &TZKTCustomIniComponent::IniLink, &TZKTCustomIniComponent::SetIniLink);
  // A component with no stored IniUse reads the global ini control.
  p.Enum(u"IniUse", &TZKTCustomIniComponent::IniUse, &TZKTCustomIniComponent::SetIniUse)
      .Default(ioUseGlobal);
  p.Str(u"Section", &TZKTCustomIniComponent::Section, &TZKTCustomIniComponent::SetSection);
}

// Gives nullptr when there is no owner, no ini control, or two or more: with two controls on one
// form, none is chosen.
TZKTIniCtrl* SoleIniCtrl(vcl::TComponent* owner) {
  if (owner == nullptr) return nullptr;
  TZKTIniCtrl* found = nullptr;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    if (auto* ini = dynamic_cast<TZKTIniCtrl*>(owner->Components(i))) {
      if (found != nullptr) return nullptr;
      found = ini;
    }
  }
  return found;
}

TZKTCustomIniComponent::TZKTCustomIniComponent(TComponent* owner) : TZKTCustomComponent(owner) {
  if (dynamic_cast<vcl::TCustomForm*>(owner) == nullptr &&
      dynamic_cast<vcl::TDataModule*>(owner) == nullptr)
    throw vcl::Exception(ClassName() + u"\rInvalid Owner (<>TForm and <>TDataModule)");
  // Only controls already on the owner at construction are found; later ones arrive through
  // IniCtrlInserted.
  SetIniLink(SoleIniCtrl(owner));
}

void TZKTCustomIniComponent::SetIniLink(TZKTIniCtrl* value) {
  if (value == ini_link_) return;
  // The free notification is moved from the old control to the new one, so Notification can clear
  // the link when the linked control is freed.
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

void TZKTCustomIniComponent::SetSection(const String& value) {
  if (value == section_) return;
  section_ = value;
  // Runs only when the value really changes, so setting the same section twice notifies once.
  SectionChanged(section_);
}

void TZKTCustomIniComponent::IniCtrlInserted(TZKTIniCtrl& ini) {
  // Fills only an empty link under ioUseLink; an existing link is never replaced.
  if (ini_use_ == ioUseLink && ini_link_ == nullptr) SetIniLink(&ini);
}

TZKTIniCtrl* TZKTCustomIniComponent::IniCtrl() const {
  switch (ini_use_) {
    case ioUseLink:
      return ini_link_;
    case ioUseGlobal:
      return GlobalIniCtrl();
    default:
      // Any IniUse other than link or global means no ini control.
      return nullptr;
  }
}

void TZKTCustomIniComponent::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  // A component being freed is no longer of its own class: compare it as it stands.
  if (operation == vcl::opRemove && component == ini_link_) ini_link_ = nullptr;
}

void TZKTCustomIniComponent::Loaded() {
  TZKTCustomComponent::Loaded();
  // At design time nothing is chained, so the stored state is never read or written in the
  // designer.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  // Stored settings that cannot be read or written never stop the form: restoring runs as
  // the form is made, saving often while the program ends, where nothing may be raised.
  const auto restore = [this](vcl::TObject*) {
    try {
      RestoreState();
    } catch (const std::exception& error) {
      ReportSettingsFailure(u"cannot restore the settings of " + Name(), error);
    }
  };
  const auto save = [this](vcl::TObject*) {
    try {
      SaveState();
    } catch (const std::exception& error) {
      ReportSettingsFailure(u"cannot save the settings of " + Name(), error);
    }
  };
  if (auto* form = dynamic_cast<vcl::TCustomForm*>(Owner())) {
    chain_.Chain(form->OnCreate, restore);
    chain_.Chain(form->OnDestroy, save);
  } else if (auto* module = dynamic_cast<vcl::TDataModule*>(Owner())) {
    chain_.Chain(module->OnCreate, restore);
    chain_.Chain(module->OnDestroy, save);
  }
}

}  // namespace zkt
