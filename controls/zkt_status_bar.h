#pragma once
// A status bar of panes. The lock keys and the clock are polled on one shared 250 ms timer,
// and only the panes whose content changed are painted again. The bar can also show the
// messages of validators, and a grip in its corner sizes the form.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_custom_bevel_panel.h"
#include "controls/zkt_custom_panel.h"
#include "controls/zkt_status_panels.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

class TZKTTimer;

// A control that shows the messages of validators.
class IZKTValidatingMsgControl {
 public:
  virtual ~IZKTValidatingMsgControl() = default;
  virtual void SetErrorMessage(const vcl::String& text, int errorLevel) = 0;
  virtual vcl::String GetLastErrorMessage() const = 0;
};

using TZKTOnPanelClick = std::function<void(vcl::TObject* sender, int nr)>;
using TZKTGetImageIndex = std::function<void(vcl::TObject* sender, int nr, int& imageIndex)>;
using TZKTOwnerDrawPanel =
    std::function<void(vcl::TObject* sender, int nr, const vcl::TRect& rect, vcl::TCanvas* canvas)>;

class TZKTCustomStatusBar : public TZKTCustomBevelPanel, public IZKTValidatingMsgControl {
  VCL_DECLARE_CLASS(TZKTCustomStatusBar)

  explicit TZKTCustomStatusBar(vcl::TComponent* owner);
  ~TZKTCustomStatusBar() override;

  TZKTStatusPanels* Panels() const { return panels_.get(); }
  void SetPanels(const TZKTStatusPanels* value);
  bool SimplePanel() const { return simple_panel_; }
  void SetSimplePanel(bool value);
  const vcl::String& SimpleText() const { return simple_text_; }
  void SetSimpleText(const vcl::String& value);
  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value);
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font3d_->Assign(value); }
  bool AutoSizeLastPanel() const { return auto_size_last_; }
  void SetAutoSizeLastPanel(bool value);
  bool OldStyle() const { return old_style_; }
  void SetOldStyle(bool value);
  // The bar's own grip (on by default), which sizes the form; it stands in for the panel's.
  bool SizeGrip() const { return grip_; }
  void SetSizeGrip(bool value);
  int ControlGap() const { return control_gap_; }
  void SetControlGap(int value);
  int ValidationPanelNumber() const { return validation_panel_; }
  void SetValidationPanelNumber(int value) { validation_panel_ = value; }
  // The rectangle inside the bar's bevel, as of the last paint.
  const vcl::TRect& InnerRect() const { return inner_rect_; }

  TZKTOnPanelClick OnPanelClick;
  TZKTGetImageIndex OnGetImageIndex;
  TZKTOwnerDrawPanel OnOwnerDrawPanel;

  // IZKTValidatingMsgControl: the simple text in the simple mode, else the text of pane
  // ValidationPanelNumber when there is such a pane.
  void SetErrorMessage(const vcl::String& text, int errorLevel) override;
  vcl::String GetLastErrorMessage() const override;

  // The pane painted under client point x (-1: none).
  int PanelAtPos(int x) const;
  // The style objects that poll; the timer runs while there is one.
  void AddTimerProps(TZKTStatusStyleProps* props);
  void RemoveTimerProps(TZKTStatusStyleProps* props);
  bool TimerRunning() const;
  // Shows a change of one pane (only its last painted rectangle) or of all (nullptr).
  void PanelChanged(TZKTStatusPanel* panel, bool structural);
  // An identifier above every container's in use.
  int NextBarPanelId() const;
  // The grip is shown: on, outside the compatibility mode, on a form that is not maximized.
  bool GripShown() const;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void Loaded() override;
  void AdjustClientRect(vcl::TRect& rect) override;

 private:
  void Tick();
  void PaintSimple(vcl::TCanvas& canvas, bool themed);
  void PaintPanes(vcl::TCanvas& canvas, bool themed);
  // False when a handler freed the bar.
  bool PaintPane(vcl::TCanvas& canvas, int index, const vcl::TRect& content);
  void PaintGrip(vcl::TCanvas& canvas);
  vcl::TRect PaneRect(int index, bool themed) const;

  vcl::TRect inner_rect_;
  TZKTAlignment alignment_ = agTopLeft;
  vcl::String simple_text_;
  bool auto_size_last_ = true;
  bool old_style_ = false;
  bool simple_panel_ = false;
  bool grip_ = true;
  int control_gap_ = 3;
  std::unique_ptr<TZKT3DCaption> font3d_;
  std::unique_ptr<TZKTStatusPanels> panels_;
  std::unique_ptr<TZKTTimer> timer_;
  std::vector<TZKTStatusStyleProps*> timer_props_;
  int validation_panel_ = 0;
};

class TZKTStatusBar : public TZKTCustomStatusBar {
  VCL_DECLARE_CLASS(TZKTStatusBar)
  explicit TZKTStatusBar(vcl::TComponent* owner) : TZKTCustomStatusBar(owner) {}
};

// The container of a container pane: it finds its pane by identifier after loading.
class TZKTStatusCustomPanel : public TZKTCustomPanel {
  VCL_DECLARE_CLASS(TZKTStatusCustomPanel)

  explicit TZKTStatusCustomPanel(vcl::TComponent* owner);
  ~TZKTStatusCustomPanel() override;

  int BarPanelId() const { return id_; }
  void SetBarPanelId(int value) { id_ = value; }
  TZKTStatusPanel* Pane() const { return pane_; }

 protected:
  void Loaded() override;
  void Paint() override;

 private:
  friend class TZKTStatusPanel;
  int id_ = 0;
  TZKTStatusPanel* pane_ = nullptr;
};

}  // namespace zkt
