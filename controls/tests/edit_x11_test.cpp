// The single-line edit on a private X server, driven by real key and pointer events: typing,
// Shift selection, the CLIPBOARD keys, the primary selection under a middle click, undo, a
// mouse selection read by another X client, and the caret blinking in the focused edit only.

#include <gtest/gtest.h>

#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "platform/base/strings.h"
#include "platform/os/clock.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/desktop/clipboard.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zkt {
namespace {

using vcl::String;
using vcl::TPoint;

// Shows where a character position lies and which position a point hits.
class TPointableEdit : public TZKTEdit {
 public:
  using TZKTEdit::TZKTEdit;
  vcl::TPoint PointOf(int pos) { return CharPosToPoint(pos); }
  int PosAt(vcl::TPoint point) { return CharAtPoint(point); }
};

class EditOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    form_->SetBounds(100, 80, 400, 200);
    first_ = Make(20);
    second_ = Make(60);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Surface() != 0; }));
  }

  TPointableEdit* Make(int top) {
    auto* edit = new TPointableEdit(form_);
    edit->SetParent(form_);
    edit->SetBounds(20, top, 200, 21);
    return edit;
  }

  // Another program's paste, in plain Xlib on a connection of its own: asks for the selection
  // as UTF8_STRING and runs our loop (the owner's) until the answer comes; "(none)" when the
  // owner refuses, "(no answer)" when none comes.
  std::string ReadAsAnotherClient(const char* selectionName) {
    Display* display = XOpenDisplay(server_.Name().c_str());
    if (!display) return "(no display)";
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "OTHER_CLIENT_PASTE", False);
    XConvertSelection(display, XInternAtom(display, selectionName, False), utf8, property, window,
                      CurrentTime);
    XFlush(display);
    std::string text = "(no answer)";
    Pump(
        [&] {
          XEvent event;
          if (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) return false;
          text = "(none)";
          if (event.xselection.property == 0) return true;
          Atom type = 0;
          int format = 0;
          unsigned long count = 0, after = 0;
          unsigned char* data = nullptr;
          if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType,
                                 &type, &format, &count, &after, &data) == Success &&
              data && type == utf8)
            text.assign(reinterpret_cast<const char*>(data), count);
          if (data) XFree(data);
          return true;
        },
        10);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return text;
  }

  // A press at one point of `control`, the pointer dragged through the middle to another with
  // the button held, and a release there.
  void DragAcross(const vcl::TControl* control, TPoint from, TPoint to) {
    MovePointerTo(control->ClientToScreen(from));
    ButtonDown();
    ASSERT_TRUE(Pump([] { return true; }));
    MovePointerTo(control->ClientToScreen({(from.X + to.X) / 2, (from.Y + to.Y) / 2}));
    ASSERT_TRUE(Pump([] { return true; }));
    MovePointerTo(control->ClientToScreen(to));
    ASSERT_TRUE(Pump([] { return true; }));
    ButtonUp();
  }

  TPointableEdit* first_ = nullptr;
  TPointableEdit* second_ = nullptr;
};

TEST_F(EditOnX11, TypingSelectingCopyingPastingAndUndoing) {
  ClickAt(first_, {10, 10});
  ASSERT_TRUE(Pump([&] { return first_->Focused(); }));
  for (KeySym key : {XK_h, XK_e, XK_l, XK_l, XK_o}) Key(key);
  ASSERT_TRUE(Pump([&] { return first_->Text() == u"hello"; }));
  Key(XK_Left, {XK_Shift_L});
  Key(XK_Left, {XK_Shift_L});
  ASSERT_TRUE(Pump([&] { return first_->SelText() == u"lo"; }));
  // The selection is the primary selection: a middle click pastes it where it lands.
  ClickAt(second_, {10, 10}, 2);
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lo"; }));
  // Ctrl+C and Ctrl+V go through CLIPBOARD.
  ClickAt(first_, {10, 10});
  ASSERT_TRUE(Pump([&] { return first_->Focused(); }));
  Key(XK_a, {XK_Control_L});
  Key(XK_c, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return vcl::Clipboard()->AsText() == u"hello"; }));
  ClickAt(second_, {150, 10});
  ASSERT_TRUE(Pump([&] { return second_->Focused(); }));
  Key(XK_End);
  Key(XK_v, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lohello"; }));
  Key(XK_z, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lo"; }));
  Key(XK_z, {XK_Control_L, XK_Shift_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lohello"; }));
}

TEST_F(EditOnX11, ADraggedSelectionIsCopiedForAnotherProgramAndOfferedAsPrimary) {
  first_->SetText(u"copy me please");
  ASSERT_TRUE(Pump([&] { return first_->Text() == u"copy me please"; }));
  // From the left edge of "me" (position 6) to its right edge (8), at mid height of the row.
  const int y = first_->ClientHeight() / 2;
  const TPoint from{first_->PointOf(6).X, y};
  const TPoint to{first_->PointOf(8).X, y};
  ASSERT_LT(from.X, to.X);
  // With the server's font, narrow characters among them, each position's point hits it.
  for (int pos = 1; pos <= first_->GetLength() + 1; ++pos)
    EXPECT_EQ(first_->PosAt({first_->PointOf(pos).X, y}), pos);
  DragAcross(first_, from, to);
  ASSERT_TRUE(Pump([&] { return first_->SelText() == u"me"; }))
      << "selected: \"" << vcl::StringToUtf8(first_->SelText()) << "\"";
  EXPECT_TRUE(first_->Focused());
  // Selecting alone offers PRIMARY, and leaves CLIPBOARD to whoever had it (nobody yet).
  EXPECT_EQ(ReadAsAnotherClient("PRIMARY"), "me");
  EXPECT_EQ(ReadAsAnotherClient("CLIPBOARD"), "(none)");

  Key(XK_c, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return vcl::Clipboard()->AsText() == u"me"; }));
  EXPECT_EQ(ReadAsAnotherClient("CLIPBOARD"), "me");
  EXPECT_EQ(ReadAsAnotherClient("PRIMARY"), "me");

  // A new selection changes PRIMARY but not what was copied.
  DragAcross(first_, {first_->PointOf(1).X, y}, {first_->PointOf(5).X, y});
  ASSERT_TRUE(Pump([&] { return first_->SelText() == u"copy"; }));
  EXPECT_EQ(ReadAsAnotherClient("PRIMARY"), "copy");
  EXPECT_EQ(ReadAsAnotherClient("CLIPBOARD"), "me");
}

// The same two edits with the process clock standing still, so that the caret blinks only
// when the test moves time on.
class EditCaretOnX11 : public EditOnX11 {
 protected:
  // The pixels the X server shows for `control`, row by row.
  std::vector<unsigned long> Shown(const vcl::TControl* control) {
    Display* display = server_.Connection();
    XSync(display, False);
    int surfaceX = 0, surfaceY = 0;
    Window child = 0;
    XTranslateCoordinates(display, Surface(), DefaultRootWindow(display), 0, 0, &surfaceX,
                          &surfaceY, &child);
    const TPoint origin = control->ClientToScreen({0, 0});
    const int width = control->ClientWidth(), height = control->ClientHeight();
    std::vector<unsigned long> pixels;
    XImage* image =
        XGetImage(display, Surface(), origin.X - surfaceX, origin.Y - surfaceY,
                  static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
  }

  // Runs the loop until `control` shows `pixels` (or for a short while at most).
  bool Shows(const vcl::TControl* control, const std::vector<unsigned long>& pixels) {
    return Pump([&] { return Shown(control) == pixels; }, 5);
  }

  // One blink period on.
  void Blink() { clock_.Advance(vcl::GetCaretBlinkTime()); }

  // Focuses `focused` with a click and lets the caret blink through a few periods: the focused
  // edit's pixels swap between a picture with the caret and one without it, which differ only
  // inside the caret's rectangle, while `other` never changes. Keeps the picture without the
  // caret in `atRest`; where it holds one already (of `other`), `other` must show it: no caret
  // stays behind where the focus left.
  void ExpectOnlyTheFocusedBlinks(TPointableEdit* focused, TPointableEdit* other,
                                  std::vector<unsigned long>& atRest) {
    ClickAt(focused, {focused->ClientWidth() - 5, focused->ClientHeight() / 2});
    ASSERT_TRUE(Pump([&] {
      return focused->Focused() && vcl::CaretWindow() == focused->Handle() && vcl::CaretDrawn();
    }));
    // Let the focus change finish painting, then take both pictures.
    Pump([] { return false; }, 1);
    ASSERT_TRUE(vcl::CaretDrawn()) << "the caret blinked without time passing";
    const std::vector<unsigned long> withCaret = Shown(focused);
    const std::vector<unsigned long> still = Shown(other);
    ASSERT_FALSE(withCaret.empty());
    ASSERT_FALSE(still.empty());
    if (!atRest.empty()) {
      EXPECT_EQ(still, atRest) << "the edit the focus left still shows a caret";
    }

    Blink();
    ASSERT_TRUE(Pump([] { return !vcl::CaretDrawn(); }));
    ASSERT_TRUE(Pump([&] { return Shown(focused) != withCaret; }, 5))
        << "the caret went off but the screen did not change";
    const std::vector<unsigned long> withoutCaret = Shown(focused);
    atRest = withoutCaret;
    EXPECT_EQ(Shown(other), still);

    // The pictures differ in a rectangle no larger than the caret, around where it stands.
    const int width = focused->ClientWidth();
    int left = width, right = -1, top = focused->ClientHeight(), bottom = -1;
    for (size_t i = 0; i < withCaret.size(); ++i) {
      if (withCaret[i] == withoutCaret[i]) continue;
      const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    const vcl::TSize caret = vcl::GetCaretSize();
    const TPoint at = vcl::GetCaretPos();
    ASSERT_GE(right, left);
    EXPECT_LE(right - left + 1, caret.cx);
    EXPECT_LE(bottom - top + 1, caret.cy);
    EXPECT_GE(left, at.X);
    EXPECT_LT(right, at.X + caret.cx);

    for (int period = 0; period < 4; ++period) {
      Blink();
      const bool on = period % 2 == 0;
      ASSERT_TRUE(Pump([&] { return vcl::CaretDrawn() == on; })) << "period " << period;
      EXPECT_TRUE(Shows(focused, on ? withCaret : withoutCaret)) << "period " << period;
      EXPECT_EQ(Shown(other), still) << "the unfocused edit changed in period " << period;
    }
  }

  vcl::VirtualClock clock_{1000};
  vcl::ScopedClock use_clock_{clock_};
};

TEST_F(EditCaretOnX11, OnlyTheFocusedEditsCaretBlinks) {
  // The same text in both, so that the first edit's picture without the caret is also what it
  // must show once the focus has left it.
  first_->SetText(u"same");
  second_->SetText(u"same");
  std::vector<unsigned long> atRest;
  ExpectOnlyTheFocusedBlinks(first_, second_, atRest);
  if (HasFatalFailure()) return;
  // The focus moves: the caret goes with it, and the first edit stays still from then on.
  ExpectOnlyTheFocusedBlinks(second_, first_, atRest);
}

}  // namespace
}  // namespace zkt
