#pragma once
// The fill label: a caption whose letters are cut out of a fill object (a brush, a gradient or
// a picture), with an optional outline around the letters and a shadow behind them.

#include <memory>

#include "controls/zkt_base_label.h"
#include "core/zkt_fill.h"

namespace zkt {

class TZKTLabelFill : public TZKTBaseLabel {
  VCL_DECLARE_CLASS(TZKTLabelFill)
  explicit TZKTLabelFill(vcl::TComponent* owner);
  ~TZKTLabelFill() override;

  // What shows through the letters; without a fill style they take the font's colour.
  TZKTFillObject* FillObject() const { return fill_.get(); }
  void SetFillObject(const TZKTFillObject* value) { fill_->Assign(value); }
  // The colour of a pixel-wide ring around the letters; clNone draws none.
  vcl::TColor Outline() const { return outline_; }
  void SetOutline(vcl::TColor value);
  // The colour of the letters' shadow, ShadowOffset pixels down and right; clNone draws none.
  vcl::TColor Shadow() const { return shadow_; }
  void SetShadow(vcl::TColor value);
  int ShadowOffset() const { return shadow_offset_; }
  void SetShadowOffset(int value);

  void CorrectBounds() override;

 protected:
  void Paint() override;

 private:
  // The letters' area: inside the outline's ring, left of and above the shadow.
  vcl::TRect TextArea(const vcl::TRect& client) const;
  int ShadowExtent() const { return shadow_ == vcl::clNone ? 0 : shadow_offset_; }

  std::unique_ptr<TZKTFillObject> fill_;
  vcl::TColor outline_ = vcl::clNone;
  vcl::TColor shadow_ = vcl::clNone;
  int shadow_offset_ = 2;
};

}  // namespace zkt
