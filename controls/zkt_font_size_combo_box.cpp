/*
 * Parses and formats half-point font sizes, and keeps an editable size combo's text in step with
 * its size_. FillSizes lists the sizes of the family named by the linked font combo or by
 * font_name_, then shows size_ again. Typed text reaches TakeSize through CommitText, which runs
 * on exit, on an accepted drop-down choice, and on Enter or a step key. A refused text is replaced
 * by the current size before OnError fires. Each path that runs handlers watches the control's
 * liveness and returns false once it was freed, so its callers stop touching it.
 */
#include "controls/zkt_font_size_combo_box.h"

#include <cmath>

#include "controls/zkt_custom_edit.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_sources.h"
#include "controls/zkt_picture_combo_support.h"

namespace zkt {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

// Spaces are trimmed first, so " 12 " reads as 12. The whole part is checked against the maximum
// digit by digit, so a long run of digits fails early. Example: "10,74" reads as 10.74, which is
// 21.48 halves and rounds to 21, giving 10.5. "10." is accepted as 10.
bool ReadFontSize(vcl::StringView text, double& size) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  double whole = 0, fraction = 0, scale = 1;
  size_t at = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    whole = whole * 10 + (text[at] - u'0');
    if (whole > kMaxFontSize) return false;
  }
  if (at == 0) return false;
  if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
    ++at;
    // Only the leading fraction digits count: once scale has shrunk to 1e-6, further digits are
    // still consumed but add nothing.
    for (; at < text.size() && IsDigit(text[at]); ++at)
      if (scale > 1e-6) fraction += (text[at] - u'0') * (scale /= 10);
  }
  if (at != text.size()) return false;
  const double typed = whole + fraction;
  // The range is checked before rounding, so "0.9" is refused rather than rounded up to 1.
  if (typed < kMinFontSize || typed > kMaxFontSize) return false;
  size = std::round(typed * 2) / 2;
  return true;
}

// The size is rounded to halves, so only ".5" can follow the whole part. Example: 10.5 is 21
// halves, giving "10" and then ".5".
vcl::String FontSizeText(double size) {
  const long halves = std::lround(size * 2);
  vcl::String text = vcl::IntToStr(static_cast<int>(halves / 2));
  if (halves % 2 != 0) text += u".5";
  return text;
}

using P = TZKTFontSizeComboBox;

VCL_IMPLEMENT_CLASS(TZKTFontSizeComboBox, TZKTCustomComboBox)

// The font comes before the size shown in it.
VCL_PUBLISH(TZKTFontSizeComboBox, p) {
  p.Reference(u"FontCombo", &P::FontCombo, &P::SetFontCombo);
  p.Str(u"FontName", &P::FontName, &P::SetFontName);
  p.Float(u"FontSize", &P::FontSize, &P::SetFontSize).Default(10.0);
  PublishComboEngine(p);
  p.Event<TZKTFontSizeErrorEvent>(u"OnError", &P::OnError);
  p.Event<vcl::TNotifyEvent>(u"OnSizeChange", &P::OnSizeChange);
}

// The list starts with the sizes of an unnamed family, which are the outline steps, and shows the
// default size of 10.
TZKTFontSizeComboBox::TZKTFontSizeComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetAutoComplete(false);
  SetBounds(Left(), Top(), 60, Height());
  FillSizes();
}

// Leaves the linked font combo so that it no longer holds this combo.
TZKTFontSizeComboBox::~TZKTFontSizeComboBox() {
  if (font_combo_ != nullptr) font_combo_->RemoveSizeCombo(this);
}

void TZKTFontSizeComboBox::SetFontCombo(TZKTFontComboBox* value) {
  if (font_combo_ == value) return;
  if (font_combo_ != nullptr) font_combo_->RemoveSizeCombo(this);
  font_combo_ = value;
  if (font_combo_ != nullptr) font_combo_->AddSizeCombo(this);
  // FontChanged refills at once unless the form is loading, in which case Loaded fills once after
  // every property is read.
  FontChanged();
}

vcl::String TZKTFontSizeComboBox::FontName() const {
  // While a combo is linked, font_name_ is kept but plays no part.
  return font_combo_ != nullptr ? font_combo_->FontName() : font_name_;
}

void TZKTFontSizeComboBox::SetFontName(const vcl::String& value) {
  if (font_name_ == value) return;
  font_name_ = value;
  FontChanged();
}

void TZKTFontSizeComboBox::FontChanged() {
  if (!ComponentState().Contains(vcl::csLoading)) FillSizes();
}

void TZKTFontSizeComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  FillSizes();
}

// The sizes of the font, the size kept whether or not it is one of them.
void TZKTFontSizeComboBox::FillSizes() {
  vcl::TStrings& items = *Items();
  items.BeginUpdate();
  items.Clear();
  for (const int size : FontSizes(FontName())) items.Add(vcl::IntToStr(size));
  items.EndUpdate();
  // The list holds whole points only, so a size such as 10.5 shows as text that matches no line.
  SetText(FontSizeText(size_));
}

void TZKTFontSizeComboBox::SetFontSize(double value) {
  // The negated test also refuses NaN, which fails both comparisons.
  if (!(value >= kMinFontSize && value <= kMaxFontSize)) return;
  TakeSize(std::round(value * 2) / 2);
}

bool TZKTFontSizeComboBox::TakeSize(double size) {
  // changed is read before size_ is overwritten. SetText can run handlers that free the combo, so
  // liveness is checked after it, and again after OnSizeChange, which fires only when the size
  // really changed.
  const bool changed = size != size_;
  size_ = size;
  const vcl::TLiveness::TWatch alive = Watch();
  if (Text() != FontSizeText(size_)) SetText(FontSizeText(size_));
  if (!alive) return false;
  if (changed && OnSizeChange) OnSizeChange(this);
  return static_cast<bool>(alive);
}

bool TZKTFontSizeComboBox::CommitText() {
  double size = 0;
  if (ReadFontSize(Text(), size)) return TakeSize(size);
  // The refused text is copied before SetText replaces it, so OnError can quote it. Example: "abc"
  // puts the old size back, then OnError reports "abc".
  const vcl::String refused = Text();
  const vcl::TLiveness::TWatch alive = Watch();
  SetText(FontSizeText(size_));
  if (alive && OnError)
    OnError(this, u"\"" + refused + u"\" is not a font size from 1 to 1638 points");
  return static_cast<bool>(alive);
}

bool TZKTFontSizeComboBox::AcceptDropContent() {
  // CommitText runs only once the base accepts the drop-down choice, and it reads that line's text
  // as the size.
  return TZKTCustomComboBox::AcceptDropContent() && CommitText();
}

void TZKTFontSizeComboBox::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  // The base's exit handling may free the combo, so the text is committed only if the combo
  // survived.
  TZKTCustomComboBox::DoExit();
  if (alive) CommitText();
}

// Enter takes the typed size; the arrows and Page keys take the line they step to.
void TZKTFontSizeComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg != vcl::CM_CHILDKEY) {
    TZKTCustomComboBox::Dispatch(message);
    return;
  }
  // The key and the drop-down state are read before the base runs, because the base may free the
  // combo. The key is committed only when the list was closed both before and after, leaving keys
  // that an open list handles to that list.
  const auto key = static_cast<uint16_t>(message.WParam);
  const bool wasOpen = DroppedDown();
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomComboBox::Dispatch(message);
  if (!alive || wasOpen || DroppedDown()) return;
  // Freed by a handler: the key ends here, so the control it came through leaves it alone.
  if ((key == vcl::VK_RETURN || (IsComboStepKey(key) && ItemIndex() >= 0)) && !CommitText())
    message.Result = 1;
}

}  // namespace zkt
