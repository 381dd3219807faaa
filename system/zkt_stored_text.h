#pragma once
// Values kept in text stores (ini files and XML) reversibly. A profile file cannot hold a line
// break, trims values and drops one pair of quotes; XML cannot hold NUL and most control
// characters and folds CR. A value that would suffer is stored as the marker "=?zkt?" followed
// by the value with '%', blanks, quotes, control characters and the characters XML forbids
// written as %XX or %uXXXX. Every other value is stored as it stands, so ordinary files stay
// as people and other programs wrote them.

#include "platform/base/ustring.h"

namespace zkt {

inline constexpr char16_t kStoredTextMarker[] = u"=?zkt?";

vcl::String EscapeStoredText(vcl::StringView value);
// Anything not made by EscapeStoredText is returned as it stands; a broken escape sequence
// is kept as text.
vcl::String UnescapeStoredText(vcl::StringView stored);

}  // namespace zkt
