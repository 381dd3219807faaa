/*
 * Tests how a copy of the program finds an earlier copy through a named channel and what the later
 * copy can then do: with no earlier copy it is refused, and with one it can hand data blocks to
 * the first copy's receivers and ask the first copy to come forward. In each test the fixture's
 * application calls DetectInstances first, and only then does a second TZKTApplication join the
 * same channel. Whatever the later copy sends is handled by the first copy only when its message
 * loop runs. That is why each test calls ProcessMessages, or runs a modal loop, before it checks
 * the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/core_test_support.h"
#include "core/zkt_application.h"
#include "core/zkt_helpers.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

// Two copies of one program in one process: the first made by the fixture's scope, the later
// one as a second application object on the same channel.
class InstancesTest : public testing::HeadlessClockTest {
 protected:
  // Both copies must be given these same options, or the later copy would not find the first; the
  // send timeout caps how long a send may wait for the first copy.
  vcl::TSingleInstanceOptions Channel() const {
    vcl::TSingleInstanceOptions options;
    options.ProgramName = "zkt-instances-test";
    options.RuntimeFolder = runtime_.Path();
    options.SendTimeoutMs = 5000;
    return options;
  }

  // Declared before first_scope_, so the folder exists before the first copy's services start and
  // is removed only after they are destroyed, since members are destroyed in reverse order.
  vcl::testing::TempDir runtime_;
  TZKTApplicationScope first_scope_;
};

TEST_F(InstancesTest, WithoutAnEarlierCopySendingIsRefused) {
  // Only the first copy is on the channel, so there is no earlier copy to report, activate or send
  // to.
  ZKTApplication->DetectInstances(Channel());
  EXPECT_FALSE(ZKTApplication->IsPrevRunning());
  EXPECT_FALSE(ZKTApplication->ActivatePrevApp());
  try {
    ZKTApplication->SendDataToPrevApp("x", 1);
    FAIL() << "sending without an earlier copy must raise";
  } catch (const vcl::EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"No previous app instance running.");
  }
}

TEST_F(InstancesTest, BlocksReachTheReceiversOfTheFirstCopyLastRegisteredFirst) {
  ZKTApplication->DetectInstances(Channel());
  std::vector<std::string> calls;
  int a = 0, b = 0;
  ZKTApplication->RegisterDataReceiver(
      [&](vcl::TObject*, const void* data, int size) {
        calls.push_back("a:" + std::string(static_cast<const char*>(data), size));
      },
      &a);
  ZKTApplication->RegisterDataReceiver(
      [&](vcl::TObject*, const void* data, int size) {
        calls.push_back("b:" + std::string(static_cast<const char*>(data), size));
      },
      &b);
  // A second receiver under the key &a is not added: the receiver registered first under that key
  // keeps its place, and this lambda would fail the test if it ran.
  ZKTApplication->RegisterDataReceiver([&](vcl::TObject*, const void*, int) { FAIL(); }, &a);

  TZKTApplication later;
  later.DetectInstances(Channel());
  ASSERT_TRUE(later.IsPrevRunning());
  later.SendDataToPrevApp("hello", 5);
  // The later copy's block is delivered to the first copy's receivers only while its loop runs; b
  // was registered after a, so it is called first.
  vcl::Application->ProcessMessages();
  EXPECT_EQ(calls, (std::vector<std::string>{"b:hello", "a:hello"}));
}

TEST_F(InstancesTest, ActivationRequestRestoresTheMainFormOfTheFirstCopy) {
  ZKTApplication->DetectInstances(Channel());
  vcl::TForm* main_form = nullptr;
  vcl::Application->CreateForm(main_form);
  main_form->Show();
  // The main form is minimised and the loop pumped, so that the state has taken effect before the
  // later copy sends its request.
  main_form->SetWindowState(vcl::wsMinimized);
  vcl::Application->ProcessMessages();

  TZKTApplication later;
  later.DetectInstances(Channel());
  EXPECT_TRUE(later.ActivatePrevApp());
  vcl::Application->ProcessMessages();
  EXPECT_EQ(main_form->WindowState(), vcl::wsNormal);
  EXPECT_TRUE(main_form->Active());
}

// With a modal form up the main form is disabled: the request brings the modal form forward,
// also when another program had been in front (no window of ours active).
TEST_F(InstancesTest, ActivationRequestBringsAnOpenModalFormForward) {
  ZKTApplication->DetectInstances(Channel());
  vcl::TForm* main_form = nullptr;
  vcl::Application->CreateForm(main_form);
  main_form->Show();
  vcl::TForm dialog(vcl::Application);
  dialog.SetBounds(100, 100, 200, 120);
  TZKTApplication later;
  later.DetectInstances(Channel());
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  int step = 0;
  bool dialog_active = false;
  bool dialog_in_front = false;
  // OnWait runs each time the modal loop waits. On the first wait no window is active, and the
  // request is sent while the dialog is modal. On the next wait the outcome is recorded, and the
  // dialog is ended with mrOk so that ShowModal returns.
  session_.Backend().OnWait = [&](int) {
    if (step++ == 0) {
      system.SetActiveWindow(0);
      EXPECT_TRUE(later.ActivatePrevApp());
      return;
    }
    dialog_active = dialog.Active() && !main_form->Active();
    dialog_in_front = system.TopLevels().front()->Handle() == dialog.Handle();
    dialog.SetModalResult(vcl::mrOk);
  };
  dialog.ShowModal();
  // Cleared before the captured locals go out of scope, so no later wait can call into them.
  session_.Backend().OnWait = nullptr;
  EXPECT_TRUE(dialog_active);
  EXPECT_TRUE(dialog_in_front);
}

}  // namespace
}  // namespace zkt
