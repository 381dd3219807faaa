// Hooks, re-created windows, re-parented forms and modal forms.

#include <functional>
#include <map>

#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

using WindowManagementTest = UiTest;
// A private message number in the WM_USER range, used only to trace how a message travels through
// hooks and window procedures.
constexpr UINT kProbe = WM_USER + 7;

// For each border style, a client size set before the window exists must still be exactly 300 x
// 200 after showing.
TEST_F(WindowManagementTest, AClientSizeSetBeforeTheWindowExistsIsKeptInsideTheFrame) {
  for (const TFormBorderStyle style : {bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow}) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetBorderStyle(style);
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    EXPECT_EQ(form->ClientRect(), Rect(0, 0, 300, 200)) << "before showing, style " << style;
    form->Show();
    Pump();
    EXPECT_EQ(form->ClientRect(), Rect(0, 0, 300, 200)) << "shown, style " << style;
    // The frame is added outside the client area, so Width stays 300 only with bsNone. Every other
    // style makes the form wider.
    EXPECT_EQ(style == bsNone, form->Width() == 300) << "style " << style;
    // Each style gets a fresh form.
    delete form;
  }
}

// Hooks run newest first, and the last one hands over to the procedure set through SetWindowProc,
// which logs "control". Perform, SendMessage and a posted message delivered by Pump all travel the
// same chain.
TEST_F(WindowManagementTest, HooksLeavingInAnyOrderLoseNoMessage) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* panel = new TTestPanel(form, form, Bounds(10, 10, 50, 50));
  EventLog log;
  panel->SetWindowProc([&log, panel](TMessage& m) {
    if (m.Msg == kProbe) log.push_back("control");
    panel->WndProc(m);
  });
  std::map<std::string, TWindowHookId> ids;
  // Adds a hook that logs its name for kProbe and then runs before, before passing every message
  // on. Its id is kept under the name so the hook can be removed later.
  const auto add = [&](const std::string& name, std::function<void()> before = {}) {
    ids[name] = panel->AddWindowHook([&log, name, before](TMessage& m, const TWndMethod& next) {
      if (m.Msg == kProbe) {
        log.push_back(name);
        if (before) before();
      }
      next(m);
    });
  };
  add("a");
  add("b");
  // c runs first and removes a while the message is still moving through the chain. b still gets
  // the message and a does not, but the message still reaches the control.
  add("c", [&] {
    // Takes the oldest hook out while a message is on its way through the chain.
    if (ids.count("a")) panel->RemoveWindowHook(ids["a"]);
  });

  panel->Perform(kProbe);
  EXPECT_EQ(log, (EventLog{"c", "b", "control"}));  // "a" left before its turn came
  log.clear();
  panel->RemoveWindowHook(ids["b"]);  // from the middle
  session_.Windows().SendMessage(panel->Handle(), kProbe);
  EXPECT_EQ(log, (EventLog{"c", "control"}));
  log.clear();
  add("d");
  panel->RemoveWindowHook(ids["c"]);
  ids.erase("a");
  session_.Windows().PostMessage(panel->Handle(), kProbe);
  Pump();
  EXPECT_EQ(log, (EventLog{"d", "control"}));
  log.clear();
  panel->RemoveWindowHook(ids["d"]);
  panel->RemoveWindowHook(ids["d"]);  // twice is harmless
  panel->Perform(kProbe);
  EXPECT_EQ(log, (EventLog{"control"}));
}

// RecreateWnd on the panel, and then on the whole form, must give the panel a new handle. Bounds,
// child parentage, the backend parent of the button's window, visibility, focus and the one hook
// must all carry over.
TEST_F(WindowManagementTest, RecreateWndKeepsChildrenBoundsFocusAndHooks) {
  TForm* form = CreateForm<TForm>(Application);
  form->SetBorderStyle(bsNone);
  form->SetBoundsRect(Bounds(50, 50, 300, 200));
  auto* panel = new TTestPanel(form, form, Bounds(10, 20, 200, 100));
  auto* button = new TTestButton(form, panel, Bounds(5, 6, 50, 20));
  auto* graphic = new TTestGraphic(form, panel, Bounds(60, 6, 20, 20));
  form->Show();
  Pump();
  button->SetFocus();
  int probes = 0;
  panel->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == kProbe) ++probes;
    next(m);
  });

  for (TWinControl* target : std::vector<TWinControl*>{panel, form}) {
    const HWND oldPanel = panel->Handle();
    target->RecreateWnd();
    EXPECT_NE(panel->Handle(), oldPanel);
    EXPECT_EQ(panel->BoundsRect(), Bounds(10, 20, 200, 100));
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(graphic->Parent(), panel);
    ASSERT_TRUE(button->HandleAllocated());
    EXPECT_EQ(session_.Windows().Find(button->Handle())->Parent()->Handle(), panel->Handle());
    EXPECT_TRUE(button->Showing());
    EXPECT_TRUE(button->Focused());
    // Screen origin of the button: form 50, plus panel 10 or 20, plus button 5 or 6, gives (65,
    // 76).
    EXPECT_EQ(button->ClientOrigin(), (TPoint{50 + 10 + 5, 50 + 20 + 6}));
    session_.Windows().SendMessage(panel->Handle(), kProbe);
  }
  // The hook added once received the probe after both recreations.
  EXPECT_EQ(probes, 2);
  // (70, 80) falls inside the button's screen rectangle (65, 76)-(115, 96), so its new window
  // takes the click.
  Input().Click(50 + 10 + 10, 50 + 20 + 10);
  Pump();
  EXPECT_EQ(button->Clicks, 1);
}

TEST_F(WindowManagementTest, AFormReparentedIntoAPanelBecomesItsChildAndReturns) {
  TForm* main = ShowForm(Bounds(0, 0, 400, 300));
  auto* panel = new TTestPanel(main, main, Bounds(100, 50, 250, 200));
  TForm* guest = CreateForm<TForm>(Application);
  guest->SetBorderStyle(bsNone);
  guest->SetBoundsRect(Bounds(600, 600, 120, 80));
  auto* button = new TTestButton(guest, guest, Bounds(10, 10, 50, 20));
  guest->Show();
  Pump();
  TWindowSystem& windows = session_.Windows();
  ASSERT_TRUE(windows.Find(guest->Handle())->IsTopLevel());

  // Once parented to the panel, the guest's window is a child of the panel's window and leaves the
  // top-level list. The button's parent form then becomes main.
  guest->SetParent(panel);
  guest->SetBounds(20, 30, 120, 80);
  Pump();
  EXPECT_EQ(guest->Parent(), panel);
  TWindow* window = windows.Find(guest->Handle());
  ASSERT_FALSE(window->IsTopLevel());
  EXPECT_EQ(window->Parent()->Handle(), panel->Handle());
  EXPECT_EQ(std::count(windows.TopLevels().begin(), windows.TopLevels().end(), window), 0);
  EXPECT_EQ(GetParentForm(button), main);
  // Panel (100, 50), plus guest offset (20, 30), plus a point 15 px inside the button at (10, 10),
  // gives (135, 95).
  Input().Click(100 + 20 + 15, 50 + 30 + 15);
  Pump();
  EXPECT_EQ(button->Clicks, 1);

  // Back at top level, the guest leaves the panel empty. Its button at screen (610, 610) takes a
  // click at (615, 615).
  guest->SetParent(nullptr);
  guest->SetBounds(600, 600, 120, 80);
  guest->Show();
  Pump();
  EXPECT_EQ(guest->Parent(), nullptr);
  EXPECT_TRUE(windows.Find(guest->Handle())->IsTopLevel());
  EXPECT_EQ(panel->ControlCount(), 0);
  Input().Click(615, 615);
  Pump();
  EXPECT_EQ(button->Clicks, 2);
}

// The clicks are queued before ShowModal and handled inside its loop. The click on the main form
// is ignored. The first OK sets mrOk, but the first close query refuses, so the dialog stays open.
// The second OK closes it, and ShowModal returns mrOk.
TEST_F(WindowManagementTest, ShowModalReturnsModalResultWhileOtherFormsIgnoreInput) {
  TForm* main = ShowForm(Bounds(0, 0, 300, 200));
  auto* mainButton = new TTestButton(main, main, Bounds(10, 10, 80, 30));
  Pump();
  TForm* dialog = CreateForm<TForm>(Application);
  dialog->SetBorderStyle(bsDialog);
  dialog->SetPosition(poScreenCenter);
  dialog->SetBounds(0, 0, 200, 100);
  auto* ok = new TTestButton(dialog, dialog, Bounds(20, 20, 60, 25));
  ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrOk); };
  int closeQueries = 0;
  dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++closeQueries > 1; };

  // Queued before the dialog opens: a click on the main form, a click on OK that the
  // first close query refuses, and a second click on OK. The dialog is centred on the
  // 1280 x 1024 screen at (540, 462); its client area lies inside the dialog frame and
  // under the caption.
  const TPoint onOk{540 + GetSystemMetrics(SM_CXDLGFRAME) + 30,
                    462 + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) + 30};
  Input().Click(20, 20);
  Input().Click(onOk.X, onOk.Y);
  clock_.Advance(1000);  // not a double click
  Input().Click(onOk.X, onOk.Y);
  // poScreenCenter places the 200 x 100 dialog at ((1280 - 200) / 2, (1024 - 100) / 2) = (540,
  // 462). The OK point adds the frame and caption metrics, then 30 px, which is inside OK's client
  // rectangle (20, 20)-(80, 45).
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(dialog->BoundsRect(), Bounds(540, 462, 200, 100));
  EXPECT_EQ(ok->Clicks, 2);
  EXPECT_EQ(closeQueries, 2);
  EXPECT_EQ(mainButton->Clicks, 0);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_TRUE(main->Active());

  Input().Click(20, 20);
  Pump();
  EXPECT_EQ(mainButton->Clicks, 1);
  // Once the modal loop ends, main takes input again. main is already shown, and ShowModal on it
  // throws EInvalidOperation.
  EXPECT_THROW(main->ShowModal(), EInvalidOperation);
}

TEST_F(WindowManagementTest, CloseRunsTheQueryAndTheAction) {
  TForm* main = ShowForm(Bounds(0, 0, 300, 200));
  (void)main;
  TForm* other = ShowForm(Bounds(400, 0, 100, 100));
  bool destroyed = false;
  other->OnDestroy = [&](TObject*) { destroyed = true; };
  TCloseAction action = caNone;
  other->OnClose = [&](TObject*, TCloseAction& a) { a = action; };
  // caNone keeps the form visible, and caHide hides it. caFree destroys it only when the queue is
  // pumped.
  other->Close();
  EXPECT_TRUE(other->Visible());
  action = caHide;
  other->Close();
  EXPECT_FALSE(other->Visible());
  other->Show();
  action = caFree;
  other->Close();
  EXPECT_FALSE(destroyed);  // released once the queue gets to it
  Pump();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Screen->FormCount(), 1);
  // Closing the main form ends the application.
  Application->MainForm()->Close();
  Pump();
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(WindowManagementTest, AHandlerMayFreeTheFormItServes) {
  // Each case frees the form, or its owner and so the form, from one of the form's handlers
  // called while it hides, shows or closes; nothing may touch the form after that.
  using Free = std::function<void()>;
  struct Case {
    const char* name;
    bool freeOwner;
    bool startShown;
    std::function<void(TForm& form, const Free& free)> arm;
    std::function<void(TForm& form)> act;
  };
  const auto hide = [](TForm& form) { form.Hide(); };
  const auto show = [](TForm& form) { form.Show(); };
  const auto close = [](TForm& form) { form.Close(); };
  const auto onHide = [](TForm& form, const Free& free) {
    form.OnHide = [free](TObject*) { free(); };
  };
  const auto onCloseAs = [](TCloseAction want) {
    return [want](TForm& form, const Free& free) {
      form.OnClose = [free, want](TObject*, TCloseAction& action) {
        action = want;
        free();
      };
    };
  };
  // Each case names a handler, whether that handler frees the form or its owner, whether the form
  // starts shown, and the call that triggers the handler.
  const Case cases[] = {
      {"OnHide while hiding", false, true, onHide, hide},
      {"OnHide while closing", false, true, onHide, close},
      {"OnHide frees the owner", true, true, onHide, hide},
      {"OnShow while showing", false, false,
       [](TForm& form, const Free& free) { form.OnShow = [free](TObject*) { free(); }; }, show},
      {"OnCloseQuery that lets it close", false, true,
       [](TForm& form, const Free& free) {
         form.OnCloseQuery = [free](TObject*, bool& canClose) {
           canClose = true;
           free();
         };
       },
       close},
      {"OnCloseQuery that keeps it open", false, true,
       [](TForm& form, const Free& free) {
         form.OnCloseQuery = [free](TObject*, bool& canClose) {
           canClose = false;
           free();
         };
       },
       close},
      {"OnClose hiding it", false, true, onCloseAs(caHide), close},
      {"OnClose freeing it", false, true, onCloseAs(caFree), close},
      {"OnClose frees the owner", true, true, onCloseAs(caMinimize), close},
  };
  // Shown first, so this form is the main form and the one form left after each case. Closing the
  // forms in the cases therefore never ends the application.
  ShowForm(Bounds(0, 0, 300, 200));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* owner = ShowForm(Bounds(400, 0, 100, 100));
    TForm* form = CreateForm<TForm>(owner);
    bool destroyed = false;
    form->OnDestroy = [&destroyed](TObject*) { destroyed = true; };
    if (c.startShown) form->Show();
    Pump();
    // Freeing the owner also frees the form it owns, so destroyed must turn true either way.
    TForm* const victim = c.freeOwner ? owner : form;
    c.arm(*form, [victim] { delete victim; });
    c.act(*form);
    Pump();
    EXPECT_TRUE(destroyed);
    // When only the form was freed, the owner is deleted here so the form count returns to 1.
    if (!c.freeOwner) delete owner;
    EXPECT_EQ(Screen->FormCount(), 1);
  }
}

// Runs step when kProbe reaches the form.
void OnProbe(TForm& form, std::function<void()> step) {
  // kProbe is swallowed: the step runs and the message goes no further. Every other message passes
  // on.
  form.AddWindowHook([step = std::move(step)](TMessage& m, const TWndMethod& next) {
    if (m.Msg == kProbe)
      step();
    else
      next(m);
  });
}

// Each probe is posted before ShowModal, so it is delivered inside the modal loop.
TEST_F(WindowManagementTest, AModalFormFreedByAHandlerEndsShowModal) {
  // A probe posted to the dialog runs the case's step inside the modal loop. A dialog freed
  // before it has a result counts as cancelled.
  struct Case {
    const char* name;
    void (*arm)(TForm& dialog);
    TModalResult expected;
  };
  const Case cases[] = {
      {"OnShow frees it", [](TForm& d) { d.OnShow = [&d](TObject*) { delete &d; }; }, mrCancel},
      {"the probe frees it", [](TForm& d) { OnProbe(d, [&d] { delete &d; }); }, mrCancel},
      {"OnClose frees it after OK",
       [](TForm& d) {
         // The result is set first, so freeing the dialog in OnClose still lets ShowModal return
         // mrOk.
         OnProbe(d, [&d] { d.SetModalResult(mrOk); });
         d.OnClose = [&d](TObject*, TCloseAction&) { delete &d; };
       },
       mrOk},
      {"OnCloseQuery frees it after Yes",
       [](TForm& d) {
         OnProbe(d, [&d] { d.SetModalResult(mrYes); });
         d.OnCloseQuery = [&d](TObject*, bool&) { delete &d; };
       },
       mrYes},
  };
  TForm* main = ShowForm(Bounds(0, 0, 300, 200));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* dialog = CreateForm<TForm>(Application);
    bool destroyed = false;
    dialog->OnDestroy = [&destroyed](TObject*) { destroyed = true; };
    c.arm(*dialog);
    session_.Windows().PostMessage(dialog->Handle(), kProbe);
    EXPECT_EQ(dialog->ShowModal(), c.expected);
    EXPECT_TRUE(destroyed);
    // However the dialog went away, the main form's window is enabled again afterwards.
    EXPECT_TRUE(session_.Windows().Find(main->Handle())->Enabled());
    // Pumps whatever is still queued before the next case starts.
    Pump();
  }
}

TEST_F(WindowManagementTest, ZOrderDecidesWhichSiblingGetsTheClick) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* back = new TTestButton(form, form, Bounds(10, 10, 100, 50));
  // The sibling created later sits in front. Both buttons cover (60, 30), which lies in their
  // overlap (50, 20)-(110, 60).
  auto* front = new TTestButton(form, form, Bounds(50, 20, 100, 50));
  Pump();
  Input().Click(60, 30);
  Pump();
  EXPECT_EQ(front->Clicks, 1);
  // BringToFront gives the next click to back. SendToBack then returns it to front.
  back->BringToFront();
  Input().Click(60, 30);
  Pump();
  EXPECT_EQ(back->Clicks, 1);
  back->SendToBack();
  Input().Click(60, 30);
  Pump();
  EXPECT_EQ(front->Clicks, 2);
}

TEST_F(WindowManagementTest, WindowRegionShapesHitTesting) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* shaped = new TTestButton(form, form, Bounds(10, 10, 100, 100));
  // The region is in the button's own coordinates. With the button at (10, 10), only the screen
  // square (60, 60)-(110, 110) belongs to it.
  shaped->SetWindowRegion(TRegion(Rect(50, 50, 100, 100)));
  int formClicks = 0;
  form->OnClick = [&](TObject*) { ++formClicks; };
  Pump();
  // (80, 80) lies inside the shape and reaches the button.
  Input().Click(20, 20);  // inside the rectangle, outside the shape: the form's
  Input().Click(80, 80);
  Pump();
  EXPECT_EQ(formClicks, 1);
  EXPECT_EQ(shaped->Clicks, 1);
}

TEST_F(WindowManagementTest, CommandsFromAChildComeBackToItReflected) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* child = new TTestPanel(form, form, Bounds(10, 10, 50, 50));
  WPARAM seen = 0;
  child->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == CN_COMMAND) seen = m.WParam;
    next(m);
  });
  // A WM_COMMAND sent to the form with the child's handle in LPARAM reaches the child as
  // CN_COMMAND, with its WParam of 42 unchanged.
  session_.Windows().SendMessage(form->Handle(), WM_COMMAND, 42,
                                 static_cast<LPARAM>(child->Handle()));
  EXPECT_EQ(seen, 42u);
}

TEST_F(WindowManagementTest, ExceptionsInHandlersGoToTheApplication) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 50, 50));
  button->OnClick = [](TObject*) { throw EConvertError(u"bad number"); };
  std::string reported;
  // The exception thrown by the click handler does not escape Pump. OnException receives it, and
  // what() gives its message as UTF-8.
  Application->OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
  Input().Click(20, 20);
  Pump();
  EXPECT_EQ(reported, "bad number");
}

}  // namespace
}  // namespace vcl::testing
