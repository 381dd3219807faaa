// Caption effect, layout and effect objects: settings, summaries, copying and streaming; the
// button-style vocabulary and its older identifiers.
#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_button_styles.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/filer.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"

namespace zkt {

// A component carrying the caption, layout and effect objects as a control would, with a
// button style stored through its filer.
class TCaptionHolder : public vcl::TComponent {
  // Declares the class to the framework's class system; VCL_IMPLEMENT_CLASS below completes it
  // with TComponent as the parent.
  VCL_DECLARE_CLASS(TCaptionHolder)

  explicit TCaptionHolder(TComponent* owner) : TComponent(owner) {}
  TZKT3DCaption* Caption() const { return caption_.get(); }
  TZKTFxCaption* FxCaption() const { return fx_.get(); }
  TZKTShadow* Shadow() const { return shadow_.get(); }
  TZKTGlyphTextLayout* Layout() const { return layout_.get(); }
  TZKTButtonLayout* ButtonLayout() const { return button_layout_.get(); }
  TZKTBitmapEffectObject* BackFX() const { return effect_.get(); }

  // This default matches the one passed to DefineButtonStyleProperty, which is why an unchanged
  // holder writes no ButtonStyle line.
  TZKTUserButtonStyle style = ubsWin40;
  bool platform_theme = false;

  // On reading, the stored value is handed to the lambda. An older identifier sets both the style
  // and platform_theme, as the ButtonStyles cases show.
  void DefineProperties(vcl::TFiler& filer) override {
    TComponent::DefineProperties(filer);
    DefineButtonStyleProperty(filer, u"ButtonStyle", style, ubsWin40,
                              [this](TZKTStoredButtonStyle stored) {
                                style = stored.Style;
                                platform_theme = stored.PlatformTheme;
                              });
  }

 private:
  // Each object is created at construction with the holder as owner, so the published getters
  // never return null.
  std::unique_ptr<TZKT3DCaption> caption_ = std::make_unique<TZKT3DCaption>(this);
  std::unique_ptr<TZKTFxCaption> fx_ = std::make_unique<TZKTFxCaption>(this);
  std::unique_ptr<TZKTShadow> shadow_ = std::make_unique<TZKTShadow>(this);
  std::unique_ptr<TZKTGlyphTextLayout> layout_ = std::make_unique<TZKTGlyphTextLayout>(this);
  std::unique_ptr<TZKTButtonLayout> button_layout_ = std::make_unique<TZKTButtonLayout>(this);
  std::unique_ptr<TZKTBitmapEffectObject> effect_ = std::make_unique<TZKTBitmapEffectObject>(this);
};

VCL_IMPLEMENT_CLASS(TCaptionHolder, vcl::TComponent)
VCL_PUBLISH(TCaptionHolder, p) {
  p.Object(u"Caption3D", &TCaptionHolder::Caption);
  p.Object(u"FxCaption", &TCaptionHolder::FxCaption);
  p.Object(u"Shadow", &TCaptionHolder::Shadow);
  p.Object(u"Layout", &TCaptionHolder::Layout);
  p.Object(u"ButtonLayout", &TCaptionHolder::ButtonLayout);
  p.Object(u"BackFX", &TCaptionHolder::BackFX);
}

namespace {

using vcl::String;

bool Contains(const String& text, const String& part) {
  return text.find(part) != String::npos;
}

// Turns the text form into bytes, so it goes through ReadComponentForm just as the binary form
// does.
std::vector<uint8_t> Utf8(const String& text) {
  const std::string utf8 = vcl::StringToUtf8(text);
  return {utf8.begin(), utf8.end()};
}

TEST(CaptionObjects, AssignCopiesAllButOrientationAndNotifiesOnce) {
  TZKT3DCaption source(nullptr), copy(nullptr);
  source.SetStyle(tdRaisedShadow);
  source.SetLightDepth(3);
  source.SetShadowDepth(4);
  source.SetShadowColor(vcl::clRed);
  source.SetTracing(2);
  source.SetDisabledStyle(ds3d);
  // The orientation is set only to show that Assign leaves it out: the copy keeps toTopLeft.
  source.SetOrientation(toBottomRight);
  int changes = 0;
  copy.SetOnChange([&](vcl::TObject*) { ++changes; });
  // Assign raises a single change notification for all the copied values.
  copy.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(copy.Style(), tdRaisedShadow);
  // Depth(0) and Depth(1) read back the light and shadow depths, and Color(1) reads back the
  // shadow colour.
  EXPECT_EQ(copy.Depth(0), 3);
  EXPECT_EQ(copy.Depth(1), 4);
  EXPECT_EQ(copy.Color(1), vcl::clRed);
  EXPECT_EQ(copy.Tracing(), 2);
  EXPECT_EQ(copy.DisabledStyle(), ds3d);
  EXPECT_EQ(copy.Orientation(), toTopLeft);
  EXPECT_EQ(copy.GetSetStr(), u"(RaisedShadow)");
  copy.SetStyle(tdRaisedShadow);
  EXPECT_EQ(changes, 1) << "an equal value changes nothing";
}

TEST(CaptionObjects, FxCaptionAngleAndPosition) {
  TZKTFxCaption fx;
  int changes = 0;
  fx.SetOnChange([&](vcl::TObject*) { ++changes; });
  // 360 comes back as 0. Since that equals the current angle, no notification follows.
  fx.SetAngle(360);
  EXPECT_EQ(fx.Angle(), 0);
  EXPECT_EQ(changes, 0);
  fx.SetAngle(45);
  fx.SetStyle(tdShadow);
  EXPECT_EQ(fx.GetSetStr(), u"(Shadow, Rot: 45)");
  changes = 0;
  fx.SetPosXY(-3, -7);  // signed: a start left of and above the rectangle
  // Position changes raise no notification.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(fx.PosX(), -3);
  EXPECT_EQ(fx.PosY(), -7);
  TZKTFxCaption copy;
  copy.Assign(&fx);
  EXPECT_EQ(copy.Angle(), 45);
  EXPECT_EQ(copy.PosY(), -7);
}

TEST(CaptionObjects, ShadowSummaryAndDepthLimit) {
  TZKTShadow shadow;
  EXPECT_EQ(shadow.GetSetStr(), u"(Solid, 6)");
  // The depth is capped: 99 reads back as 40.
  shadow.SetDepth(99);
  EXPECT_EQ(shadow.Depth(), 40);
  shadow.SetStyle(hssNone);
  EXPECT_EQ(shadow.GetSetStr(), u"(None)");
}

TEST(CaptionObjects, LayoutDefaultsAndAssign) {
  TZKTGlyphTextLayout plain(nullptr);
  TZKTButtonLayout button;
  EXPECT_EQ(plain.Alignment(), agTopLeft);
  EXPECT_EQ(plain.AlignText2Glyph(), taRight);
  EXPECT_EQ(plain.Spacing(), 2);
  EXPECT_EQ(button.Alignment(), agCenter);
  EXPECT_EQ(button.ArrowWidth(), 5);
  // The arrow size is kept within 2..10, so 1 becomes 2 and 30 becomes 10.
  button.SetArrowSize(1);
  EXPECT_EQ(button.ArrowSize(), 2);
  button.SetArrowSize(30);
  EXPECT_EQ(button.ArrowSize(), 10);

  TZKTButtonLayout source;
  source.SetAlignText2Glyph(taBottomLeft);
  source.SetOffsetY(4);
  source.SetArrow(true);
  source.SetArrowPosition(apLeftGlyph);
  int changes = 0;
  button.SetOnChange([&](vcl::TObject*) { ++changes; });
  button.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(button.AlignText2Glyph(), taBottomLeft);
  EXPECT_EQ(button.OffsetY(), 4);
  EXPECT_TRUE(button.Arrow());
  EXPECT_EQ(button.ArrowPosition(), apLeftGlyph);
  // A button layout gives an empty summary.
  EXPECT_EQ(button.GetSetStr(), u"");
}

TEST(CaptionObjects, SettingsRoundTripThroughForms) {
  TCaptionHolder source(nullptr);
  source.SetName(u"Holder");
  // Values still at their defaults are not written, so none of these prefixes appear.
  const String defaults = vcl::ComponentToText(&source);
  EXPECT_FALSE(Contains(defaults, u"Caption3D.")) << vcl::StringToUtf8(defaults);
  EXPECT_FALSE(Contains(defaults, u"ButtonLayout.")) << vcl::StringToUtf8(defaults);
  EXPECT_FALSE(Contains(defaults, u"BackFX.")) << vcl::StringToUtf8(defaults);
  EXPECT_FALSE(Contains(defaults, u"ButtonStyle")) << vcl::StringToUtf8(defaults);
  // The plain layout declares no default for its alignment.
  EXPECT_TRUE(Contains(defaults, u"Layout.Alignment = agTopLeft")) << vcl::StringToUtf8(defaults);

  // Every object gets at least one non-default value, including negative numbers and a nested fill
  // object, so each value survives the round trip only if it is streamed.
  source.Caption()->SetStyle(tdExtrudeEnh);
  source.Caption()->SetOrientation(toBottomLeft);
  source.FxCaption()->SetAngle(270);
  source.FxCaption()->SetPosXY(-4, 12);
  source.Shadow()->SetStyle(hssTracing);
  source.ButtonLayout()->SetArrowColor(vcl::clRed);
  source.ButtonLayout()->SetAlignment(agTopLeft);
  source.BackFX()->SetGrayScale(true);
  source.BackFX()->SetBrightness(-40);
  source.BackFX()->AlphaBlend()->SetStrength(0.25f);
  source.BackFX()->AlphaBlend()->FillObject()->SetStyle(sfBrush);
  source.style = ubsOffice;
  const String text = vcl::ComponentToText(&source);
  // The same settings are read back once from the text form and once from the binary form.
  for (const std::vector<uint8_t>& stored : {Utf8(text), vcl::ComponentToBinary(&source)}) {
    TCaptionHolder copy(nullptr);
    vcl::ReadComponentForm(stored, &copy);
    EXPECT_EQ(copy.Caption()->Style(), tdExtrudeEnh);
    EXPECT_EQ(copy.Caption()->Orientation(), toBottomLeft);
    EXPECT_EQ(copy.FxCaption()->Angle(), 270);
    EXPECT_EQ(copy.FxCaption()->PosX(), -4);
    EXPECT_EQ(copy.FxCaption()->PosY(), 12);
    EXPECT_EQ(copy.Shadow()->Style(), hssTracing);
    EXPECT_EQ(copy.ButtonLayout()->ArrowColor(), vcl::clRed);
    EXPECT_EQ(copy.ButtonLayout()->Alignment(), agTopLeft);
    EXPECT_TRUE(copy.BackFX()->GrayScale());
    EXPECT_EQ(copy.BackFX()->Brightness(), -40);
    EXPECT_FLOAT_EQ(copy.BackFX()->AlphaBlend()->Strength(), 0.25f);
    EXPECT_EQ(copy.BackFX()->AlphaBlend()->FillObject()->Style(), sfBrush);
    EXPECT_EQ(copy.style, ubsOffice);
  }
}

TEST(ButtonStyles, OlderIdentifiersAreReadAndMappedButNeverWritten) {
  struct Case {
    const char16_t* Stored;
    TZKTUserButtonStyle Style;
    bool Themed;
  };
  // Each older identifier maps to a current style, and the WinXP ones also switch the platform
  // theme on. Writing the holder back never uses those identifiers.
  for (const Case& c :
       {Case{u"ubsWinXP", ubsWin40, true}, Case{u"ubsWinXPCombo", ubsCombo, true},
        Case{u"ubsWinXPTool", ubsExplorer, true}, Case{u"ubsNavigator", ubsNavigator, false}}) {
    TCaptionHolder holder(nullptr);
    vcl::ReadComponentForm(
        Utf8(u"object Holder: TCaptionHolder\n  ButtonStyle = " + String(c.Stored) + u"\nend\n"),
        &holder);
    EXPECT_EQ(holder.style, c.Style) << vcl::StringToUtf8(c.Stored);
    EXPECT_EQ(holder.platform_theme, c.Themed) << vcl::StringToUtf8(c.Stored);
    const String written = vcl::ComponentToText(&holder);
    EXPECT_FALSE(Contains(written, u"ubsWinXP")) << vcl::StringToUtf8(written);
  }
  TCaptionHolder holder(nullptr);
  // An identifier that is neither current nor one of the older ones stops reading with EReadError.
  EXPECT_THROW(
      vcl::ReadComponentForm(
          Utf8(u"object Holder: TCaptionHolder\n  ButtonStyle = ubsShiny\nend\n"), &holder),
      vcl::EReadError);
}

TEST(ButtonStyles, FrameWidthsAndHotTracking) {
  const struct {
    TZKTUserButtonStyle Style;
    int Frame;
    bool Hot;
  } cases[] = {{ubsWin31, 3, false},       {ubsWin40, 2, false},   {ubsIde, 2, true},
               {ubsIdeFlat, 2, true},      {ubsFlat, 1, true},     {ubsFlatUnColored, 1, false},
               {ubsNavigator, 2, true},    {ubsExplorer, 1, true}, {ubsExplorerColored, 1, true},
               {ubsIntegrated, 2, false},  {ubsCombo, 1, false},   {ubsOffice, 1, true},
               {ubsOfficeTransp, 1, true}, {ubsWin40Ext, 2, false}};
  // Each style's frame width and hot-tracking flag must match its row of the table.
  for (const auto& c : cases) {
    EXPECT_EQ(ButtonStyleFrameWidth(c.Style), c.Frame) << c.Style;
    EXPECT_EQ(IsHotTrackStyle(c.Style), c.Hot) << c.Style;
  }
}

}  // namespace
}  // namespace zkt
