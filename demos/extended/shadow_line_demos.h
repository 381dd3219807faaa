#pragma once
// Live demos of the shadow fill and the technical line: a card whose shadow follows it and
// takes the depth, softness, direction and density chosen, and a dimension line between two
// blocks that measures their gap as one of them moves.

#include "platform/ui/form.h"

namespace zkt {
class TZKTShadowFill;
class TZKTShapeControl;
class TZKTTechnicalLine;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form files of these pages name.
void RegisterShadowLineDemoClasses();
}  // namespace panoshow

class TfrmTZKTShadowFill : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTShadowFill)
  explicit TfrmTZKTShadowFill(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTShapeControl* card = nullptr;
  zkt::TZKTShadowFill* demo = nullptr;
  void depthChange(vcl::TObject* sender, int index);
  void softnessChange(vcl::TObject* sender, int index);
  void directionChange(vcl::TObject* sender, int index);
  void opacityChange(vcl::TObject* sender, int index);
  void moveClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  int moves_ = 0;
};

class TfrmTZKTTechnicalLine : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTechnicalLine)
  explicit TfrmTZKTTechnicalLine(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTShapeControl* right = nullptr;
  zkt::TZKTTechnicalLine* demo = nullptr;
  void arrowChange(vcl::TObject* sender, int index);
  void scaleChange(vcl::TObject* sender, int index);
  void decimalsChange(vcl::TObject* sender, int index);
  void moveClick(vcl::TObject* sender);
  // What the line reads now, as the page says it.
  vcl::String Said() const;

 protected:
  void Loaded() override;

 private:
  void SayValue();
  int moves_ = 0;
};
