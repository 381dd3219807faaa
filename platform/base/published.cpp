#include "platform/base/published.h"

#include <map>
#include <mutex>

namespace vcl {
namespace {

struct Entry {
  std::function<void(TClassProperties&)> Publish;
  std::unique_ptr<TClassProperties> Table;
};

struct Registry {
  std::recursive_mutex Lock;
  std::map<const TClassInfo*, Entry> Entries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The table cls itself adds, built on first use; nullptr when it publishes nothing.
const TClassProperties* OwnTable(const TClassInfo& cls) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.Lock);
  const auto it = registry.Entries.find(&cls);
  if (it == registry.Entries.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.Table) {
    auto table = std::make_unique<TClassProperties>();
    entry.Publish(*table);
    entry.Table = std::move(table);
  }
  return entry.Table.get();
}

}  // namespace

void RegisterPublisher(const TClassInfo& cls, std::function<void(TClassProperties&)> publish) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.Lock);
  registry.Entries[&cls] = Entry{std::move(publish), nullptr};
}

const TPropInfo* FindProperty(const TClassInfo& cls, StringView name) {
  for (const TClassInfo* c = &cls; c != nullptr; c = c->Parent()) {
    if (const TClassProperties* table = OwnTable(*c)) {
      for (const auto& info : table->Properties) {
        if (SameText(info->Name, name)) return info.get();
      }
    }
  }
  return nullptr;
}

std::vector<const TPropInfo*> PublishedProperties(const TClassInfo& cls) {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = &cls; c != nullptr; c = c->Parent()) chain.push_back(c);
  std::vector<const TPropInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const TClassProperties* table = OwnTable(**it);
    if (table == nullptr) continue;
    for (const auto& info : table->Properties) {
      auto same = [&](const TPropInfo* p) { return SameText(p->Name, info->Name); };
      const auto existing = std::find_if(out.begin(), out.end(), same);
      if (existing != out.end()) {
        *existing = info.get();
      } else {
        out.push_back(info.get());
      }
    }
  }
  return out;
}

const TMethodInfo* FindMethod(const TClassInfo& cls, StringView name) {
  for (const TClassInfo* c = &cls; c != nullptr; c = c->Parent()) {
    if (const TClassProperties* table = OwnTable(*c)) {
      for (const TMethodInfo& method : table->Methods) {
        if (SameText(method.Name, name)) return &method;
      }
    }
  }
  return nullptr;
}

}  // namespace vcl
