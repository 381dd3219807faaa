#pragma once
// Visual order of a line read right to left (DT_RTLREADING), by a reduced bidirectional rule set:
// Hebrew and Arabic letters run right to left, letters and digits of other scripts left to
// right, and neutral characters take the direction of the strong characters on both sides when
// these agree, else the right-to-left direction of the line. Neutrals laid right to left show
// mirrored brackets.

#include <vector>

#include "platform/base/ustring.h"

namespace vcl::text {

struct VisualLine {
  String Text;                 // the characters from left to right, brackets mirrored
  std::vector<size_t> Source;  // index in the logical line of each of them
};

VisualLine RightToLeftVisualOrder(StringView line);

}  // namespace vcl::text
