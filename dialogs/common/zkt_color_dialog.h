#pragma once
// The pack's colour dialog, built from the pack's controls: the basic colours, sixteen custom
// colours, and the custom part with the hue and saturation field, the luminance bar, the
// sample, the hue, saturation, luminance, red, green and blue boxes and "Add to Custom
// Colors". The dialog window is its own hook window: the hook hears every message first, the
// initialization message included, and each box's changes as EN_UPDATE in WM_COMMAND.

#include "controls/zkt_color_picker.h"
#include "dialogs/common/zkt_color_commdlg.h"

namespace zkt {

// True when the user chose; the colour is in rgbResult, and the custom colours are written
// back into lpCustColors as they were added.
bool ChooseColorW(CHOOSECOLORW* cc);

// The basic colours, row by row (eight columns, six rows).
inline constexpr int kBasicColorCount = 48;
vcl::TColor BasicColor(int index);

// The colour dialog that the colour lists' "Custom…" line opens when the program sets no
// OnCustomColor; it keeps the custom colours the user added for the next time.
class TZKTColorDialogPicker : public TZKTColorPicker {
  VCL_DECLARE_CLASS(TZKTColorDialogPicker)

  explicit TZKTColorDialogPicker(vcl::TComponent* owner) : TZKTColorPicker(owner) {
    customColors_.fill(0xFFFFFFFFu);
  }
  bool PickColor(vcl::TColor& color) override;

 private:
  std::array<uint32_t, 16> customColors_{};
};

}  // namespace zkt
