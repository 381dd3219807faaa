// Hook components in front of a form's window procedure: chains, leaving in any order, window
// re-creation, silent removal and components that go away while messages are under way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/zkt_wnd_proc_component.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::TMessage;
using vcl::testing::EventLog;

// Taken from the range WM_APP leaves for applications, so it stays apart from system messages.
constexpr vcl::UINT kProbe = vcl::WM_APP + 7;

// A form that notes the probe message when it reaches the form itself.
class TProbeForm : public vcl::TForm {
 public:
  explicit TProbeForm(TComponent* owner, EventLog& log) : TForm(owner), log_(log) {}
  std::function<void()> OnProbe;
  // OnProbe runs after the log entry and before TForm::Dispatch, so a test can act while the
  // message is inside the form.
  void Dispatch(TMessage& m) override {
    if (m.Msg == kProbe) {
      log_.push_back("form");
      if (OnProbe) OnProbe();
    }
    TForm::Dispatch(m);
  }

 private:
  EventLog& log_;
};

class TProbeHook : public TZKTWndProcComponent {
 public:
  TProbeHook(TComponent* owner, std::string name, EventLog& log)
      : TZKTWndProcComponent(owner), name_(std::move(name)), log_(log) {}

 protected:
  // Logs before passing the message on, so the log order is the order in which the hooks saw it.
  void WndProc(TMessage& m) override {
    if (m.Msg == kProbe) log_.push_back(name_);
    TZKTWndProcComponent::WndProc(m);
  }

 private:
  std::string name_;
  EventLog& log_;
};

class WndProcComponentTest : public vcl::testing::UiTest {
 protected:
  WndProcComponentTest() {
    form_ = new TProbeForm(vcl::Application, log_);
    form_->SetBorderStyle(vcl::bsNone);
    form_->SetBoundsRect(vcl::Rect(10, 10, 110, 110));
    form_->Show();
    Pump();
  }

  // Attaches at once, so each new hook goes in front of the ones already there.
  TProbeHook* AddHook(const std::string& name) {
    auto* hook = new TProbeHook(form_, name, log_);
    hook->HookWindow();
    return hook;
  }
  // The probe sent to the form's window, as the display would send it.
  EventLog Probe() {
    // Cleared first, so the result holds only this probe's path.
    log_.clear();
    vcl::TWindowSystem::Current().SendMessage(form_->Handle(), kProbe);
    return log_;
  }

  EventLog log_;
  TProbeForm* form_ = nullptr;
};

using Chain = std::vector<std::string>;

TEST_F(WndProcComponentTest, NewestHookSeesMessagesFirstAndHooksLeaveInAnyOrder) {
  // The orders remove oldest first, newest first, and middle first with the other two in both
  // orders.
  const std::vector<std::vector<int>> removal_orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {1, 2, 0}};
  for (const std::vector<int>& order : removal_orders) {
    std::vector<TProbeHook*> hooks = {AddHook("a"), AddHook("b"), AddHook("c")};
    Chain expected = {"c", "b", "a", "form"};
    ASSERT_EQ(Probe(), expected);
    for (int index : order) {
      hooks[index]->SetEnabled(false);
      EXPECT_FALSE(hooks[index]->IsHooked());
      // Index 1 removes "b" from the expected chain, and the rest must keep their order.
      std::erase(expected, std::string(1, static_cast<char>('a' + index)));
      EXPECT_EQ(Probe(), expected) << "after removing " << index;
    }
    // The hooks are already detached when they are deleted, and the next order starts with three
    // new ones.
    for (TProbeHook* hook : hooks) delete hook;
  }
}

TEST_F(WndProcComponentTest, FreeingAHookInTheMiddleKeepsTheOthersAndTheForm) {
  TProbeHook* a = AddHook("a");
  TProbeHook* b = AddHook("b");
  AddHook("c");
  // Deleting the middle hook while it is attached must close the chain around it.
  delete b;
  EXPECT_EQ(Probe(), (Chain{"c", "a", "form"}));
  delete a;
  EXPECT_EQ(Probe(), (Chain{"c", "form"}));
}

TEST_F(WndProcComponentTest, AHookFreedWhileAMessageIsOnItsWayLeavesTheChainWhole) {
  TProbeHook* a = AddHook("a");
  TProbeHook* b = AddHook("b");
  AddHook("c");
  // Runs while the probe is inside the form, with all three hooks still in the call. It deletes
  // two of them and then clears itself, so the next probe runs untouched.
  form_->OnProbe = [&] {
    delete b;
    delete a;
    form_->OnProbe = nullptr;
  };
  // The message under way still shows every hook, because they were freed only after passing it
  // on.
  EXPECT_EQ(Probe(), (Chain{"c", "b", "a", "form"}));
  EXPECT_EQ(Probe(), (Chain{"c", "form"}));
}

TEST_F(WndProcComponentTest, HooksStayInFrontAfterTheWindowIsRecreated) {
  AddHook("a");
  TProbeHook* b = AddHook("b");
  const vcl::HWND before = form_->Handle();
  // RecreateWnd makes a new handle, and the hooks must attach to it again in their old order.
  form_->RecreateWnd();
  Pump();
  EXPECT_NE(form_->Handle(), before);
  EXPECT_TRUE(b->IsHooked());
  EXPECT_EQ(Probe(), (Chain{"b", "a", "form"}));
}

TEST_F(WndProcComponentTest, AChildFormHookLetsGoOnDestroyAndHooksAgainAfterRecreation) {
  auto* child = new TProbeForm(vcl::Application, log_);
  child->SetFormStyle(vcl::fsMDIChild);
  auto* hook = new TProbeHook(child, "child", log_);
  // An MDI child owner is reported as okMDIChild before any hook is attached.
  EXPECT_EQ(hook->MDIForm(), okMDIChild);
  hook->HookWindow();
  ASSERT_TRUE(hook->IsHooked());
  child->RecreateWnd();
  EXPECT_TRUE(hook->IsHooked());
  log_.clear();
  vcl::TWindowSystem::Current().SendMessage(child->Handle(), kProbe);
  EXPECT_EQ(log_, (Chain{"child", "form"}));
  // Destroying the handle detaches the hook. Deleting the child afterwards also frees the hook it
  // owns.
  child->DestroyHandle();
  EXPECT_FALSE(hook->IsHooked());
  delete child;
}

TEST_F(WndProcComponentTest, SilentRemoveDisablesAndLeavesTheOwnersProcedureInPlace) {
  AddHook("a");
  TProbeHook* b = AddHook("b");
  // Someone replaces the form's procedure after the hooks went in.
  form_->SetWindowProc([this](TMessage& m) {
    if (m.Msg == kProbe) log_.push_back("replaced");
    form_->WndProc(m);
  });
  AddHook("c");
  // b leaves and is disabled. The probe afterwards still passes c, a and the replacing procedure
  // in that order.
  b->SilentRemove();
  EXPECT_FALSE(b->IsHooked());
  EXPECT_FALSE(b->Enabled());
  EXPECT_EQ(Probe(), (Chain{"c", "a", "replaced", "form"}));
  b->SetEnabled(true);
  // Enabled again, b attaches as the newest hook, so it sees the probe first.
  EXPECT_EQ(Probe(), (Chain{"b", "c", "a", "replaced", "form"}));
  form_->SetWindowProc(nullptr);
}

// Swallows the probe when it reaches the application's main form.
class TAppProbeHook : public TZKTWndProcComponent {
 public:
  TAppProbeHook(TComponent* owner, EventLog& log) : TZKTWndProcComponent(owner), log_(log) {
    // Set in the constructor, so HookWindow also hooks the application's main form.
    SetHandleApp(true);
  }

 protected:
  // Returns true only for the probe, marking it as handled. Every other message is left to the
  // normal path.
  bool AppHook(TMessage& m) override {
    if (m.Msg != kProbe) return false;
    log_.push_back("app");
    return true;
  }

 private:
  EventLog& log_;
};

TEST_F(WndProcComponentTest, WithHandleAppTheApplicationsMessagesPassTheAppHook) {
  vcl::TForm* main = nullptr;
  vcl::Application->CreateForm(main);
  ASSERT_EQ(vcl::Application->MainForm(), main);
  auto* hook = new TAppProbeHook(form_, log_);
  hook->HookWindow();
  EXPECT_TRUE(hook->AppHooked());
  EXPECT_EQ(Probe(), (Chain{"form"}));  // the owner's own messages pass untouched
  log_.clear();
  vcl::TWindowSystem::Current().SendMessage(main->Handle(), kProbe);
  // The probe sent to the main form goes through AppHook.
  EXPECT_EQ(log_, (Chain{"app"}));
  hook->SetEnabled(false);
  EXPECT_FALSE(hook->AppHooked());
  log_.clear();
  vcl::TWindowSystem::Current().SendMessage(main->Handle(), kProbe);
  // Disabling also releases the application hook, so the main form's probe is no longer logged.
  EXPECT_EQ(log_, (Chain{}));
  hook->SetEnabled(true);
  delete main;  // the main form goes first
  // Deleting the main form drops the application hook even though the component stays enabled.
  EXPECT_FALSE(hook->AppHooked());
  delete hook;
}

// A main form whose own hook component wants the application's messages; the hook attaches
// while the form is being made, as the components of a form file do.
class TMainWithAppHook : public vcl::TForm {
 public:
  explicit TMainWithAppHook(TComponent* owner) : TForm(owner) {}
  // Static because CreateForm builds the form from its owner alone, so the log cannot be passed to
  // the constructor.
  static inline EventLog* Log = nullptr;
  TAppProbeHook* Hook = nullptr;
  // The hook attaches here, before CreateForm has made this form the application's main form.
  void AfterConstruction() override {
    TForm::AfterConstruction();
    Hook = new TAppProbeHook(this, *Log);
    Hook->HookWindow();
  }
};

TEST_F(WndProcComponentTest, AHookOfTheMainFormBeingMadeHooksTheApplicationOnceItIsKnown) {
  TMainWithAppHook::Log = &log_;
  TMainWithAppHook* main = nullptr;
  vcl::Application->CreateForm(main);
  ASSERT_EQ(vcl::Application->MainForm(), main);
  ASSERT_TRUE(main->Hook->IsHooked());
  main->SetBoundsRect(vcl::Rect(200, 10, 300, 110));
  main->Show();
  // The application hook is expected only after the pending messages have been processed, once the
  // main form is known.
  vcl::Application->ProcessMessages();
  EXPECT_TRUE(main->Hook->AppHooked());
  log_.clear();
  vcl::TWindowSystem::Current().SendMessage(main->Handle(), kProbe);
  EXPECT_EQ(log_, (Chain{"app"}));
  delete main;
}

TEST_F(WndProcComponentTest, AttachingIsRefusedWhereTheDesignSaysSo) {
  auto* disabled = new TProbeHook(form_, "off", log_);
  disabled->SetEnabled(false);
  disabled->HookWindow();
  EXPECT_FALSE(disabled->IsHooked());

  // A plain component has no window, so the hook gets no handle and no window owner.
  vcl::TComponent plain(nullptr);
  TProbeHook on_plain(&plain, "plain", log_);
  on_plain.HookWindow();
  EXPECT_FALSE(on_plain.IsHooked());
  EXPECT_EQ(on_plain.WndHandle(), 0u);
  EXPECT_EQ(on_plain.WndOwner(), nullptr);

  // Without an owner there is nothing to attach to, and the form's chain is left alone.
  TProbeHook orphan(nullptr, "orphan", log_);
  orphan.HookWindow();
  EXPECT_FALSE(orphan.IsHooked());
  EXPECT_EQ(Probe(), (Chain{"form"}));
}

TEST_F(WndProcComponentTest, AtDesignTimeOnlyDesignEnabledHooks) {
  auto* hook = new TProbeHook(form_, "design", log_);
  // While the owner is being designed, HookWindow does nothing. SetDesignEnabled(true) attaches at
  // once, and false detaches again.
  form_->SetDesigning(true);
  hook->HookWindow();
  EXPECT_FALSE(hook->IsHooked());
  hook->SetDesignEnabled(true);
  EXPECT_TRUE(hook->IsHooked());
  hook->SetDesignEnabled(false);
  EXPECT_FALSE(hook->IsHooked());
  form_->SetDesigning(false);
}

TEST_F(WndProcComponentTest, LoadingAttachesUnlessDisabled) {
  auto* hook = new TProbeHook(form_, "loaded", log_);
  // Between BeginLoading and Loaded, changes to Enabled are only stored. Loaded then attaches
  // because Enabled ended up true.
  hook->BeginLoading();
  hook->SetEnabled(false);
  hook->SetEnabled(true);
  EXPECT_FALSE(hook->IsHooked());  // nothing happens while reading
  hook->Loaded();
  EXPECT_TRUE(hook->IsHooked());
  EXPECT_TRUE(hook->ValidOwner());
}

TEST_F(WndProcComponentTest, AFormFreedWithItsHooksLeavesNothingBehind) {
  AddHook("a");
  AddHook("b");
  // The form owns both hooks, so deleting it frees them while they are still attached.
  delete form_;
  form_ = nullptr;
  Pump();
  SUCCEED();  // the sanitizers watch for use after free
}

}  // namespace
}  // namespace zkt
