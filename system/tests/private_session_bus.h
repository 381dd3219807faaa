#pragma once
// A session bus of the test's own: dbus-daemon on a socket in a private temporary folder,
// tied to the test process so it ends with it, named by DBUS_SESSION_BUS_ADDRESS while it
// lives. TBusPeer is another program on that bus, answered by the test itself: it takes
// names, reads what comes, answers calls and makes calls of its own without ever blocking the
// loop that serves the program under test.

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/process.h"
#include "system/tests/scoped_environment.h"
#include "testing/virtual_x_server.h"

namespace zkt::testing {

class TPrivateSessionBus {
 public:
  static bool Installed() { return !vcl::FindExecutable("dbus-daemon").empty(); }

  TPrivateSessionBus() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zkt-bus-XXXXXX").string();
    if (!Installed() || mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    address_ = "unix:path=" + folder_ + "/bus";
    daemon_.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                             "--address=" + address_});
    // The socket's file is there a moment before the daemon listens on it: the bus is ready
    // once it takes a connection.
    vcl::WaitUntil([this] { return ready_ = Accepts(); }, std::chrono::seconds(10));
    environment_.emplace("DBUS_SESSION_BUS_ADDRESS", address_);
  }
  ~TPrivateSessionBus() {
    environment_.reset();
    daemon_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  bool Ready() const { return ready_; }
  const std::string& Address() const { return address_; }

 private:
  bool Accepts() const {
    DBusConnection* probe = dbus_connection_open_private(address_.c_str(), nullptr);
    if (probe == nullptr) return false;
    dbus_connection_close(probe);
    dbus_connection_unref(probe);
    return true;
  }

  std::string folder_;
  std::string address_;
  bool ready_ = false;
  std::optional<vcl::TProcessGuard> daemon_;
  std::optional<TScopedEnvironment> environment_;
};

class TBusPeer {
 public:
  // A peer that cannot connect fails the test and then does nothing, rather than hand the
  // library a connection it does not have.
  explicit TBusPeer(const std::string& address) {
    connection_ = dbus_connection_open_private(address.c_str(), nullptr);
    if (connection_ == nullptr) {
      ADD_FAILURE() << "no connection to the private bus " << address;
      return;
    }
    dbus_connection_set_exit_on_disconnect(connection_, FALSE);
    dbus_bus_register(connection_, nullptr);
  }
  ~TBusPeer() {
    for (DBusMessage* message : received_) dbus_message_unref(message);
    for (auto& [serial, reply] : replies_) dbus_message_unref(reply);
    if (connection_ == nullptr) return;
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
  }
  TBusPeer(const TBusPeer&) = delete;
  TBusPeer& operator=(const TBusPeer&) = delete;

  bool Own(const char* name) {
    return connection_ != nullptr &&
           dbus_bus_request_name(connection_, name, DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr) ==
               DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
  }
  void Listen(const std::string& rule) {
    if (connection_ == nullptr) return;
    dbus_bus_add_match(connection_, rule.c_str(), nullptr);
    dbus_connection_flush(connection_);
  }

  // Reads what has come: replies to this peer's calls apart, the rest in order.
  void Read() {
    if (connection_ == nullptr) return;
    dbus_connection_read_write(connection_, 0);
    while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
      const int type = dbus_message_get_type(message);
      if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR)
        replies_[dbus_message_get_reply_serial(message)] = message;
      else
        received_.push_back(message);
    }
  }
  // The first message received of that member, taken out of the list; nullptr when none came.
  // The caller unrefs it.
  DBusMessage* Take(const char* member) {
    Read();
    for (auto it = received_.begin(); it != received_.end(); ++it)
      if (dbus_message_has_member(*it, member)) {
        DBusMessage* message = *it;
        received_.erase(it);
        return message;
      }
    return nullptr;
  }

  // Sends and returns the call's serial; the reply is Reply(serial) once read.
  dbus_uint32_t Call(DBusMessage* call) {
    dbus_uint32_t serial = 0;
    if (connection_ != nullptr) {
      dbus_connection_send(connection_, call, &serial);
      dbus_connection_flush(connection_);
    }
    dbus_message_unref(call);
    return serial;
  }
  DBusMessage* Reply(dbus_uint32_t serial) {
    Read();
    const auto found = replies_.find(serial);
    return found != replies_.end() ? found->second : nullptr;
  }
  void Send(DBusMessage* message) {
    if (connection_ != nullptr) {
      dbus_connection_send(connection_, message, nullptr);
      dbus_connection_flush(connection_);
    }
    dbus_message_unref(message);
  }
  bool Connected() const { return connection_ != nullptr; }

 private:
  DBusConnection* connection_ = nullptr;
  std::vector<DBusMessage*> received_;
  std::map<dbus_uint32_t, DBusMessage*> replies_;
};

}  // namespace zkt::testing
