/*
 * Declares the value types controls share and the three shift-state converters defined in
 * control_types.cpp. Alignment and anchors are enums whose identifiers are listed with
 * VCL_ENUM_IDENTS. Style, state, shift state and anchors are Set types over enums. TCursor is a
 * plain int16_t numbering, and the event signatures are std::function types that often return
 * results through reference parameters (handled, resize, key, sizes).
 */
#pragma once
// The small types every control shares: alignment, anchors, styles, states, shift state,
// mouse buttons, cursors and the event signatures.

#include <cstdint>
#include <functional>

#include "platform/base/enum_info.h"
#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/set.h"

namespace vcl {

class TControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
// The enumerators are listed in declaration order, so a member added to TAlign belongs in this
// list too.
VCL_ENUM_IDENTS(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
VCL_ENUM_IDENTS(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = Set<TAnchorKind>;
// A two-member set, akLeft and akTop, exposed as the default anchor set.
inline const TAnchors kDefaultAnchors{akLeft, akTop};

// This enum and TControlStateMember are both unscoped in namespace vcl and share the cs prefix, so
// a new member of either needs a name the other does not already use.
enum TControlStyleMember {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
  csNeedsBorderPaint,
  csParentBackground,
  csPannable,
  csAlignWithMargins,
  csGestures,
  csPaintBlackOpaqueOnGlass,
  csOverrideStylePaint,
};
using TControlStyle = Set<TControlStyleMember>;

// Members of TControlState. These describe what a control is doing at a given moment, while
// TControlStyleMember describes what a kind of control supports.
enum TControlStateMember {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
  csDesignerHide,
  csPanning,
  csRecreating,
  csAligning,
  csGlassPaint,
  csPrintClient,
};
using TControlState = Set<TControlStateMember>;

// Nothing in control_types.cpp yields ssDouble. MouseKeysToShiftState never sets it, and
// KeyDataToShiftState removes it.
enum TShiftStateMember { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateMember>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Cursors: non-positive values are the standard shapes.
using TCursor = int16_t;
// Zero is the default, and the named shapes count down from -1. No constant is defined for -5.
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent = std::function<void(TObject* sender, TShiftState shift, int wheelDelta,
                                            TPoint mousePos, bool& handled)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled)>;
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;
using TCanResizeEvent =
    std::function<void(TObject* sender, int& newWidth, int& newHeight, bool& resize)>;
using TConstrainedResizeEvent = std::function<void(TObject* sender, int& minWidth, int& minHeight,
                                                   int& maxWidth, int& maxHeight)>;

// Shift state of a mouse message's WParam, and of the keys held now.
TShiftState MouseKeysToShiftState(uintptr_t keys);
// Takes the data word of a key message. Only its KF_ALTDOWN bit is read; everything else comes
// from the live keyboard state.
TShiftState KeyDataToShiftState(intptr_t keyData);
TShiftState KeyboardStateToShiftState();

}  // namespace vcl
