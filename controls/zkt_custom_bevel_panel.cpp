/*
 * Frames a panel with a TZKTBevel that it owns, made by a maker function, and reacts to the
 * bevel's OnChange. The bevel shrinks the client rect offered to the children and is painted in
 * Paint. A bevel in bmWindows mode becomes the window's client edge or border style in
 * CreateParams, so changes of its mode lead to a re-created window. Wherever EffectiveBevel is
 * used, a face controller's bevel takes the place of the panel's own.
 */
#include "controls/zkt_custom_bevel_panel.h"

#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomBevelPanel, TZKTCustomPanel)

namespace {
// The height in pixels taken off the bottom of the client rect for the size grip.
constexpr int kGripReserve = 16;
}

TZKTCustomBevelPanel::TZKTCustomBevelPanel(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(
          owner, [](vcl::TPersistent* panel) { return std::make_unique<TZKTBevel>(panel); }) {}

TZKTCustomBevelPanel::TZKTCustomBevelPanel(vcl::TComponent* owner, TBevelMaker makeBevel)
    : TZKTCustomPanel(owner), bevel_(makeBevel(this)) {
  // Dispatch re-creates the window on ZKTM_BEVELCHANGED only while this is set.
  bevel_->SetSupportWindowsMode(true);
  bevel_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTCustomBevelPanel::~TZKTCustomBevelPanel() {
  // The bevel member is destroyed after this body runs; clearing the handler stops it from calling
  // GetChange on the panel being destroyed.
  bevel_->SetOnChange(nullptr);
}

void TZKTCustomBevelPanel::SetBevel(const TZKTBevel* value) {
  bevel_->Assign(value);
  Perform(ZKTM_BEVELCHANGED);
}

TZKTBevel& TZKTCustomBevelPanel::EffectiveBevel() const {
  TZKTBevel* face = GetFaceBevel();
  return face != nullptr ? *face : *bevel_;
}

bool TZKTCustomBevelPanel::UsesWindowsBorder() const {
  return EffectiveBevel().Mode() == bmWindows;
}

// Reads the panel's own bevel, not the face controller's. At design time an empty panel without a
// grip gets a dashed outline in Paint.
bool TZKTCustomBevelPanel::GetEmpty() const {
  return bevel_->BevelExtend() == 0 && bevel_->Mode() != bmWindows;
}

void TZKTCustomBevelPanel::GetChange(vcl::TObject* sender) {
  if (IsInTransition()) return;
  if (sender != bevel_.get()) return TZKTCustomPanel::GetChange(sender);
  // A mode change may switch between the windows border and a painted bevel, so the window is
  // re-created unless NoHandleUpdate is set. Any other change only re-computes the frame with
  // SWP_FRAMECHANGED, realigns and repaints.
  if (bevel_->ModeChanging() && !no_handle_update_) {
    // Posted, so an assigned bevel (which also sends ZKTM_BEVELCHANGED) re-creates only once.
    RequestRecreate();
    return;
  }
  if (HandleAllocated())
    vcl::TWindowSystem::Current().SetWindowPos(
        Handle(), 0, {},
        vcl::SWP_NOMOVE | vcl::SWP_NOSIZE | vcl::SWP_NOZORDER | vcl::SWP_FRAMECHANGED);
  Realign();
  Invalidate();
}

void TZKTCustomBevelPanel::DoThemeChanged() {
  if (IsInTransition()) return;
  TZKTCustomPanel::DoThemeChanged();
  RequestRecreate();
}

// The children of a bevel panel hear of it as of any theme change of the platform.
void TZKTCustomBevelPanel::NotifyThemeChildren() {
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->Perform(vcl::WM_THEMECHANGED);
}

void TZKTCustomBevelPanel::CreateParams(vcl::TCreateParams& params) {
  TZKTCustomPanel::CreateParams(params);
  // A themed windows border is handled in WM_NCPAINT instead of through window styles.
  if (!UsesWindowsBorder() || IsThemed()) return;
  if (Ctl3D())
    params.ExStyle |= vcl::WS_EX_CLIENTEDGE;
  else
    params.Style |= vcl::WS_BORDER;
}

void TZKTCustomBevelPanel::AdjustClientRect(TRect& rect) {
  TZKTCustomPanel::AdjustClientRect(rect);
  rect = EffectiveBevel().ClientRect(rect);
  if (SizeGrip()) rect.Bottom -= kGripReserve;
}

void TZKTCustomBevelPanel::PaintFlatBorder() {
  // A painted bevel is redrawn through Paint, which shows or hides it by the hot state.
  if (UsesWindowsBorder()) return TZKTCustomPanel::PaintFlatBorder();
  Invalidate();
}

void TZKTCustomBevelPanel::PaintHotBorder() {
  PaintFlatBorder();
}

void TZKTCustomBevelPanel::MouseEnter() {
  // Survives reports whether the panel outlived the base handler; if not, nothing more is touched.
  if (!Survives([this] { TZKTCustomPanel::MouseEnter(); })) return;
  if (!Entered() && Flat()) PaintHotBorder();
}

// Repaints the background over the four border bands, erasing a bevel drawn earlier. Example: a
// 100 by 30 client with both extends 2 gives the bands (0,0,100,2), (0,2,2,30), (2,27,100,30) and
// (98,2,100,28).
void TZKTCustomBevelPanel::PaintFlatBands(vcl::TCanvas& canvas) {
  if (UsesWindowsBorder()) return;
  const int e = bevel_->BevelExtend();
  const int r = bevel_->BevelExtendRight();
  if (e == 0 && r == 0) return;
  const int w = ClientWidth();
  const int h = ClientHeight();
  const TRect bands[] = {vcl::Rect(0, 0, w, e), vcl::Rect(0, e, e, h),
                         vcl::Rect(e, h - r - 1, w, h), vcl::Rect(w - r, e, w, h - r)};
  for (const TRect& band : bands) {
    // Each band gets its own clip, restored after, so PaintBackground paints only that band.
    canvas.SaveState();
    canvas.IntersectClipRect(band);
    PaintBackground(canvas);
    canvas.RestoreState();
  }
}

void TZKTCustomBevelPanel::PaintSizeGrip(vcl::TCanvas& canvas) {
  TRect grip = GripRect();
  if (IsThemed()) {
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::SizeGrip}, grip);
    return;
  }
  canvas.DrawFrameControl(grip, vcl::DFC_SCROLL, vcl::DFCS_SCROLLSIZEGRIP);
}

void TZKTCustomBevelPanel::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  PaintBackground(canvas);
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  if (designing && GetEmpty() && !SizeGrip()) {
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.Pen()->SetStyle(vcl::psDash);
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Rectangle(ClientRect());
    return;
  }
  // A flat panel shows its bevel only while focused or under the mouse.
  const bool hot = Entered() || MouseAbove();
  // The effective bevel is drawn when hot, not flat, at design time, or whenever a face controller
  // supplies a bevel.
  if (hot || !Flat() || designing || GetFaceBevel() != nullptr)
    EffectiveBevel().PaintBevel(canvas, ClientRect(), GetFaceTransparent());
  else
    PaintFlatBands(canvas);
  if (SizeGrip()) PaintSizeGrip(canvas);
}

void TZKTCustomBevelPanel::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case ZKTM_BEVELCHANGED:
      if (bevel_->SupportWindowsMode()) RequestRecreate();
      return;
    case vcl::CM_CTL3DCHANGED:
      TZKTCustomPanel::Dispatch(message);
      if (UsesWindowsBorder()) RecreateWnd();
      return;
    case vcl::WM_NCCALCSIZE:
      TZKTCustomPanel::Dispatch(message);
      if (IsThemed() && UsesWindowsBorder() && message.LParam)
        *reinterpret_cast<TRect*>(message.LParam) = TRect{1, 1, 1, 1};
      return;
    case vcl::WM_NCPAINT:
      TZKTCustomPanel::Dispatch(message);
      // The themed border is drawn over the whole window on the canvas passed in WParam.
      if (IsThemed() && UsesWindowsBorder() && message.WParam)
        PaintThemedBorder(*reinterpret_cast<vcl::TCanvas*>(message.WParam),
                          vcl::Rect(0, 0, Width(), Height()));
      return;
    default:
      TZKTCustomPanel::Dispatch(message);
  }
}

}  // namespace zkt
