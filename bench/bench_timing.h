#pragma once
// What the benchmarks that compare two kinds of work in one run share: a stopwatch reading and
// a full repaint of a form on the virtual screen.

#include <chrono>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_painter.h"
#include "platform/ui/window_system.h"

namespace zkt::bench {

// Seconds since start.
inline double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time of one repaint of form and all its windows, averaged over rounds.
inline double SecondsPerFullRepaint(vcl::TCustomForm& form, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    form.Invalidate();
    vcl::TWindowSystem& windows = vcl::TWindowSystem::Current();
    windows.Painter().InvalidateTree(*windows.Find(form.Handle()));
    vcl::Application->ProcessMessages();
  }
  return Seconds(start) / rounds;
}

}  // namespace zkt::bench
