#pragma once
// TZKTTrayIcon: the program's icon in the desktop's tray, with a hint, a status, a pop-up menu
// and balloon messages. It shows in the tray the desktop has: a status notifier item on the
// session bus when a watcher runs there, else an X display's system tray (XEmbed); with
// neither, OnHostChange says so and the icon waits for one to come. Balloons go to the
// desktop's notification service, else to a message hint beside the icon.
// Minimising to the tray hides the main form only while a tray shows the icon, so a form is
// never left out of the user's reach; a click on the icon brings it back.

#include <functional>
#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/liveness.h"
#include "platform/ui/messages.h"
#include "system/zkt_form_event_chain.h"
#include "system/zkt_tray_host.h"

namespace vcl {
class TBitmap;
class TChangeLink;
class TCustomImageList;
class TPopupMenu;
}  // namespace vcl

namespace zkt {

class TZKTMessageHint;
class TZKTTimer;
class TZKTTrayNotifications;

enum TZKTBalloonKind { bkNone, bkInfo, bkWarning, bkError };

using TZKTTrayScrollEvent = std::function<void(vcl::TObject* sender, int delta, bool horizontal)>;
using TZKTTrayHostEvent = std::function<void(vcl::TObject* sender, bool available)>;

class TZKTTrayIcon : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTTrayIcon)

  explicit TZKTTrayIcon(TComponent* owner);
  ~TZKTTrayIcon() override;

  // The picture shown while no animation runs; copied, nullptr for none.
  const vcl::TBitmap* Icon() const { return icon_.get(); }
  void SetIcon(const vcl::TBitmap* value);
  // The frames of the animation, one image each.
  vcl::TCustomImageList* Icons() const { return icons_; }
  void SetIcons(vcl::TCustomImageList* value);
  bool Animate() const { return animate_; }
  void SetAnimate(bool value);
  uint16_t AnimateInterval() const { return animate_interval_; }
  void SetAnimateInterval(uint16_t value);
  // The frame shown while animating.
  int IconIndex() const { return icon_index_; }

  const String& Hint() const { return hint_; }
  void SetHint(const String& value);
  TZKTTrayStatus Status() const { return status_; }
  void SetStatus(TZKTTrayStatus value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Opened at the pointer by the icon's context action (the right button).
  vcl::TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(vcl::TPopupMenu* value);
  bool MinimizeToTray() const { return minimize_to_tray_; }
  void SetMinimizeToTray(bool value);

  // Whether the desktop shows the icon now.
  bool HostAvailable() const;
  // A message beside the icon, gone after timeoutMs (0: the desktop's own time).
  void ShowBalloonHint(const String& title, const String& text, TZKTBalloonKind kind,
                       int timeoutMs);

  // Each handler may free the icon.
  vcl::TNotifyEvent OnClick;
  vcl::TNotifyEvent OnDblClick;
  vcl::TNotifyEvent OnMiddleClick;
  TZKTTrayScrollEvent OnScroll;
  vcl::TNotifyEvent OnBalloonClick;
  // Told when the icon is shown (whether a host shows it) and whenever that changes.
  TZKTTrayHostEvent OnHostChange;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void OpenHost();
  void ShowLook() const;
  TZKTTrayLook Look() const;
  void Acted(const TZKTTrayAction& action);
  void HostChanged(bool available);
  void Idle();
  void RestoreMainForm();
  void NextFrame();
  void UpdateTimer();
  void HideBalloon();

  std::shared_ptr<const vcl::TBitmap> icon_;
  vcl::TCustomImageList* icons_ = nullptr;
  std::unique_ptr<vcl::TChangeLink> icons_link_;
  bool animate_ = false;
  uint16_t animate_interval_ = 250;
  int icon_index_ = 0;
  std::unique_ptr<TZKTTimer> frame_timer_;
  String hint_;
  TZKTTrayStatus status_ = tsActive;
  bool visible_ = false;
  vcl::TPopupMenu* popup_menu_ = nullptr;
  bool minimize_to_tray_ = false;
  bool chained_ = false;
  bool hid_main_form_ = false;
  std::unique_ptr<TZKTTrayHost> host_;
  std::unique_ptr<TZKTTrayNotifications> notifications_;
  TZKTMessageHint* balloon_ = nullptr;
  std::unique_ptr<TZKTTimer> balloon_timer_;
  vcl::TLiveness liveness_;
  TZKTEventChain chain_;
};

}  // namespace zkt
