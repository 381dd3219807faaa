#pragma once
// A controller notifies many listeners through change links registered with it.

#include <vector>

#include "core/zkt_custom_component.h"

namespace zkt {

class TZKTBaseController;

class TZKTChangeLink : public TObject {
  VCL_DECLARE_CLASS(TZKTChangeLink)

  TZKTChangeLink() = default;
  ~TZKTChangeLink() override;

  TZKTBaseController* Sender() const { return sender_; }
  const TNotifyEvent& OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent handler) { on_change_ = std::move(handler); }
  void Change();

 private:
  friend class TZKTBaseController;
  TZKTBaseController* sender_ = nullptr;
  TNotifyEvent on_change_;
};

class TZKTBaseController : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTBaseController)

  explicit TZKTBaseController(TComponent* owner);
  ~TZKTBaseController() override;

  void RegisterChanges(TZKTChangeLink* link);
  void UnRegisterChanges(TZKTChangeLink* link);
  int ClientCount() const { return static_cast<int>(clients_.size()); }

 protected:
  // Fires OnChange, then each link in registration order. A link unregistered (or freed)
  // by an earlier listener is skipped.
  void Change() override;

 private:
  std::vector<TZKTChangeLink*> clients_;
};

}  // namespace zkt
