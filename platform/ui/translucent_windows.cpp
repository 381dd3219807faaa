/*
 * Keeps one process-wide translucency query; while none is installed, every window counts as
 * opaque.
 */
#include "platform/ui/translucent_windows.h"

#include <utility>

namespace vcl {

namespace {
TTranslucencyQuery& Query() {
  static TTranslucencyQuery query;
  return query;
}
}  // namespace

bool ShownTranslucent(HWND window) {
  const TTranslucencyQuery& query = Query();
  return query && query(window);
}

TTranslucencyQuery SetTranslucencyQuery(TTranslucencyQuery query) {
  // The old query is moved out before the new one is stored, so the caller gets it back.
  TTranslucencyQuery previous = std::move(Query());
  Query() = std::move(query);
  return previous;
}

}  // namespace vcl
