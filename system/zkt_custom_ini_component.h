#pragma once
// The base of components that restore themselves when their form or data module is created
// and save themselves when it is destroyed, through an ini control: their own link, the
// application's global one, or none.

#include "core/zkt_custom_component.h"
#include "system/zkt_form_event_chain.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {

class TZKTCustomIniComponent : public TZKTCustomComponent, public IZKTIniLinkTarget {
  VCL_DECLARE_CLASS(TZKTCustomIniComponent)

  // Raises vcl::Exception unless the owner is a form or a data module.
  explicit TZKTCustomIniComponent(TComponent* owner);

  TZKTIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TZKTIniCtrl* value);
  TZKTIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TZKTIniUse value) { ini_use_ = value; }
  const String& Section() const { return section_; }
  void SetSection(const String& value);

  // The ini control IniUse names, or nullptr.
  TZKTIniCtrl* IniCtrl() const;

  virtual void RestoreState() {}
  virtual void SaveState() {}

  void Loaded() override;
  // Takes an ini control put on the same owner as the link while IniUse is ioUseLink and no
  // link is set.
  void IniCtrlInserted(TZKTIniCtrl& ini) override;

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;
  // Sees a newly set section and may rewrite it; the base leaves it alone.
  virtual void SectionChanged(String& section) { (void)section; }

 private:
  TZKTIniCtrl* ini_link_ = nullptr;
  TZKTIniUse ini_use_ = ioUseGlobal;
  String section_;
  TZKTEventChain chain_;
};

// The only TZKTIniCtrl among the owner's components, or nullptr when there is none or more.
TZKTIniCtrl* SoleIniCtrl(vcl::TComponent* owner);

}  // namespace zkt
