/*
 * Implements the bus connection that the header describes. Open picks the address, opens a private
 * connection, registers it and keeps a disconnect from ending the program. The constructor
 * installs a filter that routes incoming messages to `handler_` and starts a watching thread. For
 * each time the descriptor is ready, that thread posts one Pump to the main thread queue and then
 * blocks on `served` until Pump clears `pumpPending`. The destructor stops and joins that thread
 * before it removes the filter and closes the connection, so the thread never polls a closed
 * connection.
 */
#include "platform/os/session_bus.h"

#include <dbus/dbus.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/os/main_thread_queue.h"

namespace vcl {
namespace {

// `data` is the address of `handler_`, so a handler installed later through SetHandler is seen
// here; with no handler, or a false answer, the message goes on to the connection's other
// handling.
DBusHandlerResult Filter(DBusConnection*, DBusMessage* message, void* data) {
  const auto& handler = *static_cast<TSessionBus::THandler*>(data);
  return handler && handler(message) ? DBUS_HANDLER_RESULT_HANDLED
                                     : DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

// The stolen reply belongs to this function, so it is released after the callback; a callback that
// keeps it must take its own reference.
void Replied(DBusPendingCall* pending, void* data) {
  DBusMessage* reply = dbus_pending_call_steal_reply(pending);
  (*static_cast<TSessionBus::TReplied*>(data))(reply);
  if (reply != nullptr) dbus_message_unref(reply);
}

// Given to libdbus with the notify data, so the heap copy made in Call is deleted when the pending
// call drops it.
void FreeReplied(void* data) {
  delete static_cast<TSessionBus::TReplied*>(data);
}

}  // namespace

// The watching thread posts one pump at a time and waits until it ran, so that a descriptor
// still readable before the main thread read it posts no second one.
struct TSessionBus::TWatch {
  std::mutex mutex;
  std::condition_variable served;
  // Set by the watching thread before it posts a pump and cleared by Pump; it is guarded by
  // `mutex`.
  bool pumpPending = false;
  bool stopping = false;
  // Written by the destructor to wake a thread blocked in poll.
  int stopFd = eventfd(0, EFD_CLOEXEC);
  std::thread thread;

  ~TWatch() { close(stopFd); }
};

std::unique_ptr<TSessionBus> TSessionBus::Open(const std::string& address) {
  std::string where = address;
  if (where.empty()) {
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (session != nullptr && session[0] != '\0')
      where = session;
    else if (runtime != nullptr && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)
      where = std::string("unix:path=") + runtime + "/bus";
    else
      // No bus is started for the program: a session without one has none.
      return nullptr;
  }
  DBusError error;
  dbus_error_init(&error);
  // A private connection is not shared with other users of libdbus in the process; it has to be
  // closed before its last reference is released, which is why the failure path closes it before
  // unref.
  DBusConnection* connection = dbus_connection_open_private(where.c_str(), &error);
  if (connection != nullptr && !dbus_bus_register(connection, &error)) {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    connection = nullptr;
  }
  dbus_error_free(&error);
  if (connection == nullptr) return nullptr;
  // A bus that goes away ends the connection, not the program.
  dbus_connection_set_exit_on_disconnect(connection, FALSE);
  return std::unique_ptr<TSessionBus>(new TSessionBus(connection));
}

// The filter keeps the address of `handler_`, so this object must not move while the filter is
// installed.
TSessionBus::TSessionBus(DBusConnection* connection)
    : connection_(connection), watch_(std::make_shared<TWatch>()) {
  dbus_connection_add_filter(connection_, Filter, &handler_, nullptr);
  int descriptor = -1;
  dbus_connection_get_unix_fd(connection_, &descriptor);
  MainThreadQueue& queue = MainThreadQueue::Instance();
  watch_->thread = std::thread(
      [watch = watch_.get(), weak = std::weak_ptr<TWatch>(watch_), descriptor, this, &queue] {
        for (;;) {
          pollfd sources[2] = {{descriptor, POLLIN, 0}, {watch->stopFd, POLLIN, 0}};
          // A failed poll, such as one interrupted by a signal, is simply retried.
          if (poll(sources, 2, -1) < 0) continue;
          std::unique_lock lock(watch->mutex);
          if (watch->stopping) return;
          // The hangup is noted before waiting, so the thread exits right after the final pump has
          // read what remained.
          const bool lost = (sources[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
          watch->pumpPending = true;
          queue.Post([weak, this] {
            if (weak.expired()) return;
            Pump();
          });
          // Without this wait, poll would report the same unread data again at once and post a
          // pump on every turn of the loop.
          watch->served.wait(lock, [watch] { return !watch->pumpPending || watch->stopping; });
          // The last pump read what the bus said before it went.
          if (watch->stopping || lost) return;
        }
      });
}

// The stop flag releases a thread waiting on `served`, and the eventfd write releases one blocked
// in poll; the connection is closed only after join.
TSessionBus::~TSessionBus() {
  {
    const std::lock_guard lock(watch_->mutex);
    watch_->stopping = true;
  }
  watch_->served.notify_all();
  const uint64_t one = 1;
  (void)!write(watch_->stopFd, &one, sizeof one);
  watch_->thread.join();
  dbus_connection_remove_filter(connection_, Filter, &handler_);
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

std::string TSessionBus::UniqueName() const {
  const char* name = dbus_bus_get_unique_name(connection_);
  return name != nullptr ? name : "";
}

// The message reference passes to this call; the flush sends the message now, not at the next
// Pump.
void TSessionBus::Send(DBusMessage* message) {
  dbus_connection_send(connection_, message, nullptr);
  dbus_message_unref(message);
  dbus_connection_flush(connection_);
}

// When sending fails or no pending call comes back, `replied` is never run and is destroyed with
// its argument.
void TSessionBus::Call(DBusMessage* message, TReplied replied, int timeoutMs) {
  DBusPendingCall* pending = nullptr;
  if (dbus_connection_send_with_reply(connection_, message, &pending, timeoutMs) &&
      pending != nullptr) {
    dbus_pending_call_set_notify(pending, Replied, new TReplied(std::move(replied)), FreeReplied);
    // The notify and its data stay with the pending call after this reference is dropped.
    dbus_pending_call_unref(pending);
  }
  dbus_message_unref(message);
  dbus_connection_flush(connection_);
}

void TSessionBus::AddMatch(const std::string& rule) {
  dbus_bus_add_match(connection_, rule.c_str(), nullptr);
  dbus_connection_flush(connection_);
}

bool TSessionBus::NameHasOwner(const std::string& name) {
  DBusError error;
  dbus_error_init(&error);
  const bool owned = dbus_bus_name_has_owner(connection_, name.c_str(), &error);
  dbus_error_free(&error);
  return owned;
}

// Because the request does not queue, a name held elsewhere gives an answer other than the two
// accepted; a bus error makes the call return -1, so it is false too.
bool TSessionBus::RequestName(const std::string& name) {
  DBusError error;
  dbus_error_init(&error);
  const int result =
      dbus_bus_request_name(connection_, name.c_str(), DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
  dbus_error_free(&error);
  return result == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER ||
         result == DBUS_REQUEST_NAME_REPLY_ALREADY_OWNER;
}

// Reads whatever has arrived without blocking, dispatches until the queue is empty, and then lets
// the watching thread poll again.
void TSessionBus::Pump() {
  dbus_connection_read_write(connection_, 0);
  while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
  }
  {
    const std::lock_guard lock(watch_->mutex);
    watch_->pumpPending = false;
  }
  watch_->served.notify_all();
}

}  // namespace vcl
