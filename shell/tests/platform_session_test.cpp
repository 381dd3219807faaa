// The program's session: the pack's services outlive everything the display's application
// frees, and data modules and forms read the form files stored for their classes, parsed again
// only when the stored bytes change.

#include "shell/platform_session.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "catalog/d_global_data.h"
#include "core/zkt_container.h"
#include "platform/base/resources.h"
#include "platform/ui/form.h"

class TStoredPage : public vcl::TForm {
  VCL_DECLARE_CLASS(TStoredPage)
  explicit TStoredPage(vcl::TComponent* owner) : vcl::TForm(owner) {}
};
VCL_IMPLEMENT_CLASS(TStoredPage, vcl::TForm)

namespace panoshow {
namespace {

// The stored form of TStoredPage, changed in place by the test.
char stored_page[] = "object StoredPage: TStoredPage\n  Caption = 'first'\nend\n";
const std::array<vcl::TResourceBlob, 1> kStoredPageTable{
    {{u"TStoredPage", {reinterpret_cast<const uint8_t*>(stored_page), sizeof stored_page - 1}}}};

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

TEST(PlatformSession, AFormShownAgainReadsTheStoredFormAsItNowIs) {
  vcl::RegisterResourceTable(kStoredPageTable);
  PlatformSession session(DisplayKind::Headless);
  const auto caption_of_new_page = [&session] {
    vcl::TCustomForm* page =
        vcl::CreateForm(TStoredPage::StaticClassInfo(), &session.Application());
    const vcl::String caption = page->Caption();
    page->BeforeDestruction();
    delete page;
    return caption;
  };
  EXPECT_EQ(caption_of_new_page(), u"first");
  EXPECT_EQ(caption_of_new_page(), u"first");
  std::memcpy(std::strstr(stored_page, "first"), "other", 5);
  EXPECT_EQ(caption_of_new_page(), u"other");
}

}  // namespace
}  // namespace panoshow
