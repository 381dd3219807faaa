/*
 * Extends the platform scroll box: the bevel's mode and the theme decide the non-client frame,
 * sized in WM_NCCALCSIZE and drawn in WM_NCPAINT, and the window is recreated after changes that
 * alter the frame's style. When transparent, EraseBackground copies the background offered through
 * the background-chain helpers, shifted by the frame width. Scrolling then refreshes it and tells
 * children with ZKTM_PARENTSCROLLED, either at the end of a scroll or after every UpdateDelta
 * messages. With SaveResources, windowed children outside the client area lose their handles and
 * those inside get one, at the first paint and after scrolls that refresh.
 */
#include "controls/zkt_custom_scroll_box.h"

#include "controls/zkt_background_chain.h"
#include "controls/zkt_messages.h"
#include "platform/base/filer.h"
#include "platform/base/reader.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_scroll_bars.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomScrollBox, vcl::TScrollBox)

TZKTCustomScrollBox::TZKTCustomScrollBox(vcl::TComponent* owner)
    : vcl::TScrollBox(owner), bevel_(std::make_unique<TZKTBevel>(nullptr)) {
  // The style is set as a whole; SetTransparent later adds or removes csOpaque on it.
  SetControlStyle(vcl::TControlStyle{vcl::csAcceptsControls, vcl::csCaptureMouse,
                                     vcl::csClickEvents, vcl::csDoubleClicks, vcl::csReplicatable});
  // The frame comes from the bevel and the client edge chosen in CreateParams, not from the scroll
  // box's own border.
  SetBorderStyle(vcl::bsNone);
  SetParentCtl3D(false);
  bevel_->SetSupportWindowsMode(true);
  bevel_->SetMode(bmWindows);
  // Every bevel change goes through BevelChanged, which recreates the window.
  bevel_->SetOnChange([this](vcl::TObject*) { BevelChanged(); });
  SetBounds(Left(), Top(), 185, 41);
}

TZKTCustomScrollBox::~TZKTCustomScrollBox() {
  // Cleared before bevel_ is destroyed with the other members, so no change notice reaches the box
  // while it is torn down.
  bevel_->SetOnChange(nullptr);
}

bool TZKTCustomScrollBox::IsThemed() const {
  // The effective mode combines the box's own mode with the global and parent settings.
  return ThemeModeThemes(
      EffectiveThemeMode(*this, theme_mode_, theme_global_mode_, parent_theme_mode_));
}

void TZKTCustomScrollBox::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  SetControlStyle(value ? ControlStyle() - vcl::TControlStyle{vcl::csOpaque}
                        : ControlStyle() + vcl::TControlStyle{vcl::csOpaque});
  if (HandleAllocated()) RecreateWnd();
  // The box handles ZKTM_TRANSPARENCYCHANGED itself, through Perform, after the new window exists.
  Perform(ZKTM_TRANSPARENCYCHANGED);
}

void TZKTCustomScrollBox::SetSaveResources(bool value) {
  if (save_resources_ == value) return;
  save_resources_ = value;
  // Turning the option on applies it at once; turning it off leaves existing child handles as they
  // are.
  if (value) ManageResources();
}

void TZKTCustomScrollBox::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  ThemeChanged();
}

void TZKTCustomScrollBox::SetThemeGlobalMode(bool value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  ThemeChanged();
}

void TZKTCustomScrollBox::SetParentThemeMode(bool value) {
  if (parent_theme_mode_ == value) return;
  parent_theme_mode_ = value;
  ThemeChanged();
}

void TZKTCustomScrollBox::ThemeChanged() {
  // While loading or reading, nothing is recreated; children get no ZKTM_THEMECHANGED from here.
  if (ComponentState().Contains(vcl::csLoading) || ComponentState().Contains(vcl::csReading))
    return;
  if (HandleAllocated()) RecreateWnd();
  NotifyControls(ZKTM_THEMECHANGED);
}

void TZKTCustomScrollBox::BevelChanged() {
  bevel_->SetSupportWindowsMode(true);
  // The frame's width may have changed with the bevel.
  if (HandleAllocated()) RecreateWnd();
}

void TZKTCustomScrollBox::CreateParams(vcl::TCreateParams& params) {
  vcl::TScrollBox::CreateParams(params);
  params.Style &= ~vcl::WS_BORDER;
  // Without the class redraw styles a resize does not repaint the whole box; FullRepaint
  // invalidates it in BoundsChanged instead.
  params.ClassStyle &= ~(vcl::CS_HREDRAW | vcl::CS_VREDRAW);
  params.Style |= vcl::WS_CLIPCHILDREN;
  // Only an unthemed box in bmWindows mode uses the system client edge; other frames get their
  // width from the insets set in WM_NCCALCSIZE.
  if (IsStyled() || (bevel_->Mode() == bmWindows && !IsThemed()))
    params.ExStyle |= vcl::WS_EX_CLIENTEDGE;
  else
    params.ExStyle &= ~vcl::WS_EX_CLIENTEDGE;
}

void TZKTCustomScrollBox::RepaintFrame() {
  if (!HandleAllocated()) return;
  // Marking the frame as needed makes the window system send WM_NCPAINT again.
  if (vcl::TWindow* window = vcl::TWindowSystem::Current().Find(Handle()))
    window->SetFrameNeeded(true);
}

void TZKTCustomScrollBox::PaintFrame(vcl::TCanvas& canvas) {
  const auto state = ComponentState();
  // No frame is drawn while loading, reading or being destroyed.
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csReading) ||
      state.Contains(vcl::csDestroying) || IsStyled())
    return;
  const TRect whole = vcl::Rect(0, 0, Width(), Height());
  // A non-Windows bevel paints over the whole window rectangle; a themed box draws the edit frame
  // for its enabled and focus state; an unthemed Windows-mode box leaves the client edge to the
  // system.
  if (bevel_->Mode() != bmWindows) {
    canvas.Brush()->SetColor(Color());
    bevel_->PaintBevel(canvas, whole, false);
  } else if (IsThemed()) {
    const vcl::TThemedState look = !Enabled()  ? vcl::TThemedState::Disabled
                                   : Focused() ? vcl::TThemedState::Focused
                                               : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::EditFrame, look}, whole);
  }
  // The bars lie inside the frame's band; they go on top of it.
  if (vcl::TWindow* window = vcl::TWindowSystem::Current().Find(Handle()))
    vcl::PaintScrollBars(*window, canvas);
}

void TZKTCustomScrollBox::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_NCCALCSIZE: {
      vcl::TScrollBox::Dispatch(message);
      // With no rectangle, the base's result stands.
      if (!message.LParam || IsStyled()) return;
      auto& insets = *reinterpret_cast<TRect*>(message.LParam);
      // Insets follow the bevel: BevelExtend 3 and BevelExtendRight 2 give 3 on the left and top
      // and 2 on the right and bottom.
      if (bevel_->Mode() != bmWindows)
        insets = {bevel_->BevelExtend(), bevel_->BevelExtend(), bevel_->BevelExtendRight(),
                  bevel_->BevelExtendRight()};
      else if (IsThemed())
        insets = {1, 1, 1, 1};
      else
        return;
      if (const vcl::TWindow* window = vcl::TWindowSystem::Current().Find(Handle()))
        vcl::AddScrollBarInsets(*window, insets);
      return;
    }
    case vcl::WM_NCPAINT:
      vcl::TScrollBox::Dispatch(message);
      // The canvas for the frame arrives in WParam.
      if (message.WParam) PaintFrame(*reinterpret_cast<vcl::TCanvas*>(message.WParam));
      return;
    case vcl::CM_CTL3DCHANGED:
      vcl::TScrollBox::Dispatch(message);
      // Ctl3D only affects the frame in bmWindows mode.
      if (bevel_->Mode() == bmWindows && HandleAllocated()) RecreateWnd();
      return;
    case vcl::CM_COLORCHANGED:
    case vcl::CM_PARENTCOLORCHANGED:
      vcl::TScrollBox::Dispatch(message);
      // A transparent box shows the background, not its colour, so a colour change repaints
      // nothing.
      if (!transparent_ && !ComponentState().Contains(vcl::csLoading)) {
        Invalidate();
        if (HorzScrollBar()->IsScrollBarVisible() && VertScrollBar()->IsScrollBarVisible())
          RepaintFrame();
      }
      return;
    case vcl::WM_THEMECHANGED:
      vcl::TScrollBox::Dispatch(message);
      if (!ComponentState().Contains(vcl::csDesigning)) ThemeChanged();
      return;
    case vcl::WM_SETFOCUS:
    case vcl::WM_KILLFOCUS:
    case vcl::CM_ENABLEDCHANGED:
      // RepaintFrame runs only when Survives returns true for the dispatch; the themed frame's
      // look depends on focus and enabled state.
      if (!Survives([&] { vcl::TScrollBox::Dispatch(message); })) return;
      RepaintFrame();
      return;
    default:
      vcl::TScrollBox::Dispatch(message);
  }
}

void TZKTCustomScrollBox::DefineProperties(vcl::TFiler& filer) {
  vcl::TScrollBox::DefineProperties(filer);
  // An older name, read and never written.
  filer.DefineProperty(
      u"CtlXP",
      [this](vcl::TReader& reader) { SetThemeMode(reader.ReadBoolean() ? ttmPlatform : ttmNone); },
      nullptr, false);
}

// ---- Background ----

vcl::TBitmap* TZKTCustomScrollBox::BackBitmap() {
  return ChainBackBitmap(*this);
}

bool TZKTCustomScrollBox::BackBitmapCheck() {
  return ChainBackBitmapCheck(*this, *this);
}

bool TZKTCustomScrollBox::UsesBackground() {
  return transparent_ && BackBitmapCheck();
}

TPoint TZKTCustomScrollBox::BackMapPoint(TPoint value) {
  // With no background offered, points pass through unchanged.
  if (!BackBitmapCheck()) return value;
  const TPoint p = ChainBackMapPoint(*this, value);
  int frame = bevel_->BevelExtend();
  // The frame width is BevelExtend when positive; otherwise a bmWindows box counts 1 when themed
  // or without Ctl3D, else 2, so client point (10,5) becomes the chain's point plus (2,2) on an
  // unthemed 3D box.
  if (frame <= 0 && bevel_->Mode() == bmWindows) frame = IsThemed() || !Ctl3D() ? 1 : 2;
  return {p.X + frame, p.Y + frame};
}

std::vector<vcl::TColor> TZKTCustomScrollBox::BackBitmapPalette() {
  vcl::TBitmap* back = BackBitmap();
  return back != nullptr ? back->Palette() : std::vector<vcl::TColor>{};
}

bool TZKTCustomScrollBox::BackDrawArea(vcl::TCanvas& canvas, TRect& dest, TPoint& src, unsigned) {
  vcl::TBitmap* back = BackBitmap();
  // False sends EraseBackground to the base's erase.
  if (back == nullptr || !BackBitmapCheck()) return false;
  const TPoint origin = BackMapPoint({0, 0});
  // The source is dest shifted by src and by where the client origin lies in the background: dest
  // (0,0,50,20), src (0,0) and origin (12,7) read (12,7,62,27).
  canvas.CopyRect(dest, *back->Canvas(), vcl::OffsetRect(dest, src.X + origin.X, src.Y + origin.Y));
  return true;
}

void TZKTCustomScrollBox::BackUpdate() {
  Invalidate();
  // Only children that implement the background interface are told.
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* child = dynamic_cast<IZKTBackground*>(Controls(i))) child->BackUpdate();
}

void TZKTCustomScrollBox::EraseBackground(vcl::TCanvas& canvas) {
  if (UsesBackground()) {
    TRect dest = ClientRect();
    TPoint src{0, 0};
    if (BackDrawArea(canvas, dest, src, 0)) return;
  }
  vcl::TScrollBox::EraseBackground(canvas);
}

void TZKTCustomScrollBox::PaintWindow(vcl::TCanvas& canvas) {
  vcl::TScrollBox::PaintWindow(canvas);
  // The first paint triggers one resource pass, because handles created while loading may lie
  // outside the client area.
  if (!painted_once_) {
    painted_once_ = true;
    if (save_resources_) ManageResources();
  }
  FireEvent(OnPaint, this);
}

void TZKTCustomScrollBox::BoundsChanged(bool sized) {
  vcl::TScrollBox::BoundsChanged(sized);
  if (sized) {
    RepaintFrame();
    // Needed because CreateParams removed the class redraw styles.
    if (full_repaint_) Invalidate();
  } else if (UsesBackground()) {
    BackUpdate();
  }
}

void TZKTCustomScrollBox::ScrollMessage(vcl::TControlScrollBar& bar, vcl::TMessage& message) {
  const int before = bar.Position();
  vcl::TScrollBox::ScrollMessage(bar, message);
  // A box that does not use the background counts as refreshed on every message, so SaveResources
  // applies after each one.
  bool refreshed = true;
  if (UsesBackground()) {
    const bool ends = vcl::LoWord(message.WParam) == vcl::SB_ENDSCROLL;
    bool refresh = ends;
    // With InstantUpdate and UpdateDelta 3, the third message refreshes and resets the count;
    // SB_ENDSCROLL always refreshes. Without InstantUpdate only SB_ENDSCROLL does.
    if (instant_update_) {
      // A delta of 0 counts as 1: every message refreshes.
      ++scroll_count_;
      refresh = refresh || scroll_count_ >= std::max<int>(update_delta_, 1);
    }
    if (refresh) {
      scroll_count_ = 0;
      Invalidate();
      NotifyControls(ZKTM_PARENTSCROLLED);
    }
    refreshed = refresh;
  }
  if (refreshed && save_resources_) ManageResources();
  // A moved bar is reported even when a transparent box waits with its refresh.
  if (bar.Position() != before) FireEvent(OnScroll, this);
}

void TZKTCustomScrollBox::ManageResources() {
  if (!HandleAllocated()) return;
  const TRect client = ClientRect();
  for (int i = 0; i < ControlCount(); ++i) {
    auto* child = dynamic_cast<vcl::TWinControl*>(Controls(i));
    if (child == nullptr) continue;
    const TRect r = child->BoundsRect();
    // Edges only touching do not count: with the client's right at 100, a child whose left is 100
    // is outside and loses its window.
    const bool inside = r.Left < client.Right && r.Right > client.Left && r.Top < client.Bottom &&
                        r.Bottom > client.Top;
    // Creating a child's window is enough here; the box itself is never re-created for it,
    // so a pass cannot start itself again.
    if (inside && !child->HandleAllocated())
      child->HandleNeeded();
    else if (!inside && child->HandleAllocated())
      child->DestroyHandle();
  }
}

}  // namespace zkt
