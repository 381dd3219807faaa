#pragma once
// A group box that makes its own buttons, one per line of Items, and arranges them in
// columns; the base of the radio group and the check group.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_button_control.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_image_list_link.h"

namespace vcl {
class TStringList;
}

namespace zkt {

class TZKTGlyphTextLayout;
class TZKT3DCaption;

enum TZKTChildHelpContextID { ciDefault, ciSameAsParent, ciAutoNumbered };
VCL_ENUM_IDENTS(TZKTChildHelpContextID, ciDefault, ciSameAsParent, ciAutoNumbered)

using TZKTChildBtnClick = std::function<void(vcl::TObject* sender, int buttonIndex)>;

inline constexpr int kMaxGroupColumns = 32;

class TZKTCustomButtonGroup : public TZKTCustomGroupBox {
  VCL_DECLARE_CLASS(TZKTCustomButtonGroup)

  explicit TZKTCustomButtonGroup(vcl::TComponent* owner);
  ~TZKTCustomButtonGroup() override;

  TZKTGlyphTextLayout* BtnAlignment() const { return btn_alignment_.get(); }
  void SetBtnAlignment(const TZKTGlyphTextLayout* value);
  // -1: the rows share the height.
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int value);
  int ItemOffset() const { return item_offset_; }
  void SetItemOffset(int value);
  int Columns() const { return columns_; }
  // Kept within 1..32.
  void SetColumns(int value);
  bool FlatGlyphs() const { return flat_glyphs_; }
  void SetFlatGlyphs(bool value);
  bool GlyphFlat() const { return glyph_flat_; }
  void SetGlyphFlat(bool value);
  bool UseBitmap() const { return use_bitmap_; }
  void SetUseBitmap(bool value);
  bool UseFocusColor() const { return use_focus_color_; }
  void SetUseFocusColor(bool value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value);
  TZKTGlyphTextFocusStyle FocusStyle() const { return focus_style_; }
  void SetFocusStyle(TZKTGlyphTextFocusStyle value);
  vcl::TColor FocusColor() const { return focus_color_; }
  void SetFocusColor(vcl::TColor value);
  vcl::TCustomImageList* GlyphImageList() const { return glyph_link_.ImageList(); }
  void SetGlyphImageList(vcl::TCustomImageList* value) { glyph_link_.SetImageList(value); }
  int GlyphListIndex() const { return glyph_link_.ListIndex(); }
  void SetGlyphListIndex(int value);
  int GlyphImageIndex() const { return glyph_link_.ImageIndex(); }
  void SetGlyphImageIndex(int value);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  bool GlyphTransparent() const { return glyph_transparent_; }
  void SetGlyphTransparent(bool value);
  int GlyphSize() const { return glyph_size_; }
  void SetGlyphSize(int value);
  vcl::TColor GlyphTransparentColor() const { return transparent_color_; }
  void SetGlyphTransparentColor(vcl::TColor value);
  TZKTChildHelpContextID HelpContextBtn() const { return help_context_btn_; }
  void SetHelpContextBtn(TZKTChildHelpContextID value) { help_context_btn_ = value; }

  vcl::TStringList* Items() const { return items_.get(); }
  void SetItems(const vcl::TStringList* value);
  const std::vector<TZKTButtonControl*>& Buttons() const { return buttons_; }

  void RegisterButton(TZKTButtonControl* button);
  void UnRegisterButton(TZKTButtonControl* button);
  // A button's keys and mouse reach the group's handlers too; points leave in the group's
  // coordinates. Space and backspace are dropped while the group cannot be changed.
  void ForwardKeyDown(uint16_t& key, vcl::TShiftState shift);
  void ForwardKeyUp(uint16_t& key, vcl::TShiftState shift);
  void ForwardKeyPress(char16_t& key);
  void ForwardMouseDown(const vcl::TControl& button, vcl::TMouseButton which,
                        vcl::TShiftState shift, int x, int y);
  void ForwardMouseMove(const vcl::TControl& button, vcl::TShiftState shift, int x, int y);
  void ForwardMouseUp(vcl::TObject* sender, const vcl::TControl& button, vcl::TMouseButton which,
                      vcl::TShiftState shift, int x, int y);
  // A button of the group is being freed, by the group or by anyone else.
  virtual void ButtonFreed(TZKTButtonControl* button) { UnRegisterButton(button); }
  // Ends an update bracket; with value the buttons are arranged and OnChange fires with -1.
  void EndUpdate(bool value);
  virtual bool CanModify() const { return !read_only_; }
  // Places the buttons in columns.
  void ArrangeButtons();

  TZKTChildBtnClick OnChange;

  void GetChange(vcl::TObject* sender) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  virtual void SetButtonCount(int count);
  virtual void CreateButtons();
  // The result shown: ItemIndex or Value.
  virtual int DisplayedResult() const { return result_; }
  // A new, unparented button.
  virtual TZKTButtonControl* NewButton() = 0;
  // Settings only one kind of group gives its buttons.
  virtual void ConfigureButton(TZKTButtonControl& button, int index) = 0;
  // The buttons show the result.
  virtual void ShowResult() = 0;
  // A button changed by the user.
  virtual void ButtonChanged(vcl::TObject* sender) = 0;
  // Items changed; the group checks its limits before the buttons follow.
  virtual void ItemsChanged();
  // Runs CreateButtons and shows the new settings.
  void ApplyGroupSettings();
  // The group's OnClick then OnChange for the button at index (not while updating).
  void ReportChange(int index);
  int IndexOfButton(const vcl::TObject* button) const;
  void Loaded() override;
  void BoundsChanged(bool sized) override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void CaptionLayoutChanged() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  bool IsReading() const;

  int result_ = 0;
  bool updating_ = false;
  bool ignore_item_count_ = false;

 private:
  std::unique_ptr<TZKTGlyphTextLayout> btn_alignment_;
  int item_height_ = -1;
  int item_offset_ = 4;
  int columns_ = 1;
  bool flat_glyphs_ = false;
  bool glyph_flat_ = false;
  bool use_bitmap_ = false;
  bool use_focus_color_ = false;
  bool read_only_ = false;
  std::unique_ptr<TZKT3DCaption> font3d_;
  TZKTGlyphTextFocusStyle focus_style_ = fcText;
  vcl::TColor focus_color_ = 0x808080;
  TZKTImageListLink glyph_link_{*this, [this](vcl::TObject*) { ApplyGroupSettings(); }};
  bool multi_line_ = true;
  bool glyph_transparent_ = true;
  std::vector<TZKTButtonControl*> buttons_;
  std::unique_ptr<vcl::TStringList> items_;
  int glyph_size_ = 13;
  vcl::TColor transparent_color_ = 0x008080;
  TZKTChildHelpContextID help_context_btn_ = ciDefault;
};

}  // namespace zkt
