// Finding the colour dialog through the class registry.

#include "controls/zkt_color_picker.h"

#include "core/zkt_application.h"
#include "platform/base/class_registry.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTColorPicker, vcl::TComponent)

namespace {

constexpr char16_t kPickerName[] = u"ZKTColorPicker";

TZKTColorPicker* Picker() {
  if (ZKTApplication == nullptr) return nullptr;
  if (auto* kept = dynamic_cast<TZKTColorPicker*>(ZKTApplication->FindComponent(kPickerName)))
    return kept;
  for (const vcl::TClassInfo* cls : vcl::RegisteredClasses()) {
    if (!cls->CanCreate() || !cls->InheritsFrom(TZKTColorPicker::StaticClassInfo())) continue;
    auto* picker = dynamic_cast<TZKTColorPicker*>(cls->Create(ZKTApplication));
    if (picker == nullptr) continue;
    picker->SetName(kPickerName);
    return picker;
  }
  return nullptr;
}

}  // namespace

bool PickColorByDialog(vcl::TColor& color) {
  TZKTColorPicker* picker = Picker();
  if (picker == nullptr) return false;
  // The dialog starts from a plain colour: a system colour as it shows now, "no colour" and
  // "default" as black.
  vcl::TColor start =
      color == vcl::clNone || color == vcl::clDefault ? vcl::clBlack : vcl::ColorToRGB(color);
  if (!picker->PickColor(start)) return false;
  color = start;
  return true;
}

}  // namespace zkt
