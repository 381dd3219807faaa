#include "platform/base/published.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

namespace vcl {

namespace {

template <typename Info>
using TByName = std::unordered_map<StringView, const Info*, TextHash, SameTextEqual>;

}  // namespace

// A class's properties and methods, its ancestors' included, looked up by name; each key views
// the name of its property or method.
struct TPublishedIndex {
  uint64_t Generation = 0;                // of the registry when built
  TByName<TPropInfo> Properties;          // the nearest class's of each name
  std::vector<const TPropInfo*> InOrder;  // ancestors' first, each name once
  TByName<TMethodInfo> Methods;
};

namespace {

struct Entry {
  std::function<void(TClassProperties&)> Publish;
  std::unique_ptr<TClassProperties> Table;
};

struct Registry {
  std::recursive_mutex Lock;
  std::map<const TClassInfo*, Entry> Entries;
  // Kept to the end, as a lookup may still read an index a registration has made stale.
  std::vector<std::unique_ptr<TPublishedIndex>> Indexes;
  // Moves on at every registration: indexes of other generations are rebuilt.
  std::atomic<uint64_t> Generation{1};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The table cls itself adds, built on first use; nullptr when it publishes nothing. Called
// with the registry locked.
const TClassProperties* OwnTable(Registry& registry, const TClassInfo& cls) {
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

std::unique_ptr<TPublishedIndex> BuildIndex(Registry& registry, const TClassInfo& cls,
                                            uint64_t generation) {
  auto index = std::make_unique<TPublishedIndex>();
  index->Generation = generation;
  std::vector<const TClassProperties*> tables;  // cls first
  for (const TClassInfo* c = &cls; c != nullptr; c = c->Parent()) {
    if (const TClassProperties* table = OwnTable(registry, *c)) tables.push_back(table);
  }
  // The first of each name wins, walking from cls up through its ancestors.
  for (const TClassProperties* table : tables) {
    for (const auto& info : table->Properties) index->Properties.emplace(info->Name, info.get());
    for (const TMethodInfo& method : table->Methods) index->Methods.emplace(method.Name, &method);
  }
  for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
    for (const auto& info : (*it)->Properties) {
      auto same = [&](const TPropInfo* p) { return SameText(p->Name, info->Name); };
      const auto existing = std::find_if(index->InOrder.begin(), index->InOrder.end(), same);
      if (existing != index->InOrder.end()) {
        *existing = info.get();
      } else {
        index->InOrder.push_back(info.get());
      }
    }
  }
  return index;
}

const TPublishedIndex& IndexOf(const TClassInfo& cls) {
  Registry& registry = TheRegistry();
  std::atomic<const TPublishedIndex*>& slot = cls.PublishedIndexSlot();
  const TPublishedIndex* index = slot.load(std::memory_order_acquire);
  if (index != nullptr && index->Generation == registry.Generation.load(std::memory_order_acquire))
    return *index;
  std::lock_guard lock(registry.Lock);
  const uint64_t generation = registry.Generation.load(std::memory_order_relaxed);
  index = slot.load(std::memory_order_relaxed);
  if (index != nullptr && index->Generation == generation) return *index;
  registry.Indexes.push_back(BuildIndex(registry, cls, generation));
  index = registry.Indexes.back().get();
  slot.store(index, std::memory_order_release);
  return *index;
}

template <typename Info>
const Info* FindByName(const TByName<Info>& index, StringView name) {
  const auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace

void RegisterPublisher(const TClassInfo& cls, std::function<void(TClassProperties&)> publish) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.Lock);
  registry.Entries[&cls] = Entry{std::move(publish), nullptr};
  registry.Generation.fetch_add(1, std::memory_order_acq_rel);
}

const TPropInfo* FindProperty(const TClassInfo& cls, StringView name) {
  return FindByName(IndexOf(cls).Properties, name);
}

std::vector<const TPropInfo*> PublishedProperties(const TClassInfo& cls) {
  return IndexOf(cls).InOrder;
}

const TMethodInfo* FindMethod(const TClassInfo& cls, StringView name) {
  return FindByName(IndexOf(cls).Methods, name);
}

}  // namespace vcl
