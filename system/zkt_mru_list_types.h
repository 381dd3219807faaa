#pragma once
// The most-recently-used list's settings and events.

#include <functional>

#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"

namespace zkt {

// How a long entry is shortened: a path keeps its first folders and its file name, other text
// its beginning.
enum TZKTMRUDisplay { mdFileName, mdDefault };
VCL_ENUM_IDENTS(TZKTMRUDisplay, mdFileName, mdDefault)

enum TZKTMRUListOption { moFileNameOnly, moShowAccel, moSubIfEmpty, moSubClearOption };
VCL_ENUM_IDENTS(TZKTMRUListOption, moFileNameOnly, moShowAccel, moSubIfEmpty, moSubClearOption)
using TZKTMRUListOptions = vcl::Set<TZKTMRUListOption>;

// Where the entries go in the menu: after or before the menu item, or as its submenu.
enum TZKTMRUListStyle { msAfterItem, msBeforeItem, msCreateSubMenu };
VCL_ENUM_IDENTS(TZKTMRUListStyle, msAfterItem, msBeforeItem, msCreateSubMenu)

// An entry was chosen; the handler may set remove to take it out of the list.
using TZKTMRUClickEvent =
    std::function<void(vcl::TObject* sender, const vcl::String& value, bool& remove)>;

}  // namespace zkt
