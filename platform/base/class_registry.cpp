/*
 * Keeps a process-wide map from class name to class info, hashed and compared by TextHash and
 * SameTextEqual, so lookups ignore case. RegisteredClasses copies the values and sorts them by
 * CompareText.
 */
#include "platform/base/class_registry.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

// Each key views the name of its class.
std::unordered_map<StringView, const TClassInfo*, TextHash, SameTextEqual>& Registry() {
  // A function-local static is built on its first use, so registrations made from static
  // initialisers in other files find the map ready.
  static std::unordered_map<StringView, const TClassInfo*, TextHash, SameTextEqual> registry;
  return registry;
}

}  // namespace

void RegisterClass(const TClassInfo& cls) {
  auto [it, added] = Registry().emplace(cls.Name(), &cls);
  // Emplace leaves an existing entry untouched, so registering the same object twice does nothing.
  // A different object whose name matches ignoring case throws.
  if (!added && it->second != &cls) {
    throw EInvalidOperation(u"A different class named " + cls.Name() + u" is already registered");
  }
}

void RegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* cls : classes) RegisterClass(*cls);
}

void UnRegisterClass(const TClassInfo& cls) {
  const auto it = Registry().find(cls.Name());
  // Comparing the pointer keeps one class from removing another class that holds its name.
  if (it != Registry().end() && it->second == &cls) Registry().erase(it);
}

const TClassInfo* GetClass(StringView name) {
  const auto it = Registry().find(name);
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
  std::sort(classes.begin(), classes.end(), [](const TClassInfo* a, const TClassInfo* b) {
    return CompareText(a->Name(), b->Name()) < 0;
  });
  return classes;
}

}  // namespace vcl
