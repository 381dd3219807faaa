/*
 * Registers TZKTLImage under TZKTCustomLImage and publishes its properties: each entry binds a
 * streamed name to a getter and, where present, a setter, with its default. Bevel is published as
 * an object with no setter, and OnMouseExit as an event.
 */
#include "controls/zkt_limage.h"

#include "core/zkt_bevel.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTLImage;

VCL_IMPLEMENT_CLASS(TZKTLImage, TZKTCustomLImage)

VCL_PUBLISH(TZKTLImage, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  // Whether Color is written is decided by IsColorStored, on top of its default.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clWindow).Stored(&P::IsColorStored);
  p.Bool(u"ForceTransparent", &P::ForceTransparent, &P::SetForceTransparent).Default(false);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Bool(u"QuickDraw", &P::QuickDraw, &P::SetQuickDraw).Default(true);
  p.Bool(u"SilentMove", &P::SilentMove, &P::SetSilentMove).Default(false);
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(sbNone);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

}  // namespace zkt
