/*
 * Serves a status notifier item on the session bus. The constructor claims a bus name for the
 * item, listens for owner changes of the watcher's name, and registers at once if a watcher is
 * present. Handle routes incoming calls: property reads are answered from the last look given to
 * Show, Introspect returns the fixed description, and Activate, SecondaryActivate, ContextMenu and
 * Scroll are replied to and then posted to the main thread as actions. Show compares the new look
 * with the stored one and emits only the change signals that apply. Registration results and
 * watcher loss reach events_.Changed, also by posting, and a liveness token drops posted work once
 * the host is gone.
 */
#include "system/zkt_tray_status_notifier.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/base/liveness.h"
#include "platform/os/main_thread_queue.h"
#include "platform/os/session_bus.h"

namespace zkt {
namespace {

constexpr char kItemPath[] = "/StatusNotifierItem";
constexpr char kItemInterface[] = "org.kde.StatusNotifierItem";
constexpr char kWatcherPath[] = "/StatusNotifierWatcher";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
constexpr char kIntrospectable[] = "org.freedesktop.DBus.Introspectable";
// Each picture is sent once per size listed here, as a square size-by-size pixmap.
constexpr int kPixmapSizes[] = {16, 22, 24, 32, 48};

// Returned as it stands for Introspect; it must agree with the names AppendProperty and Handle
// answer to and with the signals Show emits.
constexpr char kIntrospection[] =
    "<node><interface name='org.kde.StatusNotifierItem'>"
    "<property name='Category' type='s' access='read'/>"
    "<property name='Id' type='s' access='read'/>"
    "<property name='Title' type='s' access='read'/>"
    "<property name='Status' type='s' access='read'/>"
    "<property name='WindowId' type='i' access='read'/>"
    "<property name='IconName' type='s' access='read'/>"
    "<property name='IconPixmap' type='a(iiay)' access='read'/>"
    "<property name='AttentionIconName' type='s' access='read'/>"
    "<property name='AttentionIconPixmap' type='a(iiay)' access='read'/>"
    "<property name='ToolTip' type='(sa(iiay)ss)' access='read'/>"
    "<property name='ItemIsMenu' type='b' access='read'/>"
    "<property name='Menu' type='o' access='read'/>"
    "<method name='Activate'><arg name='x' type='i'/><arg name='y' type='i'/></method>"
    "<method name='SecondaryActivate'><arg name='x' type='i'/><arg name='y' type='i'/></method>"
    "<method name='ContextMenu'><arg name='x' type='i'/><arg name='y' type='i'/></method>"
    "<method name='Scroll'><arg name='delta' type='i'/><arg name='orientation' type='s'/></method>"
    "<signal name='NewIcon'/><signal name='NewAttentionIcon'/><signal name='NewToolTip'/>"
    "<signal name='NewTitle'/><signal name='NewStatus'><arg type='s'/></signal>"
    "</interface></node>";

// Turns a null header field into an empty string so the strcmp calls in Handle can compare it.
const char* Text(const char* part) {
  return part != nullptr ? part : "";
}

// tsActive, and any value outside the three cases, maps to "Active".
const char* StatusName(TZKTTrayStatus status) {
  switch (status) {
    case tsPassive:
      return "Passive";
    case tsNeedsAttention:
      return "NeedsAttention";
    case tsActive:
      break;
  }
  return "Active";
}

// dbus_message_iter_append_basic takes the address of the char pointer, not the characters, hence
// the local.
void AppendString(DBusMessageIter* iter, const std::string& text) {
  const char* value = text.c_str();
  dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &value);
}

// Writes an a(iiay) array with one (width, height, bytes) struct per entry of kPixmapSizes, or an
// empty array when the look has no width, as with the tooltip's blank look.
void AppendPixmaps(DBusMessageIter* iter, const TZKTTrayLook& look) {
  DBusMessageIter array;
  dbus_message_iter_open_container(iter, DBUS_TYPE_ARRAY, "(iiay)", &array);
  if (look.Width > 0)
    for (const int size : kPixmapSizes) {
      const std::vector<uint8_t> bytes = StatusNotifierPixmap(look, size);
      DBusMessageIter entry;
      DBusMessageIter data;
      dbus_message_iter_open_container(&array, DBUS_TYPE_STRUCT, nullptr, &entry);
      dbus_message_iter_append_basic(&entry, DBUS_TYPE_INT32, &size);
      dbus_message_iter_append_basic(&entry, DBUS_TYPE_INT32, &size);
      dbus_message_iter_open_container(&entry, DBUS_TYPE_ARRAY, "y", &data);
      const uint8_t* first = bytes.data();
      dbus_message_iter_append_fixed_array(&data, DBUS_TYPE_BYTE, &first,
                                           static_cast<int>(bytes.size()));
      dbus_message_iter_close_container(&entry, &data);
      dbus_message_iter_close_container(&array, &entry);
    }
  dbus_message_iter_close_container(iter, &array);
}

class TStatusNotifierHost final : public TZKTTrayHost {
 public:
  TStatusNotifierHost(std::unique_ptr<vcl::TSessionBus> bus, TZKTTrayHostEvents events)
      : bus_(std::move(bus)), events_(std::move(events)) {
    // A process-wide counter gives several hosts in one process distinct bus names; with pid 4100
    // they become ...-4100-1, then ...-4100-2.
    static std::atomic<int> items{0};
    service_ =
        "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" + std::to_string(++items);
    bus_->RequestName(service_);
    // Every message the bus dispatches goes through Handle, which returns true only for messages
    // it has answered.
    bus_->SetHandler([this](DBusMessage* message) { return Handle(message); });
    // Subscribes to the bus daemon's NameOwnerChanged for the watcher's name; that signal drives
    // WatcherChanged when a watcher appears or leaves.
    bus_->AddMatch(
        std::string("type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',"
                    "arg0='") +
        kStatusNotifierWatcher + "'");
    // Taken as shown while the watcher there is answers; a refusal says otherwise.
    if (bus_->NameHasOwner(kStatusNotifierWatcher)) {
      registered_ = true;
      // Register captures registered_ as told, so from here a successful reply stays silent and
      // only a refused one reports false.
      Register();
    }
  }

  // True from construction while a watcher exists; afterwards it is whatever the last registration
  // reply or watcher loss left.
  bool Available() const override { return registered_; }

  void Show(const TZKTTrayLook& look) override {
    // Compared against the previous look before it is overwritten, so each signal fires only for
    // what changed; the first Show compares against a default look.
    const bool newIcon =
        look.Width != look_.Width || look.Height != look_.Height || look.Argb != look_.Argb;
    const bool newHint = look.Hint != look_.Hint;
    const bool newStatus = look.Status != look_.Status;
    look_ = look;
    if (newIcon) Signal("NewIcon");
    // Both pixmap properties return the same pictures, so a new icon invalidates both.
    if (newIcon) Signal("NewAttentionIcon");
    if (newHint) Signal("NewTitle");
    if (newHint) Signal("NewToolTip");
    if (newStatus) {
      // NewStatus carries the status name as its argument; the other signals carry nothing.
      DBusMessage* signal = dbus_message_new_signal(kItemPath, kItemInterface, "NewStatus");
      DBusMessageIter iter;
      dbus_message_iter_init_append(signal, &iter);
      AppendString(&iter, StatusName(look_.Status));
      bus_->Send(signal);
    }
  }

  // No position on screen is known for a bus item, so the rectangle is empty.
  vcl::TRect Bounds() const override { return {}; }

 private:
  // Builds the RegisterStatusNotifierItem call with this item's service name; the caller hands it
  // to the bus.
  DBusMessage* RegisterRequest() const {
    DBusMessage* call = dbus_message_new_method_call(
        kStatusNotifierWatcher, kWatcherPath, kStatusNotifierWatcher, "RegisterStatusNotifierItem");
    DBusMessageIter iter;
    dbus_message_iter_init_append(call, &iter);
    AppendString(&iter, service_);
    return call;
  }

  void Signal(const char* name) const {
    bus_->Send(dbus_message_new_signal(kItemPath, kItemInterface, name));
  }

  bool Handle(DBusMessage* message) {
    // NameOwnerChanged is acted on but still reported as not consumed.
    if (dbus_message_is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged")) {
      WatcherChanged(message);
      return false;
    }
    // Only method calls on the item's path are served; everything else is left unhandled.
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL ||
        std::strcmp(Text(dbus_message_get_path(message)), kItemPath) != 0)
      return false;
    const char* interface = Text(dbus_message_get_interface(message));
    const char* member = Text(dbus_message_get_member(message));
    if (std::strcmp(interface, kProperties) == 0) return Properties(message, member);
    if (std::strcmp(interface, kIntrospectable) == 0 && std::strcmp(member, "Introspect") == 0) {
      DBusMessage* reply = dbus_message_new_method_return(message);
      DBusMessageIter iter;
      dbus_message_iter_init_append(reply, &iter);
      AppendString(&iter, kIntrospection);
      bus_->Send(reply);
      return true;
    }
    // An empty interface is accepted and treated as the item interface.
    if (std::strcmp(interface, kItemInterface) != 0 && interface[0] != '\0') return false;
    TZKTTrayAction action;
    dbus_int32_t first = 0;
    dbus_int32_t second = 0;
    const char* orientation = "";
    if (std::strcmp(member, "Scroll") == 0) {
      if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_INT32, &first, DBUS_TYPE_STRING,
                                 &orientation, DBUS_TYPE_INVALID))
        return false;
      // With the division below, a delta of 240 becomes 2 and -120 becomes -1, while 3 stays 3.
      action.Kind = TZKTTrayAction::Scroll;
      // Hosts count the wheel in steps of 120 or in single steps.
      action.Delta = std::abs(first) >= 120 ? first / 120 : first;
      action.Horizontal = std::strcmp(orientation, "horizontal") == 0;
    } else {
      // The three pointer methods all take the screen position as two int32s; a member other than
      // those three is left unhandled, even when its arguments parse.
      if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_INT32, &first, DBUS_TYPE_INT32,
                                 &second, DBUS_TYPE_INVALID))
        return false;
      action.Screen = {first, second};
      if (std::strcmp(member, "Activate") == 0)
        action.Kind = TZKTTrayAction::Activate;
      else if (std::strcmp(member, "SecondaryActivate") == 0)
        action.Kind = TZKTTrayAction::SecondaryActivate;
      else if (std::strcmp(member, "ContextMenu") == 0)
        action.Kind = TZKTTrayAction::ContextMenu;
      else
        return false;
    }
    // The empty method return is sent before the action is queued.
    bus_->Send(dbus_message_new_method_return(message));
    // After the reply, and outside the bus's dispatch: the handler may open a menu or free
    // the icon.
    vcl::MainThreadQueue::Instance().Post([this, alive = liveness_.Watch(), action] {
      // alive is false once the host has been destroyed, so an action still queued then is
      // dropped.
      if (!alive) return;
      if (const auto acted = events_.Acted) acted(action);
    });
    return true;
  }

  // Serves Get and GetAll only; any other Properties member, and a Get whose arguments fail to
  // parse, is left unhandled.
  bool Properties(DBusMessage* message, const char* member) {
    const char* interface = "";
    const char* name = "";
    DBusMessage* reply = nullptr;
    if (std::strcmp(member, "Get") == 0 &&
        dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING,
                              &name, DBUS_TYPE_INVALID)) {
      reply = dbus_message_new_method_return(message);
      DBusMessageIter iter;
      dbus_message_iter_init_append(reply, &iter);
      // An unknown property name turns the half-built reply into an UnknownProperty error that
      // names it.
      if (!AppendProperty(&iter, name)) {
        dbus_message_unref(reply);
        reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_PROPERTY, name);
      }
    } else if (std::strcmp(member, "GetAll") == 0) {
      reply = dbus_message_new_method_return(message);
      DBusMessageIter iter;
      DBusMessageIter dict;
      dbus_message_iter_init_append(reply, &iter);
      dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &dict);
      // The same twelve names as the introspection data, each written as a name and variant pair;
      // all are known, so AppendProperty's result is not checked here.
      for (const char* property :
           {"Category", "Id", "Title", "Status", "WindowId", "IconName", "IconPixmap",
            "AttentionIconName", "AttentionIconPixmap", "ToolTip", "ItemIsMenu", "Menu"}) {
        DBusMessageIter entry;
        dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        AppendString(&entry, property);
        AppendProperty(&entry, property);
        dbus_message_iter_close_container(&dict, &entry);
      }
      dbus_message_iter_close_container(&iter, &dict);
    } else {
      return false;
    }
    bus_->Send(reply);
    return true;
  }

  // The property as a variant; false for a name the item has not.
  bool AppendProperty(DBusMessageIter* iter, const std::string& name) const {
    // Wraps whatever append writes in a variant; the signature passed must match what append
    // writes.
    const auto variant = [iter](const char* signature, const auto& append) {
      DBusMessageIter value;
      dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, signature, &value);
      append(&value);
      dbus_message_iter_close_container(iter, &value);
    };
    const auto text = [&](const std::string& value) {
      variant("s", [&](DBusMessageIter* v) { AppendString(v, value); });
    };
    if (name == "Category") {
      text("ApplicationStatus");
    } else if (name == "Id") {
      // program_invocation_short_name is glibc's name of the running program, without its
      // directory.
      text(program_invocation_short_name);
    } else if (name == "Title") {
      text(look_.Hint);
    } else if (name == "Status") {
      text(StatusName(look_.Status));
    } else if (name == "IconName" || name == "AttentionIconName") {
      // Empty names; the picture goes only through the pixmap properties.
      text("");
    } else if (name == "WindowId") {
      variant("i", [](DBusMessageIter* v) {
        const dbus_int32_t none = 0;
        dbus_message_iter_append_basic(v, DBUS_TYPE_INT32, &none);
      });
    } else if (name == "IconPixmap" || name == "AttentionIconPixmap") {
      variant("a(iiay)", [this](DBusMessageIter* v) { AppendPixmaps(v, look_); });
    } else if (name == "ToolTip") {
      // The tooltip struct: an empty icon name, an empty pixmap array, the hint as its title and
      // an empty description.
      variant("(sa(iiay)ss)", [this](DBusMessageIter* v) {
        DBusMessageIter tip;
        dbus_message_iter_open_container(v, DBUS_TYPE_STRUCT, nullptr, &tip);
        AppendString(&tip, "");
        AppendPixmaps(&tip, TZKTTrayLook{});
        AppendString(&tip, look_.Hint);
        AppendString(&tip, "");
        dbus_message_iter_close_container(v, &tip);
      });
    } else if (name == "ItemIsMenu") {
      variant("b", [](DBusMessageIter* v) {
        const dbus_bool_t no = FALSE;
        dbus_message_iter_append_basic(v, DBUS_TYPE_BOOLEAN, &no);
      });
    } else if (name == "Menu") {
      // The item opens its own menu at the point the host names.
      variant("o", [](DBusMessageIter* v) {
        const char* none = "/NO_DBUSMENU";
        dbus_message_iter_append_basic(v, DBUS_TYPE_OBJECT_PATH, &none);
      });
    } else {
      return false;
    }
    return true;
  }

  // Acts only on the watcher's name; the third argument is the new owner, empty when the watcher
  // left.
  void WatcherChanged(DBusMessage* message) {
    const char* name = "";
    const char* before = "";
    const char* after = "";
    if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &before,
                               DBUS_TYPE_STRING, &after, DBUS_TYPE_INVALID) ||
        std::strcmp(name, kStatusNotifierWatcher) != 0)
      return;
    // Loss is told once, and only while the item counted as registered.
    if (after[0] == '\0') {
      if (registered_) {
        registered_ = false;
        Tell(false);
      }
      return;
    }
    // A new or replaced owner gets a fresh registration, and its reply decides registered_.
    Register();
  }

  // Tells the icon when the watcher's answer differs from what it was last told.
  void Register() {
    // told is registered_ at the time of the call, so Tell fires only when the reply changes the
    // state; after the watcher left (false), a successful reply tells true.
    bus_->Call(RegisterRequest(),
               [this, alive = liveness_.Watch(), told = registered_](DBusMessage* reply) {
                 if (!alive) return;
                 // A null reply and an error reply both count as not registered.
                 registered_ = reply != nullptr &&
                               dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
                 if (registered_ != told) Tell(registered_);
               });
  }

  // Posted: told outside the bus's dispatch, the handler may free the icon.
  void Tell(bool available) {
    vcl::MainThreadQueue::Instance().Post([this, alive = liveness_.Watch(), available] {
      if (!alive) return;
      if (const auto changed = events_.Changed) changed(available);
    });
  }

  std::unique_ptr<vcl::TSessionBus> bus_;
  TZKTTrayHostEvents events_;
  // The unique bus name claimed for this item and sent in the registration.
  std::string service_;
  // Whether the watcher is taken to show the item; Register's reply is compared against it.
  bool registered_ = false;
  // The last look given to Show; every property read comes from it.
  TZKTTrayLook look_;
  // Watched by queued tasks and by the registration callback so they stop once the host is gone.
  vcl::TLiveness liveness_;
};

}  // namespace

// A look with no size, or whose Argb count is not Width times Height, yields a fully transparent
// size-by-size picture.
std::vector<uint8_t> StatusNotifierPixmap(const TZKTTrayLook& look, int size) {
  std::vector<uint8_t> bytes(static_cast<size_t>(size) * size * 4, 0);
  if (look.Width <= 0 || look.Height <= 0 ||
      look.Argb.size() != static_cast<size_t>(look.Width) * look.Height)
    return bytes;
  // Scales by the longer side to keep the aspect ratio: a 32 by 16 picture at size 16 becomes 16
  // by 8, placed at left 0 and top 4.
  const int longer = std::max(look.Width, look.Height);
  const int width = std::max(1, look.Width * size / longer);
  const int height = std::max(1, look.Height * size / longer);
  const int left = (size - width) / 2;
  const int top = (size - height) / 2;
  // Each pixel is the mean of the source pixels it covers, weighed by their alpha.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each target pixel covers source columns x0 to x1 and rows y0 to y1, at least one of each;
      // in the 32 by 16 example every target pixel covers a 2 by 2 block, and a picture smaller
      // than size repeats source pixels.
      const int x0 = x * look.Width / width;
      const int x1 = std::max(x0 + 1, (x + 1) * look.Width / width);
      const int y0 = y * look.Height / height;
      const int y1 = std::max(y0 + 1, (y + 1) * look.Height / height);
      uint64_t alpha = 0;
      uint64_t channel[3] = {};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          // Argb is row-major 0xAARRGGBB; c values 0, 1 and 2 pick red, green and blue.
          const uint32_t pixel = look.Argb[static_cast<size_t>(sy) * look.Width + sx];
          const uint32_t a = pixel >> 24;
          alpha += a;
          for (int c = 0; c < 3; ++c) channel[c] += ((pixel >> (16 - 8 * c)) & 0xFF) * a;
        }
      const uint64_t count = static_cast<uint64_t>(x1 - x0) * (y1 - y0);
      uint8_t* out = &bytes[(static_cast<size_t>(top + y) * size + left + x) * 4];
      // Alpha is the rounded mean over the block; colours are divided by total alpha, so fully
      // transparent source pixels add nothing to the colour.
      out[0] = static_cast<uint8_t>((alpha + count / 2) / count);
      for (int c = 0; c < 3; ++c)
        out[1 + c] = alpha == 0 ? 0 : static_cast<uint8_t>((channel[c] + alpha / 2) / alpha);
    }
  return bytes;
}

// The host registers in its constructor when a watcher already owns the name, otherwise when a
// watcher arrives.
std::unique_ptr<TZKTTrayHost> MakeStatusNotifierHost(std::unique_ptr<vcl::TSessionBus> bus,
                                                     TZKTTrayHostEvents events) {
  return std::make_unique<TStatusNotifierHost>(std::move(bus), std::move(events));
}

}  // namespace zkt
