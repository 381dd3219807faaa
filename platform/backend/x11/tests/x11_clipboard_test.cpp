// Text copied on one X connection is pasted on another through the CLIPBOARD selection, and
// text selected there through PRIMARY, each kept apart from the other.

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_clipboard.h"

namespace vcl {
namespace {

// An owner that answers requests on its own thread, as another program would.
class TAnsweringOwner {
 public:
  TAnsweringOwner(const std::string& display, const String& text,
                  TX11Selection which = TX11Selection::Clipboard)
      : connection_(display.c_str()), clipboard_(connection_), which_(which) {
    owned_ = clipboard_.SetText(text, which);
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
      owned_ = clipboard_.Owned(which_);
    }
  }

  TX11Connection connection_;
  TX11Clipboard clipboard_;
  TX11Selection which_;
  std::atomic<bool> owned_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Another program's reading, in plain Xlib: asks for the selection as UTF8_STRING and waits
// for the answer; "(none)" when nobody owns it or the owner refuses.
std::string ReadAsAnotherClient(const std::string& displayName, const char* selectionName) {
  Display* display = XOpenDisplay(displayName.c_str());
  if (!display) return "(no display)";
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom selection = XInternAtom(display, selectionName, False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom property = XInternAtom(display, "OTHER_CLIENT_PASTE", False);
  XConvertSelection(display, selection, utf8, property, window, CurrentTime);
  XFlush(display);
  std::string text = "(no answer)";
  WaitUntil(
      [&] {
        XEvent event;
        if (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) return false;
        text = "(none)";
        if (event.xselection.property == 0) return true;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data && type == utf8)
          text.assign(reinterpret_cast<const char*>(data), count);
        if (data) XFree(data);
        return true;
      },
      std::chrono::seconds(10));
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return text;
}

class X11Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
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

TEST_F(X11Clipboard, ThePrimarySelectionTravelsApartFromTheClipboard) {
  const String selected = u"selected \u00e9\U0001F600";
  TX11Connection reader(server_.Name().c_str());
  TX11Clipboard paste(reader);
  {
    TAnsweringOwner owner(server_.Name(), selected, TX11Selection::Primary);
    ASSERT_TRUE(owner.Owned());
    EXPECT_EQ(paste.Text(TX11Selection::Primary), selected);
    EXPECT_EQ(paste.Text(), u"") << "the clipboard holds nothing";
    EXPECT_EQ(ReadAsAnotherClient(server_.Name(), "PRIMARY"), StringToUtf8(selected));
    EXPECT_EQ(ReadAsAnotherClient(server_.Name(), "CLIPBOARD"), "(none)");

    // Selecting on the second connection takes PRIMARY; copying there leaves it alone.
    EXPECT_TRUE(paste.SetText(u"mine", TX11Selection::Primary));
    EXPECT_TRUE(WaitUntil([&] { return !owner.Owned(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(paste.SetText(u"copied"));
    EXPECT_TRUE(paste.Owned(TX11Selection::Primary));
  }
  {
    // The other client's clipboard reads apart from ours.
    TAnsweringOwner owner(server_.Name(), u"theirs \u2713");
    EXPECT_EQ(paste.Text(), u"theirs \u2713");
    EXPECT_EQ(ReadAsAnotherClient(server_.Name(), "CLIPBOARD"), "theirs \u2713");
    EXPECT_EQ(paste.Text(TX11Selection::Primary), u"mine");
  }
}

TEST_F(X11Clipboard, AnEmptySelectionGivesPrimaryUp) {
  Display* display = server_.Connection();
  TX11Connection connection(server_.Name().c_str());
  TX11Clipboard selection(connection);
  ASSERT_TRUE(selection.SetText(u"word", TX11Selection::Primary));
  EXPECT_NE(XGetSelectionOwner(display, XA_PRIMARY), Window{0});
  EXPECT_TRUE(selection.SetText(u"", TX11Selection::Primary));
  EXPECT_FALSE(selection.Owned(TX11Selection::Primary));
  // The server takes each connection's requests in its own order: ours must have arrived.
  XSync(connection.display, False);
  EXPECT_EQ(XGetSelectionOwner(display, XA_PRIMARY), Window{0});
  // An empty copy still takes the clipboard: copying nothing empties it for everyone.
  EXPECT_TRUE(selection.SetText(u""));
  EXPECT_TRUE(selection.Owned());
}

}  // namespace
}  // namespace vcl
