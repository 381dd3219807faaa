/*
 * Writes bitmaps as pages of a PDF stream through a sink. Each page becomes three objects: a
 * deflated RGB image, a content stream that scales the image to the page size in points, and a
 * page object. Object numbers 1 and 2 are reserved for the catalog and page tree, which Finish
 * writes once the page list is known. Every BeginObject records the current byte count, and Finish
 * turns these counts into the cross-reference table. The expected order is construction, any
 * number of AddPage calls, then a single Finish.
 */
#include "platform/ui/pdf_image_writer.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"

namespace vcl {

namespace {

constexpr int kCatalogObject = 1;
constexpr int kPagesObject = 2;
// A fast level: page pictures are mostly white and deflate well at once.
constexpr int kDeflateLevel = 3;

// Formats into a fixed stack buffer and returns the characters snprintf reports as written.
std::string Format(const char* format, auto... values) {
  char buffer[160];
  const int length = std::snprintf(buffer, sizeof buffer, format, values...);
  return std::string(buffer, static_cast<size_t>(length));
}

// Points (1/72 inch) of pixels at dpi, with two decimals.
std::string Points(int pixels, int dpi) {
  // Adding dpi/2 rounds to the nearest hundredth; for example, 850 pixels at 100 dpi give (6120000
  // + 50) / 100 = 61200, written as 612.00.
  const long hundredths = (static_cast<long>(pixels) * 7200 + dpi / 2) / dpi;
  return Format("%ld.%02ld", hundredths / 100, hundredths % 100);
}

}  // namespace

// Output is sized by deflateBound, so a single Z_FINISH call can compress everything. deflateEnd
// runs before the result check, so the stream is released on failure as well.
std::vector<uint8_t> DeflateBytes(std::span<const uint8_t> bytes, int level) {
  z_stream stream{};
  if (deflateInit(&stream, level) != Z_OK) throw EOutOfResources(u"The compressor cannot start.");
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw EOutOfResources(u"The page cannot be compressed.");
  return out;
}

TPdfImageWriter::TPdfImageWriter(TSink sink, int dpi) : sink_(std::move(sink)), dpi_(dpi) {
  // Objects 1 and 2 (catalog and page tree) are written last, when the pages are known.
  offsets_.resize(2);
}

// Object numbers start at 1 and slots 1 and 2 are taken, so the first call returns 3.
int TPdfImageWriter::NewObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

// The header is written before the first object, so all recorded offsets count it. Each object's
// offset is stored at index number - 1.
void TPdfImageWriter::BeginObject(int number) {
  if (!headerWritten_) {
    headerWritten_ = true;
    Write(std::string_view("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
  }
  offsets_[static_cast<size_t>(number - 1)] = written_;
  Write(Format("%d 0 obj\n", number));
}

void TPdfImageWriter::Write(std::string_view text) {
  Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Every byte goes through here, so written_ is always the position of the next byte in the output.
void TPdfImageWriter::Write(std::span<const uint8_t> bytes) {
  sink_(bytes);
  written_ += bytes.size();
}

void TPdfImageWriter::AddPage(const TBitmap& page) {
  const int width = page.Width();
  const int height = page.Height();
  // Three bytes per pixel, row by row from row 0, taking bits 16–23, 8–15 and 0–7 of each pixel in
  // that order.
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  uint8_t* out = rgb.data();
  for (int row = 0; row < height; ++row) {
    const TPixel* pixels = page.ScanLine(row);
    for (int x = 0; x < width; ++x) {
      const TPixel p = pixels[x];
      *out++ = static_cast<uint8_t>(p >> 16);
      *out++ = static_cast<uint8_t>(p >> 8);
      *out++ = static_cast<uint8_t>(p);
    }
  }
  WritePage(width, height, DeflateBytes(rgb, kDeflateLevel));
}

void TPdfImageWriter::WritePage(int width, int height, std::span<const uint8_t> deflated) {
  const int image = NewObject();
  BeginObject(image);
  Write(
      Format("<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB "
             "/BitsPerComponent 8 /Filter /FlateDecode /Length %zu >>\nstream\n",
             width, height, deflated.size()));
  Write(deflated);
  Write("\nendstream\nendobj\n");

  const std::string pageWidth = Points(width, dpi_);
  const std::string pageHeight = Points(height, dpi_);
  // The cm matrix stretches the image's unit square to the full page size, and the name P matches
  // the page's XObject resource.
  const std::string content = "q " + pageWidth + " 0 0 " + pageHeight + " 0 0 cm /P Do Q\n";
  const int contents = NewObject();
  BeginObject(contents);
  Write(Format("<< /Length %zu >>\nstream\n", content.size()));
  Write(content);
  Write("endstream\nendobj\n");

  const int pageObject = NewObject();
  BeginObject(pageObject);
  Write(
      Format("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 ", kPagesObject) + pageWidth + " " +
      pageHeight +
      Format("] /Resources << /XObject << /P %d 0 R >> >> /Contents %d 0 R >>\n", image, contents) +
      "endobj\n");
  // Page numbers are kept in order for the Kids array that Finish writes.
  pageObjects_.push_back(pageObject);
}

void TPdfImageWriter::WriteBlankPage() {
  // One white pixel keeps the document valid.
  const uint8_t white[3] = {255, 255, 255};
  WritePage(1, 1, DeflateBytes(white, kDeflateLevel));
}

void TPdfImageWriter::Finish() {
  // A document with no pages gets one blank page, so the page tree is never empty.
  if (pageObjects_.empty()) WriteBlankPage();
  BeginObject(kPagesObject);
  std::string kids;
  for (const int page : pageObjects_) kids += Format("%d 0 R ", page);
  Write("<< /Type /Pages /Kids [" + kids +
        Format("] /Count %zu >>\nendobj\n", pageObjects_.size()));
  BeginObject(kCatalogObject);
  Write(Format("<< /Type /Catalog /Pages %d 0 R >>\nendobj\n", kPagesObject));
  // startxref must point at the first byte of the table, so the position is taken before the table
  // is written.
  const uint64_t xref = written_;
  // The count includes object 0, the free list head, which offsets_ does not hold. Each entry is
  // exactly 20 bytes long.
  Write(Format("xref\n0 %zu\n0000000000 65535 f \n", offsets_.size() + 1));
  for (const uint64_t offset : offsets_)
    Write(Format("%010llu 00000 n \n", static_cast<unsigned long long>(offset)));
  // %%%% in the format produces the %%EOF end marker.
  Write(Format("trailer\n<< /Size %zu /Root %d 0 R >>\nstartxref\n%llu\n%%%%EOF\n",
               offsets_.size() + 1, kCatalogObject, static_cast<unsigned long long>(xref)));
}

}  // namespace vcl
