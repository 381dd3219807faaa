#pragma once
// Enumerations and event types of the ini control and of the components that store
// themselves through it.

#include <functional>

#include "core/zkt_ini_use.h"
#include "core/zkt_path_prefix.h"
#include "platform/base/enum_info.h"
#include "platform/base/object.h"

namespace zkt {

class TZKTIniCtrl;

enum TZKTIniTarget { itIniFile, itRegistry, itAuto, itMemIniFile, itXml };
VCL_ENUM_IDENTS(TZKTIniTarget, itIniFile, itRegistry, itAuto, itMemIniFile, itXml)

enum TZKTRegRootKey {
  rpClassesRoot,
  rpCurrentUser,
  rpLocalMachine,
  rpUsers,
  rpCurrentConfig,
  rpDynData
};
VCL_ENUM_IDENTS(TZKTRegRootKey, rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers,
                rpCurrentConfig, rpDynData)

enum TZKTIniCryptMode { icmKey, icmTextKey, icmCustom };
VCL_ENUM_IDENTS(TZKTIniCryptMode, icmKey, icmTextKey, icmCustom)

using TZKTIniCryptEvent = std::function<void(vcl::TObject* sender, vcl::String& text)>;
using TZKTIniCtrlGetXmlRoot = std::function<void(vcl::TObject* sender, vcl::String& rootName)>;

// The section used when none was composed yet; also the form persistence's default.
inline constexpr char16_t kCommonSection[] = u"Common";
// In the registry, the values directly under the key path.
inline constexpr char16_t kRegistryRootSection[] = u"#ROOT";

}  // namespace zkt
