#include "platform/richtext/code_page.h"

#include <iconv.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace vcl::rich {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t Windows1252Character(uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t c = kHighControls[byte - 0x80];
  return c != 0 ? c : byte;
}

// The converter's name of a page; nullptr for pages it is not asked about.
const char* ConverterName(int codePage) {
  switch (codePage) {
    case 437:
      return "CP437";
    case 850:
      return "CP850";
    case 874:
      return "CP874";
    case 932:
      return "CP932";
    case 936:
      return "CP936";
    case 949:
      return "CP949";
    case 950:
      return "CP950";
    case 1250:
      return "CP1250";
    case 1251:
      return "CP1251";
    case 1253:
      return "CP1253";
    case 1254:
      return "CP1254";
    case 1255:
      return "CP1255";
    case 1256:
      return "CP1256";
    case 1257:
      return "CP1257";
    case 1258:
      return "CP1258";
    case 10000:
      return "MACINTOSH";
    default:
      return nullptr;
  }
}

// One page: its converter, opened once and kept, and its 256 single bytes converted once.
// Double-byte pairs are converted as they come.
struct PageTable {
  iconv_t converter = reinterpret_cast<iconv_t>(-1);
  PageTable() = default;
  PageTable(const PageTable&) = delete;
  PageTable& operator=(const PageTable&) = delete;
  ~PageTable() {
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
  }
  std::array<char16_t, 256> single{};

  // Up to two bytes to one UTF-16 unit; 0 when the page has no such character.
  char16_t Convert(const uint8_t* bytes, size_t count) {
    if (converter == reinterpret_cast<iconv_t>(-1)) return 0;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char in[2] = {static_cast<char>(bytes[0]), count > 1 ? static_cast<char>(bytes[1]) : '\0'};
    char out[8] = {};
    char* in_ptr = in;
    char* out_ptr = out;
    size_t in_left = count, out_left = sizeof out;
    const size_t done = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
    if (done == static_cast<size_t>(-1) || in_left != 0) return 0;
    // Pages with combining marks (1255, 1258) hold a character back until told the input ends.
    if (iconv(converter, nullptr, nullptr, &out_ptr, &out_left) == static_cast<size_t>(-1))
      return 0;
    // Characters beyond the basic plane, or bytes that give two characters, name no one unit.
    if (sizeof out - out_left != 2) return 0;
    return static_cast<char16_t>(static_cast<uint8_t>(out[0]) |
                                 (static_cast<uint8_t>(out[1]) << 8));
  }
};

std::mutex& TablesMutex() {
  static std::mutex mutex;
  return mutex;
}

// The tables live as long as the process: a handful of pages at most.
PageTable& TableFor(int codePage, const char* name) {
  static std::map<int, std::unique_ptr<PageTable>> tables;
  auto& table = tables[codePage];
  if (!table) {
    table = std::make_unique<PageTable>();
    table->converter = iconv_open("UTF-16LE", name);
    for (int b = 0; b < 256; ++b) {
      const uint8_t byte = static_cast<uint8_t>(b);
      const char16_t c = b >= 0x80 ? table->Convert(&byte, 1) : 0;
      table->single[b] = c != 0 ? c : Windows1252Character(byte);
    }
  }
  return *table;
}

bool IsDoubleBytePage(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

}  // namespace

char16_t CodePageCharacter(int codePage, uint8_t byte) {
  if (byte < 0x80) return byte;
  if (codePage == 28591) return byte;
  if (codePage == kDefaultCodePage || ConverterName(codePage) == nullptr)
    return Windows1252Character(byte);
  std::lock_guard lock(TablesMutex());
  return TableFor(codePage, ConverterName(codePage)).single[byte];
}

bool IsLeadByte(int codePage, uint8_t byte) {
  if (!IsDoubleBytePage(codePage)) return false;
  // Shift-JIS leaves 0xA1 to 0xDF single (half-width katakana).
  if (codePage == 932) return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
  return byte >= 0x81 && byte <= 0xFE;
}

char16_t DoubleByteCharacter(int codePage, uint8_t lead, uint8_t trail) {
  const char* name = ConverterName(codePage);
  if (name == nullptr || !IsDoubleBytePage(codePage)) return u'\uFFFD';
  std::lock_guard lock(TablesMutex());
  const uint8_t pair[2] = {lead, trail};
  const char16_t c = TableFor(codePage, name).Convert(pair, 2);
  return c != 0 ? c : u'\uFFFD';
}

int CharsetCodePage(int charset) {
  switch (charset) {
    case 77:
      return 10000;
    case 128:
      return 932;
    case 129:
      return 949;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    case 254:
      return 437;
    case 255:
      return 850;
    default:
      return 0;  // ANSI, default, symbol and the rest: the document's page
  }
}

std::optional<uint8_t> Windows1252Byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c && c != 0) return static_cast<uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace vcl::rich
