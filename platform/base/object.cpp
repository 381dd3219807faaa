/*
 * Class information walks parent links for inheritance tests and makes instances through the
 * creator a class supplied. TPersistent's Assign hands copying to the source's AssignTo, whose
 * base version raises EConvertError.
 */
#include "platform/base/object.h"

#include "platform/base/exceptions.h"

namespace vcl {

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  // The class itself counts as its own ancestor.
  for (const TClassInfo* info = this; info != nullptr; info = info->parent_) {
    if (info == &ancestor) return true;
  }
  return false;
}

TObject* TClassInfo::Create(TObject* owner) const {
  if (creator_ == nullptr) throw EClassNotFound(u"Class " + name_ + u" cannot be created by name");
  return creator_(owner);
}

const TClassInfo& TObject::StaticClassInfo() {
  static const TClassInfo info(u"TObject", nullptr);
  return info;
}

VCL_IMPLEMENT_CLASS(TPersistent, TObject)

void TPersistent::Assign(const TPersistent* source) {
  if (source == nullptr) throw EConvertError(u"Cannot assign a nil to a " + ClassName());
  source->AssignTo(this);
}

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::AssignTo(TPersistent* dest) const {
  throw EConvertError(u"Cannot assign a " + ClassName() + u" to a " + dest->ClassName());
}

}  // namespace vcl
