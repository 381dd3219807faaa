/*
 * Implements the layered hint windows behind the hint components. The base window registers with
 * its component for its lifetime and knows the hinted point, and the custom window draws bevelled
 * 3D text. The HTML window measures and draws plain or HTML text, clamps itself to the desktop,
 * fires show, hide and link events, and swaps the cursor over links. The shape window adds a
 * title, icon and close button, sizes itself for the shape, places itself around the hinted point
 * and clips to a body-plus-shadow region. TZKTHintWindow lays out a bevelled rectangle instead
 * unless a balloon is asked for.
 */
#include "dialogs/zkt_hint_windows.h"

#include <algorithm>

#include "controls/zkt_button_frame.h"
#include "controls/zkt_html_data.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/resources.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/screen.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseHintWindow, vcl::THintWindow)
VCL_IMPLEMENT_CLASS(TZKTCustomHintWindow, TZKTBaseHintWindow)
VCL_IMPLEMENT_CLASS(TZKTCustomHTMLHintWindow, TZKTBaseHintWindow)
VCL_IMPLEMENT_CLASS(TZKTShapeHintWindow, TZKTCustomHTMLHintWindow)
VCL_IMPLEMENT_CLASS(TZKTHintWindow, TZKTShapeHintWindow)

using vcl::TCanvas;
using vcl::TMessage;

namespace {

// A null component, or one that does not hide accelerator characters, adds no flag.
unsigned AccelFormat(const TZKTBaseHint* hint) {
  return hint != nullptr && hint->HideAccelChar() ? vcl::DT_HIDEPREFIX : 0;
}

// Compares the first six characters with <html> without regard to case. Leading spaces count, so
// text that starts with a space is plain.
bool StartsWithHTML(const String& text) {
  static constexpr char16_t kTag[] = u"<html>";
  if (text.size() < 6) return false;
  for (size_t i = 0; i < 6; ++i) {
    if (std::towlower(text[i]) != kTag[i]) return false;
  }
  return true;
}

// Without a Screen, the desktop is taken as 1280 by 1024 at the origin.
TRect DesktopRect() {
  return vcl::Screen != nullptr ? vcl::Screen->DesktopRect() : vcl::Rect(0, 0, 1280, 1024);
}

}  // namespace

// kNames is indexed by the icon type, so its order follows TZKTHintIconType. hitCustom and a
// missing resource both give null, and the caller owns the result.
std::unique_ptr<vcl::TPngImage> LoadHintIcon(TZKTHintIconType type) {
  static constexpr const char16_t* kNames[] = {nullptr, u"HINTICONERROR", u"HINTICONINFO",
                                               u"HINTICONQUESTION", u"HINTICONWARNING"};
  if (type == hitCustom) return nullptr;
  const auto data = vcl::FindResource(kNames[type]);
  if (!data) return nullptr;
  auto icon = std::make_unique<vcl::TPngImage>();
  icon->LoadFromBytes(*data);
  return icon;
}

// ---- TZKTBaseHintWindow

TZKTBaseHintWindow::TZKTBaseHintWindow(TComponent* owner, TZKTBaseHint* hint, bool custom)
    : THintWindow(owner), hint_(hint), custom_(custom) {
  // A window made without a component stays unregistered. The destructor removes the window only
  // while hint_ is still set.
  if (hint_ != nullptr) hint_->AddWindow(this);
}

TZKTBaseHintWindow::~TZKTBaseHintWindow() {
  if (hint_ != nullptr) hint_->RemoveWindow(this);
}

// An origin set on the window wins; otherwise the cursor position is used, or (0,0) when there is
// no window system.
TPoint TZKTBaseHintWindow::Origin() const {
  if (has_origin_) return origin_;
  const vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  return system != nullptr ? system->CursorPos() : TPoint{};
}

// CalcHintRect runs first with the rectangle's width. Its result is not kept, but the measuring
// sets state, such as the HTML window's stored text and HTML flag, before ActivateHint runs.
void TZKTBaseHintWindow::ActivateHintExt(const TRect& rect, const String& hint) {
  CalcHintRect(rect.Width(), hint);
  ActivateHint(rect, hint);
}

// ---- TZKTCustomHintWindow

TZKTCustomHintWindow::TZKTCustomHintWindow(TComponent* owner, TZKTCustomHint* hint, bool custom)
    : TZKTBaseHintWindow(owner, hint, custom) {}

TZKTCustomHint* TZKTCustomHintWindow::Hint() const {
  return static_cast<TZKTCustomHint*>(HintComponent());
}

// WS_DISABLED keeps this window from taking mouse or keyboard input.
void TZKTCustomHintWindow::CreateParams(vcl::TCreateParams& params) {
  TZKTBaseHintWindow::CreateParams(params);
  params.Style = vcl::WS_POPUP | vcl::WS_DISABLED;
  params.ClassStyle |= vcl::CS_DROPSHADOW;
}

// Bottom is reset to Top so Calc3DTextRect grows the height from nothing within the given width.
// No component, or empty text, gives an empty rectangle at rect's top-left.
TRect TZKTCustomHintWindow::MeasureText(const String& text, TRect rect) {
  const TZKTCustomHint* hint = Hint();
  if (hint == nullptr || text.empty()) return vcl::Rect(rect.Left, rect.Top, rect.Left, rect.Top);
  rect.Bottom = rect.Top;
  Calc3DTextRect(text, hint->Font3D(), rect, AccelFormat(hint), hint->Bevel()->BevelExtend(), true,
                 true, hint->GetHintFont());
  return rect;
}

// With a component attached, its RealMaxWidth replaces maxWidth. The text gains 6 pixels of width
// and 2 of height, so 120 by 16 becomes 126 by 18; empty text stays empty.
TRect TZKTCustomHintWindow::CalcHintRect(int maxWidth, const String& hint) {
  const int limit = Hint() != nullptr ? Hint()->RealMaxWidth() : maxWidth;
  TRect r = MeasureText(hint, vcl::Rect(0, 0, limit, 0));
  if (r.IsEmpty()) return r;
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

// Only the rectangle's top-left is used. The size comes from CalcHintRect, which measures at the
// component's maximum width.
void TZKTCustomHintWindow::ActivateHint(const TRect& rect, const String& hint) {
  if (hint.empty() || Hint() == nullptr) return;
  SetColor(Hint()->Color());
  const TRect size = CalcHintRect(0, hint);
  SetCaption(hint);
  SetBoundsRect(vcl::OffsetRect(size, rect.Left, rect.Top));
  Show();
  BringToFront();
  Invalidate();
}

void TZKTCustomHintWindow::DrawHintText(TCanvas& canvas, const String& text, const TRect& rect) {
  const TZKTCustomHint* hint = Hint();
  canvas.Font()->Assign(&hint->GetHintFont());
  canvas.SetBackgroundMode(vcl::bmTransparent);
  Draw3DText(canvas, text, hint->Font3D(), nullptr, k3DTextEnabled,
             vcl::DT_LEFT | vcl::DT_WORDBREAK | AccelFormat(hint), rect);
}

// With no component, only the window colour is filled. Otherwise the bevel paints inside the
// client area, and the text starts 2 pixels in from the bevel's inner top-left.
void TZKTCustomHintWindow::Paint() {
  TCanvas& canvas = *Canvas();
  const TZKTCustomHint* hint = Hint();
  canvas.Brush()->SetColor(hint != nullptr ? hint->Color() : Color());
  canvas.FillRect(ClientRect());
  if (hint == nullptr) return;
  TRect inner = hint->Bevel()->PaintBevel(canvas, ClientRect(), false);
  inner.Left += 2;
  inner.Top += 2;
  canvas.Brush()->SetColor(hint->Color());
  DrawHintText(canvas, Caption(), inner);
}

// ---- TZKTCustomHTMLHintWindow

TZKTCustomHTMLHintWindow::TZKTCustomHTMLHintWindow(TComponent* owner, TZKTCustomHTMLHint* hint,
                                                   bool custom)
    : TZKTBaseHintWindow(owner, hint, custom),
      font_(std::make_unique<vcl::TFont>()),
      render_(std::make_unique<TZKTHTMLRender>()),
      max_width_((vcl::Screen != nullptr ? vcl::Screen->Width() : 1280) - Left()) {
  // The renderer's events forward to the component's handlers, looked up on each call, so handlers
  // set later take effect and a window without a component forwards nothing. max_width_ is the
  // screen width (1280 without a screen) less the window's left edge at construction.
  render_->OnImageNeeded = [this](TObject* sender, const String& src, vcl::TBitmap*& image) {
    if (Hint() != nullptr && Hint()->OnImageNeeded) Hint()->OnImageNeeded(sender, src, image);
  };
  render_->OnImageNeededEx = [this](TObject* sender, const String& src, vcl::TPicture* image) {
    if (Hint() != nullptr && Hint()->OnImageNeededEx) Hint()->OnImageNeededEx(sender, src, image);
  };
  render_->OnVariableNeeded = [this](TObject* sender, const String& name, String& value) {
    if (Hint() != nullptr && Hint()->OnVariableNeeded)
      Hint()->OnVariableNeeded(sender, name, value);
  };
  render_->OnTagFound = [this](TObject* sender, String& tag, TZKTHTMLItem*& item,
                               vcl::TStringList*& params, bool closing, bool supported) {
    if (Hint() != nullptr && Hint()->OnTagFound) {
      Hint()->OnTagFound(sender, tag, item, params, closing, supported);
    }
  };
}

TZKTCustomHTMLHintWindow::~TZKTCustomHTMLHintWindow() {
  // A window freed while showing still gives back the cursor and the mouse.
  if (shown_) RestoreCursor();
  // Mouse capture held by this window is released as well.
  if (vcl::GetCaptureControl() == this) vcl::SetCaptureControl(nullptr);
}

TZKTCustomHTMLHint* TZKTCustomHTMLHintWindow::Hint() const {
  return static_cast<TZKTCustomHTMLHint*>(HintComponent());
}

// This window keeps mouse input enabled, unlike the custom window, so its links and close button
// can take clicks.
void TZKTCustomHTMLHintWindow::CreateParams(vcl::TCreateParams& params) {
  TZKTBaseHintWindow::CreateParams(params);
  params.Style = vcl::WS_POPUP;
  params.ClassStyle |= vcl::CS_DROPSHADOW;
}

// Resizes at once unless ActivateHint is running, since it sets the bounds itself, or there is no
// text. Measuring uses max_width_ as the width limit.
void TZKTCustomHTMLHintWindow::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  if (!activating_ && !text_.empty()) {
    const TRect r = MeasureText(text_, vcl::Rect(0, 0, max_width_, 0));
    SetBounds(Left(), Top(), r.Width(), r.Height());
  }
}

// MeasureText stores the new text even while activating; only the resize waits.
void TZKTCustomHTMLHintWindow::SetHintText(const String& text) {
  if (text == text_) return;
  const TRect r = MeasureText(text, vcl::Rect(0, 0, max_width_, 0));
  if (!activating_) SetBounds(Left(), Top(), r.Width(), r.Height());
}

// Copies the font into the renderer's defaults with no background colour. Link colour and style
// come from the component only when one is attached.
void TZKTCustomHTMLHintWindow::PushRendererDefaults() {
  TZKTHTMLData& data = *render_->Data();
  data.SetDefaultColor(font_->Color());
  data.SetDefaultBgColor(vcl::clNone);
  data.SetCharset(font_->Charset());
  data.SetDefaultStyle(font_->Style());
  data.SetDefaultHeight(font_->Height());
  data.SetDefaultFont(font_->Name());
  if (const TZKTCustomHTMLHint* hint = Hint()) {
    data.SetLinkColor(hint->LinkColor());
    data.SetLinkStyle(hint->LinkStyle());
  }
}

// The font is taken from the component on every call. text_ and html_ are stored before the empty
// check, so empty text resets them too. HTML text is sized by the renderer at the origin with 2
// rows added, and plain text by DT_CALCRECT within rect's width. Both then pass through the
// virtual AdjustHintRect.
TRect TZKTCustomHTMLHintWindow::MeasureText(const String& text, TRect rect) {
  if (const TZKTCustomHTMLHint* hint = Hint()) {
    font_->Assign(&hint->GetHintFont());
    render_->Data()->SetDefaultFont(font_->Name());
  }
  text_ = text;
  html_ = StartsWithHTML(text);
  if (text.empty()) return vcl::Rect(rect.Left, rect.Top, rect.Left, rect.Top);
  TRect r;
  if (html_) {
    PushRendererDefaults();
    render_->PrepareText(text, rect.Width(), word_wrap_);
    const vcl::TSize size = render_->Data()->TextSize();
    r = vcl::Rect(0, 0, size.cx, size.cy + 2);
  } else {
    r = vcl::Rect(rect.Left, rect.Top, rect.Right, rect.Top);
    Canvas()->Font()->Assign(font_.get());
    Canvas()->DrawText(text, r,
                       vcl::DT_CALCRECT | vcl::DT_NOPREFIX | (word_wrap_ ? vcl::DT_WORDBREAK : 0));
  }
  AdjustHintRect(r);
  return r;
}

// Adds a 4-pixel margin in each direction: a 100 by 16 text gives 104 by 20.
void TZKTCustomHTMLHintWindow::AdjustHintRect(TRect& rect) {
  rect.Right += 4;
  rect.Bottom += 4;
}

TRect TZKTCustomHTMLHintWindow::CalcHintRect(int maxWidth, const String& hint) {
  return MeasureText(hint, vcl::Rect(0, 0, maxWidth, 0));
}

void TZKTCustomHTMLHintWindow::ActivateHint(const TRect& rect, const String& hint) {
  if (hint.empty()) return;
  // activating_ stops SetWordWrap and SetHintText from resizing while this method sets the bounds
  // itself.
  activating_ = true;
  if (hint != text_) MeasureText(hint, vcl::Rect(0, 0, max_width_, 0));
  if (const TZKTCustomHTMLHint* h = Hint()) SetColor(h->Color());
  TRect r = rect;
  r.Bottom += 4;
  const TRect desktop = DesktopRect();
  // Bottom and right overruns are pushed back first, then top and left underruns, so an oversized
  // hint ends with its top-left on the desktop. On a 1280 by 1024 desktop, (1200,1000,1300,1030)
  // grows to bottom 1034. It then moves up 10 and left 20, to (1180,990,1280,1024).
  if (r.Bottom > desktop.Height()) r = vcl::OffsetRect(r, 0, desktop.Height() - r.Bottom);
  if (r.Right > desktop.Width()) r = vcl::OffsetRect(r, desktop.Width() - r.Right, 0);
  if (r.Left < desktop.Left) r = vcl::OffsetRect(r, desktop.Left - r.Left, 0);
  if (r.Top < desktop.Top) r = vcl::OffsetRect(r, 0, desktop.Top - r.Top);
  SetBoundsRect(r);
  Show();
  BringToFront();
  Invalidate();
  activating_ = false;
  ShowNotification();
}

// HTML is drawn by the renderer from its last PrepareText layout, with no background. Plain text
// uses the measuring flags without DT_CALCRECT.
void TZKTCustomHTMLHintWindow::DrawHintText(TCanvas& canvas, const String& text,
                                            const TRect& rect) {
  canvas.Font()->Assign(font_.get());
  canvas.SetBackgroundMode(vcl::bmTransparent);
  if (html_) {
    render_->DrawText(canvas, {0, 0}, rect, vcl::clNone);
  } else {
    TRect r = rect;
    canvas.DrawText(text, r,
                    vcl::DT_LEFT | vcl::DT_NOPREFIX | (word_wrap_ ? vcl::DT_WORDBREAK : 0));
  }
}

// The text is inset 2 pixels on every side. The rectangle is kept so that LinkAt tests links
// against where they were last drawn.
void TZKTCustomHTMLHintWindow::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  text_rect_ = vcl::InflateRect(ClientRect(), -2, -2);
  DrawHintText(canvas, text_, text_rect_);
}

// Saves the cursor so that MouseMove and RestoreCursor can return to it after a link, then fires
// OnShow.
void TZKTCustomHTMLHintWindow::ShowNotification() {
  if (vcl::Screen != nullptr) saved_cursor_ = vcl::Screen->Cursor();
  shown_ = true;
  if (const auto handler = Hint() != nullptr ? Hint()->OnShow : nullptr) handler(this);
}

// shown_ is cleared before OnHide runs, so the destructor of a window freed by OnHide does not
// restore the cursor a second time.
void TZKTCustomHTMLHintWindow::HideNotification() {
  RestoreCursor();
  shown_ = false;
  if (const auto handler = Hint() != nullptr ? Hint()->OnHide : nullptr) handler(this);
}

void TZKTCustomHTMLHintWindow::RestoreCursor() {
  if (vcl::Screen != nullptr) vcl::Screen->SetCursor(saved_cursor_);
}

void TZKTCustomHTMLHintWindow::LinkClick(const String& target) {
  if (const auto handler = Hint() != nullptr ? Hint()->OnLinkClick : nullptr) handler(this, target);
}

bool TZKTCustomHTMLHintWindow::LinkAt(TPoint point, String& href) const {
  return html_ && render_->IsCursorOverLink(point, {0, 0}, href, text_rect_);
}

// When Survives reports false, the call ends after the inherited handler. Otherwise, while the
// hint is shown, the cursor is a hand over a link and the saved cursor elsewhere.
void TZKTCustomHTMLHintWindow::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTBaseHintWindow::MouseMove(shift, x, y); })) return;
  if (vcl::Screen == nullptr || !shown_) return;
  String href;
  vcl::Screen->SetCursor(LinkAt({x, y}, href) ? vcl::crHandPoint : saved_cursor_);
}

bool TZKTCustomHTMLHintWindow::ClickLink(TPoint point) {
  String href;
  if (!LinkAt(point, href)) return false;
  LinkClick(href);
  return true;
}

void TZKTCustomHTMLHintWindow::HideWindow() {
  // The hide handlers run after the platform has finished hiding: they may free the window.
  const bool notify = shown_;
  // hiding_ keeps the CM_VISIBLECHANGED branch from notifying during Hide. The notification then
  // runs once here, if the window was shown before and still counts as shown.
  hiding_ = true;
  Hide();
  hiding_ = false;
  if (notify && shown_) HideNotification();
}

void TZKTCustomHTMLHintWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_NCHITTEST:
      if (IsCustom()) {
        // The window takes the mouse for its links and its close button.
        message.Result = vcl::HTCLIENT;
        return;
      }
      break;
    case vcl::WM_LBUTTONDOWN:
      // A click on a link fires OnLinkClick and is not passed on.
      if (ClickLink(vcl::LParamToPoint(message.LParam))) return;
      break;
    case vcl::CM_VISIBLECHANGED:
      TZKTBaseHintWindow::Dispatch(message);
      // Last: the hide handlers may free the window.
      if (message.WParam == 0 && shown_ && !hiding_) HideNotification();
      return;
    default:
      break;
  }
  TZKTBaseHintWindow::Dispatch(message);
}

// ---- TZKTShapeHintWindow

TZKTShapeHintWindow::TZKTShapeHintWindow(TComponent* owner, TZKTCustomShapeHint* hint, bool custom)
    : TZKTCustomHTMLHintWindow(owner, hint, custom) {}

TZKTShapeHintWindow::~TZKTShapeHintWindow() {
  TZKTCustomShapeHint* hint = ShapeHint();
  if (hint == nullptr || !IsCustom()) return;
  // Leave the component before its handler runs: the handler may free the component.
  hint->RemoveWindow(this);
  DetachHint();
  if (const auto handler = hint->OnCloseHintWindow) handler(this);  // run from a copy
}

TZKTCustomShapeHint* TZKTShapeHintWindow::ShapeHint() const {
  return static_cast<TZKTCustomShapeHint*>(HintComponent());
}

// Dropping the loaded icon makes the next PrepareDecorations load the new type.
void TZKTShapeHintWindow::SetIconType(TZKTHintIconType value) {
  icon_type_ = value;
  icon_.reset();
}

// The inherited drop shadow is cleared, then set again only when the component reports the system
// shadow active.
void TZKTShapeHintWindow::CreateParams(vcl::TCreateParams& params) {
  TZKTCustomHTMLHintWindow::CreateParams(params);
  params.Style = vcl::WS_POPUP;
  params.ClassStyle &= ~vcl::CS_DROPSHADOW;
  if (SystemShadowActive()) params.ClassStyle |= vcl::CS_DROPSHADOW;
}

bool TZKTShapeHintWindow::SystemShadowActive() const {
  return ShapeHint() != nullptr && ShapeHint()->SystemShadowActive();
}

// Needs an attached component. The fields fill TZKTHintMetrics in declaration order, with
// RightAngledNose taken from hoRightAngledNose.
TZKTHintMetrics TZKTShapeHintWindow::Metrics() const {
  const TZKTCustomShapeHint& h = *ShapeHint();
  return {h.ShadowOffset(),
          h.NoseLength(),
          h.NoseWidth(),
          h.NoseAngleWidth(),
          h.RoundRectWidth(),
          h.Distance(),
          h.Options().Contains(hoRightAngledNose)};
}

bool TZKTShapeHintWindow::HasCloseButton() const {
  return ShapeHint()->Options().Contains(hoShowCloseButton);
}

// Needs both the option and a loaded icon, so a missing resource removes the icon and the room
// made for it.
bool TZKTShapeHintWindow::HasIconShown() const {
  return ShapeHint()->Options().Contains(hoShowIcon) && icon_ != nullptr;
}

// A window colour other than clNone overrides the component's colour.
void TZKTShapeHintWindow::ApplyColor() {
  SetColor(color_ != vcl::clNone ? color_ : ShapeHint()->Color());
}

// A window icon type of hitCustom defers to the component's default icon. When that is also
// hitCustom, LoadHintIcon returns null and HasIconShown stays false.
void TZKTShapeHintWindow::LoadIcon() {
  icon_ = LoadHintIcon(icon_type_ == hitCustom ? ShapeHint()->DefaultIcon() : icon_type_);
}

// Only a lone decoration shifts the text to balance it. An icon alone moves it right by half the
// icon's width (16 for a 32-wide icon), and a close button alone moves it left by half the
// button's width.
void TZKTShapeHintWindow::OffsetTextForDecorations(TRect& rect, bool hasIcon, bool hasCloseButton) {
  if (hasIcon && !hasCloseButton) rect = vcl::OffsetRect(rect, icon_->Width() / 2, 0);
  if (hasCloseButton && !hasIcon) rect = vcl::OffsetRect(rect, -(close_size_.cx / 2), 0);
}

void TZKTShapeHintWindow::AdjustRectForShape(TRect& rect) {
  rect = GrowForShape(rect, ShapeHint()->Style(), Metrics());
}

// The close button defaults to 16 by 16 and takes the theme's element size when that size is
// positive both ways. The title is measured at the component's maximum width, and the one-pixel
// gap exists only with a title.
void TZKTShapeHintWindow::PrepareDecorations() {
  const TZKTCustomShapeHint& h = *ShapeHint();
  if (h.Options().Contains(hoShowIcon) && icon_ == nullptr) LoadIcon();
  close_size_ = {};
  if (h.Options().Contains(hoShowCloseButton)) {
    close_size_ = {16, 16};
    if (h.CloseBtnType() != hcbCustom) {
      const vcl::TThemedPart part = h.CloseBtnType() == hcbToolTip
                                        ? vcl::TThemedPart::ToolTipCloseButton
                                        : vcl::TThemedPart::SmallCaptionCloseButton;
      const vcl::TSize size = vcl::ThemeServices().GetElementSize({part});
      if (size.cx > 0 && size.cy > 0) close_size_ = size;
    }
  }
  title_height_ = title_width_ = gap_ = 0;
  if (h.Options().Contains(hoShowTitle)) {
    const String& title = title_.empty() ? h.DefaultTitle() : title_;
    TRect r = vcl::Rect(0, 0, h.RealMaxWidth(), 0);
    Calc3DTextRect(title, h.TitleFont3D(), r, 0, 0, false, true, *h.TitleFont());
    title_height_ = r.Height();
    title_width_ = r.Width();
    gap_ = 1;
  }
}

// MeasureText runs first even for plain text because it records the text and its HTML flag. Plain
// text is then measured again as 3D text with an extent of 2. The title and gap go on top, and the
// width grows to the title's: a 120 by 30 text under a 150 by 14 title gives 150 by 45.
TRect TZKTShapeHintWindow::MeasureBlock(const String& hint) {
  const TZKTCustomShapeHint& h = *ShapeHint();
  TRect r = MeasureText(hint, vcl::Rect(0, 0, h.RealMaxWidth(), 0));
  if (!IsHTML()) {
    r = vcl::Rect(0, 0, h.RealMaxWidth(), 0);
    Calc3DTextRect(hint, h.Font3D(), r, AccelFormat(&h), 2, true, true, h.GetHintFont());
  }
  r.Bottom += title_height_ + gap_;
  r.Right = std::max(r.Right, r.Left + title_width_);
  return r;
}

// PrepareDecorations must come first, because MeasureBlock and the room added below read its
// sizes. The window grows for the shape before the close button and icon widen it. The shape is
// then built from the placed window's final size.
void TZKTShapeHintWindow::LayOut(const String& hint) {
  const TZKTCustomShapeHint& h = *ShapeHint();
  const TZKTHintMetrics m = Metrics();
  PrepareDecorations();
  const TRect block = MeasureBlock(hint);
  TRect r = block;
  AdjustRectForShape(r);
  if (HasCloseButton()) {
    r.Right += close_size_.cx + 4;
    r.Bottom = std::max(r.Bottom, r.Top + close_size_.cy + 2);
  }
  if (HasIconShown()) {
    r.Right += icon_->Width() + 2;
    r.Bottom = std::max(r.Bottom, r.Top + icon_->Height() + 2);
  }
  const TZKTHintPlacement placement =
      PlaceHint(Origin(), {r.Width(), r.Height()}, h.Position(), DesktopRect(), h.Style(), m);
  position_ = placement.Position;
  bounds_ = placement.Bounds;
  SetBoundsRect(bounds_);

  // The shape: shadow, body and outline, and the block centred on the body.
  const int W = bounds_.Width(), H = bounds_.Height();
  const TZKTHintShape body = BodyShape(h.Style(), position_, W, H, m);
  outline_ = BodyOutline(h.Style(), position_, body, m);
  const vcl::TRegion bodyRegion = BodyRegion(h.Style(), position_, body, m);
  vcl::TRegion shadow;
  // With no shadow offset, the shadow region stays empty, so the window region is the body alone
  // and shadow_only_ is empty.
  if (m.ShadowOffset > 0) {
    shadow = ShadowRegion(h.Style(), position_, ShadowShape(h.Style(), position_, W, H, m), m);
  }
  shape_region_ = vcl::TRegion::Combine(bodyRegion, shadow, vcl::RGN_OR);
  shadow_only_ = vcl::TRegion::Combine(shadow, bodyRegion, vcl::RGN_DIFF);
  SetWindowRegion(shape_region_);
  shaped_ = true;
  // Moves the block's centre onto the body's centre by halving the differences of the edge sums.
  // Body (1,1,199,75) and block (0,0,120,40) give dx 40 and dy 18, and the extra 3 lowers the
  // block's top to 21.
  const int dx = ((body.Body.Left + body.Body.Right) - (block.Left + block.Right)) / 2;
  const int dy = ((body.Body.Top + body.Body.Bottom) - (block.Top + block.Bottom)) / 2;
  PlaceDecorations(vcl::OffsetRect(block, dx, dy + 3));
}

// The text sits 2 pixels right of the block, below the title and its gap, and the title fills the
// space above it. The close button starts a pixel inside the text's right edge, level with its
// top. The icon sits left of the text with its top title_height_ above the text's top.
void TZKTShapeHintWindow::PlaceDecorations(const TRect& block) {
  TRect text = vcl::OffsetRect(block, 2, title_height_ + gap_);
  OffsetTextForDecorations(text, HasIconShown(), HasCloseButton());
  SetTextRect(text);
  title_rect_ = vcl::Rect(text.Left, text.Top - gap_ - title_height_, text.Left + title_width_,
                          text.Top - gap_);
  close_rect_ = {};
  if (HasCloseButton()) {
    close_rect_ = vcl::Rect(text.Right - 1, text.Top, text.Right + close_size_.cx - 1,
                            text.Top + close_size_.cy);
  }
  close_state_ = cbsNormal;
  if (HasIconShown()) icon_pos_ = {text.Left - icon_->Width() - 1, text.Top - title_height_};
}

// requested_ keeps the caller's rectangle for TZKTHintWindow, which places a bevelled hint at its
// top-left when no origin is set. The shape layout places the window around Origin().
void TZKTShapeHintWindow::ActivateHint(const TRect& rect, const String& hint) {
  if (hint.empty() || ShapeHint() == nullptr) return;
  requested_ = rect;
  ApplyColor();
  LayOut(hint);
  Show();
  BringToFront();
  Invalidate();
  ShowNotification();
}

// Undoes LayOut's region so the window paints as a plain rectangle; without a shape it does
// nothing.
void TZKTShapeHintWindow::RemoveShape() {
  if (!shaped_) return;
  shaped_ = false;
  outline_.clear();
  shadow_only_ = {};
  SetWindowRegion(std::nullopt);
  Invalidate();
}

void TZKTShapeHintWindow::PaintBackground(TCanvas& canvas, const TRect& rect) {
  // The themed tooltip face: from the window colour at the top down to the hint colour.
  const TColor top = vcl::ColorToRGB(vcl::clWindow);
  const TColor bottom = vcl::ColorToRGB(Color());
  // The last argument is the row count less one, but at least 1. A 21-row band runs its index from
  // 0 to 20, and a one-row band still passes 1.
  const int n = std::max(1, rect.Height() - 1);
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    canvas.Brush()->SetColor(InterpolateColor(top, bottom, y - rect.Top, n));
    canvas.FillRect(vcl::Rect(rect.Left, y, rect.Right, y + 1));
  }
}

// The background covers the region's bounding box when shaped and the client area otherwise. A
// gradient takes precedence over the themed face.
void TZKTShapeHintWindow::PaintShape(TCanvas& canvas) {
  const TZKTCustomShapeHint& h = *ShapeHint();
  const TRect box = shaped_ ? shape_region_.Bounds() : ClientRect();
  const bool themed = h.Themed();
  if (h.UseGradient()) {
    h.Gradient()->PaintGradient(canvas, box);
  } else if (themed) {
    PaintBackground(canvas, box);
  }
  // Shadow pixels lie outside the body. A solid shadow paints them all; any other style paints
  // only those where x + y is even, ANDing the shadow colour into what is there.
  if (!shadow_only_.IsEmpty()) {
    const TColor shadow = vcl::ColorToRGB(h.Shadow()->Color());
    for (const TRect& r : shadow_only_.Rects()) {
      for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
          if (h.Shadow()->Style() == hssSolid) {
            canvas.SetPixel(x, y, shadow);
          } else if ((x + y) % 2 == 0) {
            // The halftone pattern masks what lies below.
            canvas.SetPixel(x, y, vcl::ColorToRGB(canvas.Pixel(x, y)) & shadow);
          }
        }
      }
    }
  }
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetMode(vcl::pmCopy);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(h.BorderColor());
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(Color());
  if (!shaped_) {
    if (!themed && !h.UseGradient()) canvas.FillRect(ClientRect());
    return;
  }
  // Over a gradient or themed face only the border is drawn. The outline is closed by hand and its
  // end pixel set, since a polyline leaves out its last point. Otherwise Polygon fills the body
  // with the window colour and borders it in one call.
  if (themed || h.UseGradient()) {
    std::vector<TPoint> closed = outline_;
    closed.push_back(closed.front());
    canvas.Polyline(closed);
    canvas.SetPixel(closed.back().X, closed.back().Y, h.BorderColor());
  } else {
    canvas.Polygon(outline_);
  }
}

void TZKTShapeHintWindow::PaintTitle(TCanvas& canvas, const String& text, const TRect& rect) {
  canvas.Font()->Assign(ShapeHint()->TitleFont());
  canvas.SetBackgroundMode(vcl::bmTransparent);
  Draw3DText(canvas, text, ShapeHint()->TitleFont3D(), nullptr, k3DTextEnabled, vcl::DT_LEFT, rect);
}

void TZKTShapeHintWindow::PaintCloseButton(TCanvas& canvas, const TRect& rect,
                                           TZKTHintCloseBtnType type, TZKTCloseButtonState state) {
  // The themed element is drawn when the type asks for one and themes are on. Otherwise a framed
  // button face is drawn with a black X in a 2-pixel pen, which is reset to 1 afterwards.
  if (type != hcbCustom && vcl::ThemeServices().Enabled()) {
    vcl::TThemedElementDetails details;
    details.Part = type == hcbToolTip ? vcl::TThemedPart::ToolTipCloseButton
                                      : vcl::TThemedPart::SmallCaptionCloseButton;
    details.State = state == cbsPressed ? vcl::TThemedState::Pressed
                    : state == cbsHot   ? vcl::TThemedState::Hot
                                        : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(canvas, details, rect);
    return;
  }
  const TZKTButtonState buttonState = state == cbsPressed ? bsDown
                                      : state == cbsHot   ? bsMouseOver
                                                          : bsUp;
  TRect face = rect;
  DrawButtonFrame(canvas, state == cbsHot, ttmNone, vcl::clBtnFace, bfFrame, buttonState,
                  ShapeHint()->CloseBtnStyle(), face);
  canvas.Pen()->SetColor(vcl::clBlack);
  canvas.Pen()->SetWidth(2);
  canvas.MoveTo(rect.Left + 1, rect.Top + 1);
  canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
  canvas.MoveTo(rect.Right - 1, rect.Top + 1);
  canvas.LineTo(rect.Left + 1, rect.Bottom - 1);
  canvas.Pen()->SetWidth(1);
}

void TZKTShapeHintWindow::PaintDecorations(TCanvas& canvas) {
  const TZKTCustomShapeHint& h = *ShapeHint();
  canvas.Brush()->SetColor(Color());
  if (IsHTML()) {
    DrawHintText(canvas, HintText(), TextRect());
  } else {
    canvas.Font()->Assign(&h.GetHintFont());
    canvas.SetBackgroundMode(vcl::bmTransparent);
    // Disabled windows draw the 3D text without k3DTextEnabled.
    Draw3DText(canvas, HintText(), h.Font3D(), nullptr, Enabled() ? k3DTextEnabled : 0,
               vcl::DT_LEFT | vcl::DT_WORDBREAK | AccelFormat(&h), TextRect());
  }
  if (title_height_ > 0)
    PaintTitle(canvas, title_.empty() ? h.DefaultTitle() : title_, title_rect_);
  if (HasCloseButton()) PaintCloseButton(canvas, close_rect_, h.CloseBtnType(), close_state_);
  if (HasIconShown()) canvas.Draw(icon_pos_.X, icon_pos_.Y, *icon_);
}

void TZKTShapeHintWindow::Paint() {
  if (ShapeHint() == nullptr) return;
  TCanvas& canvas = *Canvas();
  PaintShape(canvas);
  PaintDecorations(canvas);
}

// The press is cleared first. The alive token, taken before the inherited handler, shows whether
// OnHide freed the window. Tooltip windows (not custom) fire OnCloseHintWindow here, and only
// while both the captured hint and the current one are still set; custom windows fire it from the
// destructor.
void TZKTShapeHintWindow::HideNotification() {
  TZKTCustomShapeHint* hint = ShapeHint();
  const bool tooltip = !IsCustom();
  close_pressed_ = false;
  const std::weak_ptr<const int> alive = AliveToken();
  TZKTCustomHTMLHintWindow::HideNotification();
  if (alive.expired() || !tooltip || hint == nullptr || ShapeHint() == nullptr) return;
  if (const auto handler = hint->OnCloseHintWindow) handler(this);  // run from a copy
}

// Repaints only when the state changes, so mouse moves within one state cause no repaint.
void TZKTShapeHintWindow::SetCloseState(TZKTCloseButtonState state) {
  if (state == close_state_) return;
  close_state_ = state;
  Invalidate();
}

void TZKTShapeHintWindow::Dispatch(TMessage& message) {
  // Windows that are not custom, have no component or show no close button answer only
  // WM_ERASEBKGND themselves, with result 1, and pass on everything else.
  if (!IsCustom() || ShapeHint() == nullptr || !HasCloseButton()) {
    if (message.Msg == vcl::WM_ERASEBKGND) {
      message.Result = 1;
      return;
    }
    TZKTCustomHTMLHintWindow::Dispatch(message);
    return;
  }
  const TPoint point = vcl::LParamToPoint(message.LParam);
  switch (message.Msg) {
    case vcl::WM_ERASEBKGND:
      message.Result = 1;
      return;
    case vcl::WM_MOUSEMOVE:
      // A press that began on the button keeps the pressed look wherever the mouse goes. Otherwise
      // the button is hot only while the point lies in close_rect_.
      SetCloseState(close_pressed_ ? cbsPressed : close_rect_.Contains(point) ? cbsHot : cbsNormal);
      break;
    case vcl::WM_LBUTTONDOWN:
      if (close_rect_.Contains(point)) {
        close_pressed_ = true;
        SetCloseState(cbsPressed);
        return;
      }
      break;
    // Releasing after a press on the button hides the window wherever the release happens, and the
    // release is not passed on.
    case vcl::WM_LBUTTONUP:
      if (close_pressed_) {
        close_pressed_ = false;
        close_state_ = cbsNormal;
        HideWindow();
        return;
      }
      break;
    case vcl::CM_MOUSELEAVE:
      SetCloseState(cbsNormal);
      break;
    default:
      break;
  }
  TZKTCustomHTMLHintWindow::Dispatch(message);
}

// ---- TZKTHintWindow

TZKTHintWindow::TZKTHintWindow(TComponent* owner, TZKTHint* hint, bool custom)
    : TZKTShapeHintWindow(owner, hint, custom) {}

TZKTHint* TZKTHintWindow::BevelHint() const {
  return static_cast<TZKTHint*>(HintComponent());
}

bool TZKTHintWindow::Balloon() const {
  return BevelHint() != nullptr && BevelHint()->IsBalloon();
}

// The bevelled layout adds no 4-pixel margin; balloons keep the inherited one.
void TZKTHintWindow::AdjustHintRect(TRect& rect) {
  if (Balloon()) TZKTShapeHintWindow::AdjustHintRect(rect);
}

void TZKTHintWindow::LayOut(const String& hint) {
  if (Balloon()) {
    TZKTShapeHintWindow::LayOut(hint);
    return;
  }
  const TZKTHint& h = *BevelHint();
  PrepareDecorations();
  const TRect block = MeasureBlock(hint);
  // e is the bevel's extent less the 2 pixels MeasureBlock already allowed for plain 3D text,
  // while HTML text gets the full extent. The widths of the icon and close button are added to
  // extra, plus 4 when either is shown.
  const int e = h.Bevel()->BevelExtend() - (IsHTML() ? 0 : 2);
  int extra = (HasCloseButton() ? close_size_.cx : 0) + (HasIconShown() ? icon_->Width() : 0);
  if (extra != 0) extra += 4;
  // The application's tooltip lies where the application asks (below the cursor), a hint
  // shown at a point next to that point.
  const TPoint origin = HasOrigin() ? Origin() : requested_.TopLeft();
  // The icon sits at the top of the bevel's inner rectangle below the title's gap, the close
  // button beside the text's first line: the height leaves room for them as for the text.
  int decorations = 0;
  if (HasIconShown()) decorations = gap_ + icon_->Height() + 2;
  if (HasCloseButton())
    decorations = std::max(decorations, title_height_ + gap_ + close_size_.cy + 2);
  // The bevel's insets are the inner rectangle of an empty one.
  const TRect insets = h.Bevel()->ClientRect({});
  // The code takes Top - Bottom of the empty rectangle's inner rectangle as the frame's total
  // height, so insets of (2,2,-2,-2) give 4.
  const int frameHeight = insets.Top - insets.Bottom;
  const int height = std::max(block.Height() + 2 * e, decorations + frameHeight);
  // The window starts e right of the origin and 2e above it. With e 3, a 120 by 30 block and no
  // decorations, it is 127 wide (120 + 6 + 1) and the larger of 36 and the frame height tall.
  bounds_ = vcl::Rect(origin.X + e, origin.Y - 2 * e,
                      origin.X + e + block.Width() + 2 * e + extra + 1, origin.Y - 2 * e + height);
  // No placement search runs, and the position is the wanted one. The shape state is cleared so
  // that painting takes the bevel path.
  position_ = h.Position();
  outline_.clear();
  shadow_only_ = {};
  shaped_ = false;
  SetWindowRegion(std::nullopt);
  SetBoundsRect(bounds_);
  TRect text = h.Bevel()->ClientRect(vcl::Rect(0, 0, bounds_.Width(), bounds_.Height()));
  if (HasIconShown()) text.Left += icon_->Width() + 1;
  // The close button starts a pixel left of the text's right end and keeps off the bevel.
  if (HasCloseButton()) text.Right -= close_size_.cx + 2;
  PlaceDecorations(text);
}

void TZKTHintWindow::OffsetTextForDecorations(TRect& rect, bool hasIcon, bool hasCloseButton) {
  // The bevelled rectangle has already made room for the icon and the close button beside the
  // text; only the balloon centres its text between them.
  if (Balloon()) TZKTShapeHintWindow::OffsetTextForDecorations(rect, hasIcon, hasCloseButton);
}

void TZKTHintWindow::PaintShape(TCanvas& canvas) {
  // A balloon is painted as a shape only once LayOut has built its outline. Otherwise the
  // background fills the client area and the bevel goes on top, its last argument the negation of
  // BackgroundedBevel.
  if (Balloon() && !outline_.empty()) {
    TZKTShapeHintWindow::PaintShape(canvas);
    return;
  }
  const TZKTHint& h = *BevelHint();
  const TRect client = ClientRect();
  if (h.UseGradient()) {
    h.Gradient()->PaintGradient(canvas, client);
  } else if (h.Themed()) {
    PaintBackground(canvas, client);
  } else {
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  h.Bevel()->PaintBevel(canvas, client, !h.BackgroundedBevel());
}

}  // namespace zkt
