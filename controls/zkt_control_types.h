/*
 * Small shared types: which parts of a control's bounds changed, a percentage alias and the
 * transparent drawing modes.
 */
#pragma once
// Small types the control bases share.

#include <functional>

#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"

namespace zkt {

// The two states go into a set, so one bounds-change event can report size and position together.
enum TZKTBoundsChangeState { bcSize, bcPos };
VCL_ENUM_IDENTS(TZKTBoundsChangeState, bcSize, bcPos)
using TZKTBoundsChangeStates = vcl::Set<TZKTBoundsChangeState>;
using TZKTOnBoundsChangeEvent =
    std::function<void(vcl::TObject* sender, TZKTBoundsChangeStates state)>;

// A percentage, 0 to 100.
using TZKTPercent = int;

enum TZKTTransparentMode { tpNone, tpRestoreBack, tpTransparentColor, tpRBTranspColor };
VCL_ENUM_IDENTS(TZKTTransparentMode, tpNone, tpRestoreBack, tpTransparentColor, tpRBTranspColor)

}  // namespace zkt
