/*
 * Reads a popup menu from form text into a root component, checks that each nested object becomes
 * an item of the block that encloses it with its properties set, and writes the root back to text
 * expecting the same characters. The second test adds items owned by another component under a
 * form item, then checks that they are left out of the written text and that reading that text
 * back gives no extra items.
 */
#include <gtest/gtest.h>

#include <span>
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
  // The form is held as UTF-16 text, but ReadComponentForm takes bytes, so it is converted to
  // UTF-8 first.
  const std::string utf8 = StringToUtf8(kMenuForm);
  TComponent root(nullptr);
  ReadComponentForm({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, &root);

  // dynamic_cast yields null when Menu1 is missing or is not a popup menu; ASSERT_NE then stops
  // the test before the pointer is used.
  auto* menu = dynamic_cast<TPopupMenu*>(root.FindComponent(u"Menu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->AutoPopup());
  ASSERT_EQ(menu->Items()->Count(), 2);
  const TMenuItem* open = menu->Items()->Items(0);
  EXPECT_EQ(open->Name(), u"Open1");
  EXPECT_TRUE(open->Default());
  // The test compares the text form of the stored shortcut, so it does not depend on how the
  // number is encoded.
  EXPECT_EQ(ShortCutToText(open->ShortCut()), u"Ctrl+O");
  const TMenuItem* view = menu->Items()->Items(1);
  ASSERT_EQ(view->Count(), 2);
  EXPECT_TRUE(view->Items(0)->Checked());
  EXPECT_EQ(view->Items(1)->GroupIndex(), 2);
  // Small1 and Large1 sit inside View1's block, so they must come back as children of View1, not
  // of the menu's top level.
  EXPECT_EQ(view->Items(1)->Parent(), view);

  // Equality holds only if the writer keeps property order and indentation and writes nothing the
  // text lacks; for example, Large1 has no Checked line, so its false Checked must stay unwritten.
  EXPECT_EQ(ComponentToText(&root), kMenuForm);
}

// A list of recent files owns the entries it puts into a form's menu item at run time; it makes
// them afresh beside whatever the form file brings.
TEST(MenuStreamingTest, ItemsAnotherComponentOwnsAreNotWrittenAsTheRootsOwn) {
  const std::string utf8 = StringToUtf8(kMenuForm);
  const std::span<const uint8_t> bytes{reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()};
  // Each entry is owned by list but inserted under View1, which matches the run-time list
  // described above.
  const auto addEntries = [](TComponent& root, TComponent& list) {
    auto* view = dynamic_cast<TMenuItem*>(root.FindComponent(u"View1"));
    for (const char16_t* caption : {u"1 a.txt", u"2 b.txt"}) {
      auto* entry = new TMenuItem(&list);
      entry->SetCaption(caption);
      view->Add(entry);
    }
    return view;
  };

  TComponent root(nullptr);
  ReadComponentForm(bytes, &root);
  TComponent list(nullptr);
  // View1 has two items from the form plus the two entries, so 2 + 2 = 4.
  ASSERT_EQ(addEntries(root, list)->Count(), 4);
  const String text = ComponentToText(&root);
  // The entries are owned by list rather than root, so the written text must equal the original
  // form without them.
  EXPECT_EQ(text, kMenuForm);

  TComponent again(nullptr);
  const std::string written = StringToUtf8(text);
  ReadComponentForm({reinterpret_cast<const uint8_t*>(written.data()), written.size()}, &again);
  TComponent againList(nullptr);
  // Had the entries been written, the reread View1 would already hold 4 items and end up with 6;
  // it must be 4 again.
  EXPECT_EQ(addEntries(again, againList)->Count(), 4);
}

}  // namespace
}  // namespace vcl
