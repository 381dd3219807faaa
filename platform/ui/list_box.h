#pragma once
// TCustomListBox: a scrolling list of lines. One line, several lines (each click toggles) or
// ranges (Shift and Ctrl with the mouse and the arrow keys) can be selected; lines come from
// Items or, in the virtual styles, from OnData; the owner-draw styles hand each line to
// OnDrawItem with its state, and OnMeasureItem gives variable heights.

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/strings.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"

namespace vcl {

enum TListBoxStyle {
  lbStandard,
  lbOwnerDrawFixed,
  lbOwnerDrawVariable,
  lbVirtual,
  lbVirtualOwnerDraw
};
VCL_ENUM_IDENTS(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual,
                lbVirtualOwnerDraw)

enum TOwnerDrawStateMember { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault };
using TOwnerDrawState = Set<TOwnerDrawStateMember>;

class TCustomListBox;
using TDrawItemEvent =
    std::function<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = std::function<void(TWinControl* control, int index, int& height)>;
using TLBGetDataEvent = std::function<void(TWinControl* control, int index, String& data)>;
using TLBFindDataEvent = std::function<int(TWinControl* control, const String& findString)>;

class TCustomListBox : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomListBox)

  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;

  TStrings* Items() const { return items_.get(); }
  void SetItems(const TStrings* value) { items_->Assign(value); }
  // Lines: Items, or the virtual count in the virtual styles.
  int Count() const;
  void SetCount(int value);
  // The text of a line (OnData's answer in the virtual styles).
  String ItemText(int index) const;
  int FindVirtual(const String& text) const;

  int ItemIndex() const { return itemIndex_; }
  // -1 clears; in single selection the line is also the selected one.
  void SetItemIndex(int value);
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int value);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool value) { extendedSelect_ = value; }
  bool Sorted() const;
  void SetSorted(bool value);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  bool Selected(int index) const;
  void SetSelected(int index, bool value);
  int SelCount() const;
  void ClearSelection();
  void Clear();
  // The line at a client point; -1 past the last line when existing, else Count.
  int ItemAtPos(TPoint pos, bool existing) const;
  TRect ItemRect(int index) const;
  // Brings the line into view.
  void MakeVisible(int index);

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;
  TLBGetDataEvent OnData;
  TLBFindDataEvent OnDataFind;
  // Fired after the user changed the selection.
  TNotifyEvent OnSelect;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Paint() override;
  // Paints a line; the owner-draw styles hand it to OnDrawItem.
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  virtual void MeasureItem(int index, int& height);
  // Marks the caret line of a focused box; the dotted focus rectangle by default.
  virtual void DrawFocus(const TRect& rect);
  // Paints the client area below the last line.
  virtual void PaintEmptyArea(const TRect& rect);
  virtual void SelectionChanged();
  bool IsOwnerDraw() const;
  bool IsVirtual() const { return style_ == lbVirtual || style_ == lbVirtualOwnerDraw; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Three lines a notch, unless OnMouseWheel handled it.
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void Dispatch(TMessage& message) override;
  void BoundsChanged(bool sized) override;

 private:
  int HeightOf(int index) const;
  int VisibleLines() const;
  void UpdateScrollBar();
  void ItemsChanged();
  // Moves the caret line as a key or click does, with the selection rules of the mode.
  void MoveTo(int index, TShiftState shift, bool byMouse);
  void SelectRange(int from, int to);

  std::unique_ptr<TStringList> items_;
  std::vector<bool> selected_;
  int virtualCount_ = 0;
  int itemIndex_ = -1;
  int anchor_ = -1;
  int topIndex_ = 0;
  int itemHeight_ = 16;
  bool multiSelect_ = false;
  bool extendedSelect_ = true;
  bool selecting_ = false;  // the left button is down on the lines
  TListBoxStyle style_ = lbStandard;
  TFormBorderStyle borderStyle_ = bsSingle;
};

}  // namespace vcl
