// Reads arbitrary bytes as a button bar's stored sections, the way LoadSectionsFromStream does:
// into a store component of its own, whose sections are taken only once all was read. Either
// that succeeds or a read error leaves the sections that were there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_button_bar_store.h"
#include "platform/base/exceptions.h"
#include "platform/base/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zkt::TZKTButtonBarStoreComp kept(nullptr);
  kept.Sections()->Add()->SetCaption(u"Kept");
  vcl::TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  try {
    zkt::TZKTButtonBarStoreComp store(nullptr);
    zkt::ReadSectionsStore(stream, store);
    kept.Sections()->Assign(store.Sections());
  } catch (const vcl::Exception&) {
    if (kept.Sections()->Count() != 1) std::abort();
  }
  return 0;
}
