/*
 * Prepares the query from the component's option strings and walks the folder trees depth first.
 * Each listed folder is searched in order: it reports DirChange, lists its entries mask by mask
 * and examines each name once, then descends into real subfolders. Folders already reached by
 * device and inode are skipped. Each examined entry reports FileChange, then passes size,
 * attribute, date and content filters before reporting ErrorOpenFile or Found with its result
 * line. The stop query is polled between steps and during content reads.
 */
#include "system/zkt_file_grep_walker.h"

#include <sys/stat.h>

#include "platform/base/strings.h"
#include "platform/os/date_format.h"
#include "system/zkt_file_content.h"

namespace zkt {
namespace {

using vcl::String;

// The loop runs while start <= size so the piece after the last ';' counts. For "a; ;b;" (size 6):
// "a" at 0–1, " " trims to nothing, "b" at 4–5, then an empty tail at 6, and start 7 ends the
// loop, giving "a","b".
std::vector<String> SplitTrimmed(vcl::StringView text) {
  std::vector<String> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(u';', start);
    if (end == vcl::StringView::npos) end = text.size();
    String piece = vcl::Trim(text.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

std::vector<String> TZKTGrepQuery::SplitMasks(vcl::StringView masks) {
  std::vector<String> kept;
  // No masks means "*.*". Repeats are compared with SameText and the first spelling is kept, so
  // "*.TXT;*.txt" leaves "*.TXT".
  for (String& mask : SplitTrimmed(masks.empty() ? vcl::StringView(u"*.*") : masks)) {
    bool repeated = false;
    for (const String& earlier : kept) repeated = repeated || vcl::SameText(earlier, mask);
    if (!repeated) kept.push_back(std::move(mask));
  }
  return kept;
}

std::vector<String> TZKTGrepQuery::SplitDirs(vcl::StringView dirs) {
  std::vector<String> folders = SplitTrimmed(dirs);
  // back() has a character to read because SplitTrimmed drops empty pieces.
  for (String& folder : folders)
    if (folder.back() != u'/') folder += u'/';
  return folders;
}

int TZKTGrepQuery::RequiredAttributesOf(TZKTFileGrepAttributes attributes) {
  // fmAnyfile outranks the rest: with fmAnyfile and fmHidden both set, nothing is required.
  if (attributes.Contains(fmAnyfile)) return 0;
  int required = 0;
  if (attributes.Contains(fmReadOnly)) required |= vcl::faReadOnly;
  if (attributes.Contains(fmHidden)) required |= vcl::faHidden;
  if (attributes.Contains(fmSystem)) required |= vcl::faSysFile;
  if (attributes.Contains(fmArchive)) required |= vcl::faArchive;
  return required;
}

TZKTGrepWalker::TZKTGrepWalker(const TZKTGrepQuery& query, TSink sink, TStopQuery stop,
                               std::function<void()> beforeFolder)
    : query_(query),
      sink_(std::move(sink)),
      stop_(std::move(stop)),
      before_folder_(std::move(beforeFolder)) {}

void TZKTGrepWalker::Run() {
  for (const String& folder : query_.Dirs) {
    if (stop_()) return;
    SearchFolder(folder);
  }
}

bool TZKTGrepWalker::FirstVisit(const String& folder) {
  struct stat info {};
  // A folder that stat cannot read is not recorded as visited and is still searched.
  if (stat(vcl::StringToUtf8(folder).c_str(), &info) != 0) return true;
  return visited_.emplace(static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino))
      .second;
}

void TZKTGrepWalker::SearchFolder(const String& folder) {
  // The hook runs before the stop question, so a Cancel that message pumping lets in is seen for
  // this very folder.
  if (before_folder_) before_folder_();
  if (stop_() || !FirstVisit(folder)) return;
  sink_({TZKTGrepStep::DirChange, folder});
  // A name that more than one mask matches is examined once, under the first.
  std::set<String> examined;
  for (const String& mask : query_.Masks) {
    for (const vcl::TSearchRec& entry : vcl::ListFolder(folder, mask, vcl::faAnyFile)) {
      if (stop_()) return;
      // A name matched by several masks is examined only once, under the first of them.
      if (examined.insert(entry.Name).second) Examine(folder, entry);
    }
  }
  if (!query_.RecurseSubDirs) return;
  // Hidden and system folders are listed too, so recursion enters them.
  constexpr int kFolders = vcl::faDirectory | vcl::faHidden | vcl::faSysFile;
  for (const vcl::TSearchRec& entry : vcl::ListFolder(folder, u"*", kFolders)) {
    // A link to a folder is not followed: it could lead back up the tree.
    if ((entry.Attr & vcl::faDirectory) == 0 || (entry.Attr & vcl::faSymLink) != 0) continue;
    if (stop_()) return;
    // The child path ends in '/', the same form SplitDirs gives.
    SearchFolder(folder + entry.Name + u"/");
  }
}

bool TZKTGrepWalker::WithinDates(const vcl::TSearchRec& entry) const {
  // The order creation, access, modified matches the TZKTLookFor pairs: limit / 2 picks the time
  // and an even limit is an "after" bound. Limit 3, lfAccessedBefore, checks times[1] and rejects
  // an access time later than the bound.
  const vcl::TDateTime times[3] = {entry.CreationTime, entry.AccessTime, entry.Time};
  for (size_t limit = 0; limit < query_.Limits.size(); ++limit) {
    const vcl::TDateTime bound = query_.Limits[limit];
    if (bound <= 0) continue;
    const vcl::TDateTime time = times[limit / 2];
    const bool after = limit % 2 == 0;
    if (after ? time < bound : time > bound) return false;
  }
  return true;
}

bool TZKTGrepWalker::Accepts(const vcl::TSearchRec& entry) const {
  // With MinSize 0 every size passes.
  if (entry.Size < query_.MinSize) return false;
  if (query_.MaxSize != 0 && entry.Size > query_.MaxSize) return false;
  // Every required bit must be set; extra bits are allowed.
  if ((entry.Attr & query_.RequiredAttributes) != query_.RequiredAttributes) return false;
  if (!WithinDates(entry)) return false;
  // When a content test is set, folders are rejected, since they hold no text to search.
  return !(query_.Content && (entry.Attr & vcl::faDirectory) != 0);
}

void TZKTGrepWalker::Examine(const String& folder, const vcl::TSearchRec& entry) {
  sink_({TZKTGrepStep::FileChange, entry.Name});
  if (!Accepts(entry)) return;
  if (query_.Content) {
    // Only regular files are read: a FIFO or device could block or answer forever.
    const bool regular = (entry.Attr & vcl::faArchive) != 0 && (entry.Attr & vcl::faSymLink) == 0;
    if (!regular) return;
    const String path = folder + entry.Name;
    // stop_ is passed in so a long read can end early.
    switch (SearchFile(vcl::StringToUtf8(path), *query_.Content, stop_)) {
      case TZKTContentResult::Found:
        break;
      case TZKTContentResult::Unreadable:
        sink_({TZKTGrepStep::ErrorOpenFile, path});
        return;
      case TZKTContentResult::NotFound:
      case TZKTContentResult::NotRegular:
        return;
    }
  }
  // Found is reported only after every filter and the content test passed.
  sink_({TZKTGrepStep::Found, ResultLine(query_, folder, entry)});
}

String TZKTGrepWalker::ResultLine(const TZKTGrepQuery& query, const String& folder,
                                  const vcl::TSearchRec& entry) {
  const TZKTReturnValues values = query.ReturnValues;
  // Every field is followed by the delimiter, the last one included: Dir and Filename with ';'
  // give "/tmp/;x.txt;".
  const String delimiter(1, query.ReturnDelimiter);
  const auto date = [&query](vcl::TDateTime value) {
    return vcl::FormatDateTime(query.Format.LongDateFormat, value, query.Format);
  };
  String line;
  // Fields go out in this fixed order whatever the set holds; attribute letters come last and take
  // no delimiter.
  if (values.Contains(rvDir)) line += folder + delimiter;
  if (values.Contains(rvFilename)) line += entry.Name + delimiter;
  if (values.Contains(rvSize)) line += vcl::IntToStr(entry.Size) + delimiter;
  if (values.Contains(rvCreateDate)) line += date(entry.CreationTime) + delimiter;
  if (values.Contains(rvLastAccessDate)) line += date(entry.AccessTime) + delimiter;
  if (values.Contains(rvLastModifiedDate)) line += date(entry.Time) + delimiter;
  if (values.Contains(rvAttr)) {
    // "v", a volume label, names nothing on this system's file systems.
    const std::pair<int, char16_t> letters[] = {{vcl::faReadOnly, u'r'},
                                                {vcl::faArchive, u'a'},
                                                {vcl::faSysFile, u's'},
                                                {vcl::faDirectory, u'd'},
                                                {vcl::faHidden, u'h'}};
    // Letters are appended in the order r, a, s, d, h, one for each bit set.
    for (const auto& [attribute, letter] : letters)
      if ((entry.Attr & attribute) != 0) line += letter;
  }
  return line;
}

}  // namespace zkt
