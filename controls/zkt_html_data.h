#pragma once
// The result of parsing an HTML text: the measured item list, the focusable items, the radio
// group names and the document-wide settings a render parses and paints with.

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "controls/zkt_html_items.h"
#include "platform/base/geometry.h"

namespace zkt {

class TZKTHTMLRender;

class TZKTHTMLData : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTHTMLData)

  explicit TZKTHTMLData(TZKTHTMLRender* render = nullptr);
  ~TZKTHTMLData() override;

  // ---- The item list ----
  int ItemCount() const { return static_cast<int>(array_.size()); }
  TZKTHTMLItem* GetItem(int index) const { return array_.at(static_cast<size_t>(index)).get(); }
  TZKTHTMLItem* Item(int index) const { return GetItem(index); }
  // Takes ownership; answers the item.
  TZKTHTMLItem* Add(std::unique_ptr<TZKTHTMLItem> item);
  void Insert(int index, std::unique_ptr<TZKTHTMLItem> item);
  // Frees the items from index on; they leave the focusable items too.
  void Truncate(int count);
  // Frees every item and empties the focusable items and radio names; clears ActiveItem.
  void ClearArray();
  // Number of line starts.
  int LineCount() const;
  // The markup that makes the text, its breaks, inputs, controls and variables again.
  String GenerateHTML() const;

  // ---- Focusable items: links, inputs, controls, in document order ----
  const std::vector<TZKTHTMLItem*>& ControlsArray() const { return controls_; }
  void AddControl(TZKTHTMLItem* item);
  // Forgets an item that is about to be freed.
  void RemoveControl(const TZKTHTMLItem* item);
  // Puts replacement in the place of item, when item is focusable.
  void ReplaceControl(const TZKTHTMLItem* item, TZKTHTMLItem* replacement);

  // ---- Radio groups: number = index of the name + 1 ----
  const vcl::TStringList& RadioList() const { return radio_list_; }
  int RadioGroup(const String& name);

  // ---- Settings ----
  TZKTHTMLRender* Render() const { return render_; }
  void SetRender(TZKTHTMLRender* render) { render_ = render; }
  TColor LinkColor() const { return link_color_; }
  void SetLinkColor(TColor value) { link_color_ = value; }
  TColor DefaultColor() const { return default_color_; }
  void SetDefaultColor(TColor value) { default_color_ = value; }
  TFontStyles LinkStyle() const { return link_style_; }
  void SetLinkStyle(TFontStyles value) { link_style_ = value; }
  TFontStyles DefaultStyle() const { return default_style_; }
  void SetDefaultStyle(TFontStyles value) { default_style_ = value; }
  int DefaultHeight() const { return default_height_; }
  void SetDefaultHeight(int value) { default_height_ = value; }
  vcl::TFontCharset Charset() const { return charset_; }
  void SetCharset(vcl::TFontCharset value) { charset_ = value; }
  const String& DefaultFont() const { return default_font_; }
  void SetDefaultFont(const String& value) { default_font_ = value; }
  // Alignment (0 left, 1 centre, 2 right) and indent of paragraphs that set none.
  int DefaultAlignment() const { return default_alignment_; }
  void SetDefaultAlignment(int value) { default_alignment_ = value; }
  int DefaultIndent() const { return default_indent_; }
  void SetDefaultIndent(int value) { default_indent_ = value; }
  // Least height of an empty line; 0 for none.
  int LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(int value) { line_spacing_ = value; }
  // Added to every item's height.
  int LineGap() const { return line_gap_; }
  void SetLineGap(int value) { line_gap_ = value; }
  int MaxWidth() const { return max_width_; }
  void SetMaxWidth(int value) { max_width_ = value; }
  TColor DefaultBgColor() const { return default_bg_color_; }
  void SetDefaultBgColor(TColor value) { default_bg_color_ = value; }
  TColor HighlightBgColor() const { return highlight_bg_color_; }
  void SetHighlightBgColor(TColor value) { highlight_bg_color_ = value; }
  TColor HighlightColor() const { return highlight_color_; }
  void SetHighlightColor(TColor value) { highlight_color_ = value; }
  TZKTHTMLItem* SelectedItem() const { return selected_item_; }
  void SetSelectedItem(TZKTHTMLItem* item) { selected_item_ = item; }
  TZKTHTMLItem* ActiveItem() const { return active_item_; }
  void SetActiveItem(TZKTHTMLItem* item) { active_item_ = item; }
  const vcl::TRect& Rect() const { return rect_; }
  void SetRect(const vcl::TRect& value) { rect_ = value; }
  const vcl::TSize& TextSize() const { return text_size_; }
  void SetTextSize(const vcl::TSize& value) { text_size_ = value; }
  int HOffset() const { return h_offset_; }
  void SetHOffset(int value) { h_offset_ = value; }
  int VOffset() const { return v_offset_; }
  void SetVOffset(int value) { v_offset_ = value; }
  void* AuxData() const { return aux_data_; }
  void SetAuxData(void* value) { aux_data_ = value; }
  int HTMLTabWidth() const { return html_tab_width_; }
  // Tabs stop every value pixels; at least 1.
  void SetHTMLTabWidth(int value) { html_tab_width_ = value < 1 ? 1 : value; }

 private:
  std::vector<std::unique_ptr<TZKTHTMLItem>> array_;
  std::vector<TZKTHTMLItem*> controls_;
  // The same items, to tell at once whether an item leaving must be looked for.
  std::unordered_set<const TZKTHTMLItem*> control_set_;
  vcl::TStringList radio_list_;
  std::unordered_map<String, int> radio_groups_;
  TZKTHTMLRender* render_;
  TColor link_color_ = 0xFF0000;
  TColor default_color_ = vcl::clWindowText;
  TFontStyles link_style_{vcl::fsUnderline};
  TFontStyles default_style_;
  int default_height_ = -11;
  vcl::TFontCharset charset_ = vcl::DEFAULT_CHARSET;
  String default_font_ = u"MS Sans Serif";
  int default_alignment_ = 0;
  int default_indent_ = 0;
  int line_spacing_ = 0;
  int line_gap_ = 0;
  int max_width_ = 0;
  TColor default_bg_color_ = vcl::clNone;
  TColor highlight_bg_color_ = vcl::clHighlight;
  TColor highlight_color_ = vcl::clHighlightText;
  TZKTHTMLItem* selected_item_ = nullptr;
  TZKTHTMLItem* active_item_ = nullptr;
  vcl::TRect rect_{};
  vcl::TSize text_size_{};
  int h_offset_ = 0;
  int v_offset_ = 0;
  void* aux_data_ = nullptr;
  int html_tab_width_ = 20;
};

}  // namespace zkt
