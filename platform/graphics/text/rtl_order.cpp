/*
 * Computes the visual order of one line read right to left. Each character is classed as strong or
 * neutral, and each run of neutrals is resolved from its neighbours. Each left-to-right run is
 * reversed in place, and then the whole sequence is reversed, so those runs read forwards while
 * everything else reads backwards. Characters that end up right to left are mirrored.
 */
#include "platform/graphics/text/rtl_order.h"

#include <algorithm>
#include <cstddef>

namespace vcl::text {

namespace {

enum class Direction { Neutral, LeftToRight, RightToLeft };

bool IsRightToLeftLetter(char16_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsLeftToRightLetter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return true;
  // Apart from ASCII letters and digits, everything below 0xC0 is neutral, and so are the
  // multiplication and division signs.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, box drawing
  if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
  return !IsRightToLeftLetter(c);
}

Direction DirectionOf(char16_t c) {
  if (IsRightToLeftLetter(c)) return Direction::RightToLeft;
  if (IsLeftToRightLetter(c)) return Direction::LeftToRight;
  return Direction::Neutral;
}

char16_t Mirrored(char16_t c) {
  switch (c) {
    case u'(':
      return u')';
    case u')':
      return u'(';
    case u'[':
      return u']';
    case u']':
      return u'[';
    case u'{':
      return u'}';
    case u'}':
      return u'{';
    case u'<':
      return u'>';
    case u'>':
      return u'<';
    default:
      return c;
  }
}

}  // namespace

VisualLine RightToLeftVisualOrder(StringView line) {
  const size_t n = line.size();
  std::vector<Direction> resolved(n);
  for (size_t i = 0; i < n; ++i) resolved[i] = DirectionOf(line[i]);
  for (size_t i = 0; i < n;) {
    if (resolved[i] != Direction::Neutral) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && resolved[end] == Direction::Neutral) ++end;
    // The ends of the line count as right to left. A neutral run between two left-to-right
    // characters stays left to right, and any other neutral run becomes right to left.
    const Direction before = i > 0 ? resolved[i - 1] : Direction::RightToLeft;
    const Direction after = end < n ? resolved[end] : Direction::RightToLeft;
    const Direction taken = before == after ? before : Direction::RightToLeft;
    std::fill(resolved.begin() + static_cast<std::ptrdiff_t>(i),
              resolved.begin() + static_cast<std::ptrdiff_t>(end), taken);
    i = end;
  }

  // Left-to-right runs keep their order inside; the runs and right-to-left characters reverse.
  VisualLine visual;
  visual.Source.resize(n);
  for (size_t i = 0; i < n; ++i) visual.Source[i] = i;
  for (size_t i = 0; i < n;) {
    size_t end = i;
    while (end < n && resolved[end] == Direction::LeftToRight) ++end;
    if (end > i) {
      std::reverse(visual.Source.begin() + static_cast<std::ptrdiff_t>(i),
                   visual.Source.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    } else {
      ++i;
    }
  }
  // Example "abc!": '!' lies between left-to-right text and the line end, so it resolves right to
  // left. The run reversal gives 2,1,0,3, and the full reversal gives 3,0,1,2, which reads "!abc".
  std::reverse(visual.Source.begin(), visual.Source.end());
  for (size_t index : visual.Source) {
    // Example "(a)": both brackets resolve right to left and come out in the order ')', 'a', '('.
    // Mirroring them then shows "(a)".
    visual.Text += resolved[index] == Direction::RightToLeft ? Mirrored(line[index]) : line[index];
  }
  return visual;
}

}  // namespace vcl::text
