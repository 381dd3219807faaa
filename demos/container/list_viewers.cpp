#include "demos/container/list_viewers.h"

#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "shell/d_component_data.h"

VCL_IMPLEMENT_CLASS(TfrmIMLViewer, vcl::TForm)
VCL_PUBLISH(TfrmIMLViewer, p) {
  p.Method(u"FormCreate", &TfrmIMLViewer::FormCreate);
  p.Method(u"entriesSelect", &TfrmIMLViewer::entriesSelect);
}

void TfrmIMLViewer::Loaded() {
  vcl::TForm::Loaded();
  entries = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"entries"));
  strip = dynamic_cast<zkt::TZKTLImage*>(FindComponent(u"strip"));
}

void TfrmIMLViewer::FormCreate(vcl::TObject*) {
  if (d_cdata == nullptr || d_cdata->mi == nullptr) return;
  strip->SetImageList(d_cdata->mi);
  for (int i = 0; i < d_cdata->mi->Count(); ++i) {
    const vcl::String name = d_cdata->mi->GetArrayItem(i)->Description();
    entries->Items()->Add(name.empty() ? u"Entry " + vcl::IntToStr(i) : name);
  }
  entries->SetItemIndex(0);
  entriesSelect(entries);
}

void TfrmIMLViewer::entriesSelect(vcl::TObject*) {
  const int entry = entries->ItemIndex();
  if (d_cdata == nullptr || d_cdata->mi == nullptr || entry < 0 || entry >= d_cdata->mi->Count())
    return;
  strip->SetListIndex(entry);
  strip->SetImageIndex(0);
  const zkt::TZKTImageListItem& item = *d_cdata->mi->GetArrayItem(entry);
  if (auto* about = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"about")))
    about->SetCaption(vcl::IntToStr(item.Count()) + u" pictures of " + vcl::IntToStr(item.Width()) +
                      u" x " + vcl::IntToStr(item.Height()) + u" pixels; the first is shown.");
}

VCL_IMPLEMENT_CLASS(TfrmSLLViewer, vcl::TForm)
VCL_PUBLISH(TfrmSLLViewer, p) {
  p.Method(u"FormCreate", &TfrmSLLViewer::FormCreate);
  p.Method(u"entriesSelect", &TfrmSLLViewer::entriesSelect);
}

void TfrmSLLViewer::Loaded() {
  vcl::TForm::Loaded();
  entries = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"entries"));
  lines = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"lines"));
}

void TfrmSLLViewer::FormCreate(vcl::TObject*) {
  if (d_cdata == nullptr || d_cdata->ms == nullptr) return;
  for (int i = 0; i < d_cdata->ms->Count(); ++i)
    entries->Items()->Add(d_cdata->ms->GetArrayItem(i)->Description());
  entries->SetItemIndex(0);
  entriesSelect(entries);
}

void TfrmSLLViewer::entriesSelect(vcl::TObject*) {
  const int entry = entries->ItemIndex();
  if (d_cdata == nullptr || d_cdata->ms == nullptr || entry < 0 || entry >= d_cdata->ms->Count())
    return;
  lines->Items()->Assign(d_cdata->ms->GetArrayItem(entry)->Items());
}
