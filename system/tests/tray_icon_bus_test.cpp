// The tray icon on a private session bus: a stand-in watcher it registers with (again after
// the watcher restarts), which reads its pictures, hint and status and activates it, and a
// stand-in notification service that shows its balloons and reports a click on one. The
// pictures the bus carries are checked against pixels worked out by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/tests/private_session_bus.h"
#include "system/zkt_tray_icon.h"
#include "system/zkt_tray_notifications.h"
#include "system/zkt_tray_status_notifier.h"

namespace zkt {
namespace {

using testing::TBusPeer;

// Pixels 0xAARRGGBB and the bytes (alpha, red, green, blue) they become at `size`.
struct TPixmapCase {
  // Label shown through SCOPED_TRACE when a case fails.
  const char* What;
  int Width, Height;
  // Width times Height pixels, row by row.
  std::vector<uint32_t> Argb;
  // Side of the square picture asked for.
  int Size;
  // Size times Size pixels of four bytes each, in alpha, red, green, blue order.
  std::vector<uint8_t> Bytes;
};

TEST(StatusNotifierPixmap, ScalesCentresAndWeighsByAlpha) {
  // Traces: a 2 by 1 picture at size 2 fills the top row and leaves the bottom row clear; 2 by 2
  // reds at size 1 average to one opaque red; white over clear gives alpha 0x80 but stays white
  // because colours are weighted by alpha; a 1 by 2 picture lands in the left column; an empty
  // picture gives one clear pixel.
  const TPixmapCase cases[] = {
      {"as it is, at the top",
       2,
       1,
       {0xFFFF0000u, 0x8000FF00u},
       2,
       {0xFF, 0xFF, 0, 0, 0x80, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"four reds to one",
       2,
       2,
       {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u},
       1,
       {0xFF, 0xFF, 0, 0}},
      // The clear pixel's colour does not tint the mean.
      {"white over clear", 2, 1, {0xFFFFFFFFu, 0x00000000u}, 1, {0x80, 0xFF, 0xFF, 0xFF}},
      {"tall, centred across",
       1,
       2,
       {0xFF0000FFu, 0xFF00FF00u},
       2,
       {0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0}},
      {"no picture", 0, 0, {}, 1, {0, 0, 0, 0}},
  };
  for (const TPixmapCase& c : cases) {
    SCOPED_TRACE(c.What);
    TZKTTrayLook look;
    look.Width = c.Width;
    look.Height = c.Height;
    look.Argb = c.Argb;
    EXPECT_EQ(StatusNotifierPixmap(look, c.Size), c.Bytes);
  }
}

// A watcher of status notifier items, as a desktop's panel runs one.
class TStandInWatcher : public TBusPeer {
 public:
  // Takes the watcher's bus name so the icon can find it, and uses a match rule for the item
  // interface's signals so NewStatus can later be taken from the queue.
  explicit TStandInWatcher(const std::string& address) : TBusPeer(address) {
    Own(kStatusNotifierWatcher);
    Listen("type='signal',interface='org.kde.StatusNotifierItem'");
  }
  // Answers registrations; the item's bus name once one came.
  std::string Serve() {
    // Answers every queued registration with an empty reply and remembers the sender's service
    // string; the calls taken here are released here.
    while (DBusMessage* call = Take("RegisterStatusNotifierItem")) {
      const char* service = "";
      dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &service, DBUS_TYPE_INVALID);
      item_ = service;
      Send(dbus_message_new_method_return(call));
      dbus_message_unref(call);
    }
    // Stays empty until a registration has come, which the loops below wait on.
    return item_;
  }
  DBusMessage* NewItemCall(const char* interface, const char* member) const {
    // Addresses the registered item at its fixed object path; it is only usable once Serve has
    // returned a name.
    return dbus_message_new_method_call(item_.c_str(), "/StatusNotifierItem", interface, member);
  }

 private:
  std::string item_;
};

// What GetAll told of the item: its texts, and its pictures by size with their first pixel.
struct TItemProperties {
  // Only properties whose value is a string.
  std::map<std::string, std::string> Texts;
  // Keyed by width, each holding only the first pixel's four bytes.
  std::map<int, std::vector<uint8_t>> Pixmaps;
};

// The reply is a dictionary of name to variant. Each entry is entered to read its name, then its
// variant is entered. Strings go to Texts. IconPixmap is an array of (width, height, bytes)
// structures; each must be square with four bytes per pixel.
TItemProperties ReadProperties(DBusMessage* reply) {
  TItemProperties properties;
  DBusMessageIter iter, dict;
  dbus_message_iter_init(reply, &iter);
  dbus_message_iter_recurse(&iter, &dict);
  for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&dict)) {
    DBusMessageIter entry, value;
    dbus_message_iter_recurse(&dict, &entry);
    const char* name = "";
    dbus_message_iter_get_basic(&entry, &name);
    dbus_message_iter_next(&entry);
    dbus_message_iter_recurse(&entry, &value);
    if (dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_STRING) {
      const char* text = "";
      dbus_message_iter_get_basic(&value, &text);
      properties.Texts[name] = text;
    } else if (std::strcmp(name, "IconPixmap") == 0) {
      DBusMessageIter pixmaps;
      dbus_message_iter_recurse(&value, &pixmaps);
      for (; dbus_message_iter_get_arg_type(&pixmaps) == DBUS_TYPE_STRUCT;
           dbus_message_iter_next(&pixmaps)) {
        DBusMessageIter pixmap, bytes;
        dbus_message_iter_recurse(&pixmaps, &pixmap);
        int width = 0, height = 0;
        dbus_message_iter_get_basic(&pixmap, &width);
        dbus_message_iter_next(&pixmap);
        dbus_message_iter_get_basic(&pixmap, &height);
        dbus_message_iter_next(&pixmap);
        dbus_message_iter_recurse(&pixmap, &bytes);
        const uint8_t* data = nullptr;
        int count = 0;
        dbus_message_iter_get_fixed_array(&bytes, &data, &count);
        EXPECT_EQ(width, height);
        EXPECT_EQ(count, width * height * 4);
        // std::min keeps an empty byte array from being read past its end.
        properties.Pixmaps[width] = std::vector<uint8_t>(data, data + std::min(count, 4));
      }
    }
  }
  return properties;
}

class TrayIconBusTest : public vcl::testing::UiTest {
 protected:
  void SetUp() override {
    // Outside CI, a host without dbus-daemon skips these tests instead of failing them.
    if (!testing::TPrivateSessionBus::Installed()) {
      // CI installs it (scripts/setup-deps): there a missing bus is a fault, not a skip.
      if (std::getenv("CI") != nullptr) FAIL() << "dbus-daemon is missing";
      GTEST_SKIP() << "dbus-daemon is missing";
    }
    // The private bus is a fixture member, so it has already been started by the time SetUp runs.
    ASSERT_TRUE(bus_.Ready()) << "the private bus did not start";
    icon_ = std::make_unique<TZKTTrayIcon>(nullptr);
    // Records every change in host availability; the tests compare the whole sequence.
    icon_->OnHostChange = [this](vcl::TObject*, bool available) { hosts_.push_back(available); };
    // A 16-pixel opaque red picture, so every size the bus carries must start with the bytes FF FF
    // 00 00.
    vcl::TBitmap red(16, 16);
    red.Fill(vcl::MakePixel(255, 0, 0));
    icon_->SetIcon(&red);
    icon_->SetHint(u"Backup running");
  }
  // Frees the icon before the fixture's members, bus_ among them, are destroyed.
  void TearDown() override { icon_.reset(); }

  // Pumps the UI each time it polls, so the icon answers bus calls on this thread; gives up after
  // ten seconds.
  bool Loop(const std::function<bool()>& done) {
    return vcl::WaitUntil(
        [&] {
          Pump();
          return done();
        },
        std::chrono::seconds(10));
  }

  // The reply to `call`, waited for while the loop serves the icon; nullptr after ten seconds.
  DBusMessage* Ask(TBusPeer& peer, DBusMessage* call) {
    // The serial is what matches the reply to this call.
    const dbus_uint32_t serial = peer.Call(call);
    DBusMessage* reply = nullptr;
    // The loop's result is not checked; on a timeout reply stays nullptr.
    Loop([&] { return (reply = peer.Reply(serial)) != nullptr; });
    return reply;
  }

  // Sends an item method with two int32 coordinates and requires a reply.
  void AskAction(TStandInWatcher& watcher, const char* member, int first, int second) {
    DBusMessage* call = watcher.NewItemCall("org.kde.StatusNotifierItem", member);
    dbus_message_append_args(call, DBUS_TYPE_INT32, &first, DBUS_TYPE_INT32, &second,
                             DBUS_TYPE_INVALID);
    ASSERT_NE(Ask(watcher, call), nullptr) << member;
  }

  testing::TPrivateSessionBus bus_;
  std::unique_ptr<TZKTTrayIcon> icon_;
  std::vector<bool> hosts_;
};

TEST_F(TrayIconBusTest, RegistersWithTheWatcherAndShowsItsPicturesHintAndStatus) {
  TStandInWatcher watcher(bus_.Address());
  icon_->SetVisible(true);
  std::string item;
  // Serves registrations until the icon has registered under a name.
  ASSERT_TRUE(Loop([&] { return !(item = watcher.Serve()).empty(); }));
  EXPECT_TRUE(item.starts_with("org.kde.StatusNotifierItem-"));
  EXPECT_TRUE(icon_->HostAvailable());
  // Exactly one change: the watcher was there as soon as the icon became visible.
  EXPECT_EQ(hosts_, std::vector<bool>{true});

  DBusMessage* call = watcher.NewItemCall("org.freedesktop.DBus.Properties", "GetAll");
  const char* interface = "org.kde.StatusNotifierItem";
  // GetAll takes the interface whose properties are wanted.
  dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID);
  DBusMessage* reply = Ask(watcher, call);
  ASSERT_NE(reply, nullptr);
  const TItemProperties properties = ReadProperties(reply);
  // The hint set in SetUp is reported as the Title.
  EXPECT_EQ(properties.Texts.at("Title"), "Backup running");
  EXPECT_EQ(properties.Texts.at("Status"), "Active");
  EXPECT_EQ(properties.Texts.at("Category"), "ApplicationStatus");
  const std::vector<uint8_t> opaqueRed{0xFF, 0xFF, 0, 0};
  // The 16-pixel picture must also be offered scaled to 22, 24, 32 and 48 pixels, each starting
  // with opaque red.
  for (const int size : {16, 22, 24, 32, 48}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(properties.Pixmaps.contains(size));
    EXPECT_EQ(properties.Pixmaps.at(size), opaqueRed);
  }

  icon_->SetStatus(tsNeedsAttention);
  DBusMessage* status = nullptr;
  // The status change arrives as a NewStatus signal, which the watcher's match rule queued.
  ASSERT_TRUE(Loop([&] { return (status = watcher.Take("NewStatus")) != nullptr; }));
  const char* value = "";
  dbus_message_get_args(status, nullptr, DBUS_TYPE_STRING, &value, DBUS_TYPE_INVALID);
  EXPECT_STREQ(value, "NeedsAttention");
  dbus_message_unref(status);
}

TEST_F(TrayIconBusTest, TheHostsActionsReachTheEventsAndTheContextMenuOpensThere) {
  TStandInWatcher watcher(bus_.Address());
  vcl::TPopupMenu menu(nullptr);
  auto* item = new vcl::TMenuItem(&menu);
  item->SetCaption(u"Quit");
  menu.Items()->Add(item);
  bool shown = false;
  // Reposts itself until the menu's tracker is active, then cancels it, so the popup loop returns;
  // the std::function captures itself by reference to do this.
  std::function<void()> cancelOnceOpen = [&] {
    if (vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active()) {
      shown = true;
      tracker->Cancel();
    } else {
      vcl::MainThreadQueue::Instance().Post(cancelOnceOpen);
    }
  };
  menu.OnPopup = [&](vcl::TObject*) { vcl::MainThreadQueue::Instance().Post(cancelOnceOpen); };
  icon_->SetPopupMenu(&menu);
  std::vector<std::string> log;
  icon_->OnClick = [&](vcl::TObject*) { log.push_back("click"); };
  icon_->OnMiddleClick = [&](vcl::TObject*) { log.push_back("middle"); };
  icon_->OnScroll = [&](vcl::TObject*, int delta, bool horizontal) {
    log.push_back("scroll " + std::to_string(delta) + (horizontal ? " across" : ""));
  };
  icon_->SetVisible(true);
  ASSERT_TRUE(Loop([&] { return !watcher.Serve().empty(); }));

  // Activate reaches OnClick and SecondaryActivate reaches OnMiddleClick, as the log below
  // expects.
  AskAction(watcher, "Activate", 5, 5);
  AskAction(watcher, "SecondaryActivate", 5, 5);
  // A vertical delta of -120 is logged as "scroll -1", and a horizontal 1 as "scroll 1 across".
  for (const auto& [delta, orientation] :
       std::vector<std::pair<int, const char*>>{{-120, "vertical"}, {1, "horizontal"}}) {
    DBusMessage* call = watcher.NewItemCall("org.kde.StatusNotifierItem", "Scroll");
    dbus_message_append_args(call, DBUS_TYPE_INT32, &delta, DBUS_TYPE_STRING, &orientation,
                             DBUS_TYPE_INVALID);
    ASSERT_NE(Ask(watcher, call), nullptr);
  }
  // The events may come after the replies, so the log is waited on.
  ASSERT_TRUE(Loop([&] { return log.size() == 4; }));
  EXPECT_EQ(log, (std::vector<std::string>{"click", "middle", "scroll -1", "scroll 1 across"}));

  AskAction(watcher, "ContextMenu", 300, 200);
  ASSERT_TRUE(Loop([&] { return shown; }));
  // The menu opens at the coordinates the host sent.
  EXPECT_EQ(menu.PopupPoint(), vcl::Point(300, 200));
  // The menu is a local that dies before TearDown frees the icon, so the icon must let go of it
  // first.
  icon_->SetPopupMenu(nullptr);
}

TEST_F(TrayIconBusTest, RegistersAgainWhenTheWatcherRestarts) {
  // No watcher yet, and no X display to fall back on: the icon waits on the bus.
  icon_->SetVisible(true);
  // With neither a watcher nor a display tray, the first reported change is false.
  EXPECT_FALSE(icon_->HostAvailable());
  auto watcher = std::make_unique<TStandInWatcher>(bus_.Address());
  // Two changes means false, then true once the icon has registered with the new watcher.
  ASSERT_TRUE(Loop([&] { return !watcher->Serve().empty() && hosts_.size() == 2; }));
  // Freeing the watcher removes its name from the bus, and the icon reports a third change, false.
  watcher.reset();
  ASSERT_TRUE(Loop([&] { return hosts_.size() == 3; }));
  EXPECT_FALSE(icon_->HostAvailable());
  watcher = std::make_unique<TStandInWatcher>(bus_.Address());
  // The icon registers again by itself with the next watcher.
  ASSERT_TRUE(Loop([&] { return !watcher->Serve().empty() && hosts_.size() == 4; }));
  EXPECT_TRUE(icon_->HostAvailable());
  EXPECT_EQ(hosts_, (std::vector<bool>{false, true, false, true}));
}

// A notification service, as a desktop runs one.
class TStandInNotifications : public TBusPeer {
 public:
  explicit TStandInNotifications(const std::string& address) : TBusPeer(address) {
    // Takes the notification service's name so that the balloons are sent to this peer.
    Own(kNotificationService);
  }
  // Answers Notify with id 7; the summary and body of the last one.
  std::string Serve() {
    // Notify's first five arguments are the app name, the id to replace, the icon, the summary and
    // the body; each one is recorded as "summary: body (icon)".
    while (DBusMessage* call = Take("Notify")) {
      const char *app = "", *icon = "", *summary = "", *body = "";
      dbus_uint32_t replaces = 0;
      dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces,
                            DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING,
                            &body, DBUS_TYPE_INVALID);
      shown_ = std::string(summary) + ": " + body + " (" + icon + ")";
      DBusMessage* reply = dbus_message_new_method_return(call);
      // The id the icon has to match against ActionInvoked signals.
      const dbus_uint32_t id = 7;
      dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
      Send(reply);
      dbus_message_unref(call);
    }
    return shown_;
  }
  // Emits ActionInvoked with the given id and the default action, as a click on a notification
  // does.
  void Invoke(dbus_uint32_t id) {
    DBusMessage* signal = dbus_message_new_signal("/org/freedesktop/Notifications",
                                                  kNotificationService, "ActionInvoked");
    const char* action = "default";
    dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                             DBUS_TYPE_INVALID);
    Send(signal);
  }

 private:
  std::string shown_;
};

TEST_F(TrayIconBusTest, ABalloonIsANotificationAndItsActionAClick) {
  TStandInNotifications service(bus_.Address());
  int clicks = 0;
  icon_->OnBalloonClick = [&](vcl::TObject*) { ++clicks; };
  // bkWarning is sent as the dialog-warning icon, as the next check shows.
  icon_->ShowBalloonHint(u"Backup", u"The backup is complete", bkWarning, 3000);
  ASSERT_TRUE(Loop([&] { return !service.Serve().empty(); }));
  // With no new calls, Serve returns the last notification it recorded.
  EXPECT_EQ(service.Serve(), "Backup: The backup is complete (dialog-warning)");
  // Another notification's action is not this balloon's.
  service.Invoke(3);
  // Only id 7 was given to this balloon; id 3 must be ignored.
  service.Invoke(7);
  // The bus keeps the order: once the click came, the other action was read before it.
  ASSERT_TRUE(Loop([&] { return clicks > 0; }));
  // One click: the action for id 3 was not counted.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zkt
