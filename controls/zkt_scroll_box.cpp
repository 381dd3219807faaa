/*
 * Registers TZKTScrollBox as a TZKTCustomScrollBox and publishes its settings and events for
 * streaming.
 */
#include "controls/zkt_scroll_box.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTScrollBox, TZKTCustomScrollBox)

using B = TZKTScrollBox;
// Each Default names the value a stored form leaves out. Bevel is published as an object with no
// setter, so streaming fills the existing bevel in place.
VCL_PUBLISH(TZKTScrollBox, p) {
  p.Object(u"Bevel", &B::Bevel);
  p.Bool(u"Transparent", &B::Transparent, &B::SetTransparent).Default(false);
  p.Bool(u"InstantUpdate", &B::InstantUpdate, &B::SetInstantUpdate).Default(true);
  p.Int(u"UpdateDelta", &B::UpdateDelta, &B::SetUpdateDelta).Default(1);
  p.Bool(u"FullRepaint", &B::FullRepaint, &B::SetFullRepaint).Default(false);
  p.Bool(u"SaveResources", &B::SaveResources, &B::SetSaveResources).Default(false);
  p.Enum(u"ThemeMode", &B::ThemeMode, &B::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"ThemeGlobalMode", &B::ThemeGlobalMode, &B::SetThemeGlobalMode).Default(false);
  p.Bool(u"ParentThemeMode", &B::ParentThemeMode, &B::SetParentThemeMode).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnScroll", &B::OnScroll);
  p.Event<vcl::TNotifyEvent>(u"OnPaint", &B::OnPaint);
}

}  // namespace zkt
