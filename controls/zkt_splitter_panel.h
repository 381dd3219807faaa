#pragma once
// TZKTSplitterPanel: a bevelled panel whose client area is divided into up to four panes by
// bars the user drags. Bars keep their place as a percentage, can be locked, limited,
// collapsed and restored, and the arrangement can be kept in ini storage.
// TZKTSplitterPane is a pane: a bevelled scroll box that belongs to one panel.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_custom_bevel_panel.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_splitter_bars.h"
#include "core/zkt_ini_use.h"

namespace zkt {

class TZKTSplitterPanel;

enum TZKTSplitterOrientation { spHorzDown, spHorzUp, spVertRight, spVertLeft, spCross };
VCL_ENUM_IDENTS(TZKTSplitterOrientation, spHorzDown, spHorzUp, spVertRight, spVertLeft, spCross)
enum TZKTSplitterIniSaveOption { ssOrderVisible, ssPosition, soColor, soFont };
VCL_ENUM_IDENTS(TZKTSplitterIniSaveOption, ssOrderVisible, ssPosition, soColor, soFont)
using TZKTSplitterIniSaveOptions = vcl::Set<TZKTSplitterIniSaveOption>;

using TZKTSplitChangeEvent = std::function<void(vcl::TObject* sender, int index)>;
// iniCtrl is the pack's ini control used, or nullptr when none was.
using TZKTSplitterIniEvent =
    std::function<void(vcl::TObject* sender, vcl::TComponent* iniCtrl, const vcl::String& section)>;

class TZKTSplitterPane : public TZKTScrollBox {
  VCL_DECLARE_CLASS(TZKTSplitterPane)

  explicit TZKTSplitterPane(vcl::TComponent* owner);
  ~TZKTSplitterPane() override;

  TZKTSplitterPanel* Panel() const { return panel_; }
  // Leaves the old panel and joins the new one.
  void SetPanel(TZKTSplitterPanel* value);
  int PaneIndex() const { return pane_index_; }
  bool ParentCtlXP() const { return parent_ctl_xp_; }
  void SetParentCtlXP(bool value) { parent_ctl_xp_ = value; }
  void SetParent(vcl::TWinControl* parent) override;

 protected:
  void Dispatch(vcl::TMessage& message) override;

 private:
  friend class TZKTSplitterPanel;
  TZKTSplitterPanel* panel_ = nullptr;
  int pane_index_ = -1;
  bool parent_ctl_xp_ = true;
};

class TZKTSplitterPanel : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTSplitterPanel)

  explicit TZKTSplitterPanel(vcl::TComponent* owner);
  ~TZKTSplitterPanel() override;

  TZKTSplitterOrientation Orientation() const { return orientation_; }
  // spCross needs four panes (except while loading).
  void SetOrientation(TZKTSplitterOrientation value);
  TZKTSplitterBars* Bars() const { return bars_.get(); }
  void SetBars(const TZKTSplitterBars* value) { bars_->Assign(value); }
  bool AutoResizePanes() const { return auto_resize_; }
  void SetAutoResizePanes(bool value) { auto_resize_ = value; }
  bool InstantUpdate() const { return instant_update_; }
  void SetInstantUpdate(bool value) { instant_update_ = value; }
  vcl::TComponent* IniLink() const { return ini_link_; }
  void SetIniLink(vcl::TComponent* value);
  TZKTIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TZKTIniUse value) { ini_use_ = value; }
  TZKTSplitterIniSaveOptions IniSaveOptions() const { return save_options_; }
  void SetIniSaveOptions(TZKTSplitterIniSaveOptions value) { save_options_ = value; }
  const vcl::String& Section() const { return section_; }
  void SetSection(const vcl::String& value) { section_ = value; }
  const vcl::String& IniKey() const { return key_; }
  void SetIniKey(const vcl::String& value) { key_ = value; }

  // Appends the pane; -1 (and nothing changes) when four panes exist.
  int AddPane(TZKTSplitterPane* pane);
  void RemovePane(TZKTSplitterPane* pane);
  void ClearPanes();
  void ExChangePanes(int first, int second);
  void MovePane(int oldIndex, int newIndex);
  // Moves the last pane to the front.
  void RotatePanes();
  int PaneCount() const { return static_cast<int>(panes_.size()); }
  TZKTSplitterPane* GetPane(int index) const;
  // The index-th visible pane, or nullptr.
  TZKTSplitterPane* GetVisiblePanes(int index) const;
  int VisiblePaneCount() const;
  // Bars in use: visible panes - 1.
  int BarsInUse() const;
  vcl::TRect GetBarRect(int index) const;
  // The bevel's extent on one side.
  int BevelExtent() const;

  void BeginUpdate() { ++update_count_; }
  void EndUpdate(bool realign);
  void ReadData();
  void WriteData();
  // Directions and ranges (from the percentages when fromPercent), then the panes' places.
  void UpdateLayout(bool fromPercent);

  TZKTSplitChangeEvent OnSplitChange;
  TZKTSplitterIniEvent OnIniReadData;
  TZKTSplitterIniEvent OnIniWriteData;

  void Loaded() override;

 protected:
  void AlignControls(vcl::TControl* control, vcl::TRect& rect) override;
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void Dispatch(vcl::TMessage& message) override;
  void BoundsChanged(bool sized) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  friend class TZKTSplitterBarItem;
  friend class TZKTSplitterPane;
  bool Horizontal() const { return orientation_ == spHorzDown || orientation_ == spHorzUp; }
  void UpdateDirections();
  void UpdateRanges(bool fromPercent);
  void Relayout();
  bool Quiet() const;
  void PaintBar(vcl::TCanvas& canvas, TZKTSplitterBarItem& bar, const vcl::TRect& rect);
  void UpdateCursor(vcl::TPoint p);
  void RenumberPanes();
  void PaneVisibilityChanged();

  std::unique_ptr<TZKTSplitterBars> bars_;
  std::vector<TZKTSplitterPane*> panes_;
  TZKTSplitterOrientation orientation_ = spVertRight;
  bool auto_resize_ = true;
  bool instant_update_ = false;
  vcl::TComponent* ini_link_ = nullptr;
  TZKTIniUse ini_use_ = ioNone;
  TZKTSplitterIniSaveOptions save_options_{ssOrderVisible, ssPosition};
  vcl::String section_ = u"Common";
  vcl::String key_ = u"SplitPanel";
  int update_count_ = 0;
  bool building_ = false;
  bool moving_ = false;
  vcl::TPoint last_point_;
};

}  // namespace zkt
