#pragma once
// Panoshow started on the virtual screen for the benchmarks that time it: a session whose clock
// moves on by whatever the loop would wait, so the splash's two seconds pass at once. The
// splash and the main window are the program's own and paint as they do for a user; the
// session notes when each first reached the screen.

#include <chrono>
#include <cstdint>

#include "platform/os/clock.h"
#include "shell/control_center.h"
#include "shell/platform_session.h"
#include "shell/splash_form.h"
#include "shell/start_sequence.h"

namespace zkt::bench {

struct PanoshowSession {
  using Clock = std::chrono::steady_clock;

  PanoshowSession() {
    vcl::THeadlessBackend& backend = session.Headless()->Backend();
    backend.OnWait = [this](int timeoutMs) {
      if (timeoutMs > 0) clock.Advance(static_cast<uint32_t>(timeoutMs));
    };
    backend.OnPresent = [this](vcl::TWindow& topLevel, const vcl::TRect&) {
      const vcl::TWinControl* shown = vcl::FindControl(topLevel.Handle());
      if (dynamic_cast<const Tfrmsplash*>(shown) && splash_shown == Clock::duration{})
        splash_shown = Clock::now() - started;
      if (dynamic_cast<const TfrmControlCenter*>(shown) && main_shown == Clock::duration{})
        main_shown = Clock::now() - started;
    };
    center = dynamic_cast<TfrmControlCenter*>(&panoshow::StartPanoshow(session.Application()));
    Paint();
    backend.OnPresent = nullptr;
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

  // Before the display opens: where the program starts.
  const Clock::time_point started = Clock::now();
  vcl::VirtualClock clock{1000};
  vcl::ScopedClock scoped_clock{clock};
  panoshow::PlatformSession session{panoshow::DisplayKind::Headless};
  TfrmControlCenter* center = nullptr;
  // From the start to the first frame of the splash and of the main window; zero for none.
  Clock::duration splash_shown{};
  Clock::duration main_shown{};
};

}  // namespace zkt::bench
