#pragma once
// Which ini control a component that stores itself uses: its own link, the application's
// global one, or none (only its read and write events).

#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTIniUse { ioUseLink, ioUseGlobal, ioNone };
VCL_ENUM_IDENTS(TZKTIniUse, ioUseLink, ioUseGlobal, ioNone)

}  // namespace zkt
