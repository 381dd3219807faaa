// The property inspector, driven through real input on the virtual screen: Ctrl+Shift+I opens
// it on the shown demo, a click with Ctrl and Shift held picks a control, and its editors
// change a check box's caption, a speed button's look and a panel's colour live; a width it
// cannot read is refused with the width kept, and the form it saves reads back the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_glyph_layout.h"
#include "forms/zkt_form_display.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/font.h"
#include "shell/demo_runner.h"
#include "shell/property_sheet.h"
#include "shell/property_sheet_launcher.h"
#include "shell/tests/panoshow_fixture.h"

namespace panoshow {
namespace {

using vcl::String;
using vcl::TPoint;

// Every published value of object and the objects it holds, as name=value lines.
String PropertyValues(const vcl::TObject& object, const String& prefix = String()) {
  String out;
  for (const vcl::TPropInfo* info : vcl::PublishedProperties(object.ClassInfo())) {
    const String name = prefix + info->Name;
    switch (info->Kind) {
      case vcl::TPropKind::String:
        out += name + u"=" + info->GetString(object) + u"\n";
        break;
      case vcl::TPropKind::Float:
        out += name + u"=" + vcl::FloatToStr(info->GetFloat(object)) + u"\n";
        break;
      case vcl::TPropKind::Object:
        if (const vcl::TPersistent* inner = info->GetObject(object);
            inner && !dynamic_cast<const vcl::TComponent*>(inner))
          out += PropertyValues(*inner, name + u".");
        break;
      case vcl::TPropKind::Reference:
      case vcl::TPropKind::Event:
        break;
      default:
        if (info->Stored && !info->Stored(object)) break;
        out += name + u"=" + vcl::IntToStr(info->GetOrdinal(object)) + u"\n";
    }
  }
  return out;
}

std::vector<String> Lines(const String& text) {
  std::vector<String> lines;
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find(u'\n', at);
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

class PropertyInspectorTest : public PanoshowTest {
 protected:
  void CtrlShift(const std::function<void()>& action) {
    Input().KeyDown(vcl::VK_CONTROL);
    Input().KeyDown(vcl::VK_SHIFT);
    action();
    Input().KeyUp(vcl::VK_SHIFT);
    Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  }
  // Puts text into an edit as a user does: a click, everything selected, the text typed.
  void Retype(vcl::TControl& edit, std::u16string_view text) {
    Click(edit);
    Input().KeyDown(vcl::VK_CONTROL);
    Input().Key('A');
    Input().KeyUp(vcl::VK_CONTROL);
    TypeText(text);
  }
  vcl::TCustomForm& Demo() { return *center_->FormDisplay->ActiveForm(); }
  template <typename T>
  T& DemoPart(const char16_t* name) {
    auto* part = dynamic_cast<T*>(Demo().FindComponent(name));
    if (part == nullptr) throw std::logic_error("the demo has no such part");
    return *part;
  }
  TfrmPropertyInspector& Inspector() {
    TfrmPropertyInspector* inspector = InspectorLauncherOf(*center_)->Inspector();
    if (inspector == nullptr) throw std::logic_error("the inspector never opened");
    return *inspector;
  }
  // The editor of property, scrolled into view.
  template <typename T>
  T& Editor(const char16_t* property) {
    auto* editor = dynamic_cast<T*>(Inspector().Editor(property));
    if (editor == nullptr) throw std::logic_error("no such editor");
    Inspector().ScrollTo(property);
    Pump();
    return *editor;
  }
  // Picks control in the demo with Ctrl and Shift held.
  void Pick(vcl::TControl& control) {
    CtrlShift([&] {
      const TPoint at = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
      Input().Click(at.X, at.Y);
    });
    ASSERT_EQ(Inspector().Selected(), &control);
  }
  std::unique_ptr<vcl::TBitmap> Shown(vcl::TWinControl& window) {
    Pump();
    return session_.Headless()->Backend().CaptureWindow(window.Handle());
  }
  static bool Same(const vcl::TBitmap& a, const vcl::TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
      if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width(), b.ScanLine(y))) return false;
    return true;
  }
  // Steps a closed drop-down list by arrows until it shows line.
  void StepTo(zkt::TZKTCustomComboBox& combo, int line) {
    Click(combo);
    if (combo.DroppedDown()) Press(vcl::VK_ESCAPE);
    for (int i = 0; i < 300 && combo.ItemIndex() != line; ++i)
      Press(combo.ItemIndex() < line ? vcl::VK_DOWN : vcl::VK_UP);
    ASSERT_EQ(combo.ItemIndex(), line);
  }
};

// Ctrl+Shift+I shows the demo's tree, the form first and its controls under their parents;
// the properties come in the groups of the classes that publish them, the most distant
// ancestor first. The caption typed changes the check box on the screen as it is typed.
TEST_F(PropertyInspectorTest, CtrlShiftIShowsTheTreeAndACaptionTypedChangesTheCheckBox) {
  OpenBySearch(u"TZKTCheckBox");
  CtrlShift([&] { Input().Key('I'); });
  TfrmPropertyInspector& inspector = Inspector();
  ASSERT_TRUE(inspector.Visible());
  EXPECT_EQ(inspector.Inspected(), &Demo());
  EXPECT_EQ(inspector.Selected(), &Demo());
  const vcl::TStrings& lines = *inspector.Tree()->Items();
  ASSERT_GT(lines.Count(), 3);
  EXPECT_EQ(lines.Strings(0), Demo().Name() + u": TfrmTZKTCheckBox");
  auto& box = DemoPart<zkt::TZKTCheckBox>(u"demo");
  const auto& tree = inspector.TreeComponents();
  const auto at = std::find(tree.begin(), tree.end(), &box);
  ASSERT_NE(at, tree.end());
  const String line = lines.Strings(static_cast<int>(at - tree.begin()));
  EXPECT_TRUE(line.ends_with(u"demo: TZKTCheckBox"));
  EXPECT_TRUE(line.starts_with(u"      ")) << "inside a panel of the form";

  Pick(box);
  const std::vector<String> groups = inspector.Groups();
  ASSERT_FALSE(groups.empty());
  std::vector<String> chain;
  for (const vcl::TClassInfo* c = &box.ClassInfo(); c; c = c->Parent())
    chain.insert(chain.begin(), c->Name());
  auto next = chain.begin();
  for (const String& group : groups) {
    next = std::find(next, chain.end(), group);
    ASSERT_NE(next, chain.end()) << vcl::StringToUtf8(group) << " in the order of the ancestors";
  }
  EXPECT_EQ(groups.back(), u"TZKTCheckBox");
  EXPECT_NE(dynamic_cast<zkt::TZKTCheckBox*>(inspector.Editor(u"Enabled")), nullptr);
  // The font list where the display has the family, else an edit that holds its name.
  vcl::TControl* font = inspector.Editor(u"Font.Name");
  if (auto* fonts = dynamic_cast<zkt::TZKTFontComboBox*>(font))
    EXPECT_EQ(fonts->FontName(), box.Font()->Name());
  else if (auto* edit = dynamic_cast<zkt::TZKTEdit*>(font))
    EXPECT_EQ(edit->Text(), box.Font()->Name());
  else
    ADD_FAILURE() << "no editor for the font's name";
  EXPECT_NE(dynamic_cast<zkt::TZKTColorComboBox*>(inspector.Editor(u"Font.Color")), nullptr);

  const auto before = Shown(Demo());
  Retype(Editor<zkt::TZKTEdit>(u"Caption"), u"Pick me");
  EXPECT_EQ(box.Caption(), u"Pick me");
  EXPECT_FALSE(Same(*before, *Shown(Demo()))) << "the demo repainted";
  EXPECT_TRUE(inspector.Status()->Caption().empty());

  // Another demo shown takes the inspector with it; closed, the Inspect button opens it again.
  OpenBySearch(u"TZKTSpeedButton");
  EXPECT_EQ(inspector.Inspected(), &Demo());
  inspector.Close();
  Pump();
  ASSERT_FALSE(inspector.Visible());
  Click(*InspectorLauncherOf(*center_)->Button());
  EXPECT_TRUE(inspector.Visible());
}

// A speed button's Transparent from its check box and a panel's colour from the colour list,
// the panel reached through the tree; the demo's pixels change each time.
TEST_F(PropertyInspectorTest, ACheckBoxAndTheColourListChangeTheDemoLive) {
  OpenBySearch(u"TZKTSpeedButton");
  auto& button = DemoPart<zkt::TZKTSpeedButton>(u"button1");
  ASSERT_FALSE(button.Transparent());
  Pick(button);
  const auto before = Shown(Demo());
  Click(Editor<zkt::TZKTCheckBox>(u"Transparent"));
  EXPECT_TRUE(button.Transparent());
  const auto transparent = Shown(Demo());
  EXPECT_FALSE(Same(*before, *transparent));

  auto& panel = DemoPart<zkt::TZKTSimplePanel>(u"showcase");
  const auto& tree = Inspector().TreeComponents();
  const int line = static_cast<int>(std::find(tree.begin(), tree.end(), &panel) - tree.begin());
  ASSERT_LT(line, static_cast<int>(tree.size()));
  zkt::TZKTListBox& list = *Inspector().Tree();
  list.ListBox()->SetTopIndex(line);
  Pump();
  ClickAt(*list.ListBox(), {20, (line - list.ListBox()->TopIndex()) * list.ItemHeight() + 4});
  ASSERT_EQ(Inspector().Selected(), &panel);
  auto& colour = Editor<zkt::TZKTColorComboBox>(u"Color");
  const auto showcase = Shown(panel);
  EXPECT_EQ(colour.Selected(), vcl::clWhite);
  int yellow = 0;
  while (yellow < colour.ColorCount() && colour.ColorLine(yellow).Color != vcl::clYellow) ++yellow;
  ASSERT_LT(yellow, colour.ColorCount());
  StepTo(colour, yellow);
  EXPECT_EQ(panel.Color(), vcl::clYellow);
  EXPECT_FALSE(Same(*showcase, *Shown(panel)));
}

// "abc" for a width is refused with a message, the width and its edit keep their value; a
// number is taken.
TEST_F(PropertyInspectorTest, AWidthThatIsNoNumberIsRefusedAndTheWidthKept) {
  OpenBySearch(u"TZKTSpeedButton");
  auto& button = DemoPart<zkt::TZKTSpeedButton>(u"button1");
  Pick(button);
  const int width = button.Width();
  auto& edit = Editor<zkt::TZKTEdit>(u"Width");
  Retype(edit, u"abc");
  Press(vcl::VK_RETURN);
  EXPECT_EQ(button.Width(), width);
  EXPECT_EQ(edit.Text(), vcl::IntToStr(width));
  EXPECT_EQ(Inspector().Status()->Caption(),
            u"\u201Cabc\u201D is not a whole number: Width stays " + vcl::IntToStr(width) + u".");

  Retype(edit, u"150");
  Press(vcl::VK_RETURN);
  EXPECT_EQ(button.Width(), 150);
  EXPECT_TRUE(Inspector().Status()->Caption().empty());
}

// The saved form file makes a form whose named components hold the values of the changed
// demo's, the nested ones included. A place that cannot be written is said so.
TEST_F(PropertyInspectorTest, TheSavedFormFileReadsBackIntoTheSameProperties) {
  OpenBySearch(u"TZKTSpeedButton");
  auto& button = DemoPart<zkt::TZKTSpeedButton>(u"button1");
  Pick(button);
  Retype(Editor<zkt::TZKTEdit>(u"Caption"), u"Saved");
  Click(Editor<zkt::TZKTCheckBox>(u"Transparent"));
  auto& layout = Editor<zkt::TZKTComboBox>(u"ButtonLayout.AlignText2Glyph");
  StepTo(layout, layout.Items()->IndexOf(u"taTop"));
  EXPECT_EQ(button.ButtonLayout()->AlignText2Glyph(), zkt::taTop);

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zkt-inspector-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "saved.txt").string();
  ASSERT_TRUE(Inspector().SaveFormFile(path));
  EXPECT_EQ(Inspector().Status()->Caption(), u"Saved as " + vcl::Utf8ToString(path) + u".");

  auto holder = std::make_unique<vcl::TComponent>(nullptr);
  vcl::TCustomForm* copy = CreateFormFromFile(ReadFormFile(path), holder.get());
  ASSERT_NE(copy, nullptr);
  auto* saved = dynamic_cast<zkt::TZKTSpeedButton*>(copy->FindComponent(u"button1"));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->Caption(), u"Saved");
  EXPECT_TRUE(saved->Transparent());
  EXPECT_EQ(saved->ButtonLayout()->AlignText2Glyph(), button.ButtonLayout()->AlignText2Glyph());
  for (int i = 0; i < Demo().ComponentCount(); ++i) {
    const vcl::TComponent& live = *Demo().Components(i);
    if (live.Name().empty()) continue;
    const vcl::TComponent* read = copy->FindComponent(live.Name());
    ASSERT_NE(read, nullptr) << vcl::StringToUtf8(live.Name());
    const std::vector<String> want = Lines(PropertyValues(live)),
                              got = Lines(PropertyValues(*read));
    EXPECT_EQ(got.size(), want.size());
    for (size_t line = 0; line < std::min(want.size(), got.size()); ++line)
      EXPECT_EQ(got[line], want[line]) << vcl::StringToUtf8(live.Name());
  }

  EXPECT_FALSE(Inspector().SaveFormFile((dir / "no such folder" / "x.txt").string()));
  EXPECT_TRUE(Inspector().Status()->Caption().starts_with(u"Could not write "));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace panoshow
