/*
 * Tests the embedded resource table: lookup by name ignoring case, listing of names, refusal of a
 * name that is already taken, and reading a component's form from the resource named after its
 * class.
 */
#include "platform/base/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/form_streaming.h"
#include "platform/base/tests/sample_components.h"

namespace vcl {
namespace {

std::string Text(std::span<const uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(Resources, EmbeddedFilesAreFoundByNameWithoutRegardToCase) {
  EXPECT_EQ(Text(LoadResource(u"GREETING")), "Hello, resources!\n");
  EXPECT_EQ(Text(LoadResource(u"greeting")), "Hello, resources!\n");
  EXPECT_TRUE(LoadResource(u"EMPTY").empty());
  const auto all = LoadResource(u"Every.Byte-Value");
  ASSERT_EQ(all.size(), 256u);
  // Index i holds byte value i, so every value survives embedding unchanged.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], i);
  const std::vector<String> names = ResourceNames();
  // Names are listed in upper case, whatever case they were looked up in.
  EXPECT_NE(std::find(names.begin(), names.end(), u"EVERY.BYTE-VALUE"), names.end());
}

TEST(Resources, MissingNameIsNulloptOrAClearError) {
  EXPECT_FALSE(FindResource(u"NO_SUCH_THING").has_value());
  try {
    LoadResource(u"NO_SUCH_THING");
    ADD_FAILURE() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_NE(e.Message().find(u"NO_SUCH_THING"), String::npos);
  }
}

TEST(Resources, ANameCannotBeTakenTwice) {
  static const uint8_t kByte[] = {1};
  const TResourceBlob twice[] = {{u"Greeting", {kByte, 1}}};
  // "Greeting" clashes with the existing GREETING regardless of case; the table is refused and the
  // first blob stays.
  EXPECT_THROW(RegisterResourceTable(twice), EInvalidOperation);
  EXPECT_EQ(Text(LoadResource(u"GREETING")), "Hello, resources!\n");
}

TEST(Resources, FormsAreReadFromResourcesNamedAfterTheirClass) {
  sample::TSampleModule module(nullptr);
  // The resource is named after the class, TSampleModule. The read also sets the module's name and
  // its children.
  EXPECT_TRUE(ReadFormResourceOfClass(module));
  auto* shown = dynamic_cast<sample::TSampleWidget*>(module.FindComponent(u"Shown"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Caption(), u"from a resource");
  EXPECT_EQ(module.Name(), u"Embedded");

  sample::TSampleModule by_name(nullptr);
  ReadComponentResource(u"tsamplemodule", &by_name);
  EXPECT_NE(by_name.FindComponent(u"Shown"), nullptr);
  EXPECT_THROW(ReadComponentResource(u"MISSING_FORM", &by_name), EResNotFound);

  sample::TSampleForm without_form(nullptr);
  // TSampleForm has no such resource, so the call returns false and reads nothing.
  EXPECT_FALSE(ReadFormResourceOfClass(without_form));
  EXPECT_EQ(without_form.ComponentCount(), 0);
}

}  // namespace
}  // namespace vcl
