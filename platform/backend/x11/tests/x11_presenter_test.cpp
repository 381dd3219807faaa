// Pictures reach the X window the same through shared memory and through plain requests.

#include <gtest/gtest.h>

#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_presenter.h"

#include <X11/extensions/XShm.h>

namespace vcl {
namespace {

TEST(X11Presenter, PutsTheAreaAndNothingElseWithAndWithoutSharedMemory) {
  if (!TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  TVirtualXServer server;
  ASSERT_NE(server.Connection(), nullptr);
  TX11Connection connection(server.Name().c_str());
  Display* display = connection.display;

  // A 40 x 30 picture of coloured columns.
  TBitmap picture(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.ScanLine(y)[x] = RGBToPixel(RGB(x * 6, y * 8, 200));
  const TRect area = Rect(5, 4, 31, 22);

  for (bool shared : {false, true}) {
    const Window window = XCreateSimpleWindow(display, connection.root, 0, 0, 40, 30, 0, 0,
                                              WhitePixel(display, connection.screen));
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
        const unsigned long expected = inside ? (picture.ScanLine(y)[x] & kColorMask) : 0xFFFFFFul;
        if ((XGetPixel(image, x, y) & 0xFFFFFF) != expected) ++wrong;
      }
    XDestroyImage(image);
    EXPECT_EQ(wrong, 0) << "shared memory " << shared;
    XDestroyWindow(display, window);
  }
}

}  // namespace
}  // namespace vcl
