#pragma once
// Finding bar items by what the user types: the text is compared with the item's caption, its
// demo form class and its catalog description, case and accents aside.

#include <vector>

#include "platform/base/ustring.h"

namespace panoshow {

// Lower case without accents ("É" and "e\u0301" both as "e"), for comparing.
vcl::String FoldForSearch(vcl::StringView text);

struct TItemRef {
  int Section = 0;
  int Index = 0;
  bool operator==(const TItemRef&) const = default;
};

// The items, in bar order, whose caption, demo form class or description holds query; none for
// a query of blanks only.
std::vector<TItemRef> FindItems(vcl::StringView query);
// The catalog's one-line description of the item; empty when the catalog has none.
vcl::String ItemDescription(int section, int index);

}  // namespace panoshow
