#pragma once
// Live demos of the form background components: the tiled picture and the form fill paint the
// demo page's own background while it is hosted in the control center.

#include "platform/base/geometry.h"
#include "platform/ui/form.h"

namespace vcl {
class TCanvas;
class TCustomImageList;
}  // namespace vcl

namespace zkt {
class TZKTBack;
class TZKTFormFill;
}  // namespace zkt

// Three small pictures of our own for tiling: bricks, checks and stripes, 24 x 24.
vcl::TCustomImageList* MakeTilePictures(vcl::TComponent* owner);

class TfrmTZKTBack : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTBack)
  explicit TfrmTZKTBack(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTBack* back = nullptr;
  vcl::TCustomImageList* tiles = nullptr;
  void pictureChange(vcl::TObject* sender, int index);
  void modeChange(vcl::TObject* sender, int index);
  void enabledChange(vcl::TObject* sender);
  // Draws the background itself while the paint mode is owner-draw: framed bands.
  void backPaint(vcl::TObject* sender, vcl::TCanvas& canvas, const vcl::TRect& dest);

 protected:
  void Loaded() override;
};

class TfrmTZKTFormFill : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormFill)
  explicit TfrmTZKTFormFill(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFormFill* fill = nullptr;
  vcl::TCustomImageList* tiles = nullptr;
  void fillChange(vcl::TObject* sender, int index);
  void coloursChange(vcl::TObject* sender, int index);
  void directionChange(vcl::TObject* sender, int index);
  void enabledChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
