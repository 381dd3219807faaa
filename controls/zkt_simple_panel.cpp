#include "controls/zkt_simple_panel.h"

#include "controls/zkt_face_controller.h"
#include "core/zkt_bevel.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using P = TZKTSimplePanel;

VCL_IMPLEMENT_CLASS(TZKTSimplePanel, TZKTCustomBevelPanel)

VCL_PUBLISH(TZKTSimplePanel, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Int(u"Left", &P::Left, &P::SetLeft);
  p.Int(u"Top", &P::Top, &P::SetTop);
  p.Int(u"Width", &P::Width, &P::SetWidth);
  p.Int(u"Height", &P::Height, &P::SetHeight);
  p.Bool(u"AllowMoving", &P::AllowMoving, &P::SetAllowMoving).Default(false);
  p.Bool(u"AllowSizing", &P::AllowSizing, &P::SetAllowSizing).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace);
  p.Bool(u"ControlLocked", &P::ControlLocked, &P::SetControlLocked).Default(false);
  p.Bool(u"Ctl3D", &P::Ctl3D, &P::SetCtl3D).Default(true);
  p.Bool(u"Enabled", &P::Enabled, &P::SetEnabled).Default(true);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"Locked", &P::Locked, &P::SetLocked).Default(false);
  p.Bool(u"NoHandleUpdate", &P::NoHandleUpdate, &P::SetNoHandleUpdate).Default(false);
  p.Bool(u"ParentBackground", &P::ParentBackground, &P::SetParentBackground).Default(false);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(false);
  p.Bool(u"ParentCtl3D", &P::ParentCtl3D, &P::SetParentCtl3D).Default(true);
  p.Bool(u"ParentFont", &P::ParentFont, &P::SetParentFont).Default(true);
  p.Bool(u"ParentShowHint", &P::ParentShowHint, &P::SetParentShowHint).Default(true);
  p.Reference(u"PopupMenu", &P::PopupMenu, &P::SetPopupMenu);
  p.Bool(u"ShowHint", &P::ShowHint, &P::SetShowHint).Default(false);
  p.Bool(u"SizeGrip", &P::SizeGrip, &P::SetSizeGrip).Default(false);
  p.Int(u"TabOrder", &P::TabOrder, &P::SetTabOrder);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(false);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"Visible", &P::Visible, &P::SetVisible).Default(true);
  p.Event<vcl::TCanResizeEvent>(u"OnCanResize", &P::OnCanResize);
  p.Event<vcl::TNotifyEvent>(u"OnClick", &P::OnClick);
  p.Event<vcl::TConstrainedResizeEvent>(u"OnConstrainedResize", &P::OnConstrainedResize);
  p.Event<vcl::TContextPopupEvent>(u"OnContextPopup", &P::OnContextPopup);
  p.Event<vcl::TNotifyEvent>(u"OnDblClick", &P::OnDblClick);
  p.Event<vcl::TNotifyEvent>(u"OnEnter", &P::OnEnter);
  p.Event<vcl::TNotifyEvent>(u"OnExit", &P::OnExit);
  p.Event<vcl::TMouseEvent>(u"OnMouseDown", &P::OnMouseDown);
  p.Event<vcl::TNotifyEvent>(u"OnMouseEnter", &P::OnMouseEnter);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
  p.Event<vcl::TMouseMoveEvent>(u"OnMouseMove", &P::OnMouseMove);
  p.Event<vcl::TMouseEvent>(u"OnMouseUp", &P::OnMouseUp);
  p.Event<vcl::TNotifyEvent>(u"OnMove", &P::OnMove);
  p.Event<vcl::TNotifyEvent>(u"OnResize", &P::OnResize);
}

TZKTSimplePanel::TZKTSimplePanel(vcl::TComponent* owner) : TZKTCustomBevelPanel(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
}

void TZKTSimplePanel::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomBevelPanel::DefineProperties(filer);
  // An older switch between platform theming and none; read only.
  filer.DefineProperty(
      u"CtlXP",
      [this](vcl::TReader& reader) { SetThemeMode(reader.ReadBoolean() ? ttmPlatform : ttmNone); },
      nullptr, false);
}

}  // namespace zkt
