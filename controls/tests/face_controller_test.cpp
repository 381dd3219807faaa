// The face controller: its state table, swapping the face of a real panel by state, styles
// applied by state, and keeping its setting objects in files.

#include <cstdio>
#include <filesystem>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_style_manager.h"
#include "core/zkt_bevel.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/base/stream.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"

namespace zkt::testing {
namespace {

// A control whose seven attributes are set directly.
class TAttributeControl : public vcl::TGraphicControl,
                          public IZKTFaceController,
                          public IZKTFaceControllerEditable,
                          public IZKTFaceControllerPressable {
 public:
  TAttributeControl() : TGraphicControl(nullptr) {}
  // Each getter reads one entry and IsEnabled inverts the disabled entry, so all-zero flags
  // describe an enabled control in no special state.
  TZKTStateList Flags{};  // nonzero = true, in attribute order

  bool IsFocused() const override { return Flags[saFocused]; }
  bool IsMouseAbove() const override { return Flags[saHot]; }
  bool IsPressed() const override { return Flags[saPressed]; }
  bool IsModified() const override { return Flags[saModified]; }
  bool IsReadOnly() const override { return Flags[saReadOnly]; }
  bool HasError() const override { return Flags[saError]; }
  bool IsEnabled() const override { return !Flags[saDisabled]; }
  bool IsTransparent() const override { return false; }
  bool IsCtlXP() const override { return false; }
  bool IsCtl3D() const override { return true; }
  vcl::TColor GetColor() const override { return vcl::clWhite; }
  void SetFaceController(TZKTFaceController*) override {}
};

// The cases bear out this lookup order: Disabled, Error, Focused, ReadOnly, Hot, Pressed,
// Modified, and Normal when no attribute is set.
TEST(FaceControllerStates, TheFirstMatchingNamedStateWins) {
  struct Case {
    TZKTStateList flags;  // focused, hot, pressed, modified, read-only, error, disabled
    const char16_t* expected;
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 1, 0, 0}, u"Focused"},  // read-only comes later in the table
      {{1, 1, 1, 1, 1, 1, 1}, u"Disabled"}, {{0, 0, 0, 0, 0, 0, 1}, u"Disabled"},
      {{1, 0, 0, 0, 0, 1, 0}, u"Error"},    {{0, 0, 0, 0, 1, 0, 0}, u"ReadOnly"},
      {{0, 1, 0, 0, 1, 0, 0}, u"ReadOnly"}, {{0, 1, 1, 1, 0, 0, 0}, u"Hot"},
      {{0, 0, 1, 1, 0, 0, 0}, u"Pressed"},  {{0, 0, 0, 1, 0, 0, 0}, u"Modified"},
      {{0, 0, 0, 0, 0, 0, 0}, u"Normal"},
  };
  TAttributeControl control;
  for (const Case& c : cases) {
    control.Flags = c.flags;
    // ControlAttributes turns the control's answers into the attribute list that MatchNamedState
    // looks up in the named-state table.
    EXPECT_EQ(vcl::String(MatchNamedState(TZKTFaceController::ControlAttributes(&control)).Name),
              c.expected);
  }
}

TEST(FaceControllerStates, GettersFallBackToTheControl) {
  TZKTFaceController controller(nullptr);
  auto color = std::make_unique<TZKTColorObject>();
  color->SetColor(vcl::clRed);
  // An empty name makes the controller generate one from the object's class and a count, here
  // "TZKTColorObject0", which the state then lists.
  const String name = controller.AddSettingObject(u"", std::move(color));
  EXPECT_EQ(name, u"TZKTColorObject0");
  TZKTCFCStateObject* focused = controller.States()->Add();
  focused->SetKind(NamedStates()[2].Kind);
  focused->Settings()->Add(name);
  controller.States()->Synchronize();

  // This state carries no setting, so matching it must not count as painting.
  TZKTCFCStateObject* hot = controller.States()->Add();  // a state that changes nothing
  hot->SetKind(NamedStates()[4].Kind);
  controller.States()->Synchronize();

  TAttributeControl control;
  // Focused with read-only matches the Focused state, whose colour object gives red; it holds no
  // bevel, so GetBevel returns null.
  control.Flags = {1, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(controller.GetBackColor(&control), vcl::clRed);
  EXPECT_EQ(controller.GetBevel(&control), nullptr);
  EXPECT_TRUE(controller.Paint(&control));
  // Hot only matches the empty Hot state, so Paint returns false.
  control.Flags = {0, 1, 0, 0, 0, 0, 0};
  EXPECT_FALSE(controller.Paint(&control));
  // With no flags no state matches, and the back colour falls back to the control's own white.
  control.Flags = {};
  EXPECT_EQ(controller.findState(&control), nullptr);
  EXPECT_FALSE(controller.Paint(&control));
  EXPECT_EQ(controller.GetBackColor(&control), vcl::clWhite);

  // Removing a setting object also takes its name out of every state listing it, so the Focused
  // state no longer paints.
  controller.RemoveSettingObject(name);
  EXPECT_EQ(focused->Settings()->Count(), 0);
  control.Flags = {1, 0, 0, 0, 1, 0, 0};
  EXPECT_FALSE(controller.Paint(&control));
}

TEST(FaceControllerStates, TheControllersPublishTheDesignersNote) {
  // FindProperty looks each name up among the class's published properties.
  EXPECT_NE(vcl::FindProperty(TZKTFaceController::StaticClassInfo(), u"About"), nullptr);
  EXPECT_NE(vcl::FindProperty(TZKTDrawEdge::StaticClassInfo(), u"About"), nullptr);
  EXPECT_NE(vcl::FindProperty(TZKTStyleManager::StaticClassInfo(), u"About"), nullptr);
  EXPECT_NE(vcl::FindProperty(TZKTStyleManager::StaticClassInfo(), u"OnChange"), nullptr);
}

class FaceControllerTest : public ControlsTest {
 protected:
  // A controller whose Hot state paints the face red.
  TZKTFaceController* MakeHotRedController(vcl::TComponent* owner) {
    // The controller is owned by owner, so freeing the form frees it; its Hot state lists the red
    // colour object.
    auto* controller = new TZKTFaceController(owner);
    auto red = std::make_unique<TZKTColorObject>();
    red->SetColor(vcl::clRed);
    controller->AddSettingObject(u"HotColor", std::move(red));
    TZKTCFCStateObject* hot = controller->States()->Add();
    hot->SetKind(NamedStates()[4].Kind);
    hot->Settings()->Add(u"HotColor");
    controller->States()->Synchronize();
    return controller;
  }
};

TEST_F(FaceControllerTest, PanelTakesTheHotFaceWhileTheMouseIsAbove) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* panel = new TZKTSimplePanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(vcl::Bounds(10, 10, 80, 60));
  panel->SetFaceController(MakeHotRedController(form));
  // The pixel at (40, 40) of the form's picture lies inside the panel, so it shows the panel's
  // face.
  const auto pixel = [&] { return vcl::PixelToRGB(Capture(*form)->ScanLine(40)[40]); };
  EXPECT_EQ(pixel(), vcl::ColorToRGB(vcl::clBtnFace));
  Input().MouseMove(140, 140);
  Pump();
  EXPECT_EQ(pixel(), vcl::clRed);
  EXPECT_TRUE(panel->MouseAbove());
  Input().MouseMove(250, 250);
  Pump();
  EXPECT_EQ(pixel(), vcl::ColorToRGB(vcl::clBtnFace));
}

TEST_F(FaceControllerTest, FreeingTheControllerLeavesNoDanglingFace) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* panel = new TZKTSimplePanel(form);
  panel->SetParent(form);
  TZKTFaceController* controller = MakeHotRedController(form);
  panel->SetFaceController(controller);
  // The controller counts the panel it serves; freeing the controller must clear the panel's
  // pointer and return the face to the button-face colour.
  EXPECT_EQ(controller->ControlCount(), 1);
  delete controller;
  EXPECT_EQ(panel->FaceController(), nullptr);
  EXPECT_EQ(panel->GetFaceBackColor(), vcl::clBtnFace);
}

TEST_F(FaceControllerTest, StateChangesApplyTheStateStyle) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* styles = new TZKTStyleManager(form);
  styles->SetStyleValue(u"Panel", u"Color", u"clWhite");
  // The hot colour is the one stored under "Panel.Lit", the controller's style name followed by
  // the Lit object's style name.
  styles->SetStyleValue(u"Panel.Lit", u"Color", u"clYellow");
  auto* controller = new TZKTFaceController(form);
  auto lit = std::make_unique<TZKTStyleObject>();
  lit->SetStyleName(u"Lit");
  controller->AddSettingObject(u"Lit", std::move(lit));
  TZKTCFCStateObject* hot = controller->States()->Add();
  hot->SetKind(NamedStates()[4].Kind);
  hot->Settings()->Add(u"Lit");
  controller->States()->Synchronize();
  controller->SetStyleManager(styles);
  controller->SetStyleName(u"Panel");

  auto* panel = new TZKTSimplePanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(vcl::Bounds(10, 10, 80, 60));
  panel->SetFaceController(controller);
  // The base style is applied before any hover, so the panel starts white.
  controller->UpdateStyle();
  EXPECT_EQ(panel->Color(), vcl::clWhite);
  Input().MouseMove(140, 140);
  Pump();
  EXPECT_EQ(panel->Color(), vcl::clYellow);
  Input().MouseMove(250, 250);
  Pump();
  EXPECT_EQ(panel->Color(), vcl::clWhite);
}

class FaceControllerFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto color = std::make_unique<TZKTColorObject>();
    color->SetColor(vcl::clRed);
    source_.AddSettingObject(u"HotColor", std::move(color));
    auto bevel = std::make_unique<TZKTBevel>(nullptr);
    bevel->SetStyleOuter(bvRaised);
    bevel->SetWidthOuter(3);
    source_.AddSettingObject(u"Raised", std::move(bevel));
    auto font = std::make_unique<vcl::TFont>();
    font->SetSize(14);
    // The unnamed font is given the generated name "TFont0", which the Focused state lists below.
    source_.AddSettingObject(u"", std::move(font));
    TZKTCFCStateObject* hot = source_.States()->Add();
    hot->SetKind(NamedStates()[4].Kind);
    hot->Settings()->Add(u"HotColor");
    hot->Settings()->Add(u"Raised");
    TZKTCFCStateObject* focused = source_.States()->Add();
    focused->SetKind(NamedStates()[2].Kind);
    focused->Settings()->Add(u"TFont0");
    source_.States()->Synchronize();
  }
  // The bytes SaveToStream writes, used as the base for the damaged copies.
  std::vector<uint8_t> Saved() {
    vcl::TBytesStream stream;
    source_.SaveToStream(stream);
    return stream.Bytes();
  }
  TZKTFaceController source_{nullptr};
};

TEST_F(FaceControllerFileTest, SaveToFileAndLoadFromFileRoundTrip) {
  const auto path = std::filesystem::temp_directory_path() / "zkt_face_controller_test.zfc";
  const String file = vcl::Utf8ToString(path.string());
  source_.SaveToFile(file);
  TZKTFaceController loaded(nullptr);
  loaded.LoadFromFile(file);
  // The file is removed before the checks, so a failing ASSERT cannot leave it behind.
  std::filesystem::remove(path);

  ASSERT_EQ(loaded.Settings()->Count(), 3);
  ASSERT_EQ(loaded.States()->Count(), 2);
  const TZKTCFCStateObject* hot = loaded.States()->Items(0);
  EXPECT_EQ(hot->Kind(), NamedStates()[4].Kind);
  ASSERT_NE(hot->FirstSetting<TZKTColorObject>(), nullptr);
  EXPECT_EQ(hot->FirstSetting<TZKTColorObject>()->Color(), vcl::clRed);
  ASSERT_NE(hot->FirstSetting<TZKTBevel>(), nullptr);
  EXPECT_EQ(hot->FirstSetting<TZKTBevel>()->StyleOuter(), bvRaised);
  // The outer width of 3 set on the bevel reads back as its BevelExtend.
  EXPECT_EQ(hot->FirstSetting<TZKTBevel>()->BevelExtend(), 3);
  const TZKTCFCStateObject* focused = loaded.States()->Items(1);
  ASSERT_NE(focused->FirstSetting<vcl::TFont>(), nullptr);
  EXPECT_EQ(focused->FirstSetting<vcl::TFont>()->Size(), 14);
}

TEST_F(FaceControllerFileTest, MalformedDataRaisesAndKeepsTheController) {
  const std::vector<uint8_t> good = Saved();
  std::vector<uint8_t> hugeCount = good;
  // All four bytes of the stored setting count are set to 0xFF, so the count far exceeds the data
  // that follows.
  hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = 0xFF;  // setting count
  std::vector<uint8_t> badSignature = good;
  badSignature[0] = 'X';
  // Cases: no bytes, a changed first byte, only the first 8 bytes, the last 3 bytes cut off, half
  // the data, and the huge count.
  const std::vector<std::vector<uint8_t>> cases = {
      {},
      badSignature,
      {good.begin(), good.begin() + 8},
      {good.begin(), good.end() - 3},
      {good.begin(), good.begin() + static_cast<long>(good.size() / 2)},
      hugeCount,
  };
  for (const auto& bytes : cases) {
    vcl::TMemoryStream stream(bytes);
    // Each load must throw EReadError and leave the three settings and two states from SetUp in
    // place.
    EXPECT_THROW(source_.LoadFromStream(stream), vcl::EReadError) << bytes.size() << " bytes";
    EXPECT_EQ(source_.Settings()->Count(), 3);
    EXPECT_EQ(source_.States()->Count(), 2);
  }
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(FaceControllerFileTest, FormStreamKeepsSettingsAndStates) {
  source_.SetName(u"Faces");
  // The controller is written as form text, converted to UTF-8 and read into a fresh controller;
  // the first state must come back as Hot with its red colour.
  const String text = vcl::ComponentToText(&source_);
  TZKTFaceController loaded(nullptr);
  const std::string utf8 = vcl::StringToUtf8(text);
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, &loaded);
  ASSERT_EQ(loaded.Settings()->Count(), 3) << vcl::StringToUtf8(text);
  ASSERT_EQ(loaded.States()->Count(), 2);
  EXPECT_EQ(loaded.States()->Items(0)->Kind(), NamedStates()[4].Kind);
  ASSERT_NE(loaded.States()->Items(0)->FirstSetting<TZKTColorObject>(), nullptr);
  EXPECT_EQ(loaded.States()->Items(0)->FirstSetting<TZKTColorObject>()->Color(), vcl::clRed);
}

}  // namespace
}  // namespace zkt::testing
