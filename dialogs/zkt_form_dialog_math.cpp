// The form-embedded dialogs' arithmetic.

#include "dialogs/zkt_form_dialog_math.h"

#include <algorithm>
#include <cmath>

namespace zkt {

namespace {

// Horizontal half of packed base units: the low 16 bits.
int Low(int32_t units) {
  return static_cast<int>(static_cast<uint32_t>(units) & 0xFFFF);
}
// Vertical half: the high 16 bits. The value is shifted as unsigned, so a set top bit cannot
// sign-extend.
int High(int32_t units) {
  return static_cast<int>(static_cast<uint32_t>(units) >> 16);
}

// Rounds to nearest, ties to even.
int RoundEven(double value) {
  // std::nearbyint follows the current rounding mode, which by default is to-nearest-even: 2.5
  // gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

// Equal units give 1.0. Otherwise the step is 1.1 when units grew and 0.9 when they shrank.
// Unscaled, the ratio is multiplied by the step: designed 6, current 8 gives 8/6 × 1.1 ≈ 1.4667.
// Scaled, it is the bare step.
double Factor(int designed, int current, bool scaled) {
  if (designed == current) return 1.0;
  const double step = designed < current ? 1.1 : 0.9;
  return scaled ? step : static_cast<double>(current) / designed * step;
}

// Little-endian and truncated to 16 bits: 1119 (0x045F) writes 5F 04, and -1 writes FF FF.
void PutWord(std::vector<uint8_t>& bytes, int value) {
  const auto word = static_cast<uint16_t>(value);
  bytes.push_back(static_cast<uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<uint8_t>(word >> 8));
}

// Low word first, so the 32-bit value is little-endian as a whole.
void PutLong(std::vector<uint8_t>& bytes, uint32_t value) {
  PutWord(bytes, static_cast<int>(value & 0xFFFF));
  PutWord(bytes, static_cast<int>(value >> 16));
}

// Reads a little-endian word as signed, so FF FF comes back as -1.
int Word(const uint8_t* bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

// Header: style, extended style, item count, x, y, cx, cy = 18 bytes, plus three zero words = 24.
// Item: style, extended style, four coordinates, id, two class words, three zero words = 28. Total
// 52.
constexpr size_t kTemplateSize = 52;

}  // namespace

// Example: designed (6,13), current (8,16), unscaled gives horizontal ≈ 1.4667 and vertical 16/13
// ≈ 1.2308. Scaled gives 1.1 and 1.0.
TZKTRescaleFactors RescaleFactors(int32_t designed, int32_t current, bool scaled) {
  // A stored 0 (or a half of it 0) is no record of the designer's units.
  if (Low(designed) == 0 || High(designed) == 0) designed = current;
  const int sx = Low(designed), sy = High(designed);
  const int cx = Low(current), cy = High(current);
  TZKTRescaleFactors factors;
  factors.Horizontal = Factor(sx, cx, scaled);
  // Unlike the horizontal factor, the vertical one takes no 1.1/0.9 step. When scaled it is always
  // 1.0.
  factors.Vertical = scaled || sy == cy ? 1.0 : static_cast<double>(cy) / sy;
  return factors;
}

// Width and height are rounded on their own, and right is left + width, not round(right × h). For
// left 1, width 1, h 1.5: left 2, width 2, right 4, where round(2 × 1.5) would give 3.
vcl::TRect RescaleBounds(const vcl::TRect& bounds, const TZKTRescaleFactors& factors) {
  const int left = RoundEven(bounds.Left * factors.Horizontal);
  const int top = RoundEven(bounds.Top * factors.Vertical);
  const int width = RoundEven(bounds.Width() * factors.Horizontal);
  const int height = RoundEven(bounds.Height() * factors.Vertical);
  return {left, top, left + width, top + height};
}

std::vector<uint8_t> BuildFileDialogTemplate(int formClientWidth, int formClientHeight,
                                             const vcl::TRect& componentBounds,
                                             const TZKTTemplateMetrics& metrics) {
  // Clamped to 1 so zero base units cannot divide by zero below.
  const double bx = std::max(1, Low(metrics.BaseUnits));
  const double by = std::max(1, High(metrics.BaseUnits));
  std::vector<uint8_t> bytes;
  bytes.reserve(kTemplateSize);
  PutLong(bytes, 0x44000000);  // WS_CHILD, WS_CLIPSIBLINGS
  PutLong(bytes, 0);
  // Exactly one item follows. The header's x and y are 0.
  PutWord(bytes, 1);
  PutWord(bytes, 0);
  PutWord(bytes, 0);
  // Pixels become horizontal dialog units as × 4 / base width. Client 400, edge 2, base 8: (4 +
  // 400) × 4 / 8 = 202.
  PutWord(bytes, RoundEven((2 * metrics.CxEdge + formClientWidth) * 4 / bx));
  // Vertical units are × 8 / base height, and the caption and both edges are added. Client 300,
  // caption 19, edge 2, base 16: 323 × 8 / 16 = 161.5, which rounds to 162.
  PutWord(bytes, RoundEven((metrics.CyCaption + formClientHeight + 2 * metrics.CyEdge) * 8 / by));
  for (int i = 0; i < 3; ++i) PutWord(bytes, 0);  // no menu, default class, no title
  // The item starts at offset 24, so its x, y, cx and cy land at offsets 32–38 and its id at 40,
  // as ReadFileDialogTemplate expects.
  PutLong(bytes, 0x40020000);                     // WS_CHILD, WS_GROUP
  PutLong(bytes, 0);
  PutWord(bytes, RoundEven(componentBounds.Left * 4 / bx));
  PutWord(bytes, RoundEven(componentBounds.Top * 8 / by));
  PutWord(bytes, RoundEven(componentBounds.Width() * 4 / bx));
  PutWord(bytes, RoundEven(componentBounds.Height() * 8 / by));
  PutWord(bytes, 1119);  // stc32
  // 0xFFFF marks the next word as a predefined class ordinal rather than a class name.
  PutWord(bytes, 0xFFFF);
  PutWord(bytes, 0x0082);                         // static
  for (int i = 0; i < 3; ++i) PutWord(bytes, 0);  // no title, no creation data, closing word
  return bytes;
}

// Offsets match BuildFileDialogTemplate. Coordinates read back signed, while the id is cast back
// to unsigned 16 bits, so 1119 stays 1119.
bool ReadFileDialogTemplate(const uint8_t* bytes, size_t size, TZKTDialogTemplate& result) {
  if (!bytes || size < kTemplateSize) return false;
  result.Width = Word(bytes, 14);
  result.Height = Word(bytes, 16);
  const int x = Word(bytes, 32), y = Word(bytes, 34);
  result.Item = {x, y, x + Word(bytes, 36), y + Word(bytes, 38)};
  result.ItemId = static_cast<uint16_t>(Word(bytes, 40));
  return true;
}

// Folder "/home" with spec "\"a\" \"b\"" gives "/home/a" and "/home/b", and spec "x" gives
// "/home/x". Empty quotes are skipped. An unclosed quote takes the rest of the text. An empty
// folder becomes "/".
std::vector<vcl::String> SelectedFiles(const vcl::String& folder, const vcl::String& spec) {
  if (spec.empty()) return {folder};
  vcl::String base = folder;
  if (base.empty() || base.back() != u'/') base += u'/';
  if (spec.front() != u'"') return {base + spec};
  std::vector<vcl::String> files;
  size_t at = 0;
  while (at < spec.size()) {
    const size_t open = spec.find(u'"', at);
    if (open == vcl::String::npos) break;
    const size_t close = spec.find(u'"', open + 1);
    const vcl::String name =
        spec.substr(open + 1, close == vcl::String::npos ? vcl::String::npos : close - open - 1);
    if (!name.empty()) files.push_back(base + name);
    if (close == vcl::String::npos) break;
    at = close + 1;
  }
  return files;
}

// "\"C:/a b\" x" gives "C:/a b". "ab\"c", with a single quote, gives "abc".
vcl::String FirstQuotedPath(const vcl::String& path) {
  vcl::String result = path;
  const size_t first = result.find(u'"');
  if (first == vcl::String::npos) return result;
  result.erase(first, 1);
  const size_t second = result.find(u'"', first);
  if (second != vcl::String::npos) result.erase(second);
  return result;
}

// "/tmp/" gives "/tmp". "C:\\" keeps its delimiter because a colon precedes it, and "/" keeps its
// own because it is one character long.
vcl::String TrimInitialDir(const vcl::String& dir) {
  if (dir.size() > 1 && (dir.back() == u'/' || dir.back() == u'\\') && dir[dir.size() - 2] != u':')
    return dir.substr(0, dir.size() - 1);
  return dir;
}

// Width 200 gives a quarter of 50 (integer division). For n = 2, x = round(1.5 × 50) = 75, the
// centre of the second quarter. y is the vertical midpoint.
vcl::TPoint ToolBarClickPoint(const vcl::TRect& client, int n) {
  const int w = client.Width() / 4;
  return {client.Left + RoundEven((n - 0.5) * w), (client.Top + client.Bottom) / 2};
}

// "A|*.a" becomes A, NUL, *.a, NUL, NUL. The first added NUL ends the last string and the second
// ends the list.
std::u16string FilterBuffer(const vcl::String& filter) {
  if (filter.empty()) return {};
  std::u16string buffer = filter;
  for (char16_t& c : buffer)
    if (c == u'|') c = 0;
  buffer.push_back(0);
  buffer.push_back(0);
  return buffer;
}

}  // namespace zkt
