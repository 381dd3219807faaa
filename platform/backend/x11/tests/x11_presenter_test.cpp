// Pictures reach the X window the same through shared memory and through plain requests, on
// screens of every true-colour depth: each channel shows the top bits of ours that its visual
// holds.

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_presenter.h"

#include <X11/extensions/XShm.h>

namespace vcl {
namespace {

// Whether a pixel read from the server shows `expected` in every channel as far as the
// channel's bits go.
bool Shows(const TX11PixelFormat& format, unsigned long shown, TPixel expected) {
  const uint32_t masks[3] = {format.RedMask, format.GreenMask, format.BlueMask};
  for (int c = 0; c < 3; ++c) {
    const int bits = std::popcount(masks[c]);
    const uint32_t value = (static_cast<uint32_t>(shown) & masks[c]) >> std::countr_zero(masks[c]);
    const uint32_t ours = (expected >> (16 - 8 * c)) & 0xFF;
    const int kept = std::min(bits, 8);
    if ((value >> (bits - kept)) != (ours >> (8 - kept))) return false;
  }
  return true;
}

TEST(X11Presenter, PutsTheAreaAndNothingElseAtEveryDepthWithAndWithoutSharedMemory) {
  ZKT_REQUIRE_XVFB();
  // 8 bits: the default visual is a palette; a true-colour visual of the screen is taken.
  for (const int depth : {24, 16, 15, 30, 8}) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    TVirtualXServer server(64, 48, depth);
    ASSERT_NE(server.Connection(), nullptr);
    TX11Connection connection(server.Name().c_str());
    Display* display = connection.display;
    const TX11PixelFormat& format = connection.format;

    // A 40 x 30 picture of coloured columns.
    TBitmap picture(40, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) picture.ScanLine(y)[x] = RGBToPixel(RGB(x * 6, y * 8, 200));
    const TRect area = Rect(5, 4, 31, 22);

    for (bool shared : {false, true}) {
      XSetWindowAttributes attributes{};
      attributes.background_pixel = format.RedMask | format.GreenMask | format.BlueMask;
      attributes.border_pixel = 0;
      attributes.colormap =
          connection.colormap ? connection.colormap : DefaultColormap(display, connection.screen);
      const Window window =
          XCreateWindow(display, connection.root, 0, 0, 40, 30, 0, connection.depth, InputOutput,
                        connection.visual, CWBackPixel | CWBorderPixel | CWColormap, &attributes);
      XMapWindow(display, window);
      XSync(display, False);
      TX11Presenter presenter(connection, shared);
      EXPECT_EQ(presenter.UsesSharedMemory(), shared && XShmQueryExtension(display));
      presenter.Put(window, picture, area);
      presenter.Put(window, picture, Rect(38, 28, 60, 60));  // reaches past the picture
      XSync(display, False);

      XImage* image = XGetImage(display, window, 0, 0, 40, 30, AllPlanes, ZPixmap);
      ASSERT_NE(image, nullptr);
      int wrong = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          const bool inside = area.Contains({x, y}) || (x >= 38 && y >= 28);
          if (!Shows(format, XGetPixel(image, x, y), inside ? picture.ScanLine(y)[x] : 0xFFFFFF))
            ++wrong;
        }
      XDestroyImage(image);
      EXPECT_EQ(wrong, 0) << "shared memory " << shared;
      XDestroyWindow(display, window);
    }
  }
}

}  // namespace
}  // namespace vcl
