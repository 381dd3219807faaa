/*
 * Keeps one button per line of the Items list, builds the buttons on demand and lays them out in
 * columns inside the area the bevel and caption leave free. Changes to Items, the glyph list, the
 * 3D font or the button layout arrive through callbacks set in the constructor and lead to
 * CreateButtons or ArrangeButtons. CreateButtons sets the button count, copies every group setting
 * onto each button, lets the derived group add its own settings and then has it show the result.
 * Both steps are put off while the component is loading or reading, and Loaded builds the buttons
 * once every property is in. Keys and mouse events on a button are passed on to the group's own
 * handlers.
 */
#include "controls/zkt_button_group.h"

#include <algorithm>

#include "controls/zkt_messages.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/strings.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomButtonGroup, TZKTCustomGroupBox)

TZKTCustomButtonGroup::TZKTCustomButtonGroup(vcl::TComponent* owner)
    : TZKTCustomGroupBox(owner),
      btn_alignment_(std::make_unique<TZKTGlyphTextLayout>(nullptr)),
      font3d_(std::make_unique<TZKT3DCaption>(nullptr)),
      items_(std::make_unique<vcl::TStringList>()) {
  // The group makes its own buttons, so csAcceptsControls is removed and the group does not take
  // other controls as children.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csAcceptsControls});
  SetTabStop(true);
  btn_alignment_->SetAlignment(agCenterLeft);
  btn_alignment_->SetSpacing(4);
  // Every button is handed the layout object again so it takes up the change, and the buttons are
  // then placed again.
  btn_alignment_->SetOnChange([this](vcl::TObject*) {
    for (TZKTButtonControl* button : buttons_) button->SetAlignment(btn_alignment_.get());
    ArrangeButtons();
  });
  font3d_->SetOnChange([this](vcl::TObject*) { ApplyGroupSettings(); });
  // Any edit of Items goes through ItemsChanged, which a derived group may override to check its
  // limits before the buttons are rebuilt.
  items_->OnChange = [this](vcl::TObject*) { ItemsChanged(); };
}

TZKTCustomButtonGroup::~TZKTCustomButtonGroup() {
  // The buttons go first, while the list they leave still exists.
  const std::vector<TZKTButtonControl*> buttons = std::move(buttons_);
  // A moved-from vector is only known to be valid, so clearing it makes sure any UnRegisterButton
  // reached while deleting finds an empty list.
  buttons_.clear();
  for (TZKTButtonControl* button : buttons) delete button;
  // The callbacks are dropped before the members are destroyed, so no change reported during their
  // destruction runs code of the half-destroyed group.
  items_->OnChange = nullptr;
  btn_alignment_->SetOnChange(nullptr);
  font3d_->SetOnChange(nullptr);
}

bool TZKTCustomButtonGroup::IsReading() const {
  return ComponentState().Contains(vcl::csReading);
}

// ---- Settings ----

void TZKTCustomButtonGroup::SetBtnAlignment(const TZKTGlyphTextLayout* value) {
  btn_alignment_->Assign(value);
}

void TZKTCustomButtonGroup::SetItemHeight(int value) {
  if (item_height_ == value) return;
  item_height_ = value;
  ArrangeButtons();
}

void TZKTCustomButtonGroup::SetItemOffset(int value) {
  if (item_offset_ == value) return;
  item_offset_ = value;
  ArrangeButtons();
}

void TZKTCustomButtonGroup::SetColumns(int value) {
  // Clamping comes before the equality test, for example 0 becomes 1 and 40 becomes 32, so a value
  // that equals the current count after clamping changes nothing.
  value = std::clamp(value, 1, kMaxGroupColumns);
  if (columns_ == value) return;
  columns_ = value;
  ArrangeButtons();
}

void TZKTCustomButtonGroup::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  for (TZKTButtonControl* button : buttons_) button->SetMultiLine(value);
  ArrangeButtons();
}

void TZKTCustomButtonGroup::SetFlatGlyphs(bool value) {
  if (flat_glyphs_ == value) return;
  flat_glyphs_ = value;
  // While loading, the buttons are left alone; CreateButtons in Loaded copies the value onto them
  // anyway.
  if (!ComponentState().Contains(vcl::csLoading))
    for (TZKTButtonControl* button : buttons_) button->SetFlat(value);
  ArrangeButtons();
}

void TZKTCustomButtonGroup::SetGlyphFlat(bool value) {
  if (glyph_flat_ == value) return;
  glyph_flat_ = value;
  // With a glyph image list set, the buttons take their glyphs from the list, so the flat glyph
  // setting is not passed on.
  if (!ComponentState().Contains(vcl::csLoading) && GlyphImageList() == nullptr)
    for (TZKTButtonControl* button : buttons_) button->SetGlyphFlat(value);
}

void TZKTCustomButtonGroup::SetGlyphSize(int value) {
  // The size is kept within 0..255, for example 300 becomes 255.
  value = std::clamp(value, 0, 255);
  if (glyph_size_ == value) return;
  glyph_size_ = value;
  if (!ComponentState().Contains(vcl::csLoading) && GlyphImageList() == nullptr)
    for (TZKTButtonControl* button : buttons_) button->SetGlyphSize(value);
  ArrangeButtons();
}

void TZKTCustomButtonGroup::SetUseBitmap(bool value) {
  if (use_bitmap_ == value) return;
  use_bitmap_ = value;
  for (TZKTButtonControl* button : buttons_) button->SetUseBitmap(value);
}

void TZKTCustomButtonGroup::SetFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

void TZKTCustomButtonGroup::SetFocusStyle(TZKTGlyphTextFocusStyle value) {
  if (focus_style_ == value) return;
  focus_style_ = value;
  // At design time the focus settings are only stored; the buttons take them the next time
  // CreateButtons runs.
  if (!ComponentState().Contains(vcl::csDesigning)) ApplyGroupSettings();
}

void TZKTCustomButtonGroup::SetFocusColor(vcl::TColor value) {
  if (focus_color_ == value) return;
  focus_color_ = value;
  if (!ComponentState().Contains(vcl::csDesigning)) ApplyGroupSettings();
}

void TZKTCustomButtonGroup::SetUseFocusColor(bool value) {
  if (use_focus_color_ == value) return;
  use_focus_color_ = value;
  if (!ComponentState().Contains(vcl::csDesigning)) ApplyGroupSettings();
}

// Without a glyph list the indices are ignored; while loading they are kept, since the list is
// set only once every property was read.
void TZKTCustomButtonGroup::SetGlyphListIndex(int value) {
  if (GlyphImageList() == nullptr && !ComponentState().Contains(vcl::csLoading)) return;
  glyph_link_.SetListIndex(value);
}

void TZKTCustomButtonGroup::SetGlyphImageIndex(int value) {
  if (GlyphImageList() == nullptr && !ComponentState().Contains(vcl::csLoading)) return;
  glyph_link_.SetImageIndex(value);
}

void TZKTCustomButtonGroup::SetGlyphTransparent(bool value) {
  if (glyph_transparent_ == value) return;
  glyph_transparent_ = value;
  // A change in glyph transparency rebuilds every button through ApplyGroupSettings rather than
  // updating them one by one.
  ApplyGroupSettings();
}

void TZKTCustomButtonGroup::SetGlyphTransparentColor(vcl::TColor value) {
  if (transparent_color_ == value) return;
  transparent_color_ = value;
  ApplyGroupSettings();
}

void TZKTCustomButtonGroup::SetItems(const vcl::TStringList* value) {
  items_->Assign(value);
}

// ---- Buttons ----

int TZKTCustomButtonGroup::IndexOfButton(const vcl::TObject* button) const {
  // The search is linear and returns -1 for any object that is not one of the group's buttons.
  const auto it = std::find(buttons_.begin(), buttons_.end(), button);
  return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
}

void TZKTCustomButtonGroup::RegisterButton(TZKTButtonControl* button) {
  buttons_.push_back(button);
}

void TZKTCustomButtonGroup::UnRegisterButton(TZKTButtonControl* button) {
  std::erase(buttons_, button);
}

void TZKTCustomButtonGroup::ForwardKeyDown(uint16_t& key, vcl::TShiftState shift) {
  FireEvent(OnKeyDown, this, key, shift);
}

void TZKTCustomButtonGroup::ForwardKeyUp(uint16_t& key, vcl::TShiftState shift) {
  FireEvent(OnKeyUp, this, key, shift);
}

void TZKTCustomButtonGroup::ForwardKeyPress(char16_t& key) {
  // Because key is passed by reference, the caller sees the cleared key too; a key of 0 is never
  // forwarded.
  if ((key == u' ' || key == u'\b') && !CanModify()) key = 0;
  if (key != 0) FireEvent(OnKeyPress, this, key);
}

void TZKTCustomButtonGroup::ForwardMouseDown(const vcl::TControl& button, vcl::TMouseButton which,
                                             vcl::TShiftState shift, int x, int y) {
  // Points are converted into the group's coordinates, so a press at (5,5) in a button placed at
  // (10,30) reaches OnMouseDown as (15,35).
  const vcl::TPoint p = button.ClientToParent({x, y});
  FireEvent(OnMouseDown, this, which, shift, p.X, p.Y);
}

void TZKTCustomButtonGroup::ForwardMouseMove(const vcl::TControl& button, vcl::TShiftState shift,
                                             int x, int y) {
  const vcl::TPoint p = button.ClientToParent({x, y});
  FireEvent(OnMouseMove, this, shift, p.X, p.Y);
}

void TZKTCustomButtonGroup::ForwardMouseUp(vcl::TObject* sender, const vcl::TControl& button,
                                           vcl::TMouseButton which, vcl::TShiftState shift, int x,
                                           int y) {
  const vcl::TPoint p = button.ClientToParent({x, y});
  // Unlike down and move, the up event carries the sender it was given rather than the group.
  FireEvent(OnMouseUp, sender, which, shift, p.X, p.Y);
}

void TZKTCustomButtonGroup::SetButtonCount(int count) {
  // New buttons stay hidden until ArrangeButtons gives them bounds and shows them, and each starts
  // with the group's enabled state.
  while (static_cast<int>(buttons_.size()) < count) {
    TZKTButtonControl* button = NewButton();
    button->SetVisible(false);
    button->SetTransparent(true);
    button->SetParentShowHint(false);
    RegisterButton(button);
    button->SetEnabled(Enabled());
    button->SetParent(this);
  }
  // Buttons go from the end. If the one to go has focus, focus first moves to the group, or else
  // to its parent, so it does not stay on a deleted control.
  while (static_cast<int>(buttons_.size()) > count) {
    TZKTButtonControl* button = buttons_.back();
    if (button->Focused()) {
      if (CanFocus())
        SetFocus();
      else if (Parent() != nullptr && Parent()->CanFocus())
        Parent()->SetFocus();
    }
    UnRegisterButton(button);
    delete button;
  }
}

void TZKTCustomButtonGroup::CreateButtons() {
  // The button count follows the item count; for example, 3 items and 5 buttons deletes the last
  // two buttons.
  SetButtonCount(items_->Count());
  for (size_t i = 0; i < buttons_.size(); ++i) {
    TZKTButtonControl& button = *buttons_[i];
    const int index = static_cast<int>(i);
    button.UpDateNow(true);
    button.SetCaption(items_->Strings(index));
    button.SetAlignment(btn_alignment_.get());
    button.SetImageList(GlyphImageList());
    button.SetListIndex(GlyphListIndex());
    button.SetImageIndex(GlyphImageIndex());
    button.SetParentColor(true);
    button.SetGlyphTransparent(glyph_transparent_);
    button.SetGlyphTransparentColor(transparent_color_);
    button.SetGlyphSize(glyph_size_);
    button.SetGlyphFlat(glyph_flat_);
    button.SetFocusStyle(focus_style_);
    button.SetFocusColor(focus_color_);
    button.SetUseFocusColor(use_focus_color_);
    button.SetFont3D(font3d_.get());
    button.SetUseBitmap(use_bitmap_);
    button.SetFlat(flat_glyphs_);
    button.SetMultiLine(multi_line_);
    button.SetParentBackground(ParentBackground());
    button.SetThemeMode(ThemeMode());
    // ConfigureButton runs after the shared settings, so a derived group can change any of them
    // for one button.
    ConfigureButton(button, index);
    button.UpDateNow(false);
  }
  // updating_ is true only for the span in which ShowResult sets the buttons, and it is cleared
  // before they are arranged.
  updating_ = true;
  ShowResult();
  updating_ = false;
  ArrangeButtons();
}

void TZKTCustomButtonGroup::ApplyGroupSettings() {
  // Nothing happens while loading. While reading, the buttons are rebuilt, but GetChange and the
  // repaint are skipped.
  if (ComponentState().Contains(vcl::csLoading)) return;
  CreateButtons();
  if (IsReading()) return;
  GetChange(this);
  for (TZKTButtonControl* button : buttons_) button->Invalidate();
}

void TZKTCustomButtonGroup::ArrangeButtons() {
  // With no buttons, rows would be 0 and the divisions below would fail, so layout stops here. It
  // also stops while reading or inside an update.
  if (IsReading() || buttons_.empty() || IsUpdating()) return;
  const int e = Bevel()->BevelExtend();
  // The caption counts only when its trimmed text is not empty; m is the larger of the bevel and
  // the caption on the caption's side.
  const int hc = TrimmedCaption().empty() ? 0 : CaptionHeight();
  const int m = std::max(e, hc);
  const int w = Width(), ht = Height();
  TRect a;
  switch (CaptionSide(Alignment())) {
    case TZKTCaptionSide::Top:
      a = vcl::Rect(e, m, w - e, ht - e);
      break;
    case TZKTCaptionSide::Left:
      a = vcl::Rect(m, e, w - e, ht - e);
      break;
    case TZKTCaptionSide::Bottom:
      a = vcl::Rect(e, e, w - e, ht - m);
      break;
    case TZKTCaptionSide::Right:
      a = vcl::Rect(e, e, w - m, ht - e);
      break;
  }
  // The button area is kept one pixel inside the bevel on every side.
  a = vcl::InflateRect(a, -1, -1);
  const int count = static_cast<int>(buttons_.size());
  // Rows round up: 7 buttons in 3 columns give (7+2)/3 = 3 rows. With an area 200 wide and an
  // offset of 4, cw is 196/3-1 = 64.
  const int rows = (count + columns_ - 1) / columns_;
  const int cw = (a.Width() - item_offset_) / columns_ - 1;
  // With ItemHeight -1 the rows share the height: an area 92 high with 3 rows gives (92-2)/3 = 30
  // per row.
  const int ih = item_height_ >= 0 ? item_height_ : (a.Height() - 2) / rows;
  // With rows of 30 in 3 rows, 30%3 is 0, so the first row starts one pixel below the area's top.
  const int first = a.Top + 1 + (ih % rows) / 2;
  for (int i = 0; i < count; ++i) {
    TZKTButtonControl* button = buttons_[static_cast<size_t>(i)];
    // Buttons fill each column from top to bottom. Button i sits in column i/rows and row i%rows,
    // so with 3 rows button 4 goes to column 1, row 1. Negative sizes are shown as 0.
    button->SetBounds(a.Left + item_offset_ + cw * (i / rows), first + ih * (i % rows),
                      std::max(0, cw), std::max(0, ih));
    button->SetVisible(true);
  }
}

bool TZKTCustomButtonGroup::CanAutoSize(int&, int& newHeight) {
  // Auto-size works only with a fixed positive ItemHeight, and it leaves the width alone. A bevel
  // of 2, no caption and 4 items of 20 give 4 + 4*21 = 88.
  if (buttons_.empty() || item_height_ <= 0) return false;
  const int e = Bevel()->BevelExtend();
  const int head = TrimmedCaption().empty() ? 2 * e : CaptionHeight() + e;
  newHeight = head + static_cast<int>(buttons_.size()) * (item_height_ + 1);
  return true;
}

void TZKTCustomButtonGroup::EndUpdate(bool value) {
  // The base always gets false; value only decides whether this group arranges the buttons and
  // reports -1.
  TZKTCustomGroupBox::EndUpdate(false);
  if (!value) return;
  ArrangeButtons();
  FireEvent(OnChange, this, -1);
}

void TZKTCustomButtonGroup::ReportChange(int index) {
  if (IsUpdating()) return;
  // OnChange fires only when Survives returns true for the Click call.
  if (Survives([this] { Click(); })) FireEvent(OnChange, this, index);
}

// ---- Changes ----

void TZKTCustomButtonGroup::ItemsChanged() {
  // While reading or loading the rebuild is put off; Loaded runs CreateButtons afterwards.
  if (!IsReading() && !ComponentState().Contains(vcl::csLoading)) CreateButtons();
}

void TZKTCustomButtonGroup::GetChange(vcl::TObject* sender) {
  TZKTCustomGroupBox::GetChange(sender);
  // Arranging after the base handler lets the layout use the bevel and caption as the base left
  // them.
  ArrangeButtons();
}

void TZKTCustomButtonGroup::CaptionLayoutChanged() {
  TZKTCustomGroupBox::CaptionLayoutChanged();
  ArrangeButtons();
}

void TZKTCustomButtonGroup::BoundsChanged(bool sized) {
  TZKTCustomGroupBox::BoundsChanged(sized);
  // Only a change of size places the buttons again; a plain move does not.
  if (sized) ArrangeButtons();
}

void TZKTCustomButtonGroup::Loaded() {
  TZKTCustomGroupBox::Loaded();
  // ApplyGroupSettings and ItemsChanged skipped the build while loading, so the buttons are first
  // made here.
  CreateButtons();
}

void TZKTCustomButtonGroup::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomGroupBox::Notification(component, operation);
  glyph_link_.Notification(component, operation);
}

void TZKTCustomButtonGroup::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_ENABLEDCHANGED:
      TZKTCustomGroupBox::Dispatch(message);
      // Each button follows the group's enabled state after the base has handled the change.
      for (TZKTButtonControl* button : buttons_) button->SetEnabled(Enabled());
      return;
    case vcl::CM_FONTCHANGED:
      TZKTCustomGroupBox::Dispatch(message);
      ArrangeButtons();
      return;
    case vcl::WM_THEMECHANGED:
    // A theme change rebuilds the buttons, which copies the current ThemeMode onto each of them,
    // and then repaints the group and every button.
    case ZKTM_THEMECHANGED:
      TZKTCustomGroupBox::Dispatch(message);
      CreateButtons();
      Invalidate();
      for (TZKTButtonControl* button : buttons_) button->Invalidate();
      return;
    default:
      break;
  }
  TZKTCustomGroupBox::Dispatch(message);
}

}  // namespace zkt
