#pragma once
// TZKTCheckListComboBox: a combo box whose dropped lines carry check boxes. A click on a line or
// Space toggles the line's check and the list stays open; Enter, Escape or a click elsewhere
// close it, the checks as they are. The text, which only the checks change, joins the checked
// lines in line order with Delimiter.

#include <vector>

#include "controls/zkt_custom_combo_box.h"

namespace zkt {

struct TZKTCheckGlyphSource;

class TZKTCheckListComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTCheckListComboBox)

  explicit TZKTCheckListComboBox(vcl::TComponent* owner);

  // Outside 0 .. Count-1 raises EListError. A check stays with its line when lines are added,
  // deleted or sorted.
  bool Checked(int index) const;
  // OnChange follows a change.
  void SetChecked(int index, bool value);
  int CheckedCount() const;
  const vcl::String& Delimiter() const { return delimiter_; }
  void SetDelimiter(const vcl::String& value);
  // Text, the checked lines joined by Delimiter in line order, checks the lines it names, split
  // at Delimiter, and unchecks the others; a name no line has is left out.
  void SetText(const vcl::String& value) override;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) override;
  int ListItemHeight(int index) override;
  bool ListLineClicked(int index) override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  void DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) override;
  void KeyPress(char16_t& key) override;
  void Loaded() override;

 private:
  TZKTCheckGlyphSource GlyphSource() const;
  void CheckIndex(int index) const;
  // Makes checks the lines' checks; OnChange when they differ. False when a handler freed
  // the combo.
  bool ApplyChecks(std::vector<bool> checks);
  // Shows the checked lines joined; OnChange when the text changed. False when freed.
  bool JoinChecked();
  void LinesChanged();

  // The lines as the checks last saw them, and their checks.
  std::vector<vcl::String> lines_;
  std::vector<bool> checks_;
  vcl::String delimiter_ = u"; ";
  // Text read from a form file, applied once the lines are there.
  vcl::String stored_text_;
};

}  // namespace zkt
