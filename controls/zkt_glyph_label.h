#pragma once
// The glyph label: the simple label's 3D caption beside a picture of an image list, the pair
// laid out by a glyph and text layout; auto-size takes the size of both.

#include <memory>

#include "controls/zkt_image_list_link.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_glyph_layout.h"

namespace zkt {

class TZKTGlyphLabel : public TZKTCustomSimpleLabel {
  VCL_DECLARE_CLASS(TZKTGlyphLabel)
  explicit TZKTGlyphLabel(vcl::TComponent* owner);
  ~TZKTGlyphLabel() override;

  TZKTGlyphTextLayout* Layout() const { return layout_.get(); }
  void SetLayout(const TZKTGlyphTextLayout* value) { layout_->Assign(value); }
  vcl::TCustomImageList* ImageList() const { return image_link_.ImageList(); }
  void SetImageList(vcl::TCustomImageList* value) { image_link_.SetImageList(value); }
  int ImageIndex() const { return image_link_.ImageIndex(); }
  void SetImageIndex(int value) { image_link_.SetImageIndex(value); }
  int ListIndex() const { return image_link_.ListIndex(); }
  void SetListIndex(int value) { image_link_.SetListIndex(value); }
  // Wrapped lines break at the label's width; auto-size keeps the text's own lines.
  bool WordWrap() const { return MultiLine(); }
  void SetWordWrap(bool value) { SetMultiLine(value); }
  // Whether a picture shows beside the caption.
  bool HasGlyph() const;

  bool NothingToPaint() const override;
  void CorrectBounds() override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void Paint() override;

 private:
  // Lays the pair out in area, painting it unless measuring; answers the union of both.
  vcl::TRect Arrange(vcl::TCanvas& canvas, const vcl::TRect& area, bool measuring);

  std::unique_ptr<TZKTGlyphTextLayout> layout_;
  TZKTImageListLink image_link_{*this, [this](vcl::TObject*) { ReLayout(); }};
};

}  // namespace zkt
