/*
 * Holds the process's single look setting and routes drawing, content areas and text colours to
 * the flat painter when it is enabled, or to the classic painter otherwise. Changing the setting
 * notifies every window of the current window system and then fires OnThemeChange. Element sizes
 * come from a fixed table that does not depend on the look. DrawParentBackground has a control's
 * parent repaint itself into the control's canvas by shifting the origin and sending the parent
 * its erase and print-client messages.
 */
#include "platform/ui/themes/theme_services.h"

#include <vector>

#include "platform/ui/themes/theme_painter.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

const themes::TThemePainter& PainterFor(bool themed) {
  return themed ? themes::FlatPainter() : themes::ClassicPainter();
}

// Depth first, parent before children, so the list holds every window in each top-level tree.
void CollectWindows(const TWindow& window, std::vector<HWND>& handles) {
  handles.push_back(window.Handle());
  for (const TWindow* child : window.Children()) CollectWindows(*child, handles);
}

}  // namespace

TThemeServices& ThemeServices() {
  static TThemeServices services;
  return services;
}

void TThemeServices::SetEnabled(bool enabled) {
  // Setting the current value returns here, so no message is sent and no event fires.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull()) {
    // Collected first: a window may be destroyed or created while it handles the message.
    std::vector<HWND> handles;
    for (const TWindow* top : system->TopLevels()) CollectWindows(*top, handles);
    for (HWND handle : handles)
      if (system->IsWindow(handle)) system->SendMessage(handle, WM_THEMECHANGED);
  }
  // Fires with a null sender after the windows are told, and also when no window system is open.
  if (OnThemeChange) OnThemeChange(nullptr);
}

void TThemeServices::DrawElement(TCanvas& canvas, const TThemedElementDetails& details,
                                 const TRect& rect) const {
  // An empty rectangle draws nothing and leaves the canvas state untouched.
  if (rect.IsEmpty()) return;
  // The save and restore bracket the clip, so the painter cannot draw outside rect and the
  // caller's clip comes back afterwards.
  canvas.SaveState();
  canvas.IntersectClipRect(rect);
  PainterFor(enabled_).Draw(canvas, details, rect);
  canvas.RestoreState();
}

TSize TThemeServices::GetElementSize(const TThemedElementDetails& details) const {
  switch (details.Part) {
    case TThemedPart::CheckBox:
    case TThemedPart::RadioButton:
      return {13, 13};
    case TThemedPart::ScrollArrowUp:
    case TThemedPart::ScrollArrowDown:
    case TThemedPart::ScrollArrowLeft:
    case TThemedPart::ScrollArrowRight:
    case TThemedPart::ScrollSizeBox:
    case TThemedPart::StatusGrip:
    case TThemedPart::SizeGrip:
    case TThemedPart::ExplorerBarClose:
    case TThemedPart::ExplorerBarPin:
      return {16, 16};
    case TThemedPart::ComboDropDown:
      // Only the width is fixed here; the height is returned as 0.
      return {17, 0};
    case TThemedPart::TrackBarThumb:
      return {11, 21};
    case TThemedPart::TrackBarThumbVert:
      return {21, 11};
    case TThemedPart::TrackBarThumbDown:
    case TThemedPart::TrackBarThumbUp:
      return {11, 19};
    case TThemedPart::TrackBarThumbRight:
    case TThemedPart::TrackBarThumbLeft:
      return {19, 11};
    case TThemedPart::ScrollGripperHorz:
    case TThemedPart::ScrollGripperVert:
      return {8, 8};
    case TThemedPart::CaptionMinButton:
    case TThemedPart::CaptionMaxButton:
    case TThemedPart::CaptionRestoreButton:
    case TThemedPart::CaptionCloseButton:
    case TThemedPart::CaptionHelpButton:
    case TThemedPart::CaptionBlankButton:
      return {16, 14};
    case TThemedPart::SmallCaptionCloseButton:
      return {12, 10};
    case TThemedPart::ToolTipCloseButton:
      return {12, 12};
    default:
      return {0, 0};
  }
}

TRect TThemeServices::ContentRect(const TThemedElementDetails& details, const TRect& bounds) const {
  return PainterFor(enabled_).ContentRect(details, bounds);
}

TColor TThemeServices::TextColor(const TThemedElementDetails& details) const {
  return PainterFor(enabled_).TextColor(details);
}

void TThemeServices::DrawParentBackground(TControl& control, TCanvas& canvas,
                                          const TRect* rect) const {
  TWinControl* parent = control.Parent();
  if (!parent) return;
  // The parent's own drawing without its graphic children, so that a control asking from its
  // Paint is not painted again inside it.
  const TPoint own = control.ClientOrigin(), parentOrigin = parent->ClientOrigin();
  // The offset from the parent's client origin to the control's. Example: a control 10 right and
  // 20 down gives dx = 10 and dy = 20, and moving the origin by (-10, -20) puts the parent's point
  // (10,20) at the control's (0,0).
  const int dx = own.X - parentOrigin.X, dy = own.Y - parentOrigin.Y;
  canvas.SaveState();
  canvas.MoveOrigin(-dx, -dy);
  // The clip follows the origin, so the limit is given in the parent's coordinates.
  if (rect) canvas.IntersectClipRect(OffsetRect(*rect, dx, dy));
  // The erase comes before the print-client message so that the parent's own drawing lands over
  // its background. The canvas travels by address in WParam.
  parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
  parent->Perform(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(&canvas));
  canvas.RestoreState();
}

}  // namespace vcl
