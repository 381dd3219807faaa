#pragma once
// The colour dialog the colour lists' "Custom…" line opens when the program sets no
// OnCustomColor. The dialogs are built on the controls, so the controls find theirs through
// the class registry: the first registered class that derives from TZKTColorPicker. One
// picker lives with the application object, so the colours a user adds stay for the next pick.

#include "platform/base/color.h"
#include "platform/base/component.h"

namespace zkt {

class TZKTColorPicker : public vcl::TComponent {
  VCL_DECLARE_CLASS(TZKTColorPicker)

  explicit TZKTColorPicker(vcl::TComponent* owner) : vcl::TComponent(owner) {}
  // True when the user chose a colour; color comes in as the colour to start from.
  virtual bool PickColor(vcl::TColor& color) = 0;
};

// The registered picker's answer; false when no picker is registered or the user cancelled.
// The picker starts from color made plain (a system colour as it shows, none as black).
bool PickColorByDialog(vcl::TColor& color);

}  // namespace zkt
