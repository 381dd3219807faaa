/*
 * Enumerations for application options, log actions, edit modes, theme modes and exit codes, each
 * with its identifiers registered, and set types for the options and edit modes.
 */
#pragma once
// Enumerations of the application services object.

#include <cstdint>

#include "core/zkt_path_prefix.h"
#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

enum TZKTApplicationOption {
  aoAutoRealizePalette,
  aoMouseCtrlActive,
  aoLogAlwaysClear,
  aoLogException,
  aoLogHeader,
  aoLogNr,
  aoLogTime,
  aoLogDate,
};
// The identifiers follow the declaration order; a value added to an enumeration must be added here
// in the same place.
VCL_ENUM_IDENTS(TZKTApplicationOption, aoAutoRealizePalette, aoMouseCtrlActive, aoLogAlwaysClear,
                aoLogException, aoLogHeader, aoLogNr, aoLogTime, aoLogDate)
using TZKTApplicationOptions = vcl::Set<TZKTApplicationOption>;

enum TZKTLogAction { laNone, laClearLog, laBackupLog };
VCL_ENUM_IDENTS(TZKTLogAction, laNone, laClearLog, laBackupLog)

enum TZKTEditMode { emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll };
VCL_ENUM_IDENTS(TZKTEditMode, emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll)
using TZKTEditModes = vcl::Set<TZKTEditMode>;

// The base dialog writes this mode into other components' ThemeMode properties as a plain number,
// so reordering the values changes what those components receive.
enum TZKTThemeMode { ttmNone, ttmPlatform, ttmNative };
VCL_ENUM_IDENTS(TZKTThemeMode, ttmNone, ttmPlatform, ttmNative)

enum TZKTExitCode { ecLogOff, ecPowerOff, ecReboot, ecRestart };
VCL_ENUM_IDENTS(TZKTExitCode, ecLogOff, ecPowerOff, ecReboot, ecRestart)

}  // namespace zkt
