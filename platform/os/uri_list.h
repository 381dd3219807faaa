#pragma once
// The text/uri-list format that file drags carry: one URI a line, lines ending in CR LF (a bare
// LF is taken too), lines starting with '#' are comments. Only local file URIs name files here:
// "file:" with an empty host or "localhost" and an absolute path, percent-decoded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The local path a URI names; none for another scheme, another host, a path that is not
// absolute, a broken escape or one that decodes to a NUL byte. A query or fragment is left off.
std::optional<std::string> LocalPathOfUri(std::string_view uri);
// The local paths of a uri list, in order; every other line is skipped.
std::vector<std::string> LocalPathsOfUriList(std::string_view text);
// The file URI of an absolute path, every byte but the unreserved ones and '/' escaped.
std::string FileUriOfPath(std::string_view path);

}  // namespace vcl
