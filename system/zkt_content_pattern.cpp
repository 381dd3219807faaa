#include "system/zkt_content_pattern.h"

#include <string.h>

#include <vector>

#include "platform/base/unicode_text.h"

namespace zkt {
namespace {

constexpr size_t kPlane = 0x10000;

bool IsHighSurrogate(char32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// The folding of the basic plane and of plane 1, the only planes with letters in two cases,
// read once from the Unicode library.
struct TFoldTables {
  std::vector<char16_t> Basic = std::vector<char16_t>(kPlane);
  std::vector<char32_t> Supplementary = std::vector<char32_t>(kPlane);
};

TFoldTables MakeFoldTables() {
  TFoldTables tables;
  vcl::String basic(kPlane, u' ');
  for (size_t c = 1; c < kPlane; ++c)
    if (!IsHighSurrogate(c) && !IsLowSurrogate(c)) basic[c] = static_cast<char16_t>(c);
  const vcl::String basicFolded = vcl::UnicodeFoldCase(basic);
  for (size_t c = 0; c < kPlane; ++c)
    tables.Basic[c] =
        basic[c] == static_cast<char16_t>(c) ? basicFolded[c] : static_cast<char16_t>(c);

  vcl::String pairs;
  pairs.reserve(2 * kPlane);
  for (size_t c = 0; c < kPlane; ++c) {
    pairs.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    pairs.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
  const vcl::String pairsFolded = vcl::UnicodeFoldCase(pairs);
  for (size_t c = 0; c < kPlane; ++c) {
    const char32_t high = pairsFolded[2 * c], low = pairsFolded[2 * c + 1];
    tables.Supplementary[c] = IsHighSurrogate(high) && IsLowSurrogate(low)
                                  ? kPlane + ((high - 0xD800) << 10) + (low - 0xDC00)
                                  : static_cast<char32_t>(kPlane + c);
  }
  return tables;
}

const TFoldTables& FoldTables() {
  static const TFoldTables tables = MakeFoldTables();
  return tables;
}

bool IsContinuation(uint8_t b) {
  return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character that starts at bytes[i], or 0.
size_t Utf8Length(std::span<const uint8_t> bytes, size_t i) {
  const uint8_t lead = bytes[i];
  const size_t left = bytes.size() - i;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && IsContinuation(bytes[i + 1]) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3) return 0;
    const uint8_t second = bytes[i + 1];
    const uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
    const uint8_t high = lead == 0xED ? 0x9F : 0xBF;
    return second >= low && second <= high && IsContinuation(bytes[i + 2]) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4) return 0;
    const uint8_t second = bytes[i + 1];
    const uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
    const uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
    return second >= low && second <= high && IsContinuation(bytes[i + 2]) &&
                   IsContinuation(bytes[i + 3])
               ? 4
               : 0;
  }
  return 0;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void AppendUtf16Le(std::string& out, char32_t c) {
  const auto unit = [&out](char32_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  };
  if (c < kPlane) {
    unit(c);
  } else {
    unit(0xD800 + ((c - kPlane) >> 10));
    unit(0xDC00 + ((c - kPlane) & 0x3FF));
  }
}

void FoldAll(std::u32string& points) {
  for (char32_t& c : points) c = FoldCodePoint(c);
}

}  // namespace

char32_t FoldCodePoint(char32_t c) {
  if (c < kPlane) return FoldTables().Basic[c];
  if (c < 2 * kPlane) return FoldTables().Supplementary[c - kPlane];
  return c;
}

std::u32string DecodeUtf8(std::span<const uint8_t> bytes) {
  std::u32string points;
  points.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const uint8_t lead = bytes[i];
    switch (Utf8Length(bytes, i)) {
      case 1:
        points.push_back(lead);
        break;
      case 2:
        points.push_back(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
        i += 1;
        break;
      case 3:
        points.push_back(((lead & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) |
                         (bytes[i + 2] & 0x3F));
        i += 2;
        break;
      case 4:
        points.push_back(((lead & 0x07) << 18) | ((bytes[i + 1] & 0x3F) << 12) |
                         ((bytes[i + 2] & 0x3F) << 6) | (bytes[i + 3] & 0x3F));
        i += 3;
        break;
      default:
        points.push_back(kUndecodable + lead);
    }
    ++i;
  }
  return points;
}

std::u32string DecodeUtf16Le(std::span<const uint8_t> bytes, uint64_t offset) {
  std::u32string points;
  points.reserve(bytes.size() / 2);
  const auto unitAt = [&bytes](size_t i) -> char32_t { return bytes[i] | (bytes[i + 1] << 8); };
  for (size_t i = offset % 2; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unitAt(i);
    if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
      points.push_back(kPlane + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
      i += 2;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      points.push_back(kUndecodable + unit);
    } else {
      points.push_back(unit);
    }
  }
  return points;
}

TZKTContentPattern::TZKTContentPattern(vcl::StringView text, bool caseSensitive)
    : case_sensitive_(caseSensitive) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      points_.push_back(kPlane + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) findable_ = false;
      points_.push_back(unit);
    }
  }
  if (!case_sensitive_) FoldAll(points_);
  for (const char32_t c : points_) {
    AppendUtf8(utf8_, c);
    AppendUtf16Le(utf16le_, c);
  }
  failure_.assign(points_.size() + 1, 0);
  for (size_t i = 1, k = 0; i < points_.size(); ++i) {
    while (k > 0 && points_[i] != points_[k]) k = failure_[k];
    if (points_[i] == points_[k]) ++k;
    failure_[i + 1] = k;
  }
}

bool TZKTContentPattern::FoundIn(std::span<const uint8_t> bytes, uint64_t offset) const {
  if (!findable_ || points_.empty()) return false;
  return case_sensitive_ ? FoundExactly(bytes, offset) : FoundFolded(bytes, offset);
}

bool TZKTContentPattern::FoundExactly(std::span<const uint8_t> bytes, uint64_t offset) const {
  // A valid character is read whole wherever it starts, so the text's bytes found anywhere are
  // the text's characters.
  if (memmem(bytes.data(), bytes.size(), utf8_.data(), utf8_.size()) != nullptr) return true;
  for (size_t from = 0; from < bytes.size();) {
    const void* hit =
        memmem(bytes.data() + from, bytes.size() - from, utf16le_.data(), utf16le_.size());
    if (hit == nullptr) return false;
    const size_t at = static_cast<const uint8_t*>(hit) - bytes.data();
    if ((offset + at) % 2 == 0) return true;
    from = at + 1;
  }
  return false;
}

bool TZKTContentPattern::FoundFolded(std::span<const uint8_t> bytes, uint64_t offset) const {
  std::u32string text = DecodeUtf8(bytes);
  FoldAll(text);
  if (FoundInPoints(text)) return true;
  text = DecodeUtf16Le(bytes, offset);
  FoldAll(text);
  return FoundInPoints(text);
}

bool TZKTContentPattern::FoundInPoints(const std::u32string& text) const {
  size_t k = 0;
  for (const char32_t c : text) {
    while (k > 0 && c != points_[k]) k = failure_[k];
    if (c == points_[k] && ++k == points_.size()) return true;
  }
  return false;
}

}  // namespace zkt
