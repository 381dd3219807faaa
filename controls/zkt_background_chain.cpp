/*
 * Finds the background a control shows through, in one of two ways. A direct child of a form asks
 * the form's background component. Any other control asks its parent, cast to IZKTBackground.
 * ChainBackMapPoint adds the control's Left and Top to the parent's mapping of that origin, so a
 * point reaches the coordinates of the bitmap at the top.
 */
#include "controls/zkt_background_chain.h"

#include "platform/ui/form.h"

namespace zkt {

IZKTBackground* FormBackgroundOf(const vcl::TControl& control) {
  const auto* form = dynamic_cast<const vcl::TCustomForm*>(control.Parent());
  if (form == nullptr) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    vcl::TComponent* component = form->Components(i);
    // Controls are skipped, so a panel on the form that implements the interface is not taken for
    // the form's background component.
    if (dynamic_cast<vcl::TControl*>(component) != nullptr) continue;
    if (auto* background = dynamic_cast<IZKTBackground*>(component)) return background;
  }
  return nullptr;
}

IZKTBackground* ParentBackgroundOf(const vcl::TControl& control) {
  return dynamic_cast<IZKTBackground*>(control.Parent());
}

bool ChainBackBitmapCheck(const vcl::TControl& control, IZKTBackground& self) {
  // A direct child of a form needs no transparency of its own: the form's background is enough.
  if (dynamic_cast<const vcl::TCustomForm*>(control.Parent()) != nullptr) {
    IZKTBackground* formBackground = FormBackgroundOf(control);
    return formBackground != nullptr && formBackground->BackBitmapCheck();
  }
  IZKTBackground* parent = ParentBackgroundOf(control);
  // Deeper in the chain, the control must be transparent itself and its parent must have a bitmap.
  return parent != nullptr && self.isTransparentSet() && parent->BackBitmapCheck();
}

vcl::TBitmap* ChainBackBitmap(const vcl::TControl& control) {
  if (IZKTBackground* formBackground = FormBackgroundOf(control))
    return formBackground->BackBitmap();
  if (IZKTBackground* parent = ParentBackgroundOf(control)) return parent->BackBitmap();
  return nullptr;
}

vcl::TPoint ChainBackMapPoint(const vcl::TControl& control, vcl::TPoint p) {
  if (IZKTBackground* parent = ParentBackgroundOf(control);
      parent != nullptr && dynamic_cast<const vcl::TCustomForm*>(control.Parent()) == nullptr) {
    // For example, a control at Left 10, Top 5 whose parent maps (10, 5) to (30, 25) maps p = (2,
    // 3) to (32, 28).
    const vcl::TPoint origin = parent->BackMapPoint({control.Left(), control.Top()});
    return {origin.X + p.X, origin.Y + p.Y};
  }
  // Under a form, or with no background parent, the bitmap's origin is the parent's client origin,
  // so the control's own offset is the whole shift.
  return {p.X + control.Left(), p.Y + control.Top()};
}

}  // namespace zkt
