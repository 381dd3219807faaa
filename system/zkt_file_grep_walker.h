#pragma once
// The file grep's search itself, free of the component: the options prepared once when a search
// starts, and the walk through the folders that reports every step. It runs on the main thread
// or on a search thread alike; it reads nothing but the query and the file system.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/os/date_time.h"
#include "platform/os/file_search.h"
#include "platform/os/format_settings.h"
#include "system/zkt_content_pattern.h"
#include "system/zkt_file_grep_types.h"

namespace zkt {

struct TZKTGrepQuery {
  // Trimmed, without empty pieces and without repeats (compared without regard to case).
  std::vector<vcl::String> Masks;
  // Trimmed, without empty pieces, each ending in "/".
  std::vector<vcl::String> Dirs;
  // faReadOnly, faHidden, faSysFile and faArchive bits an entry must all have; 0: any entry.
  int RequiredAttributes = 0;
  int64_t MinSize = 0;
  int64_t MaxSize = 0;  // 0: no limit
  // Indexed by TZKTLookFor; a limit of 0 or less takes no part.
  std::array<vcl::TDateTime, 6> Limits{};
  std::optional<TZKTContentPattern> Content;
  bool RecurseSubDirs = true;
  TZKTReturnValues ReturnValues;
  char16_t ReturnDelimiter = u';';
  vcl::TFormatSettings Format;

  static std::vector<vcl::String> SplitMasks(vcl::StringView masks);
  static std::vector<vcl::String> SplitDirs(vcl::StringView dirs);
  static int RequiredAttributesOf(TZKTFileGrepAttributes attributes);
};

class TZKTGrepWalker {
 public:
  using TSink = std::function<void(TZKTGrepEvent)>;
  using TStopQuery = std::function<bool()>;

  // `stop` is asked before each folder, entry and subfolder and while a file's content is read;
  // `beforeFolder`, when set, runs as each folder is reached, before that question.
  TZKTGrepWalker(const TZKTGrepQuery& query, TSink sink, TStopQuery stop,
                 std::function<void()> beforeFolder = {});

  void Run();

  // The result line of an accepted entry found in folder.
  static vcl::String ResultLine(const TZKTGrepQuery& query, const vcl::String& folder,
                                const vcl::TSearchRec& entry);

 private:
  void SearchFolder(const vcl::String& folder);
  void Examine(const vcl::String& folder, const vcl::TSearchRec& entry);
  bool Accepts(const vcl::TSearchRec& entry) const;
  bool WithinDates(const vcl::TSearchRec& entry) const;
  // Whether the folder is reached for the first time (by device and inode).
  bool FirstVisit(const vcl::String& folder);

  const TZKTGrepQuery& query_;
  TSink sink_;
  TStopQuery stop_;
  std::function<void()> before_folder_;
  std::set<std::pair<uint64_t, uint64_t>> visited_;
};

}  // namespace zkt
