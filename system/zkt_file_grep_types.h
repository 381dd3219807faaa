#pragma once
// The file grep's option sets and what a search tells its component, step by step.

#include "platform/base/enum_info.h"
#include "platform/base/set.h"
#include "platform/base/ustring.h"

namespace zkt {

enum TZKTFileGrepAttribute { fmReadOnly, fmArchive, fmAnyfile, fmSystem, fmHidden };
VCL_ENUM_IDENTS(TZKTFileGrepAttribute, fmReadOnly, fmArchive, fmAnyfile, fmSystem, fmHidden)
using TZKTFileGrepAttributes = vcl::Set<TZKTFileGrepAttribute>;

enum TZKTReturnValue {
  rvDir,
  rvFilename,
  rvAttr,
  rvSize,
  rvCreateDate,
  rvLastAccessDate,
  rvLastModifiedDate
};
VCL_ENUM_IDENTS(TZKTReturnValue, rvDir, rvFilename, rvAttr, rvSize, rvCreateDate, rvLastAccessDate,
                rvLastModifiedDate)
using TZKTReturnValues = vcl::Set<TZKTReturnValue>;

enum TZKTLookFor {
  lfCreateAfter,
  lfCreateBefore,
  lfAccessedAfter,
  lfAccessedBefore,
  lfModifiedAfter,
  lfModifiedBefore
};
VCL_ENUM_IDENTS(TZKTLookFor, lfCreateAfter, lfCreateBefore, lfAccessedAfter, lfAccessedBefore,
                lfModifiedAfter, lfModifiedBefore)
using TZKTLookFors = vcl::Set<TZKTLookFor>;

// One step of a search. A folder step and an entry (its FileChange, then perhaps its
// ErrorOpenFile and its Found) are each delivered whole or not at all: a stop takes effect
// before the next one.
enum class TZKTGrepStep { DirChange, FileChange, ErrorOpenFile, Found };
struct TZKTGrepEvent {
  TZKTGrepStep Step;
  vcl::String Text;
};

inline bool StartsUnit(TZKTGrepStep step) {
  return step == TZKTGrepStep::DirChange || step == TZKTGrepStep::FileChange;
}

}  // namespace zkt
