/*
 * A component that owns one bevel, fill, alpha and outline object, each published as a nested
 * object property. The tests write it to text or binary form with the form-streaming functions and
 * read it back into a fresh holder. They check that default settings are left out, that changed
 * settings survive both forms, and that a link to the shared image list is stored by a marker.
 * They also check, from class info alone, which list and controller classes publish About and
 * OnChange.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_bevel.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_container.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_generic_list.h"
#include "core/zkt_graphic_list.h"
#include "core/zkt_simple_bevel.h"
#include "core/zkt_string_list.h"
#include "core/zkt_wave_list.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

// A component that carries one of each property object, as a control would.
class TPropertyHolder : public vcl::TComponent {
  VCL_DECLARE_CLASS(TPropertyHolder)

  explicit TPropertyHolder(TComponent* owner) : TComponent(owner) {}
  TZKTBevel* Bevel() const { return bevel_.get(); }
  TZKTFillObject* Fill() const { return fill_.get(); }
  TZKTAlphaObject* Alpha() const { return alpha_.get(); }
  TZKTSimpleBevel* Outline() const { return outline_.get(); }

 private:
  // The objects are built in member initializers, so they exist before any published getter is
  // read, and they die with the holder. The first three get the holder as owner; the outline is
  // built without one.
  std::unique_ptr<TZKTBevel> bevel_ = std::make_unique<TZKTBevel>(this);
  std::unique_ptr<TZKTFillObject> fill_ = std::make_unique<TZKTFillObject>(this);
  std::unique_ptr<TZKTAlphaObject> alpha_ = std::make_unique<TZKTAlphaObject>(this);
  std::unique_ptr<TZKTSimpleBevel> outline_ = std::make_unique<TZKTSimpleBevel>();
};

VCL_IMPLEMENT_CLASS(TPropertyHolder, vcl::TComponent)
VCL_PUBLISH(TPropertyHolder, p) {
  p.Object(u"Bevel", &TPropertyHolder::Bevel);
  p.Object(u"Fill", &TPropertyHolder::Fill);
  p.Object(u"Alpha", &TPropertyHolder::Alpha);
  p.Object(u"Outline", &TPropertyHolder::Outline);
}

namespace {

bool Contains(const vcl::String& text, const vcl::String& part) {
  return text.find(part) != vcl::String::npos;
}

// A freshly built holder writes no nested property of any of its four objects.
TEST(PropertyStreaming, DefaultsAreNotWritten) {
  TPropertyHolder holder(nullptr);
  holder.SetName(u"Holder");
  const vcl::String text = vcl::ComponentToText(&holder);
  EXPECT_FALSE(Contains(text, u"Bevel.")) << vcl::StringToUtf8(text);
  EXPECT_FALSE(Contains(text, u"Fill.")) << vcl::StringToUtf8(text);
  EXPECT_FALSE(Contains(text, u"ColorList")) << vcl::StringToUtf8(text);
  EXPECT_FALSE(Contains(text, u"Outline.")) << vcl::StringToUtf8(text);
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
  source.Outline()->SetStyle(sbInset);
  source.Outline()->SetWidth(5);
  source.Outline()->SetShadowColor(vcl::clMaroon);

  // ColorList appears in the text only because the gradient's colours were changed from their
  // defaults.
  const vcl::String text = vcl::ComponentToText(&source);
  EXPECT_TRUE(Contains(text, u"ColorList")) << vcl::StringToUtf8(text);
  const std::string utf8 = vcl::StringToUtf8(text);
  const std::vector<uint8_t> binary = vcl::ComponentToBinary(&source);
  // The same checks run on the UTF-8 text form and on the binary form, both read by
  // ReadComponentForm.
  for (const std::vector<uint8_t>& stored :
       {std::vector<uint8_t>(utf8.begin(), utf8.end()), binary}) {
    TPropertyHolder copy(nullptr);
    vcl::ReadComponentForm(stored, &copy);
    EXPECT_EQ(copy.Bevel()->StyleOuter(), bvFrameRaised);
    EXPECT_EQ(copy.Bevel()->WidthOuter(), 4);
    // BevelExtend is never set here; 5 is what the holder reports after the settings above are
    // read back.
    EXPECT_EQ(copy.Bevel()->BevelExtend(), 5);
    EXPECT_EQ(copy.Bevel()->BorderSides(), (TZKTFrameSides{fsTop, fsLeft}));
    EXPECT_EQ(copy.Bevel()->LightColor(), vcl::clYellow);
    EXPECT_EQ(copy.Fill()->Style(), sfGradient);
    EXPECT_EQ(copy.Fill()->Options(), TZKTFillOptions{foQuickDraw});
    EXPECT_EQ(copy.Fill()->Gradient()->Style(), gstElliptic);
    EXPECT_EQ(copy.Fill()->Gradient()->Colors(),
              (TZKTColorList{vcl::clRed, vcl::clNone, vcl::clBlue}));
    // Colors keeps the clNone entry, while ColorList leaves it out: red, none, blue becomes red,
    // blue.
    EXPECT_EQ(copy.Fill()->Gradient()->ColorList(), (TZKTColorList{vcl::clRed, vcl::clBlue}));
    EXPECT_EQ(copy.Outline()->Style(), sbInset);
    EXPECT_EQ(copy.Outline()->Width(), 5);
    EXPECT_EQ(copy.Outline()->ShadowColor(), vcl::clMaroon);
    // The outline's colour was never set and is expected to read back as black.
    EXPECT_EQ(copy.Outline()->Color(), vcl::clBlack);
  }
}

// A link to the global container's image list is written as "Alpha.Internal" with the marker text,
// not as an "Alpha.ImageList" reference, and reading it back resolves to that same list.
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

// Every list, container and controller carries the designer's note; the controllers (and the
// lists built on them) publish their change event.
TEST(PropertyStreaming, ListsAndControllersPublishAboutAndTheirChangeEvent) {
  // Each class is paired with whether it should publish OnChange; About is expected on every one
  // of them.
  const struct {
    const vcl::TClassInfo& cls;
    bool on_change;
  } cases[] = {
      {TZKTBaseController::StaticClassInfo(), true}, {TZKTStringList::StaticClassInfo(), true},
      {TZKTGenericList::StaticClassInfo(), true},    {TZKTWaveList::StaticClassInfo(), true},
      {TZKTImageList::StaticClassInfo(), false},     {TZKTBitmapList::StaticClassInfo(), false},
      {TZKTGraphicList::StaticClassInfo(), false},   {TZKTContainerCtrl::StaticClassInfo(), false},
  };
  for (const auto& c : cases) {
    EXPECT_NE(vcl::FindProperty(c.cls, u"About"), nullptr) << vcl::StringToUtf8(c.cls.Name());
    EXPECT_EQ(vcl::FindProperty(c.cls, u"OnChange") != nullptr, c.on_change)
        << vcl::StringToUtf8(c.cls.Name());
  }
  TZKTBitmapList list(nullptr);
  list.SetName(u"Pictures");
  list.SetAbout(u"a note");
  vcl::TBitmap picture(3, 2);
  // Add returns the new item's index; the 3 x 2 picture is set on that item.
  list.GetArrayItem(list.Add(nullptr))->SetBitmap(&picture);
  EXPECT_NE(vcl::FindProperty(TZKTBitmapListItem::StaticClassInfo(), u"Bitmap"), nullptr);
  const vcl::String text = vcl::ComponentToText(&list);
  EXPECT_TRUE(Contains(text, u"About = 'a note'")) << vcl::StringToUtf8(text);
  // The item's picture must not also appear as nested Bitmap properties, or it would be stored
  // twice.
  EXPECT_FALSE(Contains(text, u"Bitmap.")) << "the picture travels once, in the item's stream";
  const std::string utf8 = vcl::StringToUtf8(text);
  TZKTBitmapList copy(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(utf8.begin(), utf8.end()), &copy);
  EXPECT_EQ(copy.About(), u"a note");
  ASSERT_EQ(copy.Count(), 1);
  // A width of 3 after reading back shows the picture came through the item's own stream.
  EXPECT_EQ(copy.GetArrayItem(0)->Bitmap()->Width(), 3);
}

}  // namespace
}  // namespace zkt
