#pragma once
// TZKTColorListBox: colours by style (standard, extended, system, None, Default and a
// "Custom…" line that asks the program for a colour), each line with its swatch; Selected is
// the chosen colour.

#include <vector>

#include "controls/zkt_color_sources.h"
#include "controls/zkt_ext_list_box.h"

namespace zkt {

class TZKTColorListBox : public TZKTExtListBox {
  VCL_DECLARE_CLASS(TZKTColorListBox)

  explicit TZKTColorListBox(vcl::TComponent* owner);

  // The groups of lines shown; a change reads the lines again.
  TZKTColorStyles ColorStyles() const { return styles_; }
  void SetColorStyles(TZKTColorStyles value);
  // The selected line's colour; clNone while no line is selected. A colour no line has
  // selects the "Custom…" line holding it, when there is one, else no line; the colour is
  // remembered and selected again once a re-read list has it.
  using TZKTExtListBox::Selected;
  using TZKTExtListBox::SetSelected;
  vcl::TColor Selected() const;
  void SetSelected(vcl::TColor value);
  // Selects a line as the base does, and makes its colour the chosen one.
  void SetItemIndex(int value);
  // Reads the lines again (OnGetColors edits them), keeping the chosen colour selected.
  void Reload();
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const TZKTColorLine& Line(int index) const { return lines_.at(static_cast<size_t>(index)); }

  // The program edits the lines as they are read: by Reload, a change of ColorStyles and the
  // end of loading a form (a handler set in code takes effect with the next Reload).
  TZKTGetColorsEvent OnGetColors;
  // The "Custom…" line was clicked or taken with Enter or Space: the handler picks a colour.
  // Without one the line opens the registered colour dialog (zkt_color_picker.h), if any.
  TZKTCustomColorEvent OnCustomColor;

 protected:
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void SelectionChanged() override;
  void Loaded() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

 private:
  int CustomLine() const;
  int LineOf(vcl::TColor color) const;
  void SelectWanted();
  // Asks OnCustomColor for a colour; a picked one goes into the "Custom…" line and is
  // selected. False when a handler freed the list.
  bool PickCustomColor();

  TZKTColorStyles styles_ = kDefaultColorStyles;
  std::vector<TZKTColorLine> lines_;
  vcl::TColor wanted_ = vcl::clBlack;  // the colour the user or the program chose last
};

}  // namespace zkt
