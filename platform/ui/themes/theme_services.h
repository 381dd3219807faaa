#pragma once
// The theme service: draws the themed elements controls ask for, each part in its state, in
// either of two looks. The classic look (raised and sunken edges, the familiar frame
// controls) is the default; the themed look (flat, rounded, gradient faces) is switched on
// and off at run time as a setting. A switch tells every window (WM_THEMECHANGED) and then
// fires OnThemeChange.

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/graphics/canvas.h"

namespace vcl {

class TControl;

enum class TThemedPart {
  PushButton,
  ToolButton,
  ComboDropDown,
  CheckBox,
  RadioButton,
  GroupBox,
  ScrollArrowUp,
  ScrollArrowDown,
  ScrollArrowLeft,
  ScrollArrowRight,
  ScrollThumbHorz,
  ScrollThumbVert,
  ScrollTrackHorz,
  ScrollTrackVert,
  ScrollSizeBox,
  TrackBarTrack,
  TrackBarTrackVert,
  TrackBarThumb,
  TrackBarThumbVert,
  StatusBar,
  StatusPane,
  StatusGrip,
  ProgressBar,
  ProgressBarVert,
  ProgressChunk,
  ProgressChunkVert,
  CaptionMinButton,
  CaptionMaxButton,
  CaptionRestoreButton,
  CaptionCloseButton,
  CaptionHelpButton,
  SmallCaptionCloseButton,  // the close button of a tool window
  ToolTipCloseButton,
  ExplorerBarClose,
  ExplorerBarPin,
  HeaderItem,
  SizeGrip,
  EditFrame,          // the border of an edit control
  ListItem,           // the mark of an item under the mouse (hot) or held (pressed) in a list
  ScrollGripperHorz,  // the ridges in the middle of a scroll thumb
  ScrollGripperVert,
  TrackBarThumbDown,  // track-bar thumbs with a point toward their ticks
  TrackBarThumbUp,
  TrackBarThumbRight,
  TrackBarThumbLeft,
  CaptionBlankButton,  // a title-bar button without a glyph, for buttons that draw their own
  StatusPaneLast,      // the last pane of a status bar, which reaches to its grip
  TabItem,             // a tab of a strip along the top, open below towards its page;
  TabItemBottom,       // Pressed is the active tab
  TabItemLeft,
  TabItemRight,
  TabPane,  // the frame of the page a strip of tabs stands on
};
constexpr int kThemedPartCount = static_cast<int>(TThemedPart::TabPane) + 1;

enum class TThemedState { Normal, Hot, Pressed, Disabled, Focused };
constexpr int kThemedStateCount = static_cast<int>(TThemedState::Focused) + 1;

// Check boxes, radio buttons and tool buttons are checked; check boxes also mixed; a pin is
// pinned when checked.
enum class TThemedCheck { Unchecked, Checked, Mixed };

struct TThemedElementDetails {
  TThemedPart Part = TThemedPart::PushButton;
  TThemedState State = TThemedState::Normal;
  TThemedCheck Check = TThemedCheck::Unchecked;
};

class TThemeServices {
 public:
  TThemeServices() = default;
  TThemeServices(const TThemeServices&) = delete;
  TThemeServices& operator=(const TThemeServices&) = delete;

  // The themed renderer is our own, so it is always there; whether it is used is Enabled.
  bool Available() const { return true; }
  bool Enabled() const { return enabled_; }
  // Switching sends WM_THEMECHANGED to every window of the open window system, then fires
  // OnThemeChange; setting the current value does nothing.
  void SetEnabled(bool enabled);

  // Draws the element in the current look, inside rect only.
  void DrawElement(TCanvas& canvas, const TThemedElementDetails& details, const TRect& rect) const;
  // The element's natural size (glyph-like parts: check box, radio, arrows, caption buttons,
  // grips, pins); {0, 0} for parts that fill whatever rectangle they get.
  TSize GetElementSize(const TThemedElementDetails& details) const;
  // The area inside the element's border where content (text, chunks, glyphs) goes.
  TRect ContentRect(const TThemedElementDetails& details, const TRect& bounds) const;
  // The colour of text drawn on the element.
  TColor TextColor(const TThemedElementDetails& details) const;
  // Paints what the control's parent shows under the control (its background and its own
  // drawing) into the control's canvas, limited to rect (control coordinates) when given.
  void DrawParentBackground(TControl& control, TCanvas& canvas, const TRect* rect) const;

  TNotifyEvent OnThemeChange;

 private:
  bool enabled_ = false;
};

// The process's theme service.
TThemeServices& ThemeServices();

}  // namespace vcl
