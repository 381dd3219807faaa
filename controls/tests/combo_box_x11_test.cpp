// The combo box on a private X server: its list is a real override-redirect window that holds
// the pointer while it shows, and a click in another program's window closes it without a
// change, reaches nothing, and gives the pointer back.

#include <gtest/gtest.h>

#include <vector>

#include "controls/zkt_combo_box.h"
#include "controls/zkt_drop_down_window.h"
#include "core/zkt_application.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

namespace zkt {
namespace {

// A plain window of another X client, on a connection of its own, that notes the presses it
// gets.
class TOtherClientWindow {
 public:
  TOtherClientWindow(const char* display, int x, int y, int width, int height)
      : display_(XOpenDisplay(display)) {
    if (!display_) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y,
                                  static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0,
                                  WhitePixel(display_, DefaultScreen(display_)));
    XSelectInput(display_, window_, ButtonPressMask);
    XMapWindow(display_, window_);
    XSync(display_, False);
  }
  ~TOtherClientWindow() {
    if (display_) XCloseDisplay(display_);
  }
  TOtherClientWindow(const TOtherClientWindow&) = delete;
  TOtherClientWindow& operator=(const TOtherClientWindow&) = delete;

  bool Open() const { return display_ != nullptr; }
  Window Handle() const { return window_; }
  // GrabSuccess, or why the pointer could not be grabbed (AlreadyGrabbed while another client
  // holds it). A grab that succeeds is let go at once.
  int TryGrabPointer() {
    const int result = XGrabPointer(display_, window_, False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, 0, 0, CurrentTime);
    if (result == GrabSuccess) XUngrabPointer(display_, CurrentTime);
    XSync(display_, False);
    return result;
  }
  bool GotAPress() {
    XSync(display_, False);
    XEvent event;
    return XCheckWindowEvent(display_, window_, ButtonPressMask, &event);
  }

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
};

class ComboOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    form_->SetBounds(100, 80, 300, 200);
    combo_ = new TZKTComboBox(form_);
    combo_->SetParent(form_);
    combo_->SetStyle(csDropDownList);
    combo_->SetBounds(20, 20, 150, 23);
    for (const char16_t* line : {u"Monday", u"Tuesday", u"Wednesday", u"Thursday"})
      combo_->Items()->Add(line);
    combo_->SetItemIndex(1);
    combo_->OnCloseUp = [this](vcl::TObject*, bool accepted) { closings_.push_back(accepted); };
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Surface() != 0; }));
  }

  Window DropSurface() { return session_->Backend().SurfaceOf(combo_->DropDownWindow()->Handle()); }

  TZKTComboBox* combo_ = nullptr;
  std::vector<bool> closings_;
};

TEST_F(ComboOnX11, AClickInAnotherClientsWindowClosesTheListAndReleasesTheGrab) {
  TOtherClientWindow other(server_.Name().c_str(), 600, 300, 200, 150);
  ASSERT_TRUE(other.Open());
  ASSERT_EQ(other.TryGrabPointer(), GrabSuccess);  // nobody holds the pointer yet

  ClickAt(combo_, {combo_->Width() - 8, combo_->Height() / 2});
  ASSERT_TRUE(Pump([&] { return combo_->DroppedDown() && Viewable(DropSurface()); }));
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(server_.Connection(), DropSurface(), &attributes));
  EXPECT_TRUE(attributes.override_redirect);
  EXPECT_EQ(other.TryGrabPointer(), AlreadyGrabbed);  // the open list holds the pointer

  MovePointerTo({700, 375});
  ButtonDown();
  ButtonUp();
  ASSERT_TRUE(Pump([&] { return !combo_->DroppedDown() && !Viewable(DropSurface()); }));
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(closings_, std::vector<bool>{false});
  EXPECT_FALSE(other.GotAPress());  // the press closed the list and went nowhere
  EXPECT_EQ(other.TryGrabPointer(), GrabSuccess);

  // With the grab gone the other program gets its clicks again.
  MovePointerTo({700, 375});
  ButtonDown();
  ButtonUp();
  EXPECT_TRUE(vcl::WaitUntil([&] { return other.GotAPress(); }, std::chrono::seconds(10)));
}

}  // namespace
}  // namespace zkt
