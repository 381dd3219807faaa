#pragma once
// The ini storage a control that keeps its layout uses: its own ini control, the
// application's global one, or none. The ini controls live above the controls and are reached
// through the store access the system components register.

#include <memory>

#include "core/zkt_ini_use.h"
#include "platform/base/component.h"
#include "platform/os/ini_files.h"

namespace zkt {

// nullptr for ioNone, ioUseLink without a link, or when no ini control can be reached; used
// is then nullptr too, else the ini control opened.
std::unique_ptr<vcl::TCustomIniFile> OpenControlIniStore(TZKTIniUse use, vcl::TComponent* link,
                                                         vcl::TComponent*& used);

}  // namespace zkt
