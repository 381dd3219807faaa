// Finding the file dialog through the class registry.

#include "controls/zkt_file_picker.h"

#include "core/zkt_application.h"
#include "platform/base/class_registry.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFilePicker, vcl::TComponent)

namespace {

constexpr char16_t kPickerName[] = u"ZKTFilePicker";

TZKTFilePicker* Picker() {
  // Without the application object there is no owner to keep a picker, so there is none.
  if (ZKTApplication == nullptr) return nullptr;
  if (auto* kept = dynamic_cast<TZKTFilePicker*>(ZKTApplication->FindComponent(kPickerName)))
    return kept;
  for (const vcl::TClassInfo* cls : vcl::RegisteredClasses()) {
    if (!cls->CanCreate() || !cls->InheritsFrom(TZKTFilePicker::StaticClassInfo())) continue;
    auto* picker = dynamic_cast<TZKTFilePicker*>(cls->Create(ZKTApplication));
    if (picker == nullptr) continue;
    // Naming the new picker lets the lookup above find it from now on.
    picker->SetName(kPickerName);
    return picker;
  }
  return nullptr;
}

}  // namespace

bool PickFileByDialog(TZKTFilePick& pick) {
  TZKTFilePicker* picker = Picker();
  return picker != nullptr && picker->PickFile(pick);
}

}  // namespace zkt
