/*
 * Implements the list box of styled lines. One shared text object lays out each line in turn, both
 * to measure it and to draw it. Line heights are cached by line text and dropped when the
 * container or the font changes. The owner-drawn variable style makes the list ask MeasureItem for
 * each line.
 */
#include "controls/zkt_text_list_box.h"

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

namespace {

// A chosen line keeps its styles' colours, so it shows on a pale tint of the highlight: a
// quarter of it over the window colour.
vcl::TColor ChosenLineColor() {
  const vcl::TColor highlight = vcl::ColorToRGB(vcl::clHighlight);
  const vcl::TColor window = vcl::ColorToRGB(vcl::clWindow);
  // Each channel is a quarter highlight and three quarters window. Example: highlight red 0 over
  // window red 255 gives (0 + 765) / 4 = 191.
  const auto mix = [](int over, int under) { return (over + 3 * under) / 4; };
  return vcl::RGB(mix(vcl::GetRValue(highlight), vcl::GetRValue(window)),
                  mix(vcl::GetGValue(highlight), vcl::GetGValue(window)),
                  mix(vcl::GetBValue(highlight), vcl::GetBValue(window)));
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTTextListBox, TZKTExtListBox)

VCL_PUBLISH(TZKTTextListBox, p) {
  p.Reference(u"Container", &TZKTTextListBox::Container, &TZKTTextListBox::SetContainer);
}

TZKTTextListBox::TZKTTextListBox(vcl::TComponent* owner)
    : TZKTExtListBox(owner), text_(*this, [this] { LookChanged(); }) {
  SetStyle(vcl::lbOwnerDrawVariable);
}

void TZKTTextListBox::LookChanged() {
  // Laying out a line sets the shared object's text, which fires this callback. That is no change
  // of look, so the cache is kept.
  if (laying_out_ || ComponentState().Contains(vcl::csDestroying)) return;
  heights_.clear();
  Invalidate();
}

vcl::TSize TZKTTextListBox::LayOutLine(int index) {
  laying_out_ = true;
  text_.SetText(ItemText(index));
  laying_out_ = false;
  // A width of 0 with wrapping off means a line breaks only where its own text breaks.
  return text_.Measure(*Font(), 0, false);
}

int TZKTTextListBox::LineHeight(int index) {
  const vcl::String text = ItemText(index);
  // Lines of equal text share one cached height.
  if (const auto known = heights_.find(text); known != heights_.end()) return known->second;
  const int height = LayOutLine(index).cy + 2;
  // Texts of lines long gone are dropped now and then.
  if (heights_.size() > 2 * static_cast<size_t>(Count()) + 16) heights_.clear();
  heights_.emplace(text, height);
  return height;
}

void TZKTTextListBox::MeasureItem(int index, int& height) {
  height = LineHeight(index);
  TZKTExtListBox::MeasureItem(index, height);
}

void TZKTTextListBox::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  if (OnDrawItem) {
    // A user OnDrawItem handler takes over all of the drawing.
    TZKTExtListBox::DrawItem(index, rect, state);
    return;
  }
  vcl::TCanvas& canvas = *Canvas();
  if (state.Contains(vcl::odSelected)) {
    canvas.Brush()->SetColor(ChosenLineColor());
    canvas.FillRect(rect);
  } else {
    PaintBackground(rect);
  }
  // The shared text object may still hold another line's layout, so this line is laid out again
  // before it is drawn.
  LayOutLine(index);
  const vcl::TRect text = vcl::Rect(rect.Left + 2, rect.Top + 1, rect.Right, rect.Bottom);
  text_.Draw(canvas, text, {}, !state.Contains(vcl::odDisabled) && Enabled());
}

void TZKTTextListBox::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTExtListBox::Notification(component, operation);
  text_.Notification(component, operation);
}

void TZKTTextListBox::Dispatch(vcl::TMessage& message) {
  // A new font changes every height, so the cache is cleared before the base handles the message.
  if (message.Msg == vcl::CM_FONTCHANGED) heights_.clear();
  TZKTExtListBox::Dispatch(message);
}

}  // namespace zkt
