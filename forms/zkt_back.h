#pragma once
// A form background that tiles a picture of an image list over the form's client area.

#include "forms/zkt_custom_form_fill.h"

namespace zkt {

class TZKTBack : public TZKTCustomFormFill {
  VCL_DECLARE_CLASS(TZKTBack)

  explicit TZKTBack(TComponent* owner) : TZKTCustomFormFill(owner) {}

 protected:
  bool EraseBackground(vcl::TCanvas& canvas) override;
  void PaintBack(vcl::TCanvas& canvas, const vcl::TRect& client) override;
  bool BackCoversClient() const override;
};

}  // namespace zkt
