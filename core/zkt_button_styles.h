#pragma once
// The vocabulary of the pack's buttons: their looks, their states, and the flags of glyph and
// caption drawing.

#include <cstdint>
#include <functional>

#include "platform/base/enum_info.h"
#include "platform/base/set.h"
#include "platform/base/ustring.h"

namespace vcl {
class TFiler;
}

namespace zkt {

enum TZKTUserButtonStyle {
  ubsWin31,
  ubsWin40,
  ubsIde,
  ubsIdeFlat,
  ubsFlat,
  ubsFlatUnColored,
  ubsNavigator,
  ubsExplorer,
  ubsExplorerColored,
  ubsIntegrated,
  ubsCombo,
  ubsOffice,
  ubsOfficeTransp,
  ubsWin40Ext,
};
VCL_ENUM_IDENTS(TZKTUserButtonStyle, ubsWin31, ubsWin40, ubsIde, ubsIdeFlat, ubsFlat,
                ubsFlatUnColored, ubsNavigator, ubsExplorer, ubsExplorerColored, ubsIntegrated,
                ubsCombo, ubsOffice, ubsOfficeTransp, ubsWin40Ext)

// Ordinals index glyph cells and their cached images.
enum TZKTButtonState {
  bsUp,
  bsDisabledUp,
  bsMouseOver,
  bsOptionSet,
  bsDown,
  bsDragOver,
  bsDropDownOpen,
  bsDisabledDown,
  bsDefaultEd,
};
VCL_ENUM_IDENTS(TZKTButtonState, bsUp, bsDisabledUp, bsMouseOver, bsOptionSet, bsDown, bsDragOver,
                bsDropDownOpen, bsDisabledDown, bsDefaultEd)
inline constexpr int kButtonStateCount = 9;

// dtEnabled, dt3DDisabled and dtClip are the flags Draw3DText takes.
enum TZKTDrawTextStyle {
  dtDisabled,
  dtEnabled,
  dt3DDisabled,
  dtClip,
  dtAccelChar,
  dtAutoSize,
  dtRectText,
  dtRectGlyph,
  dtRectGlyphText,
  dtCalculate,
  dtGhostGlyph,
  dtRectClip,
};
VCL_ENUM_IDENTS(TZKTDrawTextStyle, dtDisabled, dtEnabled, dt3DDisabled, dtClip, dtAccelChar,
                dtAutoSize, dtRectText, dtRectGlyph, dtRectGlyphText, dtCalculate, dtGhostGlyph,
                dtRectClip)
using TZKTDrawTextStyles = vcl::Set<TZKTDrawTextStyle>;

int ButtonStyleFrameWidth(TZKTUserButtonStyle style);
// The style paints a face of its own while the mouse is over the button.
bool IsHotTrackStyle(TZKTUserButtonStyle style);

// A button style as stored: identifiers of older versions map onto current styles and ask
// for the platform's theming.
struct TZKTStoredButtonStyle {
  TZKTUserButtonStyle Style;
  bool PlatformTheme;
};
// Raises vcl::EReadError for an identifier that names no style.
TZKTStoredButtonStyle ButtonStyleFromIdent(vcl::StringView ident);
// Describes a button style property to a filer: reading takes current and older identifiers
// and hands the result to assign; writing stores the current identifier when it differs from
// the default. Older identifiers are never written.
void DefineButtonStyleProperty(vcl::TFiler& filer, vcl::StringView name,
                               TZKTUserButtonStyle current, TZKTUserButtonStyle defaultStyle,
                               const std::function<void(TZKTStoredButtonStyle)>& assign);
// Describes a button style property that older versions stored and this one only reads: the
// identifier read, current or older, goes to assign; nothing is written.
void DefineReadOnlyButtonStyleProperty(vcl::TFiler& filer, vcl::StringView name,
                                       std::function<void(TZKTStoredButtonStyle)> assign);

}  // namespace zkt
