/*
 * Draws a caption by copying, for each character, a fixed-width cell out of a picture strip; the
 * cell is chosen by the character's place in CharSet. Every setting that affects size goes through
 * Changed, which resizes the control to TextExtent when auto-size applies and then invalidates.
 * Changed does nothing while loading, so Loaded calls it once. Paint fills the background unless
 * transparent, then copies cells from left to right.
 */
#include "controls/zkt_graphic_label.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGraphicLabel, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTGraphicLabel, p) {
  using L = TZKTGraphicLabel;
  p.Bool(u"AutoSize", &L::AutoSize, &L::SetAutoSize).Default(true);
  p.Str(u"Caption", &L::Caption, &L::SetCaption);
  p.Str(u"CharSet", &L::CharSet, &L::SetCharSet).Default(u"0123456789:");
  p.Int(u"CharWidth", &L::CharWidth, &L::SetCharWidth).Default(8);
  p.Color(u"Color", &L::Color, &L::SetColor).Stored(&L::IsColorStored);
  p.Object(u"Picture", &L::Picture);
  p.Int(u"Spacing", &L::Spacing, &L::SetSpacing).Default(0);
  p.Color(u"TransparentColor", &L::TransparentColor, &L::SetTransparentColor).Default(vcl::clNone);
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(true);
  p.Str(u"UnknownChar", &L::UnknownChar, &L::SetUnknownChar);
}

std::vector<int> GraphicLabelCells(vcl::StringView text, vcl::StringView charSet,
                                   vcl::StringView unknown) {
  // Only the first occurrence in charSet counts, and only the first character of unknown is used.
  const auto cell_of = [&](char16_t c) {
    const size_t at = charSet.find(c);
    return at == vcl::StringView::npos ? -1 : static_cast<int>(at);
  };
  // With charSet "0123456789:" and unknown ":", the text "1a" gives cells 1 and 10; with unknown
  // empty it gives 1 and -1.
  const int unknown_cell = unknown.empty() ? -1 : cell_of(unknown.front());
  std::vector<int> cells;
  cells.reserve(text.size());
  for (const char16_t c : text) {
    const int cell = cell_of(c);
    cells.push_back(cell >= 0 ? cell : unknown_cell);
  }
  return cells;
}

TZKTGraphicLabel::TZKTGraphicLabel(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner), picture_(std::make_unique<vcl::TBitmap>()) {
  // Calls TControl's version directly, so the override and its Changed do not run during
  // construction.
  vcl::TControl::SetAutoSize(true);
  picture_->OnChange = [this](vcl::TObject*) { Changed(); };
}

TZKTGraphicLabel::~TZKTGraphicLabel() {
  picture_->OnChange = nullptr;
}

void TZKTGraphicLabel::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  Changed();
}

void TZKTGraphicLabel::SetCharSet(const vcl::String& value) {
  if (char_set_ == value) return;
  char_set_ = value;
  Changed();
}

void TZKTGraphicLabel::SetCharWidth(int value) {
  // Kept at 1 or more because Paint divides the strip's width by it.
  value = std::max(value, 1);
  if (char_width_ == value) return;
  char_width_ = value;
  Changed();
}

void TZKTGraphicLabel::SetSpacing(int value) {
  value = std::max(value, 0);
  if (spacing_ == value) return;
  spacing_ = value;
  Changed();
}

void TZKTGraphicLabel::SetUnknownChar(const vcl::String& value) {
  if (unknown_char_ == value) return;
  unknown_char_ = value;
  Changed();
}

void TZKTGraphicLabel::SetTransparentColor(vcl::TColor value) {
  if (transparent_color_ == value) return;
  transparent_color_ = value;
  // The colour does not change the size, so a repaint is enough.
  Invalidate();
}

void TZKTGraphicLabel::SetAutoSize(bool value) {
  TZKTBaseGraphicControl::SetAutoSize(value);
  Changed();
}

void TZKTGraphicLabel::Dispatch(vcl::TMessage& message) {
  TZKTBaseGraphicControl::Dispatch(message);
  if (message.Msg == vcl::CM_TEXTCHANGED) Changed();
}

vcl::TSize TZKTGraphicLabel::TextExtent() const {
  const int count = static_cast<int>(Caption().size());
  // Every character counts, unknown ones included. Three letters of width 8 with spacing 2 take
  // 3*8 + 2*2 = 28 pixels; an empty caption is 0 wide.
  if (count == 0) return {0, picture_->Height()};
  return {count * char_width_ + (count - 1) * spacing_, picture_->Height()};
}

void TZKTGraphicLabel::Changed() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  // Only a control with no alignment sizes itself; an aligned one keeps the size it is given.
  if (AutoSize() && Align() == vcl::alNone) {
    const vcl::TSize size = TextExtent();
    // OnResize may free the label.
    const vcl::TLiveness::TWatch alive = Watch();
    // A zero width or height leaves the bounds unchanged.
    if (size.cx > 0 && size.cy > 0) SetBounds(Left(), Top(), size.cx, size.cy);
    if (!alive) return;
  }
  Invalidate();
}

void TZKTGraphicLabel::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  TZKTBaseGraphicControl::Paint();
  const int height = picture_->Height();
  // A strip 88 pixels wide with cells of 8 holds 11 cells; a partial cell at the end is never
  // used.
  const int cells_in_strip = picture_->Width() / char_width_;
  if (height <= 0 || cells_in_strip <= 0) return;
  int x = client.Left;
  for (const int cell : GraphicLabelCells(Caption(), char_set_, unknown_char_)) {
    // A cell past the strip's end draws blank, as an unknown one does.
    if (cell >= 0 && cell < cells_in_strip) {
      const vcl::TRect dest = vcl::Rect(x, client.Top, x + char_width_, client.Top + height);
      const vcl::TRect source = vcl::Rect(cell * char_width_, 0, (cell + 1) * char_width_, height);
      if (transparent_color_ == vcl::clNone)
        canvas.CopyRect(dest, *picture_->Canvas(), source);
      else
        canvas.TransparentBlt(dest, *picture_, source, transparent_color_);
    }
    x += char_width_ + spacing_;
    // Letters that would start at or past the right edge are not drawn.
    if (x >= client.Right) break;
  }
}

}  // namespace zkt
