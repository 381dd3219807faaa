#pragma once
// TZKTColorEdit: a colour as a swatch and a text the user may type: a name, "#RRGGBB" or
// "$BBGGRR". The drop-down offers 48 colours and "More colours…", which opens the registered
// colour dialog. Typed text is read when Enter is pressed or the focus leaves; a text that names
// no colour is refused through OnError and the colour's own text comes back.

#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_mask_edit.h"

namespace zkt {

class TZKTColorPalette;

class TZKTColorEdit : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTColorEdit)

  explicit TZKTColorEdit(vcl::TComponent* owner);

  vcl::TColor Color() const { return color_; }
  // Shows the colour; OnColorChange is the user's choices only.
  void SetColor(vcl::TColor value);
  // Takes the typed text as the colour. False when it names none (reported through OnError,
  // the colour's text shown again) or a handler freed the edit.
  bool ReadTypedText();
  TZKTColorPalette* Palette() const { return palette_; }

  // The user chose another colour: typed, from the drop-down or from the dialog.
  vcl::TNotifyEvent OnColorChange;
  TZKTMaskErrorEvent OnError;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  vcl::TControl* DropContent() const override;
  vcl::TSize DropContentSize() override;
  void PrepareDropContent() override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  int ValuePictureWidth() const override;
  void DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) override;
  void DoExit() override;

 private:
  // Makes color the value; a change fires OnColorChange. False when a handler freed the edit.
  bool Choose(vcl::TColor color);

  vcl::TColor color_ = vcl::clBlack;
  TZKTColorPalette* palette_ = nullptr;
};

}  // namespace zkt
