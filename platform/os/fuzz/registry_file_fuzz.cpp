// Any bytes either load as a registry tree that writes back unchanged, or raise the
// registry's exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/registry_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vcl;
  try {
    RegistryTree tree =
        RegistryTree::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string once = tree.Serialize();
    RegistryTree again = RegistryTree::Parse(once);
    if (again.Serialize() != once) __builtin_trap();
    tree.SubKeyNames(u"");
  } catch (const ERegistryException&) {
  }
  return 0;
}
