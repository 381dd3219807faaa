#pragma once
// The process-wide registry of classes that form files may name. Used from the UI thread.

#include <initializer_list>
#include <vector>

#include "platform/base/object.h"

namespace vcl {

// Registers cls under its name. Registering the same class again is harmless; another class
// with the same name raises EInvalidOperation.
void RegisterClass(const TClassInfo& cls);
template <typename Class>
void RegisterClass() {
  RegisterClass(Class::StaticClassInfo());
}
void RegisterClasses(std::initializer_list<const TClassInfo*> classes);
void UnRegisterClass(const TClassInfo& cls);

// Case-insensitive. GetClass answers nullptr for an unknown name; FindClass raises
// EClassNotFound.
const TClassInfo* GetClass(StringView name);
const TClassInfo& FindClass(StringView name);
// Every class registered now, in order of name.
std::vector<const TClassInfo*> RegisteredClasses();

}  // namespace vcl
