#include "demos/system/hint_demos.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "demos/demo_helpers.h"
#include "dialogs/zkt_hints.h"
#include "dialogs/zkt_message_hint.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"

using vcl::String;
using vcl::TColor;
using vcl::TObject;

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

namespace {

bool IsChecked(const vcl::TComponent& root, const char16_t* name) {
  const auto* box = Find<zkt::TZKTCheckBox>(root, name);
  return box && box->Checked();
}

// Background and outline of a hint.
struct THintColours {
  TColor Face;
  TColor Border;
};
constexpr THintColours kColours[] = {
    {vcl::clInfoBk, vcl::clBlack}, {vcl::clWhite, 0x00808080}, {0x00D8F5D0, 0x00408040}};

}  // namespace

// ---- Bevelled application hint ----

VCL_IMPLEMENT_CLASS(TfrmTZKTHint, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHint, p) {
  p.Method(u"balloonChange", &TfrmTZKTHint::balloonChange);
  p.Method(u"decorChange", &TfrmTZKTHint::decorChange);
  p.Method(u"colourChange", &TfrmTZKTHint::colourChange);
  p.Method(u"bevelChange", &TfrmTZKTHint::bevelChange);
  p.Method(u"textChange", &TfrmTZKTHint::textChange);
}

TfrmTZKTHint::TfrmTZKTHint(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmTZKTHint::Loaded() {
  vcl::TForm::Loaded();
  hint = Find<zkt::TZKTHint>(*this, u"hint");
}

void TfrmTZKTHint::balloonChange(TObject* sender) {
  hint->SetIsBalloon(CheckedBox(sender));
}

void TfrmTZKTHint::decorChange(TObject* sender) {
  const zkt::TZKTHintOptions decorations{zkt::hoShowTitle, zkt::hoShowIcon};
  hint->SetOptions(CheckedBox(sender) ? hint->Options() + decorations
                                      : hint->Options() - decorations);
}

void TfrmTZKTHint::colourChange(TObject*, int index) {
  hint->SetColor(Pick(kColours, index).Face);
  hint->SetBorderColor(Pick(kColours, index).Border);
}

void TfrmTZKTHint::bevelChange(TObject*, int index) {
  static constexpr zkt::TZKTBevelStyle kStyles[] = {zkt::bvLowered, zkt::bvRaised,
                                                    zkt::bvFrameRaised};
  hint->Bevel()->SetStyleOuter(Pick(kStyles, index));
}

void TfrmTZKTHint::textChange(TObject*, int index) {
  static constexpr zkt::TZKTThreeDStyle kStyles[] = {zkt::tdNone, zkt::tdRaised, zkt::tdShadow};
  hint->Font3D()->SetStyle(Pick(kStyles, index));
}

// ---- Shaped hint ----

VCL_IMPLEMENT_CLASS(TfrmTZKTShapeHint, vcl::TForm)
VCL_PUBLISH(TfrmTZKTShapeHint, p) {
  p.Method(u"styleChange", &TfrmTZKTShapeHint::styleChange);
  p.Method(u"positionChange", &TfrmTZKTShapeHint::positionChange);
  p.Method(u"colourChange", &TfrmTZKTShapeHint::colourChange);
  p.Method(u"optionsChange", &TfrmTZKTShapeHint::optionsChange);
  p.Method(u"gradientChange", &TfrmTZKTShapeHint::gradientChange);
  p.Method(u"shadowChange", &TfrmTZKTShapeHint::shadowChange);
}

TfrmTZKTShapeHint::TfrmTZKTShapeHint(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmTZKTShapeHint::Loaded() {
  vcl::TForm::Loaded();
  hint = Find<zkt::TZKTShapeHint>(*this, u"hint");
}

void TfrmTZKTShapeHint::styleChange(TObject*, int index) {
  static constexpr zkt::TZKTHintStyle kStyles[] = {zkt::hsRect,          zkt::hsRoundRect,
                                                   zkt::hsEllipse,       zkt::hsNoseRect,
                                                   zkt::hsNoseRoundRect, zkt::hsNoseEllipse};
  hint->SetStyle(Pick(kStyles, index));
}

void TfrmTZKTShapeHint::positionChange(TObject*, int index) {
  static constexpr zkt::TZKTHintPosition kPositions[] = {zkt::hpAboveLeft, zkt::hpAboveRight,
                                                         zkt::hpBelowLeft, zkt::hpBelowRight};
  hint->SetPosition(Pick(kPositions, index));
}

void TfrmTZKTShapeHint::colourChange(TObject*, int index) {
  hint->SetColor(Pick(kColours, index).Face);
  hint->SetBorderColor(Pick(kColours, index).Border);
}

void TfrmTZKTShapeHint::optionsChange(TObject*) {
  zkt::TZKTHintOptions options;
  if (IsChecked(*this, u"showtitle")) options << zkt::hoShowTitle;
  if (IsChecked(*this, u"showicon")) options << zkt::hoShowIcon;
  if (IsChecked(*this, u"rightangled")) options << zkt::hoRightAngledNose;
  hint->SetOptions(options);
}

void TfrmTZKTShapeHint::gradientChange(TObject* sender) {
  hint->SetUseGradient(CheckedBox(sender));
}

void TfrmTZKTShapeHint::shadowChange(TObject* sender) {
  hint->Shadow()->SetStyle(CheckedBox(sender) ? zkt::hssSolid : zkt::hssNone);
}

// ---- Message hint ----

VCL_IMPLEMENT_CLASS(TfrmTZKTMessageHint, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMessageHint, p) {
  p.Method(u"btnCheckClick", &TfrmTZKTMessageHint::btnCheckClick);
  p.Method(u"btnHideClick", &TfrmTZKTMessageHint::btnHideClick);
  p.Method(u"severalChange", &TfrmTZKTMessageHint::severalChange);
  p.Method(u"holdChange", &TfrmTZKTMessageHint::holdChange);
}

TfrmTZKTMessageHint::TfrmTZKTMessageHint(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmTZKTMessageHint::Loaded() {
  vcl::TForm::Loaded();
  hint = Find<zkt::TZKTMessageHint>(*this, u"hint");
}

void TfrmTZKTMessageHint::ShowFieldMessage(int n) {
  static constexpr const char16_t* kTitles[] = {u"Name", u"E-mail", u"Password"};
  static constexpr zkt::TZKTHintIconType kIcons[] = {zkt::hitInfo, zkt::hitWarning, zkt::hitError,
                                                     zkt::hitQuestion};
  const auto* icon = Find<zkt::TZKTRadioGroup>(*this, u"icon");
  hint->ShowControlMessage(u"", Find<vcl::TControl>(*this, u"field" + vcl::IntToStr(n)),
                           kTitles[n - 1], vcl::clNone, Pick(kIcons, icon->ItemIndex()), n);
}

void TfrmTZKTMessageHint::btnCheckClick(TObject*) {
  if (hint->AllowMultipleHints()) {
    hint->HideMessage();
    for (int n = 1; n <= kFields; ++n) ShowFieldMessage(n);
    return;
  }
  ShowFieldMessage(next_field_);
  next_field_ = next_field_ % kFields + 1;
}

void TfrmTZKTMessageHint::btnHideClick(TObject*) {
  hint->HideMessage();
}

void TfrmTZKTMessageHint::severalChange(TObject* sender) {
  hint->HideMessage();
  hint->SetAllowMultipleHints(CheckedBox(sender));
  // Several balloons never hold the mouse; one may again once several are off.
  auto* hold = Find<zkt::TZKTCheckBox>(*this, u"hold");
  hold->SetChecked(hint->SetCapture());
  hold->SetEnabled(!hint->AllowMultipleHints());
}

void TfrmTZKTMessageHint::holdChange(TObject* sender) {
  hint->SetSetCapture(CheckedBox(sender));
}
