// Writes a program's version block (the classic layout) from the build's values, for embedding
// as the program's resource "VS_VERSION_INFO":
//   version_resource_gen OUTPUT VERSION Name=Value…
// VERSION ("1.2.3") gives the fixed block's file and product versions; each Name=Value pair
// becomes an entry of the US-English Unicode string table.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/base/ustring.h"
#include "platform/os/version_info.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT VERSION [Name=Value...]\n", argv[0]);
    return 2;
  }
  vcl::TVersionInfo info;
  vcl::TFixedFileInfo fixed;
  const auto [ms, ls] = vcl::ParseVersionNumber(argv[2]);
  fixed.FileVersionMS = fixed.ProductVersionMS = ms;
  fixed.FileVersionLS = fixed.ProductVersionLS = ls;
  info.Fixed = fixed;
  vcl::TVersionStringTable table{u"040904B0", {}};
  for (int i = 3; i < argc; ++i) {
    const std::string entry = argv[i];
    const size_t equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) {
      std::fprintf(stderr, "version_resource_gen: '%s' is no Name=Value pair\n", argv[i]);
      return 2;
    }
    table.Strings.emplace_back(vcl::Utf8ToString(entry.substr(0, equals)),
                               vcl::Utf8ToString(entry.substr(equals + 1)));
  }
  info.Tables.push_back(std::move(table));
  info.Translations.push_back({0x0409, 1200});
  const std::vector<uint8_t> block = vcl::BuildVersionResource(info);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(block.data()),
            static_cast<std::streamsize>(block.size()));
  return out ? 0 : 1;
}
