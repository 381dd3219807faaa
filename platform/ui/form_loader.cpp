/*
 * Keeps one process-wide loader in a function-local static; installing swaps it in, and loading
 * with none installed answers false.
 */
#include "platform/ui/form_loader.h"

#include <utility>

namespace vcl {
namespace {

TFormResourceLoader& Loader() {
  static TFormResourceLoader loader;
  return loader;
}

}  // namespace

TFormResourceLoader SetFormResourceLoader(TFormResourceLoader loader) {
  return std::exchange(Loader(), std::move(loader));
}

bool LoadFormResource(TComponent& root) {
  return Loader() && Loader()(root);
}

}  // namespace vcl
