#pragma once
// Named blobs compiled into the program (bitmaps, PNGs, string tables, form files, lists).
// cmake/ZktResources.cmake embeds files with tools/resgen; the generated code registers its
// table when the program starts. Names compare without regard to case. Used from any thread
// once the program has started; registration happens before main.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/ustring.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(EResNotFound, Exception);

struct TResourceBlob {
  const char16_t* Name;
  std::span<const uint8_t> Data;
};

// Adds a table of blobs. Raises EInvalidOperation for a name that is already taken: two
// resources of one name would make a lookup ambiguous.
void RegisterResourceTable(std::span<const TResourceBlob> blobs);

// The blob of that name, or std::nullopt when there is none.
std::optional<std::span<const uint8_t>> FindResource(StringView name);
// The blob of that name; raises EResNotFound naming it when there is none.
std::span<const uint8_t> LoadResource(StringView name);
std::vector<String> ResourceNames();

}  // namespace vcl
