/*
 * Lists a folder with opendir, readdir and statx, keeps names that match a case-insensitive
 * wildcard mask and entries whose special attributes were asked for, and sorts the result by name.
 * FindFirst splits its path into folder and mask, lists the folder once, and stores the list
 * reversed in the record's shared Pending vector. Each FindNext moves the last element into the
 * record, so entries come out in name order. FindClose drops the list.
 */
#include "platform/os/file_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vcl {
namespace {

char16_t Fold(char16_t c) {
  // Case is folded by upper-casing one UTF-16 code unit at a time.
  return UpperCase(StringView(&c, 1))[0];
}

TDateTime LocalTime(const struct statx_timestamp& stamp) {
  // Nanoseconds are truncated to whole microseconds.
  return UnixMicrosecondsToLocalDateTime(static_cast<int64_t>(stamp.tv_sec) * 1'000'000 +
                                         stamp.tv_nsec / 1000);
}

// Owns one DIR stream and closes it on destruction; copying is deleted so it is closed once only.
class FolderHandle {
 public:
  explicit FolderHandle(const std::string& path) : dir_(opendir(path.c_str())) {}
  ~FolderHandle() {
    if (dir_) closedir(dir_);
  }
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  DIR* Get() const { return dir_; }

 private:
  DIR* dir_;
};

}  // namespace

bool MatchesMask(StringView name, StringView mask) {
  if (mask == u"*.*" || mask == u"*") return true;
  // Greedy matching that returns to the last '*' on a mismatch: linear in practice, never
  // exponential.
  size_t n = 0, m = 0, starMask = StringView::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == u'?' || Fold(mask[m]) == Fold(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == u'*') {
      starMask = m++;
      starName = n;
    } else if (starMask != StringView::npos) {
      // On a mismatch the last '*' absorbs one more name character and matching resumes. "a*c"
      // against "abc": 'c' fails on 'b', the star takes 'b', then 'c' matches.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

std::vector<TSearchRec> ListFolder(const String& folder, StringView mask, int attributes) {
  std::vector<TSearchRec> entries;
  // An empty folder means the current directory.
  const std::string base = StringToUtf8(folder.empty() ? String(u".") : folder);
  FolderHandle dir(base);
  if (!dir.Get()) return entries;
  while (const dirent* entry = readdir(dir.Get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const String wideName = Utf8ToString(name);
    if (!MatchesMask(wideName, mask)) continue;
    struct statx link {
    }, target{};
    constexpr unsigned kWanted = STATX_BASIC_STATS | STATX_BTIME;
    // The link itself is examined first; an entry that vanished or cannot be examined is skipped.
    if (statx(dirfd(dir.Get()), name.c_str(), AT_SYMLINK_NOFOLLOW, kWanted, &link) != 0) continue;
    const bool isLink = S_ISLNK(link.stx_mode);
    const struct statx& info =
        isLink && statx(dirfd(dir.Get()), name.c_str(), 0, kWanted, &target) == 0 ? target : link;
    TSearchRec rec;
    rec.Name = wideName;
    rec.Size = S_ISREG(info.stx_mode) ? static_cast<int64_t>(info.stx_size) : 0;
    if (S_ISDIR(info.stx_mode))
      rec.Attr |= faDirectory;
    else if (S_ISREG(info.stx_mode))
      rec.Attr |= faArchive;
    else
      rec.Attr |= faSysFile;
    if (isLink) rec.Attr |= faSymLink;
    // d_name is never empty, so name[0] exists.
    if (name[0] == '.') rec.Attr |= faHidden;
    // Read-only: no write permission bit at all (which binds even the superuser's programs by
    // convention), or none that lets this user write.
    if ((info.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        faccessat(dirfd(dir.Get()), name.c_str(), W_OK, 0) != 0)
      rec.Attr |= faReadOnly;
    rec.Time = LocalTime(info.stx_mtime);
    rec.AccessTime = LocalTime(info.stx_atime);
    rec.CreationTime =
        LocalTime((info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime : info.stx_ctime);
    const int special = rec.Attr & (faDirectory | faHidden | faSysFile);
    // Only directory, hidden and system bits filter. With attributes faDirectory, a hidden folder
    // is dropped while a plain file is kept.
    if ((special & ~attributes) != 0) continue;
    entries.push_back(std::move(rec));
  }
  std::sort(entries.begin(), entries.end(),
            [](const TSearchRec& a, const TSearchRec& b) { return a.Name < b.Name; });
  return entries;
}

int FindFirst(const String& path, int attributes, TSearchRec& found) {
  const size_t slash = path.rfind(u'/');
  const String folder =
      slash == String::npos ? String(u".") : (slash == 0 ? String(u"/") : path.substr(0, slash));
  const String mask = slash == String::npos ? path : path.substr(slash + 1);
  auto entries = std::make_shared<std::vector<TSearchRec>>(ListFolder(folder, mask, attributes));
  // Reversed so FindNext can pop from the back in name order.
  std::reverse(entries->begin(), entries->end());
  found.Pending = std::move(entries);
  return FindNext(found);
}

int FindNext(TSearchRec& found) {
  if (!found.Pending || found.Pending->empty()) return ENOENT;
  // The list is moved out first, because assigning the element replaces found and its Pending with
  // the element's empty one, which would drop the list.
  std::shared_ptr<std::vector<TSearchRec>> pending = std::move(found.Pending);
  found = std::move(pending->back());
  pending->pop_back();
  found.Pending = std::move(pending);
  return 0;
}

void FindClose(TSearchRec& found) {
  found.Pending.reset();
}

}  // namespace vcl
