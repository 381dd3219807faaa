#include "platform/graphics/text/draw_text.h"

namespace vcl {

DrawTextLayout LayoutDrawText(const TFont&, StringView, const TRect& rect, unsigned) {
  return {{}, rect, 0};
}

}  // namespace vcl
