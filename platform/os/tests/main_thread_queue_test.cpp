/*
 * Tests MainThreadQueue: work posted from any thread runs in posting order when RunPending is
 * called, and the wake descriptor is readable while work waits. Send blocks its caller until the
 * work has run and carries its exception back. Destroying the queue releases a waiting sender.
 */
#include "platform/os/main_thread_queue.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

bool Readable(int fd) {
  // A zero timeout makes the check return at once.
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

TEST(MainThreadQueue, PostedWorkRunsInOrderWhenTheLoopServesIt) {
  MainThreadQueue queue;
  EXPECT_FALSE(Readable(queue.WakeDescriptor()));
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) queue.Post([&order, i] { order.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(Readable(queue.WakeDescriptor()));
  EXPECT_EQ(queue.RunPending(), 3u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(Readable(queue.WakeDescriptor()));
}

// An item posted while a round runs is left for the next round, and the descriptor stays readable
// for it.
TEST(MainThreadQueue, WorkPostedByWorkWaitsForTheNextRound) {
  MainThreadQueue queue;
  int runs = 0;
  queue.Post([&] {
    ++runs;
    queue.Post([&] { ++runs; });
  });
  EXPECT_EQ(queue.RunPending(), 1u);
  EXPECT_TRUE(Readable(queue.WakeDescriptor()));
  EXPECT_EQ(queue.RunPending(), 1u);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, AFailingItemLeavesTheRestQueued) {
  MainThreadQueue queue;
  int ran = 0;
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] { ++ran; });
  // The exception leaves RunPending, while the second item stays queued and the descriptor stays
  // readable.
  EXPECT_THROW(queue.RunPending(), std::runtime_error);
  EXPECT_TRUE(Readable(queue.WakeDescriptor()));
  EXPECT_EQ(queue.RunPending(), 1u);
  EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, SendWaitsForTheMainThreadAndCarriesItsException) {
  MainThreadQueue queue;
  std::thread::id ranOn;
  bool raised = false;
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    queue.Send([&] { ranOn = std::this_thread::get_id(); });
    try {
      queue.Send([] { throw EConvertError(u"bad"); });
    } catch (const EConvertError&) {
      raised = true;
    }
    finished = true;
  });
  // The test thread acts as the main loop, waiting up to 10 ms for the descriptor and then serving
  // whatever is queued.
  while (!finished) {
    pollfd p{queue.WakeDescriptor(), POLLIN, 0};
    poll(&p, 1, 10);
    queue.RunPending();
  }
  worker.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(raised);
}

TEST(MainThreadQueue, SendOnTheMainThreadRunsDirectly) {
  MainThreadQueue queue;
  bool ran = false;
  // Called on the test's own thread, Send runs the work at once and queues nothing.
  queue.Send([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(queue.HasPending());
}

TEST(MainThreadQueue, ASenderIsReleasedWhenTheQueueGoesAway) {
  auto queue = std::make_unique<MainThreadQueue>();
  bool released = false;
  std::thread worker([&] {
    try {
      queue->Send([] {});
    } catch (const EInvalidOperation&) {
      released = true;
    }
  });
  while (!queue->HasPending()) std::this_thread::yield();
  queue.reset();
  worker.join();
  EXPECT_TRUE(released);
}

}  // namespace
}  // namespace vcl
