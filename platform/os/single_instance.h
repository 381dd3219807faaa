#pragma once
// One running copy per user and program. The first copy holds an flock on
// RUNTIME/zkt-tools/PROGRAM.lock (the kernel drops it when the holder dies, so a crashed copy
// never blocks the next) and listens on the Unix socket RUNTIME/zkt-tools/PROGRAM.sock.
// Later copies find the lock taken and hand a bounded data block, or a request to bring the
// first copy's main window forward, through the socket. Both ends check that the peer runs
// as the same user. RUNTIME is $XDG_RUNTIME_DIR, or else a private folder /tmp/zkt-tools-UID
// that must belong to the user and be closed to others.
//
// Wire format, little-endian: "ZKT1", one byte kind (1 data, 2 activate), a 32-bit length,
// the data; the first copy answers one byte (0 taken, 1 refused).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/liveness.h"
#include "platform/os/main_thread_queue.h"
#include "platform/os/unique_fd.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(ESingleInstanceError, Exception);

struct TSingleInstanceOptions {
  // Letters, digits, '.', '_' and '-' only; empty means the executable's file name.
  std::string ProgramName;
  // Empty means the default runtime folder described above.
  std::string RuntimeFolder;
  size_t MaxBlockSize = 1 << 20;
  int SendTimeoutMs = 5000;
  // Where received blocks and activation requests are delivered; the process queue by default.
  MainThreadQueue* Queue = nullptr;
};

class TSingleInstance {
 public:
  explicit TSingleInstance(TSingleInstanceOptions options = {});
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // True when this is the first copy (also after Close).
  bool IsFirst() const { return first_; }
  bool IsPrevRunning() const { return !IsFirst(); }

  // First copy: stops taking blocks and requests and gives up the lock, so that a copy started
  // from now on becomes the first (a program calls it when its message loop has ended).
  void Close();
  // Later copy: takes the lock when the first copy has given it up (it closed or ended) and
  // becomes the first copy; false while another copy holds it.
  bool TryBecomeFirst();

  // First copy: called on the main thread through the queue.
  std::function<void(const std::vector<uint8_t>&)> OnData;
  std::function<void()> OnActivate;

  // Later copies: raise ESingleInstanceError when this is the first copy, the block is larger
  // than MaxBlockSize, the first copy refuses it or does not take it within SendTimeoutMs.
  void SendData(std::span<const uint8_t> data);
  void RequestActivation();

  // The folder used for the lock and the socket (created when needed).
  static std::string ChannelFolder(const std::string& runtimeFolder = "");

 private:
  // Takes the lock and starts listening; false when another copy holds the lock.
  bool TakeLock();
  void Listen();
  void Serve(int connection);
  void Send(uint8_t kind, std::span<const uint8_t> data);

  TSingleInstanceOptions options_;
  MainThreadQueue& queue_;
  std::string socketPath_;
  std::string lockPath_;
  bool first_ = false;
  UniqueFd lock_;
  UniqueFd listener_;
  UniqueFd stop_;
  std::thread listenerThread_;
  // Deliveries still queued when this object goes away find it gone.
  TLiveness liveness_;
};

// The name of the running executable reduced to the characters a channel name may hold.
std::string DefaultProgramName();

}  // namespace vcl
