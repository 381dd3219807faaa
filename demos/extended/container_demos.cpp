#include "demos/extended/container_demos.h"

#include "controls/zkt_button_bar.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/extended/extended_showcases.h"
#include "demos/extended/fill_demos.h"
#include "demos/standard/standard_demos.h"
#include "forms/zkt_form_display.h"
#include "platform/base/published.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

VCL_IMPLEMENT_CLASS(TfrmTZKTHeaderPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHeaderPanel, p) {
  p.Method(u"btnPinClick", &TfrmTZKTHeaderPanel::btnPinClick);
  p.Method(u"btnCloseClick", &TfrmTZKTHeaderPanel::btnCloseClick);
  p.Method(u"panelClose", &TfrmTZKTHeaderPanel::panelClose);
  p.Method(u"panelOpenFixed", &TfrmTZKTHeaderPanel::panelOpenFixed);
}

namespace {

void SetState(vcl::TComponent& root, const vcl::String& text) {
  if (auto* state = dynamic_cast<zkt::TZKTSimpleLabel*>(root.FindComponent(u"state")))
    state->SetCaption(text);
}

}  // namespace

void TfrmTZKTHeaderPanel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowHeaderPanelLooks(showcase);
  panel = dynamic_cast<zkt::TZKTHeaderPanel*>(FindComponent(u"panel"));
}

void TfrmTZKTHeaderPanel::btnPinClick(vcl::TObject*) {
  panel->OpenFixed();
}

void TfrmTZKTHeaderPanel::btnCloseClick(vcl::TObject*) {
  panel->Close();
}

void TfrmTZKTHeaderPanel::panelClose(vcl::TObject*, bool) {
  SetState(*this, u"The panel is closed.");
}

void TfrmTZKTHeaderPanel::panelOpenFixed(vcl::TObject*) {
  SetState(*this, u"The panel is pinned.");
}

VCL_IMPLEMENT_CLASS(TfrmTZKTFormDisplay, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormDisplay, p) {
  p.Method(u"FormCreate", &TfrmTZKTFormDisplay::FormCreate);
  p.Method(u"whichChange", &TfrmTZKTFormDisplay::whichChange);
  p.Method(u"placeChange", &TfrmTZKTFormDisplay::placeChange);
}

void TfrmTZKTFormDisplay::Loaded() {
  vcl::TForm::Loaded();
  display = dynamic_cast<zkt::TZKTFormDisplay*>(FindComponent(u"display"));
}

void TfrmTZKTFormDisplay::FormCreate(vcl::TObject* sender) {
  whichChange(sender, 0);
}

void TfrmTZKTFormDisplay::whichChange(vcl::TObject*, int index) {
  if (vcl::TCustomForm* active = display->ActiveForm()) display->RemoveForm(active, true);
  display->AddFormClass(
      [index](vcl::TComponent* owner) -> vcl::TCustomForm* {
        switch (index) {
          case 1:
            return vcl::CreateForm<TfrmTZKTSimplePanel>(owner);
          case 2:
            return vcl::CreateForm<TfrmTZKTSimpleLabel>(owner);
          default:
            return vcl::CreateForm<TfrmTZKTPanelFill>(owner);
        }
      },
      true);
}

void TfrmTZKTFormDisplay::placeChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTFormDisplayPosition kPlaces[] = {zkt::fdpCenter, zkt::fdpTopLeft,
                                                             zkt::fdpClient};
  display->SetPosition(kPlaces[index >= 0 && index < 3 ? index : 0]);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTScrollBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTScrollBox, p) {
  p.Method(u"instantChange", &TfrmTZKTScrollBox::instantChange);
  p.Method(u"bevelChange", &TfrmTZKTScrollBox::bevelChange);
  p.Method(u"demoScroll", &TfrmTZKTScrollBox::demoScroll);
}

void TfrmTZKTScrollBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowScrollBoxLooks(showcase);
  demo = Find<zkt::TZKTScrollBox>(*this, u"demo");
  Find<zkt::TZKTCheckBox>(*this, u"instant")->SetChecked(demo->InstantUpdate());
}

void TfrmTZKTScrollBox::instantChange(vcl::TObject* sender) {
  demo->SetInstantUpdate(CheckedBox(sender));
}

void TfrmTZKTScrollBox::bevelChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTBorderStyle kStyles[] = {zkt::lsNone, zkt::lsLowered, zkt::lsRaised,
                                                     zkt::lsFrameInset};
  demo->Bevel()->SetMode(zkt::bmStandard);
  demo->Bevel()->SetStandardStyle(Pick(kStyles, index));
}

void TfrmTZKTScrollBox::demoScroll(vcl::TObject*) {
  Find<zkt::TZKTSimpleLabel>(*this, u"position")
      ->SetCaption(u"Scrolled to " + vcl::IntToStr(demo->HorzScrollBar()->Position()) + u", " +
                   vcl::IntToStr(demo->VertScrollBar()->Position()));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTButtonBar, vcl::TForm)
VCL_PUBLISH(TfrmTZKTButtonBar, p) {
  p.Method(u"demoItemClick", &TfrmTZKTButtonBar::demoItemClick);
  p.Method(u"smallChange", &TfrmTZKTButtonBar::smallChange);
}

void TfrmTZKTButtonBar::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTButtonBar*>(FindComponent(u"demo"));
}

void TfrmTZKTButtonBar::demoItemClick(vcl::TObject*, int section, int item) {
  zkt::TZKTButtonBarSection* clicked = demo->Sections()->Items(section);
  auto* label = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"clicked"));
  if (clicked && label && item >= 0 && item < clicked->Items()->Count())
    label->SetCaption(clicked->Caption() + u": " + clicked->Items()->Items(item)->Caption());
}

void TfrmTZKTButtonBar::smallChange(vcl::TObject* sender) {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(sender);
  const bool small = box && box->Checked();
  for (int i = 0; i < demo->Sections()->Count(); ++i)
    demo->Sections()->Items(i)->SetUseSmallImages(small);
}
