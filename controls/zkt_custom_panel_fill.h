#pragma once
// The base of panels painted with a fill object and a centred FX caption: the fill is kept in
// the background buffer (rebuilt on every resize for a gradient), so transparent children
// show it. Button bars, header panels, the calculator and the calendar stand on it.

#include <memory>

#include "controls/zkt_custom_parent_panel.h"
#include "core/zkt_fill_types.h"

namespace zkt {

class TZKTFxCaption;

class TZKTCustomPanelFill : public TZKTCustomParentPanel {
  VCL_DECLARE_CLASS(TZKTCustomPanelFill)

  explicit TZKTCustomPanelFill(vcl::TComponent* owner);
  ~TZKTCustomPanelFill() override;

  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value);
  TZKTFxCaption* FontFX() const { return font_fx_.get(); }
  void SetFontFX(const TZKTFxCaption* value);
  TZKTFillObject* FillObject() const { return fill_object_.get(); }
  void SetFillObject(const TZKTFillObject* value);
  // The bevel's border bands are left unpainted.
  bool TransparentBorder() const { return transparent_border_; }
  void SetTransparentBorder(bool value);

  TZKTFillObject* GetFaceFillObject() const override;
  TZKT3DCaption* GetFaceFont3D() const override;
  bool GetEmpty() const override;

  void UpdateBackBuffer(bool force) override;
  void GetChange(vcl::TObject* sender) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateWnd() override;
  // A list picture stored as the fill is loaded once the image link is complete.
  void Loaded() override;
  void Paint() override;
  void BoundsChanged(bool sized) override;
  // Draws the caption into rect, placed by alignment, clipped to rect.
  virtual void PaintCaption(const vcl::TRect& rect, TZKTAlignment alignment);

 private:
  // The fill object's list picture follows the image link.
  void LoadFillListBitmap();
  void FontFXChanged();

  TZKTAlignment alignment_ = agCenter;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  std::unique_ptr<TZKTFillObject> fill_object_;
  bool transparent_border_ = false;
  bool switching_font_ = false;
};

}  // namespace zkt
