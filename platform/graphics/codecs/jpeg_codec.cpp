// JPEG through libjpeg. Errors leave libjpeg by longjmp to the one frame that set it up; no
// object with a destructor is created inside that frame after setjmp.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// jerror.h needs jpeglib.h first.
#include <jerror.h>

#include "platform/graphics/codecs/image_codecs.h"

namespace vcl::codecs {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Data that ends early is an error; other warnings are not reported.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) info->err->error_exit(info);
}

// A progressive file may repeat scans over the whole picture; real encoders write about ten.
constexpr int kMaxScans = 256;
// Besides the coefficients of a multi-scan file, libjpeg keeps a few rows of blocks per
// component; this covers them at the widest picture.
constexpr long kJpegRowBuffers = 64L << 20;

void OnProgress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxScans) return;
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
  std::longjmp(errors->jump, 1);
}

// The 8x8 blocks of all components, as the frame header declares them.
int64_t BlockCount(const jpeg_decompress_struct& info) {
  int64_t blocks = 0;
  for (int i = 0; i < info.num_components; ++i)
    blocks += int64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks;
  return blocks;
}

// Every block of every component, and every block of the whole picture, costs at least a bit.
bool DataHoldsBlocks(const jpeg_decompress_struct& info, size_t dataSize) {
  const int64_t pixels = int64_t{info.image_width} * info.image_height;
  const int64_t mostBlocks = kJpegBlocksPerByte * static_cast<int64_t>(dataSize);
  return BlockCount(info) <= mostBlocks && pixels <= 64 * mostBlocks;
}

// What libjpeg may allocate: the coefficients of every block (64 of 2 bytes), which multi-scan
// files keep, and row buffers.
long MemoryLimit(const jpeg_decompress_struct& info) {
  return static_cast<long>(BlockCount(info) * 128) + kJpegRowBuffers;
}

enum class Outcome { Ok, Error, TooLarge, OutOfProportion };

// Fills width, height and pixels (resized once the size is known).
Outcome Decompress(std::span<const uint8_t> data, ErrorManager& errors, int& width, int& height,
                   std::vector<TPixel>& pixels) {
  jpeg_decompress_struct info;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnProgress;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return Outcome::Error;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxImageSide ||
      info.image_height > kMaxImageSide ||
      int64_t{info.image_width} * info.image_height > kMaxImagePixels) {
    jpeg_destroy_decompress(&info);
    return Outcome::TooLarge;
  }
  if (int64_t{info.image_width} * info.image_height > kAlwaysAllowedPixels &&
      !DataHoldsBlocks(info, data.size())) {
    jpeg_destroy_decompress(&info);
    return Outcome::OutOfProportion;
  }
  info.mem->max_memory_to_use = MemoryLimit(info);
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  pixels.resize(static_cast<size_t>(width) * height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row =
        reinterpret_cast<JSAMPROW>(&pixels[static_cast<size_t>(info.output_scanline) * width]);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return Outcome::Ok;
}

bool Compress(const TBitmap& bitmap, int quality, ErrorManager& errors, unsigned char*& buffer,
              unsigned long& size) {
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(bitmap.Width());
  info.image_height = static_cast<JDIMENSION>(bitmap.Height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(
        const_cast<TPixel*>(bitmap.ScanLine(static_cast<int>(info.next_scanline))));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

DecodedImage DecodeJpeg(std::span<const uint8_t> data) {
  ErrorManager errors{};
  DecodedImage image;
  image.Format = pf24bit;
  switch (Decompress(data, errors, image.Width, image.Height, image.Pixels)) {
    case Outcome::Ok:
      for (TPixel& p : image.Pixels) p |= kAlphaMask;
      return image;
    case Outcome::TooLarge:
      throw EInvalidGraphic(u"Picture size out of range");
    case Outcome::OutOfProportion:
      throw EInvalidGraphic(kOutOfProportion);
    case Outcome::Error:
      break;
  }
  throw EInvalidGraphic(u"Invalid JPEG file: " + AsciiToString(errors.message));
}

std::vector<uint8_t> EncodeJpeg(const TBitmap& bitmap, int quality) {
  if (bitmap.Empty()) throw EInvalidGraphicOperation(u"Cannot save an empty picture as JPEG");
  ErrorManager errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(bitmap, quality, errors, buffer, size);
  std::vector<uint8_t> out;
  if (ok) out.assign(buffer, buffer + size);
  std::free(buffer);
  if (!ok) throw EInvalidGraphicOperation(u"JPEG writing failed: " + AsciiToString(errors.message));
  return out;
}

}  // namespace vcl::codecs
