/*
 * Checks how change notices travel. An object's update flag does not nest. A component's update
 * counter does nest, so only the EndUpdate(true) that brings it back to zero fires OnChange. A
 * controller fires its own OnChange first, then calls each registered change link in registration
 * order, passing itself as the sender, and stays silent while updating. A link and its controller
 * unregister from each other when either one is destroyed. A link destroyed by another link's
 * handler during the fan-out is not called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/zkt_controller.h"
#include "core/zkt_object.h"

namespace zkt {
namespace {

TEST(ZKTObject, UpdateFlagDoesNotNest) {
  TZKTObject object(nullptr);
  int changes = 0;
  object.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, &object);
    ++changes;
  });
  object.BeginUpdate();
  object.BeginUpdate();
  // A change raised while the update flag is set does not reach OnChange.
  object.GetChange(nullptr);
  EXPECT_EQ(changes, 0);
  // A single EndUpdate ends both BeginUpdate calls, because the flag does not count them; passing
  // false ends the update without notifying.
  object.EndUpdate(false);
  EXPECT_FALSE(object.IsUpdating());
  object.BeginUpdate();
  object.EndUpdate(true);
  EXPECT_EQ(changes, 1);
}

TEST(ZKTCustomComponent, UpdateCounterNestsAndStopsAtZero) {
  TZKTCustomComponent component(nullptr);
  int changes = 0;
  component.SetOnChange([&](TObject*) { ++changes; });
  component.BeginUpdate();
  component.BeginUpdate();
  component.EndUpdate(true);
  EXPECT_TRUE(component.IsUpdating());
  EXPECT_EQ(changes, 0);
  component.EndUpdate(true);
  EXPECT_EQ(changes, 1);
  component.EndUpdate(true);  // counter already 0: still notifies, stays at 0
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(component.IsUpdating());
}

class TestController : public TZKTBaseController {
 public:
  using TZKTBaseController::TZKTBaseController;
  // Exposes the protected Change so each test can start a fan-out on demand.
  void Notify() { Change(); }
};

TEST(Controller, FansOutInRegistrationOrderAfterItsOwnEvent) {
  TestController controller(nullptr);
  std::vector<std::string> order;
  controller.SetOnChange([&](TObject*) { order.push_back("controller"); });
  TZKTChangeLink first;
  TZKTChangeLink second;
  first.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, &controller);
    order.push_back("first");
  });
  second.SetOnChange([&](TObject*) { order.push_back("second"); });
  controller.RegisterChanges(&first);
  controller.RegisterChanges(&second);
  // Registering null is ignored; the fan-out below reaches only the two real links.
  controller.RegisterChanges(nullptr);
  controller.Notify();
  EXPECT_EQ(order, (std::vector<std::string>{"controller", "first", "second"}));

  // While updating, Notify reaches neither the controller's handler nor the links, so order keeps
  // its three entries.
  controller.BeginUpdate();
  controller.Notify();
  EXPECT_EQ(order.size(), 3u);
}

TEST(Controller, LinkFreedDuringFanOutIsSkipped) {
  TestController controller(nullptr);
  auto doomed = std::make_unique<TZKTChangeLink>();
  TZKTChangeLink killer;
  int doomed_calls = 0;
  // killer is registered first, so its handler destroys doomed before the fan-out gets to it.
  killer.SetOnChange([&](TObject*) { doomed.reset(); });
  doomed->SetOnChange([&](TObject*) { ++doomed_calls; });
  controller.RegisterChanges(&killer);
  controller.RegisterChanges(doomed.get());
  controller.Notify();
  EXPECT_EQ(doomed_calls, 0);
  // The destroyed link is also dropped from the client list, which leaves only killer.
  EXPECT_EQ(controller.ClientCount(), 1);
}

TEST(Controller, LinksAndControllerForgetEachOtherWhicheverGoesFirst) {
  TZKTChangeLink link;
  {
    TestController controller(nullptr);
    controller.RegisterChanges(&link);
    EXPECT_EQ(link.Sender(), &controller);
  }
  // The controller's destructor cleared the link's sender.
  EXPECT_EQ(link.Sender(), nullptr);

  TestController controller(nullptr);
  {
    TZKTChangeLink short_lived;
    controller.RegisterChanges(&short_lived);
  }
  // Destroying the link took it off the controller's client list.
  EXPECT_EQ(controller.ClientCount(), 0);
}

}  // namespace
}  // namespace zkt
