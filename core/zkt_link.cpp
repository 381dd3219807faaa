/*
 * Adds a scheme to bare links and asks the desktop to open the result.
 */
#include "core/zkt_link.h"

#include "platform/os/shell_execute.h"

namespace zkt {

using vcl::String;
using vcl::StringView;

String CompleteLink(StringView link, bool noWebPrefix) {
  // Any ':' counts as a scheme already, so "C:\a" or "news:x" come back unchanged.
  if (link.find(u':') != StringView::npos) return String(link);
  const auto starts_with = [&](StringView prefix) {
    return link.size() >= prefix.size() && vcl::SameText(link.substr(0, prefix.size()), prefix);
  };
  if (starts_with(u"www")) return noWebPrefix ? String(link) : u"http://" + String(link);
  if (starts_with(u"ftp")) return u"ftp://" + String(link);
  const size_t at = link.find(u'@');
  // at > 0 keeps a link starting with '@' from becoming a mail link.
  if (at != StringView::npos && at > 0) return u"mailto:" + String(link);
  return String(link);
}

bool ZKTOpenLink(StringView link, bool noWebPrefix) {
  // These links are refused before any shell request is made.
  if (link.empty() || link.front() == u'-') return false;
  vcl::TShellExecuteRequest request;
  request.Verb = u"Open";
  request.File = CompleteLink(link, noWebPrefix);
  return vcl::ShellExecute(request).Success();
}

}  // namespace zkt
