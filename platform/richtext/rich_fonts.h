#pragma once
// The screen fonts of a document's character formats at 96 pixels per inch, made once each.

#include <deque>
#include <memory>

#include "platform/graphics/font.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/richtext/rich_document.h"

namespace vcl::rich {

constexpr int kScreenPixelsPerInch = 96;

inline int TwipsToPixels(int twips) {
  const int64_t scaled = int64_t{twips} * kScreenPixelsPerInch;
  return static_cast<int>((scaled >= 0 ? scaled + kTwipsPerInch / 2 : scaled - kTwipsPerInch / 2) /
                          kTwipsPerInch);
}
inline int PixelsToTwips(int pixels) {
  return static_cast<int>(int64_t{pixels} * kTwipsPerInch / kScreenPixelsPerInch);
}

// The size a character is drawn at: sub- and superscripts at two thirds, small capitals at four
// fifths.
int DisplayHalfPoints(const TCharFormat& format);
// Pixels the baseline moves up (down when negative) for sub- and superscripts and raised text.
int BaselineShift(const TCharFormat& format);
// The text as drawn: capitals for the two kinds of capitals.
String DisplayText(const TCharFormat& format, StringView text);
// Small capitals shrink only the small letters: the format a character is drawn in.
bool ShownSmall(const TCharFormat& format, char16_t c);
TCharFormat ShownFormat(const TCharFormat& format, char16_t c);

class TRichFonts {
 public:
  explicit TRichFonts(const TRichDocument& doc) : doc_(doc) {}

  // Style, size and face of format; colours are the painter's business.
  const TFont& For(const TCharFormat& format) { return *EntryFor(format).made; }
  const TTextMetric& Metrics(const TCharFormat& format) { return EntryFor(format).metrics; }

 private:
  struct Entry {
    int font;
    int half_points;
    TFontStyles style;
    std::unique_ptr<TFont> made;
    TTextMetric metrics;
  };
  const Entry& EntryFor(const TCharFormat& format);
  const TRichDocument& doc_;
  std::deque<Entry> entries_;  // references stay valid as it grows
};

}  // namespace vcl::rich
