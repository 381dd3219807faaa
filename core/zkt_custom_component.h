#pragma once
// The base of the pack's non-visual components, with nesting update brackets.

#include <cstdint>

#include "platform/base/component.h"

namespace zkt {

using vcl::String;
using vcl::TComponent;
using vcl::TNotifyEvent;
using vcl::TObject;

// The maker's packages; informational only.
enum TZKTPackage { zpkTools };

class TZKTCustomComponent : public TComponent {
  VCL_DECLARE_CLASS(TZKTCustomComponent)

  explicit TZKTCustomComponent(TComponent* owner) : TComponent(owner) {}

  const String& About() const { return about_; }
  void SetAbout(const String& about) { about_ = about; }
  const TNotifyEvent& OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent handler) { on_change_ = std::move(handler); }

  void GetChange(TObject* sender);
  // Updates nest; the counter never goes below 0.
  void BeginUpdate();
  void EndUpdate(bool notify);
  bool IsUpdating() const { return update_count_ != 0; }
  virtual TZKTPackage getZKTPackage() const { return zpkTools; }

 protected:
  virtual void Change();

 private:
  String about_;
  TNotifyEvent on_change_;
  uint16_t update_count_ = 0;
};

}  // namespace zkt
