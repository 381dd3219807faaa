#pragma once
// TZKTFontSizeListBox: the sizes a font family offers (the outline steps 6 to 72, or a bitmap
// family's own sizes), of the family chosen in a linked font list or of its own FontName.

#include "controls/zkt_ext_list_box.h"

namespace zkt {

class TZKTFontListBox;

class TZKTFontSizeListBox : public TZKTExtListBox {
  VCL_DECLARE_CLASS(TZKTFontSizeListBox)

  explicit TZKTFontSizeListBox(vcl::TComponent* owner);
  ~TZKTFontSizeListBox() override;

  // The font list whose family this list follows; null: its own FontName. The link breaks
  // when the font list goes away, the family it showed last becoming the list's own.
  TZKTFontListBox* FontList() const { return font_list_; }
  void SetFontList(TZKTFontListBox* value);
  // The family whose sizes show: the linked list's choice, else the list's own.
  vcl::String FontName() const;
  // The list's own family; used while no font list is linked.
  void SetFontName(const vcl::String& value);
  // The selected size in points; 0 when none is. A size the family lacks selects no line; it
  // is remembered and selected again once a re-read list has it.
  int FontSize() const;
  void SetFontSize(int value);
  // Selects a line as the base does, and makes its size the chosen one.
  void SetItemIndex(int value);
  // Reads the sizes of the family again, keeping the chosen size selected.
  void Reload();
  // The own family is stored while no font list is linked.
  bool IsFontNameStored() const { return font_list_ == nullptr && !own_name_.empty(); }

 protected:
  void SelectionChanged() override;
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  friend class TZKTFontListBox;
  // Leaves the font list, keeping the family it showed.
  void Unlink();

  TZKTFontListBox* font_list_ = nullptr;
  vcl::String own_name_;
  int wanted_ = 0;  // the size the user or the program chose last
};

}  // namespace zkt
