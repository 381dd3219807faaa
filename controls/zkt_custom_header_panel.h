#pragma once
// A fill panel with a caption strip along its top: a header button showing the caption (with
// an optional drop-down arrow and menu) and a system button at its right end. Pinned, the
// panel sits in its parent and the button closes it; unpinned, it is hidden, and opening it
// floats it in a borderless pop-up at the same screen place, which the pin puts back.

#include <memory>

#include "controls/zkt_custom_panel_fill.h"
#include "controls/zkt_speed_button.h"
#include "platform/base/set.h"

namespace vcl {
class TForm;
class TPopupMenu;
}  // namespace vcl

namespace zkt {

enum TZKTSysButtonMode { sbPin, sbClose };
VCL_ENUM_IDENTS(TZKTSysButtonMode, sbPin, sbClose)
enum TZKTHeaderOption { hoHeaderButton, hoHideSysButton };
VCL_ENUM_IDENTS(TZKTHeaderOption, hoHeaderButton, hoHideSysButton)
using TZKTHeaderOptions = vcl::Set<TZKTHeaderOption>;
using TZKTCloseEvent = std::function<void(vcl::TObject* sender, bool wasPinned)>;

class TZKTCustomHeaderPanel : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTCustomHeaderPanel)
  explicit TZKTCustomHeaderPanel(vcl::TComponent* owner);
  ~TZKTCustomHeaderPanel() override;

  int HeaderHeight() const { return header_height_; }
  void SetHeaderHeight(int value);
  int RealHeaderHeight() const { return real_header_height_; }
  TZKTSpeedButton* HeaderButton() const { return header_button_; }
  TZKTSpeedButton* SysButton() const { return sys_button_; }
  vcl::TPopupMenu* HeaderDropMenu() const { return drop_menu_; }
  void SetHeaderDropMenu(vcl::TPopupMenu* value);
  TZKTUserButtonStyle ButtonStyle() const { return btn_style_; }
  void SetButtonStyle(TZKTUserButtonStyle value);
  TZKTSysButtonMode SysButtonMode() const { return sys_btn_mode_; }
  // Every assignment rebuilds the system button's glyph and tells a linked header bar first.
  void SetSysButtonMode(TZKTSysButtonMode value);
  TZKTHeaderOptions HeaderOptions() const { return header_options_; }
  void SetHeaderOptions(TZKTHeaderOptions value);
  bool Pinned() const { return sys_btn_mode_ == sbClose; }
  bool UnPinned() const { return !Pinned(); }
  // The pop-up window while the panel floats.
  vcl::TForm* Container() const { return container_; }

  // Floats the panel in a pop-up at its screen place; nothing when it floats already or has
  // no parent.
  void Open();
  // Pins the panel into its parent and shows it; nothing when it is pinned already.
  void OpenFixed();
  // Hides the panel, putting it back into its parent first when it floats.
  void Close();

  // Places the header button, the system button and the strip buttons
  // (TZKTHeaderPanelButton) for the current size and caption.
  void LayoutStrip();

  // The mode-change hook a linked header bar sets; cleared only by the one that set it.
  void SetModeChangeHook(const void* owner, vcl::TNotifyEvent hook);
  void ClearModeChangeHook(const void* owner);

  TZKTCloseEvent OnClose;
  vcl::TNotifyEvent OnHeaderButtonClick;
  vcl::TNotifyEvent OnSystemButtonClick;
  vcl::TNotifyEvent OnOpen;
  vcl::TNotifyEvent OnOpenFixed;

  void DoThemeChanged() override;
  void Dispatch(vcl::TMessage& message) override;
  // The strip's buttons belong to the panel and are never written as its children.
  void GetChildren(const std::function<void(vcl::TComponent*)>& proc,
                   vcl::TComponent* root) const override;

 protected:
  void Loaded() override;
  void CreateWnd() override;
  void BoundsChanged(bool sized) override;
  void AdjustClientRect(vcl::TRect& rect) override;
  void Paint() override;
  // The header button shows the caption.
  void PaintCaption(const vcl::TRect&, TZKTAlignment) override {}
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  int BevelExtent() const;
  void BuildSysGlyph();
  void SysButtonClick();
  void HeaderButtonMouseDown();
  // Puts a floating (or closed) panel back into its former parent with its former looks.
  void Restore();
  void ContainerDeactivate();
  void TakeOldState();

  int header_height_ = 0;
  int real_header_height_ = 0;
  bool laying_out_strip_ = false;
  TZKTSpeedButton* header_button_ = nullptr;  // owned as a component
  TZKTSpeedButton* sys_button_ = nullptr;     // owned as a component
  vcl::TPopupMenu* drop_menu_ = nullptr;
  TZKTUserButtonStyle btn_style_ = ubsExplorerColored;
  TZKTSysButtonMode sys_btn_mode_ = sbClose;
  TZKTHeaderOptions header_options_;
  vcl::TNotifyEvent on_mode_change_;
  const void* mode_change_owner_ = nullptr;
  vcl::TWinControl* old_parent_control_ = nullptr;
  vcl::TForm* container_ = nullptr;
  bool old_transparent_ = false;
  vcl::TAlign old_align_ = vcl::alNone;
  vcl::TPoint old_pos_;
  std::unique_ptr<TZKTBevel> old_bevel_;
};

}  // namespace zkt
