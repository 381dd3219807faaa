/*
 * Declares the enumerations shared by the pack's lists and items, and the bits of the flags byte
 * that starts each item's stream.
 */
#pragma once
// Enumerations shared by the pack's lists and their items.

#include "core/zkt_path_prefix.h"
#include "platform/base/enum_info.h"
#include "platform/base/ustring.h"

namespace zkt {

using vcl::StringView;

enum TZKTListItemClassType {
  icImageList,
  icBitmap,
  icWave,
  icStringList,
  icGeneric,
  icImageListItem,
  icInvalid
};
VCL_ENUM_IDENTS(TZKTListItemClassType, icImageList, icBitmap, icWave, icStringList, icGeneric,
                icImageListItem, icInvalid)
enum TZKTContainerSource { sdComponent, sdFile, sdAppResource, sdLibResource, sdPath };
VCL_ENUM_IDENTS(TZKTContainerSource, sdComponent, sdFile, sdAppResource, sdLibResource, sdPath)
enum TZKTSavePixelFormat { spfDefault, spfMono, spf4bit, spf8bit, spf16bit };
VCL_ENUM_IDENTS(TZKTSavePixelFormat, spfDefault, spfMono, spf4bit, spf8bit, spf16bit)

// Item stream flags.
constexpr unsigned kItemCompressed = 0x01;
constexpr unsigned kItemDescription = 0x02;
constexpr unsigned kItemIdent = 0x04;
constexpr unsigned kItemData = 0x08;
// The flags take bits 0 to 3; these four high bits hold the pixel format that an item class adds
// through DataFlags.
constexpr unsigned kItemPixelFormatMask = 0xF0;

}  // namespace zkt
