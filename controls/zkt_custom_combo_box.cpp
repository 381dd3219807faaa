/*
 * A combo box built from a bevel panel, an edit part and a list part; the list sits below the edit
 * in csSimple style and lives in a drop-down window otherwise. Choose, SetValueText, SyncFromEdit
 * and Complete keep item_index_, the list's highlight and the shown text in step and report
 * through OnSelect and OnChange; syncing_ stops the edit's OnChange from echoing text written
 * here. While dropped down the combo holds the mouse capture, so its own mouse handlers highlight
 * list lines or forward presses, moves and releases to the drop content, and KeepPointer then
 * takes capture and focus back. Virtual hooks (DropContent, PrepareDropContent, DropContentSize,
 * AcceptDropContent and the list-line and value-picture methods) let descendants drop something
 * other than the list. Every call that can run a handler is followed by a liveness check, since a
 * handler may free the combo.
 */
#include "controls/zkt_custom_combo_box.h"

#include <algorithm>

#include "controls/zkt_custom_combo_box_parts.h"
#include "controls/zkt_drop_down_window.h"
#include "controls/zkt_theme_mode.h"
#include "core/zkt_bevel.h"
#include "platform/base/unicode_text.h"
#include "platform/os/clock.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

// Typing selects by the keys typed so far; a pause this long starts a new prefix.
constexpr uint32_t kSearchRestartMs = 1000;
constexpr int kButtonWidth = 17;
// F4: the virtual key codes of the function keys follow one another from F1.
constexpr uint16_t kKeyF4 = vcl::VK_F1 + 3;

// Compares the lowercased first prefix.size() code units of text with the lowercased prefix; an
// empty prefix matches every line.
bool StartsWithNoCase(const vcl::String& text, const vcl::String& prefix) {
  return prefix.size() <= text.size() && vcl::UnicodeLowerCase(vcl::StringView(text).substr(
                                             0, prefix.size())) == vcl::UnicodeLowerCase(prefix);
}

// Returns the first match in list order, or -1 when none matches.
int FindPrefix(const vcl::TStrings& items, const vcl::String& prefix) {
  for (int i = 0; i < items.Count(); ++i)
    if (StartsWithNoCase(items.Strings(i), prefix)) return i;
  return -1;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTCustomComboBox, TZKTCustomBevelPanel)

TZKTCustomComboBox::TZKTCustomComboBox(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner), items_(std::make_unique<vcl::TStringList>()) {
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csSetCaption, vcl::csAcceptsControls,
                                                      vcl::csCaptureMouse});
  Bevel()->SetMode(bmStandard);
  Bevel()->SetStandardStyle(lsLoweredExt);
  SetTabStop(true);
  SetColor(vcl::clWindow);
  SetBounds(Left(), Top(), 145, 23);
  // Every change of the items is copied to the list part by ItemsChanged.
  items_->OnChange = [this](vcl::TObject*) { ItemsChanged(); };

  edit_ = new TZKTComboEdit(this, *this);
  edit_->SetParent(this);
  edit_->SetParentFont(true);
  edit_->OnChange = [this](vcl::TObject*) { SyncFromEdit(); };

  drop_window_ = new TZKTDropDownWindow(this);
  list_ = new TZKTComboList(this, *this);
  list_->SetParent(drop_window_);
  list_->SetParentFont(false);
  list_->SetItemAutoHeight(true);
  // The SetBounds call above runs before edit_ exists; LayoutParts returns early until then, so
  // the layout happens here.
  LayoutParts();
}

TZKTCustomComboBox::~TZKTCustomComboBox() {
  EndLiveness();
  // Capture is released only if the combo holds it, and the drop window is closed.
  if (vcl::GetCaptureControl() == this) vcl::SetCaptureControl(nullptr);
  drop_window_->Close();
}

vcl::TCustomListBox* TZKTCustomComboBox::ListPart() const {
  return list_;
}

// ---- Properties ----

void TZKTCustomComboBox::SetStyle(TZKTComboBoxStyle value) {
  // The style stays as it was when the open list cannot be closed. The shown text is saved first
  // and written back through SetText afterwards.
  if (style_ == value || !CloseDropDown(false)) return;
  const vcl::String shown = Text();
  // The focus follows to the part that takes typing in the new style.
  const bool focused = Focused() || edit_->Focused();
  style_ = value;
  // In csSimple style the list is a child of the combo; in the other styles it is a child of the
  // drop window.
  list_->SetParent(style_ == csSimple ? static_cast<vcl::TWinControl*>(this) : drop_window_);
  LayoutParts();
  const vcl::TLiveness::TWatch alive = Watch();
  SetText(shown);
  // SetText fires OnChange, whose handler may free the combo.
  if (!alive) return;
  Invalidate();
  if (!focused) return;
  if (style_ != csDropDownList && edit_->CanFocus())
    edit_->SetFocus();
  else if (style_ == csDropDownList && CanFocus())
    SetFocus();
}

void TZKTCustomComboBox::SetItems(const vcl::TStrings* value) {
  items_->Assign(value);
}

void TZKTCustomComboBox::SetSorted(bool value) {
  if (sorted_ == value) return;
  sorted_ = value;
  // The selection is kept by text across the re-sort. Example: items b, a with index 0 ("b")
  // become a, b with index 1. With duplicate lines IndexOf finds the first.
  const vcl::String shown = item_index_ >= 0 ? items_->Strings(item_index_) : vcl::String();
  items_->SetSorted(value);
  if (!shown.empty()) item_index_ = items_->IndexOf(shown);
}

void TZKTCustomComboBox::SetItemIndex(int value) {
  // While loading, the items may not be read yet, so the index waits in stored_index_ for Loaded.
  if (ComponentState().Contains(vcl::csLoading)) {
    stored_index_ = value;
    return;
  }
  // -1 clears the selection; any other value outside the items throws EListError.
  if (value < -1 || value >= items_->Count())
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(value) + u")");
  Choose(value, false);
}

void TZKTCustomComboBox::Loaded() {
  TZKTCustomBevelPanel::Loaded();
  // A stored index beyond the loaded items is clamped. Example: 5 with 3 items gives 2.
  if (stored_index_ != -1) Choose(std::clamp(stored_index_, -1, items_->Count() - 1), false);
  stored_index_ = -1;
}

vcl::String TZKTCustomComboBox::Text() const {
  // The drop-down list style has no visible edit part; its text lives in text_ and is painted by
  // DrawShownLine.
  return style_ == csDropDownList ? text_ : edit_->Text();
}

void TZKTCustomComboBox::SetText(const vcl::String& value) {
  // The line is found by IndexOf. In drop-down list style a text that is not a line gives index
  // -1, which clears the shown text; in the other styles the edit shows the text as given and
  // OnChange always fires.
  const int index = items_->IndexOf(value);
  if (style_ == csDropDownList) {
    Choose(index, false);
    return;
  }
  syncing_ = true;
  edit_->SetText(value);
  syncing_ = false;
  item_index_ = index;
  list_->SetItemIndex(index);
  FireChange();
}

void TZKTCustomComboBox::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  Invalidate();
}

bool TZKTCustomComboBox::DroppedDown() const {
  return drop_window_->IsOpen();
}

void TZKTCustomComboBox::SetDroppedDown(bool value) {
  // A csSimple list is always shown, so the call is ignored.
  if (value == DroppedDown() || style_ == csSimple) return;
  if (value)
    OpenList();
  else
    CloseDropDown(false);
}

// ---- Value ----

bool TZKTCustomComboBox::FireChange() {
  // Returns false when the OnChange handler freed the combo.
  const vcl::TLiveness::TWatch alive = Watch();
  if (OnChange) OnChange(this);
  return static_cast<bool>(alive);
}

bool TZKTCustomComboBox::Choose(int index, bool user) {
  const vcl::String text = index >= 0 ? items_->Strings(index) : vcl::String();
  // Example: picking the line that is already selected and shown fires OnSelect for a user pick
  // but not OnChange.
  const bool changed = index != item_index_ || text != Text();
  item_index_ = index;
  list_->SetItemIndex(index);
  if (index >= 0) list_->MakeVisible(index);
  if (style_ == csDropDownList) {
    text_ = text;
    Invalidate();
  } else {
    syncing_ = true;
    edit_->SetText(text);
    // A focused edit part gets the whole text selected, so typing replaces it.
    if (edit_->Focused()) edit_->SelectAll();
    syncing_ = false;
  }
  const vcl::TLiveness::TWatch alive = Watch();
  if (user && OnSelect) OnSelect(this);
  // Returns false when the combo was freed; callers must then stop touching it.
  if (!alive) return false;
  return changed ? FireChange() : true;
}

// Shows a free text that belongs to no line, so the index becomes -1. Nothing fires when that text
// and no selection are already in place.
bool TZKTCustomComboBox::SetValueText(const vcl::String& text) {
  if (text == Text() && item_index_ == -1) return true;
  item_index_ = -1;
  list_->SetItemIndex(-1);
  if (style_ == csDropDownList) {
    text_ = text;
    Invalidate();
  } else {
    syncing_ = true;
    edit_->SetText(text);
    syncing_ = false;
  }
  return FireChange();
}

void TZKTCustomComboBox::SyncFromEdit() {
  // Writes made by the combo itself set syncing_ and are not taken back as typing.
  if (syncing_) return;
  // Typing selects a line only when the whole text equals it.
  item_index_ = items_->IndexOf(edit_->Text());
  list_->SetItemIndex(item_index_);
  FireChange();
}

void TZKTCustomComboBox::ItemsChanged() {
  list_->Items()->Assign(items_.get());
  // An index beyond the new count resets to -1; an index inside the count is kept even if its line
  // changed.
  if (item_index_ >= items_->Count()) item_index_ = -1;
  list_->SetItemIndex(item_index_);
}

// ---- The list ----

void TZKTCustomComboBox::OpenList() {
  if (DroppedDown() || style_ == csSimple) return;
  const vcl::TLiveness::TWatch alive = Watch();
  // OnDropDown may free the combo, hide it or refill the items, so the liveness, handle and
  // visibility are checked afterwards.
  if (OnDropDown) OnDropDown(this);
  if (!alive || !HandleAllocated() || !Visible()) return;
  vcl::TControl* content = DropContent();
  list_->SetVisible(content == list_);
  if (content->Parent() != drop_window_) content->SetParent(drop_window_);
  // Preparing may read the content afresh and tell handlers, which may free the combo.
  PrepareDropContent();
  if (!alive) return;
  const vcl::TSize size = DropContentSize();
  if (!alive) return;
  // The content is inset by one pixel on each side inside the size, leaving the border that
  // DropContentSize added.
  content->SetBounds(1, 1, size.cx - 2, size.cy - 2);
  content->SetVisible(true);
  const vcl::TPoint origin = ClientToScreen({0, 0});
  drop_window_->Open(vcl::Bounds(origin.X, origin.Y, Width(), Height()), size);
  if (content == list_ && item_index_ >= 0) list_->MakeVisible(item_index_);
  // Capture sends every later mouse event to the combo, including presses outside the drop window,
  // which close it in MouseDown.
  vcl::SetCaptureControl(this);
  Invalidate();
}

bool TZKTCustomComboBox::CloseDropDown(bool accepted) {
  if (!DroppedDown()) return true;
  // The press and tracking state is cleared before the window closes and before any handler runs.
  button_down_ = false;
  tracking_ = false;
  pressed_ = nullptr;
  pressed_alive_.reset();
  drop_window_->Close();
  if (vcl::GetCaptureControl() == this) vcl::SetCaptureControl(nullptr);
  Invalidate();
  const vcl::TLiveness::TWatch alive = Watch();
  if (accepted) {
    // AcceptDropContent returns false when the combo was freed, and OnCloseUp is then skipped. A
    // cancel resets the highlight to the current selection.
    if (!AcceptDropContent()) return false;
  } else {
    list_->SetItemIndex(item_index_);
  }
  if (OnCloseUp) OnCloseUp(this, accepted);
  return static_cast<bool>(alive);
}

// ---- What drops ----

vcl::TControl* TZKTCustomComboBox::DropContent() const {
  return list_;
}

void TZKTCustomComboBox::PrepareDropContent() {
  list_->Font()->Assign(Font());
  list_->SetItemIndex(item_index_);
}

vcl::TSize TZKTCustomComboBox::DropContentSize() {
  // Example: 20 items with a drop-down count of 8 give 8 rows; no items still give 1 row. The
  // extra 2 pixels are the one-pixel border on each side.
  const int rows = std::clamp(items_->Count(), 1, drop_down_count_);
  const int width = drop_down_width_ > 0 ? drop_down_width_ : Width();
  return {width, RowsHeight(rows) + 2};
}

// Hooks for other drop content; false means the key was not handled.
bool TZKTCustomComboBox::DropContentKey(uint16_t, vcl::TShiftState) {
  return false;
}

bool TZKTCustomComboBox::DropContentChar(char16_t) {
  return false;
}

bool TZKTCustomComboBox::AcceptDropContent() {
  const int picked = list_->ItemIndex();
  // With no highlighted line the drop is accepted without changing the value.
  return picked < 0 || Choose(picked, true);
}

// ---- Lines of the list ----

void TZKTCustomComboBox::DrawListItem(vcl::TCanvas&, int index, const vcl::TRect& rect,
                                      vcl::TOwnerDrawState state) {
  if (OnDrawItem)
    OnDrawItem(this, index, rect, state);
  else
    list_->DrawStandardItem(index, rect, state);
}

int TZKTCustomComboBox::ListItemHeight(int index) {
  int height = list_->ItemHeight();
  // OnMeasureItem may change the height passed to it.
  if (OnMeasureItem) OnMeasureItem(this, index, height);
  return height;
}

bool TZKTCustomComboBox::ListLineClicked(int) {
  // Returning true lets a released click on a line close the list and accept it.
  return true;
}

// ---- The closed combo's face ----

int TZKTCustomComboBox::ValuePictureWidth() const {
  return 0;
}

void TZKTCustomComboBox::DrawValuePicture(vcl::TCanvas&, const vcl::TRect&) {}

// The first rows lines, each as high as ListItemHeight says.
int TZKTCustomComboBox::RowsHeight(int rows) {
  // Without items, every row counts at the list's fixed item height.
  if (items_->Count() == 0) return rows * list_->ItemHeight();
  int total = 0;
  for (int i = 0; i < rows; ++i) total += ListItemHeight(i);
  return total;
}

int TZKTCustomComboBox::ListIndexAtScreen(vcl::TPoint p) const {
  // Points outside the drop window never name a line.
  if (!drop_window_->ContainsScreen(p)) return -1;
  return list_->ItemAtPos(list_->ScreenToClient(p), true);
}

// ---- Keys ----

void TZKTCustomComboBox::StepBy(int delta) {
  if (items_->Count() == 0) return;
  // With no selection, stepping up starts after the last line. Example: 5 items, index -1 and
  // delta -1 give 4; delta 1 gives 0. Results are clamped, so a page of 7 from index 3 of 5 gives
  // 4.
  const int from = item_index_ < 0 && delta < 0 ? items_->Count() : item_index_;
  Choose(std::clamp(from + delta, 0, items_->Count() - 1), true);
}

bool TZKTCustomComboBox::ComboKey(uint16_t key, vcl::TShiftState shift) {
  const bool alt = shift.Contains(vcl::ssAlt);
  // F4 or Alt+Up/Down toggle the list; closing accepts the highlight and Alt+Up never opens it. In
  // csSimple style the key goes on unhandled.
  if (key == kKeyF4 || (alt && (key == vcl::VK_DOWN || key == vcl::VK_UP))) {
    if (style_ == csSimple) return false;
    if (DroppedDown())
      CloseDropDown(true);
    else if (key != vcl::VK_UP)
      OpenList();
    return true;
  }
  const int count = items_->Count();
  // One page is one row less than the drop-down count, at least 1. Example: a count of 8 gives 7.
  const int page = std::max(1, drop_down_count_ - 1);
  if (DroppedDown()) {
    switch (key) {
      case vcl::VK_ESCAPE:
        CloseDropDown(false);
        return true;
      case vcl::VK_RETURN:
        CloseDropDown(true);
        return true;
      case vcl::VK_TAB:
        CloseDropDown(true);
        // Tab accepts the highlight like Return, but returns unhandled so the focus moves on.
        return false;  // and the focus moves on
      default:
        break;
    }
    if (DropContentKey(key, shift)) return true;
    if (DropContent() != list_) return false;
    int highlight = list_->ItemIndex();
    switch (key) {
      case vcl::VK_UP:
        // Up with no highlight goes to the last line; PageDown with none goes to the last line of
        // the first page.
        highlight = highlight < 0 ? count - 1 : highlight - 1;
        break;
      case vcl::VK_DOWN:
        ++highlight;
        break;
      case vcl::VK_PRIOR:
        highlight -= page;
        break;
      case vcl::VK_NEXT:
        highlight = highlight < 0 ? page - 1 : highlight + page;
        break;
      case vcl::VK_HOME:
        // In styles with an edit part, Home and End go on to the edit.
        if (style_ != csDropDownList) return false;
        highlight = 0;
        break;
      case vcl::VK_END:
        if (style_ != csDropDownList) return false;
        highlight = count - 1;
        break;
      default:
        return false;
    }
    // The key counts as handled even when there is no line to move to.
    if (count == 0) return true;
    highlight = std::clamp(highlight, 0, count - 1);
    list_->SetItemIndex(highlight);
    list_->MakeVisible(highlight);
    return true;
  }
  switch (key) {
    // While closed, the arrows and page keys change the selection at once, as a user pick.
    case vcl::VK_UP:
      StepBy(-1);
      return true;
    case vcl::VK_DOWN:
      StepBy(1);
      return true;
    case vcl::VK_PRIOR:
      StepBy(-page);
      return true;
    case vcl::VK_NEXT:
      StepBy(page);
      return true;
    case vcl::VK_HOME:
    case vcl::VK_END:
      if (style_ != csDropDownList || count == 0) return false;
      Choose(key == vcl::VK_HOME ? 0 : count - 1, true);
      return true;
    default:
      return false;
  }
}

bool TZKTCustomComboBox::ComboChar(char16_t key) {
  // Control characters go on to the edit or the default handling.
  if (key < u' ') return false;
  if (DroppedDown() && DropContentChar(key)) return true;
  const vcl::TLiveness::TWatch alive = Watch();
  if (auto_drop_down_ && !DroppedDown()) {
    OpenList();
    // OpenList may run OnDropDown, which may free the combo.
    if (!alive) return true;
  }
  if (style_ == csDropDownList)
    SelectByPrefix(key);
  else
    Complete();
  return true;
}

void TZKTCustomComboBox::SelectByPrefix(char16_t key) {
  const uint32_t now = vcl::GetTickCount();
  // The unsigned difference stays right when the tick count wraps. Example: "c" then "a" within a
  // second search "ca"; when no line starts with "ca", the search restarts at "a".
  if (now - last_search_key_ >= kSearchRestartMs) search_.clear();
  last_search_key_ = now;
  search_ += key;
  int index = FindPrefix(*items_, search_);
  if (index < 0) {
    search_ = vcl::String(1, key);
    index = FindPrefix(*items_, search_);
  }
  if (index < 0) return;
  // While dropped the match is only highlighted; closed, it becomes the value.
  if (DroppedDown()) {
    list_->SetItemIndex(index);
    list_->MakeVisible(index);
  } else {
    Choose(index, true);
  }
}

// The typed text gets the rest of the first line it begins, selected so typing goes on.
void TZKTCustomComboBox::Complete() {
  if (!auto_complete_) return;
  const vcl::String typed = edit_->Text();
  // Positions in the edit count from 1: the caret must stand after the last character.
  if (typed.empty() || edit_->SelStart() != static_cast<int>(typed.size()) + 1) return;
  const int index = FindPrefix(*items_, typed);
  if (index < 0) return;
  const vcl::String line = items_->Strings(index);
  syncing_ = true;
  // Example: "ap" with the line "Apple" becomes "apple", with 3 characters selected from position
  // 3, so the typed case stays and the next key replaces the rest.
  edit_->SetText(typed + line.substr(typed.size()));
  edit_->SetSelection(static_cast<int>(typed.size()) + 1,
                      static_cast<int>(line.size() - typed.size()));
  syncing_ = false;
  item_index_ = index;
  list_->SetItemIndex(index);
  if (DroppedDown()) list_->MakeVisible(index);
  FireChange();
}

void TZKTCustomComboBox::KeyPress(char16_t& key) {
  // In drop-down list style the panel itself has the focus and takes characters; a handled key is
  // cleared.
  if (style_ == csDropDownList && ComboChar(key)) key = 0;
}

void TZKTCustomComboBox::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    // Keys pressed in a child such as the edit part reach ComboKey here; a Result of 1 marks them
    // handled, and so does a freed combo, so nothing goes on to it.
    case vcl::CM_CHILDKEY: {
      const vcl::TLiveness::TWatch alive = Watch();
      if (ComboKey(static_cast<uint16_t>(message.WParam), vcl::KeyboardStateToShiftState())) {
        message.Result = 1;
        return;
      }
      if (!alive) {
        message.Result = 1;
        return;
      }
      break;
    }
    case vcl::WM_SETFOCUS: {
      // The focus given to a combo with an edit part goes on to the edit part, also when the
      // edit part had it already.
      const vcl::TLiveness::TWatch alive = Watch();
      TZKTCustomBevelPanel::Dispatch(message);
      if (alive && style_ != csDropDownList && edit_->CanFocus()) edit_->SetFocus();
      return;
    }
    case vcl::WM_GETDLGCODE:
      // Dialog navigation leaves arrows and characters to the combo.
      message.Result = vcl::DLGC_WANTARROWS | vcl::DLGC_WANTCHARS;
      return;
    case vcl::CM_FONTCHANGED:
      TZKTCustomBevelPanel::Dispatch(message);
      // The layout depends on the font: in csSimple style the edit height follows the list's item
      // height.
      LayoutParts();
      return;
    case vcl::WM_CANCELMODE:
      // A cancelled mode closes the list without accepting.
      CloseDropDown(false);
      return;
    case vcl::WM_MOUSEWHEEL:
      // A wheel turn over other drop content goes to that content.
      if (DroppedDown() && DropContent() != list_) {
        message.Result = DropContent()->Perform(message.Msg, message.WParam, message.LParam);
        return;
      }
      if (DroppedDown()) {
        const int delta = static_cast<int16_t>(vcl::HiWord(message.WParam));
        list_->SetTopIndex(std::max(0, list_->TopIndex() - delta / 120 * 3));
        return;
      }
      break;
    default:
      break;
  }
  TZKTCustomBevelPanel::Dispatch(message);
}

// ---- Focus ----

void TZKTCustomComboBox::DoEnter() {
  const vcl::TLiveness::TWatch alive = Watch();
  // Moving the focus to the edit part may fire handlers that free the combo.
  if (style_ != csDropDownList && edit_->CanFocus()) edit_->SetFocus();
  if (alive) TZKTCustomBevelPanel::DoEnter();
  if (alive) Invalidate();
}

void TZKTCustomComboBox::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  // A control of the content that takes the focus on a forwarded press gives it back after.
  if (!forwarding_) CloseDropDown(false);
  if (!alive) return;
  TZKTCustomBevelPanel::DoExit();
  if (alive) Invalidate();
}

// ---- Mouse ----

void TZKTCustomComboBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomBevelPanel::MouseDown(button, shift, x, y);
  if (!alive || button != vcl::mbLeft) return;
  const vcl::TPoint screen = ClientToScreen({x, y});
  // While dropped, a press in the drop window is either forwarded to the content or starts
  // tracking on a list line.
  if (DroppedDown()) {
    if (drop_window_->ContainsScreen(screen)) {
      if (ForwardPress(screen, shift)) return;
      tracking_ = true;
      const int index = ListIndexAtScreen(screen);
      if (index >= 0) list_->SetItemIndex(index);
      return;
    }
    // A press anywhere else closes the list and goes nowhere, as with menus.
    CloseDropDown(false);
    return;
  }
  if (style_ == csSimple) return;
  // The combo takes the focus before opening, unless it or its edit part has it already.
  if (CanFocus() && !Focused() && !edit_->Focused()) SetFocus();
  if (!alive) return;
  // In drop-down list style a press anywhere opens the list; in drop-down style only the button
  // does.
  if (style_ == csDropDownList || ButtonRect().Contains({x, y})) {
    OpenList();
    if (!alive) return;
    // Remembers the press on the button, so dragging onto a line and releasing there picks it.
    button_down_ = DroppedDown();
  }
}

void TZKTCustomComboBox::MouseMove(vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomBevelPanel::MouseMove(shift, x, y);
  if (!alive || !DroppedDown()) return;
  const vcl::TPoint screen = ClientToScreen({x, y});
  // Moves go to the control that took a forwarded press, or to non-list content as hover.
  if (pressed_ || DropContent() != list_) {
    ForwardMove(screen, shift);
    return;
  }
  const int index = ListIndexAtScreen(screen);
  if (index >= 0) {
    list_->SetItemIndex(index);
    // A move onto a line during a press that opened the list starts tracking.
    if (button_down_) tracking_ = true;
  }
}

void TZKTCustomComboBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomBevelPanel::MouseUp(button, shift, x, y);
  if (!alive || button != vcl::mbLeft || !DroppedDown()) return;
  button_down_ = false;
  const bool wasTracking = tracking_;
  tracking_ = false;
  const vcl::TPoint screen = ClientToScreen({x, y});
  if (pressed_) {
    ForwardRelease(screen);
    return;
  }
  const int index = ListIndexAtScreen(screen);
  // Only a release after tracking picks a line. Example: clicking the button opens the list and
  // releasing on the button leaves it open, while pressing there, dragging onto a line and
  // releasing picks that line.
  if (wasTracking && index >= 0) {
    list_->SetItemIndex(index);
    if (ListLineClicked(index)) CloseDropDown(true);
  }
}

// ---- Presses on the content ----

namespace {

// The deepest enabled control of content under a screen point.
vcl::TControl* ControlAtScreen(vcl::TControl* content, vcl::TPoint screen) {
  vcl::TControl* target = content;
  while (auto* parent = dynamic_cast<vcl::TWinControl*>(target)) {
    vcl::TControl* child = parent->ControlAtPos(parent->ScreenToClient(screen), false, true);
    if (!child) break;
    target = child;
  }
  return target;
}

vcl::LPARAM LocalPoint(const vcl::TControl& control, vcl::TPoint screen) {
  return vcl::PointToLParam(control.ScreenToClient(screen));
}

// Sends a forwarded mouse message. The combo holds the pointer for the content: a control that
// took it on the press would lose it again, its press cut short, as the combo takes it back.
void SendMouse(vcl::TControl& target, vcl::UINT msg, vcl::WPARAM keys, vcl::TPoint screen) {
  constexpr vcl::TControlStyle kCapture{vcl::csCaptureMouse};
  const bool captures = target.ControlStyle().Contains(vcl::csCaptureMouse);
  const vcl::TLiveness::TWatch alive = target.Watch();
  if (captures) target.SetControlStyle(target.ControlStyle() - kCapture);
  target.Perform(msg, keys, LocalPoint(target, screen));
  // The style is restored only on a control that outlived its message.
  if (captures && alive) target.SetControlStyle(target.ControlStyle() + kCapture);
}

}  // namespace

bool TZKTCustomComboBox::ForwardPress(vcl::TPoint screen, vcl::TShiftState shift) {
  vcl::TControl* target = ControlAtScreen(DropContent(), screen);
  const vcl::TLiveness::TWatch alive = Watch();
  // A press on a window's scroll bar is handed to the bar as a non-client press, even when the
  // window is the list part.
  if (auto* window = dynamic_cast<vcl::TWinControl*>(target); window && window->HandleAllocated()) {
    vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
    const vcl::LPARAM at = vcl::PointToLParam(screen);
    const vcl::LRESULT hit = system.SendMessage(window->Handle(), vcl::WM_NCHITTEST, 0, at);
    if (hit == vcl::HTVSCROLL || hit == vcl::HTHSCROLL) {
      // The bar tracks the pointer itself until the release.
      forwarding_ = true;
      system.SendMessage(window->Handle(), vcl::WM_NCLBUTTONDOWN, static_cast<vcl::WPARAM>(hit),
                         at);
      if (!alive) return true;
      forwarding_ = false;
      KeepPointer();
      return true;
    }
  }
  // Presses on the list part are handled by MouseDown's tracking instead.
  if (target == list_) return false;
  pressed_ = target;
  pressed_alive_ = target->Watch();
  forwarding_ = true;
  SendMouse(*target, shift.Contains(vcl::ssDouble) ? vcl::WM_LBUTTONDBLCLK : vcl::WM_LBUTTONDOWN,
            vcl::MK_LBUTTON, screen);
  if (!alive) return true;
  forwarding_ = false;
  // A control freed during its own press is forgotten, so nothing is sent to it later.
  if (pressed_alive_ && !*pressed_alive_) pressed_ = nullptr;
  KeepPointer();
  return true;
}

void TZKTCustomComboBox::ForwardMove(vcl::TPoint screen, vcl::TShiftState shift) {
  // While a live control holds a forwarded press, moves go to it with the left button down.
  if (pressed_ && pressed_alive_ && *pressed_alive_) {
    SendMouse(*pressed_, vcl::WM_MOUSEMOVE, vcl::MK_LBUTTON, screen);
    return;
  }
  pressed_ = nullptr;
  // Otherwise hover moves go only inside the drop window and only with no left button held.
  if (!drop_window_->ContainsScreen(screen) || shift.Contains(vcl::ssLeft)) return;
  vcl::TControl* target = ControlAtScreen(DropContent(), screen);
  SendMouse(*target, vcl::WM_MOUSEMOVE, 0, screen);
}

void TZKTCustomComboBox::ForwardRelease(vcl::TPoint screen) {
  vcl::TControl* target = pressed_;
  pressed_ = nullptr;
  // A release goes only to a pressed control that is still alive.
  if (!pressed_alive_ || !*pressed_alive_) return;
  const vcl::TLiveness::TWatch alive = Watch();
  forwarding_ = true;
  SendMouse(*target, vcl::WM_LBUTTONUP, 0, screen);
  if (!alive) return;
  forwarding_ = false;
  KeepPointer();
}

// A content control that took the pointer or the focus on a forwarded press gives them back,
// so that the next press anywhere still reaches the combo.
void TZKTCustomComboBox::KeepPointer() {
  // Nothing to restore once the list is closed.
  if (!DroppedDown()) return;
  if (vcl::GetCaptureControl() != this) vcl::SetCaptureControl(this);
  if (Focused() || edit_->Focused()) return;
  if (style_ != csDropDownList && edit_->CanFocus())
    edit_->SetFocus();
  else if (CanFocus())
    SetFocus();
}

// ---- Layout and painting ----

vcl::TRect TZKTCustomComboBox::ButtonRect() {
  // The rightmost kButtonWidth pixels of the inner rect. Example: inner (2, 2, 143, 21) gives
  // (126, 2, 143, 21); a narrower inner rect keeps its own left.
  if (style_ == csSimple) return {};
  vcl::TRect r = ClientRect();
  AdjustClientRect(r);
  r.Left = std::max(r.Left, r.Right - kButtonWidth);
  return r;
}

void TZKTCustomComboBox::Resize() {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomBevelPanel::Resize();
  if (alive) LayoutParts();
}

void TZKTCustomComboBox::LayoutParts() {
  // Reached before edit_ exists, through the SetBounds call in the constructor.
  if (!edit_) return;
  vcl::TRect inner = ClientRect();
  AdjustClientRect(inner);
  edit_->SetVisible(style_ != csDropDownList);
  const int left = inner.Left + ValuePictureWidth();
  if (style_ == csSimple) {
    list_->Font()->Assign(Font());
    // In csSimple style the edit takes one line plus 4 pixels and the list the rest. Example: an
    // item height of 15 gives a 19-pixel edit.
    const int editHeight = std::min(inner.Height(), list_->ItemHeight() + 4);
    edit_->SetBounds(left, inner.Top, std::max(0, inner.Right - left), editHeight);
    list_->SetBounds(inner.Left, inner.Top + editHeight, inner.Width(),
                     std::max(0, inner.Height() - editHeight));
    list_->SetVisible(true);
    return;
  }
  const vcl::TRect button = ButtonRect();
  // The edit part ends where the drop-down button begins.
  edit_->SetBounds(left, inner.Top, std::max(0, button.Left - left), inner.Height());
}

bool TZKTCustomComboBox::UsesThemes() const {
  return ThemeModeThemes(EffectiveThemeMode(*this, theme_mode_, false, false));
}

void TZKTCustomComboBox::DrawButton(vcl::TCanvas& canvas, const vcl::TRect& rect) const {
  vcl::TThemedElementDetails details;
  details.Part = vcl::TThemedPart::ComboDropDown;
  // Disabled wins over pressed, and pressed is shown while the list is open.
  details.State = !Enabled()      ? vcl::TThemedState::Disabled
                  : DroppedDown() ? vcl::TThemedState::Pressed
                                  : vcl::TThemedState::Normal;
  if (UsesThemes()) {
    vcl::ThemeServices().DrawElement(canvas, details, rect);
    return;
  }
  unsigned state = vcl::DFCS_SCROLLCOMBOBOX;
  if (details.State == vcl::TThemedState::Disabled) state |= vcl::DFCS_INACTIVE;
  // Without themes the open state is drawn as a flat pushed frame control.
  if (details.State == vcl::TThemedState::Pressed) state |= vcl::DFCS_PUSHED | vcl::DFCS_FLAT;
  vcl::TRect r = rect;
  canvas.DrawFrameControl(r, vcl::DFC_SCROLL, state);
}

void TZKTCustomComboBox::DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  // The focus highlight is shown only while the list is closed.
  const bool focused = Focused() && !DroppedDown();
  canvas.Brush()->SetColor(focused ? vcl::clHighlight : Color());
  canvas.FillRect(rect);
  canvas.Font()->Assign(Font());
  if (focused)
    canvas.Font()->SetColor(vcl::clHighlightText);
  else if (!Enabled())
    canvas.Font()->SetColor(vcl::clGrayText);
  canvas.Brush()->SetStyle(vcl::bsClear);
  // The text is drawn 2 pixels from the left and centred vertically.
  canvas.TextOut(rect.Left + 2, rect.Top + (rect.Height() - canvas.TextHeight(text_)) / 2, text_);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

void TZKTCustomComboBox::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  // A standard bevel under a theme is replaced by the theme's edit frame.
  if (UsesThemes() && Bevel()->Mode() == bmStandard) {
    // Under a theme the standard frame is the theme's edit frame, as around an edit.
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    vcl::TThemedElementDetails details;
    details.Part = vcl::TThemedPart::EditFrame;
    details.State = !Enabled() ? vcl::TThemedState::Disabled : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(canvas, details, ClientRect());
  } else {
    TZKTCustomBevelPanel::Paint();
  }
  const vcl::TRect button = ButtonRect();
  vcl::TRect line = ClientRect();
  AdjustClientRect(line);
  // In csSimple style the shown line is the edit row; otherwise it ends at the button.
  if (style_ == csSimple)
    line.Bottom = edit_->Top() + edit_->Height();
  else
    line.Right = button.Left;
  // A value picture, when a descendant provides one, takes the left of the line, and the text
  // starts after it.
  if (const int picture = ValuePictureWidth(); picture > 0) {
    vcl::TRect area = line;
    area.Right = std::min(line.Right, line.Left + picture);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(area);
    DrawValuePicture(canvas, area);
    line.Left = area.Right;
  }
  // In csSimple style the edit and list draw themselves, and there is no button.
  if (style_ == csSimple) return;
  // In drop-down style the edit part covers the line, so only the list style paints text_.
  if (style_ == csDropDownList) DrawShownLine(canvas, line);
  DrawButton(canvas, button);
}

}  // namespace zkt
