#pragma once
// TZKTCheckListBox: the extended list box with a check glyph in front of each line. Each line
// has its state (unchecked, checked, grayed with AllowGrayed) and may be disabled; a click on
// the glyph (anywhere on the line with CheckOnClick) or the space bar on the caret line toggles
// it and fires OnClickCheck. The states keep to their lines when lines are inserted, deleted,
// moved or sorted, and are stored in the form file. The glyph comes from the check box's
// sources: the theme, the classic frames, or a user strip in an image list.

#include <cstdint>
#include <memory>
#include <vector>

#include "controls/zkt_check_line.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_image_list_link.h"
#include "controls/zkt_theme_mode.h"

namespace zkt {

class TZKTCheckListBox : public TZKTExtListBox, public IZKTThemeModeSource {
  VCL_DECLARE_CLASS(TZKTCheckListBox)

  explicit TZKTCheckListBox(vcl::TComponent* owner);
  ~TZKTCheckListBox() override;

  // ---- Lines. An index outside 0..Count-1 raises EListError.
  TCheckBoxState State(int index) const;
  // Sets the state without OnClickCheck; a grayed state is taken whatever AllowGrayed says.
  void SetState(int index, TCheckBoxState value);
  bool Checked(int index) const { return State(index) == cbChecked; }
  void SetChecked(int index, bool value) { SetState(index, value ? cbChecked : cbUnchecked); }
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool value);
  int CheckedCount() const;
  // Toggles the line as a click does (NextCheckState) and fires OnClickCheck; nothing for a
  // disabled line or box. False when a handler freed the box.
  bool ToggleLine(int index);

  // ---- Behaviour
  bool AllowGrayed() const { return allow_grayed_; }
  void SetAllowGrayed(bool value) { allow_grayed_ = value; }
  // A click anywhere on a line toggles it, not only on its glyph.
  bool CheckOnClick() const { return check_on_click_; }
  void SetCheckOnClick(bool value) { check_on_click_ = value; }
  // After the user (or ToggleLine) changed a line's check; the line is ItemIndex for a user.
  vcl::TNotifyEvent OnClickCheck;

  // ---- Glyph sources
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  TZKTThemeMode ThemeMode() const override { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value);
  bool ParentThemeMode() const { return parent_theme_mode_; }
  void SetParentThemeMode(bool value);
  bool IsThemed() const;
  // A user strip: picture ImageIndex of list ListIndex in ImageList, GlyphNumber states wide.
  vcl::TCustomImageList* ImageList() const { return image_link_.ImageList(); }
  void SetImageList(vcl::TCustomImageList* value) { image_link_.SetImageList(value); }
  int ImageIndex() const { return image_link_.ImageIndex(); }
  void SetImageIndex(int value) { image_link_.SetImageIndex(value); }
  int ListIndex() const { return image_link_.ListIndex(); }
  void SetListIndex(int value) { image_link_.SetListIndex(value); }
  int GlyphNumber() const { return glyph_number_; }
  void SetGlyphNumber(int value);
  // What the lines' glyphs are drawn from now.
  TZKTCheckGlyphSource GlyphSource() const;

  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void Loaded() override;

 private:
  // One byte a line: the state in the low bits, kDisabled when the line is disabled.
  static constexpr uint8_t kStateMask = 3;
  static constexpr uint8_t kDisabled = 4;

  uint8_t LineFlags(int index) const;
  void SetLineFlags(int index, uint8_t flags);
  void CheckIndex(int index) const;
  // The Items just changed: carries each line's flags to where the line now is.
  void CarryLineFlags();
  // Starts following Items with the lines as they are, once a line has other than default flags.
  void TrackLines();
  std::vector<vcl::String> CurrentLines() const;
  void ImageLinkChanged();

  std::vector<uint8_t> flags_;
  // The lines flags_ belongs to; empty while every line is enabled and unchecked (then flags_
  // is empty too), so filling a list costs nothing extra.
  std::vector<vcl::String> tracked_;
  bool tracking_ = false;
  vcl::TNotifyEvent items_changed_;
  // Flags read from a form file, given to the lines once they are loaded.
  std::vector<uint8_t> loaded_flags_;

  bool allow_grayed_ = false;
  bool check_on_click_ = false;
  bool flat_ = false;
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool theme_global_mode_ = false;
  bool parent_theme_mode_ = true;
  TZKTImageListLink image_link_;
  int glyph_number_ = 3;
  std::unique_ptr<vcl::TBitmap> user_strip_;
};

}  // namespace zkt
