/*
 * Puts a text object inside a bevelled panel, lays it out in the area within the bevel and the
 * margins, and adds a vertical scroll bar only when the measured text is taller than that area.
 * ReLayout is where layout happens: the text object's change callback, the margin and link colour
 * setters, Loaded, resizing and font or theme changes all lead to it, and it clamps scroll_offset_
 * and passes the range on to the bar. Painting, link hit tests and hover all use TextRect with a
 * scroll of {0, scroll_offset_}, so what is drawn and what the mouse finds agree. Tab walks the
 * links through the text object and then hands the focus to the form.
 */
#include "controls/zkt_text_panel.h"

#include <algorithm>

#include "controls/zkt_scroll_bar.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextPanel, TZKTCustomPanelFill)

VCL_PUBLISH(TZKTTextPanel, p) {
  using P = TZKTTextPanel;
  p.Object(u"Bevel", &P::Bevel);
  p.Reference(u"Container", &P::Container, &P::SetContainer);
  p.Object(u"FillObject", &P::FillObject);
  p.Color(u"HoverColor", &P::HoverColor, &P::SetHoverColor).Default(vcl::clRed);
  p.Color(u"LinkColor", &P::LinkColor, &P::SetLinkColor).Default(0xFF0000);
  p.Int(u"Margins", &P::Margins, &P::SetMargins).Default(4);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Str(u"Text", &P::Text, &P::SetText);
  p.Event<TZKTHTMLLinkClickEvent>(u"OnLinkClick", &P::OnLinkClick);
}

namespace {

constexpr int kBarWidth = 16;
constexpr int kWheelStep = 3;

}  // namespace

TZKTTextPanel::TZKTTextPanel(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner), text_(*this, [this] { ReLayout(); }) {
  SetTabStop(true);
  scroll_bar_ = new TZKTScrollBar(this);
  scroll_bar_->SetVisible(false);
  scroll_bar_->SetKind(skVertical);
  scroll_bar_->SetThumbMode(tmAuto);
  scroll_bar_->SetParent(this);
  // A position reported by the bar goes through SetScrollOffset, which clamps it and repaints.
  scroll_bar_->OnScroll = [this](vcl::TObject*, vcl::TScrollCode, int& position) {
    SetScrollOffset(position);
  };
  Bevel()->SetMode(bmStandard);
  Bevel()->SetStandardStyle(lsLowered);
  SetBounds(Left(), Top(), 200, 150);
}

TZKTTextPanel::~TZKTTextPanel() {
  // Puts back the screen cursor saved when the hand was shown, if the panel is freed while over a
  // link.
  ShowCursor(false);
}

void TZKTTextPanel::SetMargins(int value) {
  // Negative margins become 0; an unchanged value skips the re-layout.
  value = std::max(value, 0);
  if (value == margins_) return;
  margins_ = value;
  ReLayout();
}

void TZKTTextPanel::SetLinkColor(vcl::TColor value) {
  if (value == text_.LinkColor()) return;
  // The text object's setter only stores the colour, so ReLayout does the re-measure and repaint.
  text_.SetLinkColor(value);
  ReLayout();
}

bool TZKTTextPanel::GetEmpty() const {
  return false;
}

vcl::TRect TZKTTextPanel::TextArea(bool withBar) const {
  // Each side loses the bevel's extent plus the margins; with an extent of 2 and margins of 4, a
  // 200×150 client gives a 188×138 area, 172 wide with the bar. The clamps below keep a panel
  // smaller than its insets from giving an inverted rect.
  const int inset = Bevel()->BevelExtend() + margins_;
  vcl::TRect r = vcl::InflateRect(ClientRect(), -inset, -inset);
  if (withBar) r.Right -= kBarWidth;
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

vcl::TRect TZKTTextPanel::TextRect() const {
  // The bar pointer is cleared when the bar is removed, so it is checked before use.
  return TextArea(scroll_bar_ != nullptr && scroll_bar_->Visible());
}

void TZKTTextPanel::ReLayout() {
  const vcl::TComponentState state = ComponentState();
  // Loaded calls this again once loading ends; nothing is laid out while the panel is destroyed or
  // before the bar exists.
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csDestroying) ||
      scroll_bar_ == nullptr) {
    return;
  }
  vcl::TRect area = TextArea(false);
  vcl::TSize size = text_.Measure(*Font(), area.Width(), true);
  const bool needBar = size.cy > area.Height();
  // Only when the text is too tall is it measured again at the narrower width; the bar stays once
  // chosen, even if the narrower layout is taller still.
  if (needBar) {
    area = TextArea(true);
    size = text_.Measure(*Font(), area.Width(), true);
  }
  // With text 300 high in a 138-high area, overflow is 162 and offsets run from 0 to 162.
  const int overflow = std::max(size.cy - area.Height(), 0);
  scroll_offset_ = std::clamp(scroll_offset_, 0, overflow);
  const TZKTBevel& bevel = *Bevel();
  // The bar sits inside the bevel's widths, ignoring the margins, over the full inner height.
  const int edge =
      bevel.BorderWidth() + bevel.WidthInner() + bevel.WidthOuter() + bevel.BorderInnerWidth();
  const vcl::TRect inner = vcl::InflateRect(ClientRect(), -edge, -edge);
  scroll_bar_->SetBounds(inner.Right - kBarWidth, inner.Top, kBarWidth, inner.Height());
  scroll_bar_->SetMax(overflow);
  scroll_bar_->SetSmallChange(std::max(text_.LineHeight(), 1));
  scroll_bar_->SetLargeChange(std::max(1, area.Height()));
  scroll_bar_->SetPosition(scroll_offset_);
  scroll_bar_->SetVisible(needBar);
  Invalidate();
}

void TZKTTextPanel::SetScrollOffset(int value) {
  // A hidden bar means no overflow, so every offset clamps to 0; otherwise the bar's Max holds the
  // overflow that ReLayout set.
  const int overflow = scroll_bar_->Visible() ? scroll_bar_->Max() : 0;
  value = std::clamp(value, 0, overflow);
  if (value == scroll_offset_) return;
  scroll_offset_ = value;
  // The bar's OnScroll calls back here, and the equality check above ends that round trip.
  if (scroll_bar_->Position() != value) scroll_bar_->SetPosition(value);
  Invalidate();
}

void TZKTTextPanel::Loaded() {
  TZKTCustomPanelFill::Loaded();
  ReLayout();
}

void TZKTTextPanel::BoundsChanged(bool sized) {
  TZKTCustomPanelFill::BoundsChanged(sized);
  if (sized) ReLayout();
}

void TZKTTextPanel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomPanelFill::Notification(component, operation);
  // Clearing the pointer stops ReLayout and TextRect from touching a freed bar; the text object
  // gets the same notice so that it lets go of a freed container.
  if (operation == vcl::opRemove && component == scroll_bar_) scroll_bar_ = nullptr;
  text_.Notification(component, operation);
}

void TZKTTextPanel::PaintCaption(const vcl::TRect& /*rect*/, TZKTAlignment /*alignment*/) {
  const vcl::TRect r = TextRect();
  // The given rect and alignment are ignored; the text goes into TextRect, scrolled by
  // scroll_offset_, and shows grey when disabled.
  text_.Draw(*Canvas(), r, {0, scroll_offset_}, Enabled());
}

void TZKTTextPanel::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_GETDLGCODE:
      // Tab walks the links; past the last one the focus moves on.
      message.Result = vcl::DLGC_WANTTAB | vcl::DLGC_WANTARROWS;
      return;
    case vcl::CM_FONTCHANGED:
    case vcl::WM_THEMECHANGED:
      // The base handler may free the panel; the re-layout runs only if it survives.
      if (!Survives([&] { TZKTCustomPanelFill::Dispatch(message); })) return;
      ReLayout();
      return;
    case vcl::WM_KILLFOCUS:
      // Leaving focus drops the keyboard's link choice, so no highlighted link stays behind.
      text_.ClearFocusedLink();
      Invalidate();
      break;
    default:
      break;
  }
  TZKTCustomPanelFill::Dispatch(message);
}

void TZKTTextPanel::ShowFocusedLink() {
  int top = 0;
  int bottom = 0;
  if (text_.FocusedLinkRows(top, bottom)) {
    const int height = TextRect().Height();
    // Scrolls only as far as needed to bring the focused link's rows into view: with an offset of
    // 0, a height of 138 and rows 150 to 166, the offset becomes 28.
    if (top < scroll_offset_) SetScrollOffset(top);
    if (bottom > scroll_offset_ + height) SetScrollOffset(bottom - height);
  }
  Invalidate();
}

void TZKTTextPanel::OpenLink(const vcl::String& href) {
  // The handler may free the panel, so callers do nothing after this.
  FireEvent(OnLinkClick, this, href);
}

void TZKTTextPanel::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::KeyDown(key, shift);
  // Stops if the base handler freed the panel or consumed the key.
  if (!alive || key == 0) return;
  switch (key) {
    case vcl::VK_TAB: {
      const bool forward = !shift.Contains(vcl::ssShift);
      // FocusLink answers false once it passes either end with no link chosen; the focus then
      // moves to the next control in the same direction. Zeroing the key keeps Tab from being
      // handled again.
      if (text_.FocusLink(forward)) {
        ShowFocusedLink();
      } else {
        Invalidate();
        if (vcl::TCustomForm* form = vcl::GetParentForm(this))
          form->SelectNext(this, forward, true);
      }
      key = 0;
      return;
    }
    case vcl::VK_RETURN:
      // Enter is consumed only when a link is chosen; otherwise it passes on.
      if (text_.FocusedLink() >= 0) {
        key = 0;
        OpenLink(text_.FocusedLinkRef());
      }
      return;
    case vcl::VK_UP:
    case vcl::VK_DOWN:
      // Up and Down scroll by one line height; SetScrollOffset keeps the offset in range.
      SetScrollOffset(scroll_offset_ + (key == vcl::VK_UP ? -1 : 1) * text_.LineHeight());
      key = 0;
      return;
    default:
      return;
  }
}

void TZKTTextPanel::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomPanelFill::MouseMove(shift, x, y); })) return;
  const vcl::TRect r = TextRect();
  vcl::String href;
  // The hand cursor follows the link under the mouse; a repaint happens only when HoverAt reports
  // a visible change.
  ShowCursor(text_.LinkAt({x, y}, r, {0, scroll_offset_}, href));
  if (text_.HoverAt({x, y}, r, {0, scroll_offset_})) Invalidate();
}

void TZKTTextPanel::MouseExit() {
  ShowCursor(false);
  if (text_.ClearHover()) Invalidate();
  TZKTCustomPanelFill::MouseExit();
}

void TZKTTextPanel::ShowCursor(bool overLink) {
  // over_link_ makes the cursor save happen once on entering a link and the restore once on
  // leaving; without a Screen nothing changes.
  if (overLink == over_link_ || vcl::Screen == nullptr) return;
  over_link_ = overLink;
  if (overLink) {
    saved_cursor_ = vcl::Screen->Cursor();
    vcl::Screen->SetCursor(vcl::crHandPoint);
  } else {
    vcl::Screen->SetCursor(saved_cursor_);
  }
}

void TZKTTextPanel::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomPanelFill::MouseUp(button, shift, x, y); })) return;
  vcl::String href;
  // Only a left button release over a link opens it; where the press happened is not checked.
  if (button == vcl::mbLeft && text_.LinkAt({x, y}, TextRect(), {0, scroll_offset_}, href)) {
    OpenLink(href);
  }
}

bool TZKTTextPanel::DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) {
  bool handled = false;
  // If the base handler freed the panel, the wheel is reported as handled.
  if (!Survives([&] { handled = TZKTCustomPanelFill::DoMouseWheel(shift, wheelDelta, mousePos); }))
    return true;
  if (handled || !scroll_bar_->Visible()) return handled;
  // wheelDelta / 120 divides as integers, so a delta below 120 moves nothing; -240 with 16-pixel
  // lines scrolls down 2 × 3 × 16 = 96 pixels.
  SetScrollOffset(scroll_offset_ - wheelDelta / 120 * kWheelStep * text_.LineHeight());
  return true;
}

}  // namespace zkt
