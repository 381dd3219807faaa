/*
 * Registers TZKTBackPanel under TZKTCustomParentPanel, lists the properties the streaming system
 * publishes with their accessors and defaults, and sets the panel's control style when it is
 * built. The other published members come from the parent classes' accessors named here.
 */
#include "controls/zkt_back_panel.h"

#include "core/zkt_bevel.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTBackPanel;

VCL_IMPLEMENT_CLASS(TZKTBackPanel, TZKTCustomParentPanel)

VCL_PUBLISH(TZKTBackPanel, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  // Whether Color is written is decided by IsColorStored, not just by comparing it with the
  // clBtnFace default.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Bool(u"FDSupport", &P::FDSupport, &P::SetFDSupport).Default(false);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"Locked", &P::Locked, &P::SetLocked).Default(false);
  p.Bool(u"NoHandleUpdate", &P::NoHandleUpdate, &P::SetNoHandleUpdate).Default(false);
  p.Bool(u"ParentBackground", &P::ParentBackground, &P::SetParentBackground).Default(false);
  p.Bool(u"QuickDraw", &P::QuickDraw, &P::SetQuickDraw).Default(false);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTBackPanel::TZKTBackPanel(vcl::TComponent* owner) : TZKTCustomParentPanel(owner) {
  // Adding csOpaque and removing csParentBackground makes the panel paint its own background
  // instead of showing its parent's.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
}

}  // namespace zkt
