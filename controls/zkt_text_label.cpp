/*
 * Implements the text label, whose text object calls ReLayout whenever its text, container or look
 * changes. ReLayout measures the text inside the bevel's inset, resizes the label under AutoSize,
 * and repaints. Paint draws the background, then the bevel, then the text in TextRect. Mouse moves
 * look up links to switch the hand cursor and the hover colour. Click reports a link under the
 * last button release through OnLinkClick in place of a plain click.
 */
#include "controls/zkt_text_label.h"

#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/screen.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextLabel, TZKTGraphicControl)

VCL_PUBLISH(TZKTTextLabel, p) {
  using L = TZKTTextLabel;
  p.Bool(u"AutoSize", &L::AutoSize, &L::SetAutoSize).Default(false);
  p.Object(u"Bevel", &L::Bevel);
  p.Reference(u"Container", &L::Container, &L::SetContainer);
  p.Color(u"HoverColor", &L::HoverColor, &L::SetHoverColor).Default(vcl::clRed);
  p.Enum(u"Layout", &L::Layout, &L::SetLayout).Default(tlTop);
  p.Color(u"LinkColor", &L::LinkColor, &L::SetLinkColor).Default(0xFF0000);
  p.Str(u"Text", &L::Text, &L::SetText);
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(true);
  p.Bool(u"WordWrap", &L::WordWrap, &L::SetWordWrap).Default(true);
  p.Event<TZKTHTMLLinkClickEvent>(u"OnLinkClick", &L::OnLinkClick);
}

TZKTTextLabel::TZKTTextLabel(vcl::TComponent* owner)
    : TZKTGraphicControl(owner), text_(*this, [this] { ReLayout(); }) {
  // The label starts at 120 by 40 pixels.
  SetBounds(Left(), Top(), 120, 40);
}

TZKTTextLabel::~TZKTTextLabel() {
  // Puts the saved screen cursor back if the label still shows the hand.
  ShowCursor(false);
}

void TZKTTextLabel::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  ReLayout();
}

void TZKTTextLabel::SetLayout(TTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TZKTTextLabel::SetLinkColor(vcl::TColor value) {
  if (value == text_.LinkColor()) return;
  text_.SetLinkColor(value);
  ReLayout();
}

int TZKTTextLabel::Inset() const {
  return Bevel()->BevelExtend();
}

void TZKTTextLabel::ReLayout() {
  const vcl::TComponentState state = ComponentState();
  // Nothing is measured while the form is read (Loaded measures afterwards), while the label is
  // freed, or while the label is resizing itself. Without the last check, SetBounds would call
  // back into ReLayout.
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csDestroying) || sizing_) return;
  const int inset = Inset();
  // Wrapping is off under AutoSize, so the text keeps its natural width. Example: a bevel extent
  // of 2 and a width of 120 give a wrap width of 116.
  const vcl::TSize size = text_.Measure(*Font(), Width() - 2 * inset, word_wrap_ && !AutoSize());
  if (AutoSize()) {
    sizing_ = true;
    // While sizing_ is set, SetBounds does not call ReLayout back. When Survives reports false,
    // the method returns at once without touching the label's members.
    const bool alive =
        Survives([&] { SetBounds(Left(), Top(), size.cx + 2 * inset, size.cy + 2 * inset); });
    if (!alive) return;
    sizing_ = false;
  }
  Invalidate();
}

void TZKTTextLabel::SetBounds(int left, int top, int width, int height) {
  // The size is compared before the base call changes it. Only a real change of size lays the text
  // out again, and not one that ReLayout itself caused.
  const bool resized = width != Width() || height != Height();
  if (!Survives([&] { TZKTGraphicControl::SetBounds(left, top, width, height); })) return;
  if (resized && !sizing_) ReLayout();
}

void TZKTTextLabel::Loaded() {
  TZKTGraphicControl::Loaded();
  ReLayout();
}

void TZKTTextLabel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTGraphicControl::Notification(component, operation);
  text_.Notification(component, operation);
}

void TZKTTextLabel::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    // Font and theme changes reach the base first; then the text is measured in its new font.
    case vcl::CM_FONTCHANGED:
    case vcl::WM_THEMECHANGED:
      if (!Survives([&] { TZKTGraphicControl::Dispatch(message); })) return;
      ReLayout();
      return;
    case vcl::WM_LBUTTONUP:
      // The release point is kept for Click, which gets no coordinates.
      last_release_ = vcl::LParamToPoint(message.LParam);
      break;
    case vcl::CM_VISIBLECHANGED:
      // A zero WParam means the label is being hidden; the saved cursor is put back.
      if (message.WParam == 0) ShowCursor(false);
      break;
    default:
      break;
  }
  TZKTGraphicControl::Dispatch(message);
}

vcl::TRect TZKTTextLabel::TextRect() const {
  const int inset = Inset();
  vcl::TRect r = vcl::InflateRect(ClientRect(), -inset, -inset);
  const int height = text_.Size().cy;
  // Example: client height 40, inset 2 and text 20 tall leave an area of 36, so centring moves the
  // top down by 8.
  if (layout_ == tlCenter) r.Top += (r.Height() - height) / 2;
  if (layout_ == tlBottom) r.Top = r.Bottom - height;
  // The rectangle reaches the label's bottom, so shadows below the last line show.
  return r;
}

void TZKTTextLabel::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  if (!Transparent()) {
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  Bevel()->PaintBevel(canvas, ClientRect(), Transparent());
  text_.Draw(canvas, TextRect(), {0, 0}, Enabled());
}

void TZKTTextLabel::ShowCursor(bool overLink) {
  // Only a change of state touches the screen cursor, so the cursor saved on entering a link is
  // the one restored.
  if (overLink == over_link_ || vcl::Screen == nullptr) return;
  over_link_ = overLink;
  if (overLink) {
    saved_cursor_ = vcl::Screen->Cursor();
    vcl::Screen->SetCursor(vcl::crHandPoint);
  } else {
    vcl::Screen->SetCursor(saved_cursor_);
  }
}

void TZKTTextLabel::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTGraphicControl::MouseMove(shift, x, y); })) return;
  const vcl::TRect r = TextRect();
  vcl::String href;
  // The hand shows over any link. A repaint is needed only when the hovered link changed and a
  // hover colour is set.
  ShowCursor(text_.LinkAt({x, y}, r, {0, 0}, href));
  if (text_.HoverAt({x, y}, r, {0, 0})) Invalidate();
}

void TZKTTextLabel::MouseExit() {
  ShowCursor(false);
  if (text_.ClearHover()) Invalidate();
  TZKTGraphicControl::MouseExit();
}

void TZKTTextLabel::Click() {
  vcl::String href;
  // A release over a link reports only that link; the plain click handler is not called.
  if (text_.LinkAt(last_release_, TextRect(), {0, 0}, href)) {
    FireEvent(OnLinkClick, this, href);
    return;
  }
  TZKTGraphicControl::Click();
}

}  // namespace zkt
