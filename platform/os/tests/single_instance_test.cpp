/*
 * Tests the single-instance channel. The first TSingleInstance made for a program name in a
 * runtime folder reports IsFirst. Each later one reports false and passes byte blocks or an
 * activation request to it through SendData or RequestActivation. The first copy raises OnData and
 * OnActivate only when its MainThreadQueue runs pending work. The tests cover racing helper
 * processes, a first copy that was killed, one that closed, size limits, a listener that never
 * answers, and unsafe folders or names.
 */
#include "platform/os/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/os/process.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// Views the string's characters as bytes without copying, so the view lives only as long as the
// string; every call here passes it straight into SendData within one expression.
std::span<const uint8_t> Bytes(const std::string& text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  // All copies in a test share this program name and runtime folder, so they compete for one lock.
  // Queue points at the fixture's queue, so delivered data reaches OnData only when the test calls
  // queue_.RunPending().
  TSingleInstanceOptions Options() {
    TSingleInstanceOptions options;
    options.ProgramName = "zkt-test";
    options.RuntimeFolder = runtime_.Path();
    options.Queue = &queue_;
    options.SendTimeoutMs = 3000;
    return options;
  }

  // A fresh folder for each test, removed afterwards with the lock and socket left in it.
  testing::TempDir runtime_;
  MainThreadQueue queue_;
};

// Each helper copy is told to expect 19 blocks. Exactly one becomes first and writes first.<pid>
// once it has them or after its 30 s deadline; every other copy writes second.<pid> after sending.
TEST_F(SingleInstanceTest, TwentyCopiesAtOnceLeaveOneFirstAndDeliverNineteenBlocks) {
  testing::TempDir results;
  constexpr int kCopies = 20;
  std::vector<TProcess> copies;
  for (int i = 0; i < kCopies; ++i) {
    // Each copy sends a different payload, block-0 to block-19, so a lost or doubled block shows
    // up as a wrong count of distinct lines.
    copies.push_back(TProcess::Start({ZKT_SINGLE_INSTANCE_HELPER, runtime_.Path(), results.Path(),
                                      std::to_string(kCopies - 1), "block-" + std::to_string(i)}));
  }
  for (TProcess& copy : copies) {
    // 60 s leaves room for the helper's 30 s receive deadline plus its 20 s send timeout.
    ASSERT_TRUE(copy.WaitFor(60000));
    EXPECT_EQ(copy.ExitCode(), 0);
  }
  std::vector<std::string> firsts, seconds;
  for (const auto& entry : std::filesystem::directory_iterator(results.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("first.")) firsts.push_back(entry.path().string());
    if (name.starts_with("second.")) seconds.push_back(name);
  }
  ASSERT_EQ(firsts.size(), 1u);
  EXPECT_EQ(seconds.size(), static_cast<size_t>(kCopies - 1));
  std::ifstream in(firsts[0]);
  std::set<std::string> blocks;
  // A set collapses repeated lines, so 19 entries means 19 different blocks arrived.
  for (std::string line; std::getline(in, line);) blocks.insert(line);
  EXPECT_EQ(blocks.size(), static_cast<size_t>(kCopies - 1));
}

TEST_F(SingleInstanceTest, ALockLeftByAKilledFirstCopyDoesNotBlockTheNext) {
  testing::TempDir results;
  // With "hold", a helper that becomes first writes its pid to results/holder and then sleeps
  // forever without serving its channel.
  TProcess holder = TProcess::Start(
      {ZKT_SINGLE_INSTANCE_HELPER, runtime_.Path(), results.Path(), "0", "x", "hold"});
  // Polls for up to 500 × 10 ms = 5 s, because the holder file appears only after the helper has
  // become first.
  for (int i = 0; i < 500 && !std::filesystem::exists(results.File("holder")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(results.File("holder")));
  {
    // Scoped so that this non-first copy is gone before the holder is killed.
    TSingleInstance second(Options());
    EXPECT_FALSE(second.IsFirst());
  }
  // The killed holder's files stay in the runtime folder; the next copy must still become first.
  holder.Terminate();
  TSingleInstance next(Options());
  EXPECT_TRUE(next.IsFirst());
  TSingleInstance after(Options());
  // The block waits in queue_, and OnData runs only in RunPending, so setting the handler after
  // SendData still catches it.
  after.SendData(Bytes("hello"));
  std::string received;
  next.OnData = [&](const std::vector<uint8_t>& data) {
    received.assign(data.begin(), data.end());
  };
  queue_.RunPending();
  EXPECT_EQ(received, "hello");
}

// A first copy that closes its channel (its loop has ended) gives up the lock: a later copy
// can no longer hand anything over, and takes the first one's place.
TEST_F(SingleInstanceTest, AClosedFirstCopyHandsItsPlaceToTheNext) {
  TSingleInstanceOptions options = Options();
  // 300 ms keeps the expected send failure below short.
  options.SendTimeoutMs = 300;
  TSingleInstance first(options);
  TSingleInstance second(options);
  ASSERT_FALSE(second.IsFirst());
  // Fails while the first copy still holds its place.
  EXPECT_FALSE(second.TryBecomeFirst());
  first.Close();
  // Close stops serving but does not change what IsFirst reports.
  EXPECT_TRUE(first.IsFirst());
  // Nothing serves the closed channel, so the send throws instead of reaching the closed copy.
  EXPECT_THROW(second.SendData(Bytes("lost")), ESingleInstanceError);
  EXPECT_TRUE(second.TryBecomeFirst());
  EXPECT_TRUE(second.IsFirst());
  std::string received;
  second.OnData = [&](const std::vector<uint8_t>& data) {
    received.assign(data.begin(), data.end());
  };
  // The third copy sees the second one as the first copy and hands its block to it.
  TSingleInstance third(options);
  ASSERT_FALSE(third.IsFirst());
  third.SendData(Bytes("kept"));
  queue_.RunPending();
  EXPECT_EQ(received, "kept");
}

TEST_F(SingleInstanceTest, BlocksAreBoundedAndActivationIsDelivered) {
  TSingleInstanceOptions options = Options();
  options.MaxBlockSize = 1024;
  TSingleInstance first(options);
  ASSERT_TRUE(first.IsFirst());
  // A first copy has nobody to send to, so SendData throws.
  EXPECT_THROW(first.SendData(Bytes("x")), ESingleInstanceError);
  int activations = 0;
  std::vector<size_t> sizes;
  first.OnActivate = [&] { ++activations; };
  first.OnData = [&](const std::vector<uint8_t>& data) { sizes.push_back(data.size()); };

  TSingleInstance second(options);
  ASSERT_FALSE(second.IsFirst());
  // One byte over MaxBlockSize throws; exactly 1024 bytes at the next call is accepted.
  EXPECT_THROW(second.SendData(Bytes(std::string(1025, 'x'))), ESingleInstanceError);
  second.SendData(Bytes(std::string(1024, 'x')));
  second.SendData(Bytes(""));  // an empty block raises no event
  second.RequestActivation();
  // A sender that claims a larger limit than the first copy keeps is refused by the first copy.
  TSingleInstanceOptions generous = options;
  generous.MaxBlockSize = 4096;
  // The liar's own limit of 4096 lets it try 2048 bytes, but the first copy's limit of 1024
  // refuses them.
  TSingleInstance liar(generous);
  EXPECT_THROW(liar.SendData(Bytes(std::string(2048, 'y'))), ESingleInstanceError);
  queue_.RunPending();
  // Only the 1024-byte block arrives: the empty block and both refused blocks add nothing.
  EXPECT_EQ(sizes, std::vector<size_t>{1024});
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, TheSenderGivesUpOnAFirstCopyThatDoesNotAnswer) {
  // A first copy that holds the lock and the socket but never serves it.
  const std::string folder = TSingleInstance::ChannelFolder(runtime_.Path());
  UniqueFd lock(open((folder + "/zkt-test.lock").c_str(), O_RDWR | O_CREAT, 0600));
  // An exclusive flock makes the next TSingleInstance see the place as taken.
  ASSERT_EQ(flock(lock.Get(), LOCK_EX), 0);
  UniqueFd listener(socket(AF_UNIX, SOCK_STREAM, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = folder + "/zkt-test.sock";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The listener never calls accept and never reads, so the send can only end by its 200 ms
  // timeout.
  ASSERT_EQ(listen(listener.Get(), 4), 0);
  TSingleInstanceOptions options = Options();
  options.SendTimeoutMs = 200;
  TSingleInstance second(options);
  ASSERT_FALSE(second.IsFirst());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(second.SendData(Bytes("data")), ESingleInstanceError);
  // A 3 s bound against a 200 ms timeout shows the sender gave up instead of waiting indefinitely.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(SingleInstanceTest, RefusesAnUnsafeRuntimeFolderOrName) {
  // A runtime folder that others may read makes construction throw; the bit is removed again
  // before the next check.
  std::filesystem::permissions(runtime_.Path(), std::filesystem::perms::others_read,
                               std::filesystem::perm_options::add);
  EXPECT_THROW(TSingleInstance{Options()}, ESingleInstanceError);
  std::filesystem::permissions(runtime_.Path(), std::filesystem::perms::others_read,
                               std::filesystem::perm_options::remove);
  TSingleInstanceOptions options = Options();
  // A name that would leave the channel folder through ".." is refused.
  options.ProgramName = "../escape";
  EXPECT_THROW(TSingleInstance{options}, ESingleInstanceError);
  // The channel folder must carry exactly owner read, write and execute, with every group and
  // other bit clear.
  EXPECT_EQ(std::filesystem::status(TSingleInstance::ChannelFolder(runtime_.Path())).permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace vcl
