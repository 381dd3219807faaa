#pragma once
// The bevelled label: the simple label with a bevel around its text and an effect caption
// (angle, tracing, 3D) in place of the plain 3D caption.

#include <memory>

#include "controls/zkt_simple_label.h"

namespace zkt {

class TZKTBevel;

class TZKTCustomLabel : public TZKTCustomSimpleLabel {
  VCL_DECLARE_CLASS(TZKTCustomLabel)
  explicit TZKTCustomLabel(vcl::TComponent* owner);
  ~TZKTCustomLabel() override;

  TZKTBevel* Bevel() const { return bevel_.get(); }
  void SetBevel(const TZKTBevel* value);
  TZKTFxCaption* FontFX() const { return font_fx_.get(); }
  void SetFontFX(const TZKTFxCaption* value);

  bool NothingToPaint() const override;
  void FontChanged(vcl::TObject* sender) override;
  void CorrectBounds() override;
  bool StatusBarAware() const override { return true; }

 protected:
  void Paint() override;

 private:
  int BevelExtent() const;

  std::unique_ptr<TZKTBevel> bevel_;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  bool adjusting_font_ = false;
};

class TZKTLabel : public TZKTCustomLabel {
  VCL_DECLARE_CLASS(TZKTLabel)
  explicit TZKTLabel(vcl::TComponent* owner) : TZKTCustomLabel(owner) {}
};

}  // namespace zkt
