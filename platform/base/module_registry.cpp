/*
 * Keeps the registered root modules in registration order and finds one by case-insensitive name.
 * Each module added is asked to notify the list of its destruction, and the opRemove notification
 * erases it, so the list never holds a freed module.
 */
#include "platform/base/module_registry.h"

#include <algorithm>
#include <vector>

namespace vcl {
namespace {

// Hears of each registered module's destruction through free notification.
class TModuleList : public TComponent {
 public:
  TModuleList() : TComponent(nullptr) {}

  void Add(TComponent* module) {
    // A second registration of the same module is ignored.
    if (std::find(modules_.begin(), modules_.end(), module) != modules_.end()) return;
    modules_.push_back(module);
    module->FreeNotification(this);
  }

  void Remove(TComponent* module) {
    // Free notification is dropped only for a module that was in the list.
    if (std::erase(modules_, module) > 0) module->RemoveFreeNotification(this);
  }

  TComponent* Find(StringView name) const {
    const auto hit = std::find_if(modules_.begin(), modules_.end(),
                                  [&](const TComponent* m) { return SameText(m->Name(), name); });
    return hit == modules_.end() ? nullptr : *hit;
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove) std::erase(modules_, component);
  }

 private:
  std::vector<TComponent*> modules_;
};

// Never destroyed, so modules freed late in the program's exit still find it.
TModuleList& Modules() {
  // Allocated once and deliberately leaked.
  static TModuleList* modules = new TModuleList;
  return *modules;
}

}  // namespace

void RegisterModule(TComponent* module) {
  if (module != nullptr) Modules().Add(module);
}

void UnregisterModule(TComponent* module) {
  if (module != nullptr) Modules().Remove(module);
}

TComponent* FindModule(StringView name) {
  // An empty name finds nothing, even where nameless modules are registered.
  return name.empty() ? nullptr : Modules().Find(name);
}

}  // namespace vcl
