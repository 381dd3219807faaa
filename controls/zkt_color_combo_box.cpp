/*
 * Shows colour lines in a drop-down list combo, each drawn with a swatch, and maps the chosen line
 * to a TColor. RefreshColors rebuilds lines_ from ColorStyles and OnGetColors, copies their names
 * into Items and re-selects the previous colour; lines_ and ItemIndex share indexes. While a form
 * loads, SetColorStyles skips the rebuild and SetSelected parks its colour in stored_selected_,
 * and Loaded settles both. The custom line keeps its own colour, and SetSelected or
 * AcceptDropContent fire OnChange themselves when only that colour changes.
 */
#include "controls/zkt_color_combo_box.h"

#include <algorithm>
#include <utility>

#include "controls/zkt_color_picker.h"
#include "controls/zkt_picture_combo_support.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

namespace zkt {
namespace {

// Swatch width in pixels; with a 2-pixel gap on each side the face reserves 28 pixels, and list
// text starts 30 pixels in.
constexpr int kSwatchWidth = 24;
constexpr int kSwatchGap = 2;

}  // namespace

using P = TZKTColorComboBox;

VCL_IMPLEMENT_CLASS(TZKTColorComboBox, TZKTCustomComboBox)

// The styles and the handlers make the lines the chosen colour is looked up in.
VCL_PUBLISH(TZKTColorComboBox, p) {
  p.SetOf(u"ColorStyles", &P::ColorStyles, &P::SetColorStyles).Default(kDefaultColorStyles);
  p.Color(u"Selected", &P::Selected, &P::SetSelected).Default(vcl::clBlack);
  PublishComboEngine(p);
  p.Event<TZKTGetColorsEvent>(u"OnGetColors", &P::OnGetColors);
  p.Event<TZKTCustomColorEvent>(u"OnCustomColor", &P::OnCustomColor);
}

TZKTColorComboBox::TZKTColorComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetStyle(csDropDownList);
  LayoutParts();
  // The list is filled before black is chosen, so black is looked up among real lines.
  RefreshColors();
  SetSelected(vcl::clBlack);
}

void TZKTColorComboBox::SetColorStyles(TZKTColorStyles value) {
  if (color_styles_ == value) return;
  color_styles_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) RefreshColors();
}

void TZKTColorComboBox::RefreshColors() {
  const vcl::TColor kept = Selected();
  // CustomLine still reads the old lines_, so the old custom colour passes to the new custom line
  // before OnGetColors, which may still change it.
  std::vector<TZKTColorLine> lines = ColorLines(color_styles_);
  // The custom line keeps the colour picked for it.
  if (const int custom = CustomLine(); custom >= 0)
    for (TZKTColorLine& line : lines)
      if (line.Custom) line.Color = lines_[custom].Color;
  const vcl::TLiveness::TWatch alive = Watch();
  if (OnGetColors) OnGetColors(this, lines);
  // The handler may free the control; then no member is touched.
  if (!alive) return;
  lines_ = std::move(lines);
  vcl::TStrings& items = *Items();
  items.BeginUpdate();
  items.Clear();
  for (const TZKTColorLine& line : lines_) items.Add(line.Name);
  items.EndUpdate();
  // A kept colour no longer shown by a plain line moves to the custom line, or leaves nothing
  // chosen.
  SetSelected(kept);
}

void TZKTColorComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  // The stored colour is cleared before the rebuild, so it is applied once, after RefreshColors
  // has restored the shown colour.
  const std::optional<vcl::TColor> stored = std::exchange(stored_selected_, std::nullopt);
  const vcl::TLiveness::TWatch alive = Watch();
  RefreshColors();
  if (alive && stored) SetSelected(*stored);
}

int TZKTColorComboBox::CustomLine() const {
  const auto custom = std::find_if(lines_.begin(), lines_.end(),
                                   [](const TZKTColorLine& line) { return line.Custom; });
  return custom == lines_.end() ? -1 : static_cast<int>(custom - lines_.begin());
}

vcl::TColor TZKTColorComboBox::Selected() const {
  const int index = ItemIndex();
  return index >= 0 && index < ColorCount() ? lines_[index].Color : vcl::clNone;
}

void TZKTColorComboBox::SetSelected(vcl::TColor value) {
  if (ComponentState().Contains(vcl::csLoading)) {
    stored_selected_ = value;
    return;
  }
  const auto plain = std::find_if(lines_.begin(), lines_.end(), [value](const TZKTColorLine& l) {
    return !l.Custom && l.Color == value;
  });
  int index = plain == lines_.end() ? -1 : static_cast<int>(plain - lines_.begin());
  const int custom = CustomLine();
  // clNone never goes to the custom line; it can select only a plain line holding clNone.
  const bool toCustom = index < 0 && custom >= 0 && value != vcl::clNone;
  // When the custom line is already chosen, SetItemIndex sees no index change, so a new colour
  // needs its own OnChange.
  const bool recoloured = toCustom && custom == ItemIndex() && lines_[custom].Color != value;
  if (toCustom) {
    lines_[custom].Color = value;
    index = custom;
  }
  const vcl::TLiveness::TWatch alive = Watch();
  // The index is capped at the last item; an empty Items gives -1.
  SetItemIndex(std::min(index, Items()->Count() - 1));
  if (alive && recoloured) FireColorChange();
}

bool TZKTColorComboBox::FireColorChange() {
  // The repaint comes before the handler; the result tells callers whether the control still
  // exists.
  Invalidate();
  const vcl::TLiveness::TWatch alive = Watch();
  if (OnChange) OnChange(this);
  return static_cast<bool>(alive);
}

// Choosing "Custom…" asks the program for the colour; without one picked the value stays.
bool TZKTColorComboBox::AcceptDropContent() {
  const int line = ListPart()->ItemIndex();
  if (line < 0 || line != CustomLine()) return TZKTCustomComboBox::AcceptDropContent();
  vcl::TColor color = lines_[line].Color;
  bool accepted = false;
  const vcl::TLiveness::TWatch alive = Watch();
  if (OnCustomColor)
    OnCustomColor(this, color, accepted);
  else
    accepted = PickColorByDialog(color);
  if (!alive) return false;
  // A cancelled pick returns true with nothing changed.
  if (!accepted) return true;
  // Checked before the base accept, which may move ItemIndex; only a new colour on the line
  // already chosen needs the extra OnChange.
  const bool recoloured = ItemIndex() == line && lines_[line].Color != color;
  lines_[line].Color = color;
  if (!TZKTCustomComboBox::AcceptDropContent()) return false;
  return recoloured ? FireColorChange() : true;
}

vcl::TRect TZKTColorComboBox::SwatchRect(int left, const vcl::TRect& band) const {
  // The band less 2 pixels above and below, at least 4, centred: a 20-pixel band gives a 16-pixel
  // swatch 2 pixels down.
  const int height = std::max(4, band.Height() - 2 * kSwatchGap);
  return vcl::Bounds(left, band.Top + (band.Height() - height) / 2, kSwatchWidth, height);
}

void TZKTColorComboBox::DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                                     vcl::TOwnerDrawState state) {
  FillComboLine(canvas, rect, state, ListPart()->Color(), ListPart()->Font()->Color());
  // A line outside lines_ gets only its background.
  if (index < 0 || index >= ColorCount()) return;
  const bool selected = state.Contains(vcl::odSelected);
  // The selected line passes clHighlightText instead of clWindowText to match its highlighted
  // background.
  PaintColorSwatch(canvas, SwatchRect(rect.Left + kSwatchGap, rect), lines_[index].Color,
                   selected ? vcl::clHighlightText : vcl::clWindowText);
  DrawComboLineText(canvas, rect, rect.Left + kSwatchWidth + 3 * kSwatchGap, lines_[index].Name);
}

int TZKTColorComboBox::ValuePictureWidth() const {
  return kSwatchWidth + 2 * kSwatchGap;
}

void TZKTColorComboBox::DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  // With no line chosen the face shows no swatch.
  if (ItemIndex() >= 0)
    PaintColorSwatch(canvas, SwatchRect(rect.Left + kSwatchGap, rect), Selected(),
                     vcl::clWindowText);
}

}  // namespace zkt
