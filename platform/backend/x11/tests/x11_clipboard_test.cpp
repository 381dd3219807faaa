// Text copied on one X connection is pasted on another through the CLIPBOARD selection.

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_clipboard.h"

namespace vcl {
namespace {

// An owner that answers requests on its own thread, as another program would.
class TAnsweringOwner {
 public:
  TAnsweringOwner(const std::string& display, const String& text)
      : connection_(display.c_str()), clipboard_(connection_) {
    owned_ = clipboard_.SetText(text);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TAnsweringOwner() {
    stop_ = true;
    thread_.join();
  }
  bool Owned() const { return owned_; }

 private:
  void Serve() {
    Display* display = connection_.display;
    while (!stop_) {
      pollfd source{ConnectionNumber(display), POLLIN, 0};
      poll(&source, 1, 20);
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        clipboard_.HandleEvent(event);
      }
      owned_ = clipboard_.Owned();
    }
  }

  TX11Connection connection_;
  TX11Clipboard clipboard_;
  std::atomic<bool> owned_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class X11Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
  }
  TVirtualXServer server_;
};

TEST_F(X11Clipboard, TextTravelsBetweenTwoConnections) {
  const String text = u"Gr\u00fc\u00dfe \u2713 from the first connection\nsecond line";
  TX11Connection reader(server_.Name().c_str());
  TX11Clipboard paste(reader);
  EXPECT_EQ(paste.Text(), u"") << "nobody owns the clipboard yet";
  {
    TAnsweringOwner owner(server_.Name(), text);
    ASSERT_TRUE(owner.Owned());
    EXPECT_EQ(paste.Text(), text);

    // Copying on the second connection takes the selection from the first.
    EXPECT_TRUE(paste.SetText(u"back"));
    EXPECT_TRUE(WaitUntil([&] { return !owner.Owned(); }, std::chrono::seconds(10)));
  }
  EXPECT_EQ(paste.Text(), u"back");
}

TEST_F(X11Clipboard, AnOwnerThatNeverAnswersEndsTheWait) {
  Display* display = server_.Connection();
  const Window silent =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), silent, CurrentTime);
  XSync(display, False);
  TX11Connection reader(server_.Name().c_str());
  TX11Clipboard paste(reader);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(paste.Text(), u"");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  XDestroyWindow(display, silent);
}

}  // namespace
}  // namespace vcl
