/*
 * Publishes the header panel's properties and events for streaming and the designer, and starts
 * the panel in platform theme mode. Each Default value marks a property that is left out of the
 * stream when it equals that value.
 */
#include "controls/zkt_header_panel.h"

#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using P = TZKTHeaderPanel;

VCL_IMPLEMENT_CLASS(TZKTHeaderPanel, TZKTCustomHeaderPanel)

VCL_PUBLISH(TZKTHeaderPanel, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AllowMoving", &P::AllowMoving, &P::SetAllowMoving).Default(false);
  p.Bool(u"AllowSizing", &P::AllowSizing, &P::SetAllowSizing).Default(false);
  p.Object(u"BackFX", &P::BackFX);
  // CtlXP is never written: it only reads and sets ThemeMode, which is stored itself.
  p.Bool(u"CtlXP", &P::CtlXP, &P::SetCtlXP).Stored([](const P&) { return false; });
  p.Object(u"Bevel", &P::Bevel);
  p.Enum(u"ButtonStyle", &P::ButtonStyle, &P::SetButtonStyle).Default(ubsExplorerColored);
  // Color is written only when IsColorStored says so.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Object(u"FillObject", &P::FillObject);
  p.Reference(u"HeaderDropMenu", &P::HeaderDropMenu, &P::SetHeaderDropMenu);
  p.Int(u"HeaderHeight", &P::HeaderHeight, &P::SetHeaderHeight).Default(0);
  p.SetOf(u"HeaderOptions", &P::HeaderOptions, &P::SetHeaderOptions).Default(TZKTHeaderOptions{});
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Enum(u"SysButtonMode", &P::SysButtonMode, &P::SetSysButtonMode).Default(sbClose);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<TZKTCloseEvent>(u"OnClose", &P::OnClose);
  p.Event<vcl::TNotifyEvent>(u"OnHeaderButtonClick", &P::OnHeaderButtonClick);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
  p.Event<vcl::TNotifyEvent>(u"OnOpen", &P::OnOpen);
  p.Event<vcl::TNotifyEvent>(u"OnOpenFixed", &P::OnOpenFixed);
  p.Event<vcl::TNotifyEvent>(u"OnSystemButtonClick", &P::OnSystemButtonClick);
}

TZKTHeaderPanel::TZKTHeaderPanel(vcl::TComponent* owner) : TZKTCustomHeaderPanel(owner) {
  // Platform theming from the start, matching ThemeMode's published default.
  SetThemeMode(ttmPlatform);
}

}  // namespace zkt
