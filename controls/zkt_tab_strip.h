#pragma once
// The tab engine: a row (or rows) of tabs along one side of a control, laid out by a pure
// function, drawn classic or themed, chosen by mouse, keys, accelerators and the wheel, with
// closable tabs. The tab control is the strip over one area; the page control and the notebook
// build on the same engine.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_custom_control.h"
#include "platform/base/collection.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

class TZKTFillObject;
class TZKTCustomTabStrip;

enum TZKTTabPosition { tpTop, tpBottom, tpLeft, tpRight };
VCL_ENUM_IDENTS(TZKTTabPosition, tpTop, tpBottom, tpLeft, tpRight)

enum TZKTTabStyle { tsTabs, tsButtons, tsFlatButtons };
VCL_ENUM_IDENTS(TZKTTabStyle, tsTabs, tsButtons, tsFlatButtons)

// ---- Layout ----

// What the layout needs to know; lengths run along the strip (across for the side positions).
struct TZKTTabLayoutInput {
  // The natural length of each tab: its caption, picture and close glyph with their margins.
  std::vector<int> Lengths;
  // Hidden tabs take no place.
  std::vector<bool> Visible;
  int Width = 0, Height = 0;  // the control's client area
  int RowThickness = 20;      // the depth of one row of tabs
  TZKTTabPosition Position = tpTop;
  TZKTTabStyle Style = tsTabs;
  bool MultiLine = false;
  int TabWidth = 0;      // every tab this long when above 0
  int MaxTabWidth = 0;   // no tab longer when above 0
  int TabIndex = -1;     // the active tab: its row goes next to the page
  int ScrollOffset = 0;  // the first tab shown on a single row that overflows
  int ArrowSize = 16;    // the side of a scroll arrow
};

struct TZKTTabLayout {
  // Each tab's rectangle in client coordinates; empty for a hidden tab or one scrolled away.
  std::vector<vcl::TRect> Rects;
  // Each tab's row as laid out (0 first), -1 when hidden.
  std::vector<int> Row;
  int Rows = 0;
  // The band the tabs take, and the area left for the page (inside its frame for tsTabs).
  vcl::TRect Strip;
  vcl::TRect Page;
  // The first visible tab shown and whether the single row overflows (arrows are shown).
  int ScrollOffset = 0;
  bool Scrolling = false;
  // The scroll arrows: back and forward (empty unless Scrolling).
  vcl::TRect ArrowBack, ArrowForward;
  // The largest useful scroll offset.
  int MaxScrollOffset = 0;
};

// Lays tabs out in time linear in their number. Rows fill greedily in order; on many rows
// tsTabs stretches each row across the strip and puts the active tab's row next to the page.
// A single row that overflows scrolls: the tabs from ScrollOffset (kept in range) on are shown
// up to the arrows.
TZKTTabLayout LayoutTabs(const TZKTTabLayoutInput& input);

// The distance between buttons of the button styles, and how far the active tab of tsTabs
// stands out over its neighbours.
constexpr int kTabButtonGap = 3;
constexpr int kTabRaise = 2;

// ---- Tabs ----

class TZKTTabItem : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTTabItem)

  explicit TZKTTabItem(vcl::TCollection* collection);

  const vcl::String& Caption() const { return caption_; }
  void SetCaption(const vcl::String& value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool Closable() const { return closable_; }
  void SetClosable(bool value);
  vcl::String DisplayName() const override { return caption_; }
  void Assign(const vcl::TPersistent* source) override;

 private:
  vcl::String caption_;
  int image_index_ = -1;
  bool enabled_ = true;
  bool visible_ = true;
  bool closable_ = false;
};

class TZKTTabItems : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTTabItems)

  explicit TZKTTabItems(TZKTCustomTabStrip* strip);
  TZKTTabItem* Add() { return static_cast<TZKTTabItem*>(TCollection::Add()); }
  TZKTTabItem* Add(const vcl::String& caption);
  TZKTTabItem* Items(int index) const { return ItemsAs<TZKTTabItem>(index); }
  // The strip is going: changes are no longer reported.
  void Detach() { strip_ = nullptr; }

 protected:
  void Update(vcl::TCollectionItem* item) override;
  void Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) override;

 private:
  TZKTCustomTabStrip* strip_;
  bool adding_ = false;
};

using TZKTTabChangingEvent =
    std::function<void(vcl::TObject* sender, int newIndex, bool& allowChange)>;
using TZKTCloseTabEvent = std::function<void(vcl::TObject* sender, int index, bool& canClose)>;
// Draws tab index inside rect; the strip has drawn its frame.
using TZKTDrawTabEvent = std::function<void(vcl::TObject* sender, vcl::TCanvas* canvas, int index,
                                            const vcl::TRect& rect, bool active)>;

class TZKTCustomTabStrip : public TZKTCustomControl {
  VCL_DECLARE_CLASS(TZKTCustomTabStrip)

  explicit TZKTCustomTabStrip(vcl::TComponent* owner);
  ~TZKTCustomTabStrip() override;

  TZKTTabItems* Tabs() const { return tabs_.get(); }
  void SetTabs(const TZKTTabItems* value);
  // -1 or a tab; from code any other index raises EListError, and a hidden tab hands over to
  // the next visible one. Code changes fire no events; the active tab scrolls into view.
  int TabIndex() const { return tab_index_; }
  void SetTabIndex(int value);
  TZKTTabPosition TabPosition() const { return position_; }
  void SetTabPosition(TZKTTabPosition value);
  TZKTTabStyle TabStyle() const { return style_; }
  void SetTabStyle(TZKTTabStyle value);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  int TabWidth() const { return tab_width_; }
  void SetTabWidth(int value);
  int MaxTabWidth() const { return max_tab_width_; }
  void SetMaxTabWidth(int value);
  bool HotTrack() const { return hot_track_; }
  void SetHotTrack(bool value) { hot_track_ = value; }
  TZKTFillObject* TabFill() const { return tab_fill_.get(); }
  void SetTabFill(const TZKTFillObject* value);
  TZKTFillObject* ActiveTabFill() const { return active_fill_.get(); }
  void SetActiveTabFill(const TZKTFillObject* value);
  int ScrollOffset() const { return scroll_offset_; }
  void SetScrollOffset(int value);

  // The current layout (made again when something changed).
  const TZKTTabLayout& Layout() const;
  // The area the tabs leave, inside the page frame.
  vcl::TRect DisplayRect() const { return Layout().Page; }
  int IndexOfTabAt(int x, int y) const;
  // The close glyph of a closable tab (empty otherwise).
  vcl::TRect CloseRect(int index) const;
  int HotIndex() const { return hot_index_; }

  // Moves to the next (or previous) visible, enabled tab, wrapping round, as a user would:
  // OnChanging may refuse. False when nothing changed or the strip was freed.
  bool SelectNextTab(bool forward);
  // Selects a tab as a user would; false when refused, not selectable or the strip was freed.
  bool UserSelect(int index);
  // Closes a closable tab as a user would (OnCloseTab may refuse); false when it stays.
  bool CloseTab(int index);

  TZKTTabChangingEvent OnChanging;
  vcl::TNotifyEvent OnChange;
  TZKTCloseTabEvent OnCloseTab;
  TZKTDrawTabEvent OnDrawTab;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  friend class TZKTTabItems;
  // The tabs changed (items, captions, visibility).
  virtual void TabsChanged();
  // Removes a tab the user closed; the page control frees its page instead.
  virtual void DoCloseTab(int index);
  // The tab index changed (by code or user).
  virtual void TabIndexChanged() {}
  // Whether the strip shows tabs at all (a notebook shows none).
  virtual bool ShowsTabs() const { return true; }
  // The active tab when the current one cannot be: the next visible one after index, else
  // the one before, else -1.
  int NearestVisible(int index) const;
  bool Selectable(int index) const;
  // Sets the index without events or checks beyond the hand-over of hidden tabs.
  void StoreTabIndex(int value);
  void LayoutChanged();

  void Paint() override;
  void Loaded() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;
  // The active tab shows the focus.
  void DoEnter() override;
  void DoExit() override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void AdjustClientRect(vcl::TRect& rect) override;
  void BoundsChanged(bool sized) override;
  // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down and Page Up; true when handled.
  virtual bool ChildKey(uint16_t key);

 private:
  void PaintTab(vcl::TCanvas& canvas, int index, bool themed);
  void PaintFrame(vcl::TCanvas& canvas, bool themed);
  void PaintArrows(vcl::TCanvas& canvas, bool themed);
  // Scrolls a single row that overflows until the tab shows.
  void ScrollIntoView(int index);
  int RowThickness() const;
  // Measured on canvas, which carries the control's font.
  int NaturalLength(vcl::TCanvas& canvas, int index) const;
  bool Vertical() const { return position_ == tpLeft || position_ == tpRight; }

  std::unique_ptr<TZKTTabItems> tabs_;
  std::unique_ptr<TZKTFillObject> tab_fill_;
  std::unique_ptr<TZKTFillObject> active_fill_;
  int tab_index_ = -1;
  int loaded_index_ = -1;
  TZKTTabPosition position_ = tpTop;
  TZKTTabStyle style_ = tsTabs;
  bool multi_line_ = false;
  int tab_width_ = 0;
  int max_tab_width_ = 0;
  bool hot_track_ = false;
  int hot_index_ = -1;
  int scroll_offset_ = 0;
  mutable bool layout_valid_ = false;
  mutable TZKTTabLayout layout_;
};

// A strip of tabs over one area; the application shows what the active tab stands for.
class TZKTTabControl : public TZKTCustomTabStrip {
  VCL_DECLARE_CLASS(TZKTTabControl)
  explicit TZKTTabControl(vcl::TComponent* owner);
};

}  // namespace zkt
