// The printer's names and device mode as movable blocks, and back onto the printer.

#include "dialogs/common/zkt_print_commdlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/ui/printer.h"

namespace zkt {

namespace {

constexpr size_t kNamesHeader = 8;  // four 16-bit words

// Little-endian, low byte first, matching how Word reads it back.
void PutWord(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t Word(const uint8_t* bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The NUL-closed name at a character offset, or nothing when it leaves the block.
std::optional<vcl::String> NameAt(const TZKTGlobalBlock& block, uint16_t offset) {
  const size_t characters = block.Size() / 2;
  // Offsets count characters, so anything below 4 points into the header and is refused.
  if (offset * size_t{2} < kNamesHeader || offset >= characters) return std::nullopt;
  vcl::String name;
  for (size_t i = offset; i < characters; ++i) {
    const uint16_t c = Word(block.Data(), i * 2);
    // A name must close inside the block; running off its end gives nothing.
    if (c == 0) return name;
    name.push_back(static_cast<char16_t>(c));
  }
  return std::nullopt;
}

constexpr const char16_t* kDriver = u"CUPS";
constexpr const char16_t* kFileOutput = u"PDF file";

}  // namespace

// Lays out header and names by character: driver "CUPS", device "lp" and output "lp" put the
// driver at 4, the device at 9, the output at 12, for 15 characters or 30 bytes.
TZKTGlobalBlock DeviceNamesBlock(const TZKTDeviceNames& names) {
  const size_t driver = kNamesHeader / 2;
  const size_t device = driver + names.Driver.size() + 1;
  const size_t output = device + names.Device.size() + 1;
  const size_t end = output + names.Output.size() + 1;
  // Offsets are 16-bit words: names too long for them make no block rather than a cut one.
  if (end > 0xFFFF) return {};
  // The zeroed bytes already hold each name's closing NUL.
  std::vector<uint8_t> bytes(end * 2, 0);
  PutWord(bytes, 0, static_cast<uint16_t>(driver));
  PutWord(bytes, 2, static_cast<uint16_t>(device));
  PutWord(bytes, 4, static_cast<uint16_t>(output));
  PutWord(bytes, 6, names.Default ? 1 : 0);
  const auto put = [&](size_t at, const vcl::String& text) {
    for (size_t i = 0; i < text.size(); ++i) PutWord(bytes, (at + i) * 2, text[i]);
  };
  put(driver, names.Driver);
  put(device, names.Device);
  put(output, names.Output);
  return TZKTGlobalBlock(std::move(bytes));
}

std::optional<TZKTDeviceNames> ReadDeviceNames(const TZKTGlobalBlock& block) {
  // The smallest readable block is the header plus three empty names: 8 + 6 bytes.
  if (block.Size() < kNamesHeader + 6) return std::nullopt;
  const auto driver = NameAt(block, Word(block.Data(), 0));
  const auto device = NameAt(block, Word(block.Data(), 2));
  const auto output = NameAt(block, Word(block.Data(), 4));
  if (!driver || !device || !output) return std::nullopt;
  // Only bit 0 of the fourth word is the default flag.
  return TZKTDeviceNames{*driver, *device, *output, (Word(block.Data(), 6) & 1) != 0};
}

void SetDevModeName(DEVMODEW& mode, const vcl::String& device) {
  std::fill(std::begin(mode.dmDeviceName), std::end(mode.dmDeviceName), 0);
  // Slot 31 always stays NUL, so a longer name is cut, never left unclosed.
  std::copy_n(device.begin(), std::min<size_t>(device.size(), 31), mode.dmDeviceName);
}

TZKTGlobalBlock DevModeBlock(const DEVMODEW& mode) {
  DEVMODEW sized = mode;
  // The size is stamped so ReadDevMode accepts the block.
  sized.dmSize = sizeof(DEVMODEW);
  std::vector<uint8_t> bytes(sizeof(DEVMODEW));
  std::memcpy(bytes.data(), &sized, sizeof(DEVMODEW));
  return TZKTGlobalBlock(std::move(bytes));
}

std::optional<DEVMODEW> ReadDevMode(const TZKTGlobalBlock& block) {
  if (block.Size() < sizeof(DEVMODEW)) return std::nullopt;
  DEVMODEW mode;
  std::memcpy(&mode, block.Data(), sizeof(DEVMODEW));
  if (mode.dmSize < sizeof(DEVMODEW)) return std::nullopt;
  // Forces a closing NUL whatever the block held.
  mode.dmDeviceName[31] = 0;
  return mode;
}

const std::vector<TZKTPaper>& StandardPapers() {
  // Built once; PaperOfSize and PaperOfId hand out pointers into it that stay valid.
  static const std::vector<TZKTPaper> papers = {
      {9, u"A4", 21000, 29700, false},          {8, u"A3", 29700, 42000, false},
      {11, u"A5", 14800, 21000, false},         {34, u"B5", 17600, 25000, false},
      {1, u"Letter", 21590, 27940, false},      {5, u"Legal", 21590, 35560, false},
      {7, u"Executive", 18415, 26670, false},   {20, u"Envelope #10", 10477, 24130, true},
      {27, u"Envelope DL", 11000, 22000, true}, {28, u"Envelope C5", 16200, 22900, true},
  };
  return papers;
}

const TZKTPaper* PaperOfSize(int widthHmm, int lengthHmm) {
  // Within 100 hundredths, so a size cut to tenths of a millimetre still matches.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 100; };
  for (const TZKTPaper& paper : StandardPapers())
    if ((near(paper.WidthHmm, widthHmm) && near(paper.LengthHmm, lengthHmm)) ||
        (near(paper.WidthHmm, lengthHmm) && near(paper.LengthHmm, widthHmm)))
      return &paper;
  return nullptr;
}

const TZKTPaper* PaperOfId(int16_t id) {
  for (const TZKTPaper& paper : StandardPapers())
    if (paper.Id == id) return &paper;
  return nullptr;
}

TZKTDeviceNames PrinterNames(const vcl::String& queue) {
  // An empty queue means output to a PDF file; otherwise the output is the queue itself.
  return {kDriver, queue, queue.empty() ? vcl::String(kFileOutput) : queue, false};
}

TZKTDeviceNames PrinterNames(const vcl::TPrinter& printer) {
  return PrinterNames(vcl::Utf8ToString(printer.Queue()));
}

DEVMODEW PrinterDevMode(const vcl::TPrinter& printer) {
  DEVMODEW mode;
  SetDevModeName(mode, vcl::Utf8ToString(printer.Queue()));
  const int width = printer.PaperWidthHmm(), length = printer.PaperLengthHmm();
  // A paper wider than long is landscape: 29700 by 21000 gives width 2100 and length 2970 tenths,
  // landscape.
  mode.dmOrientation = width > length ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  // Device modes keep the paper upright, in tenths of a millimetre.
  mode.dmPaperWidth = static_cast<int16_t>(std::min(width, length) / 10);
  // Clamped to int16's top.
  mode.dmPaperLength = static_cast<int16_t>(std::min(std::max(width, length) / 10, 0x7FFF));
  const TZKTPaper* paper = PaperOfSize(width, length);
  // A size outside the table is DMPAPER_USER.
  mode.dmPaperSize = paper ? paper->Id : DMPAPER_USER;
  mode.dmCopies = static_cast<int16_t>(std::min(printer.Copies(), 0x7FFF));
  // DM_DEFAULTSOURCE is claimed with the default source left at DMBIN_AUTO.
  mode.dmFields =
      DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_DEFAULTSOURCE;
  return mode;
}

bool SwitchPrinter(vcl::TPrinter& printer, const TZKTGlobalBlock& names,
                   const TZKTGlobalBlock& mode) {
  const std::optional<TZKTDeviceNames> device = ReadDeviceNames(names);
  // The queue changes only when the names block reads.
  if (device) printer.SetQueue(vcl::StringToUtf8(device->Device));
  if (const std::optional<DEVMODEW> read = ReadDevMode(mode)) {
    // Copies and paper each change only when their field flags say so.
    if (read->dmFields & DM_COPIES) printer.SetCopies(read->dmCopies);
    if ((read->dmFields & DM_PAPERWIDTH) && (read->dmFields & DM_PAPERLENGTH) &&
        read->dmPaperWidth > 0 && read->dmPaperLength > 0) {
      // Tenths back to hundredths: Executive stored as 1841 by 2667 tenths returns as 18410 by
      // 26670, which PaperOfSize turns back into 18415 by 26670.
      int width = read->dmPaperWidth * 10, length = read->dmPaperLength * 10;
      // A standard paper keeps its exact size.
      if (const TZKTPaper* paper = PaperOfSize(width, length))
        width = paper->WidthHmm, length = paper->LengthHmm;
      // The printer takes the size as laid out, so landscape swaps the upright pair.
      if (read->dmOrientation == DMORIENT_LANDSCAPE) std::swap(width, length);
      printer.SetPaperSize(width, length);
    }
  }
  // The result reports only the names; a device mode may apply even when it is false.
  return device.has_value();
}

}  // namespace zkt
