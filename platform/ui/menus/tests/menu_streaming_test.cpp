#include <gtest/gtest.h>

#include <string>

#include "platform/base/form_streaming.h"
#include "platform/ui/popup_menu.h"

namespace vcl {
namespace {

constexpr const char16_t* kMenuForm =
    u"object Root: TComponent\n"
    u"  object Menu1: TPopupMenu\n"
    u"    AutoPopup = False\n"
    u"    object Open1: TMenuItem\n"
    u"      Caption = '&Open'\n"
    u"      Default = True\n"
    u"      ShortCut = 16463\n"
    u"    end\n"
    u"    object View1: TMenuItem\n"
    u"      Caption = '&View'\n"
    u"      object Small1: TMenuItem\n"
    u"        Caption = '&Small'\n"
    u"        Checked = True\n"
    u"        GroupIndex = 2\n"
    u"        RadioItem = True\n"
    u"      end\n"
    u"      object Large1: TMenuItem\n"
    u"        Caption = '&Large'\n"
    u"        GroupIndex = 2\n"
    u"        RadioItem = True\n"
    u"      end\n"
    u"    end\n"
    u"  end\n"
    u"end\n";

TEST(MenuStreamingTest, ItemsAreReadIntoTheirParentsAndWrittenBackTheSame) {
  const std::string utf8 = StringToUtf8(kMenuForm);
  TComponent root(nullptr);
  ReadComponentForm({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, &root);

  auto* menu = dynamic_cast<TPopupMenu*>(root.FindComponent(u"Menu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->AutoPopup());
  ASSERT_EQ(menu->Items()->Count(), 2);
  const TMenuItem* open = menu->Items()->Items(0);
  EXPECT_EQ(open->Name(), u"Open1");
  EXPECT_TRUE(open->Default());
  EXPECT_EQ(ShortCutToText(open->ShortCut()), u"Ctrl+O");
  const TMenuItem* view = menu->Items()->Items(1);
  ASSERT_EQ(view->Count(), 2);
  EXPECT_TRUE(view->Items(0)->Checked());
  EXPECT_EQ(view->Items(1)->GroupIndex(), 2);
  EXPECT_EQ(view->Items(1)->Parent(), view);

  EXPECT_EQ(ComponentToText(&root), kMenuForm);
}

}  // namespace
}  // namespace vcl
