#pragma once
// TZKTCustomComboBox: the pack's combo box and drop-down engine. A bevelled frame holds an edit
// part (csDropDown, csSimple) or the shown line itself (csDropDownList), and the drop-down button;
// the list of Items drops in a TZKTDropDownWindow (csSimple shows it under the edit for good). The
// list only highlights while it is open: the value changes when the user accepts a line.
// Combos that drop another control (a calendar, a tree) or draw their own lines and value
// override the protected "what drops" and "face" members.

#include <functional>
#include <memory>
#include <optional>

#include "controls/zkt_custom_bevel_panel.h"
#include "core/zkt_application_types.h"
#include "platform/base/strings.h"
#include "platform/ui/list_box.h"

namespace zkt {

class TZKTCustomEdit;
class TZKTComboList;
class TZKTDropDownWindow;

enum TZKTComboBoxStyle { csDropDown, csSimple, csDropDownList };
VCL_ENUM_IDENTS(TZKTComboBoxStyle, csDropDown, csSimple, csDropDownList)

// Accepted: the user took a line (Enter, Tab, a click in the list); false when the list closed
// without a choice (Escape, a click elsewhere, the focus leaving).
using TZKTCloseUpEvent = std::function<void(vcl::TObject* sender, bool accepted)>;

class TZKTCustomComboBox : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTCustomComboBox)

  explicit TZKTCustomComboBox(vcl::TComponent* owner);
  ~TZKTCustomComboBox() override;

  TZKTComboBoxStyle Style() const { return style_; }
  void SetStyle(TZKTComboBoxStyle value);
  vcl::TStrings* Items() const { return items_.get(); }
  void SetItems(const vcl::TStrings* value);
  int ItemIndex() const { return item_index_; }
  // -1 clears; outside -1 .. Count-1 raises EListError (while loading, it waits for the items).
  void SetItemIndex(int value);
  vcl::String Text() const;
  // In csDropDownList only a line of Items can be shown: other text gives -1 and no text.
  void SetText(const vcl::String& value) override;
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int value) { drop_down_count_ = value < 1 ? 1 : value; }
  // 0: as wide as the combo.
  int DropDownWidth() const { return drop_down_width_; }
  void SetDropDownWidth(int value) { drop_down_width_ = value < 0 ? 0 : value; }
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  // Typing completes the text with the first line it begins (csDropDown).
  bool AutoComplete() const { return auto_complete_; }
  void SetAutoComplete(bool value) { auto_complete_ = value; }
  // Typing opens the list.
  bool AutoDropDown() const { return auto_drop_down_; }
  void SetAutoDropDown(bool value) { auto_drop_down_ = value; }
  TZKTThemeMode ThemeMode() const override { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);

  TZKTCustomEdit* EditPart() const { return edit_; }
  TZKTDropDownWindow* DropDownWindow() const { return drop_window_; }
  vcl::TCustomListBox* ListPart() const;
  // The drop-down button in client coordinates (empty in csSimple).
  vcl::TRect ButtonRect();

  vcl::TNotifyEvent OnDropDown;
  TZKTCloseUpEvent OnCloseUp;
  // The user chose a line (accepted from the list, stepped with a key, typed a prefix).
  vcl::TNotifyEvent OnSelect;
  // The text changed.
  vcl::TNotifyEvent OnChange;
  // Set, they draw and measure the lines of the list.
  vcl::TDrawItemEvent OnDrawItem;
  vcl::TMeasureItemEvent OnMeasureItem;

  void Dispatch(vcl::TMessage& message) override;

  // The edit part and the list hand their keys here first; true when the combo used it.
  bool ComboKey(uint16_t key, vcl::TShiftState shift);
  bool ComboChar(char16_t key);

  // Closes the drop-down; accepted takes the content's value. A content control calls it when a
  // click in it is a choice (a calendar's day, a tree's leaf). False when a handler freed the
  // combo.
  bool CloseDropDown(bool accepted);

 protected:
  // ---- What drops ----
  // The control the window shows: the list of Items unless overridden. Opening parents it to
  // DropDownWindow() and places it inside the window's 1-pixel frame.
  virtual vcl::TControl* DropContent() const;
  // Outer size of the drop-down window for the content, its frame included: by default
  // DropDownCount lines of the list, DropDownWidth or the combo's width wide.
  virtual vcl::TSize DropContentSize();
  // Before the window shows: the content takes the combo's value (it may read its lines afresh
  // and fire OnChange; a handler freeing the combo there is safe).
  virtual void PrepareDropContent();
  // A key while the window shows, asked before the list's keys; Escape, Enter, Tab, F4 and
  // Alt+Up/Down stay the engine's. True when used.
  virtual bool DropContentKey(uint16_t key, vcl::TShiftState shift);
  // A typed character while the window shows; true when used (else the prefix search).
  virtual bool DropContentChar(char16_t key);
  // The user accepted: the content's value becomes the combo's (text, OnSelect, OnChange). By
  // default the highlighted line of the list. False when a handler freed the combo.
  virtual bool AcceptDropContent();

  // ---- Lines of the list ----
  // Draws a line of the list: OnDrawItem when set, else the standard line.
  virtual void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                            vcl::TOwnerDrawState state);
  // The height of a line: the list's item height, as OnMeasureItem changes it.
  virtual int ListItemHeight(int index);
  // A click released on a line of the open list: true accepts it and closes (a check combo
  // toggles the line's check and stays open).
  virtual bool ListLineClicked(int index);

  // ---- The closed combo's face ----
  // Width kept free left of the edit part or shown line for a picture of the value; call
  // LayoutParts when it changes.
  virtual int ValuePictureWidth() const;
  // Paints that picture (a swatch, an image) for the current value into rect.
  virtual void DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect);
  // Paints csDropDownList's shown line: the text, highlighted while focused.
  virtual void DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect);
  void LayoutParts();
  // Shows text as the value of a combo whose value is no line of Items (a date, a tree's node,
  // the checked lines), in every style. False when OnChange freed the combo.
  bool SetValueText(const vcl::String& text);

  void Loaded() override;
  void Paint() override;
  void Resize() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyPress(char16_t& key) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

 private:
  friend class TZKTComboEdit;
  friend class TZKTComboList;

  void OpenList();
  // Makes index the value with its text; user fires OnSelect too. False when freed.
  bool Choose(int index, bool user);
  bool FireChange();
  void ItemsChanged();
  void SyncFromEdit();
  void StepBy(int delta);
  void SelectByPrefix(char16_t key);
  void Complete();
  int RowsHeight(int rows);
  int ListIndexAtScreen(vcl::TPoint p) const;
  bool UsesThemes() const;
  void DrawButton(vcl::TCanvas& canvas, const vcl::TRect& rect) const;
  // Presses on a content other than the list's lines reach the control under the pointer.
  bool ForwardPress(vcl::TPoint screen, vcl::TShiftState shift);
  void ForwardMove(vcl::TPoint screen, vcl::TShiftState shift);
  void ForwardRelease(vcl::TPoint screen);
  // Takes the pointer back after a forwarded press let it go, while the window shows.
  void KeepPointer();

  TZKTComboBoxStyle style_ = csDropDown;
  std::unique_ptr<vcl::TStringList> items_;
  int item_index_ = -1;
  int stored_index_ = -1;
  vcl::String text_;  // csDropDownList's shown text
  bool sorted_ = false;
  int drop_down_count_ = 8;
  int drop_down_width_ = 0;
  bool auto_complete_ = true;
  bool auto_drop_down_ = false;
  TZKTThemeMode theme_mode_ = ttmPlatform;

  TZKTCustomEdit* edit_ = nullptr;
  TZKTComboList* list_ = nullptr;
  TZKTDropDownWindow* drop_window_ = nullptr;
  // The pointer pressed the button and may drag into the list; pressed inside the list.
  bool button_down_ = false;
  bool tracking_ = false;
  bool syncing_ = false;
  // The content control a forwarded press went to; moves and the release follow it.
  vcl::TControl* pressed_ = nullptr;
  std::optional<vcl::TLiveness::TWatch> pressed_alive_;
  bool forwarding_ = false;
  vcl::String search_;
  uint32_t last_search_key_ = 0;
};

}  // namespace zkt
