#pragma once
// The description the freedesktop Trash keeps of each trashed item (info/NAME.trashinfo): the
// item's original path, percent-encoded, and the local time it was deleted. Reading is a pure
// parser; a malformed description reads as nothing.

#include <optional>
#include <string>
#include <string_view>

namespace vcl {

struct TTrashInfo {
  std::string Path;          // absolute, decoded
  std::string DeletionDate;  // "YYYY-MM-DDThh:mm:ss", local time
};

// Encodes every byte of a path but unreserved characters and '/'.
std::string PercentEncodePath(std::string_view path);
// Nothing when an escape is cut short or not hexadecimal.
std::optional<std::string> PercentDecode(std::string_view text);

// The [Trash Info] group's Path and DeletionDate; nothing without the group, without an
// absolute decodable Path holding no NUL, or with a date not of the form above. Other keys and
// groups are passed over; the first Path and DeletionDate of the group count.
std::optional<TTrashInfo> ParseTrashInfo(std::string_view text);
std::string FormatTrashInfo(const TTrashInfo& info);

}  // namespace vcl
