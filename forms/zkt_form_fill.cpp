#include "forms/zkt_form_fill.h"

#include "controls/zkt_list_drawing.h"
#include "core/zkt_graph_fills.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFormFill, TZKTCustomFormFill)

VCL_PUBLISH(TZKTFormFill, p) {
  p.Object(u"FillObject", &TZKTFormFill::FillObject);
}

TZKTFormFill::TZKTFormFill(TComponent* owner)
    : TZKTCustomFormFill(owner), fill_object_(std::make_unique<TZKTFillObject>()) {
  if (owner != nullptr && owner->ComponentState().Contains(vcl::csDesigning) &&
      !IsSingleInstanceOn(owner, this, false))
    throw EZKTOneInstError(ClassName(), 0);
  fill_object_->SetOnChange([this](TObject* sender) { GetChange(sender); });
}

TZKTFormFill::~TZKTFormFill() {
  fill_object_->SetOnChange(nullptr);
  FreeBack();
}

void TZKTFormFill::Loaded() {
  TZKTCustomFormFill::Loaded();
  UpdateEraseBack();
}

void TZKTFormFill::UpdateEraseBack() {
  if (PaintMode() == pcOwnerDraw) SetEraseBack(true);
  if (PaintMode() == pcControl) SetEraseBack(fill_object_->SizeDependent());
}

void TZKTFormFill::Change() {
  if (BackBitmap() != nullptr && !BackBitmap()->Empty() && PaintMode() == pcControl &&
      fill_object_->Style() != sfGradient)
    FreeBack();
  UpdateEraseBack();
  TZKTCustomFormFill::Change();
}

void TZKTFormFill::ImageListChange(TObject*) {
  vcl::TBitmap& picture = *fill_object_->ListBitmap();
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture))
    picture.SetSize(0, 0);
  Change();
}

void TZKTFormFill::PaintBack(vcl::TCanvas& canvas, const vcl::TRect& client) {
  if (BackCoversClient()) {
    // The gradient would paint a fresh bitmap of the client's size and copy it whole into the
    // buffer, itself a fresh bitmap of that size: painted straight into the buffer, it leaves
    // the same pixels.
    const TZKTGradient& gradient = *fill_object_->Gradient();
    FillGradient(canvas, client, gradient.Style(), 0,
                 gradient.PaletteRealize() ? kGradientPalette : 0, gradient.Palette(),
                 &gradient.ColorList());
    return;
  }
  // The form's colour, not black, around a picture the fill does not stretch
  // (docs/design-choices.md).
  fill_object_->FillCanvas(canvas, client, OwnerColor());
}

bool TZKTFormFill::BackCoversClient() const {
  // A gradient through its own bitmap copies that whole bitmap over the client.
  const TZKTFillObject& fill = *fill_object_;
  return fill.Style() == sfGradient && fill.Options().Contains(foGrUseBitmap) &&
         fill.AlphaLevel() == 255 && !fill.Gradient()->ColorList().empty();
}

bool TZKTFormFill::EraseBackground(vcl::TCanvas& canvas) {
  if (PaintMode() != pcControl || fill_object_->Empty()) return OwnerDrawBackground(canvas);
  fill_object_->Gradient()->SetRealPalette(canvas);
  DrawBuffered(canvas);
  return true;
}

}  // namespace zkt
