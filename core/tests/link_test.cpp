#include <gtest/gtest.h>

#include "core/zkt_link.h"

namespace zkt {
namespace {

TEST(CompleteLink, AddsTheSchemeALinkLacks) {
  struct Case {
    const char16_t* link;
    bool no_web_prefix;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"www.example.org", false, u"http://www.example.org"},
      {u"www.example.org", true, u"www.example.org"},
      {u"ftp.example.org", false, u"ftp://ftp.example.org"},
      {u"ftp.example.org", true, u"ftp://ftp.example.org"},
      {u"someone@example.org", false, u"mailto:someone@example.org"},
      {u"@example", false, u"@example"},
      {u"https://example.org/www", false, u"https://example.org/www"},
      {u"C:\\readme.txt", false, u"C:\\readme.txt"},
      {u"readme.txt", false, u"readme.txt"},
      {u"", false, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompleteLink(c.link, c.no_web_prefix), c.expected) << vcl::StringToUtf8(c.link);
  }
}

}  // namespace
}  // namespace zkt
