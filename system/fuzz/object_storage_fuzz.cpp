// Loads arbitrary bytes as an object storage's file: they are refused with nothing set, or the
// listed properties take values that, saved again, load again to the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/base/exceptions.h"
#include "system/zkt_object_storage.h"
#include "system/zkt_stop_watch.h"

namespace {

struct Fixture {
  vcl::TComponent owner{nullptr};
  zkt::TZKTStopWatch* watch = new zkt::TZKTStopWatch(&owner);
  zkt::TZKTObjectStorage* target = new zkt::TZKTObjectStorage(&owner);
  zkt::TZKTObjectStorage* storage = new zkt::TZKTObjectStorage(&owner);

  Fixture() {
    watch->SetName(u"swBuild");
    target->SetName(u"osTarget");
    storage->SetName(u"osLoader");
    storage->Objects()->Add()->SetComponent(watch);
    storage->Objects()->Add()->SetComponent(target);
    storage->Objects()->Item(1)->SetProperties(u"FileName,Format,About");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  zkt::TZKTObjectStorage& storage = *fixture.storage;
  const std::vector<uint8_t> before = storage.SaveToBytes();
  try {
    storage.LoadFromBytes(std::span<const uint8_t>(data, size));
  } catch (const vcl::EReadError&) {
    if (storage.SaveToBytes() != before) std::abort();
    return 0;
  }
  const std::vector<uint8_t> after = storage.SaveToBytes();
  storage.LoadFromBytes(after);
  if (storage.SaveToBytes() != after) std::abort();
  return 0;
}
