/*
 * Keeps the icon's look (picture or animation frame, hint, status) and pushes it to a tray host
 * through ShowLook whenever a part changes. OpenHost picks the status notifier or the XEmbed tray
 * and routes the host's actions and availability to the On… handlers through Acted and
 * HostChanged. Minimising to the tray works from the application's idle chain: Idle hides a
 * minimised main form while a host shows the icon. RestoreMainForm brings the form back on a
 * click, on hiding, on losing the host or on destruction. Balloons go to desktop notifications,
 * else to a TZKTMessageHint closed by a timer.
 */
#include "system/zkt_tray_icon.h"

#include "core/zkt_timer.h"
#include "dialogs/zkt_message_hint.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/base/ustring.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/os/session_bus.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"
#include "system/zkt_tray_notifications.h"
#include "system/zkt_tray_status_notifier.h"
#include "system/zkt_tray_xembed.h"

namespace zkt {
namespace {

constexpr unsigned kDoubleClickMs = 500;
constexpr int kDefaultBalloonMs = 5000;

// Straight-alpha pixels of a picture; `mask`, when given, is white where it is transparent.
void PutPixels(const vcl::TBitmap& picture, const vcl::TBitmap* mask, TZKTTrayLook& look) {
  look.Width = picture.Width();
  look.Height = picture.Height();
  look.Argb.resize(static_cast<size_t>(look.Width) * look.Height);
  for (int y = 0; y < look.Height; ++y)
    for (int x = 0; x < look.Width; ++x) {
      vcl::TPixel pixel = picture.ScanLine(y)[x];
      // A picture with ignored alpha counts as opaque; a white mask pixel then makes it fully
      // transparent.
      int alpha = picture.AlphaFormat() == vcl::afIgnored ? 255 : vcl::PixelAlpha(pixel);
      if (mask != nullptr && mask->ScanLine(y)[x] == 0xFFFFFFFFu) alpha = 0;
      // Premultiplied colour is turned back to straight by taking each channel × 255 / alpha,
      // capped at 255. Red 0x40 at alpha 0x80 gives 64 × 255 / 128 = 127. A zero alpha skips this,
      // avoiding a division by zero.
      if (picture.AlphaFormat() == vcl::afPremultiplied && alpha > 0) {
        uint32_t straight = 0;
        for (const int shift : {0, 8, 16})
          straight |= std::min(255u, ((pixel >> shift) & 0xFF) * 255 / alpha) << shift;
        pixel = straight;
      }
      look.Argb[static_cast<size_t>(y) * look.Width + x] =
          (static_cast<uint32_t>(alpha) << 24) | (pixel & vcl::kColorMask);
    }
}

vcl::TCustomForm* MainForm() {
  return vcl::Application != nullptr ? vcl::Application->MainForm() : nullptr;
}

vcl::TX11Backend* X11Backend() {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  return system != nullptr ? dynamic_cast<vcl::TX11Backend*>(&system->Backend()) : nullptr;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTTrayIcon, TZKTCustomComponent)

TZKTTrayIcon::TZKTTrayIcon(TComponent* owner)
    : TZKTCustomComponent(owner), icons_link_(std::make_unique<vcl::TChangeLink>()) {
  // Any change to the image list re-sends the look, so edited frames show at once.
  icons_link_->OnChange = [this](vcl::TObject*) { ShowLook(); };
}

// The main form is restored first so it is not left hidden. The image list and pop-up menu are
// then released so they no longer notify this component.
TZKTTrayIcon::~TZKTTrayIcon() {
  if (hid_main_form_) RestoreMainForm();
  HideBalloon();
  SetIcons(nullptr);
  SetPopupMenu(nullptr);
}

void TZKTTrayIcon::SetIcon(const vcl::TBitmap* value) {
  // The bitmap is copied, so the caller may free its own; an empty bitmap counts as none.
  if (value == nullptr || value->Empty()) {
    icon_.reset();
  } else {
    auto copy = std::make_shared<vcl::TBitmap>();
    copy->Assign(value);
    icon_ = std::move(copy);
  }
  ShowLook();
}

// FreeNotification lets Notification clear icons_ when the list is freed. The frame index restarts
// at 0 for a new list.
void TZKTTrayIcon::SetIcons(vcl::TCustomImageList* value) {
  if (value == icons_) return;
  if (icons_ != nullptr) {
    icons_->UnRegisterChanges(icons_link_.get());
    icons_->RemoveFreeNotification(this);
  }
  icons_ = value;
  icon_index_ = 0;
  if (icons_ != nullptr) {
    icons_->RegisterChanges(icons_link_.get());
    icons_->FreeNotification(this);
  }
  UpdateTimer();
  ShowLook();
}

void TZKTTrayIcon::SetAnimate(bool value) {
  if (value == animate_) return;
  animate_ = value;
  icon_index_ = 0;
  UpdateTimer();
  ShowLook();
}

void TZKTTrayIcon::SetAnimateInterval(uint16_t value) {
  animate_interval_ = std::max<uint16_t>(value, 1);
  if (frame_timer_ != nullptr) frame_timer_->SetInterval(animate_interval_);
}

void TZKTTrayIcon::SetHint(const String& value) {
  if (value == hint_) return;
  hint_ = value;
  ShowLook();
}

void TZKTTrayIcon::SetStatus(TZKTTrayStatus value) {
  if (value == status_) return;
  status_ = value;
  ShowLook();
}

void TZKTTrayIcon::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  UpdateTimer();
  // Hiding drops the host and restores a hidden main form, which would otherwise be out of reach;
  // showing opens a host anew.
  if (!visible_) {
    if (hid_main_form_) RestoreMainForm();
    host_.reset();
    return;
  }
  OpenHost();
}

void TZKTTrayIcon::SetPopupMenu(vcl::TPopupMenu* value) {
  if (value == popup_menu_) return;
  if (popup_menu_ != nullptr) popup_menu_->RemoveFreeNotification(this);
  popup_menu_ = value;
  if (popup_menu_ != nullptr) popup_menu_->FreeNotification(this);
}

void TZKTTrayIcon::SetMinimizeToTray(bool value) {
  minimize_to_tray_ = value;
  // The idle handler is chained only once. Turning the option off leaves it chained, and Idle then
  // returns early.
  if (value && !chained_ && vcl::Application != nullptr) {
    chained_ = true;
    chain_.Chain(vcl::Application->OnIdle, [this](vcl::TObject*, bool&) { Idle(); });
  }
  if (!value && hid_main_form_) RestoreMainForm();
}

bool TZKTTrayIcon::HostAvailable() const {
  return host_ != nullptr && host_->Available();
}

void TZKTTrayIcon::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  if (component == icons_) {
    icons_ = nullptr;
    UpdateTimer();
    ShowLook();
  }
  if (component == popup_menu_) popup_menu_ = nullptr;
  if (component == balloon_) balloon_ = nullptr;
}

void TZKTTrayIcon::OpenHost() {
  TZKTTrayHostEvents events{.Acted = [this](const TZKTTrayAction& action) { Acted(action); },
                            .Changed = [this](bool available) { HostChanged(available); }};
  // The session's status notifier first; the X display's tray where no watcher runs.
  vcl::TX11Backend* x11 = X11Backend();
  std::unique_ptr<vcl::TSessionBus> bus = vcl::TSessionBus::Open();
  // The status notifier is used when the session bus opens and either there is no X11 backend or a
  // watcher owns its name. Otherwise XEmbed is used on the X display. With neither, host_ stays
  // empty and HostChanged reports false.
  if (bus != nullptr && (x11 == nullptr || bus->NameHasOwner(kStatusNotifierWatcher)))
    host_ = MakeStatusNotifierHost(std::move(bus), std::move(events));
  else if (x11 != nullptr)
    host_ = MakeXEmbedTrayHost(x11->DisplayName().c_str(), kDoubleClickMs, std::move(events));
  ShowLook();
  HostChanged(HostAvailable());
}

TZKTTrayLook TZKTTrayIcon::Look() const {
  TZKTTrayLook look;
  look.Hint = vcl::StringToUtf8(hint_);
  look.Status = status_;
  if (animate_ && icons_ != nullptr && icons_->Count() > 0) {
    vcl::TBitmap frame;
    vcl::TBitmap mask;
    // The index is taken modulo the count, so a list that shrank still yields a frame: index 5
    // with 3 images shows image 2.
    icons_->GetBitmap(icon_index_ % icons_->Count(), &frame);
    icons_->GetMask(icon_index_ % icons_->Count(), &mask);
    PutPixels(frame, &mask, look);
  } else if (icon_ != nullptr) {
    PutPixels(*icon_, nullptr, look);
  }
  return look;
}

void TZKTTrayIcon::ShowLook() const {
  if (host_ != nullptr) host_->Show(Look());
}

void TZKTTrayIcon::Acted(const TZKTTrayAction& action) {
  const auto tell = [this](const vcl::TNotifyEvent& event) {
    if (const vcl::TNotifyEvent handler = event) handler(this);
  };
  switch (action.Kind) {
    case TZKTTrayAction::Activate: {
      // Restoring the form runs form code during which this component may be freed; the watch
      // tells whether OnClick may still be called. Handlers are copied before the call, so a
      // handler that frees the icon does not destroy itself mid-call.
      const vcl::TLiveness::TWatch alive = liveness_.Watch();
      if (hid_main_form_) RestoreMainForm();
      if (alive) tell(OnClick);
      break;
    }
    case TZKTTrayAction::DoubleActivate:
      tell(OnDblClick);
      break;
    case TZKTTrayAction::SecondaryActivate:
      tell(OnMiddleClick);
      break;
    case TZKTTrayAction::ContextMenu:
      if (popup_menu_ != nullptr) popup_menu_->Popup(action.Screen.X, action.Screen.Y);
      break;
    case TZKTTrayAction::Scroll:
      if (const TZKTTrayScrollEvent handler = OnScroll)
        handler(this, action.Delta, action.Horizontal);
      break;
  }
}

void TZKTTrayIcon::HostChanged(bool available) {
  // With no tray left the hidden form would be out of reach.
  if (!available && hid_main_form_) RestoreMainForm();
  if (const TZKTTrayHostEvent handler = OnHostChange) handler(this, available);
}

void TZKTTrayIcon::Idle() {
  vcl::TCustomForm* form = MainForm();
  // The form is hidden only when it is both visible and minimised. hid_main_form_ records this, so
  // the form is hidden once and restored later.
  if (!minimize_to_tray_ || !visible_ || hid_main_form_ || form == nullptr || !HostAvailable())
    return;
  if (form->Visible() && form->WindowState() == vcl::wsMinimized) {
    hid_main_form_ = true;
    form->Hide();
  }
}

void TZKTTrayIcon::RestoreMainForm() {
  // The flag is cleared even when no main form is left to show.
  hid_main_form_ = false;
  vcl::TCustomForm* form = MainForm();
  if (form == nullptr) return;
  form->Show();
  form->SetWindowState(vcl::wsNormal);
  form->BringToFront();
}

void TZKTTrayIcon::NextFrame() {
  if (icons_ == nullptr || icons_->Count() == 0) return;
  icon_index_ = (icon_index_ + 1) % icons_->Count();
  ShowLook();
}

void TZKTTrayIcon::UpdateTimer() {
  // Frames advance only while the icon is visible, animating and has a frame list; otherwise the
  // timer is destroyed.
  const bool running = visible_ && animate_ && icons_ != nullptr;
  if (!running) {
    frame_timer_.reset();
    return;
  }
  if (frame_timer_ == nullptr)
    frame_timer_ = std::make_unique<TZKTTimer>(
        animate_interval_, [this](vcl::TObject*) { NextFrame(); }, true, false);
}

void TZKTTrayIcon::ShowBalloonHint(const String& title, const String& text, TZKTBalloonKind kind,
                                   int timeoutMs) {
  HideBalloon();
  // Notifications are opened on the first balloon. While no service is found, the attempt is
  // repeated on each later balloon.
  if (notifications_ == nullptr)
    notifications_ = TZKTTrayNotifications::Open([this] {
      if (const vcl::TNotifyEvent handler = OnBalloonClick) handler(this);
    });
  if (notifications_ != nullptr) {
    notifications_->Notify(vcl::StringToUtf8(title), vcl::StringToUtf8(text), kind, timeoutMs);
    return;
  }
  if (vcl::Screen == nullptr) return;
  balloon_ = new TZKTMessageHint(nullptr);
  balloon_->FreeNotification(this);
  balloon_->SetSetCapture(false);
  TZKTHintOptions options = balloon_->Options();
  options << hoShowTitle;
  if (kind != bkNone) options << hoShowIcon;
  balloon_->SetOptions(options);
  const vcl::TRect icon = host_ != nullptr ? host_->Bounds() : vcl::TRect{};
  const vcl::TRect work = vcl::Screen->WorkAreaRect();
  // Without icon bounds, the balloon sits 8 pixels in from the work area's bottom-right corner:
  // (1912, 1032) for a 1920×1040 area at the origin.
  const vcl::TPoint at = icon.IsEmpty() ? vcl::TPoint{work.Right - 8, work.Bottom - 8}
                                        : vcl::TPoint{icon.Left, icon.Bottom};
  static constexpr TZKTHintIconType kIcons[] = {hitCustom, hitInfo, hitWarning, hitError};
  balloon_->ShowMessage(text, at.X, at.Y, title, vcl::clInfoBk, kIcons[kind], 0);
  const auto interval =
      static_cast<uint16_t>(timeoutMs > 0 ? std::min(timeoutMs, 60000) : kDefaultBalloonMs);
  if (balloon_timer_ == nullptr)
    balloon_timer_ = std::make_unique<TZKTTimer>(
        interval, [this](vcl::TObject*) { HideBalloon(); }, false, false);
  balloon_timer_->SetInterval(interval);
  balloon_timer_->SetEnabled(true);
}

void TZKTTrayIcon::HideBalloon() {
  // Also called by the timer itself, which therefore stays.
  if (balloon_timer_ != nullptr) balloon_timer_->SetEnabled(false);
  if (balloon_ == nullptr) return;
  TZKTMessageHint* balloon = balloon_;
  // balloon_ is cleared and its free notification removed before the delete, so Notification is
  // not entered for it.
  balloon_ = nullptr;
  balloon->RemoveFreeNotification(this);
  delete balloon;
}

}  // namespace zkt
