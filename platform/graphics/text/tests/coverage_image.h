#pragma once
// A GlyphSink for tests: records coverage into a small grey image.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/text/text_engine.h"

namespace vcl::testing {

class CoverageImage : public GlyphSink {
 public:
  CoverageImage(int width, int height);

  // Keeps the larger coverage where runs overlap; counts coverage that falls outside.
  void Coverage(int x, int y, int count, const uint8_t* alpha) override;
  TRect Bounds() const override { return {0, 0, width_, height_}; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  int SpilledPixels() const { return spilled_; }
  // The smallest rectangle holding every covered pixel; empty when nothing was drawn.
  TRect InkBounds() const;
  bool OnlyFullOrEmpty() const;
  // One string per row: '#' full, '+' partial, '.' empty.
  std::vector<std::string> Grid() const;
  // Black ink on white.
  void WritePng(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  int spilled_ = 0;
};

}  // namespace vcl::testing
