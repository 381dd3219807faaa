/*
 * Registers the simple panel, publishes its bevel, moving, sizing, theming and transparency
 * properties with their stream defaults, makes the panel opaque rather than showing its parent's
 * background, and maps an older boolean theme switch in streams onto ThemeMode.
 */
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
  p.Bool(u"AllowMoving", &P::AllowMoving, &P::SetAllowMoving).Default(false);
  p.Bool(u"AllowSizing", &P::AllowSizing, &P::SetAllowSizing).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  // Color is written whenever IsColorStored says so, not merely when it differs from the clBtnFace
  // default.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Bool(u"ControlLocked", &P::ControlLocked, &P::SetControlLocked).Default(false);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"Locked", &P::Locked, &P::SetLocked).Default(false);
  p.Bool(u"NoHandleUpdate", &P::NoHandleUpdate, &P::SetNoHandleUpdate).Default(false);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(false);
  p.Bool(u"SizeGrip", &P::SizeGrip, &P::SetSizeGrip).Default(false);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
  p.Event<vcl::TNotifyEvent>(u"OnMove", &P::OnMove);
}

TZKTSimplePanel::TZKTSimplePanel(vcl::TComponent* owner) : TZKTCustomBevelPanel(owner) {
  // Adding csOpaque and removing csParentBackground makes the panel fill its own area instead of
  // painting its parent's background through it.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
}

// The base properties come first; CtlXP gets no writer and false for storing, so it is never
// written and only turns into ThemeMode when an old stream holds it (true gives ttmPlatform, false
// ttmNone).
void TZKTSimplePanel::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomBevelPanel::DefineProperties(filer);
  // An older switch between platform theming and none; read only.
  filer.DefineProperty(
      u"CtlXP",
      [this](vcl::TReader& reader) { SetThemeMode(reader.ReadBoolean() ? ttmPlatform : ttmNone); },
      nullptr, false);
}

}  // namespace zkt
