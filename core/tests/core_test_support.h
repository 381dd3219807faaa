#pragma once
// What the pack's tests share: a small surface filled with a known colour, and a headless
// display on a virtual clock that runs in steps.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/os/clock.h"

namespace zkt::testing {

// A bitmap of w x h pixels, all of colour back.
struct Surface {
  Surface(int w, int h, vcl::TColor back) : bitmap(w, h) { bitmap.Fill(vcl::RGBToPixel(back)); }
  vcl::TCanvas& canvas() { return *bitmap.Canvas(); }
  vcl::TBitmap bitmap;
};

class HeadlessClockTest : public ::testing::Test {
 protected:
  // Advances the clock step_ms at a time, processing messages after each step.
  void Run(int steps, uint32_t step_ms = 50) {
    for (int i = 0; i < steps; ++i) {
      clock_.Advance(step_ms);
      vcl::Application->ProcessMessages();
    }
  }

  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
  vcl::THeadlessSession session_;
};

}  // namespace zkt::testing
