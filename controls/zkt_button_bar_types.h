/*
 * Gives each enumeration its identifier names through VCL_ENUM_IDENTS, and turns the ini save
 * options and the popup menu entries into vcl::Set types so that several can be chosen at once.
 * The events are std::function callbacks. Those with a bool& parameter let the handler refuse an
 * item click or a section change. The settings and file name events hand their results back
 * through their font, caption and file name parameters.
 */
#pragma once
// Enumerations and event types of the button bar, its sections and items, and its popup menu.

#include <functional>

#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"
#include "platform/base/ustring.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKT3DCaption;

enum TZKTButtonBarOrientation { bbHorizontal, bbVertical };
VCL_ENUM_IDENTS(TZKTButtonBarOrientation, bbHorizontal, bbVertical)

enum TZKTButtonBarFocusStyle { bfGlyph, bfText, bfGlyphText };
VCL_ENUM_IDENTS(TZKTButtonBarFocusStyle, bfGlyph, bfText, bfGlyphText)

enum TZKTItemOrientation { ioVertical, ioHorizontal, ioAuto };
// Sections start with ioAuto.
VCL_ENUM_IDENTS(TZKTItemOrientation, ioVertical, ioHorizontal, ioAuto)

enum TZKTBBIniSaveOption {
  // Each option makes WriteIniLayout write, and ReadIniLayout apply, one numbered key per section
  // or item. ssSectionName gives the SecName key, whose value is also used to pair stored sections
  // with designed ones by caption.
  ssSectionName,
  ssSectionListIndex,
  // Saves the section's UseSmallImages under the IconSmall key.
  ssIconState,
  ssItemNames,
  ssItemImageIndex,
  ssSectionScrollPos,
  ssSectionHint,
  // Stores the bar's open_ value once, under the SectionOpen key, rather than once per section.
  ssSectionOpen,
  ssItemHint,
  ssItemEnabled
};
VCL_ENUM_IDENTS(TZKTBBIniSaveOption, ssSectionName, ssSectionListIndex, ssIconState, ssItemNames,
                ssItemImageIndex, ssSectionScrollPos, ssSectionHint, ssSectionOpen, ssItemHint,
                ssItemEnabled)
using TZKTBBIniSaveOptions = vcl::Set<TZKTBBIniSaveOption>;

enum TZKTButtonBarMenuItem {
  bmAddSection,
  bmDelSection,
  bmRenSection,
  bmAddItem,
  bmDelItem,
  bmRenItem,
  bmIconSize
};
VCL_ENUM_IDENTS(TZKTButtonBarMenuItem, bmAddSection, bmDelSection, bmRenSection, bmAddItem,
                bmDelItem, bmRenItem, bmIconSize)
using TZKTButtonBarMenuItems = vcl::Set<TZKTButtonBarMenuItem>;

using TZKTItemClickEvent = std::function<void(vcl::TObject* sender, int section, int item)>;
using TZKTBeforeItemClickEvent =
    std::function<void(vcl::TObject* sender, int section, int item, bool& allowClick)>;
using TZKTBeforeSectionChangeEvent =
    std::function<void(vcl::TObject* sender, int currentSection, int newSection, bool& allowExit)>;
using TZKTSectionChangeEvent =
    std::function<void(vcl::TObject* sender, int currentSection, int otherSection)>;
using TZKTMouseItemEvent = std::function<void(vcl::TObject* sender, int item)>;
using TZKTGetItemSettingsEvent =
    std::function<void(vcl::TObject* sender, int section, int item, vcl::TFont* font,
                       TZKT3DCaption* font3D, vcl::String& caption)>;
using TZKTGetSectionStoreFilenameEvent =
    std::function<void(vcl::TObject* sender, vcl::String& fileName)>;

}  // namespace zkt
