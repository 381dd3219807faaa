#pragma once
// A form background that paints a fill object behind the whole client area of its form. One
// per form.

#include <memory>

#include "core/zkt_fill.h"
#include "forms/zkt_custom_form_fill.h"

namespace zkt {

class TZKTFormFill : public TZKTCustomFormFill {
  VCL_DECLARE_CLASS(TZKTFormFill)

  // At design time, raises EZKTOneInstError when the owner is no form or already holds one.
  explicit TZKTFormFill(TComponent* owner);
  ~TZKTFormFill() override;

  TZKTFillObject* FillObject() const { return fill_object_.get(); }
  // Copies the values.
  void SetFillObject(const TZKTFillObject* value) { fill_object_->Assign(value); }

  void Loaded() override;

 protected:
  bool EraseBackground(vcl::TCanvas& canvas) override;
  void ImageListChange(vcl::TObject* sender) override;
  void Change() override;

 private:
  void PaintBack(vcl::TCanvas& canvas, const vcl::TRect& client) override;
  bool BackCoversClient() const override;
  void UpdateEraseBack();

  std::unique_ptr<TZKTFillObject> fill_object_;
};

}  // namespace zkt
