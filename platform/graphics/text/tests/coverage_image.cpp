/*
 * A GlyphSink for tests that keeps one coverage byte per pixel in row-major order. Coverage merges
 * runs into that buffer and counts ink that falls outside it. InkBounds, OnlyFullOrEmpty, Grid and
 * WritePng all read the same buffer after drawing, so tests can check extents, hard edges or exact
 * shapes, or save an image to inspect.
 */
#include "platform/graphics/text/tests/coverage_image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vcl::testing {

CoverageImage::CoverageImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void CoverageImage::Coverage(int x, int y, int count, const uint8_t* alpha) {
  for (int i = 0; i < count; ++i) {
    // Zero coverage is neither stored nor counted as spilled.
    if (alpha[i] == 0) continue;
    // Each out-of-range pixel of a run counts once in spilled_; the rest of the run is still
    // drawn.
    if (x + i < 0 || x + i >= width_ || y < 0 || y >= height_) {
      ++spilled_;
      continue;
    }
    uint8_t& pixel = pixels_[static_cast<size_t>(y) * width_ + x + i];
    pixel = std::max(pixel, alpha[i]);
  }
}

TRect CoverageImage::InkBounds() const {
  // The rectangle starts inverted (Left = width, Right = 0) so the first covered pixel sets every
  // edge. If nothing is covered, Right never exceeds Left and the empty TRect is returned; a
  // zero-width image also lands there.
  TRect bounds{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) == 0) continue;
      bounds.Left = std::min(bounds.Left, x);
      bounds.Top = std::min(bounds.Top, y);
      bounds.Right = std::max(bounds.Right, x + 1);
      bounds.Bottom = std::max(bounds.Bottom, y + 1);
    }
  }
  return bounds.Right > bounds.Left ? bounds : TRect{};
}

bool CoverageImage::OnlyFullOrEmpty() const {
  return std::all_of(pixels_.begin(), pixels_.end(), [](uint8_t a) { return a == 0 || a == 255; });
}

std::vector<std::string> CoverageImage::Grid() const {
  std::vector<std::string> rows;
  for (int y = 0; y < height_; ++y) {
    std::string row;
    for (int x = 0; x < width_; ++x) {
      const uint8_t a = At(x, y);
      row += a == 255 ? '#' : a == 0 ? '.' : '+';
    }
    rows.push_back(row);
  }
  return rows;
}

void CoverageImage::WritePng(const std::string& path) const {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row(static_cast<size_t>(width_));
  // libpng jumps back here on a write error. The structs are destroyed and an exception is thrown,
  // and the unique_ptr closes the file as the exception unwinds.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x)
      row[static_cast<size_t>(x)] = static_cast<png_byte>(255 - At(x, y));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace vcl::testing
