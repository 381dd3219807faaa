#pragma once
// A PDF made of page pictures: each page is one RGB image, deflated (/FlateDecode) and drawn
// over the whole page. Pages are written as they end, so only the page being drawn is held in
// memory; the bytes go to a sink in order (a file or a print job).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vcl {

class TBitmap;

class TPdfImageWriter {
 public:
  using TSink = std::function<void(std::span<const uint8_t>)>;

  // dpi: pixels per inch of the pictures, which gives the page size in points.
  TPdfImageWriter(TSink sink, int dpi);

  // Writes the header on the first page; each later page follows the one before.
  void AddPage(const TBitmap& page);
  // Writes the page tree, the catalog, the cross-reference table and the trailer. A document
  // without pages gets one blank page, as a PDF needs one.
  void Finish();

 private:
  int NewObject();
  void BeginObject(int number);
  void Write(std::string_view text);
  void Write(std::span<const uint8_t> bytes);
  void WriteBlankPage();
  void WritePage(int width, int height, std::span<const uint8_t> deflated);

  TSink sink_;
  int dpi_;
  uint64_t written_ = 0;
  std::vector<uint64_t> offsets_;  // by object number - 1
  std::vector<int> pageObjects_;
  bool headerWritten_ = false;
};

// Deflates bytes with zlib (the zlib format that /FlateDecode reads).
std::vector<uint8_t> DeflateBytes(std::span<const uint8_t> bytes, int level);

}  // namespace vcl
