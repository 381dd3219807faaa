#pragma once
// Where a file name given without a folder is looked for: a standard folder of the system,
// the program's folder, the user's settings or data folders, or nowhere (the name is used as
// it stands).

#include "platform/base/enum_info.h"
#include "platform/base/ustring.h"

namespace zkt {

enum TZKTPathPrefix { ppWindows, ppSystem, ppProgram, ppFixed, ppAppData, ppAppDataLocal };
VCL_ENUM_IDENTS(TZKTPathPrefix, ppWindows, ppSystem, ppProgram, ppFixed, ppAppData, ppAppDataLocal)

// The folder of a prefix; empty for ppFixed. With `create`, a missing folder is made (mode
// 0700, with its parents), as a file is about to be written into it; raises EFCreateError when
// it cannot be.
vcl::String PrefixDirectory(TZKTPathPrefix prefix, bool create = false);

}  // namespace zkt
