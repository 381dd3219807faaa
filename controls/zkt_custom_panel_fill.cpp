/*
 * Implements the fill panel: the fill object and the FX caption report changes through GetChange,
 * which reloads the list picture when needed, rebuilds the background buffer and repaints.
 * UpdateBackBuffer keeps the fill, with the back effect drawn on it, in a bitmap the size of the
 * panel, or drops it when there is nothing to keep. Paint draws the background, then the bevel,
 * then the caption inside the bevel. The face accessors prefer what the base class supplies and
 * fall back to this panel's own fill and caption objects.
 */
#include "controls/zkt_custom_panel_fill.h"

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_panel_caption.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_helpers.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomPanelFill, TZKTCustomParentPanel)

TZKTCustomPanelFill::TZKTCustomPanelFill(vcl::TComponent* owner)
    : TZKTCustomParentPanel(owner),
      font_fx_(std::make_unique<TZKTFxCaption>()),
      fill_object_(std::make_unique<TZKTFillObject>()) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csSetCaption});
  font_fx_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  fill_object_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTCustomPanelFill::~TZKTCustomPanelFill() {
  // The callbacks are cleared because the owned objects are destroyed after this body and must not
  // call into the panel being destroyed.
  font_fx_->SetOnChange(nullptr);
  fill_object_->SetOnChange(nullptr);
}

void TZKTCustomPanelFill::SetAlignment(TZKTAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  // Font() matches no special sender, so GetChange rebuilds the buffer and repaints.
  GetChange(Font());
}

void TZKTCustomPanelFill::SetFontFX(const TZKTFxCaption* value) {
  font_fx_->Assign(value);
}

void TZKTCustomPanelFill::SetFillObject(const TZKTFillObject* value) {
  fill_object_->Assign(value);
}

void TZKTCustomPanelFill::SetTransparentBorder(bool value) {
  if (transparent_border_ == value) return;
  transparent_border_ = value;
  Invalidate();
}

TZKTFillObject* TZKTCustomPanelFill::GetFaceFillObject() const {
  TZKTFillObject* face = TZKTCustomParentPanel::GetFaceFillObject();
  // The base's face fill wins; otherwise the panel's own fill is used.
  return face != nullptr ? face : fill_object_.get();
}

TZKT3DCaption* TZKTCustomPanelFill::GetFaceFont3D() const {
  TZKT3DCaption* face = TZKTCustomParentPanel::GetFaceFont3D();
  return face != nullptr ? face : font_fx_.get();
}

bool TZKTCustomPanelFill::GetEmpty() const {
  // Empty only when the base is empty, the caption is empty and the face fill is empty.
  return TZKTCustomParentPanel::GetEmpty() && Caption().empty() && GetFaceFillObject()->Empty();
}

// ---- The buffer ----

void TZKTCustomPanelFill::UpdateBackBuffer(bool force) {
  // No buffer work is done before a window exists; CreateWnd rebuilds the buffer afterwards.
  if (!HandleAllocated()) return;
  const bool transparent = GetFaceTransparent();
  TZKTFillObject& fill = *GetFaceFillObject();
  TZKTBitmapEffectObject& effect = *GetFaceBackFX();
  const bool passEffect = effect.Enabled() && BackFXPass();
  std::unique_ptr<vcl::TBitmap>& buffer = Buffer();
  // The buffer is dropped for an opaque panel without fill, a transparent one with no back effect
  // to pass, or a panel with no area.
  if ((fill.Empty() && !transparent) || (transparent && !passEffect) || Width() <= 0 ||
      Height() <= 0)
    return DropBuffer();
  // A gradient depends on the size, so it is never kept.
  if (!force && fill.Style() != sfGradient && BufferCoversClient()) return;
  // A transparent panel with an effect copies the parent's background into the buffer instead of a
  // fill.
  if (transparent) return CopyBackgroundIntoBuffer();
  if (buffer == nullptr) buffer = std::make_unique<vcl::TBitmap>();
  buffer->SetSize(Width(), Height());
  fill.FillCanvas(*buffer->Canvas(), vcl::Rect(0, 0, Width(), Height()), Color());
  buffer->SetPixelFormat(vcl::pf24bit);
  effect.Draw(*buffer);
}

void TZKTCustomPanelFill::LoadFillListBitmap() {
  vcl::TBitmap& picture = *fill_object_->ListBitmap();
  // Without an image list entry, the fill picture is emptied to 0×0.
  if (IMLEmpty() || !LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture))
    picture.SetSize(0, 0);
}

// ---- Changes ----

void TZKTCustomPanelFill::FontFXChanged() {
  // Font()->SetName below can come back here through CM_FONTCHANGED; the flag stops that re-entry.
  if (switching_font_) return;
  Canvas()->Font()->Assign(GetFaceFont());
  if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*Font())) {
    // The substitute is asked once; when it cannot rotate either, the caption stays upright.
    switching_font_ = true;
    Font()->SetName(u"Arial");
    if (!IsTrueTypeFont(*Font())) font_fx_->SetAngle(0);
    switching_font_ = false;
    Canvas()->Font()->Assign(GetFaceFont());
  }
  BackUpdate();
}

void TZKTCustomPanelFill::GetChange(vcl::TObject* sender) {
  // The FX caption is checked before the transition test, so font changes are handled even during
  // a transition.
  if (IsUpdating()) return;
  if (sender == font_fx_.get()) return FontFXChanged();
  if (IsInTransition()) return;
  // An image list change or the panel itself reloads the list picture and is then handled as a
  // fill change.
  if (sender == ImageList() || sender == this) {
    LoadFillListBitmap();
    sender = fill_object_.get();
  }
  UpdateBackBuffer(true);
  // Bevel changes go to the bevel panel's handling and tell children the colour changed, skipping
  // the Invalidate below.
  if (sender == Bevel()) {
    TZKTCustomBevelPanel::GetChange(sender);
    NotifyControls(vcl::CM_COLORCHANGED);
    return;
  }
  Invalidate();
  // Changes to the fill or back effect are also passed on as a background update.
  if (sender == fill_object_.get() || sender == GetFaceFillObject() || sender == GetFaceBackFX())
    TZKTCustomBevelPanel::BackUpdate();
}

void TZKTCustomPanelFill::Loaded() {
  // While reading, the image link's changes are not passed on, and its list is resolved only
  // after every property was read.
  LoadFillListBitmap();
  TZKTCustomParentPanel::Loaded();
}

void TZKTCustomPanelFill::CreateWnd() {
  TZKTCustomParentPanel::CreateWnd();
  // The buffer is built now that a window handle exists.
  UpdateBackBuffer(true);
}

void TZKTCustomPanelFill::BoundsChanged(bool sized) {
  TZKTCustomParentPanel::BoundsChanged(sized);
  // A gradient is rebuilt for each size, so children showing the background are told to repaint
  // it.
  if (sized && GetFaceFillObject()->Style() == sfGradient) NotifyControls(vcl::CM_COLORCHANGED);
}

void TZKTCustomPanelFill::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_FONTCHANGED:
      TZKTCustomParentPanel::Dispatch(message);
      // Handled like an FX caption change: the canvas font is refreshed and a rotated non-TrueType
      // font is replaced.
      GetChange(font_fx_.get());
      return;
    case vcl::CM_ENABLEDCHANGED:
    case vcl::CM_TEXTCHANGED:
      TZKTCustomParentPanel::Dispatch(message);
      GetChange(nullptr);
      return;
    default:
      TZKTCustomParentPanel::Dispatch(message);
  }
}

// ---- Painting ----

void TZKTCustomPanelFill::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  // A panel owned by a form is not painted while it is hidden.
  if (dynamic_cast<vcl::TCustomForm*>(Owner()) != nullptr && !Showing()) return;
  vcl::TCanvas& canvas = *Canvas();
  PaintBackground(canvas);
  if (GetEmpty()) {
    // At design time an empty panel is shown as a dashed outline.
    if (ComponentState().Contains(vcl::csDesigning)) {
      canvas.Pen()->SetColor(vcl::clBtnShadow);
      canvas.Pen()->SetStyle(vcl::psDash);
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Rectangle(ClientRect());
    }
    return;
  }
  TRect inner = ClientRect();
  // A flat panel paints its bevel only while entered or when the face supplies a bevel.
  if (!Flat() || Entered() || GetFaceBevel() != nullptr)
    inner = EffectiveBevel().PaintBevel(canvas, ClientRect(), transparent_border_);
  if (!inner.IsEmpty()) PaintCaption(inner, alignment_);
}

void TZKTCustomPanelFill::PaintCaption(const TRect& rect, TZKTAlignment alignment) {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Brush()->SetColor(Color());
  canvas.Font()->Assign(GetFaceFont());
  TZKT3DCaption* effect = GetFaceFont3D();
  TRect target = rect;
  unsigned format = 0;
  // A rotated caption that is not at the top left gets its rectangle and format from
  // Align3DTextRect.
  if (auto* fx = dynamic_cast<TZKTFxCaption*>(effect);
      fx != nullptr && fx->Angle() != 0 && alignment != agTopLeft)
    target = Align3DTextRect(alignment, Caption(), fx, format, false, false, *GetFaceFont(), rect);
  format |=
      AlignmentTextFormat(alignment) | vcl::DT_SINGLELINE | vcl::DT_EXPANDTABS | vcl::DT_NOPREFIX;
  // A disabled panel drops k3DTextEnabled; k3DTextClip keeps the caption within rect.
  Draw3DText(canvas, Caption(), effect, nullptr, (Enabled() ? k3DTextEnabled : 0) | k3DTextClip,
             format, target);
}

}  // namespace zkt
