#pragma once
// Completing and opening links the user clicks (web, ftp and mail addresses).

#include "platform/base/ustring.h"

namespace zkt {

// A link without ':' gets a scheme: "www…" → "http://" (unless noWebPrefix), "ftp…" →
// "ftp://", an '@' after the first character → "mailto:". Others are returned unchanged.
vcl::String CompleteLink(vcl::StringView link, bool noWebPrefix);

// Completes the link and asks the desktop to open it; true when the request was accepted.
// An empty link, or one that starts with '-', is refused.
bool ZKTOpenLink(vcl::StringView link, bool noWebPrefix);

}  // namespace zkt
