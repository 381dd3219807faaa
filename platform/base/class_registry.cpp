#include "platform/base/class_registry.h"

#include <map>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

std::map<String, const TClassInfo*>& Registry() {
  static std::map<String, const TClassInfo*> registry;
  return registry;
}

}  // namespace

void RegisterClass(const TClassInfo& cls) {
  auto [it, added] = Registry().emplace(UpperCase(cls.Name()), &cls);
  if (!added && it->second != &cls) {
    throw EInvalidOperation(u"A different class named " + cls.Name() + u" is already registered");
  }
}

void RegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* cls : classes) RegisterClass(*cls);
}

void UnRegisterClass(const TClassInfo& cls) {
  const auto it = Registry().find(UpperCase(cls.Name()));
  if (it != Registry().end() && it->second == &cls) Registry().erase(it);
}

const TClassInfo* GetClass(StringView name) {
  const auto it = Registry().find(UpperCase(name));
  return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo& FindClass(StringView name) {
  const TClassInfo* cls = GetClass(name);
  if (cls == nullptr) throw EClassNotFound(u"Class " + String(name) + u" not found");
  return *cls;
}

std::vector<const TClassInfo*> RegisteredClasses() {
  std::vector<const TClassInfo*> classes;
  classes.reserve(Registry().size());
  for (const auto& [name, cls] : Registry()) classes.push_back(cls);
  return classes;
}

}  // namespace vcl
