// A small program for the single-instance tests: started many times at once, each copy
// records in RESULTS whether it became the first copy (and what it received) or handed its
// block over.
//   single_instance_helper RUNTIME RESULTS EXPECTED_BLOCKS PAYLOAD [hold]
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/single_instance.h"

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  const std::string results = argv[2];
  const size_t expected = std::stoul(argv[3]);
  const std::string payload = argv[4];
  const bool hold = argc > 5 && std::string(argv[5]) == "hold";
  const std::string self = std::to_string(getpid());
  try {
    vcl::TSingleInstanceOptions options;
    options.ProgramName = "zkt-test";
    options.RuntimeFolder = argv[1];
    options.SendTimeoutMs = 20000;
    vcl::TSingleInstance instance(options);
    if (!instance.IsFirst()) {
      instance.SendData(
          std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
      std::ofstream(results + "/second." + self) << payload;
      return 0;
    }
    if (hold) {
      std::ofstream(results + "/holder") << self;
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    std::vector<std::string> received;
    instance.OnData = [&](const std::vector<uint8_t>& data) {
      received.emplace_back(data.begin(), data.end());
    };
    vcl::MainThreadQueue& queue = vcl::MainThreadQueue::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (received.size() < expected && std::chrono::steady_clock::now() < deadline) {
      pollfd fd{queue.WakeDescriptor(), POLLIN, 0};
      poll(&fd, 1, 100);
      queue.RunPending();
    }
    std::ofstream out(results + "/first." + self);
    for (const std::string& block : received) out << block << "\n";
    return 0;
  } catch (const vcl::Exception& error) {
    std::ofstream(results + "/error." + self) << error.what();
    return 1;
  }
}
