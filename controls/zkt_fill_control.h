#pragma once
// A control without a window that paints a bevel, a fill object and a caption. It is
// transparent whenever its fill leaves pixels unpainted, so the parent shows through.

#include <memory>

#include "controls/zkt_graphic_control.h"

namespace zkt {

class TZKTCaption;
class TZKTFillObject;

class TZKTFill : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTFill)

  explicit TZKTFill(vcl::TComponent* owner);
  ~TZKTFill() override;

  // The caption object (it hides the control's plain caption text).
  TZKTCaption* Caption() const { return caption_.get(); }
  void SetCaption(const TZKTCaption* value);
  TZKTFillObject* FillObject() const { return fill_object_.get(); }
  void SetFillObject(const TZKTFillObject* value);

  bool GetEmpty() const;
  void GetChange(vcl::TObject* sender) override;

 protected:
  void Paint() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void LoadFillListBitmap();

  std::unique_ptr<TZKTCaption> caption_;
  std::unique_ptr<TZKTFillObject> fill_object_;
};

}  // namespace zkt
