#pragma once
// Listing a folder's entries that match a mask, as the classic FindFirst/FindNext do.
// Masks use '*' (any run) and '?' (one character) and match without regard to case; "*.*"
// matches every name, dotted or not. "." and ".." are never listed.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/ustring.h"
#include "platform/os/date_time.h"

namespace vcl {

constexpr int faReadOnly = 0x01;  // no write permission bit, or none for this user
constexpr int faHidden = 0x02;    // names starting with '.'
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;  // regular files
constexpr int faSymLink = 0x400;
constexpr int faAnyFile = 0x1FF;

struct TSearchRec {
  String Name;
  int64_t Size = 0;
  int Attr = 0;
  TDateTime Time = 0;          // last change, local time
  TDateTime AccessTime = 0;    // last access, local time
  TDateTime CreationTime = 0;  // birth where the file system keeps it, else last status change

  // The entries still to come; kept by FindFirst for FindNext.
  std::shared_ptr<std::vector<TSearchRec>> Pending;
};

bool MatchesMask(StringView name, StringView mask);

// Entries of `folder` matching `mask`, sorted by name. Directories, hidden entries and system
// entries (anything not a file, directory or link) are listed only when `attributes` asks
// for them; files always are. A link has the attributes, size and times of what it points to,
// plus faSymLink. An unreadable folder lists nothing.
std::vector<TSearchRec> ListFolder(const String& folder, StringView mask, int attributes);

// `path` is a folder and a mask ("/tmp/*.ini"). 0 on success, else an errno value
// (ENOENT when nothing matched).
int FindFirst(const String& path, int attributes, TSearchRec& found);
int FindNext(TSearchRec& found);
void FindClose(TSearchRec& found);

}  // namespace vcl
