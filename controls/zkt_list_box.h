/*
 * Declares the column list box and its inner list. The box owns header_ and list_, both created in
 * its constructor. Many properties forward to one of those children; the rest are fields here that
 * each paint reads. The events fall into three groups: those passed straight to the list or
 * header, those the box fires while drawing, sorting, resizing or storing widths, and the list's
 * input events, which Loaded copies over.
 */
#pragma once
// TZKTListBox: a list box with columns. Each line holds its columns separated by a delimiter,
// a header above the list gives each column its caption, width and alignment; lines are drawn
// column by column with grid lines, alternate and selection colours, sorted by chosen columns,
// may be wider than the box (a virtual width with a horizontal bar), and the column widths can
// be kept in ini storage. TZKTMyListBox is the inner list.

#include <functional>
#include <vector>

#include "controls/zkt_base_label.h"
#include "controls/zkt_custom_scroll_box.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_header_control.h"
#include "core/zkt_ini_use.h"
#include "platform/graphics/pen.h"

namespace zkt {

class TZKTListBox;

// With glVertical or glBoth, the vertical lines are left out when a lone column spans the list
// under a hidden header.
enum TZKTLBGridLines { glNone, glHorizontal, glVertical, glBoth };
VCL_ENUM_IDENTS(TZKTLBGridLines, glNone, glHorizontal, glVertical, glBoth)

using TZKTLBCompareItemEvent = std::function<void(vcl::TObject* sender, const vcl::String& s1,
                                                  const vcl::String& s2, int8_t& result)>;
using TZKTLBGetLineSettingsEvent =
    std::function<void(vcl::TObject* sender, int index, vcl::TOwnerDrawState state,
                       vcl::TColor& bColor, vcl::TFont* aFont)>;
using TSectionEvent = std::function<void(vcl::TObject* sender, int section, int width)>;
using TZKTSectionResizeEvent =
    std::function<void(vcl::TObject* sender, vcl::THeaderSection* section)>;
// iniCtrl is the pack's ini control used, or nullptr when none was.
using TZKTIniCtrlEvent =
    std::function<void(vcl::TObject* sender, vcl::TComponent* iniCtrl, const vcl::String& section)>;

// The inner list created by TZKTListBox, which hooks its draw, data, measure and select events.
class TZKTMyListBox : public TZKTExtListBox {
  VCL_DECLARE_CLASS(TZKTMyListBox)

  explicit TZKTMyListBox(vcl::TComponent* owner) : TZKTExtListBox(owner) {}

 protected:
  // The inner list is always drawn by its owner-draw event, whatever the style.
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  // Mouse moves reach the box as well.
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
};

// A scroll box whose header control sits on top and whose inner list fills the rest. It keeps the
// settings that drawing, sorting, virtual width and width storage read.
class TZKTListBox : public TZKTCustomScrollBox {
  VCL_DECLARE_CLASS(TZKTListBox)

  explicit TZKTListBox(vcl::TComponent* owner);
  // Saves the widths outside the designer, ignoring store errors, and unhooks the children's
  // handlers.
  ~TZKTListBox() override;

  TZKTHeaderControl* Header() const { return header_; }
  TZKTMyListBox* ListBox() const { return list_; }
  // Drawing handlers paint on the list's canvas, not on the box's.
  vcl::TCanvas* Canvas() const { return list_->Canvas(); }

  // ---- Own properties ----
  char16_t Delimiter() const { return delimiter_; }
  // Only changes how lines are split and drawn; item text written with the old delimiter stays as
  // it is.
  void SetDelimiter(char16_t value);
  // Published as a one-character text.
  vcl::String DelimiterText() const { return vcl::String(1, delimiter_); }
  // Only the first character is used, and an empty text is ignored.
  void SetDelimiterText(const vcl::String& value) {
    if (!value.empty()) SetDelimiter(value[0]);
  }
  vcl::TColor SelectedColor() const { return sel_color_; }
  // The colour setters go through SetRefreshing, so an unchanged value is not repainted.
  void SetSelectedColor(vcl::TColor value) { SetRefreshing(sel_color_, value); }
  vcl::TColor SelectedFontColor() const { return sel_font_color_; }
  void SetSelectedFontColor(vcl::TColor value) { SetRefreshing(sel_font_color_, value); }
  vcl::TFontStyles SelectedFontStyle() const { return sel_font_style_; }
  void SetSelectedFontStyle(vcl::TFontStyles value);
  TZKTLBGridLines GridLines() const { return grid_lines_; }
  void SetGridLines(TZKTLBGridLines value);
  vcl::TColor GridHorzColor() const { return grid_horz_color_; }
  void SetGridHorzColor(vcl::TColor value) { SetRefreshing(grid_horz_color_, value); }
  vcl::TColor GridVertColor() const { return grid_vert_color_; }
  void SetGridVertColor(vcl::TColor value) { SetRefreshing(grid_vert_color_, value); }
  vcl::TPenStyle GridHorzStyle() const { return grid_horz_style_; }
  void SetGridHorzStyle(vcl::TPenStyle value);
  vcl::TPenStyle GridVertStyle() const { return grid_vert_style_; }
  void SetGridVertStyle(vcl::TPenStyle value);
  bool AlternateColors() const { return alternate_; }
  void SetAlternateColors(bool value);
  vcl::TColor AltLineColor() const { return alt_color_; }
  void SetAltLineColor(vcl::TColor value) { SetRefreshing(alt_color_, value); }
  vcl::TColor AltFontColor() const { return alt_font_color_; }
  void SetAltFontColor(vcl::TColor value) { SetRefreshing(alt_font_color_, value); }
  TZKTLabelOptions ColumnOptions() const { return options_; }
  void SetColumnOptions(TZKTLabelOptions value);
  bool SortDescending() const { return desc_; }
  // No repaint; the value only affects the next SpecialSort.
  void SetSortDescending(bool value) { desc_ = value; }
  int VirtualWidth() const { return virtual_width_; }
  // Ignored when unchanged or negative.
  void SetVirtualWidth(int value);
  bool VirtualAutoWidth() const { return virtual_auto_width_; }
  void SetVirtualAutoWidth(bool value);
  vcl::TListBoxStyle Style() const { return style_; }
  void SetStyle(vcl::TListBoxStyle value);
  void SetTransparent(bool value);
  vcl::TComponent* IniLink() const { return ini_link_; }
  void SetIniLink(vcl::TComponent* value);
  TZKTIniUse IniUse() const { return ini_use_; }
  // Read by ReadData and WriteData. Setting it does not read or write anything.
  void SetIniUse(TZKTIniUse value) { ini_use_ = value; }
  const vcl::String& Section() const { return section_; }
  // Section and IniKey together name the entry under which the widths are stored.
  void SetSection(const vcl::String& value) { section_ = value; }
  const vcl::String& IniKey() const { return key_; }
  void SetIniKey(const vcl::String& value) { key_ = value; }
  const vcl::String& About() const { return about_; }
  void SetAbout(const vcl::String& value) { about_ = value; }

  // ---- Forwarded to the inner list ----
  vcl::TStrings* Items() const { return list_->Items(); }
  void SetItems(const vcl::TStrings* value) { list_->SetItems(value); }
  void SetListColor(vcl::TColor value);
  int ItemHeight() const { return list_->ItemHeight(); }
  // Not streamed while ItemAutoHeight is on.
  void SetItemHeight(int value) { list_->SetItemHeight(value); }
  int ItemIndex() const { return list_->ItemIndex(); }
  void SetItemIndex(int value) { list_->SetItemIndex(value); }
  int TopIndex() const { return list_->TopIndex(); }
  void SetTopIndex(int value) { list_->SetTopIndex(value); }
  bool MultiSelect() const { return list_->MultiSelect(); }
  void SetMultiSelect(bool value) { list_->SetMultiSelect(value); }
  bool ExtendedSelect() const { return list_->ExtendedSelect(); }
  void SetExtendedSelect(bool value) { list_->SetExtendedSelect(value); }
  bool Sorted() const { return list_->Sorted(); }
  void SetSorted(bool value) { list_->SetSorted(value); }
  bool Selected(int index) const { return list_->Selected(index); }
  void SetSelected(int index, bool value) { list_->SetSelected(index, value); }
  int SelCount() const { return list_->SelCount(); }
  int Count() const { return list_->Count(); }
  void SetCount(int value) { list_->SetCount(value); }
  bool ItemAutoHeight() const { return list_->ItemAutoHeight(); }
  void SetItemAutoHeight(bool value) { list_->SetItemAutoHeight(value); }
  bool BeveledFocus() const { return list_->BeveledFocus(); }
  void SetBeveledFocus(bool value) { list_->SetBeveledFocus(value); }
  vcl::TColor BevelFocusShadowColor() const { return list_->BevelFocusShadowColor(); }
  void SetBevelFocusShadowColor(vcl::TColor value) { list_->SetBevelFocusShadowColor(value); }
  vcl::TColor BevelFocusLightColor() const { return list_->BevelFocusLightColor(); }
  void SetBevelFocusLightColor(vcl::TColor value) { list_->SetBevelFocusLightColor(value); }
  int ItemAtPos(vcl::TPoint pos, bool existing) const { return list_->ItemAtPos(pos, existing); }
  void Clear() { list_->Clear(); }
  // Focus goes to the list, which takes the input.
  void SetFocus() override { list_->SetFocus(); }
  bool Focused() const { return vcl::TScrollBox::Focused() || list_->Focused(); }

  // ---- Forwarded to the header ----
  vcl::THeaderSections* HeaderSections() const { return header_->Sections(); }
  void SetHeaderSections(const vcl::THeaderSections* value) { header_->SetSections(value); }
  vcl::TFont* HeaderFont() const { return header_->Font(); }
  void SetHeaderFont(const vcl::TFont* value) { header_->SetFont(value); }
  int HeaderHeight() const { return header_height_; }
  void SetHeaderHeight(int value);
  bool HeaderVisible() const { return header_->Visible(); }
  void SetHeaderVisible(bool value);
  bool HeaderHotTrack() const { return header_->HotTrack(); }
  void SetHeaderHotTrack(bool value) { header_->SetHotTrack(value); }
  // Only hsFlat reads as flat, and false sets hsButtons.
  bool HeaderFlat() const { return header_->Style() == vcl::hsFlat; }
  void SetHeaderFlat(bool value) { header_->SetStyle(value ? vcl::hsFlat : vcl::hsButtons); }
  // The column count used for drawing, auto width and width storage.
  int SectionCount() const { return header_->Sections()->Count(); }
  // The sum of the section widths.
  int ColumnsWidth() const;

  // ---- Columns ----
  void AddLine(const std::vector<vcl::String>& parts);
  // Column col of line index; empty for a line or column that is not there.
  vcl::String ItemPart(int index, int col) const;
  // Replaces column col of line index; nothing for an index outside 0..Count-1.
  void SetItemPart(int index, int col, const vcl::String& partStr);
  vcl::String GetPartString(const vcl::String& w, int col) const;
  // Sorts by the columns in order (or by OnSSCompareItem); no columns compare column 0.
  void SpecialSort(const std::vector<int>& sortOrder = {});

  // ---- Stored widths ----
  void ReadData();
  // Called from the destructor outside the designer, where its vcl::Exception is swallowed.
  void WriteData();

  // ---- A message target ----
  void SetErrorMessage(const vcl::String& val, int errorLevel);
  // Empty when the list has no lines.
  vcl::String GetLastErrorMessage() const;

  void Loaded() override;

  // Forwarded to the inner list and the header.
  vcl::TLBGetDataEvent OnData;
  vcl::TLBFindDataEvent OnDataFind;
  vcl::TMeasureItemEvent OnMeasureItem;
  vcl::TSectionNotifyEvent OnHeaderSectionClick;
  vcl::TDrawSectionEvent OnHeaderDrawSection;
  vcl::TSectionTrackEvent OnHeaderSectionTrack;

  // The value left in result is used as the comparison, negated for a descending sort.
  TZKTLBCompareItemEvent OnSSCompareItem;
  // Called for each drawn line once its colours are chosen. It may change bColor and the font
  // before the fill.
  TZKTLBGetLineSettingsEvent OnGetLineSettings;
  vcl::TDrawItemEvent OnPrepareDrawItem;
  // Used only while Style is not lbStandard, and it then replaces the column drawing.
  vcl::TDrawItemEvent OnDrawItem;
  // Fires after a section resize with the section's index and new width, before
  // OnHeaderSectionResize.
  TSectionEvent OnHeaderSized;
  TZKTSectionResizeEvent OnHeaderSectionResize;
  // Fired with the box as sender whenever the list's OnSelect fires.
  vcl::TNotifyEvent OnSelect;
  // The read and write events fire even when no store was opened.
  TZKTIniCtrlEvent OnIniReadData;
  TZKTIniCtrlEvent OnIniWriteData;

 protected:
  // While the virtual width is positive, the header and list are laid out here by hand.
  void AlignControls(vcl::TControl* control, vcl::TRect& rect) override;
  // Only invalidates the list when vertical grid lines are on.
  void EraseBackground(vcl::TCanvas& canvas) override;
  void Dispatch(vcl::TMessage& message) override;
  void BoundsChanged(bool sized) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  friend class TZKTMyListBox;
  // The target of the list's OnDrawItem, which means every item drawn.
  void DrawListItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state);
  void PrepareItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state);
  unsigned TextFlags() const;
  void HeaderSectionResized(vcl::THeaderSection* section);
  void ComputeAutoWidth();
  void RefreshList();
  void SetRefreshing(vcl::TColor& field, vcl::TColor value);
  void HandEventsToList();
  // True while loading, reading or destroying.
  bool Busy() const;

  // The owned children, null only during construction before they are created.
  TZKTHeaderControl* header_ = nullptr;
  TZKTMyListBox* list_ = nullptr;
  char16_t delimiter_ = u';';
  vcl::TColor sel_color_ = vcl::clHighlight;
  vcl::TColor sel_font_color_ = vcl::clHighlightText;
  vcl::TFontStyles sel_font_style_;
  TZKTLBGridLines grid_lines_ = glNone;
  vcl::TColor grid_horz_color_ = vcl::clSilver;
  vcl::TColor grid_vert_color_ = vcl::clSilver;
  vcl::TPenStyle grid_horz_style_ = vcl::psSolid;
  vcl::TPenStyle grid_vert_style_ = vcl::psSolid;
  bool alternate_ = false;
  vcl::TColor alt_color_ = vcl::clSilver;
  vcl::TColor alt_font_color_ = vcl::clWindowText;
  TZKTLabelOptions options_;
  bool desc_ = false;
  // 0 means the header and list are aligned; a positive value lays them out by hand at this width.
  int virtual_width_ = 0;
  bool virtual_auto_width_ = false;
  vcl::TListBoxStyle style_ = vcl::lbStandard;
  // The header height used by AlignControls under a virtual width.
  int header_height_ = 17;
  vcl::TComponent* ini_link_ = nullptr;
  TZKTIniUse ini_use_ = ioNone;
  vcl::String section_ = u"Common";
  vcl::String key_ = u"ListBoxData";
  vcl::String about_;
  // Guards AlignControls against re-entry.
  bool aligning_ = false;
};

}  // namespace zkt
