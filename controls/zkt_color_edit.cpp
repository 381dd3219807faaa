/*
 * Edits one colour held in color_, shown as a swatch on the face and as text that ReadTypedText
 * parses with ReadColorText. Typed and picked colours reach color_ through Choose, which fires
 * OnColorChange only when the colour differs; SetColor shows a value without the event. The
 * drop-down is a TZKTColorPalette owned by the edit, whose highlight AcceptDropContent turns into
 * a palette colour or a dialog pick.
 */
#include "controls/zkt_color_edit.h"

#include <algorithm>

#include "controls/zkt_color_palette.h"
#include "controls/zkt_color_picker.h"
#include "controls/zkt_color_sources.h"
#include "controls/zkt_color_text.h"
#include "controls/zkt_picture_combo_support.h"
#include "platform/graphics/canvas.h"

namespace zkt {
namespace {

constexpr int kSwatchWidth = 20;
constexpr int kSwatchGap = 2;

}  // namespace

using P = TZKTColorEdit;

VCL_IMPLEMENT_CLASS(TZKTColorEdit, TZKTCustomComboBox)

VCL_PUBLISH(TZKTColorEdit, p) {
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBlack);
  PublishComboEngine(p);
  p.Event<vcl::TNotifyEvent>(u"OnColorChange", &P::OnColorChange);
  p.Event<TZKTMaskErrorEvent>(u"OnError", &P::OnError);
}

TZKTColorEdit::TZKTColorEdit(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  palette_ = new TZKTColorPalette(this);
  // A pick in the palette closes the drop-down with acceptance.
  palette_->OnPicked = [this] { CloseDropDown(true); };
  LayoutParts();
  SetValueText(ColorText(color_));
}

void TZKTColorEdit::SetColor(vcl::TColor value) {
  color_ = value;
  SetValueText(ColorText(value));
  Invalidate();
}

bool TZKTColorEdit::Choose(vcl::TColor color) {
  // An equal colour still rewrites the text, so another spelling of the same colour gives way to
  // the colour's own text, with no event.
  if (color == color_) {
    SetValueText(ColorText(color));
    return true;
  }
  const vcl::TLiveness::TWatch alive = Watch();
  SetColor(color);
  if (!alive) return false;
  return FireEvent(OnColorChange, this);
}

bool TZKTColorEdit::ReadTypedText() {
  const String typed = Text();
  // Text equal to the colour's own is accepted without parsing.
  if (typed == ColorText(color_)) return true;
  if (const std::optional<vcl::TColor> color = ReadColorText(typed)) return Choose(*color);
  const vcl::TLiveness::TWatch alive = Watch();
  // The old text is back before OnError runs.
  SetValueText(ColorText(color_));
  if (!alive) return false;
  FireEvent(OnError, this, u"No colour is called \"" + typed + u"\".");
  return false;
}

// ---- The drop-down ----

vcl::TControl* TZKTColorEdit::DropContent() const {
  return palette_;
}

vcl::TSize TZKTColorEdit::DropContentSize() {
  return {palette_->Width() + 2, palette_->Height() + 2};
}

void TZKTColorEdit::PrepareDropContent() {
  palette_->Font()->Assign(Font());
  const std::optional<vcl::TColor> typed = ReadColorText(Text());
  // The highlight starts on the typed colour when the text parses, else on the current colour.
  palette_->SetHighlight(TZKTColorPalette::IndexOf(typed.value_or(color_)));
}

bool TZKTColorEdit::DropContentKey(uint16_t key, vcl::TShiftState) {
  switch (key) {
    case vcl::VK_LEFT:
      palette_->MoveHighlight(-1, 0);
      return true;
    case vcl::VK_RIGHT:
      palette_->MoveHighlight(1, 0);
      return true;
    case vcl::VK_UP:
      palette_->MoveHighlight(0, -1);
      return true;
    case vcl::VK_DOWN:
      palette_->MoveHighlight(0, 1);
      return true;
    default:
      // Other keys are left to the combo.
      return false;
  }
}

// Typing waits until the drop-down is closed.
bool TZKTColorEdit::DropContentChar(char16_t) {
  return true;
}

bool TZKTColorEdit::AcceptDropContent() {
  const int chosen = palette_->Highlight();
  // No highlighted cell: nothing changes.
  if (chosen < 0) return true;
  if (chosen != TZKTColorPalette::kMoreColors)
    return Choose(ColorEditPalette()[static_cast<size_t>(chosen)]);
  // The dialog starts from the current colour; a cancel keeps it.
  vcl::TColor color = color_;
  const vcl::TLiveness::TWatch alive = Watch();
  const bool picked = PickColorByDialog(color);
  if (!alive) return false;
  return picked ? Choose(color) : true;
}

// ---- The face ----

int TZKTColorEdit::ValuePictureWidth() const {
  return kSwatchWidth + 2 * kSwatchGap;
}

void TZKTColorEdit::DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  // The rectangle less 8 pixels, at least 4, centred: a 22-pixel rectangle gives a 14-pixel swatch
  // 4 pixels down.
  const int height = std::max(4, rect.Height() - 4 * kSwatchGap);
  PaintColorSwatch(canvas,
                   vcl::Bounds(rect.Left + kSwatchGap, rect.Top + (rect.Height() - height) / 2,
                               kSwatchWidth, height),
                   color_, vcl::clWindowText);
}

// ---- Typed text ----

void TZKTColorEdit::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  ReadTypedText();
  // The base exit handling is skipped if reading the text freed the edit.
  if (alive) TZKTCustomComboBox::DoExit();
}

void TZKTColorEdit::Dispatch(vcl::TMessage& message) {
  // Enter with the list closed and Alt up takes the typed text; if that freed the edit the message
  // is marked handled and never reaches the base.
  if (message.Msg == vcl::CM_CHILDKEY && !DroppedDown() && message.WParam == vcl::VK_RETURN &&
      !vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt)) {
    const vcl::TLiveness::TWatch alive = Watch();
    ReadTypedText();
    if (!alive) {
      message.Result = 1;
      return;
    }
  }
  TZKTCustomComboBox::Dispatch(message);
}

}  // namespace zkt
