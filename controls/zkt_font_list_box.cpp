/*
 * Implements the font family list box. Reload fills the lines from FontFamilies with the current
 * options. wanted_ keeps the family asked for, by FontName or by the last selection, and
 * SelectWanted finds it again, ignoring case. FamilyChanged compares the selected name with
 * shown_. Only a real change reloads the linked size list boxes and fires OnFontChange. While the
 * form loads, option changes only mark the lines stale, and selection waits for Loaded.
 */
#include "controls/zkt_font_list_box.h"

#include <algorithm>

#include "controls/zkt_font_size_list_box.h"
#include "controls/zkt_list_line.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFontListBox, TZKTExtListBox)

using L = TZKTFontListBox;
VCL_PUBLISH(TZKTFontListBox, p) {
  // The lines are the installed families, read again wherever the form is loaded.
  p.Object(u"Items", &L::Items).Stored([](const L&) { return false; });
  p.SetOf(u"FontOptions", &L::FontOptions, &L::SetFontOptions).Default(TZKTFontOptions{});
  p.Str(u"FontName", &L::FontName, &L::SetFontName);
  p.Event(u"OnFontChange", &L::OnFontChange);
}

TZKTFontListBox::TZKTFontListBox(vcl::TComponent* owner) : TZKTExtListBox(owner) {
  Reload();
}

TZKTFontListBox::~TZKTFontListBox() {
  // Each size list is unlinked from a copy of the list, since Unlink may remove it from
  // size_lists_.
  for (TZKTFontSizeListBox* sizes : std::vector(size_lists_)) sizes->Unlink();
}

void TZKTFontListBox::SetFontOptions(TZKTFontOptions value) {
  if (options_ == value) return;
  options_ = value;
  if (ComponentState().Contains(vcl::csLoading))
    stale_ = true;
  else
    Reload();
}

vcl::String TZKTFontListBox::FontName() const {
  // FontName is the selected line's text, and empty with no selection.
  return ItemIndex() >= 0 ? Items()->Strings(ItemIndex()) : vcl::String();
}

void TZKTFontListBox::SetFontName(const vcl::String& value) {
  wanted_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) SelectWanted();
}

void TZKTFontListBox::SetItemIndex(int value) {
  TZKTExtListBox::SetItemIndex(value);
  // wanted_ follows the selection, so a later Reload selects the same family again.
  wanted_ = FontName();
  FamilyChanged();
}

void TZKTFontListBox::Reload() {
  stale_ = false;
  families_ = FontFamilies(options_);
  vcl::TStrings& items = *Items();
  items.BeginUpdate();
  items.Clear();
  for (const TZKTFontFamily& family : families_) items.Add(family.Name);
  items.EndUpdate();
  SelectWanted();
}

const TZKTFontFamily* TZKTFontListBox::Family(int index) const {
  // An out-of-range index, such as -1, has no family.
  if (index < 0 || index >= Items()->Count()) return nullptr;
  const vcl::String& name = Items()->Strings(index);
  // Lines are usually the families in order; the program may have edited them.
  if (index < static_cast<int>(families_.size()) && families_[index].Name == name)
    return &families_[index];
  const auto found = std::find_if(families_.begin(), families_.end(),
                                  [&](const TZKTFontFamily& f) { return f.Name == name; });
  return found == families_.end() ? nullptr : &*found;
}

void TZKTFontListBox::SelectWanted() {
  int index = -1;
  // An empty wanted_ selects nothing, leaving the index at -1.
  for (int i = 0; i < Items()->Count() && !wanted_.empty(); ++i)
    if (vcl::SameText(Items()->Strings(i), wanted_)) {
      index = i;
      break;
    }
  // The base setter is used so that a name not found leaves wanted_ as it is, and a later reload
  // can still find it.
  TZKTExtListBox::SetItemIndex(index);
  FamilyChanged();
}

bool TZKTFontListBox::FamilyChanged() {
  const vcl::String name = FontName();
  if (name == shown_) return true;
  shown_ = name;
  // The size lists are reloaded from a copy, in case their reload changes size_lists_.
  for (TZKTFontSizeListBox* sizes : std::vector(size_lists_)) sizes->Reload();
  // While loading, the size lists follow the family, but no event fires.
  if (ComponentState().Contains(vcl::csLoading)) return true;
  // A false answer makes SelectionChanged skip the inherited handling.
  return FireEvent(OnFontChange, this);
}

void TZKTFontListBox::SelectionChanged() {
  wanted_ = FontName();
  if (!FamilyChanged()) return;
  TZKTExtListBox::SelectionChanged();
}

void TZKTFontListBox::Loaded() {
  TZKTExtListBox::Loaded();
  // A stale list is read again, and Reload also selects the wanted family.
  if (stale_)
    Reload();
  else
    SelectWanted();
}

void TZKTFontListBox::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTExtListBox::Notification(component, operation);
  // Only a removed component that is a linked size list matches an entry here.
  if (operation == vcl::opRemove) std::erase(size_lists_, component);
}

void TZKTFontListBox::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  // A program's own drawing handler takes over the whole line.
  if (IsOwnerDraw() && OnDrawItem) {
    TZKTExtListBox::DrawItem(index, rect, state);
    return;
  }
  PaintListLine(*this, rect, state);
  vcl::TCanvas& canvas = *Canvas();
  const TZKTFontFamily* family = Family(index);
  // A symbol family's name drawn in its own face would be unreadable.
  if (options_.Contains(foDrawInFont) && family && !family->Symbol)
    canvas.Font()->SetName(family->Name);
  // The text is indented two pixels from the line's left edge.
  vcl::TRect text = vcl::Rect(rect.Left + 2, rect.Top, rect.Right, rect.Bottom);
  canvas.DrawText(ItemText(index), text, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
}

}  // namespace zkt
