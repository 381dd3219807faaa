#pragma once
// The start window: the pack's picture and the program's name on a light panel in the middle of
// the screen, on top while the program loads; the control center shows it again as its about
// box. A click on the picture or the panel hides it early, or closes it as the about box. Its
// single-instance component ends a second copy of the program once it has warned and brought
// the first copy forward.

#include "platform/ui/form.h"

namespace zkt {
class TZKTGraphicList;
class TZKTLImage;
class TZKTOneInstance;
class TZKTSimpleLabel;
class TZKTSimplePanel;
}  // namespace zkt

class Tfrmsplash : public vcl::TForm {
  VCL_DECLARE_CLASS(Tfrmsplash)

  explicit Tfrmsplash(vcl::TComponent* owner);

  zkt::TZKTGraphicList* ZKTGraphicList1 = nullptr;
  zkt::TZKTSimplePanel* ZKTSimplePanel1 = nullptr;
  zkt::TZKTLImage* ZKTLImage1 = nullptr;
  zkt::TZKTSimpleLabel* ZKTSimpleLabel1 = nullptr;
  zkt::TZKTOneInstance* OneInstance = nullptr;

  // Closes the window: the start-up splash only hides (the start sequence frees it), the about
  // box ends its modal loop (the control center frees it).
  void ZKTLImage1Click(vcl::TObject* sender);
  // Runs in a later copy: warns, asks the first copy to come forward and ends this process at
  // once, before it makes its data modules or main window.
  void OneInstanceCustom(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
