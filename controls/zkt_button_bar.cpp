/*
 * Implements a panel that shows stacked section buttons, with the open section's items in the
 * space left between them. It covers property setters, section and item management, inline
 * renaming, hover hints and layout geometry. UpdateLayout places the buttons of visible sections
 * up to the open one at the start of the stacking axis and the rest at the end. The open section
 * takes the middle area, where ItemRects stacks its visible items shifted up by the scroll
 * position. Shared indices (open_, highlighted, selected and context items, hot and pressed
 * sections, the rename target) are reset together whenever the section content or the open section
 * changes. The layout is saved on destruction at run time and restored in Loaded.
 */
#include "controls/zkt_button_bar.h"

#include <algorithm>

#include "controls/zkt_button_bar_rename.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_ini_store_access.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/hint_window.h"

namespace zkt {

using vcl::String;
using vcl::TRect;
using B = TZKTButtonBar;

VCL_IMPLEMENT_CLASS(TZKTButtonBar, TZKTCustomPanelFill)

VCL_PUBLISH(TZKTButtonBar, p) {
  p.Str(u"About", &B::About, &B::SetAbout);
  p.Enum(u"Align", &B::Align, &B::SetAlign).Default(vcl::alNone);
  p.Object(u"Bevel", &B::Bevel);
  p.Bool(u"FillSelectedItem", &B::FillSelectedItem, &B::SetFillSelectedItem).Default(true);
  p.Color(u"FillSelectedColor", &B::FillSelectedColor, &B::SetFillSelectedColor)
      .Default(vcl::clSilver);
  p.Object(u"FillObject", &B::FillObject);
  p.Int(u"FixedSectionLeftBorder", &B::FixedSectionLeftBorder, &B::SetFixedSectionLeftBorder)
      .Default(20);
  p.Int(u"FixedSectionRightBorder", &B::FixedSectionRightBorder, &B::SetFixedSectionRightBorder)
      .Default(20);
  p.Enum(u"FocusStyle", &B::FocusStyle, &B::SetFocusStyle).Default(bfGlyphText);
  p.Object(u"Font3D", &B::Font3D);
  p.Reference(u"IniLink", &B::IniLink, &B::SetIniLink);
  p.Str(u"IniKey", &B::IniKey, &B::SetIniKey).Default(String(u"ButtonBar"));
  p.SetOf(u"IniSaveOptions", &B::IniSaveOptions, &B::SetIniSaveOptions)
      .Default(TZKTBBIniSaveOptions{ssSectionName, ssSectionListIndex, ssIconState, ssItemNames,
                                    ssItemImageIndex});
  p.Str(u"IniSection", &B::IniSection, &B::SetIniSection).Default(String(u"Common"));
  p.Enum(u"IniUse", &B::IniUse, &B::SetIniUse).Default(ioNone);
  p.Reference(u"LargeImageList", &B::LargeImageList, &B::SetLargeImageList);
  p.Int(u"LargeItemHeight", &B::LargeItemHeight, &B::SetLargeItemHeight).Default(60);
  p.Enum(u"Orientation", &B::Orientation, &B::SetOrientation).Default(bbHorizontal);
  p.Bool(u"ReadOnly", &B::ReadOnly, &B::SetReadOnly).Default(false);
  p.Bool(u"SaveAndRestore", &B::SaveAndRestore, &B::SetSaveAndRestore).Default(false);
  p.Int(u"ScrollDelay", &B::ScrollDelay, &B::SetScrollDelay).Default(50);
  p.Int(u"ScrollStep", &B::ScrollStep, &B::SetScrollStep).Default(-1);
  p.Int(u"SectionBtnSize", &B::SectionBtnSize, &B::SetSectionBtnSize).Default(20);
  p.Object(u"Sections", &B::Sections);
  p.Bool(u"SingleSectionMode", &B::SingleSectionMode, &B::SetSingleSectionMode).Default(false);
  p.Reference(u"SmallImageList", &B::SmallImageList, &B::SetSmallImageList);
  p.Int(u"SmallItemHeight", &B::SmallItemHeight, &B::SetSmallItemHeight).Default(24);
  p.Bool(u"SoftScroll", &B::SoftScroll, &B::SetSoftScroll).Default(true);
  p.Enum(u"ThemeMode", &B::ThemeMode, &B::SetThemeMode).Default(ttmNone);
  p.Bool(u"TransparentButtons", &B::TransparentButtons, &B::SetTransparentButtons).Default(false);
  p.Bool(u"UseGlobalTimer", &B::UseGlobalTimer, &B::SetUseGlobalTimer).Default(false);
  p.Event<TZKTItemClickEvent>(u"OnItemClick", &B::OnItemClick);
  p.Event<TZKTBeforeItemClickEvent>(u"OnBeforeItemClick", &B::OnBeforeItemClick);
  p.Event<TZKTBeforeSectionChangeEvent>(u"OnBeforeSectionChange", &B::OnBeforeSectionChange);
  p.Event<TZKTSectionChangeEvent>(u"OnSectionChange", &B::OnSectionChange);
  p.Event<TZKTSectionChangeEvent>(u"OnSectionChanged", &B::OnSectionChanged);
  p.Event<TZKTMouseItemEvent>(u"OnMouseEnterItem", &B::OnMouseEnterItem);
  p.Event<TZKTMouseItemEvent>(u"OnMouseExitItem", &B::OnMouseExitItem);
  p.Event<TZKTGetItemSettingsEvent>(u"OnGetItemSettings", &B::OnGetItemSettings);
  p.Event<TZKTGetSectionStoreFilenameEvent>(u"OnGetSectionStoreFilename",
                                            &B::OnGetSectionStoreFilename);
  p.Event<vcl::TNotifyEvent>(u"OnIniReadData", &B::OnIniReadData);
  p.Event<vcl::TNotifyEvent>(u"OnIniWriteData", &B::OnIniWriteData);
}

// The bar is marked opaque, does not copy its name into a caption and does not accept child
// controls at design time. It starts at 100 by 250 with an application-workspace fill. Any change
// to the 3D caption repaints it through SectionsChanged.
TZKTButtonBar::TZKTButtonBar(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner),
      sections_(std::make_unique<TZKTButtonBarSections>(this, this)),
      font3d_(std::make_unique<TZKT3DCaption>(this)) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csSetCaption, vcl::csAcceptsControls});
  SetThemeMode(ttmNone);
  SetBounds(Left(), Top(), 100, 250);
  FillObject()->Brush()->SetColor(vcl::clAppWorkSpace);
  font3d_->SetOnChange([this](vcl::TObject*) { SectionsChanged(); });
}

TZKTButtonBar::~TZKTButtonBar() {
  // The hint timer is dropped first, so no tick can reach a bar that is being torn down.
  hint_timer_.reset();
  // Components this bar owns (the rename edit and the hint window) go first, while it is
  // still a bar.
  DestroyComponents();
  // DestroyComponents has freed the edit and the hint window, so the raw pointers must not be used
  // again.
  rename_edit_ = nullptr;
  hint_window_ = nullptr;
  // The layout is saved only at run time. A failing store is caught and reported, so the
  // destructor finishes anyway.
  if (!ComponentState().Contains(vcl::csDesigning)) {
    try {
      SaveLayout();
    } catch (const vcl::Exception& error) {
      // A store that cannot be written must not stop the bar from going away.
      ReportSettingsFailure(u"cannot save the sections of " + Name(), error);
    }
  }
  // Detaches the callback so that changes to the caption during member teardown no longer reach
  // the bar.
  font3d_->SetOnChange(nullptr);
  scroll_timer_.reset();
}

// ---- Properties

void TZKTButtonBar::SetSections(const TZKTButtonBarSections* value) {
  sections_->Assign(value);
}

namespace {

// Writes value into field and returns true only when it changed. For example, Store(size, 20) when
// size is already 20 returns false and skips the repaint.
template <typename T>
bool Store(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void TZKTButtonBar::SetSectionBtnSize(int value) {
  // Negative sizes are clamped to 0, so SetSectionBtnSize(-5) stores 0.
  if (Store(section_btn_size_, std::max(0, value))) SectionsChanged();
}

void TZKTButtonBar::SetFixedSectionLeftBorder(int value) {
  if (Store(fixed_left_, value)) SectionsChanged();
}

void TZKTButtonBar::SetFixedSectionRightBorder(int value) {
  if (Store(fixed_right_, value)) SectionsChanged();
}

void TZKTButtonBar::SetLargeItemHeight(int value) {
  if (Store(large_item_height_, value)) SectionsChanged();
}

void TZKTButtonBar::SetSmallItemHeight(int value) {
  if (Store(small_item_height_, value)) SectionsChanged();
}

void TZKTButtonBar::SetLargeImageList(vcl::TCustomImageList* value) {
  // The bar stops the old list's free notification and asks for one from the new list, so
  // Notification can clear the pointer if the list is freed. Setting the same list again does
  // nothing.
  if (large_images_ == value) return;
  if (large_images_ != nullptr) large_images_->RemoveFreeNotification(this);
  large_images_ = value;
  if (value != nullptr) value->FreeNotification(this);
  SectionsChanged();
}

void TZKTButtonBar::SetSmallImageList(vcl::TCustomImageList* value) {
  if (small_images_ == value) return;
  if (small_images_ != nullptr) small_images_->RemoveFreeNotification(this);
  small_images_ = value;
  if (value != nullptr) value->FreeNotification(this);
  SectionsChanged();
}

// Unlike the image lists, changing the ini link does not repaint.
void TZKTButtonBar::SetIniLink(vcl::TComponent* value) {
  if (ini_link_ == value) return;
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TZKTButtonBar::SetSingleSectionMode(bool value) {
  if (Store(single_section_mode_, value)) SectionsChanged();
}

void TZKTButtonBar::SetTransparentButtons(bool value) {
  if (Store(transparent_buttons_, value)) SectionsChanged();
}

void TZKTButtonBar::SetFillSelectedItem(bool value) {
  if (Store(fill_selected_item_, value)) SectionsChanged();
}

void TZKTButtonBar::SetFillSelectedColor(vcl::TColor value) {
  if (Store(fill_selected_color_, value)) SectionsChanged();
}

void TZKTButtonBar::SetFocusStyle(TZKTButtonBarFocusStyle value) {
  if (Store(focus_style_, value)) SectionsChanged();
}

void TZKTButtonBar::SetOrientation(TZKTButtonBarOrientation value) {
  if (Store(orientation_, value)) SectionsChanged();
}

void TZKTButtonBar::SetFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

// Selection and the old bar position only need a repaint; the layout stays the same.
void TZKTButtonBar::SetSelectedItem(int value) {
  if (Store(selected_item_, value)) Invalidate();
}

void TZKTButtonBar::SetOldBarPos(int value) {
  if (Store(old_bar_pos_, value)) Invalidate();
}

// Clears each reference to a component that is being freed. The image lists go through their
// setters, so the bar also repaints. A lost rename edit also resets both rename indices, so
// Renaming() becomes false.
void TZKTButtonBar::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomPanelFill::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  if (component == large_images_) SetLargeImageList(nullptr);
  if (component == small_images_) SetSmallImageList(nullptr);
  if (component == ini_link_) ini_link_ = nullptr;
  if (component == hint_window_) {
    hint_window_ = nullptr;
    hint_showing_ = false;
  }
  if (component == rename_edit_) {
    rename_edit_ = nullptr;
    rename_section_ = rename_item_ = -1;
  }
}

// Assigning from another bar copies only its sections; no other property of that bar is copied.
void TZKTButtonBar::Assign(const vcl::TPersistent* source) {
  if (const auto* bar = dynamic_cast<const TZKTButtonBar*>(source)) {
    sections_->Assign(bar->sections_.get());
    return;
  }
  if (const auto* sections = dynamic_cast<const TZKTButtonBarSections*>(source)) {
    sections_->Assign(sections);
    return;
  }
  TZKTCustomPanelFill::Assign(source);
}

namespace {

// The pack's ini control lives above the controls; it is known here by its class name.
bool IsIniControl(const vcl::TComponent& component) {
  // Walks the whole class chain, so a subclass of TZKTIniCtrl counts as well.
  for (const vcl::TClassInfo* info = &component.ClassInfo(); info != nullptr; info = info->Parent())
    if (info->Name() == u"TZKTIniCtrl") return true;
  return false;
}

}  // namespace

// At run time, when the bar is set to use a link but has none, it takes the first ini control its
// owner holds. RestoreLayout then runs with that link in place.
void TZKTButtonBar::Loaded() {
  TZKTCustomPanelFill::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  // Without a link of its own, the bar takes an ini control that sits on its form.
  if (ini_use_ == ioUseLink && ini_link_ == nullptr && Owner() != nullptr) {
    for (int i = 0; i < Owner()->ComponentCount(); ++i) {
      if (IsIniControl(*Owner()->Components(i))) {
        SetIniLink(Owner()->Components(i));
        break;
      }
    }
  }
  RestoreLayout();
}

// ---- Sections and state

void TZKTButtonBar::SectionsChanged() {
  // Repaint requests that arrive during destruction are ignored.
  if (ComponentState().Contains(vcl::csDestroying)) return;
  Invalidate();
}

// Run before section content is removed. It clears every index that could point at a removed item
// or section, ends dragging, and drops an open rename without keeping its text.
void TZKTButtonBar::SectionsContentRemoving() {
  ResetItemStates();
  drag_item_ = drag_section_ = -1;
  dragging_ = false;
  mouse_down_ = false;
  hot_section_ = pressed_section_ = -1;
  if (Renaming()) EndRename(false);
}

void TZKTButtonBar::ResetItemStates() {
  highlighted_item_ = -1;
  context_item_ = -1;
  selected_item_ = -1;
  old_bar_pos_ = -1;
}

// Returns the first visible section, searching from open_ and wrapping around. For example, with 4
// sections, open_ = 2 and section 2 hidden, the search checks 3 next and returns 3 if it is
// visible. It returns -1 when there are no sections or all are hidden.
int TZKTButtonBar::EffectiveOpen() const {
  const int count = sections_->Count();
  if (count == 0) return -1;
  int start = single_section_mode_ ? 0 : open_;
  // Beyond the count, or below 0 (counted as beyond), the first section is meant.
  if (start < 0 || start >= count) start = 0;
  for (int i = 0; i < count; ++i) {
    const int index = (start + i) % count;
    if (sections_->Items(index)->Visible()) return index;
  }
  return -1;
}

TZKTButtonBarSection* TZKTButtonBar::OpenSection() const {
  const int open = EffectiveOpen();
  return open >= 0 ? sections_->Items(open) : nullptr;
}

// An out-of-range value, such as -1, is stored directly with no events and only resets the item
// states. An in-range value goes through OpenSectionAt, which asks for a veto but does not force
// the change.
void TZKTButtonBar::SetOpen(int value) {
  if (value < 0 || value >= sections_->Count()) {
    if (Store(open_, value)) {
      ResetItemStates();
      Invalidate();
    }
    return;
  }
  OpenSectionAt(value, false, true);
}

// Order of steps: range check, skip when already open unless forced, veto event, then a new check
// of range and enabled state, since the handler may have changed the sections. Next come the hint
// end and OnSectionChange (a false return from FireEvent stops the change), the switch itself, the
// soft-scroll animation or an immediate repaint, and finally OnSectionChanged.
void TZKTButtonBar::OpenSectionAt(int n, bool force, bool askVeto) {
  if (n < 0 || n >= sections_->Count()) return;
  if (!force && n == open_) return;
  if (askVeto && OnBeforeSectionChange) {
    bool allow = true;
    if (!FireEvent(OnBeforeSectionChange, this, open_, n, allow) || !allow) return;
  }
  if (n >= sections_->Count() || !sections_->Items(n)->Enabled()) return;
  EndHint();
  const int old = open_;
  if (!FireEvent(OnSectionChange, this, old, n) || n >= sections_->Count()) return;
  open_ = n;
  ResetItemStates();
  if (!dragging_) drag_item_ = drag_section_ = -1;
  // The animation runs only for a real switch from a valid old section on a showing window in
  // multi-section mode; every other case repaints at once.
  if (soft_scroll_ && old != n && old >= 0 && old < sections_->Count() && HandleAllocated() &&
      Showing() && !single_section_mode_)
    RunSoftChange(old);
  else
    RepaintNow();
  // OnSectionChanged receives the new index first and the old one second, the reverse of
  // OnSectionChange.
  FireEvent(OnSectionChanged, this, n, old);
}

// Opens the next visible section through SetOpen, so the veto still applies. When that section is
// disabled, the walk stops there rather than trying the ones after it.
void TZKTButtonBar::NextSection() {
  const int count = sections_->Count();
  for (int i = open_ + 1; i < count; ++i)
    if (sections_->Items(i)->Visible()) return SetOpen(i);
}

void TZKTButtonBar::PrevSection() {
  // The min keeps the start inside the list: with open_ = 9 and 5 sections the search starts at 4.
  // When open_ is -1 the loop does not run.
  for (int i = std::min(open_, sections_->Count()) - 1; i >= 0; --i)
    if (sections_->Items(i)->Visible()) return SetOpen(i);
}

// Invalidate followed by Update paints at once instead of waiting for the next paint message.
void TZKTButtonBar::RepaintNow() {
  Invalidate();
  Update();
}

// The exit handler may move the highlight again, so the enter event and the hint run only while
// the highlight still equals item.
void TZKTButtonBar::SetHighlighted(int item) {
  if (item == highlighted_item_) return;
  const int old = highlighted_item_;
  highlighted_item_ = item;
  EndHint();
  if (old >= 0) FireEvent(OnMouseExitItem, this, old);
  if (item >= 0 && highlighted_item_ == item) FireEvent(OnMouseEnterItem, this, item);
  if (item >= 0 && highlighted_item_ == item) StartHint(item);
  Invalidate();
}

// No hint is shown without an open section, with hints off, or when the item is out of range or
// has an empty hint. The pause is clamped to the timer's 16-bit range: a pause of 0 becomes 1 and
// 100000 becomes 65535. The timer is created on first use and reused afterwards.
void TZKTButtonBar::StartHint(int item) {
  const TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr || !section->ShowHint() || item >= section->Items()->Count() ||
      section->Items()->Items(item)->Hint().empty())
    return;
  hint_item_ = item;
  const auto pause = static_cast<uint16_t>(std::clamp(section->HintPause(), 1, 65535));
  if (hint_timer_ == nullptr)
    hint_timer_ = std::make_unique<TZKTTimer>(
        pause, [this](vcl::TObject*) { HintTimerTick(); }, false, use_global_timer_);
  hint_timer_->SetInterval(pause);
  hint_timer_->SetEnabled(true);
}

// The timer works in two phases. The first tick shows the hint 20 pixels below the last mouse
// point, at most 400 pixels wide. If HideHintPause is positive, the timer stays on with that
// interval, and the next tick finds hint_showing_ set and calls EndHint.
void TZKTButtonBar::HintTimerTick() {
  const TZKTButtonBarSection* section = OpenSection();
  if (hint_showing_ || section == nullptr || hint_item_ < 0 ||
      hint_item_ >= section->Items()->Count())
    return EndHint();
  if (hint_window_ == nullptr) {
    // Created on first use, with the bar as owner; DestroyComponents frees it in the destructor.
    hint_window_ = new vcl::THintWindow(this);
    hint_window_->SetColor(vcl::clInfoBk);
  }
  const vcl::String& hint = section->Items()->Items(hint_item_)->Hint();
  const vcl::TPoint at = ClientToScreen({last_mouse_.X, last_mouse_.Y + 20});
  hint_window_->ActivateHint(vcl::OffsetRect(hint_window_->CalcHintRect(400, hint), at.X, at.Y),
                             hint);
  hint_showing_ = true;
  if (section->HideHintPause() > 0) {
    hint_timer_->SetInterval(static_cast<uint16_t>(std::clamp(section->HideHintPause(), 1, 65535)));
  } else {
    hint_timer_->SetEnabled(false);
  }
}

// The hint window's handle is released but the object is kept for the next hint.
void TZKTButtonBar::EndHint() {
  if (hint_timer_ != nullptr) hint_timer_->SetEnabled(false);
  hint_item_ = -1;
  if (hint_showing_ && hint_window_ != nullptr) hint_window_->ReleaseHandle();
  hint_showing_ = false;
}

void TZKTButtonBar::SetHotSection(int section) {
  if (Store(hot_section_, section)) Invalidate();
}

void TZKTButtonBar::SetPressedSection(int section) {
  if (Store(pressed_section_, section)) Invalidate();
}

// ---- Adding, removing and renaming

void TZKTButtonBar::AddSection() {
  // The number follows the current count: with 3 sections the new caption is "Section 4".
  AddNamedSection(u"Section " + vcl::IntToStr(sections_->Count() + 1));
}

void TZKTButtonBar::AddNamedSection(const String& caption) {
  sections_->Add()->SetCaption(caption);
}

void TZKTButtonBar::DelSection() {
  const int open = EffectiveOpen();
  if (open >= 0) RemoveSection(open);
}

void TZKTButtonBar::RemoveSection(int index) {
  // After the delete, open_ is clamped to the last section. With 3 sections and open_ = 2,
  // deleting section 2 leaves open_ = 1; deleting the only section leaves 0.
  if (index < 0 || index >= sections_->Count()) return;
  sections_->Delete(index);
  if (open_ >= sections_->Count()) open_ = std::max(0, sections_->Count() - 1);
  RepaintNow();
}

void TZKTButtonBar::AddItem() {
  // Does nothing when no section is visible. The caption number follows the item count, as with
  // AddSection.
  if (TZKTButtonBarSection* section = OpenSection())
    AddNamedItem(u"Item " + vcl::IntToStr(section->Items()->Count() + 1));
}

void TZKTButtonBar::AddNamedItem(const String& caption) {
  AddNamedItemToSection(EffectiveOpen(), caption);
}

void TZKTButtonBar::AddNamedItemToSection(int section, const String& caption) {
  if (section < 0 || section >= sections_->Count()) return;
  sections_->Items(section)->Items()->Add()->SetCaption(caption);
}

namespace {

// The item a command acts on: the one under the mouse, else the one held, else the one a right
// press was on.
int ItemAtHand(int highlighted, int selected, int context, const TZKTButtonBarSection* section) {
  // Priority is highlighted, then selected, then context. For example, with highlighted -1,
  // selected 3 and context 5 the result is 3, or -1 if the section has 3 or fewer items.
  const int item = highlighted >= 0 ? highlighted : selected >= 0 ? selected : context;
  return section != nullptr && item >= 0 && item < section->Items()->Count() ? item : -1;
}

}  // namespace

void TZKTButtonBar::DelItem() {
  TZKTButtonBarSection* section = OpenSection();
  const int item = ItemAtHand(highlighted_item_, selected_item_, context_item_, section);
  if (item < 0) return;
  section->Items()->Delete(item);
  RepaintNow();
}

void TZKTButtonBar::RenSection(int index) {
  // Single-section mode has no section buttons to edit over. The layout is refreshed first, so a
  // hidden section shows up as an empty display rectangle and is skipped.
  if (index < 0 || index >= sections_->Count() || single_section_mode_) return;
  UpdateLayout();
  const TZKTButtonBarSection* section = sections_->Items(index);
  if (section->DisplayRect().IsEmpty()) return;
  BeginRename(section->DisplayRect(), section->Caption(), index, -1);
}

void TZKTButtonBar::RenSectionTo(const String& caption) {
  if (TZKTButtonBarSection* section = OpenSection()) section->SetCaption(caption);
}

void TZKTButtonBar::RenItem() {
  TZKTButtonBarSection* section = OpenSection();
  const int item = ItemAtHand(highlighted_item_, selected_item_, context_item_, section);
  if (item < 0 || !section->Items()->Items(item)->Visible()) return;
  UpdateLayout();
  // The item scrolls into view first.
  const TRect area = section->ClientRect();
  const TRect r = ItemRectOf(*section, item);
  // Scrolls just enough to show the item. For example, with area.Top = 100, r.Top = 80 and scroll
  // position 50, the new position is 30. Scrolling down is capped at MaxScrollPos.
  if (r.Top < area.Top)
    section->SetScrollPos(section->ScrollPos() - (area.Top - r.Top));
  else if (r.Bottom > area.Bottom)
    section->SetScrollPos(std::min(MaxScrollPos(), section->ScrollPos() + r.Bottom - area.Bottom));
  RepaintNow();
  // After the repaint, the item's text rectangle is used when it is set, otherwise the whole item
  // rectangle. In both cases the edit is stretched to the full client width.
  TRect where = section->Items()->Items(item)->TextRect();
  if (where.IsEmpty()) where = ItemRectOf(*section, item);
  where.Left = area.Left;
  where.Right = area.Right;
  BeginRename(where, section->Items()->Items(item)->Caption(), EffectiveOpen(), item);
}

void TZKTButtonBar::RenItemTo(const String& caption) {
  TZKTButtonBarSection* section = OpenSection();
  const int item = ItemAtHand(highlighted_item_, selected_item_, context_item_, section);
  if (item >= 0) section->Items()->Items(item)->SetCaption(caption);
}

bool TZKTButtonBar::Renaming() const {
  // A section index of 0 or more marks an edit in progress, even though the edit control itself is
  // kept between renames.
  return rename_edit_ != nullptr && rename_section_ >= 0;
}

void TZKTButtonBar::BeginRename(const TRect& where, const String& text, int section, int item) {
  // Starting a new rename first commits the one in progress. The edit is created on first use as a
  // child of the bar, and it is never less than 20 pixels tall.
  if (Renaming()) EndRename(true);
  if (rename_edit_ == nullptr) {
    rename_edit_ = new TZKTButtonBarRenameEdit(this);
    rename_edit_->SetParent(this);
  }
  TRect r = where;
  if (r.Height() < 20) r.Bottom = r.Top + 20;
  rename_section_ = section;
  rename_item_ = item;
  rename_edit_->SetBoundsRect(r);
  rename_edit_->SetText(text);
  rename_edit_->SelectAll();
  rename_edit_->SetVisible(true);
  if (rename_edit_->CanFocus()) rename_edit_->SetFocus();
}

void TZKTButtonBar::EndRename(bool keep) {
  if (!Renaming()) return;
  const int section = rename_section_, item = rename_item_;
  // The indices are cleared before any caption is set, so code that runs from SetCaption sees no
  // rename in progress. The stored section and item indices are checked again, because the content
  // may have changed while the edit was open.
  rename_section_ = rename_item_ = -1;
  const String text = rename_edit_->Text();
  rename_edit_->SetVisible(false);
  if (!keep || section >= sections_->Count()) return;
  TZKTButtonBarSection* target = sections_->Items(section);
  if (item < 0) {
    target->SetCaption(text);
  } else if (item < target->Items()->Count()) {
    target->Items()->Items(item)->SetCaption(text);
  }
}

// ---- Layout

void TZKTButtonBar::BoundsChanged(bool sized) {
  TZKTCustomPanelFill::BoundsChanged(sized);
  // Only a change of size needs a new layout; a move keeps every rectangle.
  if (sized) UpdateLayout();
}

void TZKTButtonBar::UpdateLayout() {
  // Every section's rectangles are cleared first, so hidden sections and closed sections keep
  // empty display, client and scroll rectangles.
  const int count = sections_->Count();
  for (int i = 0; i < count; ++i) {
    TZKTButtonBarSection* section = sections_->Items(i);
    section->SetDisplayRect({});
    section->SetClientRect({});
    section->SetScrollRects({}, {});
  }
  const int open = EffectiveOpen();
  if (open < 0) return;
  if (open != open_ && !single_section_mode_) open_ = open;
  const bool vertical = orientation_ == bbVertical;
  const TRect inner = EffectiveBevel().ClientRect(ClientRect());
  // Positions run along the buttons' stacking axis; the cross axis spans the inner rectangle.
  const int start = vertical ? inner.Left : inner.Top;
  const int end = vertical ? inner.Right : inner.Bottom;
  const auto span = [&](int a, int b, int crossA, int crossB) {
    return vertical ? TRect{a, crossA, b, crossB} : TRect{crossA, a, crossB, b};
  };
  const int crossStart = vertical ? inner.Top : inner.Left;
  const int crossEnd = vertical ? inner.Bottom : inner.Right;
  int areaStart = start + 1, areaEnd = end - 1;
  if (!single_section_mode_) {
    const int size = section_btn_size_;
    int before = 0;
    // Buttons for visible sections up to and including the open one stack from the start, and the
    // rest stack back from the end. For example, with the horizontal orientation, inner top 0 and
    // bottom 250, a button size of 20, four visible sections and section 1 open: sections 0 and 1
    // get 0–20 and 20–40, section 3 gets 230–250 and section 2 gets 210–230. The item area is then
    // 41–209.
    for (int i = 0; i <= open; ++i) {
      if (!sections_->Items(i)->Visible()) continue;
      sections_->Items(i)->SetDisplayRect(
          span(start + before * size, start + (before + 1) * size, crossStart, crossEnd));
      ++before;
    }
    int after = 0;
    for (int i = count - 1; i > open; --i) {
      if (!sections_->Items(i)->Visible()) continue;
      sections_->Items(i)->SetDisplayRect(
          span(end - (after + 1) * size, end - after * size, crossStart, crossEnd));
      ++after;
    }
    areaStart = start + before * size + 1;
    areaEnd = end - after * size - 1;
  }
  TZKTButtonBarSection* section = sections_->Items(open);
  // The fixed borders narrow the cross axis, and each max keeps the far edge from falling below
  // the near edge when the bar is too small.
  const TRect area = span(areaStart, std::max(areaStart, areaEnd), crossStart + fixed_left_,
                          std::max(crossStart + fixed_left_, crossEnd - fixed_right_));
  section->SetClientRect(area);
  const int max = MaxScrollPos();
  // A shrink can leave the scroll position past the new maximum, so it is pulled back.
  if (section->ScrollPos() > max) section->SetScrollPos(max);
  constexpr int kArrow = 16;
  // The 16-pixel arrows sit at the right of the area. The up arrow appears only when the list is
  // scrolled, and the down arrow only while more items lie below.
  const TRect up = section->ScrollPos() > 0
                       ? TRect{area.Right - kArrow, area.Top, area.Right, area.Top + kArrow}
                       : TRect{};
  const TRect down = section->ScrollPos() < max
                         ? TRect{area.Right - kArrow, area.Bottom - kArrow, area.Right, area.Bottom}
                         : TRect{};
  section->SetScrollRects(up, down);
}

int TZKTButtonBar::MaxScrollPos() const {
  const TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr) return 0;
  // For example, items 300 high in a 168-high area give 132; when the items fit, the result is 0.
  return std::max(0, section->ItemsHeight() - section->ClientRect().Height());
}

TRect TZKTButtonBar::ItemRectOf(const TZKTButtonBarSection& section, int index) const {
  // at() throws std::out_of_range for an index outside the item list.
  return ItemRects(section).at(static_cast<size_t>(index));
}

// Returns one rectangle per item, with an empty one for each hidden item, so vector indices match
// item indices. Visible items stack from the area top shifted up by the scroll position, each item
// as tall as its own ItemHeight.
std::vector<TRect> TZKTButtonBar::ItemRects(const TZKTButtonBarSection& section) const {
  const TRect area = section.ClientRect();
  int top = area.Top - section.ScrollPos();
  std::vector<TRect> rects;
  rects.reserve(static_cast<size_t>(section.Items()->Count()));
  for (int i = 0; i < section.Items()->Count(); ++i) {
    const TZKTButtonBarItem* item = section.Items()->Items(i);
    if (!item->Visible()) {
      rects.emplace_back();
      continue;
    }
    rects.push_back({area.Left, top, area.Right, top + item->ItemHeight()});
    top = rects.back().Bottom;
  }
  return rects;
}

// The bottom of the last visible item, or the shifted area top when no item is visible.
int TZKTButtonBar::ItemsBottom(const TZKTButtonBarSection& section) const {
  int bottom = section.ClientRect().Top - section.ScrollPos();
  for (const TRect& r : ItemRects(section))
    if (!r.IsEmpty()) bottom = r.Bottom;
  return bottom;
}

int TZKTButtonBar::ItemAt(const vcl::TPoint& p) const {
  const TZKTButtonBarSection* section = OpenSection();
  // The point must lie inside the client rectangle first, so an item scrolled outside the area is
  // not hit.
  if (section == nullptr || !PtInRect(section->ClientRect(), p)) return -1;
  const std::vector<TRect> rects = ItemRects(*section);
  for (size_t i = 0; i < rects.size(); ++i)
    if (PtInRect(rects[i], p)) return static_cast<int>(i);
  return -1;
}

int TZKTButtonBar::SectionButtonAt(const vcl::TPoint& p) const {
  // Hidden sections have empty display rectangles and so are never hit.
  if (single_section_mode_) return -1;
  for (int i = 0; i < sections_->Count(); ++i)
    if (PtInRect(sections_->Items(i)->DisplayRect(), p)) return i;
  return -1;
}

// ---- Item measures

vcl::TSize MeasureItemCaption(vcl::StringView text, TZKT3DCaption* effect, int width,
                              bool multiLine, const vcl::TFont& font) {
  TRect r{0, 0, width, 0};
  const unsigned format = vcl::DT_NOPREFIX | (multiLine ? vcl::DT_WORDBREAK : vcl::DT_SINGLELINE);
  Calc3DTextRect(text, effect, r, format, 0, false, multiLine, font);
  return {std::max(0, r.Width() - 2), std::max(0, r.Height() - 2)};
}

vcl::TFont* TZKTButtonBar::ItemFontOf(const TZKTButtonBarSection& section) const {
  // Font and 3D effect follow separate flags (ItemParentFont and ParentFont), so a section can
  // inherit one and not the other.
  return section.ItemParentFont() ? Font() : section.ItemFont();
}

TZKT3DCaption* TZKTButtonBar::ItemEffectOf(const TZKTButtonBarSection& section) const {
  return section.ParentFont() ? font3d_.get() : section.Font3D();
}

int TZKTButtonBar::ItemTextHeight(const TZKTButtonBarSection& section) const {
  // Single-line measure of a sample with a capital and a descender, giving one line's height for
  // the section's font and effect.
  return MeasureItemCaption(u"Wg", ItemEffectOf(section), 1000, false, *ItemFontOf(section)).cy;
}

vcl::TSize TZKTButtonBar::PictureSize(const TZKTButtonBarSection& section) const {
  // A pack image list may have its own size for each list index, read as Dimensions(index, 0) for
  // width and Dimensions(index, 1) for height, with negatives clamped to 0. A plain list uses its
  // single size, and no list gives 0 by 0.
  const vcl::TCustomImageList* list = section.UseSmallImages() ? small_images_ : large_images_;
  if (list == nullptr) return {0, 0};
  if (const auto* pack = dynamic_cast<const TZKTCustomImageList*>(list))
    return {std::max(0, pack->Dimensions(section.ListIndex(), 0)),
            std::max(0, pack->Dimensions(section.ListIndex(), 1))};
  return {list->Width(), list->Height()};
}

int TZKTButtonBar::SectionItemHeight(const TZKTButtonBarSection& section) const {
  const vcl::TSize picture = PictureSize(section);
  // -1 means automatic. With small images, picture and text sit side by side: a 16-pixel picture
  // and 13-pixel text give 26. With large images they stack: 32 + 13 + 10 = 55.
  if (section.UseSmallImages()) {
    if (small_item_height_ != -1) return small_item_height_;
    return std::max(picture.cy, ItemTextHeight(section)) + 10;
  }
  if (large_item_height_ != -1) return large_item_height_;
  return picture.cy + ItemTextHeight(section) + 10;
}

vcl::TSize TZKTButtonBar::SectionItemSize(const TZKTButtonBarSection& section, int index) const {
  if (index < 0 || index >= section.Items()->Count()) return {0, 0};
  // Before the first layout the client rectangle is empty, so the bar's width is used as the wrap
  // width.
  const int width = section.ClientRect().Width() > 0 ? section.ClientRect().Width() : Width();
  const vcl::TSize text =
      MeasureItemCaption(section.Items()->Items(index)->Caption(), ItemEffectOf(section), width,
                         section.MultiLine(), *ItemFontOf(section));
  const vcl::TSize picture = PictureSize(section);
  // With small images the caption sits beside the picture, so widths add and the taller one sets
  // the height. With large images they stack.
  if (section.UseSmallImages()) return {text.cx + picture.cx, std::max(text.cy, picture.cy)};
  return {std::max(text.cx, picture.cx), text.cy + picture.cy};
}

}  // namespace zkt
