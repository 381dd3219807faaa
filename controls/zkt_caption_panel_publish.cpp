/*
 * Registers the published properties, defaults and events of the concrete caption panel and
 * caption panel group. Both constructors also start their control in the platform theme mode.
 */
#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_face_controller.h"
#include "core/zkt_bevel.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCaptionPanel, TZKTCustomCaptionPanel)

VCL_PUBLISH(TZKTCaptionPanel, p) {
  using P = TZKTCaptionPanel;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Int(u"AnimationInterval", &P::AnimationInterval, &P::SetAnimationInterval).Default(15);
  p.Int(u"AnimationSteps", &P::AnimationSteps, &P::SetAnimationSteps).Default(6);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Int(u"CaptionHeight", &P::CaptionHeight, &P::SetCaptionHeight).Default(0);
  p.Bool(u"Collapsed", &P::Collapsed, &P::SetCollapsed).Default(false);
  // Color is written only when IsColorStored says so, on top of the clBtnFace default.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Int(u"ExpandedHeight", &P::ExpandedHeight, &P::SetExpandedHeight);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Object(u"FillObject", &P::FillObject);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Bool(u"Locked", &P::Locked, &P::SetLocked).Default(false);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnCollapsed", &P::OnCollapsed);
  // OnCollapsing and OnExpanding take TZKTFoldingEvent, while the after-events are plain
  // notifications.
  p.Event<TZKTFoldingEvent>(u"OnCollapsing", &P::OnCollapsing);
  p.Event<vcl::TNotifyEvent>(u"OnExpanded", &P::OnExpanded);
  p.Event<TZKTFoldingEvent>(u"OnExpanding", &P::OnExpanding);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTCaptionPanel::TZKTCaptionPanel(vcl::TComponent* owner) : TZKTCustomCaptionPanel(owner) {
  // Matches the published Default(ttmPlatform), so a fresh panel streams no ThemeMode.
  SetThemeMode(ttmPlatform);
}

VCL_IMPLEMENT_CLASS(TZKTCaptionPanelGroup, TZKTCustomCaptionPanelGroup)

VCL_PUBLISH(TZKTCaptionPanelGroup, p) {
  using P = TZKTCaptionPanelGroup;
  p.Str(u"About", &P::About, &P::SetAbout);
  // The default true matches the initializer of allow_all_collapsed_.
  p.Bool(u"AllowAllCollapsed", &P::AllowAllCollapsed, &P::SetAllowAllCollapsed).Default(true);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Object(u"FillObject", &P::FillObject);
  p.Bool(u"SingleExpand", &P::SingleExpand, &P::SetSingleExpand).Default(false);
  // The default 4 matches the initializer of spacing_.
  p.Int(u"Spacing", &P::Spacing, &P::SetSpacing).Default(4);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTCaptionPanelGroup::TZKTCaptionPanelGroup(vcl::TComponent* owner)
    : TZKTCustomCaptionPanelGroup(owner) {
  // Matches the published Default(ttmPlatform) below.
  SetThemeMode(ttmPlatform);
}

}  // namespace zkt
