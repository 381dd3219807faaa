#pragma once
// The demos' own sources, embedded in the program when it is built: for a demo form class, its
// text form file and the unit (header and source) that implements it. It needs nothing of the
// demos or of the program, so both may ask it.

#include <optional>

#include "platform/base/ustring.h"

namespace panoshow {

struct TSourceText {
  vcl::String Name;  // as it lies among the demos' files: "standard/standard_demos.cpp"
  vcl::String Text;
};

struct TDemoSources {
  TSourceText FormFile;
  TSourceText Header;  // empty Name when the unit has no header
  TSourceText Unit;
};

// The sources of formClass; std::nullopt when no embedded unit implements it or its form file
// is missing.
std::optional<TDemoSources> FindDemoSources(vcl::StringView formClass);

}  // namespace panoshow
