// The open dialog with its host form built in, on a private X server and driven by real key and
// pointer events: one tab order through the dialog's controls and the form's, the form's caption,
// sizes, hiding, closing and window states acting on the dialog's X window, the other windows
// waiting while it runs, and the run ending as cancelled when the host form goes or the display
// is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "dialogs/zkt_form_open_dialog.h"
#include "platform/ui/application.h"
#include "platform/ui/backend.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_system.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/keysym.h>

namespace zkt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class FormDialogOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    // The program's main window, which waits while the dialog runs.
    form_->SetCaption(u"Main");
    mainButton_ = new TZKTButton(form_);
    mainButton_->SetParent(form_);
    mainButton_->SetBounds(20, 20, 100, 25);
    mainButton_->OnClick = [this](vcl::TObject*) { ++mainClicks_; };
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Viewable(); }));
    host_ = new vcl::TForm(nullptr);
    host_->SetBorderStyle(vcl::bsSizeable);
    host_->SetCaption(u"Host");
    host_->SetClientWidth(645);
    host_->SetClientHeight(300);
    extra_ = new TZKTButton(host_);
    extra_->SetParent(host_);
    extra_->SetBounds(500, 20, 100, 25);
    extra_->SetCaption(u"Extra");
    note_ = new TZKTEdit(host_);
    note_->SetParent(host_);
    note_->SetBounds(500, 60, 120, 22);
    dialog_ = new TZKTFormOpenDialog(host_);
    dialog_->SetParent(host_);
    dialog_->SetInitialDir(u"/");
    dialog_->OnShow = [this](vcl::TObject*) { log_.push_back("show"); };
    dialog_->OnClose = [this](vcl::TObject*) { log_.push_back("close"); };
  }

  void TearDown() override {
    delete host_;
    host_ = nullptr;
    TX11FormTest::TearDown();
  }

  // Runs the dialog while a timer takes the steps in turn, each until it answers true. A step
  // still waiting after ten seconds, or a dialog still up ten seconds after the last step, fails
  // the test and closes the dialog; a dialog that does not close then ends the loop.
  bool Execute(std::vector<std::function<bool()>> steps) {
    size_t next = 0;
    bool givingUp = false;
    Clock::time_point deadline = Clock::now() + 10s;
    vcl::TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = [&](vcl::TObject*) {
      if (Clock::now() > deadline) {
        if (givingUp) return vcl::Application->Terminate();
        if (next < steps.size())
          ADD_FAILURE() << "step " << next << " never ended";
        else
          ADD_FAILURE() << "the dialog outlived its last step";
        next = steps.size();
        givingUp = true;
        deadline = Clock::now() + 5s;
        if (dialog_)
          vcl::TWindowSystem::Current().PostMessage(dialog_->DialogHandle(), vcl::WM_CLOSE);
        return;
      }
      if (next < steps.size() && steps[next]()) {
        ++next;
        deadline = Clock::now() + 10s;
      }
    };
    const bool accepted = dialog_->Execute();
    EXPECT_EQ(next, steps.size()) << "the dialog ended before step " << next;
    return accepted;
  }

  Window DialogSurface() { return session_->Backend().SurfaceOf(dialog_->DialogHandle()); }

  // The dialog shows on the server and has the keyboard.
  bool DialogUp() {
    if (!dialog_->DialogShowing() || !Viewable(DialogSurface())) return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(server_.Connection(), &focus, &revert);
    return focus == DialogSurface();
  }

  // Whether `window` still shows: asked of the root's children, so that a window already gone
  // raises no error.
  bool OnScreen(Window window) {
    Display* display = server_.Connection();
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
      found = std::find(children, children + count, window) != children + count;
      XFree(children);
    }
    return found && Viewable(window);
  }

  // Where `window` stands on the server's screen.
  vcl::TRect OnServer(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(server_.Connection(), window, &attributes)) return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(server_.Connection(), window, attributes.root, 0, 0, &x, &y, &child);
    return vcl::Bounds(x, y, attributes.width, attributes.height);
  }

  vcl::TSize SizeOnServer() {
    const vcl::TRect r = OnServer(DialogSurface());
    return {r.Width(), r.Height()};
  }

  std::string Title(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Display* display = server_.Connection();
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 256,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 8)
      title.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return title;
  }

  static vcl::TWinControl* Focused() {
    return vcl::FindControl(vcl::TWindowSystem::Current().Focus());
  }

  // A step pressing Tab (Shift+Tab going back) once, done when the focus has moved.
  std::function<bool()> Tab(bool back = false) {
    auto from = std::make_shared<std::optional<vcl::TWinControl*>>();
    return [this, from, back] {
      if (!from->has_value()) {
        *from = Focused();
        back ? Key(XK_Tab, {XK_Shift_L}) : Key(XK_Tab);
        return false;
      }
      return Focused() != **from;
    };
  }

  // A step that waits while the server handles what the steps before asked, so that a change
  // which should not come would have come.
  static std::function<bool()> Settle() {
    auto until = std::make_shared<std::optional<Clock::time_point>>();
    return [until] {
      if (!until->has_value()) *until = Clock::now() + 300ms;
      return Clock::now() > **until;
    };
  }

  bool MainEnabled() {
    return vcl::TWindowSystem::Current().Find(form_->Handle())->EnabledInTree();
  }

  TZKTButton* mainButton_ = nullptr;
  int mainClicks_ = 0;
  vcl::TForm* host_ = nullptr;
  TZKTButton* extra_ = nullptr;
  TZKTEdit* note_ = nullptr;
  TZKTFormOpenDialog* dialog_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(FormDialogOnX11, TabRunsThroughTheDialogsControlsAndOnThroughTheHostForms) {
  ASSERT_TRUE(Ready());
  // Where each Tab put the focus: the control, its identifier, whether it is the dialog's own.
  struct Stop {
    vcl::TWinControl* control;
    intptr_t id;
    bool dialogs;
  };
  std::vector<Stop> stops;
  vcl::TCustomForm* dialog = nullptr;
  std::function<bool()> tab = Tab();
  // Tab until the focus reaches a control of the host form, at most twenty times.
  const auto tabIntoTheHostForm = [&] {
    if (!tab()) return false;
    vcl::TWinControl* focused = Focused();
    // A part of a dialog control (the list inside the list box) answers for the control.
    const vcl::TControl* identified = focused;
    while (identified->Tag() == 0 && identified->Parent()) identified = identified->Parent();
    stops.push_back({focused, identified->Tag(), vcl::GetParentForm(focused) == dialog});
    if (vcl::GetParentForm(focused) == host_ || stops.size() == 20) return true;
    tab = Tab();
    return false;
  };
  const bool accepted = Execute({
      [&] {
        if (!DialogUp()) return false;
        dialog = vcl::GetParentForm(Focused());
        EXPECT_FALSE(extra_->IsFocused()) << "the form's button, with the focus in the dialog";
        return true;
      },
      tabIntoTheHostForm,
      [&] {
        // Of the two forms' buttons only the focused one looks it.
        for (const int id : {IDOK, IDCANCEL, pshHelp})
          EXPECT_FALSE(static_cast<TZKTButton*>(FindDlgControl(dialog->Handle(), id))->IsFocused())
              << "dialog button " << id;
        EXPECT_TRUE(extra_->IsFocused());
        return true;
      },
      Tab(),
      [&] {
        EXPECT_EQ(Focused(), note_) << "the form's second stop";
        return true;
      },
      Tab(),
      [&] {
        EXPECT_EQ(vcl::GetParentForm(Focused()), dialog) << "past the form's last stop";
        EXPECT_EQ(Focused()->Tag(), edt1) << "the dialog's first stop";
        EXPECT_FALSE(extra_->IsFocused());
        EXPECT_TRUE(static_cast<TZKTButton*>(FindDlgControl(dialog->Handle(), IDOK))->IsFocused())
            << "the default button, with the focus on an edit";
        return true;
      },
      Tab(true),
      [&] {
        EXPECT_EQ(Focused(), note_) << "Shift+Tab goes back into the form";
        Key(XK_Escape);
        return true;
      },
  });
  EXPECT_FALSE(accepted) << "Escape in the form's controls cancels";
  ASSERT_GE(stops.size(), 2u);
  EXPECT_EQ(stops.back().control, extra_) << "the form's first stop comes after the dialog's";
  std::vector<intptr_t> dialogStops;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    EXPECT_TRUE(stops[i].dialogs) << "stop " << i << " is the dialog's own";
    dialogStops.push_back(stops[i].id);
  }
  for (const intptr_t id : {lst1, IDOK, IDCANCEL})
    EXPECT_NE(std::ranges::find(dialogStops, id), dialogStops.end()) << "control " << id;
  EXPECT_EQ(log_, (std::vector<std::string>{"show", "close"}));
}

TEST_F(FormDialogOnX11, TheFormsCaptionSizesAndWindowStatesActOnTheDialog) {
  ASSERT_TRUE(Ready());
  vcl::TRect shown;
  const auto ask = [&](vcl::TWindowState state) {
    return [&, state] {
      host_->SetWindowState(state);
      return true;
    };
  };
  // The form returns to normal, still showing in the dialog, which kept its place and size.
  const auto refused = [&] {
    if (host_->WindowState() != vcl::wsNormal) return false;
    EXPECT_TRUE(vcl::TWindowSystem::Current().Find(host_->Handle())->Visible());
    EXPECT_EQ(host_->BoundsRect(),
              vcl::Bounds(0, 0, dialog_->FormClientWidth(), dialog_->FormClientHeight()));
    EXPECT_TRUE(Viewable(DialogSurface()));
    EXPECT_EQ(OnServer(DialogSurface()), shown);
    return true;
  };
  const bool accepted = Execute({
      [&] { return DialogUp(); },
      [&] {
        host_->SetCaption(u"Pick a picture");
        return Title(DialogSurface()) == "Pick a picture";
      },
      [&] {
        EXPECT_EQ(dialog_->Title(), u"Pick a picture");
        dialog_->SetFormClientWidth(720);
        dialog_->SetFormClientHeight(340);
        return true;
      },
      [&] {
        return SizeOnServer() == vcl::TSize{dialog_->FormWidth(), dialog_->FormHeight()};
      },
      [&] {
        EXPECT_EQ(dialog_->FormClientWidth(), 720);
        EXPECT_EQ(dialog_->FormClientHeight(), 340);
        // The program sizes the form: the dialog takes the size, the form its client area.
        host_->SetBounds(host_->Left(), host_->Top(), 760, 380);
        return true;
      },
      [&] {
        return SizeOnServer() == vcl::TSize{760, 380};
      },
      [&] {
        EXPECT_EQ(host_->BoundsRect(),
                  vcl::Bounds(0, 0, dialog_->FormClientWidth(), dialog_->FormClientHeight()));
        dialog_->SetFormLeft(60);
        dialog_->SetFormTop(50);
        return true;
      },
      [&] {
        return OnServer(DialogSurface()).TopLeft() == vcl::TPoint{60, 50};
      },
      [&] {
        shown = OnServer(DialogSurface());
        return true;
      },
      ask(vcl::wsMaximized),
      Settle(),
      refused,
      ask(vcl::wsMinimized),
      Settle(),
      refused,
      [&] {
        EXPECT_TRUE(dialog_->DialogShowing());
        Key(XK_Escape);
        return true;
      },
  });
  EXPECT_FALSE(accepted);
}

// Every way the form or the dialog's window is closed ends the run as cancelled, after the
// dialog has shown once.
TEST_F(FormDialogOnX11, HidingOrClosingTheFormOrTheDialogCancels) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* way;
    std::function<void()> close;
  } ways[] = {
      {"the form hides", [&] { host_->Hide(); }},
      {"the form closes", [&] { host_->Close(); }},
      {"the close box is clicked",
       [&] {
         const vcl::TRect box = vcl::CaptionButtonRect(dialog_->DialogHandle(), vcl::HTCLOSE);
         const vcl::TPoint at = OnServer(DialogSurface()).TopLeft();
         MovePointerTo({at.X + box.Left + box.Width() / 2, at.Y + box.Top + box.Height() / 2});
         ButtonDown();
         ButtonUp();
       }},
      {"a window manager asks to close",
       [&] {
         Display* display = server_.Connection();
         XEvent event{};
         event.xclient.type = ClientMessage;
         event.xclient.window = DialogSurface();
         event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
         event.xclient.format = 32;
         event.xclient.data.l[0] =
             static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
         event.xclient.data.l[1] = CurrentTime;
         XSendEvent(display, DialogSurface(), False, NoEventMask, &event);
         XFlush(display);
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    log_.clear();
    dialog_->SetFileName(u"kept.txt");
    Window surface = 0;
    const bool accepted = Execute({[&] {
      if (!DialogUp()) return false;
      surface = DialogSurface();
      w.close();
      return true;
    }});
    EXPECT_FALSE(accepted);
    EXPECT_EQ(log_, (std::vector<std::string>{"show", "close"}));
    EXPECT_EQ(dialog_->FileName(), u"kept.txt");
    EXPECT_FALSE(host_->Visible());
    EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
    EXPECT_TRUE(MainEnabled());
    EXPECT_TRUE(Pump([&] { return !OnScreen(surface); }, 5)) << "the dialog left the screen";
  }
}

// The main window ignores a real click while the dialog runs; freeing the host form ends the
// dialog as cancelled, and the main window takes clicks again.
TEST_F(FormDialogOnX11, FreeingTheHostFormEndsTheDialogAndTheMainWindowTakesClicksAgain) {
  ASSERT_TRUE(Ready());
  const auto clickMain = [&] {
    ClickAt(mainButton_, {mainButton_->Width() / 2, mainButton_->Height() / 2});
    return true;
  };
  const bool accepted = Execute({
      [&] { return DialogUp(); },
      clickMain,
      Settle(),
      [&] {
        EXPECT_EQ(mainClicks_, 0) << "the main window waits";
        delete host_;
        host_ = nullptr;
        dialog_ = nullptr;
        return true;
      },
  });
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(MainEnabled());
  clickMain();
  EXPECT_TRUE(Pump([&] { return mainClicks_ == 1; }, 5));
}

// The display going away is the exception a run meets on X: it leaves Execute, and the windows
// the run disabled are enabled again, the form hidden with its border back.
TEST_F(FormDialogOnX11, ALostDisplayLeavesTheWindowsEnabled) {
  ASSERT_TRUE(Ready());
  EXPECT_THROW(Execute({[&] {
                 if (!DialogUp()) return false;
                 EXPECT_FALSE(MainEnabled());
                 EXPECT_TRUE(server_.Kill());
                 return true;
               }}),
               vcl::EDisplayLost);
  EXPECT_TRUE(MainEnabled());
  EXPECT_FALSE(host_->Visible());
  EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
  EXPECT_FALSE(dialog_->DialogShowing());
}

}  // namespace
}  // namespace zkt
