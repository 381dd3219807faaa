#pragma once
// TScreen: the forms and data modules of the program, the active form and control, the
// screen cursor, the monitors with their work areas, and the installed font families.

#include <memory>
#include <vector>

#include "platform/base/component.h"
#include "platform/base/strings.h"
#include "platform/ui/backend.h"
#include "platform/ui/control_types.h"
#include "platform/ui/messages.h"

namespace vcl {

class TCustomForm;
class TWinControl;
class TDataModule;
class TControl;

class TMonitor {
 public:
  TMonitor(int number, const TRect& bounds, const TRect& workArea, bool primary)
      : number_(number), bounds_(bounds), workArea_(workArea), primary_(primary) {}
  int MonitorNum() const { return number_; }
  TRect BoundsRect() const { return bounds_; }
  TRect WorkareaRect() const { return workArea_; }
  bool Primary() const { return primary_; }
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }

 private:
  int number_;
  TRect bounds_;
  TRect workArea_;
  bool primary_;
};

class TScreen : public TComponent {
  VCL_DECLARE_CLASS(TScreen)

  explicit TScreen(TComponent* owner = nullptr);
  ~TScreen() override;

  int FormCount() const { return static_cast<int>(forms_.size()); }
  // Front-most (most recently active) first.
  TCustomForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
  int DataModuleCount() const { return static_cast<int>(dataModules_.size()); }
  TDataModule* DataModules(int index) const { return dataModules_.at(static_cast<size_t>(index)); }
  TCustomForm* ActiveForm() const { return activeForm_; }
  TWinControl* ActiveControl() const;

  // crDefault lets each control's cursor show; anything else shows everywhere.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // The cursor shape shown now.
  TCursor CurrentCursor() const { return currentCursor_; }
  // Shows the cursor of the control under the mouse (or the screen cursor); over a border
  // that sizes its window (hitTest HTLEFT … HTBOTTOMRIGHT) the sizing cursor of that edge.
  void UpdateCursor(const TControl* underMouse, LRESULT hitTest = HTCLIENT);

  // The monitors as the display reports them now; the first primary one is PrimaryMonitor.
  int MonitorCount() const;
  TMonitor Monitors(int index) const;
  TMonitor PrimaryMonitor() const;
  // The monitor holding the point, else the nearest one.
  TMonitor MonitorFromPoint(TPoint p) const;
  int Width() const { return PrimaryMonitor().Width(); }
  int Height() const { return PrimaryMonitor().Height(); }
  // Colour depth of the display in bits per pixel (the virtual screen's is settable).
  int BitsPerPixel() const { return bitsPerPixel_; }
  void SetBitsPerPixel(int bits) { bitsPerPixel_ = bits > 0 ? bits : 32; }
  TRect DesktopRect() const;
  TRect WorkAreaRect() const { return PrimaryMonitor().WorkareaRect(); }
  int PixelsPerInch() const { return 96; }
  // Installed font families, sorted.
  const TStrings& Fonts() const;

  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;

  // Bookkeeping of forms and data modules.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form);
  void ActiveControlChanged();
  void AddDataModule(TDataModule* module);
  void RemoveDataModule(TDataModule* module);

 private:
  std::vector<TMonitorInfo> MonitorList() const;

  std::vector<TCustomForm*> forms_;
  std::vector<TDataModule*> dataModules_;
  TCustomForm* activeForm_ = nullptr;
  TCursor cursor_ = crDefault;
  int bitsPerPixel_ = 32;
  TCursor currentCursor_ = crDefault;
  mutable std::unique_ptr<TStringList> fonts_;
};

extern TScreen* Screen;

}  // namespace vcl
