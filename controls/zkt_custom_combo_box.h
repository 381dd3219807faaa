#pragma once
// TZKTCustomComboBox: the pack's combo box. A bevelled frame holds an edit part (csDropDown,
// csSimple) or the shown line itself (csDropDownList), and the drop-down button; the list of
// Items drops in a TZKTDropDownWindow (csSimple shows it under the edit for good). The list
// only highlights while it is open: the value changes when the user accepts a line.

#include <functional>
#include <memory>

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
  void SetText(const vcl::String& value);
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
  TZKTThemeMode ThemeMode() const { return theme_mode_; }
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

 protected:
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
  friend class TZKTComboList;

  void OpenList();
  // Closes the list; accepted takes the highlighted line. False when a handler freed the combo.
  bool CloseList(bool accepted);
  // Makes index the value with its text; user fires OnSelect too. False when freed.
  bool Choose(int index, bool user);
  bool FireChange();
  void ItemsChanged();
  void LayoutParts();
  void SyncFromEdit();
  void StepBy(int delta);
  void SelectByPrefix(char16_t key);
  void Complete();
  int RowsHeight(int rows);
  int ListIndexAtScreen(vcl::TPoint p) const;
  bool UsesThemes() const;
  void DrawButton(vcl::TCanvas& canvas, const vcl::TRect& rect) const;
  void DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect);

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
  vcl::String search_;
  uint32_t last_search_key_ = 0;
};

}  // namespace zkt
