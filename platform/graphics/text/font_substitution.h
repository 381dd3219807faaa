#pragma once
// Maps the family names the pack asks for to installed families and finds their files.

#include <string>
#include <vector>

#include "platform/base/ustring.h"

namespace vcl::text {

// The installed families to try for a requested family, best first. Names the table does not
// know are tried as they are; fontconfig's default family follows in either case.
std::vector<std::string> SubstituteFamilies(StringView requested);

// One of the classic bitmap faces, which cannot be rotated (their metrics say no outline).
bool IsRasterFace(StringView requested);

struct FaceLocation {
  std::string File;
  int Index = 0;
  std::string Family;
  bool Bold = false;    // the face itself is bold (no synthesis needed)
  bool Italic = false;  // the face itself is italic or oblique
};

// The best installed scalable face for the family and style; raises EOutOfResources when
// fontconfig finds no font file at all.
FaceLocation LocateFace(StringView requested, bool bold, bool italic);

}  // namespace vcl::text
