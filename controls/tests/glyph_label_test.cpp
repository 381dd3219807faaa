// The glyph label: auto-size over picture, spacing and offsets, the text kept right of its
// picture, its own lines kept when wrapping, and a freed image list forgotten.

#include "controls/zkt_glyph_label.h"

#include <gtest/gtest.h>

#include "controls/tests/controls_test_support.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/form.h"

namespace zkt::testing {
namespace {

// Each test starts on a white 60 by 30 form with an image list holding one solid red 3 by 3
// picture, so red pixels in a capture can only come from the glyph.
class GlyphLabelTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 60, 30));
    form_->SetColor(vcl::clWhite);
    images_ = new vcl::TCustomImageList(form_);
    images_->SetSize(3, 3);
    vcl::TBitmap red;
    red.SetSize(3, 3);
    red.Canvas()->Brush()->SetColor(vcl::clRed);
    red.Canvas()->FillRect(vcl::Rect(0, 0, 3, 3));
    images_->Add(&red, nullptr);
  }
  // Make sets a black test font of height 4 and the caption, then parents the label and pumps, so
  // the auto-sized bounds are settled before a test measures them.
  TZKTGlyphLabel* Make(const String& caption) {
    auto* label = new TZKTGlyphLabel(form_);
    label->Font()->SetName(u"ZKT Box Test");
    label->Font()->SetHeight(4);
    label->Font()->SetColor(vcl::clBlack);
    label->SetCaption(caption);
    label->SetParent(form_);
    Pump();
    return label;
  }

  vcl::TForm* form_ = nullptr;
  vcl::TCustomImageList* images_ = nullptr;
};

TEST_F(GlyphLabelTest, AutoSizeTakesThePictureSpacingAndOffsetsOnBothSides) {
  TZKTGlyphLabel* label = Make(u"abc");
  const vcl::TSize bare{label->Width(), label->Height()};
  EXPECT_FALSE(label->HasGlyph());
  label->SetImageList(images_);
  EXPECT_TRUE(label->HasGlyph());
  // Adding the picture widens the label by the picture's 3 pixels plus the current spacing.
  EXPECT_EQ(label->Width(), bare.cx + 3 + label->Layout()->Spacing());
  const vcl::TSize with_glyph{label->Width(), label->Height()};
  label->Layout()->SetSpacing(6);
  label->Layout()->SetOffsetX(5);
  label->Layout()->SetOffsetY(2);
  // The width grows by the change in spacing plus the X offset on each side; the expected 4 for
  // the spacing means it was 2 before it became 6. The height gains the Y offset twice and nothing
  // from the spacing.
  EXPECT_EQ(label->Width(), with_glyph.cx + 4 + 2 * 5);
  EXPECT_EQ(label->Height(), with_glyph.cy + 2 * 2);
}

TEST_F(GlyphLabelTest, WrappingKeepsTheCaptionsOwnLinesAndTheTextStandsRightOfThePicture) {
  TZKTGlyphLabel* label = Make(u"abcdef\nab");
  label->SetWordWrap(true);
  label->SetImageList(images_);
  EXPECT_EQ(label->Height(), 2 * 4 + 2) << "two lines, none broken";
  const std::unique_ptr<vcl::TBitmap> shot = Capture(*form_);
  // The scan keeps the rightmost red column and the leftmost black one over the label's width and
  // height; the text must begin more than the spacing past the picture's last column.
  int last_red = -1, first_black = -1;
  for (int x = 0; x < label->Width(); ++x)
    for (int y = 0; y < label->Height(); ++y) {
      const vcl::TColor c = shot->Canvas()->Pixel(x, y);
      if (c == vcl::clRed) last_red = x;
      if (c == vcl::clBlack && first_black < 0) first_black = x;
    }
  ASSERT_GE(last_red, 0) << "the picture shows";
  EXPECT_GT(first_black, last_red + label->Layout()->Spacing()) << "the text after the picture";
}

TEST_F(GlyphLabelTest, AFreedImageListIsForgotten) {
  TZKTGlyphLabel* label = Make(u"abc");
  label->SetImageList(images_);
  // Freeing the list must clear the label's pointer, and the capture makes the label paint once
  // more after that.
  delete images_;
  EXPECT_EQ(label->ImageList(), nullptr);
  EXPECT_FALSE(label->HasGlyph());
  Capture(*form_);
}

}  // namespace
}  // namespace zkt::testing
