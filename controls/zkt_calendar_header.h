#pragma once
// The calendar's header: the elements it shows, one header object per element saying where its
// button goes and what it shows, the header's own cell style and the look of its buttons; and
// how one header button is painted.

#include <algorithm>
#include <memory>

#include "controls/zkt_calendar_cell.h"
#include "core/zkt_application_types.h"
#include "core/zkt_button_styles.h"
#include "platform/base/set.h"
#include "platform/ui/header_control.h"

namespace vcl {
class TCanvas;
class TCustomImageList;
}  // namespace vcl

namespace zkt {

enum TZKTHeaderElement {
  heMonthName,
  heMonthBtns,
  heYear,
  heYearBtns,
  heMonthCombo,
  heYearCombo,
  heTodayBtn
};
VCL_ENUM_IDENTS(TZKTHeaderElement, heMonthName, heMonthBtns, heYear, heYearBtns, heMonthCombo,
                heYearCombo, heTodayBtn)
using TZKTHeaderElements = vcl::Set<TZKTHeaderElement>;

// One element of the header: where it goes (left, right or centre group, by Order within it),
// its picture and caption.
class TZKTHeaderObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTHeaderObject)

  explicit TZKTHeaderObject(vcl::TPersistent* owner) : TZKTObject(owner) {}
  void Assign(const vcl::TPersistent* source) override;

  vcl::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(vcl::TAlignment value) { Store(alignment_, value); }
  int Order() const { return order_; }
  void SetOrder(int value) { Store(order_, value); }
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value) { Store(image_index_, value); }
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value) { Store(caption_, value); }
  TZKTAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TZKTAlignment value) { Store(caption_alignment_, value); }
  bool UseCaption() const { return use_caption_; }
  void SetUseCaption(bool value) { Store(use_caption_, value); }
  bool UseGlyph() const { return use_glyph_; }
  void SetUseGlyph(bool value) { Store(use_glyph_, value); }

  // Back to an element's defaults: alignment, order, caption, and whether the caption (and
  // no picture) is shown.
  void Reset(vcl::TAlignment alignment, int order, const String& caption, bool captionShown);

 private:
  vcl::TAlignment alignment_ = vcl::taLeftJustify;
  int order_ = 0;
  int image_index_ = -1;
  String caption_;
  TZKTAlignment caption_alignment_ = agCenter;
  bool use_caption_ = false;
  bool use_glyph_ = true;
};

// The header above the days: its cell style, the elements it shows and its least height.
class TZKTCalendarHeader : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTCalendarHeader)

  explicit TZKTCalendarHeader(vcl::TPersistent* owner);
  ~TZKTCalendarHeader() override;
  void Assign(const vcl::TPersistent* source) override;

  TZKTCalendarCell* Style() const { return style_.get(); }
  TZKTHeaderElements Elements() const { return elements_; }
  void SetElements(TZKTHeaderElements value) { Store(elements_, value); }
  bool UseLongMonthNames() const { return long_names_; }
  void SetUseLongMonthNames(bool value) { Store(long_names_, value); }
  int MinHeight() const { return min_height_; }
  void SetMinHeight(int value) { Store(min_height_, value < 0 ? 0 : value); }
  bool ButtonsToText() const { return buttons_to_text_; }
  void SetButtonsToText(bool value) { Store(buttons_to_text_, value); }
  bool RepeatedBtnClick() const { return repeated_click_; }
  void SetRepeatedBtnClick(bool value) { Store(repeated_click_, value); }
  int RepeatingInterval() const { return repeating_interval_; }
  void SetRepeatingInterval(int value) { Store(repeating_interval_, std::max(1, value)); }
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value) { Store(button_width_, std::clamp(value, 1, 1000)); }
  vcl::TColor ArrowsColor() const { return arrows_color_; }
  void SetArrowsColor(vcl::TColor value) { Store(arrows_color_, value); }
  TZKTUserButtonStyle ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TZKTUserButtonStyle value) { Store(button_style_, value); }
  vcl::TFont* ButtonFont() const { return button_font_.get(); }
  TZKTFxCaption* ButtonFontFX() const { return button_font_fx_.get(); }
  void DefineProperties(vcl::TFiler& filer) override;
  TZKTHeaderObject* MonthName() const { return objects_[0].get(); }
  TZKTHeaderObject* YearValue() const { return objects_[1].get(); }
  TZKTHeaderObject* MonthUp() const { return objects_[2].get(); }
  TZKTHeaderObject* MonthDn() const { return objects_[3].get(); }
  TZKTHeaderObject* YearUp() const { return objects_[4].get(); }
  TZKTHeaderObject* YearDn() const { return objects_[5].get(); }
  TZKTHeaderObject* MonthCombo() const { return objects_[6].get(); }
  TZKTHeaderObject* YearCombo() const { return objects_[7].get(); }
  TZKTHeaderObject* Today() const { return objects_[8].get(); }
  // Every header object back to its element's defaults.
  void ResetObjects();

  // The year list shows this many years before and after the shown one.
  int YearListDelta() const { return year_list_delta_; }
  void SetYearListDelta(int value) { Store(year_list_delta_, std::clamp(value, 0, 100)); }

 private:
  std::unique_ptr<TZKTCalendarCell> style_;
  TZKTHeaderElements elements_{heMonthName};
  bool long_names_ = true;
  int min_height_ = 16;
  int year_list_delta_ = 5;
  bool buttons_to_text_ = false;
  bool repeated_click_ = true;
  int repeating_interval_ = 100;
  int button_width_ = 16;
  vcl::TColor arrows_color_ = vcl::clBlack;
  TZKTUserButtonStyle button_style_ = ubsWin40;
  std::unique_ptr<vcl::TFont> button_font_;
  std::unique_ptr<TZKTFxCaption> button_font_fx_;
  std::unique_ptr<TZKTHeaderObject> objects_[9];
};

// What a header button shows when it shows neither its caption nor a picture.
enum class TZKTHeaderSymbol { OneBack, TwoBack, OneForward, TwoForward, DropDown, Text };

// One header button to paint: where, in which state, and what it shows.
struct TZKTHeaderButtonFace {
  vcl::TRect Rect;
  TZKTButtonState State = bsUp;
  const TZKTHeaderObject* Object = nullptr;
  TZKTHeaderSymbol Symbol = TZKTHeaderSymbol::Text;
  String Text;  // the caption, or the text of a Text symbol
};

// Paints a header button: its frame in the header's button style and the state, then, placed
// by the object's CaptionAlignment, its picture (UseGlyph and a picture at ImageIndex of
// images), else its caption (UseCaption) in the button font and effect, else its symbol in
// the arrows' colour. A disabled button shows its symbol and caption greyed.
void PaintCalendarHeaderButton(vcl::TCanvas& canvas, const TZKTCalendarHeader& header,
                               const TZKTHeaderButtonFace& face, TZKTThemeMode themeMode,
                               vcl::TColor color, const vcl::TCustomImageList* images,
                               int listIndex);

}  // namespace zkt
