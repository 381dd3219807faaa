#pragma once
// Panoshow started on the virtual screen for the benchmarks that time it: a session whose clock
// moves on by whatever the loop would wait, so the splash's two seconds pass at once.

#include <cstdint>

#include "platform/os/clock.h"
#include "shell/control_center.h"
#include "shell/platform_session.h"
#include "shell/start_sequence.h"

namespace zkt::bench {

struct PanoshowSession {
  PanoshowSession() {
    session.Headless()->Backend().OnWait = [this](int timeoutMs) {
      if (timeoutMs > 0) clock.Advance(static_cast<uint32_t>(timeoutMs));
    };
    center = dynamic_cast<TfrmControlCenter*>(&panoshow::StartPanoshow(session.Application()));
    Paint();
  }
  ~PanoshowSession() { session.Headless()->Backend().OnWait = nullptr; }
  PanoshowSession(const PanoshowSession&) = delete;
  PanoshowSession& operator=(const PanoshowSession&) = delete;

  // Runs the loop until the next frame is on the screen (or a hundred rounds went by).
  void Paint() {
    const int before = session.Headless()->Backend().PresentCount();
    for (int i = 0; i < 100 && session.Headless()->Backend().PresentCount() == before; ++i)
      session.Application().ProcessMessages();
  }

  vcl::VirtualClock clock{1000};
  vcl::ScopedClock scoped_clock{clock};
  panoshow::PlatformSession session{panoshow::DisplayKind::Headless};
  TfrmControlCenter* center = nullptr;
};

}  // namespace zkt::bench
