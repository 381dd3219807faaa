#pragma once
// TZKTButtonBar: a side bar of section buttons with exactly one section open, whose items
// (large or small pictures with captions) fill the space between the buttons above and below
// it; hot tracking, item clicks, scrolling, dragging items, renaming in place, a soft section
// change and the layout kept in a stream, a file or ini storage.

#include <memory>
#include <vector>

#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_button_bar_types.h"
#include "controls/zkt_custom_panel_fill.h"
#include "core/zkt_ini_use.h"

namespace vcl {
class THintWindow;
class TBitmap;
class TCanvas;
class TCustomImageList;
class TCustomIniFile;
class TStream;
}  // namespace vcl

namespace zkt {

class TZKT3DCaption;
class TZKTTimer;
class TZKTButtonBarRenameEdit;

// One step of the soft section change: the strip src of the new image goes to dest.
struct TZKTSoftStep {
  vcl::TRect Source;
  vcl::TRect Dest;
};

// The strips of a soft change over band (bar coordinates) for a distance of D pixels, along y
// (or along x when vertical is set). downwards: a section further down was opened.
// The size text takes in font with effect, laid out in width (word-wrapped when multiLine),
// without the two pixels of slack the caption measure adds for drawing.
vcl::TSize MeasureItemCaption(vcl::StringView text, TZKT3DCaption* effect, int width,
                              bool multiLine, const vcl::TFont& font);

std::vector<TZKTSoftStep> SoftChangeSteps(const vcl::TRect& band, int distance, bool downwards,
                                          bool vertical);

class TZKTButtonBar : public TZKTCustomPanelFill, public IZKTButtonBarSectionsHost {
  VCL_DECLARE_CLASS(TZKTButtonBar)

  explicit TZKTButtonBar(vcl::TComponent* owner);
  ~TZKTButtonBar() override;

  // ---- Published
  const vcl::String& About() const { return about_; }
  void SetAbout(const vcl::String& value) { about_ = value; }
  TZKTButtonBarSections* Sections() const { return sections_.get(); }
  void SetSections(const TZKTButtonBarSections* value);
  int SectionBtnSize() const { return section_btn_size_; }
  void SetSectionBtnSize(int value);
  int FixedSectionLeftBorder() const { return fixed_left_; }
  void SetFixedSectionLeftBorder(int value);
  int FixedSectionRightBorder() const { return fixed_right_; }
  void SetFixedSectionRightBorder(int value);
  int LargeItemHeight() const { return large_item_height_; }
  void SetLargeItemHeight(int value);
  int SmallItemHeight() const { return small_item_height_; }
  void SetSmallItemHeight(int value);
  vcl::TCustomImageList* LargeImageList() const { return large_images_; }
  void SetLargeImageList(vcl::TCustomImageList* value);
  vcl::TCustomImageList* SmallImageList() const { return small_images_; }
  void SetSmallImageList(vcl::TCustomImageList* value);
  int ScrollDelay() const { return scroll_delay_; }
  void SetScrollDelay(int value) { scroll_delay_ = value < 1 ? 1 : value; }
  int ScrollStep() const { return scroll_step_; }
  void SetScrollStep(int value) { scroll_step_ = value; }
  bool SoftScroll() const { return soft_scroll_; }
  void SetSoftScroll(bool value) { soft_scroll_ = value; }
  bool SingleSectionMode() const { return single_section_mode_; }
  void SetSingleSectionMode(bool value);
  bool TransparentButtons() const { return transparent_buttons_; }
  void SetTransparentButtons(bool value);
  bool FillSelectedItem() const { return fill_selected_item_; }
  void SetFillSelectedItem(bool value);
  vcl::TColor FillSelectedColor() const { return fill_selected_color_; }
  void SetFillSelectedColor(vcl::TColor value);
  TZKTButtonBarFocusStyle FocusStyle() const { return focus_style_; }
  void SetFocusStyle(TZKTButtonBarFocusStyle value);
  TZKTButtonBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TZKTButtonBarOrientation value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  bool SaveAndRestore() const { return save_and_restore_; }
  void SetSaveAndRestore(bool value) { save_and_restore_ = value; }
  vcl::TComponent* IniLink() const { return ini_link_; }
  void SetIniLink(vcl::TComponent* value);
  TZKTIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TZKTIniUse value) { ini_use_ = value; }
  const vcl::String& IniSection() const { return ini_section_; }
  void SetIniSection(const vcl::String& value) { ini_section_ = value; }
  const vcl::String& IniKey() const { return ini_key_; }
  void SetIniKey(const vcl::String& value) { ini_key_ = value; }
  TZKTBBIniSaveOptions IniSaveOptions() const { return ini_save_options_; }
  void SetIniSaveOptions(TZKTBBIniSaveOptions value) { ini_save_options_ = value; }
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value);
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value) { use_global_timer_ = value; }

  // ---- Public state
  int Open() const { return open_; }
  void SetOpen(int value);
  int SelectedItem() const { return selected_item_; }
  void SetSelectedItem(int value);
  int HighlightedItem() const { return highlighted_item_; }
  int OldBarPos() const { return old_bar_pos_; }
  void SetOldBarPos(int value);
  // The section whose button is under the mouse, -1 for none.
  int HotSection() const { return hot_section_; }
  bool Dragging() const { return dragging_; }
  // The open section, or nullptr without a visible one.
  TZKTButtonBarSection* OpenSection() const;

  // ---- Events
  TZKTItemClickEvent OnItemClick;
  TZKTBeforeItemClickEvent OnBeforeItemClick;
  TZKTBeforeSectionChangeEvent OnBeforeSectionChange;
  TZKTSectionChangeEvent OnSectionChange;
  TZKTSectionChangeEvent OnSectionChanged;
  TZKTMouseItemEvent OnMouseEnterItem;
  TZKTMouseItemEvent OnMouseExitItem;
  TZKTGetItemSettingsEvent OnGetItemSettings;
  TZKTGetSectionStoreFilenameEvent OnGetSectionStoreFilename;
  vcl::TNotifyEvent OnIniReadData;
  vcl::TNotifyEvent OnIniWriteData;

  // ---- Routines
  // The stream and file forms hold a store component whose Sections are the bar's. Loading
  // replaces the sections only once the whole stream was read.
  void LoadSectionsFromStream(vcl::TStream& stream);
  void StoreSectionsToStream(vcl::TStream& stream);
  // A missing file loads nothing; writing replaces the file atomically.
  void LoadSectionsFromFile(const vcl::String& fileName);
  void StoreSectionsToFile(const vcl::String& fileName);
  // The layout in ini storage (see IniSaveOptions); only the bar's own keys are touched.
  void ReadIniLayout(vcl::TCustomIniFile& ini);
  void WriteIniLayout(vcl::TCustomIniFile& ini);
  // Restores or saves the layout by SaveAndRestore and IniUse.
  void RestoreLayout();
  void SaveLayout();

  void AddSection();
  void AddNamedSection(const vcl::String& caption);
  void DelSection();
  void RemoveSection(int index);
  void RenSection(int index);
  void RenSectionTo(const vcl::String& caption);
  void AddItem();
  void AddNamedItem(const vcl::String& caption);
  void AddNamedItemToSection(int section, const vcl::String& caption);
  void DelItem();
  void RenItem();
  void RenItemTo(const vcl::String& caption);
  void NextSection();
  void PrevSection();
  // Ends a renaming; keep stores the edited text.
  void EndRename(bool keep);
  bool Renaming() const;
  TZKTButtonBarRenameEdit* RenameEdit() const { return rename_edit_; }
  // The window showing the hovered item's hint (the open section's ShowHint), or nullptr.
  vcl::THintWindow* HintWindow() const { return hint_window_; }
  bool HintShowing() const { return hint_showing_; }

  void DrawButton(int index, vcl::TCanvas& canvas);
  void PaintSectionItems(bool paintBackground, vcl::TCanvas& canvas, bool buffered);
  // The whole bar into canvas (bar coordinates), as Paint shows it.
  void PaintTo(vcl::TCanvas& canvas);

  // Places the section buttons and the open section's item area for the current size.
  void UpdateLayout();
  // The item of the open section at p (bar coordinates), -1 for none.
  int ItemAt(const vcl::TPoint& p) const;
  // The section whose button holds p, -1 for none.
  int SectionButtonAt(const vcl::TPoint& p) const;
  // The items' total height minus the item area's height, at least 0.
  int MaxScrollPos() const;
  // One scroll step up (-1) or down (+1); false when it could not move.
  bool ScrollBy(int direction);
  // The drop position for p while dragging: an item index, the item count below the last
  // item, -1 for none.
  int DropPositionAt(const vcl::TPoint& p) const;

  int SectionItemHeight(const TZKTButtonBarSection& section) const;
  vcl::TSize SectionItemSize(const TZKTButtonBarSection& section, int index) const;

  void Assign(const vcl::TPersistent* source) override;
  void Loaded() override;
  void SectionsChanged() override;
  void SectionsContentRemoving() override;

 protected:
  void Paint() override;
  void BoundsChanged(bool sized) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;
  // Copies one strip of the soft change to the window's canvas.
  virtual void PaintSoftStep(vcl::TCanvas& canvas, vcl::TBitmap& image, const TZKTSoftStep& step);

 private:
  // Opens section n: the veto (when askVeto), events, state reset and the (soft) repaint.
  // force runs the steps even when n is open already.
  void OpenSectionAt(int n, bool force, bool askVeto);
  // The index to show as open: the first visible section from open_ on, wrapping; -1 none.
  int EffectiveOpen() const;
  void ResetItemStates();
  void SetHighlighted(int item);
  void SetHotSection(int section);
  void SetPressedSection(int section);
  void RepaintNow();
  void RunSoftChange(int previous);
  // The hovered item's hint shows after the section's HintPause and goes after HideHintPause.
  void StartHint(int item);
  void HintTimerTick();
  void EndHint();
  void StartScrolling(int direction);
  void StopScrolling();
  void ScrollTimerTick();
  void FinishDrag();
  void ClickItem(int item);
  void UpdateDragCursor(int position);
  bool EdgeScrollZone(const vcl::TPoint& p, int& direction) const;
  void PaintItem(vcl::TCanvas& canvas, const TZKTButtonBarSection& section, int index,
                 const vcl::TRect& itemRect);
  void PaintDropMarker(vcl::TCanvas& canvas, const TZKTButtonBarSection& section);
  void PaintScrollArrows(vcl::TCanvas& canvas, TZKTButtonBarSection& section);
  void PaintFocusMark(vcl::TCanvas& canvas, const vcl::TRect& area, bool held);
  vcl::TFont* ItemFontOf(const TZKTButtonBarSection& section) const;
  TZKT3DCaption* ItemEffectOf(const TZKTButtonBarSection& section) const;
  int ItemTextHeight(const TZKTButtonBarSection& section) const;
  vcl::TSize PictureSize(const TZKTButtonBarSection& section) const;
  const vcl::TBitmap* ItemPicture(const TZKTButtonBarSection& section,
                                  const TZKTButtonBarItem& item, vcl::TBitmap& buffer) const;
  vcl::TRect ItemRectOf(const TZKTButtonBarSection& section, int index) const;
  // Every item's rectangle from the top in one pass; a hidden item's is empty.
  std::vector<vcl::TRect> ItemRects(const TZKTButtonBarSection& section) const;
  // Below the last item shown.
  int ItemsBottom(const TZKTButtonBarSection& section) const;
  void BeginRename(const vcl::TRect& where, const vcl::String& text, int section, int item);
  std::unique_ptr<vcl::TCustomIniFile> OpenIniStore();
  vcl::String StoreFileName();

  std::unique_ptr<TZKTButtonBarSections> sections_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  vcl::String about_;
  int open_ = 0;
  int selected_item_ = -1;
  int highlighted_item_ = -1;
  int old_bar_pos_ = -1;
  int section_btn_size_ = 20;
  int fixed_left_ = 20;
  int fixed_right_ = 20;
  int large_item_height_ = 60;
  int small_item_height_ = 24;
  vcl::TCustomImageList* large_images_ = nullptr;
  vcl::TCustomImageList* small_images_ = nullptr;
  int scroll_delay_ = 50;
  int scroll_step_ = -1;
  bool soft_scroll_ = true;
  bool single_section_mode_ = false;
  bool transparent_buttons_ = false;
  bool fill_selected_item_ = true;
  vcl::TColor fill_selected_color_ = vcl::clSilver;
  TZKTButtonBarFocusStyle focus_style_ = bfGlyphText;
  TZKTButtonBarOrientation orientation_ = bbHorizontal;
  bool read_only_ = false;
  bool save_and_restore_ = false;
  vcl::TComponent* ini_link_ = nullptr;
  TZKTIniUse ini_use_ = ioNone;
  vcl::String ini_section_ = u"Common";
  vcl::String ini_key_ = u"ButtonBar";
  TZKTBBIniSaveOptions ini_save_options_{ssSectionName, ssSectionListIndex, ssIconState,
                                         ssItemNames, ssItemImageIndex};
  bool use_global_timer_ = false;

  // Mouse, drag and scroll state.
  bool mouse_down_ = false;
  int hot_section_ = -1;
  int pressed_section_ = -1;
  int drag_item_ = -1;
  int drag_section_ = -1;
  vcl::TPoint click_pos_;
  vcl::TPoint last_mouse_;
  bool dragging_ = false;
  int scroll_direction_ = 0;
  bool scrolled_ = false;
  std::unique_ptr<TZKTTimer> scroll_timer_;
  vcl::TCursor rest_cursor_ = vcl::crDefault;

  // The soft change in progress: the new image and the strip each paint shows.
  std::unique_ptr<vcl::TBitmap> soft_image_;
  const TZKTSoftStep* soft_step_ = nullptr;
  bool in_paint_ = false;

  std::unique_ptr<TZKTTimer> hint_timer_;
  vcl::THintWindow* hint_window_ = nullptr;
  bool hint_showing_ = false;
  int hint_item_ = -1;

  TZKTButtonBarRenameEdit* rename_edit_ = nullptr;
  int rename_section_ = -1;
  int rename_item_ = -1;
  // The item under the last right press, which the popup menu's commands act on.
  int context_item_ = -1;
};

}  // namespace zkt
