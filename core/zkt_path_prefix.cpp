/*
 * Maps each path prefix to a standard folder path, or to an empty string for ppFixed.
 */
#include "core/zkt_path_prefix.h"

#include "platform/os/standard_folders.h"

namespace zkt {

vcl::String PrefixDirectory(TZKTPathPrefix prefix, bool create) {
  // Indexed in the enum's order; ppFixed's slot is never read, as the test below returns empty
  // first.
  static constexpr vcl::TSpecialFolder kFolders[] = {
      vcl::TSpecialFolder::Windows, vcl::TSpecialFolder::System,
      vcl::TSpecialFolder::Program, vcl::TSpecialFolder::Program,
      vcl::TSpecialFolder::AppData, vcl::TSpecialFolder::LocalAppData};
  return prefix == ppFixed ? vcl::String() : vcl::GetSpecialFolderPath(kFolders[prefix], create);
}

}  // namespace zkt
