#pragma once
// Live demo of the face controller: a handful of pack controls share one face, and the face's
// colour, font, bevel, caption effect and hot state are changed from the page; the showcase
// shows the same kind of controls in four faces at once.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFaceController;
}

// One face's choices: a palette and a font of the page's lists, a raised bevel on panels, a
// shadowed caption, a brighter face under the mouse.
struct TFaceLook {
  int Palette = 0;
  int Font = 0;
  bool Raised = true;
  bool Shadow = false;
  bool Hot = true;
};

class TfrmTZKTFaceController : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFaceController)
  explicit TfrmTZKTFaceController(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFaceController* face = nullptr;
  // The chosen entries of the page's groups.
  int ColourIndex = 0;
  int FontIndex = 0;
  void coloursChange(vcl::TObject* sender, int index);
  void fontsChange(vcl::TObject* sender, int index);
  void optionChange(vcl::TObject* sender);
  void boundChange(vcl::TObject* sender);
  // Whether the named check box of the page is ticked.
  bool Option(const char16_t* name) const;
  // Puts the chosen values into the face's setting objects and states and repaints the bound
  // controls.
  void ApplyFace();

 protected:
  void Loaded() override;

 private:
  // The showcase: settings cards in four faces side by side, each face a controller of its own.
  void ShowFaceLooks();
};
