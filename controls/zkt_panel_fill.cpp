/*
 * Publishes the stream properties of TZKTCustomPanelFill (fill, bevel, caption effects, images,
 * face controller and drawing switches) under their stored names and defaults. The constructor
 * sets the state that those defaults describe.
 */
#include "controls/zkt_panel_fill.h"

#include "controls/zkt_face_controller.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTPanelFill;

VCL_IMPLEMENT_CLASS(TZKTPanelFill, TZKTCustomPanelFill)

VCL_PUBLISH(TZKTPanelFill, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(agCenter);
  p.Object(u"BackFX", &P::BackFX);
  p.Bool(u"BackFXPass", &P::BackFXPass, &P::SetBackFXPass).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"FDSupport", &P::FDSupport, &P::SetFDSupport).Default(false);
  p.Object(u"FillObject", &P::FillObject);
  p.Object(u"FontFX", &P::FontFX);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"Locked", &P::Locked, &P::SetLocked).Default(false);
  p.Bool(u"NoHandleUpdate", &P::NoHandleUpdate, &P::SetNoHandleUpdate).Default(false);
  // Default false matches the constructor, which removes csParentBackground.
  p.Bool(u"ParentBackground", &P::ParentBackground, &P::SetParentBackground).Default(false);
  p.Bool(u"QuickDraw", &P::QuickDraw, &P::SetQuickDraw).Default(false);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"TransparentBorder", &P::TransparentBorder, &P::SetTransparentBorder).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTPanelFill::TZKTPanelFill(vcl::TComponent* owner) : TZKTCustomPanelFill(owner) {
  // The theme starts as ttmPlatform.
  SetThemeMode(ttmPlatform);
  // The panel paints its whole area itself, so it is marked opaque, and the parent's background is
  // not drawn beneath it.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
}

}  // namespace zkt
