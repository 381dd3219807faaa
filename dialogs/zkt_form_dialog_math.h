#pragma once
// The arithmetic of the form-embedded dialogs, apart from any window: rescaling a host form
// designed under other dialog base units, the child template that reserves the dialog's own
// controls, the file list a selection names, the initial folder's form and the tool bar's
// click points.

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ustring.h"

namespace zkt {

struct TZKTRescaleFactors {
  double Horizontal = 1.0;
  double Vertical = 1.0;
};

// Factors for a form designed under `designed` base units and run under `current` ones (low
// 16 bits horizontal, high 16 bits vertical). A stored value of 0 counts as the current units.
TZKTRescaleFactors RescaleFactors(int32_t designed, int32_t current, bool scaled);

// (round(left × h), round(top × v), round(width × h), round(height × v)), ties to even.
vcl::TRect RescaleBounds(const vcl::TRect& bounds, const TZKTRescaleFactors& factors);

struct TZKTTemplateMetrics {
  int32_t BaseUnits = 0;
  int CxEdge = 2;
  int CyEdge = 2;
  int CyCaption = 19;
};

// The 52 bytes of the file dialog's child template: a child dialog the size of the host
// form's client area holding one static item (stc32) at the component's bounds.
std::vector<uint8_t> BuildFileDialogTemplate(int formClientWidth, int formClientHeight,
                                             const vcl::TRect& componentBounds,
                                             const TZKTTemplateMetrics& metrics);

struct TZKTDialogTemplate {
  int Width = 0;  // dialog units
  int Height = 0;
  vcl::TRect Item;  // dialog units, left/top/right/bottom
  int ItemId = 0;
};
// Reads what BuildFileDialogTemplate writes; false for bytes too short to hold it.
bool ReadFileDialogTemplate(const uint8_t* bytes, size_t size, TZKTDialogTemplate& result);

// The names a multiple selection stands for: the folder alone for an empty text; otherwise
// the folder (with a trailing '/') joined with each quoted name, or with the whole text.
std::vector<vcl::String> SelectedFiles(const vcl::String& folder, const vcl::String& spec);

// The current path with its first double quote removed and, when another one remains, that
// one and everything after it.
vcl::String FirstQuotedPath(const vcl::String& path);

// A trailing delimiter is dropped when the text is longer than one character and the
// delimiter does not follow a colon ("C:\" and "/" keep theirs).
vcl::String TrimInitialDir(const vcl::String& dir);

// Where the N-th of four tool bar buttons is clicked in the bar's client rectangle.
vcl::TPoint ToolBarClickPoint(const vcl::TRect& client, int n);

// "Text files|*.txt|All|*" as NUL-separated pairs with a closing NUL; empty for no filter.
std::u16string FilterBuffer(const vcl::String& filter);

}  // namespace zkt
