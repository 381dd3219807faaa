// The program's session: the pack's services outlive everything the display's application
// frees, and data modules read the form files stored for their classes.

#include "shell/platform_session.h"

#include <gtest/gtest.h>

#include "catalog/d_global_data.h"
#include "core/zkt_container.h"

namespace panoshow {
namespace {

// Notes whether the pack's services still exist when the application frees it.
class TServicesWitness : public vcl::TComponent {
 public:
  TServicesWitness(vcl::TComponent* owner, bool& seen) : TComponent(owner), seen_(seen) {}
  ~TServicesWitness() override { seen_ = zkt::ZKTApplication != nullptr; }

 private:
  bool& seen_;
};

TEST(PlatformSession, DataModulesReadTheirFormsAndTheServicesOutliveThem) {
  bool services_at_free = false;
  {
    PlatformSession session(DisplayKind::Headless);
    ASSERT_NE(zkt::ZKTApplication, nullptr);
    new TServicesWitness(&session.Application(), services_at_free);
    session.Application().CreateForm(globaldata);
    ASSERT_NE(globaldata, nullptr);
    EXPECT_NE(globaldata->global, nullptr);
    EXPECT_GE(zkt::GlobalContainer().BitmapList()->Count(), 20);
  }
  EXPECT_TRUE(services_at_free);
  EXPECT_EQ(zkt::ZKTApplication, nullptr);
  EXPECT_EQ(globaldata, nullptr);
}

}  // namespace
}  // namespace panoshow
