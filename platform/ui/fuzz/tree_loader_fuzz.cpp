// Reads arbitrary bytes as a tab-indented tree: the tree is built, or the load fails with
// ETreeViewError and leaves it empty; every node's level is its parent's plus one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/base/stream.h"
#include "platform/ui/tree_view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vcl::TTreeNodes nodes;
  vcl::TBytesStream stream(std::vector<uint8_t>(data, data + size));
  try {
    nodes.LoadFromStream(stream);
  } catch (const vcl::ETreeViewError&) {
    if (nodes.Count() != 0) std::abort();
    return 0;
  }
  for (const vcl::TTreeNode* node : nodes.AllNodes()) {
    const int parent_level =
        node->Parent() && node->Parent()->Parent() ? node->Parent()->Level() : -1;
    if (node->Level() != parent_level + 1) std::abort();
  }
  return 0;
}
