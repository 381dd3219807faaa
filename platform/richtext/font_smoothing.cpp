#include "platform/richtext/font_smoothing.h"

namespace vcl::rich {
namespace {
bool smoothing = true;  // the system setting this stands in for
}

bool FontSmoothing() {
  return smoothing;
}
void SetFontSmoothing(bool on) {
  smoothing = on;
}

}  // namespace vcl::rich
