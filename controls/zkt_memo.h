#pragma once
// The multi-line memo on the edit engine: rows that wrap at the text width, a view that scrolls
// by whole rows and by pixels with two embedded scroll bars, ruled lines under the rows, a
// margin strip with a paint event per row, and a line-oriented list view of the text.

#include <algorithm>
#include <functional>
#include <memory>

#include "controls/zkt_base_edit.h"
#include "controls/zkt_memo_text_layout.h"
#include "core/zkt_object.h"
#include "platform/base/enum_info.h"
#include "platform/ui/scroll_bar.h"

namespace vcl {
class TPen;
class TStream;
class TStrings;
class TEncoding;
}  // namespace vcl

namespace zkt {

class TZKTFillObject;
class TZKTScrollBar;
class TZKTScrollBarObject;
class TZKTCustomMemo;

enum TZKTMarginAlignment { maLeft, maRight };
VCL_ENUM_IDENTS(TZKTMarginAlignment, maLeft, maRight)

// Which embedded bars the memo shows (skAuto: each when the text needs it).
enum class TZKTMemoScrollBarKind { skHorizontal, skVertical, skBoth, skAuto, skNone };
VCL_ENUM_IDENTS(TZKTMemoScrollBarKind, TZKTMemoScrollBarKind::skHorizontal,
                TZKTMemoScrollBarKind::skVertical, TZKTMemoScrollBarKind::skBoth,
                TZKTMemoScrollBarKind::skAuto, TZKTMemoScrollBarKind::skNone)

// (Sender, Canvas, the row's rectangle in the margin, the row's first position, its length).
using TZKTOnMarginRowPaint = std::function<void(vcl::TObject* sender, vcl::TCanvas* canvas,
                                                const vcl::TRect& rect, int firstChar, int length)>;

// The strip beside the text: its width, fill and side.
class TZKTMarginObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTMarginObject)

  explicit TZKTMarginObject(vcl::TPersistent* owner);
  ~TZKTMarginObject() override;

  void Assign(const vcl::TPersistent* source) override;
  int Width() const { return width_; }
  void SetWidth(int value) { Store(width_, std::max(0, value)); }
  TZKTFillObject* FillObject() const { return fill_object_.get(); }
  void SetFillObject(const TZKTFillObject* value);
  TZKTMarginAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTMarginAlignment value) { Store(alignment_, value); }

 private:
  int width_ = 0;
  std::unique_ptr<TZKTFillObject> fill_object_;
  TZKTMarginAlignment alignment_ = maLeft;
};

// The memo's text as a list of lines; every change goes through the memo's line operations.
class TZKTMemoStrings : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTMemoStrings)

  explicit TZKTMemoStrings(TZKTCustomMemo* memo);

  TZKTCustomMemo* Memo() const { return memo_; }
  bool AdditiveLoadFrom() const { return additive_load_; }
  void SetAdditiveLoadFrom(bool value) { additive_load_ = value; }
  int Count() const;
  String Get(int index) const;
  void Put(int index, const String& s);
  String Text() const;
  void SetText(const String& value);
  String GetTextStr() const { return Text(); }
  void SetTextStr(const String& value) { SetText(value); }
  // The new count.
  int Add(const String& s);
  void Append(const String& s) { Add(s); }
  void Insert(int index, const String& s);
  void Delete(int index);
  void Move(int curIndex, int newIndex);
  void Exchange(int index1, int index2);
  void Clear() { SetText(String()); }
  void AddStrings(const vcl::TStrings* value);
  void GetAsStrings(vcl::TStrings* value) const;
  void Assign(const vcl::TPersistent* source) override;
  void BeginUpdate();
  void EndUpdate();
  // Loading replaces the text (appends it with AdditiveLoadFrom). Without an encoding a mark
  // decides, else UTF-8 when the bytes are valid UTF-8, else the ANSI code page; saving
  // without one writes UTF-8 without a mark. The W forms read and write UTF-16.
  void LoadFromStream(vcl::TStream& stream, const vcl::TEncoding* encoding = nullptr);
  void SaveToStream(vcl::TStream& stream, const vcl::TEncoding* encoding = nullptr) const;
  void LoadFromFile(const String& fileName, const vcl::TEncoding* encoding = nullptr);
  void SaveToFile(const String& fileName, const vcl::TEncoding* encoding = nullptr) const;
  void LoadFromStreamW(vcl::TStream& stream);
  void SaveToStreamW(vcl::TStream& stream) const;
  void LoadFromFileW(const String& fileName);
  void SaveToFileW(const String& fileName) const;

 private:
  void Loaded(const String& text);
  TZKTCustomMemo* memo_;
  bool additive_load_ = false;
};

class TZKTCustomMemo : public TZKTBaseEdit {
  VCL_DECLARE_CLASS(TZKTCustomMemo)

  explicit TZKTCustomMemo(vcl::TComponent* owner);
  ~TZKTCustomMemo() override;

  TZKTMemoTextLayout& Layout() { return *display_text_; }
  TZKTMemoStrings* Lines() const { return strings_.get(); }
  void SetLines(const TZKTMemoStrings* value) { strings_->Assign(value); }

  // ---- Rows ----
  int Row();
  int Rows() { return display_text_->RowCount(); }
  int Column();
  int Columns();
  int FirstRow() { return display_text_->TopRow(); }
  // Scrolls by rows (negative: up); the view stops at the ends.
  void ScrollRows(int count);
  int PageRows();

  // ---- Line operations (0-based lines) ----
  String GetLine(int index);
  void SetLine(int index, const String& s);
  void AddLine(const String& s);
  void InsertAtLine(int index, const String& s);
  void DeleteLine(int index);
  void MoveLine(int curIndex, int newIndex);
  void ExchangeLines(int index1, int index2);
  // The line's first position and length with its break; past the end the text's end and 0.
  void GetLineParas(int index, int& start, int& count);
  String GetRowText(int index) { return display_text_->GetRows(index); }
  void LoadFromFile(const String& fileName, const vcl::TEncoding* encoding = nullptr);
  void SaveToFile(const String& fileName, const vcl::TEncoding* encoding = nullptr);

  // ---- Settings ----
  TZKTMemoScrollBarKind ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TZKTMemoScrollBarKind value);
  TZKTScrollBarObject* HorizScrollBar() const { return h_scroll_obj_.get(); }
  void SetHorizScrollBar(const TZKTScrollBarObject* value);
  TZKTScrollBarObject* VertScrollBar() const { return v_scroll_obj_.get(); }
  void SetVertScrollBar(const TZKTScrollBarObject* value);
  // The embedded bars while they exist.
  TZKTScrollBar* HScroll() const { return h_scroll_; }
  TZKTScrollBar* VScroll() const { return v_scroll_; }
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool value) { want_tabs_ = value; }
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool value) { want_returns_ = value; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  TZKTMarginObject* Margin() const { return margin_.get(); }
  void SetMargin(const TZKTMarginObject* value);
  const vcl::TRect& MarginRect() const { return margin_rect_; }
  const vcl::TRect& FullTextRect() const { return full_text_rect_; }
  vcl::TPen* LineStyle() const { return line_style_.get(); }
  void SetLineStyle(const vcl::TPen* value);
  int TabChars() const { return tab_chars_; }
  void SetTabChars(int value);
  bool Lined() const { return lined_; }
  void SetLined(bool value);
  int LineGap() const { return line_gap_; }
  void SetLineGap(int value);
  bool IgnoreLastEmptyLine() const { return ignore_last_empty_line_; }
  void SetIgnoreLastEmptyLine(bool value) { ignore_last_empty_line_ = value; }

  TZKTOnMarginRowPaint OnMarginRowPaint;
  vcl::TNotifyEvent OnCurrentRowChanged;
  vcl::TNotifyEvent OnRowCountChanged;

  int RowHeight() override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  friend class TZKTMemoTextLayout;
  int CharAtPoint(vcl::TPoint point) override;
  vcl::TPoint CharPosToPoint(int pos) override;
  void CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) override;
  void DoChanges(TZKTEditChanges changes, int pos) override;
  void TextReset() override;
  String CleanInsertText(const String& value) const override;
  void MapKey(uint16_t& key) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void PaintText(vcl::TCanvas& canvas) override;
  void UpdateRects() override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  // Draws a row's text in color within clip: the plain text in the font's colour, and again in
  // the highlight colour over the selection. A descendant may draw parts of it in their own
  // colours.
  virtual void DrawRow(vcl::TCanvas& canvas, int row, const vcl::TRect& clip, vcl::TColor color);

 private:
  // Replaces the range (start, count) in one step that can be undone.
  void ReplaceRange(int start, int count, const String& s);
  // Moves the caret to pos, extending the selection while Shift is held.
  void MoveTo(int pos);
  // Up and down keep the caret's x; page keys move by a page.
  void MoveRows(int count);
  void MakeBars();
  // Decides which bars show (skAuto) and places them; true when that changed the text area.
  bool UpdateBarsShowing();
  void UpdateBarsParams();
  void PlaceBars();
  void BarScroll(vcl::TObject* sender, vcl::TScrollCode code, int& pos);
  void CheckRowEvents();
  void LineMessage(vcl::TMessage& message);

  std::unique_ptr<TZKTMemoTextLayout> display_text_;
  std::unique_ptr<TZKTMemoStrings> strings_;
  TZKTScrollBar* h_scroll_ = nullptr;
  TZKTScrollBar* v_scroll_ = nullptr;
  std::unique_ptr<TZKTScrollBarObject> h_scroll_obj_;
  std::unique_ptr<TZKTScrollBarObject> v_scroll_obj_;
  TZKTMemoScrollBarKind scroll_bars_ = TZKTMemoScrollBarKind::skNone;
  vcl::TRect full_text_rect_;
  bool want_tabs_ = false;
  bool want_returns_ = true;
  bool word_wrap_ = true;
  std::unique_ptr<TZKTMarginObject> margin_;
  vcl::TRect margin_rect_;
  std::unique_ptr<vcl::TPen> line_style_;
  int tab_chars_ = 8;
  bool lined_ = false;
  int line_gap_ = 2;
  bool ignore_last_empty_line_ = false;
  // Bars shown under skAuto.
  bool h_needed_ = false;
  bool v_needed_ = false;
  // The caret's x kept by up and down (-1: none).
  int goal_x_ = -1;
  bool moving_rows_ = false;
  vcl::TShiftState key_shift_;
  int last_row_ = 0;
  int last_row_count_ = 1;
  bool row_check_posted_ = false;
};

class TZKTMemo : public TZKTCustomMemo {
  VCL_DECLARE_CLASS(TZKTMemo)

  explicit TZKTMemo(vcl::TComponent* owner) : TZKTCustomMemo(owner) {}
};

}  // namespace zkt
