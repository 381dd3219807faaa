#pragma once
// Live demos of the shapes: the shape control with its outline, shadow and fill, the shape
// button in its two styles and five colours, and the repeated shape's grid.

#include "platform/ui/form.h"

namespace zkt {
class TZKTRepeatedShape;
class TZKTShapeButton;
class TZKTShapeControl;
}  // namespace zkt

class TfrmTZKTShapeControl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTShapeControl)
  explicit TfrmTZKTShapeControl(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTShapeControl* demo = nullptr;
  void shapeChange(vcl::TObject* sender, int index);
  void shadowChange(vcl::TObject* sender, int index);
  void outlineChange(vcl::TObject* sender, int index);
  void fillChange(vcl::TObject* sender, int index);
  void squareChange(vcl::TObject* sender);
  void depthChange(vcl::TObject* sender);
  void widthChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // Says what the shape is and how many points its outline has.
  void Report();
};

class TfrmTZKTShapeButton : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTShapeButton)
  explicit TfrmTZKTShapeButton(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTShapeButton* demo = nullptr;
  void demoClick(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);
  void shapeChange(vcl::TObject* sender, int index);
  void coloursChange(vcl::TObject* sender, int index);
  void groupedChange(vcl::TObject* sender);
  void enabledChange(vcl::TObject* sender);
  void hoverChange(vcl::TObject* sender);
  void depthChange(vcl::TObject* sender);

  int Clicks() const { return clicks_; }

 protected:
  void Loaded() override;

 private:
  void ApplyColours();

  int clicks_ = 0;
  int scheme_ = 0;
};

class TfrmTZKTRepeatedShape : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTRepeatedShape)
  explicit TfrmTZKTRepeatedShape(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTRepeatedShape* demo = nullptr;
  void shapeChange(vcl::TObject* sender, int index);
  void layoutChange(vcl::TObject* sender, int index);
  void acrossChange(vcl::TObject* sender);
  void downChange(vcl::TObject* sender);
  void cellChange(vcl::TObject* sender);
  void gapChange(vcl::TObject* sender);
  void shadowChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // Says how many cells of which size the grid has.
  void Report();
};
