#pragma once
// The base of the pack's property objects: small persistent settings that report each
// change to their owner.

#include "platform/base/object.h"

namespace zkt {

using vcl::String;
using vcl::TNotifyEvent;
using vcl::TObject;
using vcl::TPersistent;

class TZKTObject : public TPersistent {
  VCL_DECLARE_CLASS(TZKTObject)

  explicit TZKTObject(TPersistent* owner) : owner_(owner) {}

  TPersistent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }

  const TNotifyEvent& OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent handler) { on_change_ = std::move(handler); }

  // A nested object's change counts as a change of this one.
  virtual void GetChange(TObject* sender);
  // A short summary for design-time display: "(" + main style without its prefix + ")".
  virtual String GetSetStr() const { return {}; }

  // Updates do not nest: the first EndUpdate ends the update.
  void BeginUpdate() { updating_ = true; }
  void EndUpdate(bool notify);
  bool IsUpdating() const { return updating_; }

 protected:
  virtual void Change();
  // Stores value and reports the change when it differs.
  template <typename T>
  void Store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Change();
  }

 private:
  TPersistent* owner_;
  TNotifyEvent on_change_;
  bool updating_ = false;
};

}  // namespace zkt
