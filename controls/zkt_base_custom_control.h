#pragma once
// The base of the pack's windowed controls: change-driven invalidation, nesting update
// brackets and mouse enter and exit events.

#include <cstdint>

#include "core/zkt_custom_component.h"
#include "platform/ui/custom_control.h"

namespace zkt {

class TZKTBaseCustomControl : public vcl::TCustomControl {
  VCL_DECLARE_CLASS(TZKTBaseCustomControl)

  explicit TZKTBaseCustomControl(vcl::TComponent* owner);

  const String& About() const { return about_; }
  void SetAbout(const String& value) { about_ = value; }
  virtual TZKTPackage getZKTPackage() const { return zpkTools; }

  void BeginUpdate() { ++update_count_; }
  // Ends one bracket; at the outermost one, repaint asks for the change to be shown.
  void EndUpdate(bool repaint);
  bool IsUpdating() const { return update_count_ > 0; }
  // A property object changed.
  virtual void GetChange(vcl::TObject* sender);

  // OnMouseEnter is the platform's event; this is its partner.
  vcl::TNotifyEvent OnMouseExit;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  bool NeedInvalidate() const { return need_invalidate_; }
  void SetNeedInvalidate(bool value) { need_invalidate_ = value; }
  // Loading, reading or being destroyed: nothing is shown yet or any more.
  bool IsInTransition() const;
  virtual void MouseEnter();
  virtual void MouseExit();

 private:
  String about_;
  bool need_invalidate_ = true;
  uint16_t update_count_ = 0;
};

}  // namespace zkt
