#include "demos/system/system_demos.h"

#include "controls/zkt_simple_label.h"
#include "platform/base/published.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_version_info.h"

VCL_IMPLEMENT_CLASS(TfrmTZKTStopWatch, vcl::TForm)
VCL_PUBLISH(TfrmTZKTStopWatch, p) {
  p.Method(u"btnStartClick", &TfrmTZKTStopWatch::btnStartClick);
  p.Method(u"btnStopClick", &TfrmTZKTStopWatch::btnStopClick);
  p.Method(u"digitsChange", &TfrmTZKTStopWatch::digitsChange);
}

void TfrmTZKTStopWatch::Loaded() {
  vcl::TForm::Loaded();
  watch = dynamic_cast<zkt::TZKTStopWatch*>(FindComponent(u"watch"));
}

void TfrmTZKTStopWatch::btnStartClick(vcl::TObject*) {
  watch->Start();
  if (auto* shown = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"shown")))
    shown->SetCaption(u"Running...");
}

void TfrmTZKTStopWatch::btnStopClick(vcl::TObject*) {
  watch->Stop();
}

void TfrmTZKTStopWatch::digitsChange(vcl::TObject*, int index) {
  static constexpr uint8_t kDigits[] = {0, 2, 4};
  watch->SetDigits(kDigits[index >= 0 && index < 3 ? index : 1]);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTVersionInfo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTVersionInfo, p) {
  p.Method(u"btnReadClick", &TfrmTZKTVersionInfo::btnReadClick);
}

void TfrmTZKTVersionInfo::Loaded() {
  vcl::TForm::Loaded();
  info = dynamic_cast<zkt::TZKTVersionInfo*>(FindComponent(u"info"));
  ShowValues();
}

void TfrmTZKTVersionInfo::btnReadClick(vcl::TObject*) {
  info->Refresh();
  ShowValues();
}

void TfrmTZKTVersionInfo::ShowValues() {
  const vcl::String values[] = {info->ProductName(),    info->ProductVersion(),
                                info->CompanyName(),    info->FileDescription(),
                                info->LegalCopyright(), info->OriginalFilename()};
  for (int i = 0; i < 6; ++i) {
    auto* label =
        dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"value" + vcl::IntToStr(i + 1)));
    if (label) label->SetCaption(values[i].empty() ? vcl::String(u"-") : values[i]);
  }
}
