#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_bevel.h"
#include "core/zkt_container.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"

namespace zkt {

// A component that carries one of each property object, as a control would.
class TPropertyHolder : public vcl::TComponent {
  VCL_DECLARE_CLASS(TPropertyHolder)

  explicit TPropertyHolder(TComponent* owner) : TComponent(owner) {}
  TZKTBevel* Bevel() const { return bevel_.get(); }
  TZKTFillObject* Fill() const { return fill_.get(); }
  TZKTAlphaObject* Alpha() const { return alpha_.get(); }

 private:
  std::unique_ptr<TZKTBevel> bevel_ = std::make_unique<TZKTBevel>(this);
  std::unique_ptr<TZKTFillObject> fill_ = std::make_unique<TZKTFillObject>(this);
  std::unique_ptr<TZKTAlphaObject> alpha_ = std::make_unique<TZKTAlphaObject>(this);
};

VCL_IMPLEMENT_CLASS(TPropertyHolder, vcl::TComponent)
VCL_PUBLISH(TPropertyHolder, p) {
  p.Object(u"Bevel", &TPropertyHolder::Bevel);
  p.Object(u"Fill", &TPropertyHolder::Fill);
  p.Object(u"Alpha", &TPropertyHolder::Alpha);
}

namespace {

bool Contains(const vcl::String& text, const vcl::String& part) {
  return text.find(part) != vcl::String::npos;
}

TEST(PropertyStreaming, DefaultsAreNotWritten) {
  TPropertyHolder holder(nullptr);
  holder.SetName(u"Holder");
  const vcl::String text = vcl::ComponentToText(&holder);
  EXPECT_FALSE(Contains(text, u"Bevel.")) << vcl::StringToUtf8(text);
  EXPECT_FALSE(Contains(text, u"Fill.")) << vcl::StringToUtf8(text);
  EXPECT_FALSE(Contains(text, u"ColorList")) << vcl::StringToUtf8(text);
}

TEST(PropertyStreaming, ChangedSettingsRoundTripThroughTextAndBinary) {
  TPropertyHolder source(nullptr);
  source.SetName(u"Holder");
  source.Bevel()->SetStyleOuter(bvFrameRaised);
  source.Bevel()->SetWidthOuter(4);
  source.Bevel()->SetBorderSides({fsTop, fsLeft});
  source.Bevel()->SetLightColor(vcl::clYellow);
  source.Fill()->SetStyle(sfGradient);
  source.Fill()->SetOptions({foQuickDraw});
  source.Fill()->Gradient()->SetTwoColors(false);
  source.Fill()->Gradient()->SetColors({vcl::clRed, vcl::clNone, vcl::clBlue});
  source.Fill()->Gradient()->SetStyle(gstElliptic);

  const vcl::String text = vcl::ComponentToText(&source);
  EXPECT_TRUE(Contains(text, u"ColorList")) << vcl::StringToUtf8(text);
  const std::string utf8 = vcl::StringToUtf8(text);
  const std::vector<uint8_t> binary = vcl::ComponentToBinary(&source);
  for (const std::vector<uint8_t>& stored :
       {std::vector<uint8_t>(utf8.begin(), utf8.end()), binary}) {
    TPropertyHolder copy(nullptr);
    vcl::ReadComponentForm(stored, &copy);
    EXPECT_EQ(copy.Bevel()->StyleOuter(), bvFrameRaised);
    EXPECT_EQ(copy.Bevel()->WidthOuter(), 4);
    EXPECT_EQ(copy.Bevel()->BevelExtend(), 5);
    EXPECT_EQ(copy.Bevel()->BorderSides(), (TZKTFrameSides{fsTop, fsLeft}));
    EXPECT_EQ(copy.Bevel()->LightColor(), vcl::clYellow);
    EXPECT_EQ(copy.Fill()->Style(), sfGradient);
    EXPECT_EQ(copy.Fill()->Options(), TZKTFillOptions{foQuickDraw});
    EXPECT_EQ(copy.Fill()->Gradient()->Style(), gstElliptic);
    EXPECT_EQ(copy.Fill()->Gradient()->Colors(),
              (TZKTColorList{vcl::clRed, vcl::clNone, vcl::clBlue}));
    EXPECT_EQ(copy.Fill()->Gradient()->ColorList(), (TZKTColorList{vcl::clRed, vcl::clBlue}));
  }
}

TEST(PropertyStreaming, ALinkToTheSharedImageListIsStoredByItsMarker) {
  TPropertyHolder source(nullptr);
  source.SetName(u"Holder");
  source.Alpha()->SetImageList(GlobalContainer().ImageList());
  const vcl::String text = vcl::ComponentToText(&source);
  EXPECT_TRUE(Contains(text, u"Alpha.Internal")) << vcl::StringToUtf8(text);
  EXPECT_TRUE(Contains(text, u"ZKTIML30")) << vcl::StringToUtf8(text);
  EXPECT_FALSE(Contains(text, u"Alpha.ImageList")) << vcl::StringToUtf8(text);
  const std::string utf8 = vcl::StringToUtf8(text);
  TPropertyHolder copy(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(utf8.begin(), utf8.end()), &copy);
  EXPECT_EQ(copy.Alpha()->ImageList(), GlobalContainer().ImageList());
}

}  // namespace
}  // namespace zkt
