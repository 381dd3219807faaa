#pragma once
// A connection of the program's own to the desktop session's message bus, served on the main
// thread: a thread watches the connection's descriptor and hands each batch of arriving
// messages to the main thread's queue, where every call on the connection is made. The
// connection is private to its owner, so each user of the bus keeps its names and handlers.

#include <functional>
#include <memory>
#include <string>

struct DBusConnection;
struct DBusMessage;

namespace vcl {

class TSessionBus {
 public:
  // Sees each incoming message on the main thread that is no reply to a call; true when it
  // was handled. It must not free the bus: work that may is best posted to the main thread.
  using THandler = std::function<bool(DBusMessage* message)>;
  // The reply to a call, or the error the bus gave for it; nullptr when none came.
  using TReplied = std::function<void(DBusMessage* reply)>;

  // The bus at `address`, or the session's when empty (DBUS_SESSION_BUS_ADDRESS, else the
  // "bus" socket in XDG_RUNTIME_DIR; no bus is started); nullptr when there is none to reach.
  static std::unique_ptr<TSessionBus> Open(const std::string& address = {});
  ~TSessionBus();
  TSessionBus(const TSessionBus&) = delete;
  TSessionBus& operator=(const TSessionBus&) = delete;

  DBusConnection* Connection() const { return connection_; }
  std::string UniqueName() const;
  void SetHandler(THandler handler) { handler_ = std::move(handler); }

  // Takes over `message` and sends it.
  void Send(DBusMessage* message);
  // Takes over `message`, sends it, and gives its reply to `replied` on the main thread.
  void Call(DBusMessage* message, TReplied replied, int timeoutMs = 5000);
  // Asks the bus to pass on the messages that match `rule` (a match rule of the bus).
  void AddMatch(const std::string& rule);
  // Whether a connection owns the well-known `name` now.
  bool NameHasOwner(const std::string& name);
  // Takes the well-known `name`; false when another connection owns it.
  bool RequestName(const std::string& name);

  // Handles the messages already received.
  void Pump();

 private:
  struct TWatch;
  explicit TSessionBus(DBusConnection* connection);

  DBusConnection* connection_;
  THandler handler_;
  std::shared_ptr<TWatch> watch_;
};

}  // namespace vcl
