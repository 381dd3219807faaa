#include "platform/graphics/text/text_engine.h"

namespace vcl {

const TTextMetric& GetTextMetrics(const TFont&) {
  static const TTextMetric none{};
  return none;
}

int TextWidth(const TFont&, StringView, int) {
  return 0;
}
TSize TextExtent(const TFont&, StringView, int) {
  return {};
}
std::vector<int> CumulativeExtents(const TFont&, StringView text, int) {
  return std::vector<int>(text.size(), 0);
}
void RenderText(const TFont&, StringView, int, int, const TextRenderOptions&, GlyphSink&) {}

}  // namespace vcl
