/*
 * Keeps one serving copy per user and program name. The constructor checks the name, finds the
 * private channel folder and tries to take an exclusive flock. The copy that gets the lock binds a
 * Unix socket and starts a listener thread; later copies connect to that socket to send a framed
 * data block or an activation request. The listener serves one connection at a time, reads a
 * 9-byte header and the payload against a single deadline, and posts the delivery to the
 * configured queue behind a liveness watch. Close must stop and join that thread through the
 * eventfd before the socket, descriptors and lock are released.
 */
#include "platform/os/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/os/standard_folders.h"

namespace vcl {
namespace {

// The first four bytes of every header; Serve refuses a connection whose header starts with
// anything else.
constexpr char kMagic[4] = {'Z', 'K', 'T', '1'};
constexpr uint8_t kKindData = 1;
constexpr uint8_t kKindActivate = 2;
// The whole budget for reading one request and writing its answer, so a stalled peer cannot hold
// up the single listener thread for long.
constexpr int kServeTimeoutMs = 2000;

using Clock = std::chrono::steady_clock;

// Every failure in this file ends here, converting the UTF-8 message into the exception's string
// type.
[[noreturn]] void Fail(const std::string& what) {
  throw ESingleInstanceError(Utf8ToString(what));
}

// A folder that must be ours alone: a real directory, owned by us, closed to others.
void CheckPrivateFolder(const std::string& path) {
  struct stat info {};
  // lstat does not follow symbolic links, so a link at this path fails the S_ISDIR test instead of
  // being judged by its target.
  if (lstat(path.c_str(), &info) != 0) Fail("cannot inspect " + path);
  // Any group or other permission bit fails the test: mode 0755 leaves 055 and is refused, while
  // 0700 leaves 0 and passes.
  if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0)
    Fail(path + " is not a private folder of this user");
}

void MakePrivateFolder(const std::string& path) {
  // EEXIST is tolerated so that a folder left by an earlier run is reused, but only after
  // CheckPrivateFolder has confirmed it.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot create " + path);
  CheckPrivateFolder(path);
}

// SO_PEERCRED reports the other end's credentials; a failed query counts as a foreign peer.
bool PeerIsUs(int socket) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
         credentials.uid == getuid();
}

sockaddr_un SocketAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating NUL, so a path as long as sun_path is already refused;
  // the memcpy copies size()+1 bytes to include that NUL.
  if (path.size() >= sizeof address.sun_path) Fail("the socket path is too long: " + path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// Clamped to 0 because poll with a negative timeout would block with no limit, while 0 returns at
// once.
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Moves all bytes before the deadline, waiting with poll on a non-blocking socket.
bool Transfer(int socket, uint8_t* data, size_t size, bool sending, Clock::time_point deadline) {
  // Resumes from `done` after partial moves; returns false when the peer closes, on a hard error,
  // or when the deadline passes.
  size_t done = 0;
  while (done < size) {
    // MSG_NOSIGNAL stops a peer that has hung up from raising SIGPIPE; the failure then shows as
    // an error and ends the transfer.
    const ssize_t moved = sending ? send(socket, data + done, size - done, MSG_NOSIGNAL)
                                  : recv(socket, data + done, size - done, 0);
    if (moved > 0) {
      done += static_cast<size_t>(moved);
      continue;
    }
    // A zero count means the peer closed the stream before all the bytes had moved.
    if (moved == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    // The socket is non-blocking, so EAGAIN means waiting for readiness for at most the time left;
    // a poll timeout (0) or an error ends the transfer.
    pollfd fd{socket, static_cast<short>(sending ? POLLOUT : POLLIN), 0};
    if (poll(&fd, 1, RemainingMs(deadline)) <= 0) return false;
  }
  return true;
}

// Allows 1 to 64 letters, digits, '.', '_' or '-' with no leading '.', so the name cannot add a
// '/', '.' or '..' component to the socket and lock paths.
bool ValidProgramName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
      return false;
  }
  return true;
}

}  // namespace

// Replaces other characters with '_', cuts the name at 64 characters and puts "program" in front
// when it is empty or starts with '.'; "/opt/my app" gives "my_app".
std::string DefaultProgramName() {
  std::string name = ExecutablePath();
  // When there is no '/', or ExecutablePath is empty, rfind returns npos and npos + 1 wraps to 0,
  // so the whole string is kept.
  name = name.substr(name.rfind('/') + 1);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
  }
  if (name.size() > 64) name.resize(64);
  if (name.empty() || name[0] == '.') name = "program" + name;
  return name;
}

std::string TSingleInstance::ChannelFolder(const std::string& runtimeFolder) {
  std::string base = runtimeFolder;
  // $XDG_RUNTIME_DIR counts only when it is absolute; otherwise the per-UID folder under /tmp is
  // itself the channel folder, with no subfolder.
  if (base.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
      base = runtime;
    } else {
      base = "/tmp/zkt-tools-" + std::to_string(getuid());
      MakePrivateFolder(base);
      return base;
    }
  }
  // An explicit or XDG base must already be private before the subfolder is made inside it.
  CheckPrivateFolder(base);
  const std::string folder = base + "/zkt-tools";
  MakePrivateFolder(folder);
  return folder;
}

// options_ is declared before queue_ and is therefore set first, so queue_ can bind to the
// caller's queue or, failing that, to the process instance.
TSingleInstance::TSingleInstance(TSingleInstanceOptions options)
    : options_(std::move(options)),
      queue_(options_.Queue ? *options_.Queue : MainThreadQueue::Instance()) {
  if (options_.ProgramName.empty()) options_.ProgramName = DefaultProgramName();
  if (!ValidProgramName(options_.ProgramName)) Fail("invalid program name " + options_.ProgramName);
  const std::string folder = ChannelFolder(options_.RuntimeFolder);
  socketPath_ = folder + "/" + options_.ProgramName + ".sock";
  SocketAddress(socketPath_);  // refuses a path that does not fit
  lockPath_ = folder + "/" + options_.ProgramName + ".lock";
  // When another copy holds the lock, first_ stays false and this object acts as a later copy;
  // TryBecomeFirst can try again.
  TakeLock();
}

bool TSingleInstance::TakeLock() {
  // O_NOFOLLOW refuses a symbolic link at the lock path; the descriptor is kept in lock_, because
  // closing it would release the flock.
  UniqueFd lock(open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!lock.Valid()) Fail("cannot open the instance lock " + lockPath_);
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting; any other error is
  // raised.
  if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) Fail("cannot lock the instance lock");
    return false;  // a later copy
  }
  lock_ = std::move(lock);
  first_ = true;
  // A socket left by a copy that died is stale; the lock proves nobody serves it.
  unlink(socketPath_.c_str());
  listener_.Reset(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_un address = SocketAddress(socketPath_);
  if (!listener_.Valid() ||
      bind(listener_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_.Get(), 64) != 0)
    Fail("cannot listen on " + socketPath_);
  // Close writes to this eventfd to wake the listener's poll.
  stop_.Reset(eventfd(0, EFD_CLOEXEC));
  if (!stop_.Valid()) Fail("cannot create the listener's stop descriptor");
  // The thread starts only once the listener and stop descriptors are valid, because Listen polls
  // both.
  listenerThread_ = std::thread([this] { Listen(); });
  return true;
}

TSingleInstance::~TSingleInstance() {
  Close();
}

void TSingleInstance::Close() {
  // Only a copy whose TakeLock started the thread has anything to join; a later copy, or a second
  // Close, just resets descriptors.
  if (listenerThread_.joinable()) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = write(stop_.Get(), &one, sizeof one);
    listenerThread_.join();
    // The socket goes before the lock, so that a copy which takes the lock next finds no
    // socket of this one.
    unlink(socketPath_.c_str());
  }
  listener_.Reset();
  stop_.Reset();
  lock_.Reset();
}

bool TSingleInstance::TryBecomeFirst() {
  // first_ stays true after Close, so a closed first copy reports whether it still holds the lock
  // (false) instead of taking it again.
  if (first_) return lock_.Valid();
  return TakeLock();
}

void TSingleInstance::Listen() {
  for (;;) {
    pollfd fds[2] = {{listener_.Get(), POLLIN, 0}, {stop_.Get(), POLLIN, 0}};
    // A failed poll, such as one interrupted by a signal, is simply retried.
    if (poll(fds, 2, -1) < 0) continue;
    // The stop descriptor is checked before accepting, so a pending connection cannot delay
    // shutdown.
    if (fds[1].revents) return;
    // Accepted sockets are non-blocking so that Transfer can limit each read with poll and the
    // deadline.
    UniqueFd connection(accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (connection.Valid()) Serve(connection.Get());
  }
}

void TSingleInstance::Serve(int connection) {
  // A connection from another user is closed without any answer.
  if (!PeerIsUs(connection)) return;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kServeTimeoutMs);
  uint8_t header[9] = {};
  if (!Transfer(connection, header, sizeof header, false, deadline)) return;
  // Bytes 5 to 8 hold the length, lowest byte first: 05 00 01 00 gives 5 + 65536 = 65541.
  const uint32_t length = static_cast<uint32_t>(header[5]) | static_cast<uint32_t>(header[6]) << 8 |
                          static_cast<uint32_t>(header[7]) << 16 |
                          static_cast<uint32_t>(header[8]) << 24;
  const uint8_t kind = header[4];
  uint8_t answer = 1;
  // An activation must carry no data and no block may exceed MaxBlockSize; otherwise the answer is
  // 1 and the payload is never read.
  const bool acceptable = std::memcmp(header, kMagic, 4) == 0 &&
                          (kind == kKindData || (kind == kKindActivate && length == 0)) &&
                          length <= options_.MaxBlockSize;
  if (acceptable) {
    std::vector<uint8_t> data(length);
    // A payload that does not arrive in time drops the connection with no answer, so the sender's
    // read of the answer fails.
    if (!Transfer(connection, data.data(), data.size(), false, deadline)) return;
    answer = 0;
    // The lambda runs later on the queue's thread; the liveness watch makes it return if this
    // object was destroyed in the meantime, and the moved-in data outlives Serve.
    queue_.Post([this, alive = liveness_.Watch(), kind, data = std::move(data)] {
      if (!alive) return;
      if (kind == kKindActivate && OnActivate) OnActivate();
      // An empty data block is still answered 0 but never reaches OnData.
      if (kind == kKindData && OnData && !data.empty()) OnData(data);
    });
  }
  // The result of sending the answer is not checked; the connection is closed by Listen's UniqueFd
  // once Serve returns.
  Transfer(connection, &answer, 1, true, deadline);
}

void TSingleInstance::SendData(std::span<const uint8_t> data) {
  Send(kKindData, data);
}

void TSingleInstance::RequestActivation() {
  Send(kKindActivate, {});
}

void TSingleInstance::Send(uint8_t kind, std::span<const uint8_t> data) {
  // IsFirst stays true after Close, so a closed first copy cannot send either.
  if (IsFirst()) Fail("no previous instance is running");
  if (data.size() > options_.MaxBlockSize)
    Fail("the data block of " + std::to_string(data.size()) + " bytes exceeds the limit of " +
         std::to_string(options_.MaxBlockSize));
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(options_.SendTimeoutMs);
  const sockaddr_un address = SocketAddress(socketPath_);
  UniqueFd connection;
  // The first copy may still be setting up its socket; try again until the deadline.
  for (;;) {
    // Each attempt uses a new socket; attempts are 10 ms apart, so the default 5000 ms allows
    // about 500 tries.
    connection.Reset(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (connection.Valid() &&
        connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
      break;
    if (RemainingMs(deadline) == 0) Fail("the first instance does not answer");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!PeerIsUs(connection.Get())) Fail("the instance socket belongs to another user");
  // The header is built to match Serve's decoding: the magic bytes, the kind, then the length
  // lowest byte first.
  std::vector<uint8_t> message(kMagic, kMagic + 4);
  message.push_back(kind);
  const uint32_t length = static_cast<uint32_t>(data.size());
  for (int shift = 0; shift < 32; shift += 8)
    message.push_back(static_cast<uint8_t>(length >> shift));
  message.insert(message.end(), data.begin(), data.end());
  uint8_t answer = 1;
  // One deadline covers connecting, sending the message and reading the answer.
  if (!Transfer(connection.Get(), message.data(), message.size(), true, deadline) ||
      !Transfer(connection.Get(), &answer, 1, false, deadline))
    Fail("the first instance did not take the data in time");
  // Serve answers 1 for a wrong magic, an activation with data, an unknown kind or an oversized
  // block.
  if (answer != 0) Fail("the first instance refused the data");
}

}  // namespace vcl
