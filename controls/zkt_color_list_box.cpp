/*
 * Lists colour lines with swatches in an extended list box; lines_ parallels Items and is rebuilt
 * by Reload from ColorStyles and OnGetColors. The wanted colour, wanted_, is kept apart from the
 * selection: SetSelected, SetItemIndex and SelectionChanged update it, and SelectWanted re-selects
 * it after each Reload, so a colour set while a form loads waits for Loaded. Clicking the custom
 * line, or pressing Enter or Space on it, runs PickCustomColor, which selects the line only when a
 * colour is accepted.
 */
#include "controls/zkt_color_list_box.h"

#include <algorithm>

#include "controls/zkt_color_picker.h"
#include "controls/zkt_list_line.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTColorListBox, TZKTExtListBox)

using L = TZKTColorListBox;
VCL_PUBLISH(TZKTColorListBox, p) {
  // The lines come from the styles and OnGetColors, read again wherever the form is loaded.
  p.Object(u"Items", &L::Items).Stored([](const L&) { return false; });
  p.SetOf(u"ColorStyles", &L::ColorStyles, &L::SetColorStyles).Default(kDefaultColorStyles);
  // The casts choose these overloads over the base's Selected and SetSelected brought in by the
  // using declarations.
  p.Color(u"Selected", static_cast<vcl::TColor (L::*)() const>(&L::Selected),
          static_cast<void (L::*)(vcl::TColor)>(&L::SetSelected))
      .Default(vcl::clBlack);
  p.Event(u"OnGetColors", &L::OnGetColors);
  p.Event(u"OnCustomColor", &L::OnCustomColor);
}

TZKTColorListBox::TZKTColorListBox(vcl::TComponent* owner) : TZKTExtListBox(owner) {
  Reload();
}

void TZKTColorListBox::SetColorStyles(TZKTColorStyles value) {
  if (styles_ == value) return;
  styles_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) Reload();
}

vcl::TColor TZKTColorListBox::Selected() const {
  const int index = ItemIndex();
  return index >= 0 && index < LineCount() ? lines_[static_cast<size_t>(index)].Color : vcl::clNone;
}

void TZKTColorListBox::SetSelected(vcl::TColor value) {
  // Remembered even while loading, so the Reload in Loaded selects it.
  wanted_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) SelectWanted();
}

void TZKTColorListBox::SetItemIndex(int value) {
  TZKTExtListBox::SetItemIndex(value);
  wanted_ = Selected();
}

void TZKTColorListBox::Reload() {
  // The custom colour picked survives the re-read.
  const int custom = CustomLine();
  // Read from the old lines before they are replaced; clNone means no colour was picked.
  const vcl::TColor picked = custom >= 0 ? lines_[static_cast<size_t>(custom)].Color : vcl::clNone;
  lines_ = ColorLines(styles_);
  // When FireEvent reports false, nothing more is done.
  if (OnGetColors && !FireEvent(OnGetColors, this, lines_)) return;
  // Restored after the handler, so a picked custom colour wins over the handler's.
  if (const int line = CustomLine(); line >= 0 && picked != vcl::clNone)
    lines_[static_cast<size_t>(line)].Color = picked;
  vcl::TStrings& items = *Items();
  items.BeginUpdate();
  items.Clear();
  for (const TZKTColorLine& line : lines_) items.Add(line.Name);
  items.EndUpdate();
  SelectWanted();
}

int TZKTColorListBox::CustomLine() const {
  const auto found = std::find_if(lines_.begin(), lines_.end(),
                                  [](const TZKTColorLine& line) { return line.Custom; });
  return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
}

int TZKTColorListBox::LineOf(vcl::TColor color) const {
  const auto found = std::find_if(lines_.begin(), lines_.end(), [&](const TZKTColorLine& line) {
    return !line.Custom && line.Color == color;
  });
  return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
}

void TZKTColorListBox::SelectWanted() {
  int index = LineOf(wanted_);
  // A colour of no line is the custom one; "no colour" only ever the None line.
  if (const int custom = CustomLine(); index < 0 && custom >= 0 && wanted_ != vcl::clNone) {
    lines_[static_cast<size_t>(custom)].Color = wanted_;
    index = custom;
    // The custom swatch may change while its index stays the same.
    Invalidate();
  }
  // The base setter leaves wanted_ alone despite the capped index; with no items the index is -1.
  TZKTExtListBox::SetItemIndex(std::min(index, Items()->Count() - 1));
}

bool TZKTColorListBox::PickCustomColor() {
  const int line = CustomLine();
  if (line < 0) return true;
  // A dialog starts from the custom colour, or from the chosen one before any was picked.
  vcl::TColor color = lines_[static_cast<size_t>(line)].Color;
  // Example: with no custom colour yet and red selected the dialog starts from red; with nothing
  // selected it starts from black.
  if (color == vcl::clNone) color = Selected() == vcl::clNone ? vcl::clBlack : Selected();
  bool accepted = false;
  if (OnCustomColor) {
    if (!FireEvent(OnCustomColor, this, color, accepted)) return false;
  } else {
    const auto alive = Watch();
    accepted = PickColorByDialog(color);
    if (!alive) return false;
  }
  // If a handler rebuilt the lines and the custom line moved, the pick is dropped.
  if (!accepted || CustomLine() != line) return true;
  lines_[static_cast<size_t>(line)].Color = color;
  TZKTExtListBox::SetItemIndex(line);
  Invalidate();
  // SelectionChanged updates wanted_ and notifies as a user selection would; false when that freed
  // the list.
  return Survives([this] { SelectionChanged(); });
}

void TZKTColorListBox::SelectionChanged() {
  wanted_ = Selected();
  TZKTExtListBox::SelectionChanged();
}

void TZKTColorListBox::Loaded() {
  TZKTExtListBox::Loaded();
  Reload();
}

void TZKTColorListBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const int custom = CustomLine();
  if (button != vcl::mbLeft || custom < 0 || ItemAtPos({x, y}, true) != custom) {
    TZKTExtListBox::MouseDown(button, shift, x, y);
    return;
  }
  // The line asks for a colour; the selection moves only to a colour picked.
  if (CanFocus() && !Focused() && !Survives([this] { SetFocus(); })) return;
  if (!PickCustomColor()) return;
  // TZKTExtListBox::MouseDown is skipped so the click itself selects nothing.
  vcl::TCustomControl::MouseDown(button, shift, x, y);
}

void TZKTColorListBox::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if ((key == vcl::VK_RETURN || key == vcl::VK_SPACE) && shift.Empty() && ItemIndex() >= 0 &&
      ItemIndex() == CustomLine()) {
    // Zeroing key keeps the base from handling it again.
    key = 0;
    PickCustomColor();
    return;
  }
  TZKTExtListBox::KeyDown(key, shift);
}

void TZKTColorListBox::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  if (IsOwnerDraw() && OnDrawItem) {
    TZKTExtListBox::DrawItem(index, rect, state);
    return;
  }
  PaintListLine(*this, rect, state);
  vcl::TCanvas& canvas = *Canvas();
  // A swatch one and a half times as wide as high, 2 pixels in from the line's edges.
  const int height = std::max(rect.Bottom - rect.Top - 4, 3);
  const vcl::TRect swatch =
      vcl::Rect(rect.Left + 2, rect.Top + 2, rect.Left + 2 + height * 3 / 2, rect.Top + 2 + height);
  if (index < LineCount()) {
    const TZKTColorLine& line = lines_[static_cast<size_t>(index)];
    // The custom line shows no swatch until a colour is picked for it.
    if (!line.Custom || line.Color != vcl::clNone)
      PaintColorSwatch(canvas, swatch, line.Color, canvas.Font()->Color());
  }
  // A clear brush keeps the text from painting over the line background.
  canvas.Brush()->SetStyle(vcl::bsClear);
  vcl::TRect text = vcl::Rect(swatch.Right + 4, rect.Top, rect.Right, rect.Bottom);
  canvas.DrawText(ItemText(index), text, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
}

}  // namespace zkt
