#pragma once
// The process-wide FreeType library and owning handles for its objects.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace vcl::text {

// Created on first use; lives until the process ends, after every face that uses it.
FT_Library FreeTypeLibrary();

struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

}  // namespace vcl::text
