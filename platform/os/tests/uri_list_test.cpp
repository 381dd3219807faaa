// Paths from the uri lists that file drags carry: only local file URIs, percent-decoded.

#include <gtest/gtest.h>

#include "platform/os/uri_list.h"

namespace vcl {
namespace {

// Only scheme "file" with an empty or "localhost" host is accepted, both matched in any case. The
// query and fragment are cut off. Escapes are decoded, even %2F into a slash, but a truncated or
// non-hex escape and any NUL, raw or decoded, refuse the URI.
TEST(UriListTest, LocalFileUrisBecomeDecodedPaths) {
  const struct {
    std::string_view Uri;
    std::optional<std::string> Path;
  } cases[] = {
      {"file:///tmp/a%20b", "/tmp/a b"},
      {"file://localhost/srv/x", "/srv/x"},
      {"FILE://LocalHost/srv/x", "/srv/x"},
      {"file:/etc/hosts", "/etc/hosts"},
      {"file:///r%C3%A9sum%c3%a9", "/r\xC3\xA9sum\xC3\xA9"},
      {"file:///q?x=1#frag", "/q"},
      {"file:///a%2Fb", "/a/b"},
      {"http://example.org/file", std::nullopt},
      {"file://otherhost/x", std::nullopt},
      {"file://localhostx/x", std::nullopt},
      {"file://localhost", std::nullopt},
      {"file:relative/x", std::nullopt},
      {"file:///broken%2", std::nullopt},
      {"file:///broken%", std::nullopt},
      {"file:///bad%zz", std::nullopt},
      {"file:///nul%00x", std::nullopt},
      {std::string_view("file:///raw\0nul", 15), std::nullopt},
      {"file:///a\tb", std::nullopt},
      {"fil", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalPathOfUri(c.Uri), c.Path) << c.Uri;
}

// Comment lines, blank lines, non-file URIs and text that is no URI are skipped. Surrounding
// spaces are trimmed, CRLF and LF both end a line, and the last line needs no line end.
TEST(UriListTest, ListKeepsLocalPathsInOrderAndSkipsTheRest) {
  const std::string list =
      "# dragged\r\n"
      "file:///tmp/a%20b\r\n"
      "http://example.org/x\r\n"
      "\r\n"
      "  file:///tmp/c  \n"
      "not a uri\n"
      "file:///tmp/last";
  EXPECT_EQ(LocalPathsOfUriList(list),
            (std::vector<std::string>{"/tmp/a b", "/tmp/c", "/tmp/last"}));
  EXPECT_TRUE(LocalPathsOfUriList("").empty());
}

TEST(UriListTest, PathsComeBackFromTheirUris) {
  // Covers spaces, a literal percent, '#', '?', UTF-8 bytes and the root. The URI must escape
  // space, '#' and '?', and decoding it must give the same path back.
  for (const std::string path : {"/tmp/a b", "/x/%25/#?", "/\xC3\xA9t\xC3\xA9", "/"}) {
    const std::string uri = FileUriOfPath(path);
    EXPECT_EQ(uri.find_first_of(" #?"), std::string::npos) << uri;
    EXPECT_EQ(LocalPathOfUri(uri), path);
  }
}

}  // namespace
}  // namespace vcl
