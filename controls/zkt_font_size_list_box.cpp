/*
 * A list box of a family's point sizes that follows either a linked TZKTFontListBox or its own
 * FontName. Linking adds this box to the font list's size_lists_ and asks for a free notification.
 * Unlink undoes both and keeps the last family as own_name_, whether it runs from the destructor,
 * a relink, or the font list's removal. wanted_ holds the chosen size across refills: Reload
 * selects its line when present, and every selection change updates it.
 */
#include "controls/zkt_font_size_list_box.h"

#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_sources.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFontSizeListBox, TZKTExtListBox)

using L = TZKTFontSizeListBox;
VCL_PUBLISH(TZKTFontSizeListBox, p) {
  // The lines are the family's sizes, read again wherever the form is loaded.
  p.Object(u"Items", &L::Items).Stored([](const L&) { return false; });
  p.Reference(u"FontList", &L::FontList, &L::SetFontList);
  p.Str(u"FontName", &L::FontName, &L::SetFontName).Stored(&L::IsFontNameStored);
  p.Int(u"FontSize", &L::FontSize, &L::SetFontSize).Default(0);
}

TZKTFontSizeListBox::TZKTFontSizeListBox(vcl::TComponent* owner) : TZKTExtListBox(owner) {
  Reload();
}

TZKTFontSizeListBox::~TZKTFontSizeListBox() {
  if (font_list_) Unlink();
}

void TZKTFontSizeListBox::SetFontList(TZKTFontListBox* value) {
  if (font_list_ == value) return;
  if (font_list_) Unlink();
  font_list_ = value;
  if (font_list_) {
    font_list_->size_lists_.push_back(this);
    font_list_->FreeNotification(this);
  }
  // While the form loads, Reload waits for Loaded.
  if (!ComponentState().Contains(vcl::csLoading)) Reload();
}

vcl::String TZKTFontSizeListBox::FontName() const {
  return font_list_ ? font_list_->FontName() : own_name_;
}

void TZKTFontSizeListBox::SetFontName(const vcl::String& value) {
  if (own_name_ == value) return;
  own_name_ = value;
  if (!font_list_ && !ComponentState().Contains(vcl::csLoading)) Reload();
}

int TZKTFontSizeListBox::FontSize() const {
  // The size comes from the selected line's text; a line that is not a number gives 0.
  return ItemIndex() >= 0 ? vcl::StrToIntDef(Items()->Strings(ItemIndex()), 0) : 0;
}

void TZKTFontSizeListBox::SetFontSize(int value) {
  // wanted_ is kept even when the family lacks it. Example: 13 selects no line among the outline
  // steps, but is selected later by a list that offers 13.
  wanted_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) Reload();
}

void TZKTFontSizeListBox::SetItemIndex(int value) {
  TZKTExtListBox::SetItemIndex(value);
  wanted_ = FontSize();
}

void TZKTFontSizeListBox::Reload() {
  vcl::TStrings& items = *Items();
  items.BeginUpdate();
  items.Clear();
  // A linked font list has read its families already: no second look at the configuration.
  const TZKTFontFamily* linked = font_list_ ? font_list_->Family(font_list_->ItemIndex()) : nullptr;
  int index = -1;
  for (int size : linked ? FontSizes(*linked) : FontSizes(FontName())) {
    if (size == wanted_) index = items.Count();
    items.Add(vcl::IntToStr(size));
  }
  items.EndUpdate();
  // The base setter is used so that a missing size does not overwrite wanted_ with 0.
  TZKTExtListBox::SetItemIndex(index);
}

void TZKTFontSizeListBox::SelectionChanged() {
  wanted_ = FontSize();
  TZKTExtListBox::SelectionChanged();
}

void TZKTFontSizeListBox::Loaded() {
  TZKTExtListBox::Loaded();
  Reload();
}

void TZKTFontSizeListBox::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTExtListBox::Notification(component, operation);
  if (operation == vcl::opRemove && component == font_list_) Unlink();
}

void TZKTFontSizeListBox::Unlink() {
  // FontName is read while font_list_ is still set, so own_name_ takes the linked family.
  std::erase(font_list_->size_lists_, this);
  RemoveFreeNotification(font_list_);
  // The family shown stays: the list keeps its lines and selection.
  own_name_ = font_list_->FontName();
  font_list_ = nullptr;
}

}  // namespace zkt
