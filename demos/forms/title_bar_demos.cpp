#include "demos/forms/title_bar_demos.h"

#include <algorithm>

#include "controls/zkt_check_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_region.h"
#include "demos/demo_helpers.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_shape.h"
#include "forms/zkt_form_styler.h"
#include "platform/base/published.h"
#include "platform/ui/screen.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

VCL_IMPLEMENT_CLASS(TfrmTitleBarSample, vcl::TForm)

TfrmTitleBarSample::TfrmTitleBarSample(vcl::TComponent* owner) : vcl::TForm(owner) {
  SetBorderStyle(vcl::bsSizeable);
  SetColor(vcl::TColor(0x00F8F0E8));
  // Beside the page, not over it.
  const int left = vcl::Screen != nullptr ? std::max(0, vcl::Screen->Width() - 400) : 400;
  SetBounds(left, 80, 360, 220);
}

namespace {

template <typename Page>
TfrmTitleBarSample* MakeSample(Page& page, const vcl::String& caption) {
  auto* sample = new TfrmTitleBarSample(&page);
  sample->SetCaption(caption);
  return sample;
}

}  // namespace

// ---- Caption buttons

VCL_IMPLEMENT_CLASS(TfrmTZKTCaptionButtons, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCaptionButtons, p) {
  p.Method(u"openClick", &TfrmTZKTCaptionButtons::openClick);
  p.Method(u"alignChange", &TfrmTZKTCaptionButtons::alignChange);
  p.Method(u"lookChange", &TfrmTZKTCaptionButtons::lookChange);
  p.Method(u"groupChange", &TfrmTZKTCaptionButtons::groupChange);
}

void TfrmTZKTCaptionButtons::Loaded() {
  vcl::TForm::Loaded();
  if (!ComponentState().Contains(vcl::csDesigning)) OpenSample();
}

void TfrmTZKTCaptionButtons::OpenSample() {
  if (sample == nullptr) {
    sample = MakeSample(*this, u"Sample window with caption buttons");
    demo = new zkt::TZKTCaptionButtons(sample);
    const char16_t* captions[] = {u"Tip", u"Pin", u"Note"};
    const char16_t* hints[] = {u"Shows a tip", u"Keeps the window on top", u"Writes a note"};
    for (int i = 0; i < 3; ++i) {
      zkt::TZKTCaptionButton* b = demo->Buttons()->Add();
      b->SetCaption(captions[i]);
      b->SetHint(hints[i]);
      b->SetShowHint(true);
      b->SetWidth(i == 0 ? 40 : -1);
      b->SetAutoSize(i == 2);
    }
    demo->OnClick = [this](vcl::TObject*, int index) {
      Report(u"Clicked: " + demo->Buttons()->Items(index)->Caption());
    };
    demo->HookWindow();
  }
  sample->Show();
}

void TfrmTZKTCaptionButtons::Report(const vcl::String& text) {
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report")) report->SetCaption(text);
}

void TfrmTZKTCaptionButtons::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTCaptionButtons::alignChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetAlignment(index == 1 ? zkt::cbLeft : zkt::cbRight);
}

void TfrmTZKTCaptionButtons::lookChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  for (int i = 0; i < demo->Buttons()->Count(); ++i) {
    zkt::TZKTCaptionButton* b = demo->Buttons()->Items(i);
    b->SetFlat(index >= 1);
    b->SetTransparent(index == 2);
  }
}

void TfrmTZKTCaptionButtons::groupChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  const int group = CheckedBox(sender) ? 1 : 0;
  for (int i = 1; i < demo->Buttons()->Count(); ++i)
    demo->Buttons()->Items(i)->SetGroupIndex(group);
}

// ---- Form styler

VCL_IMPLEMENT_CLASS(TfrmTZKTFormStyler, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormStyler, p) {
  p.Method(u"openClick", &TfrmTZKTFormStyler::openClick);
  p.Method(u"coloursChange", &TfrmTZKTFormStyler::coloursChange);
  p.Method(u"alignChange", &TfrmTZKTFormStyler::alignChange);
  p.Method(u"captionChange", &TfrmTZKTFormStyler::captionChange);
  p.Method(u"enabledChange", &TfrmTZKTFormStyler::enabledChange);
}

void TfrmTZKTFormStyler::Loaded() {
  vcl::TForm::Loaded();
  if (!ComponentState().Contains(vcl::csDesigning)) OpenSample();
}

void TfrmTZKTFormStyler::OpenSample() {
  if (sample == nullptr) {
    sample = MakeSample(*this, u"Sample window with a styled title bar");
    demo = new zkt::TZKTFormStyler(sample);
    // The demo shows the styler on any display, not only on 8-bit ones.
    demo->SetHideGradient(false);
    demo->SetColors(64);
    demo->HookWindow();
  }
  sample->Show();
}

void TfrmTZKTFormStyler::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTFormStyler::coloursChange(vcl::TObject*, int index) {
  static constexpr uint16_t kColours[] = {64, 8, 2};
  if (demo != nullptr) demo->SetColors(Pick(kColours, index));
}

void TfrmTZKTFormStyler::alignChange(vcl::TObject*, int index) {
  static constexpr vcl::TAlignment kAlign[] = {vcl::taLeftJustify, vcl::taCenter,
                                               vcl::taRightJustify};
  if (demo != nullptr) demo->SetAlignment(Pick(kAlign, index));
}

void TfrmTZKTFormStyler::captionChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  zkt::TZKTFormStyleOptions options = demo->Options();
  if (CheckedBox(sender)) {
    options >> zkt::fsUseDefaultFont;
    demo->Font()->SetStyle({vcl::fsItalic, vcl::fsBold});
    demo->Font()->SetColor(vcl::clYellow);
    options << zkt::fsUseFontColor;
  } else {
    options << zkt::fsUseDefaultFont;
    options >> zkt::fsUseFontColor;
  }
  demo->SetOptions(options);
}

void TfrmTZKTFormStyler::enabledChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetEnabled(CheckedBox(sender));
}

// ---- Form shape

VCL_IMPLEMENT_CLASS(TfrmTZKTFormShape, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormShape, p) {
  p.Method(u"openClick", &TfrmTZKTFormShape::openClick);
  p.Method(u"shapeChange", &TfrmTZKTFormShape::shapeChange);
  p.Method(u"borderChange", &TfrmTZKTFormShape::borderChange);
  p.Method(u"captionChange", &TfrmTZKTFormShape::captionChange);
  p.Method(u"shadowChange", &TfrmTZKTFormShape::shadowChange);
}

void TfrmTZKTFormShape::Loaded() {
  vcl::TForm::Loaded();
  if (!ComponentState().Contains(vcl::csDesigning)) OpenSample();
}

void TfrmTZKTFormShape::OpenSample() {
  if (sample == nullptr) {
    sample = MakeSample(*this, u"Shaped sample window");
    demo = new zkt::TZKTFormShape(sample);
    demo->FillObject()->SetStyle(zkt::sfNone);
    demo->Region()->SetShape(zkt::rsRoundRect);
    demo->Region()->Border()->SetStyle(zkt::rbRaised);
    demo->HookWindow();
  }
  sample->Show();
  demo->ReRegion();
}

void TfrmTZKTFormShape::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTFormShape::shapeChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTRegionShape kShapes[] = {
      zkt::rsRoundRect, zkt::rsElliptic,    zkt::rsNoseRect,    zkt::rsStar,
      zkt::rsDiamond,   zkt::rsThinkBubble, zkt::rsRoundShield, zkt::rsOctagon};
  if (demo != nullptr) demo->Region()->SetShape(Pick(kShapes, index));
}

void TfrmTZKTFormShape::borderChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTRegionBorderStyle kBorders[] = {zkt::rbRaised, zkt::rbLowered,
                                                            zkt::rbSingle, zkt::rbNone};
  if (demo != nullptr) demo->Region()->Border()->SetStyle(Pick(kBorders, index));
}

void TfrmTZKTFormShape::captionChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetShowFormCaption(CheckedBox(sender));
}

void TfrmTZKTFormShape::shadowChange(vcl::TObject* sender) {
  if (demo != nullptr)
    demo->Region()->Shadow()->SetStyle(CheckedBox(sender) ? zkt::hssSolid : zkt::hssNone);
}
