/*
 * Sends balloon messages through the desktop's notification service on the session bus and reports
 * clicks on them. Open returns null when no bus opens or nobody owns the service, so the caller
 * can fall back. Each Notify replaces the message last shown; the new id comes back in the reply
 * and is kept in shown_. The constructor's signal handler uses that id to accept only clicks on
 * the current message, passing them to the main thread queue.
 */
#include "system/zkt_tray_notifications.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <cstring>

#include "platform/os/main_thread_queue.h"
#include "platform/os/session_bus.h"

namespace zkt {
namespace {

constexpr char kNotificationPath[] = "/org/freedesktop/Notifications";
constexpr char kDefaultAction[] = "default";

// For strings, dbus_message_iter_append_basic takes the address of the char pointer, hence &text.
void AppendString(DBusMessageIter* iter, const char* text) {
  dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &text);
}

}  // namespace

std::unique_ptr<TZKTTrayNotifications> TZKTTrayNotifications::Open(std::function<void()> clicked) {
  std::unique_ptr<vcl::TSessionBus> bus = vcl::TSessionBus::Open();
  if (bus == nullptr || !bus->NameHasOwner(kNotificationService)) return nullptr;
  return std::unique_ptr<TZKTTrayNotifications>(
      new TZKTTrayNotifications(std::move(bus), std::move(clicked)));
}

TZKTTrayNotifications::TZKTTrayNotifications(std::unique_ptr<vcl::TSessionBus> bus,
                                             std::function<void()> clicked)
    : bus_(std::move(bus)), clicked_(std::move(clicked)) {
  bus_->AddMatch(std::string("type='signal',interface='") + kNotificationService +
                 "',member='ActionInvoked'");
  bus_->SetHandler([this](DBusMessage* message) {
    if (!dbus_message_is_signal(message, kNotificationService, "ActionInvoked")) return false;
    dbus_uint32_t id = 0;
    const char* action = "";
    // Signals for another id, an id of 0 before any reply, or an action other than the default one
    // are not handled and give false.
    if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                               DBUS_TYPE_INVALID) ||
        id == 0 || id != shown_ || std::strcmp(action, kDefaultAction) != 0)
      return false;
    // The liveness watch skips the click when this object was freed before the queued call runs.
    vcl::MainThreadQueue::Instance().Post([this, alive = liveness_.Watch()] {
      if (!alive) return;
      if (const auto clicked = clicked_) clicked();
    });
    return true;
  });
}

TZKTTrayNotifications::~TZKTTrayNotifications() = default;

void TZKTTrayNotifications::Notify(const std::string& title, const std::string& text, int kind,
                                   int timeoutMs) {
  static constexpr const char* kIcons[] = {"", "dialog-information", "dialog-warning",
                                           "dialog-error"};
  DBusMessage* call = dbus_message_new_method_call(kNotificationService, kNotificationPath,
                                                   kNotificationService, "Notify");
  DBusMessageIter iter;
  dbus_message_iter_init_append(call, &iter);
  AppendString(&iter, program_invocation_short_name);
  // A replaces id of 0 asks for a new notification. A known id makes the server replace that one,
  // so one balloon shows at a time.
  const dbus_uint32_t replaces = shown_;
  dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &replaces);
  AppendString(&iter, kIcons[kind >= 0 && kind <= 3 ? kind : 0]);
  AppendString(&iter, title.c_str());
  AppendString(&iter, text.c_str());
  DBusMessageIter actions;
  dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &actions);
  AppendString(&actions, kDefaultAction);
  AppendString(&actions, "Open");
  dbus_message_iter_close_container(&iter, &actions);
  DBusMessageIter hints;
  dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &hints);
  {
    DBusMessageIter entry;
    DBusMessageIter value;
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    AppendString(&entry, "urgency");
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "y", &value);
    // Error balloons get urgency 2 (critical); all others get 1 (normal).
    const uint8_t urgency = kind == 3 ? 2 : 1;
    dbus_message_iter_append_basic(&value, DBUS_TYPE_BYTE, &urgency);
    dbus_message_iter_close_container(&entry, &value);
    dbus_message_iter_close_container(&hints, &entry);
  }
  dbus_message_iter_close_container(&iter, &hints);
  // -1 lets the server choose how long the message stays.
  const dbus_int32_t expire = timeoutMs > 0 ? timeoutMs : -1;
  dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &expire);
  bus_->Call(call, [this, alive = liveness_.Watch()](DBusMessage* reply) {
    dbus_uint32_t id = 0;
    // The new id is kept only while the object still lives and the reply carries a uint32.
    if (alive && reply != nullptr &&
        dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
      shown_ = id;
  });
}

}  // namespace zkt
